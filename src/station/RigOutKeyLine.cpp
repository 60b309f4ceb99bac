/*
 * Drives one modem line of the RIGOUT port to a level held in an int that the caller owns. Apply
 * puts that level out unchanged, while the toggle flips it, stores it and asks for a repaint.
 */
#include "station/RigOutKeyLine.h"

#include "platform/IniStore.h"
#include "platform/SerialPort.h"
#include "settings/catalogue/SettingsLoad.h"

#include <string>

namespace qbx {

RigOutKeyLine::RigOutKeyLine(IniStore& ini, int& level, Links links)
    : ini_(ini), level_(level), links_(std::move(links)) {}

void RigOutKeyLine::SetLine(bool on) {
  ISerialPort* port = links_.port ? links_.port() : nullptr;
  if (port == nullptr) return;
  if (ReadIntSetting(ini_, "RIGOUT", "RTS") == 1) port->SetRts(on);
  else port->SetDtr(on);
}

void RigOutKeyLine::Apply() {
  if (ReadIntSetting(ini_, "RIGOUT", "COM") <= 0) return;
  SetLine(Level());
}

void RigOutKeyLine::ToggleRigOutRts() {
  if (ReadIntSetting(ini_, "RIGOUT", "COM") <= 0) return;
  if (!links_.rigControlOn || !links_.rigControlOn()) return;
  const bool on = !Level();
  // Without an open port this does nothing, yet the level below still flips and a later Apply puts
  // it out.
  SetLine(on);
  level_ = on ? 1 : 0;
  WriteIntSetting(ini_, "RIGOUT", "RTSTOGGLE", level_);
  if (links_.repaint) links_.repaint();
}

}  // namespace qbx
