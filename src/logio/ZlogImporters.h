// Readers of the JARL electronic log sheet and the zLog text log (one command: the columns
// are found from the widths of the blank runs between words), and of the zLog .all file
// (fixed columns, the operator possibly carried in the memo between "%%" markers).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/QsoList.h"

namespace qbx {

class ITxtFileErrorBox;
class IniStore;
struct FileBytes;

// The remark of a QSO the log sheet or zLog scores with 0 points (zero-point option on).
std::string ZeroPointRemark();

// One line of a JARL/zLog text file: bytes up to the LF (not kept; a CR stays), at most 1024
// (of a longer line the next byte is dropped). tail: the line from column 56 on. A line
// starting "<" comes back empty. kind: 0 when the first word is all digits or "mon", 1
// otherwise, -1 for a line without a word. False at the end of the file; a last line
// without LF is returned like any other.
bool ReadZlogTextLine(FileBytes& file, std::string& line, std::string& tail, int& kind);

// Length of the run of blanks and tabs directly before word n (0-based); with n equal to
// the number of words, the trailing run; 0 when there are fewer words. Words are runs of
// 0x21-0x7F; other bytes are neither word nor blank.
int CountBlanksBeforeWord(std::string_view line, int n);

// The text between the first "%%" and the next "%%" (cut at 19 bytes) in a memo of at least
// 5 characters; else empty.
std::string ExtractPercentOperator(std::string_view memo);
// The memo without its "%%...%%" segment (when both markers exist) and without the blanks
// at the start.
std::string StripPercentSegment(std::string_view memo);
// Every tab, CR or LF after the first character becomes a blank.
void ReplaceControlCharsWithBlanks(std::string& text);

// Puts an operator name into the first free [CLUB] OP1..OP30 key (nothing for an empty
// name, one already listed, or a full list); true when a key was written.
bool AddOperatorToClubList(IniStore& ini, std::string_view name);

struct ZlogYearChoice {
  int year = 0;
  int utc = 0;  // 0 JST, 1 UTC
};

struct JarlTextOptions {
  bool zeroPointDupe = false;  // "JARL電子ログファイルインポート時、得点0をdupeにする"
  int presetYear = 2000;  // this year, as the dialog proposes it
  // "コンテストの年・時間を入力してください", asked at the first zLog QSO line with the presets
  // (this year, JST); the dialog's values whichever way it closes.
  std::function<ZlogYearChoice(ZlogYearChoice preset)> askYear;
};

// The JARL log sheet (kind 1) and zLog text (kind 0) lines of the file.
void ParseJarlOrZlogText(std::string_view bytes, const JarlTextOptions& options, QsoList& out,
                         ITxtFileErrorBox& box);

struct ZlogAllOptions {
  int utc = 0;                 // 0 JST, 1 UTC
  bool takeOperator = true;    // "Operatorを取込む"
  bool firstWordOnly = true;   // "スペース以降取込まない"
  bool stripOperator = true;   // "備考のOperatorを削除する"
};

// The lines of a zLog .all file; addOperator receives every operator taken from a memo.
void ParseZlogAll(std::string_view bytes, const ZlogAllOptions& options, QsoList& out, ITxtFileErrorBox& box,
                  const std::function<void(const std::string&)>& addOperator);

}  // namespace qbx
