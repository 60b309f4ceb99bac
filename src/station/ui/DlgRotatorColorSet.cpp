/*
 * Shows four labelled text boxes with OK and Cancel, converting between the CP932 texts of the
 * caller and the Unicode text of the widgets. The constructor fills the boxes and Texts() reads
 * them back in the same order. Texts() does not look at how the dialog ended, so the caller tells
 * OK from Cancel by the dialog's result.
 */
#include "station/ui/DlgRotatorColorSet.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

CDlgRotatorColorSet::CDlgRotatorColorSet(const RotatorColourTexts& texts, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Rotator Color Data Setting"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8("備考欄に一致する文字があると色データを送ります"), this));
  auto* grid = new QGridLayout;
  for (int i = 1; i <= 4; ++i) {
    auto* edit = new QLineEdit(this);
    // The names run from ctl1898 for i = 1 to ctl1901 for i = 4.
    edit->setObjectName(QStringLiteral("ctl%1").arg(kFirstTextBox + i - 1));
    edit->setText(FromCp932(texts[static_cast<std::size_t>(i - 1)]));
    boxes_[static_cast<std::size_t>(i - 1)] = edit;
    grid->addWidget(new QLabel(QString::fromUtf8("色") + QString::number(i), this), i - 1, 0);
    grid->addWidget(edit, i - 1, 1);
  }
  layout->addLayout(grid);
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("ctl1"));
  // Enter in a text box presses the default button and so accepts.
  ok_->setDefault(true);
  cancel_ = new QPushButton(QString::fromUtf8("キャンセル"), this);
  cancel_->setObjectName(QStringLiteral("ctl2"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

RotatorColourTexts CDlgRotatorColorSet::Texts() const {
  RotatorColourTexts texts;
  for (std::size_t i = 0; i < 4; ++i) texts[i] = ToCp932(boxes_[i]->text());
  return texts;
}

}  // namespace qbx
