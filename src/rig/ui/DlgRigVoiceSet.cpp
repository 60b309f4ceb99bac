/*
 * Loads the voice commands of two rigs from the RIGCTL settings into a RigVoiceValues, edits them
 * in one group box per rig and stores them after OK. Key numbers run from 5 to 19 throughout, 19
 * standing for ESC, and key k sits at index k - 5 of a rig's texts. The widgets are kept in a map
 * by control id, through which EnableRig, Values and accept find them again, so a widget must be
 * registered before any of these runs.
 */
#include "rig/ui/DlgRigVoiceSet.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"
#include "rig/RigSettingsChecks.h"
#include "settings/catalogue/SettingsLoad.h"
#include "contest/ui/OkCancelButtons.h"

namespace qbx {
namespace {

// Keys below 10 get a leading zero: key 5 of rig 1 gives RigVoiceF05Rig1, key 12 of rig 2 gives
// RigVoiceF12Rig2 and key 19 of rig 1 gives RigVoiceESCRig1.
std::string VoiceKey(int rig, int key) {
  if (key == 19) return "RigVoiceESCRig" + std::to_string(rig);
  return "RigVoiceF" + std::string(key < 10 ? "0" : "") + std::to_string(key) + "Rig" + std::to_string(rig);
}

// The edit ids of keys F05-F18 and ESC per rig.
int EditId(int rig, int key) {
  // The ids are not in key order. Rig 1 has 1911-1918 for F05-F12, 1919 for ESC and 1920-1925 for
  // F13-F18; rig 2 has 1901-1908 for F05-F12, 1909 for ESC, 1910 for F13 and 1926-1930 for
  // F14-F18.
  if (key == 19) return rig == 1 ? 1919 : 1909;
  if (key <= 12) return (rig == 1 ? 1911 : 1901) + key - 5;
  if (rig == 1) return 1920 + key - 13;
  return key == 13 ? 1910 : 1926 + key - 14;
}

}  // namespace

RigVoiceValues ReadRigVoiceValues(const IniStore& ini) {
  RigVoiceValues v;
  for (int rig = 1; rig <= 2; ++rig) {
    v.enable[rig - 1] = ReadIntSetting(ini, "RIGCTL", "RigVoiceEnableRig" + std::to_string(rig));
    v.icom[rig - 1] = ReadIntSetting(ini, "RIGCTL", "RigVoiceICOMRig" + std::to_string(rig));
    for (int key = 5; key <= 19; ++key) v.texts[rig - 1][key - 5] = ReadTextSetting(ini, "RIGCTL", VoiceKey(rig, key));
  }
  return v;
}

void StoreRigVoiceValues(IniStore& ini, const RigVoiceValues& v) {
  for (int rig = 1; rig <= 2; ++rig) {
    WriteIntSetting(ini, "RIGCTL", "RigVoiceEnableRig" + std::to_string(rig), v.enable[rig - 1]);
    WriteIntSetting(ini, "RIGCTL", "RigVoiceICOMRig" + std::to_string(rig), v.icom[rig - 1]);
    for (int key = 5; key <= 19; ++key) {
      // The dialog sets no length limit on its edits, so the cut has to happen here.
      WriteTextSetting(ini, "RIGCTL", VoiceKey(rig, key), CutCp932(v.texts[rig - 1][key - 5], kRigVoiceTextChars));
    }
  }
}

CDlgRigVoiceSet::CDlgRigVoiceSet(const RigVoiceValues& values, IMessageBox& box, QWidget* parent)
    : QDialog(parent), box_(box) {
  setObjectName(QStringLiteral("dlg374"));
  setWindowTitle(U("Voice再生Rigコマンド設定"));
  auto* layout = new QVBoxLayout(this);
  // The map only points at the widgets; their Qt parents own them.
  auto reg = [this](int id, QWidget* w) {
    w->setObjectName(QStringLiteral("ctl%1").arg(id));
    controls_[id] = w;
  };
  auto* groups = new QHBoxLayout;
  for (int rig = 1; rig <= 2; ++rig) {
    auto* group = new QGroupBox(QStringLiteral("Rig%1").arg(rig), this);
    auto* g = new QGridLayout(group);
    auto* voice = new QCheckBox(U(rig == 1 ? "Rig1でVoice再生を行う" : "Rig2でVoice再生を行う"), group);
    reg(rig == 1 ? 1188 : 1189, voice);
    // Only 1 ticks the box: another stored number shows as unticked and is written back as 0 after
    // OK.
    voice->setChecked(values.enable[rig - 1] == 1);
    auto* icom = new QCheckBox(QStringLiteral("ICOM"), group);
    reg(rig == 1 ? 925 : 926, icom);
    icom->setChecked(values.icom[rig - 1] == 1);
    g->addWidget(voice, 0, 0, 1, 2);
    g->addWidget(icom, 1, 0);
    for (int key = 5; key <= 19; ++key) {
      const std::string label = key == 19 ? J("ESC(停止)")
                                : key == 5 ? std::string("F5 (CQ)")
                                : key == 7 ? J("F7 (登録時)")
                                           : VoiceRowLabel(key);
      // Rows 0 and 1 hold the two check boxes, so F5 goes to row 2 and ESC (19) to row 16.
      g->addWidget(new QLabel(FromCp932(label), group), key - 3, 0);
      auto* edit = new QLineEdit(FromCp932(values.texts[rig - 1][key - 5]), group);
      reg(EditId(rig, key), edit);
      g->addWidget(edit, key - 3, 1);
    }
    connect(voice, &QCheckBox::clicked, this, [this, rig] { EnableRig(rig); });
    groups->addWidget(group);
  }
  layout->addLayout(groups);
  layout->addWidget(new QLabel(U("上欄にリグに送るCATコマンドを入力してください。\nICOMはHEXで、他リグはASCIIで記述。"), this));
  const OkCancelRow buttons = AddOkCancelRow(this, layout);
  reg(1, buttons.ok);
  reg(2, buttons.cancel);
  // setChecked emits no clicked signal, so the first enabling is done by hand, after all controls
  // are registered.
  EnableRig(1);
  EnableRig(2);
}

// An unknown id gives null, and the typed lookups below pass that null on through qobject_cast.
QWidget* CDlgRigVoiceSet::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}
QLineEdit* CDlgRigVoiceSet::TextEdit(int rig, int key) const {
  return qobject_cast<QLineEdit*>(Control(EditId(rig, key)));
}
QAbstractButton* CDlgRigVoiceSet::Button(int id) const { return qobject_cast<QAbstractButton*>(Control(id)); }

