// Adding a preset ("バンド・モード追加"): band and mode from their lists, the frequency, rig
// 0-2 and the JRC antenna.
#pragma once

#include <QDialog>
#include <array>

#include "rig/BandModePresets.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace qbx {

class CDlgAddBand : public QDialog {
  Q_OBJECT
 public:
  // bandNames and modeNames: CP932 texts shown in the two lists.
  CDlgAddBand(const std::vector<std::string>& bandNames, const std::vector<std::string>& modeNames,
              QWidget* parent = nullptr);

  int BandIndex() const;  // -1 when none is chosen
  int ModeIndex() const;
  BandModePreset Preset() const;
  QComboBox* BandList() const { return band_; }
  QComboBox* ModeList() const { return mode_; }
  QLineEdit* FrequencyBox() const { return frequency_; }
  QRadioButton* RigButton(int rig) const { return rigs_[static_cast<std::size_t>(rig)]; }

 private:
  QComboBox* band_ = nullptr;
  QComboBox* mode_ = nullptr;
  QLineEdit* frequency_ = nullptr;
  std::array<QRadioButton*, 3> rigs_{};
  std::array<QRadioButton*, 4> antennas_{};
};

}  // namespace qbx
