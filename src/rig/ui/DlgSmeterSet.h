// "S meterの設定" (dialog 324), opened by the rig settings' button 1764: the three switches of
// the S-meter windows. Ticking "垂直メータを表示する" (925) or "アナログメータを表示する" (926)
// opens that window at once and clearing it closes it; "縦横比固定" (1188) reaches the view at
// once. Cancel undoes none of that; OK hands the three values back to be stored.
#pragma once

#include <QDialog>

#include "platform/IniStore.h"
#include "rig/RigSettingsWindows.h"
#include "settings/catalogue/ViewSettings.h"

class QAbstractButton;

namespace qbx {

struct SmeterSwitches {
  int vertical = 0;   // [RIGCTL] SmeterV
  int analog = 0;     // [RIGCTL] SmeterA
  int fixAspect = 1;  // [RIGCTL] SmeterFixV
};

class CDlgSmeterSet : public QDialog {
  Q_OBJECT
 public:
  // windows: where the boxes open and close the meters (none: the boxes only tick);
  // view: the loaded settings whose SmeterFixV follows box 1188.
  CDlgSmeterSet(const SmeterSwitches& values, IRigSettingsWindows* windows, StationSettings::RigCtl* view,
                QWidget* parent = nullptr);
  // 925, 926 and 1188.
  QAbstractButton* Check(int id) const;
  SmeterSwitches Values() const;

 private:
  QAbstractButton* vertical_ = nullptr;
  QAbstractButton* analog_ = nullptr;
  QAbstractButton* fixAspect_ = nullptr;
};

// The switches as the view holds them.
SmeterSwitches ViewSmeterSwitches(const StationSettings::RigCtl& rigctl);
// OK of dialog 324: the three values into the view and the settings file.
void StoreSmeterSwitches(IniStore& ini, StationSettings::RigCtl& rigctl, const SmeterSwitches& values);
// Button 1764: runs the dialog from the view's values and stores them on OK; true on OK.
bool RunSmeterSetDialog(IniStore& ini, StationSettings::RigCtl& rigctl, IRigSettingsWindows* windows,
                        QWidget* parent);

}  // namespace qbx
