// "Voice再生Rigコマンド設定": the rig voice-memory commands of the message keys per
// rig with their switches. OK checks the ICOM texts (one hexadecimal word each; the ESC texts
// are not checked) and stays open on a bad one. RunRigVoiceDialog fills it from the settings
// and stores it on OK.
#pragma once

#include <QDialog>
#include <array>
#include <map>
#include <string>

#include "platform/IniStore.h"
#include "platform/WindowServices.h"

class QAbstractButton;
class QLineEdit;

namespace qbx {

struct RigVoiceValues {
  std::array<int, 2> enable{};
  std::array<int, 2> icom{};
  // Per rig: F05-F18, then ESC.
  std::array<std::array<std::string, 15>, 2> texts;
};
RigVoiceValues ReadRigVoiceValues(const IniStore& ini);
// The texts cut to 255 characters.
void StoreRigVoiceValues(IniStore& ini, const RigVoiceValues& values);

class CDlgRigVoiceSet : public QDialog {
  Q_OBJECT
 public:
  CDlgRigVoiceSet(const RigVoiceValues& values, IMessageBox& box, QWidget* parent = nullptr);
  QWidget* Control(int id) const;
  // The edit of rig 1 or 2 for key 5-18 (19: ESC).
  QLineEdit* TextEdit(int rig, int key) const;
  QAbstractButton* Button(int id) const;
  RigVoiceValues Values() const;
  void accept() override;

 private:
  void EnableRig(int rig);
  IMessageBox& box_;
  std::map<int, QWidget*> controls_;
};

bool RunRigVoiceDialog(IniStore& ini, IMessageBox& box, QWidget* parent);

}  // namespace qbx
