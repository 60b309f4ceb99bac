// The offline continuous entry: QSOs typed in from a paper log after the contest. The view
// runs the dialog ("データ連続入力(OFFLINE入力)") again and again; each confirmation
// registers the typed QSO, and the date, time, band, mode, operator and sent number of the
// next entry follow from the last one. The dialog is reached through IOfflineEntryDialog (the
// Qt dialog on screen, a script in tests). Texts are CP932.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ModeCode.h"
#include "platform/Clock.h"
#include "view/RemarkTexts.h"

namespace qbx {

// How one showing of the dialog ended.
enum OfflineEntryEnd : int {
  kOfflineConfirm = 1,  // "データ登録\r\n(F1)" or F1
  kOfflineCancel = 2,   // Esc or the close box: the dialog comes back
  kOfflineEndSeries = 500,  // "連続入力終了"
};

// The dialog's fields: what it opens with and, after a confirmation, what was typed.
struct OfflineInputFields {
  TimeFields time;         // year 136, month 137, day 138, hour 146, minute 147, second 150
  int timeZone = 0;        // the radios "JST" (0), "UTC" (1)
  std::string call;        // 104
  std::string rcvd;        // 141 "My Num"
  std::string sent;        // 142 "Ur Num"
  std::string remarks;     // 143
  std::string freqText;    // 148: the band's text
  std::string modeText;    // 149: the mode's text
  std::string op;          // the operator combo's text
  bool clearRemarks = false;  // 925 "登録毎に備考を消す"
};

// What the dialog reads and reaches of the program around it.
struct OfflineEntryContext {
  std::vector<std::string> operators;  // "個人局", then the club names
  RemarkTexts remarks;
  int jMode = 0;
  bool show18 = false;  // band 0 shown as 1.8 MHz
  // The partial-check window: refilled for the typed call (already cut to 18 bytes) when
  // it is open; the call of its selected row; its selection moved down or up.
  std::function<void(const std::string&)> partialRefill;
  std::function<std::optional<std::string>()> selectedPartialCall;
  std::function<void()> selectNextPartialRow;
  std::function<void()> selectPrevPartialRow;
};

class IOfflineEntryDialog {
 public:
  virtual ~IOfflineEntryDialog() = default;
  // Shows the dialog on the fields; after a confirmation they hold what was typed, after any
  // other end the typed time (which the next showing starts from) and the zone.
  virtual OfflineEntryEnd RunOfflineEntry(OfflineInputFields& fields, const OfflineEntryContext& context) = 0;
};

// The report a new entry starts with: "59" in the phone modes, "599" in the others, nothing
// for the WSJT modes (JT65 to FT2) and in contests without a report.
std::string OfflineReport(ModeCode mode, bool noReportContest);

// The sent text of the next entry after a registration in `mode`: the serial number after the
// report stepped by one ("%03d") with serial numbers on (except in the contests that number
// otherwise), the number after an "X" in contests 224 and 239, an all-digit text in 233;
// otherwise the text as typed.
std::string StepOfflineSent(const std::string& sent, ModeCode mode, int contest, int serialMode);

// The mode button's report conversion, judged by the text the mode box showed before: from a
// CW-like mode to a phone mode "599..." loses its third character, from a phone mode to a
// non-phone mode "59..." gains a "9" as its third (cut to 29 bytes).
void ConvertOfflineReport(const std::string& oldModeText, ModeCode newMode, std::string& text);

}  // namespace qbx
