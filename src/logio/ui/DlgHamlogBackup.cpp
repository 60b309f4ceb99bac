/*
 * Asks whether the HAMLOG database is to be backed up and in which folder it lies. Run shows the
 * dialog on the caller's values and writes them back after OK. The folder can be typed or picked,
 * and both ways end in the same edit field, from which Values reads it.
 */
#include "logio/ui/DlgHamlogBackup.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "windows/CommonDialogs.h"

namespace qbx {

CDlgHamlogBackup::CDlgHamlogBackup(HamlogBackupValues values, ICommonDialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
  setObjectName("CDlgHamlogBackup");
  setWindowTitle(U("HAMLOG hdbファイルのバックアップ"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(U("QUELBRIXのQSOデータをHAMLOGに結合する場合は、バックアップを行うことをお勧めします。")));
  backup_ = new QRadioButton(U("バックアップを行う"));
  backup_->setObjectName("1045");
  noBackup_ = new QRadioButton(U("バックアップを行わない"));
  noBackup_->setObjectName("1046");
  // The group makes the two radios exclusive. A stored choice of 1 selects no backup, and any
  // other value selects the backup.
  auto* group = new QButtonGroup(this);
  group->addButton(backup_, 0);
  group->addButton(noBackup_, 1);
  (values.choice == 1 ? noBackup_ : backup_)->setChecked(true);
  layout->addWidget(backup_);
  layout->addWidget(noBackup_);
  auto* row = new QHBoxLayout;
  folder_ = new QLineEdit(QString::fromStdString(values.folder));
  folder_->setObjectName("1047");
  auto* pick = new QPushButton(U("HAMLOGフォルダー指定"));
  pick->setObjectName("1044");
  connect(pick, &QPushButton::clicked, this, [this] { OnSelectFolder(); });
  row->addWidget(folder_, 1);
  row->addWidget(pick);
  layout->addLayout(row);
  // There is no Cancel button, but closing the window still rejects the dialog, and Run then
  // returns IDCANCEL.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

HamlogBackupValues CDlgHamlogBackup::Values() const {
  HamlogBackupValues v;
  v.choice = noBackup_->isChecked() ? 1 : 0;
  v.folder = folder_->text().toStdString();
  return v;
}

// Hands over the values as they stand on screen, including a folder just typed, and shows whatever
// folder they hold afterwards.
void CDlgHamlogBackup::OnSelectFolder() {
  HamlogBackupValues v = Values();
  BrowseForHamlogFolder(dialogs_, v);
  folder_->setText(QString::fromStdString(v.folder));
}

int QtHamlogBackupDialog::Run(HamlogBackupValues& values) {
  CDlgHamlogBackup dialog(values, dialogs_, parent_);
  if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
  values = dialog.Values();
  return IDOK;
}

}  // namespace qbx
