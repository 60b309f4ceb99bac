// Serial ports that carry no data, only control-line levels (the rig-select box, the
// headphone switcher, the antenna switches): opened by their "COMn" name through the port
// factory at 9600 baud, 8 data bits, no parity, one stop bit, no flow control; both directions
// purged and the error state cleared. A POSIX device raises DTR and RTS as it opens; each
// user sets its first levels right after the open.
#pragma once

#include <memory>
#include <string>

#include "platform/SerialPort.h"

namespace qbx {

// "COM<n>".
std::string ControlPortName(int number);

// Opens and configures the port; nullptr when the factory refuses it or the device does not
// take the settings. listedOnly: only a port the factory lists is opened.
std::unique_ptr<ISerialPort> OpenControlLinePort(ISerialPortFactory& factory, int number, bool listedOnly);

}  // namespace qbx
