// The QSL column of the Hamlog-family exports: the no-QSL and QSL-request marks of a remark,
// the stations listed in NoQSL.txt, and the writing of the column with its replacement
// characters.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "logio/HamlogExportOptions.h"

namespace qbx {

// 1 when the text (longer than 4 bytes) holds NOQSL or "NO QSL", letters in any case.
int HasNoQslMark(std::string_view text);
// 1 when the text (longer than 2 bytes) holds QSL or JARL in any case and no no-QSL mark.
int HasQslRequestMark(std::string_view text);

// NoQSL.txt of the program folder, read once per export: the first word of each line, in
// upper case.
class NoQslList {
 public:
  static NoQslList Load(const std::string& programFolder);
  static NoQslList FromText(std::string_view text);
  // IsNoQslStation: a one-character portable suffix ("/1") is dropped before the look-up.
  int IsNoQslStation(std::string_view call) const;

 private:
  std::unordered_set<std::string> calls_;
};

// The settings WriteHamlogQslField follows.
struct HamlogQslRules {
  int noQslN = 1;            // NoQSL_N
  int findNoQslStation = 0;  // FindNoQSLstation
  int jnChange = 0;          // QSL_JN_Change
  HamlogQslChars chars;
  const NoQslList* noQsl = nullptr;
};

// The QSL column's text (no quotes): the no-QSL overrides applied to c, then J and N as they
// are or replaced; any other character as it is; c == 0 an empty column.
std::string WriteHamlogQslField(const HamlogQslRules& rules, char c, bool foreign, std::string_view remark,
                                std::string_view call);

}  // namespace qbx
