/*
 * Asks for the CW sideband of two OmniRig rigs and carries the answer between the link and the
 * settings. The dialog works with choices and the link with flags of the opposite sense, so
 * RunOmniRigCwDialog converts on the way in and out. Cancel leaves link and settings alone.
 */
#include "rig/ui/DlgOmniRigCWset.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "settings/catalogue/SettingsLoad.h"
#include "contest/ui/OkCancelButtons.h"

namespace qbx {
namespace {

// Names follow rig * 2 + side: LSB of the second rig has index 3 and is ctl1970.
constexpr int kFirstRadioId = 1967;

}  // namespace

CDlgOmniRigCWset::CDlgOmniRigCWset(int choiceRig1, int choiceRig2, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlg379"));
  setWindowTitle(QString::fromUtf8("OmniRigのCW設定"));
  auto* layout = new QVBoxLayout(this);
  const int choices[2] = {choiceRig1, choiceRig2};
  for (int rig = 0; rig < 2; ++rig) {
    auto* box = new QGroupBox(QString::fromUtf8(rig == 0 ? "OmniRig1のCW" : "OmniRig2のCW"), this);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int side = 0; side < 2; ++side) {
      const int index = rig * 2 + side;
      auto* radio = new QRadioButton(side == 0 ? QStringLiteral("USB") : QStringLiteral("LSB"), box);
      radio->setObjectName(QStringLiteral("ctl%1").arg(kFirstRadioId + index));
      group->addButton(radio);
      row->addWidget(radio);
      radios_[index] = radio;
    }
    // A choice other than 1 selects USB, so one button per rig starts checked.
    radios_[rig * 2 + (choices[rig] == 1 ? 1 : 0)]->setChecked(true);
    layout->addWidget(box);
  }
  layout->addWidget(new QLabel(
      QString::fromUtf8("選択した側波帯がCWになり、\n非選択がCWRになります。\n(USB/LSBはリグにより異なります)"), this));
  const OkCancelRow buttons = AddOkCancelRow(this, layout);
  ok_ = buttons.ok;
  cancel_ = buttons.cancel;
}

int CDlgOmniRigCWset::Choice(int omniRig) const {
  // Rigs count from 1 here; a number other than 2 reads the first rig.
  const int base = omniRig == 2 ? 2 : 0;
  return radios_[base + 1]->isChecked() ? 1 : 0;
}

bool RunOmniRigCwDialog(OmniRigLink& omni, IniStore& ini, QWidget* parent) {
  const OmniRigCwSides now = omni.CwSides();
  // Flag 1 means USB, which is choice 0; another flag value opens as LSB.
  CDlgOmniRigCWset dialog(now.cwUpperRig1 == 1 ? 0 : 1, now.cwUpperRig2 == 1 ? 0 : 1, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  const OmniRigCwSides chosen{dialog.Choice(1) == 0 ? 1 : 0, dialog.Choice(2) == 0 ? 1 : 0};
  omni.SetCwSides(chosen);
  WriteIntSetting(ini, "RIGCTL", "RIG_OMNI_CW_RIG_USB_RIG1", chosen.cwUpperRig1);
  WriteIntSetting(ini, "RIGCTL", "RIG_OMNI_CW_RIG_USB_RIG2", chosen.cwUpperRig2);
  return true;
}

}  // namespace qbx
