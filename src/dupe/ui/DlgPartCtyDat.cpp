/*
 * Builds a small modal dialog whose three radio buttons take their captions from one of two
 * tables, chosen by the mode flag, and turns the checked button's index into the answer. Ask runs
 * the dialog from the stack and reads Answer only after OK; Cancel gives nullopt. The same index
 * means a different thing in each mode, so a caller must read it together with the flag it passed.
 */
#include "dupe/ui/DlgPartCtyDat.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qbx {

CDlgPartCtyDat::CDlgPartCtyDat(bool partialCheckMode, QWidget* parent) : QDialog(parent) {
  static constexpr const char* kDxccTexts[3] = {"全ての局出力 (DXCC.MD)", "Partial checkにある局のみ出力 (DXCC.MD)",
                                                "全ての局出力 (旧DXCCWW.MD ITU zone無し)"};
  static constexpr const char* kPckTexts[3] = {"コールサインのみ", "コールサイン+ CQ Zone", "コールサイン+ ITU Zone"};
  setWindowTitle(QString::fromUtf8(partialCheckMode ? "パーシャルチェックデータ作成" : "DXCC.MDデータ作成"));
  auto* layout = new QVBoxLayout(this);
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    choices_[i] = new QRadioButton(QString::fromUtf8(partialCheckMode ? kPckTexts[i] : kDxccTexts[i]), this);
    layout->addWidget(choices_[i]);
  }
  choices_[0]->setChecked(true);
  csv_ = new QCheckBox(QStringLiteral("CSV"), this);
  csv_->setChecked(false);
  // Answer tests isEnabled as well as isChecked, so in partial-check mode csv comes back false
  // even if code ticks the box.
  csv_->setEnabled(!partialCheckMode);
  layout->addWidget(csv_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QDialogButtonBox::Ok);
  buttons->addButton(QString::fromUtf8("キャンセル"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

CtyDatChoiceAnswer CDlgPartCtyDat::Answer() const {
  CtyDatChoiceAnswer a;
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    if (choices_[i]->isChecked()) a.choice = static_cast<int>(i);
  }
  a.csv = csv_->isEnabled() && csv_->isChecked();
  return a;
}

std::optional<CtyDatChoiceAnswer> QtCtyDatChoiceDialog::Ask(bool partialCheckMode) {
  CDlgPartCtyDat dialog(partialCheckMode, parent_ ? parent_() : nullptr);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Answer();
}

}  // namespace qbx
