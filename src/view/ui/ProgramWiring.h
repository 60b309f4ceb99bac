// The composition root: the log document, the entry view with its components, the entry form
// as the main frame's central widget, and the view's side of the document and the frame, all
// wired once. main() runs RunQuelbrix; tests build a QuelbrixProgram on a folder of their own.
#pragma once

#include <memory>
#include <string>

#include "app/FileDialog.h"
#include "app/LogBackup.h"
#include "app/QuelbrixDoc.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtMessageQueue.h"
#include "platform/ui/QtTimerService.h"
#include "settings/catalogue/ViewSettings.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/services/CatalogueContestService.h"
#include "view/services/DocumentLog.h"
#include "view/services/LogDupeCheck.h"

namespace qbx {

class CEntryForm;
class CMainFrame;

struct ProgramPlace {
  std::string folder;       // the program folder: settings, logs, copies
  std::string commandLine;  // the log named on the command line, or empty
};

class QuelbrixProgram {
 public:
  // ini: the settings file of this instance. The log named on the command line is opened,
  // else (or when it can't be read) a new log quelbr.lg8 in the program folder is started.
  QuelbrixProgram(const ProgramPlace& place, IniStore& ini, IMessageBox& box, IFileDialog& dialog,
                  const IClock& clock);
  ~QuelbrixProgram();
  QuelbrixProgram(const QuelbrixProgram&) = delete;
  QuelbrixProgram& operator=(const QuelbrixProgram&) = delete;

  // Shows the main window with the focus in the Call box.
  void Show();

  CMainFrame& Frame() { return *frame_; }
  CEntryForm& Form() { return *form_; }
  CEntryView& View() { return *view_; }
  CQuelbrixDoc& Doc() { return doc_; }
  EntryFrameView& FrameView() { return *frameView_; }
  LogDupeCheck& Dupe() { return dupe_; }
  const ViewSettings& Settings() const { return settings_; }
  IMessageQueue& Queue() { return queue_; }
  ITimerService& Timers() { return timers_; }

 private:
  DupeSettings CurrentDupeSettings() const;

  IniStore& ini_;
  IMessageBox& box_;
  const IClock& clock_;
  ViewSettings settings_;
  QtMessageQueue queue_;
  QtTimerService timers_;
  EntryLogHost logHost_;
  CQuelbrixDoc doc_;
  LogBackup backup_;
  DocumentLog documentLog_;
  LogDupeCheck dupe_;
  CatalogueContestService contest_;
  std::unique_ptr<CEntryView> view_;
  std::unique_ptr<EntryFrameView> frameView_;
  std::unique_ptr<CMainFrame> frame_;
  CEntryForm* form_ = nullptr;  // owned by the frame
};

// The whole program as main() runs it: the start-up decision (instance, settings file), the
// program, the link for companion programs and the event loop. Returns the exit code.
int RunQuelbrix(int argc, char** argv);

}  // namespace qbx
