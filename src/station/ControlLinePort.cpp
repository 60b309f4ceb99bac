/*
 * Opens a numbered COM port, empties its buffers and gives it fixed line settings before handing
 * ownership to the caller.
 */
#include "station/ControlLinePort.h"

namespace qbx {

std::string ControlPortName(int number) { return "COM" + std::to_string(number); }

std::unique_ptr<ISerialPort> OpenControlLinePort(ISerialPortFactory& factory, int number, bool listedOnly) {
  if (number <= 0) return nullptr;
  const std::string name = ControlPortName(number);
  if (listedOnly && !IsComPortPresent(factory, name)) return nullptr;
  std::unique_ptr<ISerialPort> port = factory.Open(name);
  if (port == nullptr) return nullptr;
  port->Purge();
  SerialSettings settings;
  settings.baud = 9600;
  settings.stopBits = 1;
  settings.rtsCts = false;
  // On refusal the local unique_ptr releases the opened port, so the caller gets no
  // half-configured one.
  if (!port->Configure(settings)) return nullptr;
  port->ClearErrors();
  return port;
}

}  // namespace qbx
