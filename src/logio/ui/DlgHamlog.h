// The Hamlog output dialogs: CDlgHamlog ("Hamlog用データ設定" or "LOGCSW用データ設定")
// with its two sub-dialogs CDlgHamlogDataImportSet ("Hamlogデータ取込設定") and
// CDlgHamlogQSL ("QSL欄の文字設定"). Controls are named by their numbers.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <QDialog>

#include "logio/HamlogCommands.h"
#include "logio/HamlogExportOptions.h"

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace qbx {

class IFileDialog;
class IMessageBox;
class IniStore;

// What the dialogs use of the program.
struct HamlogDialogServices {
  IniStore* ini = nullptr;
  IMessageBox* box = nullptr;
  IFileDialog* files = nullptr;
  std::string programFolder;
  std::function<int()> contest;
  // Runs the chooser of several official contest names; the chosen index, or -1 (cancelled).
  std::function<int(const std::vector<std::string>&)> chooseName;
  // Keeps the official contest name taken (CP932) as the program's own; unset: not kept.
  std::function<void(const std::string&)> keepOfficialName;
};

class CDlgHamlogQSL : public QDialog {
  Q_OBJECT
 public:
  CDlgHamlogQSL(const HamlogQslChars& chars, IMessageBox& box, QWidget* parent = nullptr);
  HamlogQslChars Values() const;
  // OK: the dialog closes only when the four texts may be kept.
  void OnOk();

 private:
  IMessageBox& box_;
  QLineEdit* nJa_;
  QLineEdit* nDx_;
  QLineEdit* jJa_;
  QLineEdit* jDx_;
};

class CDlgHamlogDataImportSet : public QDialog {
  Q_OBJECT
 public:
  // qslMode: the QSL radio of the output dialog (2: decided from the past data).
  CDlgHamlogDataImportSet(const HamlogDataImportSettings& settings, int qslMode, const HamlogDialogServices& services,
                          QWidget* parent = nullptr);
  HamlogDataImportSettings Values() const;
  // The database button: the database file, stored at once.
  void OnChooseDatabase();

 private:
  void UpdateEnables();
  QWidget* W(int id) const { return widgets_.at(id); }
  bool Checked(int id) const;

  HamlogDialogServices services_;
  int qslMode_;
  std::string database_;
  std::map<int, QWidget*> widgets_;
};

class CDlgHamlog : public QDialog {
  Q_OBJECT
 public:
  CDlgHamlog(const HamlogDialogSwitches& switches, const HamlogDialogValues& values,
             const HamlogDialogServices& services, QWidget* parent = nullptr);
  HamlogDialogValues Values() const;
  // The contest-name button: the official contest name into a remarks box.
  void OnContestName();
  // The buttons that open the past-data dialog and the QSL column dialog.
  void OnDataImportSet();
  void OnQslChars();
  QWidget* Control(int id) const;

 private:
  void UpdateEnables();
  bool Checked(int id) const;
  int QslMode() const;

  HamlogDialogSwitches switches_;
  HamlogDialogValues values_;
  HamlogDialogServices services_;
  std::map<int, QWidget*> widgets_;
  QGroupBox* rem1Group_ = nullptr;
  QGroupBox* rem2Group_ = nullptr;
};

class QtHamlogOutputDialog : public IHamlogOutputDialog {
 public:
  QtHamlogOutputDialog(HamlogDialogServices services, QWidget* parent = nullptr)
      : services_(std::move(services)), parent_(parent) {}
  bool Run(const HamlogDialogSwitches& switches, HamlogDialogValues& values) override;

 private:
  HamlogDialogServices services_;
  QWidget* parent_;
};

}  // namespace qbx
