// The up/down step editor ("アップダウン量設定"): one step text (kHz) per mode group, as
// Shift+Up and Shift+Down move the rig. The texts are exchanged as they are, without checks;
// the opener loads and stores the keys.
#pragma once

#include <QDialog>
#include <array>
#include <string>

class QLineEdit;
class QPushButton;

namespace qbx {

// The texts of the groups CW, RTTY, SSB, FM (with D-STAR and C4FM), AM, PSK (and the other
// data modes), SSTV and ATV, in that order (CP932).
using RigStepTexts = std::array<std::string, 8>;

class CDlgRigStepSet : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kFirstBoxId = 1184;  // the boxes are 1184-1191 in group order

  explicit CDlgRigStepSet(const RigStepTexts& texts, QWidget* parent = nullptr);

  QLineEdit* Box(int group) const { return boxes_[static_cast<std::size_t>(group)]; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  // The boxes' texts now.
  RigStepTexts Texts() const;

 private:
  std::array<QLineEdit*, 8> boxes_{};
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// Runs the editor modally; with OK the texts take the boxes' texts and the result is true.
bool RunDlgRigStepSet(RigStepTexts& texts, QWidget* parent);

}  // namespace qbx
