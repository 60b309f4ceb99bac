// The log list (log order) and the dupe check list (call-sign order): 50 rows a page under a
// ruled grid with column captions, the header text, the worked count on page 1 and the page
// line. Positions follow the data font's metrics: column unit w = A + A/5 (A its average
// character width), line height d its character height.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "app/QsoList.h"
#include "print/PrintCanvas.h"
#include "print/PrintJob.h"

namespace qbx {

// The QSOs of a list in print order: the log order for the log list; for the dupe check
// list the call-sign order of ShellSortKeys20 (equal calls in that sort's order). Built once
// per job.
std::vector<const CQsoData*> PrintListOrder(const QsoList& log, int printKind);

// What one page of either list draws with.
struct PrintListPageInput {
  const PrintJobState* job = nullptr;  // UTC flag, header, offsets in device pixels
  PrintFont dataFont;
  PrintFont formFont;
  ColorRef formColour = 8421504;
  ColorRef dataColour = 0;
  int page = 1;
  int pageCount = 1;
  std::span<const CQsoData* const> rows;  // the whole list in print order
  bool show18 = false;                    // band 0 reads "1.8MHz"
};

// The header text, on page 1 the worked count, and the page line, in the form font and the
// colour the page started with; the font is put back.
void PrintListPageTexts(PrintCanvas& canvas, const PrintRect& rect, const PrintListPageInput& in);
// One row: the number at xOffset + left, the data columns from x0 = xOffset + left + w on.
void PrintListRow(PrintCanvas& canvas, int rowNumber, const CQsoData& qso, int x0, int w, int y, int utc,
                  bool show18, int xOffset, const PrintRect& rect);
// The rules in the form colour and the captions in the current text colour and the form font.
void PrintListGrid(PrintCanvas& canvas, const PrintRect& rect, int w, int d, const PrintListPageInput& in);
// One page of either list.
void PrintListPage(PrintCanvas& canvas, const PrintListPageInput& in);

}  // namespace qbx
