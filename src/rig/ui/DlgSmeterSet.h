// "S meterの設定", opened by a button of the rig settings: the S-meter settings
// of both rigs on the tabs "Rig1" and "Rig2" (CDlgSmeterSetTab pages), the three switches of
// the meter windows, a test value and a sixteen-needle test shown for a few seconds.
//
// Ticking "垂直メータを表示する" or "アナログメータを表示する" opens that window at
// once and clearing it closes it; "縦横比固定" reaches the view at once. The chosen tab
// is the rig the open meters show while the dialog is open (a preview: the active rig itself
// never changes here, and closing the dialog ends it). "表示テスト/適用" applies the
// page to the view; OK stores the page of the chosen tab in the view and the settings file.
// Cancel undoes none of what the boxes and that button did; OK hands the three switches back.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "app/FileDialog.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "rig/RigSettingsWindows.h"
#include "rig/ui/DlgSmeterSetTab.h"
#include "settings/catalogue/ViewSettings.h"
#include "station/SmeterDisplay.h"

class QAbstractButton;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qbx {

struct SmeterSwitches {
  int vertical = 0;   // [RIGCTL] SmeterV
  int analog = 0;     // [RIGCTL] SmeterA
  int fixAspect = 1;  // [RIGCTL] SmeterFixV
};

// What the dialog works with; each may be null (then that part does nothing).
struct SmeterSetServices {
  IniStore* ini = nullptr;                     // the settings file (OK writes the chosen rig's keys)
  StationSettings::RigCtl* rigctl = nullptr;   // the view's S-meter settings
  IRigSettingsWindows* windows = nullptr;      // where the boxes open and close the meters
  ISmeterDisplay* meters = nullptr;            // the meters' feeding
  int activeRig = 0;                           // chooses the first tab
  std::string folder;                          // the program folder (UTF-8)
  IFileDialog* files = nullptr;
  IMessageBox* box = nullptr;
  ITimerService* timers = nullptr;             // the dialog's own timer 1 (none: a Qt timer)
};

class CDlgSmeterSet : public QDialog {
  Q_OBJECT
 public:
  CDlgSmeterSet(const SmeterSwitches& values, const SmeterSetServices& services, QWidget* parent = nullptr);
  // The switches only (windows: where the boxes act; view: whose SmeterFixV follows 1188).
  CDlgSmeterSet(const SmeterSwitches& values, IRigSettingsWindows* windows, StationSettings::RigCtl* view,
                QWidget* parent = nullptr);
  ~CDlgSmeterSet() override;

  // The vertical meter, analog meter and aspect switches by id (925, 926, 1188).
  QAbstractButton* Check(int id) const;
  SmeterSwitches Values() const;
  QTabWidget* Tabs() const { return tabs_; }
  CDlgSmeterSetTab* Page(int rig) const { return pages_[rig == 2 ? 1 : 0]; }
  // The test value, display time and needle boxes, and the apply and needle-test buttons, by id
  // (edits 1768, 1769, 1828-1843; buttons 1767, 1827).
  QLineEdit* Edit(int id) const;
  QPushButton* Button(int id) const;
  // The rig of the chosen tab.
  int SelectedRig() const { return selectedRig_; }
  // Timer 1 of the test: a second has passed.
  void OnTimer(int id);

  void accept() override;
  void done(int result) override;

 private:
  void Build(const SmeterSwitches& values);
  void OnTabChanged(int index);
  void UpdateEnabling();
  void ApplyPage();
  void OnTest();
  void OnMultiTest();
  void StartTestTimer();

  SmeterSetServices s_;
  std::unique_ptr<ITimerService> ownTimers_;
  StationSettings::RigCtl ownRigctl_;
  QAbstractButton* vertical_ = nullptr;
  QAbstractButton* analog_ = nullptr;
  QAbstractButton* fixAspect_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::array<CDlgSmeterSetTab*, 2> pages_{};
  QLineEdit* testValue_ = nullptr;
  QLineEdit* displayTime_ = nullptr;
  std::array<QLineEdit*, kSmeterMultiCount> multi_{};
  QPushButton* test_ = nullptr;
  QPushButton* multiButton_ = nullptr;
  int selectedRig_ = 2;
  int elapsed_ = 0;
  int displaySeconds_ = 5;
  bool ended_ = false;
};

// The switches as the view holds them.
SmeterSwitches ViewSmeterSwitches(const StationSettings::RigCtl& rigctl);
// OK of the S-meter settings: the three values into the view and the settings file.
void StoreSmeterSwitches(IniStore& ini, StationSettings::RigCtl& rigctl, const SmeterSwitches& values);
// The rig settings' S-meter button: runs the dialog from the view's values and stores them on OK;
// true on OK.
bool RunSmeterSetDialog(const SmeterSetServices& services, QWidget* parent);
bool RunSmeterSetDialog(IniStore& ini, StationSettings::RigCtl& rigctl, IRigSettingsWindows* windows,
                        QWidget* parent);

}  // namespace qbx
