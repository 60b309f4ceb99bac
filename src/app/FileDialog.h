// File choice by the operator (open and save dialogs), behind an interface so the log
// document works without windows and tests answer from a script.
#pragma once

#include <optional>
#include <string>

namespace qbx {

struct FileDialogRequest {
  bool save = true;
  std::string title;            // CP932; empty: the dialog's default title
  std::string defaultExt;       // "lg8": added when the chosen name has no extension
  std::string filter;           // "Log Files(*.lg8)|*.lg8|"
  std::string initialFolder;    // empty: the current folder
  std::string proposedName;     // file name shown at start
  bool overwritePrompt = false; // ask before replacing an existing file
};

class IFileDialog {
 public:
  virtual ~IFileDialog() = default;
  // The chosen path, nullopt when the operator cancelled.
  virtual std::optional<std::string> Ask(const FileDialogRequest& request) = 0;
};

}  // namespace qbx
