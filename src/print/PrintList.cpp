/*
 * Puts the log in print order and draws it one page at a time. The order is a vector of pointers
 * into the log, so the log must not change while the rows are in use. A page is drawn in three
 * steps: header and page line in the form font, the rows in the data font, then grid and captions.
 * The units w and d are measured while the data font is selected and handed to rows and grid
 * alike, which keeps text and rules aligned.
 */
#include "print/PrintList.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "dupe/CtyDatShellSort.h"
#include "platform/Clock.h"
#include "print/PrintLayout.h"

namespace qbx {

std::vector<const CQsoData*> PrintListOrder(const QsoList& log, int printKind) {
  std::vector<const CQsoData*> rows;
  rows.reserve(log.size());
  for (const CQsoData& q : log) rows.push_back(&q);
  if (printKind != kPrintDupeCheckList || rows.empty()) return rows;
  std::vector<Key20> keys(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    keys[i].fill('\0');
    const char* call = rows[i]->GetCall();
    // Bytes behind a shorter call stay zero, and strnlen bounds the copy for a call without a
    // terminator.
    std::memcpy(keys[i].data(), call, strnlen(call, CQsoData::kCallSize));
  }
  std::vector<Key20> sorted;
  std::vector<int> index;
  ShellSortKeys20(keys, sorted, index);
  std::vector<const CQsoData*> ordered;
  ordered.reserve(rows.size());
  // The sort's result is read from place 1 to n, while the values found there are zero-based
  // positions in rows.
  for (std::size_t i = 1; i <= rows.size(); ++i) ordered.push_back(rows[static_cast<std::size_t>(index[i])]);
  return ordered;
}

void PrintListPageTexts(PrintCanvas& canvas, const PrintRect& rect, const PrintListPageInput& in) {
  const PrintJobState& job = *in.job;
  const PrintFont previous = canvas.SelectFont(in.formFont);
  const PrintTextMetrics m = canvas.Metrics();
  const int x = job.xOffset + rect.left;
  const int y = job.yOffset + rect.top;
  const std::string header = job.header.substr(0, std::min<std::size_t>(job.header.size(), 256));
  // The width is taken as bytes times the widest character, so 30 bytes at 20 pixels start 600
  // pixels left of the edge and narrower text ends short of it.
  canvas.Text(job.xOffset + rect.right - static_cast<int>(header.size()) * m.maxCharWidth, y + m.height, header);
  char text[64];
  if (in.page == 1) {
    std::snprintf(text, sizeof text, "Worked %4lld stations", static_cast<long long>(in.rows.size()));
    canvas.Text(x, y + m.height, text);
  }
  std::snprintf(text, sizeof text, "         Page  %d/%d", in.page, in.pageCount);
  canvas.Text(x, job.yOffset + rect.bottom - 3 * m.height, text);
  canvas.SelectFont(previous);
}

void PrintListRow(PrintCanvas& canvas, int rowNumber, const CQsoData& qso, int x0, int w, int y, int utc,
                  bool show18, int xOffset, const PrintRect& rect) {
  char text[32];
  std::snprintf(text, sizeof text, "%4d", rowNumber);
  canvas.Text(xOffset + rect.left, y, text);
  const TimeFields f = utc == 1 ? UtcFields(qso.GetTime()) : LocalFields(qso.GetTime());
  std::snprintf(text, sizeof text, "%2d/%d", f.month, f.day);
  // The column multiples from here on match the vertical rules in PrintListGrid and must change
  // together with them. The grid starts at w / 2 and x0 at w, so text stands about half a unit
  // right of its rule.
  canvas.Text(x0 + 4 * w, y, text);
  std::snprintf(text, sizeof text, "%02d%02d", f.hour, f.minute);
  canvas.Text(x0 + 10 * w, y, text);
  canvas.Text(x0 + 15 * w, y, qso.GetCall());
  canvas.Text(x0 + 27 * w, y, qso.GetBandText(show18));
  canvas.Text(x0 + 35 * w, y, qso.GetModeText());
  canvas.Text(x0 + 40 * w, y, qso.GetSent());
  canvas.Text(x0 + 53 * w, y, qso.GetRcvd());
}

void PrintListGrid(PrintCanvas& canvas, const PrintRect& rect, int w, int d, const PrintListPageInput& in) {
  const PrintJobState& job = *in.job;
  const PrintFont previousFont = canvas.SelectFont(in.formFont);
  const int r = job.xOffset + rect.left + w / 2;
  const int y = job.yOffset + rect.top;
  const PrintPen previousPen = canvas.SelectPen({PenStyle::kDotted, 1, in.formColour});
  // Row k of a page has its top at (3 + k) * d, so the rules at 4 to 54 enclose 50 rows.
  for (int row = 4; row <= 54; ++row) canvas.Line(r + 4 * w, y + row * d, r + 70 * w, y + row * d);
  canvas.SelectPen({PenStyle::kSolid, 1, in.formColour});
  // Solid rules go over the dotted ones at 4, 9, 14 and so on to 54, marking off groups of five
  // rows.
  for (int row = 4; row <= 54; row += 5) canvas.Line(r + 4 * w, y + row * d, r + 70 * w, y + row * d);
  for (int column : {4, 10, 15, 27, 35, 40, 53, 70}) canvas.Line(r + column * w, y + 4 * d, r + column * w, y + 54 * d);
  canvas.SelectPen(previousPen);
  const int cy = y + 3 * d;
  canvas.Text(r, cy, "No.");
  canvas.Text(r + 4 * w, cy, " Date");
  canvas.Text(r + 10 * w, cy, job.utc == 1 ? " UTC" : " JST");
  canvas.Text(r + 15 * w, cy, "   Call");
  canvas.Text(r + 27 * w, cy, " Freq.");
  canvas.Text(r + 35 * w, cy, "Mode");
  canvas.Text(r + 40 * w, cy, "    Sent");
  canvas.Text(r + 53 * w, cy, "    Received");
  canvas.SelectFont(previousFont);
}

void PrintListPage(PrintCanvas& canvas, const PrintListPageInput& in) {
  const PrintRect rect = canvas.DrawingRect();
  const PrintJobState& job = *in.job;
  PrintListPageTexts(canvas, rect, in);
  const PrintFont previousFont = canvas.SelectFont(in.dataFont);
  canvas.SetTextColour(in.dataColour);
  const PrintTextMetrics m = canvas.Metrics();
  const int w = m.aveCharWidth + m.aveCharWidth / 5;
  const int d = m.height;
  const std::int64_t n = static_cast<std::int64_t>(in.rows.size());
  const std::int64_t first = static_cast<std::int64_t>(in.page - 1) * kListRowsPerPage;
  // With 120 QSOs page 3 has first = 100 and last = min(120, 150) - 1 = 119. An empty list gives
  // last = -1, and the loop draws nothing.
  const std::int64_t last = std::min<std::int64_t>(n, first + kListRowsPerPage) - 1;
  const int x0 = job.xOffset + rect.left + w;
  for (std::int64_t i = first; i <= last; ++i) {
    const int k = static_cast<int>(i - first + 1);
    PrintListRow(canvas, static_cast<int>(i + 1), *in.rows[static_cast<std::size_t>(i)], x0, w,
                 job.yOffset + rect.top + (3 + k) * d, job.utc, in.show18, job.xOffset, rect);
  }
  PrintListGrid(canvas, rect, w, d, in);
  canvas.SetTextColour(in.formColour);
  canvas.SelectFont(previousFont);
}

}  // namespace qbx
