// CDlgDupeSel ("Dupe", no close box): an edited QSO duplicates another. The worked-before
// line in red; "消去" ends it with 0, "記録(重複)" with 1, "記録(正常)" with 2.
// Enter and Esc do nothing, so only the three buttons end it.
#pragma once

#include <string>

#include <QDialog>

class QLineEdit;

namespace qbx {

class CDlgDupeSel : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgDupeSel(QWidget* parent = nullptr);
  std::string Message;  // CP932, shown in 786

  static constexpr int kDelete = 0;
  static constexpr int kRecordAsDupe = 1;
  static constexpr int kRecordNormal = 2;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override {}  // Esc and the window system's close do nothing
  void closeEvent(QCloseEvent* event) override;

 private:
  QLineEdit* message_;
};

}  // namespace qbx
