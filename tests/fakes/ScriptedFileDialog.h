// File dialog answered from a script (front first); records every request. An empty script
// answers cancel.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/FileDialog.h"

namespace qbx {

class ScriptedFileDialog : public IFileDialog {
 public:
  std::optional<std::string> Ask(const FileDialogRequest& request) override {
    requests.push_back(request);
    if (script.empty()) return std::nullopt;
    auto answer = script.front();
    script.pop_front();
    return answer;
  }
  void Answer(std::optional<std::string> path) { script.push_back(std::move(path)); }

  std::deque<std::optional<std::string>> script;
  std::vector<FileDialogRequest> requests;
};

}  // namespace qbx
