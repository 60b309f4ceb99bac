// The QSO edit dialogs as the entry view sees them: the one-QSO edit, the edit of several
// QSOs and the dupe choice; the values they open with and hand back, and the way
// they ended. The Qt dialogs implement them; tests script them.
#pragma once

#include <string>
#include <vector>

#include "app/ModeCode.h"
#include "platform/Clock.h"
#include "view/RemarkTexts.h"

namespace qbx {

// How an edit dialog ended.
enum QsoEditEnd : int {
  kQsoEditOk = 1,
  kQsoEditCancel = 2,
  kQsoEditDelete = 135,  // "データ消去"
};

// The answers of the dupe choice.
enum DupeChoice : int {
  kDupeChoiceDelete = 0,        // "消去"
  kDupeChoiceRecordDupe = 1,    // "記録(重複)"
  kDupeChoiceRecordNormal = 2,  // "記録(正常)"
};

// What the edit dialogs read of the program around them (texts CP932).
struct QsoEditContext {
  std::vector<std::string> operators;  // the operator combo: "個人局", then the club names
  RemarkTexts remarks;                 // captions and texts of the remark buttons
  int serialMode = 0;                  // the view's serial-number mode (1: numbers are sent)
  std::string entrySent;               // the entry form's sent box
  ModeCode entryMode = 0;              // the view's mode
  bool show18 = false;                 // band 0 shown as 1.8 MHz
};

// The one-QSO dialog's fields (texts CP932).
struct QsoEditFields {
  TimeFields time;        // the six time fields, in UTC or in local time
  bool utc = false;       // label 1620: "UTC", else "JST"
  std::string call;       // 104
  std::string rcvd;       // 141 "My RST"
  std::string sent;       // 142 "Ur RST"
  int band = 0;           // 148
  int mode = 0;           // 149
  std::string op;         // 688
  std::string remarks;
  bool dupe = false;      // 781: a zero-point QSO
  int autoReportConversion = 0;  // 925
  int removeIllegal = 1;         // 782
  int positionAfterEdit = 2;     // 1247-1249: 0 the first row, 1 the last, 2 the edited one
};

// The edit of several QSOs: empty texts and -1 change nothing.
struct SeveralEditFields {
  std::string op;        // 722: "個人局" empties the operators
  std::string sent;      // 720
  int band = -1;         // 718
  int mode = -1;         // 719
  int dupeChoice = 0;    // 1178-1180: 0 unchanged, 1 set the zero-point mark, 2 clear it
  int autoReportConversion = 0;  // 925
  int addTxMark = 0;     // 1188
  int tx = 0;            // 1757-1758: TX:0 or TX:1
};

class IQsoEditDialog {
 public:
  virtual ~IQsoEditDialog() = default;
  // Shows the dialog on the fields; they hold what was typed when it returns.
  virtual QsoEditEnd RunQsoEdit(QsoEditFields& fields, const QsoEditContext& context) = 0;
  virtual QsoEditEnd RunEditSeveral(SeveralEditFields& fields, const QsoEditContext& context) = 0;
  // The worked-before line of the QSO the edited one duplicates; one of DupeChoice.
  virtual int RunDupeChoice(const std::string& message) = 0;
};

}  // namespace qbx
