// The state of a print job: what is printed (PrintKind), the values the preparation takes
// from the print-selection dialog and the log-sheet dialog, and the layout units and offsets
// the beginning of printing computes from the device. Kept between jobs: a field a kind does
// not set keeps the previous job's value.
#pragma once

#include <string>

#include "logio/LogSheetPassState.h"

namespace qbx {

// 0 call-sorted dupe check list, 1 JARL log sheet, 2 log list, 3 summary sheets.
enum PrintKindValue : int {
  kPrintDupeCheckList = 0,
  kPrintJarlLogSheet = 1,
  kPrintLogList = 2,
  kPrintSummarySheet = 3,
};

// Holds the log-sheet pass fields too (the band, its QSO count and point values).
struct PrintJobState : LogSheetPassState {
  int utc = 0;                    // 1: dates and times in UTC, 0: local time (JST)
  std::string sheetCall;          // log-sheet heading, at most 20 bytes
  std::string sheetContestName;   // at most 30 bytes
  std::string sheetYear;          // at most 10 bytes
  int xOffset = 0;                // layout units after the preparation, device pixels after the beginning
  int yOffset = 0;
  int unitX = 0;                  // device pixels of one layout unit
  int unitY = 0;
  int pointUnit = 0;              // device pixels of one font point at the print scale
  int scoreOnLastPage = 0;
  int colon = 0;
  int operatorInRemarks = 0;
  int timeRight = 0;
  int linesPerPage = 50;
  int paperType = 2;              // 2 new A4, 1 old A4, 0 old B5
  std::string header;             // CP932, top right of list pages
};

// The view's members of the print path.
struct PrintViewState {
  int printKind = kPrintLogList;  // PrintKind
  int allBandLogSheet = 0;        // AllBandLogSheet: 1 all bands on one run of sheets
  int modeRenaming = 0;           // [PrintJARL] ModeAssign, loaded when the view is made
};

}  // namespace qbx
