/*
 * Builds four small modal dialogs in code, each set up from the caller's preset and read back into
 * a plain value after exec(). The first two can be cancelled and then return nullopt; the two zLog
 * ones have no cancel button and return what their controls show however the window is closed.
 * Where a time base is asked for, 0 is JST and 1 is UTC. The parent window is fetched through a
 * callback at each call, and with no callback set the dialog has no parent.
 */
#include "logio/ui/TextLogDialogs.h"

#include <algorithm>

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// The box is created as a child of the dialog, which deletes it. A button added with custom text
// emits rejected() because of its RejectRole, so both connections work without looking at the
// single buttons. The callers differ in the wording of the cancel button, hence the parameter.
QDialogButtonBox* OkCancel(QDialog& dialog, const char* cancelText) {
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QDialogButtonBox::Ok);
  buttons->addButton(U(cancelText), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

// Any preset other than 1 ticks JST, so one radio is on from the start and the answer is 0 or 1.
std::optional<int> QtTextLogDialogs::AskJstUtc(int preset) {
  QDialog dialog(parent_ ? parent_() : nullptr);
  dialog.setObjectName("CDlgJstUtcSel");
  dialog.setWindowTitle(U("JST/UTC選択"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* group = new QGroupBox(U("JSTかUTCを選択してください"), &dialog);
  auto* row = new QHBoxLayout(group);
  auto* jst = new QRadioButton(U("JST"), group);
  jst->setObjectName("radio1244");
  auto* utc = new QRadioButton(U("UTC"), group);
  utc->setObjectName("radio1245");
  (preset == 1 ? utc : jst)->setChecked(true);
  row->addWidget(jst);
  row->addWidget(utc);
  layout->addWidget(group);
  layout->addWidget(OkCancel(dialog, "キャンセル"));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return utc->isChecked() ? 1 : 0;
}

std::optional<TxtCommentChoice> QtTextLogDialogs::AskComment(bool zeroPadDate) {
  QDialog dialog(parent_ ? parent_() : nullptr);
  dialog.setObjectName("DlgComment");
  dialog.setWindowTitle(U("TXT形式設定"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(U("コメントを入力してください"), &dialog));
  auto* comment = new QLineEdit(&dialog);
  comment->setObjectName("edit499");
  // This limit counts QString characters, not bytes: 128 double-byte characters become 256 bytes
  // in the ToCp932 call below.
  comment->setMaxLength(128);
  layout->addWidget(comment);
  auto* pad = new QCheckBox(U("日付の上位桁に\"0\"出力する"), &dialog);
  pad->setObjectName("check925");
  pad->setChecked(zeroPadDate);
  layout->addWidget(pad);
  layout->addWidget(OkCancel(dialog, "ｷｬﾝｾﾙ"));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  TxtCommentChoice choice;
  choice.comment = ToCp932(comment->text());
  choice.zeroPadDate = pad->isChecked();
  return choice;
}

ZlogYearChoice QtTextLogDialogs::AskZlogYear(ZlogYearChoice preset) {
  QDialog dialog(parent_ ? parent_() : nullptr);
  dialog.setObjectName("CDlgZlogYear");
  dialog.setWindowTitle(U("コンテストの年・時間を入力してください"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(U("コンテストの年(西暦)"), &dialog));
  auto* year = new QSpinBox(&dialog);
  year->setObjectName("edit849");
  year->setRange(1900, 3000);
  // A year outside the box's range is pulled to the nearest end, so a preset of 0 is shown, and
  // returned if left alone, as 1900.
  year->setValue(std::clamp(preset.year, 1900, 3000));
  layout->addWidget(year);
  auto* group = new QGroupBox(U("時間を選んでください"), &dialog);
  auto* row = new QHBoxLayout(group);
  auto* jst = new QRadioButton(U("JST"), group);
  jst->setObjectName("radio850");
  auto* utc = new QRadioButton(U("UTC"), group);
  utc->setObjectName("radio851");
  (preset.utc == 1 ? utc : jst)->setChecked(true);
  row->addWidget(jst);
  row->addWidget(utc);
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  // OK only: closing the window keeps what the boxes show.
  dialog.exec();
  // The controls can still be read after exec() since closing merely hides the dialog; they are
  // destroyed with it when the method returns.
  return {year->value(), utc->isChecked() ? 1 : 0};
}

ZlogAllOptions QtTextLogDialogs::AskZlogAllOptions(ZlogAllOptions preset) {
  QDialog dialog(parent_ ? parent_() : nullptr);
  dialog.setObjectName("CDlgJstUtc");
  dialog.setWindowTitle(U("zLog all形式インポート"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* group = new QGroupBox(U("JST/UTC選択"), &dialog);
  auto* row = new QHBoxLayout(group);
  auto* jst = new QRadioButton(U("JST"), group);
  jst->setObjectName("radio1141");
  auto* utc = new QRadioButton(U("UTC"), group);
  utc->setObjectName("radio1142");
  (preset.utc == 1 ? utc : jst)->setChecked(true);
  row->addWidget(jst);
  row->addWidget(utc);
  layout->addWidget(group);
  auto* take = new QCheckBox(U("Operatorを取込む"), &dialog);
  take->setObjectName("check925");
  take->setChecked(preset.takeOperator);
  auto* first = new QCheckBox(U("スペース以降取込まない"), &dialog);
  first->setObjectName("check926");
  first->setChecked(preset.firstWordOnly);
  // Set by hand because the toggled connection below reports later changes only, not the state the
  // dialog opens with.
  first->setEnabled(preset.takeOperator);
  auto* strip = new QCheckBox(U("備考のOperatorを削除する"), &dialog);
  strip->setObjectName("check927");
  strip->setChecked(preset.stripOperator);
  QObject::connect(take, &QCheckBox::toggled, first, &QWidget::setEnabled);
  layout->addWidget(take);
  layout->addWidget(first);
  layout->addWidget(strip);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  // The result is ignored on purpose of the layout: closing the window counts the same as OK.
  dialog.exec();
  ZlogAllOptions options;
  options.utc = utc->isChecked() ? 1 : 0;
  options.takeOperator = take->isChecked();
  // A disabled box keeps its tick, so firstWordOnly can come back true while takeOperator is
  // false; its value means something only together with takeOperator.
  options.firstWordOnly = first->isChecked();
  options.stripOperator = strip->isChecked();
  return options;
}

}  // namespace qbx
