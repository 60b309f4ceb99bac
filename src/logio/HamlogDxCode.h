// Hamlog's DX codes: Hamlog_dx_code.md in the program folder, one entity per line, words
// separated by blanks or tabs: entity prefix, Hamlog's code, grid locator, then the entity
// name (the rest of the line, blanks allowed). Read once per command, then looked up per QSO.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace qbx {

struct HamlogDxCodeLine {
  std::string prefix;
  std::string code;
  std::string locator;
  std::string name;  // from the fourth word to the line end, CR and LF removed
};

// One line of the table (empty prefix for a line without words).
HamlogDxCodeLine ReadHamlogDxCodeLine(std::string_view line);

class HamlogDxCodeTable {
 public:
  // The table of the program folder; empty when the file is missing.
  static HamlogDxCodeTable Load(const std::string& programFolder);
  static HamlogDxCodeTable FromText(std::string_view text);

  // LookupHamlogDxCode: "Unknown" gives no code and "Unknown entity"; a prefix listed gives the
  // code and name of its first line (exact, case-sensitive); any other prefix empty texts.
  void LookupHamlogDxCode(std::string_view prefix, std::string& code, std::string& name) const;

 private:
  std::unordered_map<std::string, HamlogDxCodeLine> byPrefix_;
};

}  // namespace qbx
