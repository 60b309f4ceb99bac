// One ADIF record into a QSO, and the records of a whole ADIF file into a list. The record
// texts come from the field stream (values by their declared length, records ended at EOR
// wherever the lines break), so no record is lost to its line layout.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/QsoList.h"

namespace qbx {

class CQsoData;
class ITxtFileErrorBox;

struct AdifImportOptions {
  int rstSwap = 0;        // RST_SENT is the report received, SRX the number sent, and back
  int sentSource = 0;     // 0 STX, 1 COMMENT, 2 fixed text, 3 MY_GRIDSQUARE, 4/5 report alone, 6 empty
  int rcvdSource = 0;     // 0 SRX, 1 APP_N1MM_EXCHANGE1, 2 COMMENT, 3 GRIDSQUARE, 4 report alone,
                          // 5 APP_N1MM_MISCTEXT, 6 empty
  int dropLetter = 0;     // a last letter A-Z of the received exchange is removed
  int dropComment = 0;    // COMMENT and QSLMSG stay out of the remarks
  std::string fixedSent;  // the sent text of source 2
  int contest = 0;        // 133 STATE, 242/243 grid squares
  int freqDigits = 0;     // [ADIFin] WSJTX_fdigit: decimals of the remark frequency
  bool utf8 = false;      // the values are UTF-8 text (AdifTextIsUtf8), taken as CP932
};

// True when the bytes are valid UTF-8 and hold at least one multi-byte sequence: the text of
// such a file (WSJT-X and most current programs write UTF-8) is converted to CP932. Any other
// file is CP932 already.
bool AdifTextIsUtf8(std::string_view bytes);

// The operator question ("Operator名を取り込みますか?"), asked once per import.
struct AdifOperatorChoice {
  int asked = 0;
  int take = 0;
  std::function<bool()> ask;                              // Yes -> true
  std::function<void(const std::string&)> addToClubList;  // every operator taken
};

// Result of one record: 1 taken into q, 0 not taken. stop becomes true when the operator
// ends the import with "終了" in the bad-record box. A record with a bad or missing date or
// time, a mode the program has no code for (AdifModeToCode), or a NUL byte in a field it
// takes, is shown in the box (the NUL as a blank) and not taken; one without CALL or EOR is
// left out silently.
int ParseAdifRecord(std::string_view recordText, CQsoData& q, const AdifImportOptions& options,
                    AdifOperatorChoice& op, ITxtFileErrorBox& box, bool& stop);

// The texts of the records of a file, each from after the previous EOR (or EOH) up to and
// including its own EOR; the header and a last record cut short are not returned.
std::vector<std::string_view> AdifRecordTexts(std::string_view bytes);

// Every record of the file appended to out (in file order) until the end or "終了".
void ParseAdifFile(std::string_view bytes, const AdifImportOptions& options, AdifOperatorChoice& op,
                   ITxtFileErrorBox& box, QsoList& out);

// The log's name after an ADIF import: the file's extension (the text after the last dot of
// the file name) replaced by "LG8", or ".LG8" added to a name without one ("x.adif" ->
// "x.LG8"), so the name shows under the log filters.
std::string AdifImportedLogPath(const std::string& path);

// The sample shown in the import's options dialog: the text of the first record that holds a
// CALL field, else of the last record (at most 4095 bytes); empty without any record.
std::string ReadAdifSample(std::string_view bytes);

// The options dialog of the ADIF import ("ADIFファイルインポートの指定", CDlgADIFinCnum) and
// its operator question. The Qt forms live in the ui folder; tests answer from a script.
class IAdifImportDialog {
 public:
  virtual ~IAdifImportDialog() = default;
  // True on OK; the options (sources, the two checks, the fixed sent text and the RST swap)
  // then hold the dialog's values.
  virtual bool Run(const std::string& sample, AdifImportOptions& options) = 0;
  // "Operator名を取り込みますか?": true on Yes.
  virtual bool AskTakeOperator() = 0;
};

}  // namespace qbx
