// What the program hands out of its wirings (to main(), the tests and the link audit) and the
// commands it passes on to them.
#include "program/ProgramWiring.h"

#include "app/QuelbrixDoc.h"
#include "digital/DigitalComponent.h"
#include "keeper/LogBackup.h"
#include "keying/CwKeyer.h"
#include "keying/WinKeyerLink.h"
#include "logio/LogIO.h"
#include "program/ProgramMultiWindows.h"
#include "program/ProgramScoreWindows.h"
#include "station/StationRigSelect.h"
#include "view/PartialCheckView.h"
#include "view/ViewTimers.h"
#include "program/wiring/AnalysisWiring.h"
#include "program/wiring/AppearanceWiring.h"
#include "program/wiring/BandMapWiring.h"
#include "program/wiring/BandPlanWiring.h"
#include "program/wiring/ContestWiring.h"
#include "program/wiring/DigitalWiring.h"
#include "program/wiring/DupeWiring.h"
#include "program/wiring/EntryWiring.h"
#include "program/wiring/GraphWiring.h"
#include "program/wiring/HamlogWiring.h"
#include "program/wiring/KeyingWiring.h"
#include "program/wiring/LogIoWiring.h"
#include "program/wiring/NetWiring.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/QtcWiring.h"
#include "program/wiring/RigWiring.h"
#include "program/wiring/RttyQtcWiring.h"
#include "program/wiring/ScoringWiring.h"
#include "program/wiring/SmeterWiring.h"
#include "program/wiring/StartupWiring.h"
#include "program/wiring/StationConsoleWiring.h"
#include "program/wiring/StationGeoWiring.h"
#include "program/wiring/TelnetWiring.h"
#include "program/wiring/TimerWiring.h"
#include "program/wiring/VoiceWiring.h"
#include "view/EntryView.h"
#include "view/ui/MainFrame.h"

