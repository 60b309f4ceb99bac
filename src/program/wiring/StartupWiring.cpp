#include "net/NetworkComponent.h"
#include "program/wiring/NetWiring.h"
#include "program/wiring/StartupWiring.h"

#include "cluster/FreqListComponent.h"

#include "windows/ui/WindowPlacementQt.h"

#include "contest/ContestSetupTable.h"
#include "keying/CwKeyer.h"
#include "keying/ui/VoiceComponents.h"
#include "view/EntryView.h"
#include "view/LogChangeGate.h"
#include "view/ViewShutdown.h"
#include "view/ViewStartup.h"
#include "view/ViewStartupEntryForm.h"
#include "view/ViewTimers.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramMultiWindows.h"
#include "program/ProgramOtherCommands.h"
#include "program/ProgramScoreWindows.h"
#include "program/wiring/ProgramPlace.h"
#include "view/ui/QtEntryPickers.h"
#include "program/wiring/BandPlanWiring.h"
#include "program/wiring/DupeWiring.h"
#include "program/wiring/EntryWiring.h"
#include "program/wiring/KeyingWiring.h"
#include "program/wiring/ClusterWiring.h"
#include "program/wiring/ProgramLinks.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/RigWiring.h"
#include "program/wiring/ScoringWiring.h"
#include "program/wiring/TelnetWiring.h"
#include "program/wiring/VoiceWiring.h"
#include "keying/WinKeyerConfig.h"
#include "windows/ChildWindows.h"

#include <QWidget>

namespace qbx {

// The entry view's side of the start-up on the entry form and the main frame.
class StartupWiring::StartupForm : public EntryViewStartupForm {
 public:
  StartupForm(ProgramParts& p, const Uses& u)
      : EntryViewStartupForm(*p.view, p.ini, &p.contest, &p.settings), p_(p), u_(u) {}

  void SetQsoListColumns(const int (&widths)[11]) override {
    p_.form->SetColumnWidths(std::vector<int>(std::begin(widths), std::end(widths)));
  }
  void ScrollQsoListToEnd() override { p_.form->ShowLastQsoRow(); }
  void SetQsoListBackground(unsigned colour) override { p_.form->SetQsoListBackground(colour); }
  // The size settings, the form laid out for them, and from now on every size change lays it
  // out again.
  void LayoutForm() override {
    p_.view->Layout().ReadFormSize();
    p_.form->LayoutForm();
    p_.view->Layout().SetFormLayoutActive(1);
  }
  // The entry form's font families and colours.
  void ApplyListFonts() override {
    p_.events.entryFonts();
  }
  // The start-up's recount of every band of the log, through the view's scoring.
  void RecalcBandPoints(BandCode band) override { u_.scoring.Scoring().RecalcBandPoints(band); }
  // The band's multiplier counts stored and its caption shown in the multiplier box.
  void MultiCaptionDispatch(BandCode band) override { u_.scoring.MultiWindows().MultiCaptionDispatch(band); }
  void ApplyTopMost() override { p_.frame->ApplyTopMost(); }
  void SetWsjtxButtonOn(bool on) override { p_.frame->SetWsjtxButtonOn(on); }
  // The keyer's base dot: the speed keys survive a restart (never 0).
  int KeyerBaseSpeed() const override { return u_.keying.Keyer().BaseDotMs(); }
  void MeasureScreenScale() override {
    p_.view->Layout().SetDisplayScaleY(QtEntryPickers::DisplayScaleY());
    p_.view->Layout().SetDisplayScaleX(LogicalDpiScaleX());
  }

