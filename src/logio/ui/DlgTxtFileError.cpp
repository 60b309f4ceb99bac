/*
 * Shows one rejected line of a text import in a modal box and turns the user's button into a yes
 * or no for the importer. Both methods of QtTxtFileErrorBox end in the same dialog: a bare line is
 * first wrapped into a BadLine, and the exec() result becomes the returned bool.
 */
#include "logio/ui/DlgTxtFileError.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

CDlgTxtFileError::CDlgTxtFileError(const std::string& line, QWidget* parent)
    : CDlgTxtFileError(BadLine{line, 0, false, {}}, parent) {}

CDlgTxtFileError::CDlgTxtFileError(const BadLine& bad, QWidget* parent) : QDialog(parent) {
  const std::string& line = bad.text;
  setWindowTitle(QString::fromUtf8("TXT形式ファイル入力"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8("ファイルフォーマットエラー発生！"), this));
  place_ = new QLabel(FromCp932(BadLinePlace(bad)), this);
  place_->setObjectName("place");
  // The place text is empty when the line number is unknown; hiding the label then leaves no blank
  // row above the line box.
  place_->setVisible(!place_->text().isEmpty());
  layout->addWidget(place_);
  lineBox_ = new QLineEdit(this);
  lineBox_->setObjectName("box514");
  lineBox_->setReadOnly(true);
  // The line end of the line as read is not shown.
  QString text = FromCp932(BadLineText(line));
  text.remove(QChar('\r')).remove(QChar('\n'));
  lineBox_->setText(text);
  // A long record is shown from its start, not scrolled to its end.
  lineBox_->setCursorPosition(0);
  lineBox_->setMinimumWidth(480);
  layout->addWidget(lineBox_);
  auto* buttons = new QHBoxLayout;
  auto* goOn = new QPushButton(QString::fromUtf8("続行"), this);
  goOn->setObjectName("continue");
  // Enter therefore continues the import, while Escape or closing the window rejects the dialog,
  // which the importer sees as false, the same as 終了.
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

bool QtTxtFileErrorBox::AskContinue(const std::string& line) { return AskContinueAt(BadLine{line, 0, false, {}}); }

bool QtTxtFileErrorBox::AskContinueAt(const BadLine& bad) {
  CDlgTxtFileError dialog(bad, parent_);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace qbx
