// The box that asks whether to go on past a bad line of an imported file: answers from a list
// (yes once the list is used up), the lines asked about kept in order (with their number and
// call when the importer names them).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "logio/ReplacingImport.h"

namespace qbx {

class ScriptedBadLines : public ITxtFileErrorBox {
 public:
  std::deque<bool> answers;
  std::vector<std::string> asked;
  std::vector<BadLine> named;
  bool AskContinueAt(const BadLine& bad) override {
    named.push_back(bad);
    return AskContinue(bad.text);
  }
  bool AskContinue(const std::string& line) override {
    asked.push_back(line);
    if (answers.empty()) return true;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace qbx