namespace qbx {

// The order matters: the frame is shown and asked to become active before the Call box takes the
// focus, so that typing can start there.
void QuelbrixProgram::Show() {
  entry_->Frame().show();
  entry_->Frame().activateWindow();
  entry_->View().FocusCallBox();
}

// This and the accessors below reach through the owning wiring without a test, so they may be
// called only once that wiring has been made. The references belong to the program and must not be
// kept beyond it.
CMainFrame& QuelbrixProgram::Frame() { return entry_->Frame(); }
CEntryForm& QuelbrixProgram::Form() { return entry_->Form(); }
CEntryView& QuelbrixProgram::View() { return entry_->View(); }
// The document, like the backup, settings, queue and timers below, comes from parts_ and not from
// a wiring of its own.
CQuelbrixDoc& QuelbrixProgram::Doc() { return parts_->doc; }
LogBackup& QuelbrixProgram::Backup() { return parts_->backup; }
EntryLogHost& QuelbrixProgram::LogHost() { return parts_->logHost; }
EntryFrameView& QuelbrixProgram::FrameView() { return entry_->FrameView(); }
const CommandTable& QuelbrixProgram::Commands() const { return parts_->commands; }
TelnetWiring& QuelbrixProgram::Telnet() { return *telnet_; }
LogDupeCheck& QuelbrixProgram::Dupe() { return parts_->dupe; }
// The frequency list is held by the rig wiring, so it is there as soon as rig_ is.
FreqListComponent& QuelbrixProgram::FreqList() { return rig_->List(); }
AppearanceWiring& QuelbrixProgram::Appearance() { return *appearance_; }
SmeterWiring& QuelbrixProgram::Smeter() { return *smeter_; }
BandMapWiring& QuelbrixProgram::BandMaps() { return *bandMaps_; }
StationGeoWiring& QuelbrixProgram::StationGeo() { return *stationGeo_; }
// Hands out the component inside the wiring, where Smeter() and BandMaps() hand out the wiring
// itself.
DigitalComponent& QuelbrixProgram::Digital() { return digital_->Component(); }
StationConsoleWiring& QuelbrixProgram::StationConsoles() { return *stationConsoles_; }
RigWiring& QuelbrixProgram::Rig() { return *rig_; }
ScoringComponent& QuelbrixProgram::Scoring() { return scoring_->Scoring(); }
// The entity lookup is held by the scoring wiring, so it shares the lifetime of Scoring().
EntityLookup& QuelbrixProgram::Entities() { return scoring_->Entities(); }
CwKeyer& QuelbrixProgram::Keyer() { return keying_->Keyer(); }
VoiceComponents& QuelbrixProgram::Voice() { return voice_->Voice(); }
CwMonitorLine& QuelbrixProgram::CwMonitor() { return keying_->CwMonitor(); }
// This and the next accessor return pointers where their neighbours return references, so test the
// result before using it.
QWidget* QuelbrixProgram::CwKeyWindow() const { return keying_->CwKeyWindow(); }
QWidget* QuelbrixProgram::CwMonitorWindow() const { return keying_->CwMonitorWindow(); }
WinKeyerLink& QuelbrixProgram::WinKeyer() { return keying_->WinKeyer(); }
SerialKeyPath& QuelbrixProgram::SerialKeying() { return keying_->SerialKeying(); }
ChildWindows& QuelbrixProgram::Windows() { return entry_->Windows(); }
ProgramMultiWindows& QuelbrixProgram::MultiWindows() { return scoring_->MultiWindows(); }
ProgramScoreWindows& QuelbrixProgram::ScoreWindows() { return scoring_->ScoreWindows(); }
const ViewSettings& QuelbrixProgram::Settings() const { return parts_->settings; }
// The queue and the timers go out as interfaces, so callers do not depend on the classes behind
// them.
IMessageQueue& QuelbrixProgram::Queue() { return parts_->queue; }
ITimerService& QuelbrixProgram::Timers() { return parts_->timers; }
// Not to be confused with Timers(), which is the timer service in parts_: these are the view's
// timers, held by the start-up wiring. TimerWindows() is a third thing, the timer wiring itself.
ViewTimers& QuelbrixProgram::ViewTimer() { return startup_->Timers(); }
IStation& QuelbrixProgram::Station() { return rig_->Station(); }
// The reference is const: a caller can read the active rig here but cannot change it through this.
const ActiveRig& QuelbrixProgram::CurrentRig() const { return rig_->Active(); }
LogIO& QuelbrixProgram::LogInOut() { return logio_->LogInOut(); }
NetWiring& QuelbrixProgram::Net() { return *net_; }
// The partial check and the grid locator store both live in the dupe wiring, so neither can be
// asked for before dupe_ is set.
PartialCheck& QuelbrixProgram::Partial() { return dupe_->Partial(); }
HamlogCommands& QuelbrixProgram::Hamlog() { return hamlog_->Hamlog(); }
TimerWiring& QuelbrixProgram::TimerWindows() { return *timerWindows_; }
GraphWiring& QuelbrixProgram::Graph() { return *graph_; }
AnalysisWiring& QuelbrixProgram::Analysis() { return *analysis_; }
QtcWiring& QuelbrixProgram::Qtc() { return *qtc_; }
RttyQtcWiring& QuelbrixProgram::RttyQtc() { return *rttyQtc_; }
BandPlans& QuelbrixProgram::BandPlan() { return bandPlans_->Plans(); }
void QuelbrixProgram::OnInitialUpdate() { startup_->OnInitialUpdate(); }
void QuelbrixProgram::OnContestButton() { contest_->OnContestButton(); }
GridLocatorStore& QuelbrixProgram::GridLocators() { return dupe_->GridStore(); }
// Returned by value, so the caller owns its copy; ask again after a settings change instead of
// keeping an old one.
DupeSettings QuelbrixProgram::CurrentDupeSettings() const { return parts_->CurrentDupeSettings(); }
// The runner is passed on by reference, so the caller keeps it and it must last at least until the
// call returns.
void QuelbrixProgram::OnCwSettings(const CwDialogRunner& run) { keying_->OnCwSettings(run); }
// Both parameters have the same type, so exchanging them would still compile: the serial dialog
// comes first, the USB dialog second.
void QuelbrixProgram::SetCwSubDialogs(std::function<bool(QWidget*, ViewSettings&)> serialSet,
                                      std::function<bool(QWidget*, ViewSettings&)> usbSet) {
  // The functions arrive by value and are moved on, which spares a second copy of whatever they
  // captured.
  keying_->SetCwSubDialogs(std::move(serialSet), std::move(usbSet));
}

}  // namespace qbx
