// "リグデジタルモード設定": which program mode the data modes a TS-990 or a Yaesu
// rig reports stand for. Eight editable lists of the mode names; whatever is chosen or typed
// is taken. RunRigDigiModeDialog fills it from the view's texts and on OK stores each text cut
// to 15 characters in the view and the settings file.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "platform/IniStore.h"
#include "settings/catalogue/ViewSettings.h"

class QComboBox;

namespace qbx {

// The keys in dialog order: KmodeLSBD1-3, KmodeUSBD1-3, YmodeLSBD1, YmodeUSBD1.
using RigDigiModeTexts = std::array<std::string, 8>;

class CDlgRigDigiModeSet : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgRigDigiModeSet(const RigDigiModeTexts& texts, QWidget* parent = nullptr);
  QComboBox* Combo(int i) const { return combos_[static_cast<std::size_t>(i)]; }  // ids 1785-1792
  RigDigiModeTexts Texts() const;

 private:
  std::array<QComboBox*, 8> combos_{};
};

RigDigiModeTexts ViewDigiModeTexts(const StationSettings::RigCtl& rigctl);
// Cuts each text to 15 characters, sets it in the view and stores it under its key.
void StoreDigiModeTexts(IniStore& ini, StationSettings::RigCtl& rigctl, const RigDigiModeTexts& texts);
bool RunRigDigiModeDialog(IniStore& ini, StationSettings::RigCtl& rigctl, QWidget* parent);

}  // namespace qbx
