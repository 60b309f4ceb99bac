// CDlgHamlogBackup ("HAMLOG hdbファイルのバックアップ"): back up or not, Hamlog's
// folder with the folder picker, OK.
#pragma once

#include <QDialog>

#include "logio/HamlogBackup.h"

class QLineEdit;
class QRadioButton;

namespace qbx {

class ICommonDialogs;

class CDlgHamlogBackup : public QDialog {
  Q_OBJECT

 public:
  CDlgHamlogBackup(HamlogBackupValues values, ICommonDialogs& dialogs, QWidget* parent = nullptr);
  // The values as the operator left them.
  HamlogBackupValues Values() const;
  // The folder button: the folder picker.
  void OnSelectFolder();

 private:
  ICommonDialogs& dialogs_;
  QRadioButton* backup_;
  QRadioButton* noBackup_;
  QLineEdit* folder_;
};

class QtHamlogBackupDialog : public IHamlogBackupDialog {
 public:
  QtHamlogBackupDialog(ICommonDialogs& dialogs, QWidget* parent = nullptr) : dialogs_(dialogs), parent_(parent) {}
  int Run(HamlogBackupValues& values) override;

 private:
  ICommonDialogs& dialogs_;
  QWidget* parent_;
};

}  // namespace qbx
