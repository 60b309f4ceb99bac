#include "rig/ui/DlgSmeterSet.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QVBoxLayout>

#include "contest/ui/OkCancelButtons.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

CDlgSmeterSet::CDlgSmeterSet(const SmeterSwitches& values, IRigSettingsWindows* windows,
                             StationSettings::RigCtl* view, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("dlg324"));
  setWindowTitle(QString::fromUtf8("S meterの設定"));
  auto* layout = new QVBoxLayout(this);
  auto check = [&](int id, const char* label, int value) {
    auto* box = new QCheckBox(QString::fromUtf8(label), this);
    box->setObjectName(QStringLiteral("ctl%1").arg(id));
    box->setChecked(value == 1);
    layout->addWidget(box);
    return box;
  };
  vertical_ = check(925, "垂直メータを表示する", values.vertical);
  analog_ = check(926, "アナログメータを表示する", values.analog);
  fixAspect_ = check(1188, "縦横比固定", values.fixAspect);
  // The aspect box belongs to the vertical meter.
  fixAspect_->setEnabled(vertical_->isChecked());
  connect(vertical_, &QAbstractButton::clicked, this, [this, windows](bool on) {
    fixAspect_->setEnabled(on);
    if (!windows) return;
    if (on) {
      windows->ShowSmeterV();
    } else {
      windows->CloseVerticalSmeter();
    }
  });
  connect(analog_, &QAbstractButton::clicked, this, [windows](bool on) {
    if (!windows) return;
    if (on) {
      windows->ShowSmeterA();
    } else {
      windows->CloseAnalogSmeter();
    }
  });
  connect(fixAspect_, &QAbstractButton::clicked, this, [view](bool on) {
    if (view) view->SmeterFixV = on ? 1 : 0;
  });
  AddOkCancelRow(this, layout);
}

QAbstractButton* CDlgSmeterSet::Check(int id) const {
  switch (id) {
    case 925: return vertical_;
    case 926: return analog_;
    case 1188: return fixAspect_;
    default: return nullptr;
  }
}

SmeterSwitches CDlgSmeterSet::Values() const {
  SmeterSwitches v;
  v.vertical = vertical_->isChecked() ? 1 : 0;
  v.analog = analog_->isChecked() ? 1 : 0;
  v.fixAspect = fixAspect_->isChecked() ? 1 : 0;
  return v;
}

SmeterSwitches ViewSmeterSwitches(const StationSettings::RigCtl& rigctl) {
  return SmeterSwitches{rigctl.SmeterV, rigctl.SmeterA, rigctl.SmeterFixV};
}

void StoreSmeterSwitches(IniStore& ini, StationSettings::RigCtl& rigctl, const SmeterSwitches& values) {
  rigctl.SmeterA = values.analog;
  rigctl.SmeterV = values.vertical;
  rigctl.SmeterFixV = values.fixAspect;
  WriteIntSetting(ini, "RIGCTL", "SmeterA", values.analog);
  WriteIntSetting(ini, "RIGCTL", "SmeterV", values.vertical);
  WriteIntSetting(ini, "RIGCTL", "SmeterFixV", values.fixAspect);
}

bool RunSmeterSetDialog(IniStore& ini, StationSettings::RigCtl& rigctl, IRigSettingsWindows* windows,
                        QWidget* parent) {
  CDlgSmeterSet dialog(ViewSmeterSwitches(rigctl), windows, &rigctl, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  StoreSmeterSwitches(ini, rigctl, dialog.Values());
  return true;
}

}  // namespace qbx