void CDlgRigVoiceSet::EnableRig(int rig) {
  const bool on = Button(rig == 1 ? 1188 : 1189)->isChecked();
  Control(rig == 1 ? 925 : 926)->setEnabled(on);
  for (int key = 5; key <= 19; ++key) TextEdit(rig, key)->setEnabled(on);
}

RigVoiceValues CDlgRigVoiceSet::Values() const {
  RigVoiceValues v;
  for (int rig = 1; rig <= 2; ++rig) {
    v.enable[rig - 1] = Button(rig == 1 ? 1188 : 1189)->isChecked() ? 1 : 0;
    v.icom[rig - 1] = Button(rig == 1 ? 925 : 926)->isChecked() ? 1 : 0;
    // Disabled edits are read too, so switching a rig off does not lose its commands.
    for (int key = 5; key <= 19; ++key) v.texts[rig - 1][key - 5] = ToCp932(TextEdit(rig, key)->text());
  }
  return v;
}

void CDlgRigVoiceSet::accept() {
  const RigVoiceValues v = Values();
  bool bad = false;
  for (int rig = 1; rig <= 2; ++rig) {
    // The check follows the ICOM box alone: a rig whose voice box is unticked is still checked
    // while its ICOM box is ticked.
    if (v.icom[rig - 1] != 1) continue;
    std::array<std::string, 14> texts;
    for (int i = 0; i < 14; ++i) texts[static_cast<std::size_t>(i)] = v.texts[rig - 1][static_cast<std::size_t>(i)];
    // The messages of both rigs are all shown before the dialog decides to stay open, so one press
    // of OK reports every bad text found.
    for (const std::string& m : CheckIcomVoiceTexts(rig, texts)) {
      box_.Show(m, "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
      bad = true;
    }
  }
  if (!bad) QDialog::accept();
}

bool RunRigVoiceDialog(IniStore& ini, IMessageBox& box, QWidget* parent) {
  CDlgRigVoiceSet dialog(ReadRigVoiceValues(ini), box, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  StoreRigVoiceValues(ini, dialog.Values());
  return true;
}

}  // namespace qbx
