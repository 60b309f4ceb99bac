// The composition root: the log document, the entry view with its components (contest
// service with the sent numbers, timers, child windows, start-up and shut-down, contest
// selection), the entry form as the main frame's central widget, and the view's side of the
// document and the frame, all wired once. main() runs RunQuelbrix; tests build a
// QuelbrixProgram on a folder of their own.
#pragma once

#include <memory>
#include <string>

#include "app/FileDialog.h"
#include "app/LogBackup.h"
#include "app/QuelbrixDoc.h"
#include "contest/SentNumberContestService.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "dupe/EntityLookup.h"
#include "platform/Desktop.h"
#include "platform/ui/QtDesktopOpener.h"
#include "platform/ui/QtMessageQueue.h"
#include "platform/ui/QtTimerService.h"
#include "settings/catalogue/ViewSettings.h"
#include "view/ChildWindows.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/ViewStartup.h"
#include "view/ViewStartupServices.h"
#include "view/ViewTimers.h"
#include "view/services/DocumentLog.h"
#include "view/services/LogDupeCheck.h"

namespace qbx {

class ProgramOtherCommands;

class CEntryForm;
class CMainFrame;
class ContestSelectFlow;
class EntryContestButton;
class EntryViewSelectionHost;
class QtChildWindowFactory;
class QtContestDialogs;
struct ContestSetupEnv;

struct ProgramPlace {
  std::string folder;       // the program folder: settings, logs, copies
  std::string commandLine;  // the log named on the command line, or empty
  // The ports, devices and links of the other subsystems; null: the program's own (tests
  // hand in a recorder).
  IViewStartupLinks* links = nullptr;
};

class QuelbrixProgram {
 public:
  // ini: the settings file of this instance. The log named on the command line is opened,
  // else (or when it can't be read) a new log quelbr.lg8 in the program folder is started;
  // then the view's first initial update runs (it may reload the previous run's log).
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
  LogBackup& Backup() { return backup_; }
  EntryLogHost& LogHost() { return logHost_; }
  EntryFrameView& FrameView() { return *frameView_; }
  LogDupeCheck& Dupe() { return dupe_; }
  SentNumberContestService& Contest() { return contest_; }
  ChildWindows& Windows() { return *windows_; }
  const ViewSettings& Settings() const { return settings_; }
  IMessageQueue& Queue() { return queue_; }
  ITimerService& Timers() { return timers_; }
  ViewTimers& ViewTimer() { return *viewTimers_; }

  // The view's initial update (start, new or loaded log, sort by time).
  void OnInitialUpdate();
  // The contest button (control 556) and its menu command.
  void OnContestButton();

 private:
  class StartupForm;
  DupeSettings CurrentDupeSettings() const;
  ViewStartupContext StartupContext();
  void WireContestSelection();
  void ShowUserContestFileChooser(const std::string& startFolder);
  void ShutDown();

  IniStore& ini_;
  IMessageBox& box_;
  IFileDialog& dialog_;
  const IClock& clock_;
  std::string folder_;
  bool logOnCommandLine_ = false;
  ViewSettings settings_;
  QtMessageQueue queue_;
  QtTimerService timers_;
  EntryLogHost logHost_;
  CQuelbrixDoc doc_;
  LogBackup backup_;
  DocumentLog documentLog_;
  LogDupeCheck dupe_;
  SentNumberContestService contest_;
  std::unique_ptr<CEntryView> view_;
  std::unique_ptr<EntryFrameView> frameView_;
  // Child windows.
  std::unique_ptr<EntryChildWindowHost> childHost_;
  std::unique_ptr<QtChildWindowFactory> childFactory_;
  std::unique_ptr<ChildWindows> windows_;
  // Start-up, shut-down and timers.
  std::unique_ptr<IViewStartupLinks> ownLinks_;
  IViewStartupLinks* links_ = nullptr;
  std::unique_ptr<StartupForm> startupForm_;
  std::unique_ptr<ViewStartup> startup_;
  ViewTimerState timerState_;
  std::unique_ptr<ViewTimers> viewTimers_;
  // Contest selection.
  std::unique_ptr<EntryViewSelectionHost> selectionHost_;
  std::unique_ptr<ContestSetupEnv> setupEnv_;
  std::unique_ptr<QtContestDialogs> contestDialogs_;
  std::unique_ptr<ContestSelectFlow> selectFlow_;
  std::unique_ptr<EntryContestButton> contestButton_;
  // Windows.
  std::unique_ptr<CMainFrame> frame_;
  CEntryForm* form_ = nullptr;  // owned by the frame
  // The other menus' commands, the desktop and the companion lookup program.
  QtDesktopOpener opener_;
  PosixProcessStarter starter_;
  EntityLookup entities_;
  std::unique_ptr<ProgramOtherCommands> other_;
};

// The whole program as main() runs it: the start-up decision (instance, settings file), the
// program, the link for companion programs and the event loop. Returns the exit code.
int RunQuelbrix(int argc, char** argv);

}  // namespace qbx
