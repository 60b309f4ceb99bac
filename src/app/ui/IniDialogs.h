// The dialogs of the settings-file commands: "ファイル名入力" (a name for a copy) and
// "quelbrix.iniファイルの復元" (the snapshot or backup to restore at the next exit).
#pragma once

#include <array>
#include <optional>
#include <string>

#include <QComboBox>
#include <QDialog>

#include "app/IniSnapshots.h"

class QLineEdit;
class QPushButton;

namespace qbx {

class CDlgFnameIn : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgFnameIn(QWidget* parent = nullptr);
  QLineEdit* NameEdit() const { return edit_; }
  // The typed name (CP932) on OK.
  static std::optional<std::string> Ask(QWidget* parent);

 private:
  QLineEdit* edit_ = nullptr;
};

// A combo box that tells when its drop-down list closes.
class CloseUpComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
  void hidePopup() override;
 signals:
  void closedUp();
};

class CDlginirestore : public QDialog {
  Q_OBJECT
 public:
  CDlginirestore(IniRestoreChoice& choice, QWidget* parent = nullptr);
  QPushButton* SnapshotButton(int n) const { return buttons_[static_cast<std::size_t>(n)]; }
  QComboBox* OtherBackups() const { return combo_; }
  QLineEdit* PathEdit() const { return path_; }
  QPushButton* RestoreButton() const { return restore_; }
  // The combo's drop-down closed.
  void OnListCloseUp();

 private:
  void ShowPath();
  IniRestoreChoice& choice_;
  std::array<QPushButton*, 10> buttons_{};
  CloseUpComboBox* combo_ = nullptr;
  QLineEdit* path_ = nullptr;
  QPushButton* restore_ = nullptr;
};

}  // namespace qbx
