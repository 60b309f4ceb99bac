// "Rig Control Setting": every rig-control setting on one scrolling page. Its
// controls are named by their ids ("ctl919"); it opens with the values handed to it, enables
// its controls by rig control on or off and by the rigs' models, stores the keys marked "at
// once" the moment they are clicked, runs the OmniRig buttons and the sub-dialogs, and with
// OK hands back the values the caller applies.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <vector>

#include "app/MenuCommandIds.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "rig/OmniRigLink.h"
#include "rig/RigModels.h"
#include "rig/RigSettings.h"
#include "settings/catalogue/ViewSettings.h"

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qbx {

// The main frame's command 設定 / リグコントロール設定.

struct RigSetDialogServices {
  IniStore* ini = nullptr;
  ViewSettings* view = nullptr;  // the members set "view at once" and the rules that read it
  const RigModelTable* models = nullptr;
  std::vector<int> ports;  // the COM numbers the system lists, ascending
  IMessageBox* box = nullptr;
  OmniRigLink* omni = nullptr;
  // The sub-dialogs the dialog opens by its buttons (by id: 943 presets, 1185 steps, 1764
  // S-meters, 1786 digital modes, 1809 keyer range, 1912 voice memories, 1914 user commands,
  // 1964 RIT clear, 1966 OmniRig CW); a button without one does nothing.
  std::map<int, std::function<void(QWidget* parent)>> subDialogs;
  // The band picker of the virtual-frequency buttons: a band code, or -1 for no choice.
  std::function<int(int band, QWidget* parent)> pickBand;
  // The ICOM address dialog on choosing "ICOM手動設定": the typed text, false on Cancel.
  std::function<bool(std::string& text, QWidget* parent)> askIcomAddress;
};

class CDlgRigSet : public QDialog {
  Q_OBJECT
 public:
  CDlgRigSet(const RigSettings& values, const RigSetDialogServices& services, QWidget* parent = nullptr);

  // The rig daemon's host and port controls (ids of the program's own, outside the dialog
  // template's range).
  static constexpr int kRigctldHostEdit = 5001;
  static constexpr int kRigctldPortEdit = 5002;
  static constexpr int kRigctldPortSpin = 5003;
  // The control of an id (1 OK, 2 Cancel), or null.
  QWidget* Control(int id) const;
  QAbstractButton* Button(int id) const;
  QComboBox* Combo(int id) const;
  QLineEdit* Edit(int id) const;
  QSpinBox* Spin(int id) const;
  // Every control with an id, by id.
  const std::map<int, QWidget*>& Controls() const { return controls_; }
  // The values as the controls show them (what OK hands back).
  RigSettings Values() const;
  const RigSettings& Result() const { return result_; }
  void accept() override;

  void EnableRigControls();
  void DisableRigControls();

 protected:
  // The first showing keeps the dialog inside the screen when [Settings] WindowAutoFit is 1.
  void showEvent(QShowEvent* event) override;

 private:
  QAbstractButton* AddCheck(int id, const char* label);
  QAbstractButton* AddRadio(int id, const char* label);
  QPushButton* AddButton(int id, const char* label);
  QComboBox* AddCombo(int id);
  QLineEdit* AddEdit(int id);
  QSpinBox* AddSpin(int editId, int spinId, int lo, int hi, int value);
  void Register(int id, QWidget* w);
  void OnModelChanged(int rig);
  void OnIcomAddress(int rig);
  void PickBand(int which);
  void AtOnce(int id, bool on);
  void OnOmniStart();
  void OnOmniStop();
  void OnOmniSettings();
  void SetEnabled(int id, bool on);
  bool Checked(int id) const;
  void SetChecked(int id, bool on);
  int ModelOf(int comboId) const;
  int PortOf(int comboId, int old) const;
  void UpdateGroup1630(bool dtr);

  RigSettings values_;
  RigSettings result_;
  RigSetDialogServices s_;
  std::map<int, QWidget*> controls_;
  QGroupBox* group1630_ = nullptr;
  bool initialising_ = true;
  bool placed_ = false;
};

}  // namespace qbx
