// One preset's editor ("詳細設定"): the frequency, the rig (rigs 3 and 4 only when allowed)
// and the JRC antenna; "このバンド・モードを削除" deletes the preset (frequency -1) and ends
// with OK.
#pragma once

#include <QDialog>
#include <array>

#include "rig/BandModePresets.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qbx {

class CDlgFsetEach : public QDialog {
  Q_OBJECT
 public:
  CDlgFsetEach(const BandModePreset& preset, bool allowOmniRigs, QWidget* parent = nullptr);

  // The preset as the controls give it (the first 16 characters of the frequency count).
  BandModePreset Preset() const;
  QLineEdit* FrequencyBox() const { return frequency_; }
  QRadioButton* RigButton(int rig) const { return rigs_[static_cast<std::size_t>(rig)]; }
  QRadioButton* AntennaButton(int antenna) const { return antennas_[static_cast<std::size_t>(antenna)]; }
  QPushButton* DeleteButton() const { return delete_; }

 private:
  QLineEdit* frequency_ = nullptr;
  std::array<QRadioButton*, 5> rigs_{};
  std::array<QRadioButton*, 4> antennas_{};
  QPushButton* delete_ = nullptr;
  bool deleted_ = false;
};

}  // namespace qbx
