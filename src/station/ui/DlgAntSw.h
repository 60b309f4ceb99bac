// The settings dialog of one antenna switch (modal): enable, port ("None" or a
// COM port), settle delay, band or manual mode, the antenna per band (or per button in manual
// mode) with the buttons' disabled flags, the remarks option, and line tests on the switch's
// open port. The enable check, the mode radios, the line tests and the manual-window button
// act at once and stay after Cancel; OK writes the settings.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <array>
#include <functional>
#include <vector>

#include "station/AntennaSwitches.h"

namespace qbx {

class CDlgANTsw : public QDialog {
 public:
  // ports: the port numbers the system lists; openWindow: the switch's manual window.
  CDlgANTsw(AntennaSwitches& switches, int sw, std::vector<int> ports, std::function<void(int sw)> openWindow,
            QWidget* parent = nullptr);

  // The dialog's data as OK takes them (port 0 for "None", the delay as typed).
  AntennaSwitchDialogData Data() const;
  int EnabledAtOpen() const { return enabledAtOpen_; }

  QCheckBox* EnableCheck() const { return enable_; }
  QComboBox* PortCombo() const { return port_; }
  QLineEdit* DelayEdit() const { return delay_; }
  QToolButton* DelayUp() const { return delayUp_; }
  QToolButton* DelayDown() const { return delayDown_; }
  QRadioButton* BandRadio() const { return bandMode_; }
  QRadioButton* ManualRadio() const { return manualMode_; }
  QComboBox* BandCombo(int band) const { return combos_[static_cast<std::size_t>(band)]; }
  QCheckBox* DisabledCheck(int button) const { return disabled_[static_cast<std::size_t>(button - 1)]; }
  QPushButton* WindowButton() const { return showWindow_; }
  QLabel* BandLabel(int band) const { return labels_[static_cast<std::size_t>(band)]; }

  void accept() override;

 private:
  void LoadTable();
  void LayoutForMode();
  void EnableControls();

  AntennaSwitches& switches_;
  int sw_;
  std::vector<int> ports_;
  std::function<void(int)> openWindow_;
  int enabledAtOpen_ = 0;
  QCheckBox* enable_ = nullptr;
  QComboBox* port_ = nullptr;
  QLineEdit* delay_ = nullptr;
  QToolButton* delayUp_ = nullptr;
  QToolButton* delayDown_ = nullptr;
  QRadioButton* bandMode_ = nullptr;
  QRadioButton* manualMode_ = nullptr;
  QCheckBox* remarks_ = nullptr;
  std::array<QLabel*, kAntennaTableBands> labels_{};
  std::array<QComboBox*, kAntennaTableBands> combos_{};
  std::array<QCheckBox*, kAntennaButtons> disabled_{};
  QLabel* disabledHeader_ = nullptr;
  std::array<QPushButton*, 4> tests_{};
  QPushButton* showWindow_ = nullptr;
  QLabel* note1970_ = nullptr;
  QLabel* note1971_ = nullptr;
};

// Runs the dialog for one switch and, on OK, applies it; true on OK.
bool RunAntennaSwitchDialog(AntennaSwitches& switches, int sw, std::vector<int> ports,
                            std::function<void(int sw)> openWindow, QWidget* parent);

}  // namespace qbx
