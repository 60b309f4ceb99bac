// "Rigに送るコマンド (Shift+F9～F12で動作)": the operator's commands of Shift+F9 to
// Shift+F12 per rig, their switches, the ICOM wait, a test button per command and the rig
// switch (its button and Ctrl+T). RunRigCommandDialog fills it from the settings and stores
// it on OK.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "ports/IRigControl.h"

class QAbstractButton;
class QLineEdit;
class QSpinBox;

namespace qbx {

struct RigCommandDialogServices {
  IniStore* ini = nullptr;
  IMessageBox* box = nullptr;
  IRigControl* rig = nullptr;
  std::function<int()> activeRig;
  std::function<bool()> rigControlOn;
};

struct RigCommandValues {
  std::array<int, 2> enable{};
  std::array<int, 2> icom{};
  std::array<std::array<std::string, 4>, 2> texts;  // Shift+F9-F12 per rig
  int waitMs = 2;
};
RigCommandValues ReadRigCommandValues(const IniStore& ini);
// The texts cut to 127 characters, the wait to 0-1000.
void StoreRigCommandValues(IniStore& ini, const RigCommandValues& values);

class CDlgRigCommand : public QDialog {
  Q_OBJECT
 public:
  CDlgRigCommand(const RigCommandValues& values, const RigCommandDialogServices& services,
                 QWidget* parent = nullptr);
  QWidget* Control(int id) const;
  QLineEdit* Edit(int id) const;
  QAbstractButton* Button(int id) const;
  RigCommandValues Values() const;
  // One step of the wait's up-down control (delta <= 0 up).
  void StepWait(int delta);
  void OnTest(int rig, int key);
  void SwitchRig();
  void ShowActiveRig();
  void accept() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void EnableRig(int rig);
  void UpdateWaitEnable();
  RigCommandDialogServices s_;
  std::map<int, QWidget*> controls_;
  int wait_ = 2;
};

bool RunRigCommandDialog(const RigCommandDialogServices& services, QWidget* parent);

}  // namespace qbx
