// Companion windows that the test says are running (a count per class) and that record every
// text sent to them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CompanionWindow.h"

namespace qbx::test {

class RecordingCompanionWindow : public ICompanionWindow {
 public:
  struct Sent {
    std::string className;
    int index = 0;
    std::string text;
    bool operator==(const Sent&) const = default;
  };

  // How many windows of the class run (0: none).
  void SetRunning(const std::string& className, int count) { running_[className] = count; }

  bool Exists(std::string_view className, int index) override {
    const auto it = running_.find(std::string(className));
    return it != running_.end() && index >= 0 && index < it->second;
  }
  bool Send(std::string_view className, int index, const std::string& text) override {
    if (!Exists(className, index)) return false;
    sent.push_back({std::string(className), index, text});
    return true;
  }

  // The texts sent to one window, in order.
  std::vector<std::string> TextsTo(std::string_view className, int index = 0) const {
    std::vector<std::string> out;
    for (const Sent& s : sent)
      if (s.className == className && s.index == index) out.push_back(s.text);
    return out;
  }

  std::vector<Sent> sent;

 private:
  std::map<std::string, int> running_;
};

}  // namespace qbx::test
