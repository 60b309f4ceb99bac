// The WSJT-X input's settings and manual import (CDlgWSJTXlog,
// "WSJT-XのADIFログ・ファイルを取り込む").
#pragma once

#include <QWidget>

#include "logio/WsjtxImport.h"

namespace qbx {

class IFileDialog;
class IniStore;

class QtWsjtxLogDialog : public IWsjtxLogDialog {
 public:
  QtWsjtxLogDialog(IniStore& ini, IFileDialog& files, QWidget* parent = nullptr)
      : ini_(ini), files_(files), parent_(parent) {}
  bool Run(WsjtxSettings& values) override;

 private:
  IniStore& ini_;
  IFileDialog& files_;
  QWidget* parent_;
};

}  // namespace qbx
