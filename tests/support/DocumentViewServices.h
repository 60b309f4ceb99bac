// The log document on the settings file of a program folder, and the entry view's log and dupe
// check on it, as the program wires them: the services an entry view made by the test runs on.
// The test writes the settings file first and opens the log (OnNewDocument or a file).
#pragma once

#include <string>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "view/DocumentLog.h"
#include "ports/EntryServices.h"
#include "view/LogDupeCheck.h"

namespace qbx {

class DocumentViewServices {
 public:
  explicit DocumentViewServices(const std::string& folder)
      : ini(folder + "/quelbrix.ini"),
        doc(host, ini, box, dialog, clock, folder),
        log(doc, nullptr),
        dupe(log, clock, box, [] { return DupeSettings{}; }) {}

  // The view's log, message boxes, clock, settings file and dupe check; the other slots empty.
  EntryServices Services() {
    EntryServices s;
    s.doc = &log;
    s.box = &box;
    s.clock = &clock;
    s.ini = &ini;
    s.dupe = &dupe;
    return s;
  }

  IniStore ini;
  RealClock clock;
  ScriptedMessageBox box;
  FakeLogHost host;
  ScriptedFileDialog dialog;
  CQuelbrixDoc doc;
  DocumentLog log;
  LogDupeCheck dupe;
};

}  // namespace qbx
