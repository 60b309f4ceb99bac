// "Rotator Color Data Setting": the four remark texts that choose the colours of the rotator
// map's points (色1-色4). The dialog only edits the texts; its opener reads and writes them.
#pragma once

#include <QDialog>
#include <array>

#include "station/RotatorLink.h"

class QLineEdit;
class QPushButton;

namespace qbx {

class CDlgRotatorColorSet : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kFirstTextBox = 1898;  // 色i is box 1897 + i

  explicit CDlgRotatorColorSet(const RotatorColourTexts& texts, QWidget* parent = nullptr);

  // The texts as the boxes hold them (CP932).
  RotatorColourTexts Texts() const;
  QLineEdit* TextBox(int colour) const { return boxes_[static_cast<std::size_t>(colour - 1)]; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  std::array<QLineEdit*, 4> boxes_{};
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace qbx
