// The options of merging the log into a partial-check file (CDlgPckRec, "受信ｺﾝﾃｽﾄﾅﾝﾊﾞｰ記録"):
// how the received exchange is recorded (six choices, the automatic one disabled when the
// contest has none), whether a remark is generated and the contest name it uses.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "dupe/PartialCheck.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace qbx {

class CDlgPckRec : public QDialog {
 public:
  CDlgPckRec(const PartialMergeOptions& initial, QWidget* parent = nullptr);

  // The options as the dialog holds them now.
  PartialMergeOptions Options() const;
  QRadioButton* Option(int i) const { return options_[static_cast<std::size_t>(i)]; }
  QCheckBox* RemarkBox() const { return remark_; }
  QLineEdit* NameBox() const { return name_; }

 private:
  PartialMergeOptions initial_;
  std::array<QRadioButton*, 6> options_{};
  QCheckBox* remark_ = nullptr;
  QLineEdit* name_ = nullptr;
};

// The dialog as the partial check asks it; nothing on Cancel.
class QtPartialMergeDialog : public IPartialMergeDialog {
 public:
  explicit QtPartialMergeDialog(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}
  std::optional<PartialMergeOptions> Ask(const PartialMergeOptions& initial) override;

 private:
  std::function<QWidget*()> parent_;
};

}  // namespace qbx
