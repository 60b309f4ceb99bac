// The JARL log sheet's printed form: the ruled grid of the three paper forms (new A4, old A4,
// old B5), the captions and header values, and the printed names that the operator gives to
// modes. Positions are layout units turned into device pixels with the job's units and
// offsets; a half unit is truncated after multiplying by the unit.
#pragma once

#include <array>
#include <string>

#include "app/ModeCode.h"
#include "print/PrintCanvas.h"
#include "print/PrintJob.h"

namespace qbx {

class IniStore;

// Paper types of PrintJobState::paperType.
enum JarlPaperType : int {
  kJarlPaperOldB5 = 0,
  kJarlPaperOldA4 = 1,
  kJarlPaperNewA4 = 2,
};

// The mode renaming of the log sheet ([PrintJARL] ModeAssign, ModeAssignMode0..3,
// ModeAssignName0..3), read once per job.
struct JarlModeAlias {
  int renaming = 0;             // the view's mode-renaming flag
  std::array<int, 4> modes{};   // list index: 0 none, k = mode code k - 1
  std::array<std::string, 4> names;
};
JarlModeAlias ReadJarlModeAlias(const IniStore& ini, int renaming);

// CEntryView::GetPrintModeAlias: 1 and the printed name when renaming applies to the mode
// (the first matching slot wins), else 0 and an empty text.
int GetPrintModeAlias(const JarlModeAlias& alias, ModeCode mode, std::string& out);

// What one page of the log sheet draws with.
struct JarlSheetPageInput {
  const PrintJobState* job = nullptr;  // offsets and units in device pixels
  int contest = 0;
  int allBandLogSheet = 0;
  bool show18 = false;
  PrintFont dataFont;
  PrintFont formFont;
  ColorRef formColour = 8421504;
  ColorRef dataColour = 0;
  int multiScale = 100;  // [Print] MultiScale, ModeScale, ExchgScale, RemScale (percent)
  int modeScale = 100;
  int exchgScale = 100;
  int remScale = 100;
  JarlModeAlias alias;
  int page = 1;
  int pageCount = 1;  // pages of the job, the score page included
};

// The page is the extra page that carries the score only.
bool IsJarlScorePage(const JarlSheetPageInput& in);

// CEntryView::DrawJarlSheetGrid: the ruled form of the job's paper type in the form colour;
// the pen is put back.
void DrawJarlSheetGrid(PrintCanvas& canvas, const JarlSheetPageInput& in);

// CEntryView::PrintJarlSheetHeadings: captions in the form colour, "LOG SHEET" 1.2 times as
// high, the header values in the data colour; the font selected on entry is put back, the
// data colour stays.
void PrintJarlSheetHeadings(PrintCanvas& canvas, const JarlSheetPageInput& in);

// Device pixels of a position in layout units.
int JarlX(const PrintJobState& job, double units);
int JarlY(const PrintJobState& job, double units);

}  // namespace qbx
