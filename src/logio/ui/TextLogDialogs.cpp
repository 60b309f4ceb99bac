#include "logio/ui/TextLogDialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

QDialogButtonBox* OkCancel(QDialog& dialog, const char* cancelText) {
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QDialogButtonBox::Ok);
  buttons->addButton(U(cancelText), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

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

}  // namespace qbx
