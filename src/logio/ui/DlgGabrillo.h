// The Cabrillo settings dialog ("Cabrillo format log file V2.0/V3.0"): callsign, categories,
// contest name with its candidates, claimed score, club, name, address, soapbox, e-mail,
// operators, island, time reference, real frequency and the digital modes' names. Opens on a
// CabrilloDialogState and hands it back on OK after the checks of the core.
#pragma once

#include <map>

#include <QDialog>

#include "logio/CabrilloCommand.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QRadioButton;

namespace qbx {

class CDlgGabrillo : public QDialog {
  Q_OBJECT

 public:
  CDlgGabrillo(CabrilloDialogState& state, IniStore& ini, IMessageBox& box, QWidget* parent = nullptr);
  // A control by its number (501 callsign, 309 contest name, 503 category ...).
  QWidget* Control(int id) const;

  void accept() override;

 private:
  QLineEdit* Edit(int id, const char* label, const std::string& text, int maxLength = 0);
  QComboBox* List(int id, const char* label, const std::vector<const char*>& items, int index);
  void ReadBack();
  void UpdateAssignNames();

  CabrilloDialogState& state_;
  IniStore& ini_;
  IMessageBox& box_;
  std::map<int, QWidget*> controls_;
  QFormLayout* form_ = nullptr;
  QRadioButton* utc_ = nullptr;
  QRadioButton* jst_ = nullptr;
  QCheckBox* realFreq_ = nullptr;
};

// The dialog as the Cabrillo command asks it.
class QtCabrilloDialog : public ICabrilloDialog {
 public:
  QtCabrilloDialog(IniStore& ini, IMessageBox& box, QWidget* parent = nullptr) : ini_(ini), box_(box), parent_(parent) {}
  bool Run(CabrilloDialogState& state) override;

 private:
  IniStore& ini_;
  IMessageBox& box_;
  QWidget* parent_;
};

}  // namespace qbx
