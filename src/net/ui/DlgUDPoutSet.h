// The UDP contact output's settings (CDlgUDPoutSet, "UDP出力設定"): the switch,
// the destination address and port, the own call shown and its change button.
#pragma once

#include <functional>
#include <string>

#include "net/UdpContactOutput.h"

class QWidget;

namespace qbx {

class QtDlgUDPoutSet : public IUdpOutputDialog {
 public:
  // changeOwnCall: runs the own-location settings and gives the own call after them (null:
  // the button does nothing).
  QtDlgUDPoutSet(std::function<QWidget*()> parent, std::function<std::string()> changeOwnCall)
      : parent_(std::move(parent)), changeOwnCall_(std::move(changeOwnCall)) {}
  bool Run(UdpOutputDialogValues& values) override;

 private:
  std::function<QWidget*()> parent_;
  std::function<std::string()> changeOwnCall_;
};

}  // namespace qbx
