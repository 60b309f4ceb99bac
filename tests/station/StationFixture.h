// A settings file in a temporary folder and a fake port factory for the station's line tests;
// Lines(port) gives the port's line calls ("rts 1", "break 0" ...) since the last Clear.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeSerialPort.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx::test {

struct StationIni {
  TempFolder dir;
  IniStore ini;
  explicit StationIni(const std::string& settings) {
    dir.Write("q.ini", settings);
    ini.SetPath(dir.File("q.ini"));
  }
};

// The line calls of a port (modem lines and break only), in order.
inline std::vector<std::string> Lines(FakeSerialPort::Shared& port) {
  std::vector<std::string> out;
  for (const std::string& line : port.lines) {
    if (line.rfind("rts", 0) == 0 || line.rfind("dtr", 0) == 0 || line.rfind("break", 0) == 0) out.push_back(line);
  }
  return out;
}

inline void Clear(FakeSerialPort::Shared& port) { port.lines.clear(); }

}  // namespace qbx::test
