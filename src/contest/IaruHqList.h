// IARUHQ.md in the program folder: one HQ or society station per line, its call sign and the
// code it sends (words split at blanks and tabs). Read at the first lookup that finds the
// file and kept for the life of the owner; while the file is missing every lookup tries again.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qbx {

class IaruHqList {
 public:
  explicit IaruHqList(std::string programFolder) : folder_(std::move(programFolder)) {}

  // 1 with the code of the first line whose call equals the key; 0 with an empty code when
  // the key is absent or the file cannot be read.
  int LookupIaruHqSociety(std::string_view key, std::string& code);

 private:
  bool Load();

  std::string folder_;
  bool loaded_ = false;
  std::vector<std::pair<std::string, std::string>> rows_;  // call, code
};

}  // namespace qbx
