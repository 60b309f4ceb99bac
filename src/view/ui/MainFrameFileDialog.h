// File choice through Qt's file dialog, for the frame's Open and the document's save-as.
#pragma once

#include <cstddef>
#include <string>

#include "app/FileDialog.h"

class QWidget;

namespace qbx {

class QtFileDialog : public IFileDialog {
 public:
  explicit QtFileDialog(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  std::optional<std::string> Ask(const FileDialogRequest& request) override;

 private:
  QWidget* parent_;
};

// "Log Files(*.lg8)|*.lg8|" -> "Log Files(*.lg8) (*.[lL][gG]8)" (patterns match either letter
// case); several entries joined by ";;". "*.*" offers every file, names without a dot too.
std::string QtFilterFromClassic(const std::string& filter);

// The dialog's title holds at most 64 bytes (CP932); a longer one is cut without splitting a
// character.
constexpr std::size_t kFileDialogTitleMax = 64;
std::string FileDialogTitle(const std::string& titleCp932);

}  // namespace qbx
