// The remark-button settings ("備考ボタン、強制入力文字設定"): the six buttons' captions and
// texts and the two remarks a forced entry adds, all in [REM]. OK writes the fourteen keys;
// any other end writes nothing.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "app/MenuCommandIds.h"
#include "view/RemarkTexts.h"

class QLineEdit;
class QPushButton;

namespace qbx {

class IMessageBox;
class IniStore;

// The menu command that opens the dialog.

class CDlgRemSet : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kFirstCaptionBox = 835;  // 835-840
  static constexpr int kFirstTextBox = 841;     // 841-846
  static constexpr int kCtrlBox = 847;
  static constexpr int kShiftBox = 848;
  static constexpr std::size_t kCaptionBytes = 10;
  static constexpr std::size_t kTextBytes = 20;

  explicit CDlgRemSet(IMessageBox& box, QWidget* parent = nullptr);

  void SetTexts(const RemarkTexts& texts);
  // The texts as the dialog ended with OK (CP932).
  const RemarkTexts& Texts() const { return texts_; }

  QLineEdit* CaptionBox(int i) const { return captions_[static_cast<std::size_t>(i)]; }
  QLineEdit* TextBox(int i) const { return texts_boxes_[static_cast<std::size_t>(i)]; }
  QLineEdit* CtrlBox() const { return ctrl_; }
  QLineEdit* ShiftBox() const { return shift_; }
  QPushButton* Button(int id) const { return id == 1 ? ok_ : id == 2 ? cancel_ : nullptr; }

  void accept() override;

 private:
  IMessageBox& box_;
  RemarkTexts texts_;
  std::array<QLineEdit*, 6> captions_{};
  std::array<QLineEdit*, 6> texts_boxes_{};
  QLineEdit* ctrl_ = nullptr;
  QLineEdit* shift_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// The fourteen [REM] keys written.
void WriteRemarkTexts(IniStore& ini, const RemarkTexts& texts);

// Runs the dialog on the [REM] texts and writes them on OK; true when it ended with OK.
bool RunDlgRemSet(IniStore& ini, IMessageBox& box, QWidget* parent);

}  // namespace qbx
