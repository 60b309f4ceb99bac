// The past model's title dialog ("過去のモデル名称"): one line of at most 128 bytes.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;

namespace qbx {

class CDlgGraphTitle : public QDialog {
 public:
  CDlgGraphTitle(const std::string& title, QWidget* parent);
  // The entered text (CP932, cut at 128 bytes on a character boundary).
  std::string Title() const;
  QLineEdit* Edit() const { return edit_; }

  // Runs the dialog: the entered text after OK, nothing after Cancel.
  static std::optional<std::string> Ask(const std::string& title, QWidget* parent);

 private:
  QLineEdit* edit_;
};

}  // namespace qbx
