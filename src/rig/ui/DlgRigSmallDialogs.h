// The small sub-dialogs of the rig settings: the manual ICOM address ("ICOMリグアドレス手動設定"), the ICOM
// RIT-clear commands ("RIT CLEAR COMMAND SET") and the ICOM keyer-speed range ("リグ内蔵キーヤー設定"). Each
// runs modally and stores its keys on OK.
#pragma once

#include <QDialog>
#include <string>

#include "platform/IniStore.h"
#include "platform/WindowServices.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qbx {

class CDlgICOMaddress : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgICOMaddress(const std::string& text, QWidget* parent = nullptr);
  // The edit's first two characters.
  std::string Text() const;
  QLineEdit* Edit() const { return edit_; }

 private:
  QLineEdit* edit_ = nullptr;
};

class CDlgRigRITclearSet : public QDialog {
  Q_OBJECT
 public:
  CDlgRigRITclearSet(const std::string& rig1, const std::string& rig2, IMessageBox& box, QWidget* parent = nullptr);
  QLineEdit* Edit(int rig) const { return rig == 2 ? rig2_ : rig1_; }
  std::string Text(int rig) const;
  // OK: a text of odd length or with a character that is not hexadecimal is reported and the
  // dialog stays open.
  void accept() override;

 private:
  IMessageBox& box_;
  QLineEdit* rig1_ = nullptr;
  QLineEdit* rig2_ = nullptr;
};

class CDlgRigKeyerSet : public QDialog {
  Q_OBJECT
 public:
  CDlgRigKeyerSet(int speedMin, int speedMax, QWidget* parent = nullptr);
  QSpinBox* Min() const { return min_; }
  QSpinBox* Max() const { return max_; }

 private:
  QSpinBox* min_ = nullptr;
  QSpinBox* max_ = nullptr;
};

// The RIT-clear commands filled from [RIGCTL] RITclearICOMRig1/2; OK stores both texts as they are.
bool RunRitClearDialog(IniStore& ini, IMessageBox& box, QWidget* parent);
// The keyer-speed range filled from the view's range; OK stores ICOMkeyerSpeedmin/max and sets
// them.
bool RunRigKeyerDialog(IniStore& ini, int& speedMin, int& speedMax, QWidget* parent);
// The ICOM address: the address text in and out; false on Cancel.
bool RunIcomAddressDialog(std::string& text, QWidget* parent);

}  // namespace qbx
