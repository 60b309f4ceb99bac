#include "logio/ui/DlgTxtFileError.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

CDlgTxtFileError::CDlgTxtFileError(const std::string& line, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8("TXT形式ファイル入力"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8("ファイルフォーマットエラー発生！"), this));
  lineBox_ = new QLineEdit(this);
  lineBox_->setObjectName("box514");
  lineBox_->setReadOnly(true);
  // The line end of the line as read is not shown.
  QString text = FromCp932(BadLineText(line));
  text.remove(QChar('\r')).remove(QChar('\n'));
  lineBox_->setText(text);
  lineBox_->setMinimumWidth(480);
  layout->addWidget(lineBox_);
  auto* buttons = new QHBoxLayout;
  auto* goOn = new QPushButton(QString::fromUtf8("続行"), this);
  goOn->setObjectName("continue");
  goOn->setDefault(true);
  auto* stop = new QPushButton(QString::fromUtf8("終了"), this);
  stop->setObjectName("stop");
  buttons->addStretch();
  buttons->addWidget(goOn);
  buttons->addWidget(stop);
  layout->addLayout(buttons);
  connect(goOn, &QPushButton::clicked, this, &QDialog::accept);
  connect(stop, &QPushButton::clicked, this, &QDialog::reject);
}

bool QtTxtFileErrorBox::AskContinue(const std::string& line) {
  CDlgTxtFileError dialog(line, parent_);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace qbx
