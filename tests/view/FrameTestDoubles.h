// Test doubles for the main frame's tests: telnet connections by count and log files on disk
// (the log host and the file dialog are the shared fakes).
#pragma once

#include <string>

#include "app/LogFile.h"
#include "app/QsoData.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "view/MainFrameLogic.h"

namespace qbx {

class FakeTelnet : public ITelnetStatus {
 public:
  int ConnectedCount() const override { return connections; }
  int connections = 0;
};

// A log file of the layout its name selects, holding the given calls.
inline std::string LogFileBytes(char version, std::initializer_list<const char*> calls) {
  QsoList qsos;
  std::int64_t t = 1700000000;
  for (const char* call : calls) {
    CQsoData q;
    q.SetCall(call);
    q.SetTime(t += 60);
    qsos.push_back(q);
  }
  LogHeader header;
  return *BuildLogFile(qsos, header, version);
}

}  // namespace qbx
