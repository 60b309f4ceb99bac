/*
 * Edits the table of CW abbreviations in rows of two boxes. The table is read from the settings
 * when the dialog is built; accept checks the keys first and writes only when no row is refused,
 * keeping the written table in stored_. RunCwAbbreviationDialog ties it together by handing that
 * table to the keyer after OK.
 */
#include "keying/ui/DlgSetCwTx.h"

#include "keying/CwKeyer.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "contest/ui/OkCancelButtons.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

CDlgSetCWTX::CDlgSetCWTX(IniStore& ini, IMessageBox& box, QWidget* parent)
    : QDialog(parent), ini_(ini), box_(box), stored_(CwAbbreviationTable::Read(ini)) {
  setWindowTitle(QString::fromUtf8("CW略語送信設定"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(QString::fromUtf8("Call欄に以下の設定した２字以下の文字+Enterを押すと文字列をCW送信します"), this));
  auto* grid = new QGridLayout;
  // Rows count from 1 and the arrays from 0. Object names follow the row ids: row 1 has c1622 and
  // c1623, row 12 has c1644 and c1645.
  for (int row = 1; row <= kCwAbbreviationCount; ++row) {
    const std::size_t i = static_cast<std::size_t>(row - 1);
    keys_[i] = new QLineEdit(FromCp932(stored_.keys[i]), this);
    keys_[i]->setObjectName(QStringLiteral("c%1").arg(KeyBoxId(row)));
    keys_[i]->setMaximumWidth(60);
    texts_[i] = new QLineEdit(FromCp932(stored_.texts[i]), this);
    texts_[i]->setObjectName(QStringLiteral("c%1").arg(TextBoxId(row)));
    grid->addWidget(new QLabel(QString::number(row), this), row - 1, 0);
    grid->addWidget(keys_[i], row - 1, 1);
    grid->addWidget(texts_[i], row - 1, 2);
  }
  layout->addLayout(grid);
  layout->addWidget(MakeOkCancelButtons(this));
}

void CDlgSetCWTX::accept() {
  std::array<std::string, kCwAbbreviationCount> keys, texts;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    keys[i] = ToCp932(keys_[i]->text());
    texts[i] = ToCp932(texts_[i]->text());
  }
  // A result of 0 means that no row was refused. Otherwise the focus goes to that row's key box,
  // row 3 being keys_[2], and neither the settings nor stored_ have been touched.
  if (const int row = FirstRefusedAbbreviationRow(keys)) {
    box_.Show(RefusedAbbreviationMessage(row), "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
    keys_[static_cast<std::size_t>(row - 1)]->setFocus();
    return;
  }
  stored_ = WriteCwAbbreviations(ini_, keys, texts);
  QDialog::accept();
}

// QDialog would press the default button on Enter and reject on Esc, so these keys are accepted
// here and not passed on.
void CDlgSetCWTX::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: event->accept(); return;
    default: QDialog::keyPressEvent(event);
  }
}

bool RunCwAbbreviationDialog(QWidget* parent, IniStore& ini, IMessageBox& box, CwKeyer& keyer) {
  CDlgSetCWTX dialog(ini, box, parent);
  // On cancel the keyer keeps the abbreviations it has.
  if (dialog.exec() != QDialog::Accepted) return false;
  keyer.SetCwAbbreviations(dialog.Stored());
  return true;
}

}  // namespace qbx
