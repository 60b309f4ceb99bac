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
  SetLine(on);
  level_ = on ? 1 : 0;
  WriteIntSetting(ini_, "RIGOUT", "RTSTOGGLE", level_);
  if (links_.repaint) links_.repaint();
}

bool RigOutPort::OpenRigOutPort() {
  CloseRigOutPort();
  const int com = ReadIntSetting(ini_, "RIGOUT", "COM");
  if (com <= 0) return false;
  own_ = ports_.Open("COM" + std::to_string(com));
  if (own_ == nullptr) return false;
  if (opened_) opened_();
  return true;
}

void RigOutPort::ShareRigOutPort(ISerialPort* rigPort) {
  CloseRigOutPort();
  shared_ = rigPort;
  if (shared_ != nullptr && opened_) opened_();
}

void RigOutPort::CloseRigOutPort() {
  own_.reset();
  shared_ = nullptr;
}

}  // namespace qbx
