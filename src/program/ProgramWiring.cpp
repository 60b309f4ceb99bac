#include "program/ProgramWiring.h"

#include <QTimer>

#include "app/QuelbrixDoc.h"
#include "dupe/EntityLookup.h"
#include "keeper/LogBackup.h"
#include "keying/CwKeyer.h"
#include "keying/WinKeyerLink.h"
#include "logio/LogIO.h"
#include "logio/WsjtxImport.h"
#include "rig/RigComponent.h"
#include "view/EntryView.h"
#include "view/OutsideLogChanges.h"
#include "view/PartialCheckView.h"
#include "view/ViewMessages.h"
#include "view/ViewTimers.h"
#include "view/WsjtxViewLinks.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramOtherCommands.h"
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
#include "program/wiring/MmvariDecoderWiring.h"
#include "program/wiring/MmvariWiring.h"
#include "program/wiring/NetWiring.h"
#include "program/wiring/PrintWiring.h"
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
#include "program/wiring/UdpWiring.h"
#include "program/wiring/VoiceWiring.h"
#include "program/wiring/WsjtxWiring.h"

namespace qbx {

QuelbrixProgram::QuelbrixProgram(const ProgramPlace& place, IniStore& ini, IMessageBox& box, IFileDialog& dialog,
                                 const IClock& clock)
    : parts_(std::make_unique<ProgramParts>(place, ini, box, dialog, clock)) {
  ProgramParts& p = *parts_;
  if (place.prepareKeeper) place.prepareKeeper(p.backup);
  BuildServices(place);
  WireServicesToView();
  BuildWindows(place);
  BuildMenuSubsystems(place);
  CEntryView& view = entry_->View();
  // A log that can't be read has been reported by the document; a new log starts instead.
  if (!p.logOnCommandLine || !p.doc.OnOpenDocument(place.commandLine)) p.doc.OnNewDocument();
  // The view's first update; then again for every new or loaded log and after the sort.
  OnInitialUpdate();
  dupe_->PartialCommands().ReopenAtStartup();
  p.logHost.SetAfterLogReplaced([this] { OnInitialUpdate(); });
  view.Links().initialUpdate = [this] { OnInitialUpdate(); };
  view.Links().frameTitleRefresh = [this] { entry_->Frame().OnUpdateFrameTitle(); };
  keying_->ConnectView();
  view.SetTimerService(&p.timers);
  view.Running().SetCqRepeatState(&p.timerState.cqRepeat);
  startup_->Timers().StartViewTimers();
  // Queued now, so that it runs as soon as the event loop does: after the window is shown.
  QTimer::singleShot(0, &entry_->Frame(), [this] { FinishStartup(); });
}

// The services the view reaches are built before it.
void QuelbrixProgram::BuildServices(const ProgramPlace& place) {
  ProgramParts& p = *parts_;
  // The scoring rules first: the rig's frequency list, the log files and printing count with them.
  scoring_ = std::make_unique<ScoringWiring>(p);
  rig_ = std::make_unique<RigWiring>(p, place);
  keying_ = std::make_unique<KeyingWiring>(p, place, *rig_);
  logio_ = std::make_unique<LogIoWiring>(p, *scoring_);
  print_ = std::make_unique<PrintWiring>(p, *logio_, *scoring_);
  voice_ = std::make_unique<VoiceWiring>(p, place, *keying_);
  digital_ = std::make_unique<DigitalWiring>(p, DigitalWiring::Uses{*keying_, *rig_, *scoring_, *logio_});
  udp_ = std::make_unique<UdpWiring>(p, place, rig_->ViewRig());
  net_ = std::make_unique<NetWiring>(p, place, *udp_);
  qtc_ = std::make_unique<QtcWiring>(p, *scoring_);
  entry_ = std::make_unique<EntryWiring>(
      p, EntryWiring::Uses{*print_, *voice_, *net_, *qtc_, *keying_, *logio_, *rig_, *scoring_, digital_->Component()});
  bandPlans_ = std::make_unique<BandPlanWiring>(p);
}

// The services' side of the view.
void QuelbrixProgram::WireServicesToView() {
  ProgramParts& p = *parts_;
  voice_->BindView(rig_->Station());
  keying_->AttachView();
  scoring_->AttachView();
  keying_->WirePaddle();
  rig_->WireAltCq(scoring_->Scoring(), scoring_->Entities());
  scoring_->WireExchangeConversion();
  dupe_ = std::make_unique<DupeWiring>(p, *rig_);
}

// The windows, the start-up and the timers.
void QuelbrixProgram::BuildWindows(const ProgramPlace& place) {
  ProgramParts& p = *parts_;
  CEntryView& view = entry_->View();
  entry_->BuildWindows();
  scoring_->WireWindows(entry_->ChildHost());
  qtc_->WireWindows();
  telnet_ = std::make_unique<TelnetWiring>(p, place, *rig_);
  startup_ = std::make_unique<StartupWiring>(
      p, place,
      StartupWiring::Uses{*rig_, *keying_, *scoring_, *entry_, *dupe_, *bandPlans_, *voice_, *telnet_, *net_});
  entry_->WireOtherCommands();
  outside_ = std::make_unique<OutsideLogChanges>(view.Registration().LogChanges(), logio_->LogInOut().Gate());
  wsjtx_ = std::make_unique<WsjtxWiring>(p, *logio_, entry_->Other().TimerTarget(view.TimerTarget()), *outside_,
                                         *scoring_, *startup_);
  net_->AttachView(*outside_);
  startup_->WireViewTimers(wsjtx_->TimerTarget());
  udp_->WireReceiver(wsjtx_->Input(), startup_->Links());
  rig_->WireReplies(keying_->Keyer());
  rig_->WireBandSelectWindow();
  keying_->WireCwWindows();
  voice_->WireMemoWindow();
  rig_->ConnectReplies();
  smeter_ = std::make_unique<SmeterWiring>(p, *rig_);
}

// The menus' subsystems on the entry form.
void QuelbrixProgram::BuildMenuSubsystems(const ProgramPlace& place) {
  ProgramParts& p = *parts_;
  contest_ = std::make_unique<ContestWiring>(p, *bandPlans_, *keying_, *scoring_, *digital_);
  logio_->WireExports(print_->Print(), qtc_->Traffic());
  print_->WireSummarySheet(logio_->CabrilloScoring());
  wsjtx_->Input().SetBadRecordBox(logio_->BadLineBox());
  entry_->WireDialogs();
  dupe_->WirePartialCheck();
  dupe_->WireSubDupeWindow();
  dupe_->WireDupeRecheck();
  logio_->WireAccessExport();
  hamlog_ = std::make_unique<HamlogWiring>(p, *logio_, *scoring_, *dupe_);
  entry_->WireViewMessages();
  entry_->WireCommands();
  appearance_ = std::make_unique<AppearanceWiring>(p, *scoring_, *dupe_);
  timerWindows_ = std::make_unique<TimerWiring>(p, *logio_, *appearance_, *startup_);
  graph_ = std::make_unique<GraphWiring>(p, *scoring_);
  stationGeo_ = std::make_unique<StationGeoWiring>(p, *logio_, place,
                                                   StationGeoWiring::Uses{*rig_, *scoring_, *dupe_, *startup_, *udp_});
  bandMaps_ = std::make_unique<BandMapWiring>(p, *entry_, *voice_, *bandPlans_, *appearance_, *rig_, *scoring_);
  stationConsoles_ = std::make_unique<StationConsoleWiring>(p, *telnet_, *rig_);
  digital_->WireWindows(entry_->FrameView(), startup_->Links());
  rttyQtc_ = std::make_unique<RttyQtcWiring>(p, *qtc_, *scoring_, *digital_);
  mmvari_ = std::make_unique<MmvariWiring>(p, *voice_, *keying_, *rig_, *digital_);
  mmvariDecoders_ = std::make_unique<MmvariDecoderWiring>(p, *mmvari_, rig_->ViewRig(), *digital_);
  analysis_ = std::make_unique<AnalysisWiring>(p, *logio_, *scoring_);
}

void QuelbrixProgram::FinishStartup() { scoring_->Entities().EnsureTable(); }

QuelbrixProgram::~QuelbrixProgram() {
  ProgramParts& p = *parts_;
  CEntryView& view = entry_->View();
  keying_->Detach();
  p.queue.SetHandler(kEntryViewWindow, nullptr);
  view.Links().queue = nullptr;
  p.progress.Close();
  keying_->Keyer().SetView(nullptr);
  keying_->WinKeyer().SetEvents(nullptr);
  view.Sending().SetWinKeyerLink(nullptr);
  view.SetTimerService(nullptr);
  view.Keys().SetRigPollFlags(nullptr, nullptr, nullptr, nullptr);
  rig_->ViewRig().Bind(nullptr, nullptr);
  p.dupe.AttachPartial(nullptr);
  p.logHost.SetAfterLogReplaced(nullptr);
  view.Links().initialUpdate = nullptr;
  view.Links().frameTitleRefresh = nullptr;
  rttyQtc_.reset();
  mmvari_.reset();
  mmvariDecoders_.reset();
  digital_->DetachWindows(entry_->FrameView());
  entry_->DestroyWindows();
  analysis_.reset();
  smeter_.reset();
  bandMaps_.reset();
  // The menus' subsystems, the start-up and the view go before the services the view reaches.
  contest_.reset();
  stationGeo_.reset();
  stationConsoles_.reset();
  appearance_.reset();
  timerWindows_.reset();
  graph_.reset();
  startup_.reset();
  telnet_.reset();
  bandPlans_.reset();
  entry_.reset();
  p.view = nullptr;
  udp_.reset();
  p.windows = nullptr;
  p.pickers = nullptr;
  digital_.reset();
  qtc_.reset();
  voice_.reset();
  keying_.reset();
  scoring_.reset();
  hamlog_.reset();
  dupe_.reset();
  print_.reset();
  wsjtx_.reset();
  logio_.reset();
  rig_.reset();
}

}  // namespace qbx
