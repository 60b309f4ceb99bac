/*
 * Asks for the name under which a past model is saved, converting between the program's CP932 text
 * and Qt's Unicode on the way in and out.
 */
#include "tools/ui/DlgGraphTitle.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Cp932.h"
#include "tools/RateCounts.h"

namespace qbx {

CDlgGraphTitle::CDlgGraphTitle(const std::string& title, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8("過去のモデル名称"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8("グラフに表示されるコンテスト名を入力してください"), this));
  edit_ = new QLineEdit(QString::fromStdString(Cp932ToUtf8(title)), this);
  // This limits characters, not bytes, so it just bounds the typing. A text of 128 two-byte
  // characters still fits the box, and Title() cuts it to 64.
  edit_->setMaxLength(static_cast<int>(kRateTitleBytes));
  layout->addWidget(edit_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QString::fromUtf8("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

std::string CDlgGraphTitle::Title() const {
  return CutCp932(Utf8ToCp932(edit_->text().toStdString()), kRateTitleBytes);
}

// Blocks until the dialog closes; the text is read while the dialog still exists.
std::optional<std::string> CDlgGraphTitle::Ask(const std::string& title, QWidget* parent) {
  CDlgGraphTitle dialog(title, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Title();
}

}  // namespace qbx
