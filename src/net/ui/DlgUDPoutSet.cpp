/*
 * Builds a modal dialog from the caller's values, runs it, and writes the fields back only when OK
 * is pressed; on Cancel the caller's values stay untouched and Run returns false. Texts are
 * converted from CP932 for display and back again on the way out.
 */
#include "net/ui/DlgUDPoutSet.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

bool QtDlgUDPoutSet::Run(UdpOutputDialogValues& values) {
  // The parent is asked for at each run, so the dialog belongs to whichever window is given at
  // that moment; null makes it stand alone.
  QDialog dialog(parent_ ? parent_() : nullptr);
  dialog.setObjectName("CDlgUDPoutSet");
  dialog.setWindowTitle(U("UDP出力設定"));
  auto* layout = new QVBoxLayout(&dialog);

  auto* enabled = new QCheckBox(U("QSOデータ登録ごとにUDP出力する"), &dialog);
  enabled->setObjectName("check925");
  enabled->setChecked(values.enabled);
  layout->addWidget(enabled);

  auto* grid = new QGridLayout;
  auto* address = new QLineEdit(FromCp932(values.address), &dialog);
  address->setObjectName("edit2035");
  address->setMaxLength(64);
  auto* port = new QLineEdit(FromCp932(values.port), &dialog);
  port->setObjectName("edit1901");
  // The pattern must match the whole text, so it admits digits and an empty field. The port stays
  // text throughout, in the form the caller supplied it.
  port->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), port));
  auto* ownCall = new QLineEdit(FromCp932(values.ownCall), &dialog);
  ownCall->setObjectName("edit2036");
  ownCall->setReadOnly(true);
  auto* change = new QPushButton(U("コールサイン変更"), &dialog);
  change->setObjectName("button2037");
  grid->addWidget(new QLabel(U("IP address"), &dialog), 0, 0);
  grid->addWidget(address, 0, 1, 1, 2);
  grid->addWidget(new QLabel(U("Port "), &dialog), 1, 0);
  grid->addWidget(port, 1, 1);
  grid->addWidget(new QLabel(U("自局コールサイン"), &dialog), 2, 0);
  grid->addWidget(ownCall, 2, 1);
  grid->addWidget(change, 2, 2);
  layout->addLayout(grid);
  // The callback runs while this dialog is still open. Pressing Cancel afterwards leaves
  // values.ownCall as it was but does not undo what the callback itself changed.
  QObject::connect(change, &QPushButton::clicked, &dialog, [this, ownCall] {
    if (changeOwnCall_) ownCall->setText(FromCp932(changeOwnCall_()));
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);

  if (dialog.exec() != QDialog::Accepted) return false;
  // The widgets are children of the dialog, which lives until Run returns, so they can still be
  // read after exec.
  values.enabled = enabled->isChecked();
  values.address = ToCp932(address->text());
  values.port = ToCp932(port->text());
  values.ownCall = ToCp932(ownCall->text());
  return true;
}

}  // namespace qbx