 private:
  ProgramParts& p_;
  Uses u_;
};

namespace {

// The open windows that show entry state (the timers, the F-key bar, the voice memo, the QTC
// windows, the sub-dupe and SO2R windows) drawn again.
void RepaintEntryStateWindows(const ChildWindows& windows) {
  for (ChildWindowId id : {ChildWindowId::kTimer, ChildWindowId::kEndTimer, ChildWindowId::kFkey,
                           ChildWindowId::kSoundPlay, ChildWindowId::kQtc, ChildWindowId::kQtcSend,
                           ChildWindowId::kQtcReceive, ChildWindowId::kSubDupe, ChildWindowId::kSo2r})
    if (auto* w = dynamic_cast<QWidget*>(windows.Window(id)); w && w->isVisible()) w->update();
}

}  // namespace

StartupWiring::StartupWiring(ProgramParts& p, const ProgramPlace& place, const Uses& uses) : p_(p), u_(uses) {
  if (place.links) {
    links_ = place.links;
  } else {
    ViewTimerState& t = p_.timerState;
    int* pollFlags[4] = {&t.pollYaesu, &t.pollIcom, &t.pollTenTec, &t.pollKenwood};
    RigWiring& rig = u_.rig;
    KeyingWiring& keying = u_.keying;
    ScoringWiring& scoring = u_.scoring;
    auto own = std::make_unique<ProgramLinks>(
        p_.folder, scoring.Entities(), scoring.Scoring(), rig.Ports(), rig.Control(), rig.ViewRig(), pollFlags,
        [this] { return u_.keying.LoadCwMessageFile(); }, [this] { u_.keying.SaveCwMessageFile(); },
        [this] { u_.entry.Other().Lookup().CloseLookupProgram(); });
    own->SetProgress(&p_.progress);
    own->SetKcjTable(&scoring.Kcj());
    own->SetGridStore(u_.dupe.GridStoreOrNull());
    own->SetMultiWindowReopener([this] { u_.scoring.MultiWindows().ReopenMultiWindows(); });
    own->SetOtherBandSetup([this] { u_.scoring.ScoreWindows().SetupOtherBandMultiWindow(); });
    own->SetWinKeyer(&keying.WinKeyer(),
                     [this] { u_.keying.WinKeyer().SetSettings(WinKeyerSettingsFrom(p_.settings.station)); });
    own->SetKeyingPorts(&keying.SerialKeying(), &keying.Paddle(), &keying.UsbKeyer(),
                        [this] { u_.keying.TakePortSettings(); }, [this] { return u_.keying.Keyer().DotMs(); });
    own->SetSideTone(&keying.SideTone());
    own->SetAntennaSwitches(&rig.Antennas());
    own->SetBandPlans(&u_.bandPlans.Plans(), [this] { return p_.view->State().contest; });
    own->SetFreqListSteps([this] { StartFreqList(p_, u_.rig.List(), u_.rig.Active()); },
                          [this] { SaveFreqList(p_, u_.rig.List()); });
    own->SetFreqListSortReset([this] { u_.rig.List().ResetFreqListSort(); });
    own->SetVoice(
        &u_.voice.Voice(), [this](bool show) { u_.voice.ShowMemoWindow(show); },
        [this] { p_.timers.SetTimer(kTimerSoundMemo, 501); });
    own->SetTelnet([this] { return u_.telnet.IsEthernetConnected(); },
                   [this](int session) { u_.telnet.CloseTelnetSession(session, true); });
    own->SetSkimmerScanLoad([this] { u_.telnet.Skimmer().LoadSkimmerScanSettings(); });
    own->SetSubOp([this] { u_.net.Component().InitSubOp(); }, [this] { u_.net.Component().CloseSubOpLinks(); });
    own->SetViewRefresh({[this] { p_.view->SetCqState(0); }, [this] { p_.view->Running().StopCqRepeat(); },
                         [this] { p_.view->Services().cluster->UpdateSpotWorkedStatus(); },
                         [this] { p_.view->Services().cluster->RebuildFreqList(); },
                         [this] { u_.scoring.ScoreWindows().RefreshWindows(); },
                         [this] { RepaintEntryStateWindows(*p_.windows); }});
    ownLinks_ = std::move(own);
    links_ = ownLinks_.get();
  }
  startupForm_ = std::make_unique<StartupForm>(p_, u_);
  startup_ = std::make_unique<ViewStartup>(Context());
  // What the wirings built before it ask of the start-up.
  p_.events.runInitialUpdate.Subscribe([this] { OnInitialUpdate(); }, this);
  p_.events.shutDown.Subscribe([this] { ShutDown(); }, this);
  p_.events.fillOperatorCombo.Subscribe([this] { Form().FillOperatorCombo(); }, this);
  p_.events.reopenKeyingPorts.Subscribe([this] { startup_->OpenKeyingPorts(); }, this);
}

StartupWiring::~StartupWiring() {
  for (auto* event : {&p_.events.runInitialUpdate, &p_.events.shutDown, &p_.events.fillOperatorCombo,
                      &p_.events.reopenKeyingPorts})
    event->Leave(this);
}

void StartupWiring::WireViewTimers(IViewTimerTarget& target) {
  p_.timerState.settings = ViewTimerSettings::Read(p_.ini);
  p_.timerState.activeRig = &u_.rig.Active();
  CEntryView& view = *p_.view;
  viewTimers_ = std::make_unique<ViewTimers>(p_.timers, p_.clock, p_.queue, p_.box, view.State(),
                                             view.TenMinuteTimer(), p_.timerState, target);
}

EntryViewStartupForm& StartupWiring::Form() { return *startupForm_; }

ViewStartupContext StartupWiring::Context() {
  CEntryView& view = *p_.view;
  return ViewStartupContext{p_.ini,       p_.settings, p_.doc,  p_.backup,  view.List().Model(),
                            *p_.windows,  p_.timers,   p_.box,  p_.dialog,  p_.clock,
                            *startupForm_, *links_,    view.StartupState(), p_.folder, p_.logOnCommandLine};
}

void StartupWiring::OnInitialUpdate() {
  // Nothing from outside (WSJT-X, the Sub OP link) reaches a log while the start is open (its
  // boxes, its recovery, the reopen of the log the keeper chose): it waits at the gate and goes
  // into the log the operator goes on with, in order.
  LogChangeGate::Hold hold(p_.view->Registration().LogChanges());
  startup_->OnInitialUpdate();
  p_.events.initialUpdate();
  // The received-serial kind of the contest is kept in memory only: the contest's own.
  p_.contest.SetStoredSerialKind(ContestSetup(p_.view->State().contest).serialKind);
  p_.frame->OnUpdateFrameTitle();
}

void StartupWiring::ShutDown() {
  u_.scoring.MultiWindows().BeforeShutDown();
  ViewShutdown(Context()).OnDestroy();
}

}  // namespace qbx
