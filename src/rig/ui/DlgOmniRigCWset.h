// "OmniRigのCW設定": which sideband CW is sent on for OmniRig rig 1 and rig 2 ("USB" or "LSB";
// the other one is CW-R). The dialog holds the two choices only; RunOmniRigCwDialog fills it
// from the link's flags and on OK stores the flags and their two settings.
#pragma once

#include <QDialog>

#include "platform/IniStore.h"
#include "rig/OmniRigLink.h"

class QPushButton;
class QRadioButton;

namespace qbx {

class CDlgOmniRigCWset : public QDialog {
  Q_OBJECT
 public:
  // choice: 0 "USB", 1 "LSB", per OmniRig rig.
  CDlgOmniRigCWset(int choiceRig1, int choiceRig2, QWidget* parent = nullptr);
  int Choice(int omniRig) const;
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  QRadioButton* radios_[4] = {};
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// Runs the dialog modally; with OK the link's CW sides and [RIGCTL] RIG_OMNI_CW_RIG_USB_RIG1 /
// _RIG2 take the choices (USB: 1) and the result is true.
bool RunOmniRigCwDialog(OmniRigLink& omni, IniStore& ini, QWidget* parent);

}  // namespace qbx
