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
#include "logio/LogIO.h"
#include "dupe/EntityLookup.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/SerialPort.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtMessageQueue.h"
#include "platform/ui/QtTimerService.h"
#include "scoring/ScoringComponent.h"
#include "settings/catalogue/ViewSettings.h"
#include "station/ActiveRig.h"
#include "view/ChildWindows.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/EntryViewScoringHost.h"
#include "view/ViewStartup.h"
#include "view/ViewStartupServices.h"
#include "view/ViewTimers.h"
#include "view/ViewRigReplyTarget.h"
#include "view/services/DocumentLog.h"
#include "view/services/LogDupeCheck.h"

namespace qbx {

class CEntryForm;
class CMainFrame;
class ContestSelectFlow;
class EntryContestButton;
class EntryViewSelectionHost;
class QtChildWindowFactory;
class QtContestDialogs;
class RigControl;
class RigLink;
class RigModelTable;
class StationRigSelect;
class QtProgramLauncher;
struct ContestSetupEnv;

struct ProgramPlace {
  std::string folder;       // the program folder: settings, logs, copies
  std::string commandLine;  // the log named on the command line, or empty
  // The ports, devices and links of the other subsystems; null: the program's own (tests
  // hand in a recorder).
  IViewStartupLinks* links = nullptr;
  // The serial ports (rig control, keying, accessories); null: the termios ports named by
  // [SerialPorts] (tests hand in a fake).
  ISerialPortFactory* ports = nullptr;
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
  ScoringComponent& Scoring() { return *scoring_; }
  EntityLookup& Entities() { return *entities_; }
  ChildWindows& Windows() { return *windows_; }
  const ViewSettings& Settings() const { return settings_; }
  IMessageQueue& Queue() { return queue_; }
  ITimerService& Timers() { return timers_; }
  ViewTimers& ViewTimer() { return *viewTimers_; }
  IStation& Station();
  const ActiveRig& CurrentRig() const { return activeRig_; }
  LogIO& LogInOut() { return *logio_; }

  // The view's initial update (start, new or loaded log, sort by time).
  void OnInitialUpdate();
  // The contest button (control 556) and its menu command.
  void OnContestButton();

 private:
  class StartupForm;
  DupeSettings CurrentDupeSettings() const;
  ViewStartupContext StartupContext();
  void WireContestSelection();
  void WireLogExports();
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
  // Serial ports and rig control (before the view, which reaches them).
  std::unique_ptr<ISerialPortFactory> ownPorts_;
  ISerialPortFactory* ports_ = nullptr;
  ActiveRig activeRig_;
  std::unique_ptr<RigModelTable> rigModels_;
  std::unique_ptr<QtTimerService> rigTimers_;
  std::unique_ptr<RigLink> rigLink_;
  std::unique_ptr<StationRigSelect> station_;
  std::unique_ptr<RigControl> rigControl_;
  std::unique_ptr<IRigControl> viewRig_;
  std::unique_ptr<QtProgramLauncher> launcher_;
  std::unique_ptr<LogIO> logio_;
  std::unique_ptr<ICabrilloScoring> cabrilloScoring_;
  std::unique_ptr<ICabrilloDialog> cabrilloDialog_;
  // The entity lookup over the country file (one for the whole program) and the scoring rules.
  std::unique_ptr<EntityLookup> entities_;
  std::unique_ptr<EntryViewScoringHost> scoringHost_;
  std::unique_ptr<ScoringComponent> scoring_;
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
  // Rig replies: the published rig state and the view as the parsers reach it.
  std::unique_ptr<ViewRigReplyTarget> rigReplyTarget_;
  std::unique_ptr<RigReplyDispatcher> rigReplies_;
  // Contest selection.
  std::unique_ptr<EntryViewSelectionHost> selectionHost_;
  std::unique_ptr<ContestSetupEnv> setupEnv_;
  std::unique_ptr<QtContestDialogs> contestDialogs_;
  std::unique_ptr<ContestSelectFlow> selectFlow_;
  std::unique_ptr<EntryContestButton> contestButton_;
  // Windows.
  std::unique_ptr<CMainFrame> frame_;
  CEntryForm* form_ = nullptr;  // owned by the frame
};

// The whole program as main() runs it: the start-up decision (instance, settings file), the
// program, the link for companion programs and the event loop. Returns the exit code.
int RunQuelbrix(int argc, char** argv);

}  // namespace qbx
