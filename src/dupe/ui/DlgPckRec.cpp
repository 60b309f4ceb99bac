/*
 * Shows the merge options as radio buttons, a remark box and a contest name, then reads the
 * widgets back into a copy of the options it was given. Fields without a widget, such as
 * autoDisabled, therefore come through OK unchanged. The name is CP932 in the options and Unicode
 * in the box, so it is converted and cut in both directions.
 */
#include "dupe/ui/DlgPckRec.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"

namespace qbx {
namespace {

constexpr int kNameChars = 50;

constexpr const char* kOptionTexts[6] = {"受信ｺﾝﾃｽﾄﾅﾝﾊﾞｰを記録しない", "全文字記録する", "右１文字を削除して記録する",
                                         "右３文字を削除して記録する", "左３文字を削除して記録する",
                                         "適切なナンバーを自動抽出して記録する"};

}  // namespace

CDlgPckRec::CDlgPckRec(const PartialMergeOptions& initial, QWidget* parent) : QDialog(parent), initial_(initial) {
  setWindowTitle(QString::fromUtf8("受信ｺﾝﾃｽﾄﾅﾝﾊﾞｰ記録"));
  auto* layout = new QVBoxLayout(this);
  for (std::size_t i = 0; i < options_.size(); ++i) {
    options_[i] = new QRadioButton(QString::fromUtf8(kOptionTexts[i]), this);
    layout->addWidget(options_[i]);
  }
  options_[5]->setEnabled(!initial.autoDisabled);
  // An option outside 0 to 5 falls back to 1: both -1 and 7 check the second button, so the dialog
  // opens with a choice made.
  const int chosen = initial.option >= 0 && initial.option <= 5 ? initial.option : 1;
  options_[static_cast<std::size_t>(chosen)]->setChecked(true);
  remark_ = new QCheckBox(QString::fromUtf8("備考を自動的に生成して付加する\r\n(例:21M CW 2009/11/28 16 CQ WW DX contest)"), this);
  remark_->setChecked(initial.remark);
  layout->addWidget(remark_);
  auto* form = new QFormLayout;
  name_ = new QLineEdit(FromCp932(CutCp932(initial.contestName, kNameChars)), this);
  name_->setMaxLength(kNameChars);
  name_->setEnabled(initial.remark);
  form->addRow(QString::fromUtf8("コンテスト名"), name_);
  layout->addLayout(form);
  QObject::connect(remark_, &QCheckBox::toggled, name_, &QWidget::setEnabled);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

PartialMergeOptions CDlgPckRec::Options() const {
  PartialMergeOptions o = initial_;
  for (std::size_t i = 0; i < options_.size(); ++i) {
    if (options_[i]->isChecked()) o.option = static_cast<int>(i);
  }
  o.remark = remark_->isChecked();
  // A kanji counts once toward the box's limit but takes two bytes in CP932: 50 of them pass the
  // box and become 100 bytes, so the converted text needs its own cut.
  o.contestName = CutCp932(ToCp932(name_->text()), kNameChars);
  return o;
}

std::optional<PartialMergeOptions> QtPartialMergeDialog::Ask(const PartialMergeOptions& initial) {
  CDlgPckRec dialog(initial, parent_ ? parent_() : nullptr);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Options();
}

}  // namespace qbx
