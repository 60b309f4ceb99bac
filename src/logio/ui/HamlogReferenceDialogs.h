// The Qt forms of the reference-data commands' dialogs: CDlgHamlogGL and CDlgHamlogPckSet,
// run modally on the GUI thread.
#pragma once

#include "logio/HamlogCommands.h"

class QWidget;

namespace qbx {

class IFileDialog;
class IniStore;

class QtHamlogGlDialog : public IHamlogGlDialog {
 public:
  QtHamlogGlDialog(IniStore& ini, IFileDialog& files, QWidget* parent) : ini_(ini), files_(files), parent_(parent) {}
  bool Run() override;

 private:
  IniStore& ini_;
  IFileDialog& files_;
  QWidget* parent_;
};

class QtHamlogPckDialog : public IHamlogPckDialog {
 public:
  QtHamlogPckDialog(IniStore& ini, IFileDialog& files, QWidget* parent) : ini_(ini), files_(files), parent_(parent) {}
  bool Run(HamlogPckRules& rules) override;

 private:
  IniStore& ini_;
  IFileDialog& files_;
  QWidget* parent_;
};

}  // namespace qbx
