// File choice through Qt's file dialog, for the frame's Open and the document's save-as.
#pragma once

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
// case); several entries joined by ";;".
std::string QtFilterFromClassic(const std::string& filter);

}  // namespace qbx
