// The log-sheet branch of the print preparation: the header dialog (CDlgJarl)
// filled from the settings, the band picker for a sheet of one band, the sheet's QSO count,
// page count, mode renaming and point values. The dialogs are reached through an interface
// so that tests script them.
#pragma once

#include <array>
#include <string>

#include "app/QsoList.h"
#include "print/PrintJob.h"
#include "print/PrintSelection.h"

namespace qbx {

class IClock;
class IMessageBox;
class IniStore;
class ILogSheetScoring;

// Buttons that end the log-sheet dialog.
enum DlgJarlResult : int {
  kDlgJarlCancel = 3,       // "取消"
  kDlgJarlPrint = 615,      // either print button
  kDlgJarlAllBands = 616,   // "全バンドﾛｸﾞｼｰﾄ印刷" (ends the dialog with 615)
};

// The dialog's members.
struct JarlDialogValues {
  std::string call;         // 313, at most 20 bytes (CP932)
  std::string contestName;  // 309, at most 46 bytes
  std::string year;         // 312, at most 10 bytes
  int utc = -1;             // 305/306; -1 no choice
  int colon = -1;           // 925
  int operatorInRemarks = 0;  // 926
  int modeRenaming = 0;       // 927
  std::array<int, 4> modeIndex{};          // 1772 .. 1778: 0 none, k = mode code k - 1
  std::array<std::string, 4> modeName;     // 1773 .. 1779
};

// The button of the all-band sheet is offered for these contests only.
bool JarlAllBandSheetAllowed(int contest);

class IJarlSheetDialogs {
 public:
  virtual ~IJarlSheetDialogs() = default;
  // CDlgJarl: kDlgJarlPrint or kDlgJarlCancel; allBandLogSheet is set by the print buttons
  // (615: 0, 616: 1) and kept on cancel.
  virtual int RunJarlDialog(JarlDialogValues& values, int contest, int& allBandLogSheet) = 0;
  // The band picker with the bands of the log marked and no current band: the button id
  // (118 .. 138, 830, 832 a band; anything else cancels).
  virtual int RunBandPicker(const QsoList& log) = 0;
};

// The band of a band-picker result, -1 for none.
int JarlBandOfPickerResult(int result);

struct JarlSheetPreparation {
  IniStore& ini;
  IMessageBox& box;
  const IClock& clock;
  IJarlSheetDialogs& dialogs;
  ILogSheetScoring* scoring;       // multiplier type and point values; null: none
  const QsoList& log;
  int contest;
  std::string composedContestName;  // the name the header took from the contest's own name, else empty
};

// Runs the log-sheet branch after the print-selection dialog ended with 304. Returns the
// page count (0 for a band without QSOs), or -1 when the job is abandoned.
int PrepareJarlSheet(const JarlSheetPreparation& p, const PrSelValues& values, PrintJobState& job,
                     PrintViewState& view);

}  // namespace qbx
