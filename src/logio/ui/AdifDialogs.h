// The ADIF export's dialogs: the options (CDlgADIF, "ADIF file out") and the fixed
// frequency of every band (CDlgADIFFSet, "ADIF周波数設定").
#pragma once

#include <QWidget>

#include "logio/AdifExport.h"

namespace qbx {

class IMessageBox;
class IniStore;

// OK writes all 46 frequency keys; Cancel writes nothing.
void RunAdifFrequencyDialog(IniStore& ini, QWidget* parent);

class QtAdifDialog : public IAdifDialog {
 public:
  QtAdifDialog(IniStore& ini, IMessageBox& box, QWidget* parent = nullptr) : ini_(ini), box_(box), parent_(parent) {}
  bool Run(AdifOptions& options) override;

 private:
  IniStore& ini_;
  IMessageBox& box_;
  QWidget* parent_;
};

}  // namespace qbx
