// Test doubles for the main frame's tests: telnet connections by count, log files on disk, and
// a fixture with a new log document in a fresh folder (the log host and the file dialog are the
// shared fakes).
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/LogFile.h"
#include "app/QsoData.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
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

// A new log document on the settings file of a fresh folder, and the telnet count the frame reads.
class FrameDocumentTest : public ::testing::Test {
 protected:
  FrameDocumentTest() : ini(dir.File("quelbrix.ini")), doc(host, ini, box, dialog, clock, dir.path()) {
    doc.OnNewDocument();
  }
  // A log file in the test folder; its layout follows the name's last character.
  std::string Log(const std::string& name, std::initializer_list<const char*> calls = {"JA1AAA"}) {
    WriteFileAtomic(dir.File(name), LogFileBytes(name.back(), calls));
    return dir.File(name);
  }
  std::string FirstCall() const {
    return doc.GetQsoList().empty() ? "" : doc.GetQsoList().front().GetCall();
  }

  TempFolder dir;
  IniStore ini;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock;
  FakeLogHost host;
  CQuelbrixDoc doc;
  FakeTelnet telnet;
};

}  // namespace qbx
