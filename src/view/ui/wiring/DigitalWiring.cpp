/*
 * Builds the digital-mode component and joins it to the view, the dupe check, scoring, the log and
 * the rig through callbacks. The callbacks look the parts up when they are called, and those that
 * need the view give a neutral answer while it does not exist. The constructor then assembles the
 * MMTTY link from its transport, shared memory, process starter and timers, and puts an engine
 * over it into the component. Received characters travel the other way, from the link's hook into
 * the component's scan.
 */
#include "view/ui/wiring/DigitalWiring.h"

#include "cluster/FreqListComponent.h"
#include "digital/DigitalComponent.h"
#include "digital/MmttyLink.h"
#include "digital/MmttyPorts.h"
#include "digital/MmttyRttyEngine.h"
#include "platform/Desktop.h"
#include "platform/ui/QtTimerService.h"
#include "ports/IScoring.h"
#include "scoring/ScoringComponent.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/ui/wiring/ProgramParts.h"
#include "view/ui/wiring/RigWiring.h"
#include "view/ui/wiring/ScoringWiring.h"

namespace qbx {

namespace {

constexpr int kMmttyStepTimer = 1;

// There is no default label, so a compiler can warn when a new box has no case. The return after
// the switch serves values outside the enumeration and treats them as the Call box.
int ControlOf(DigitalBox box) {
  switch (box) {
    case DigitalBox::kCall: return kCtlCallBox;
    case DigitalBox::kRcvd: return kCtlNumberBox;
    case DigitalBox::kSent: return kCtlSentBox;
    case DigitalBox::kRemarks: return kCtlRemarks;
  }
  return kCtlCallBox;
}

}  // namespace

// Gathers values from three parts of the view settings into one struct. The settings link calls
// this on each request, so the component sees changes without being told of them.
DigitalSettings DigitalSettingsFrom(const ViewSettings& settings) {
  DigitalSettings d;
  const auto& rtty = settings.station.rtty;
  d.rstSpacing = rtty.RST_spc;
  d.autoDupe = rtty.AutoDupe;
  d.autoColor = rtty.AutoColor;
  d.autoUline = rtty.AutoUline;
  d.remBps = rtty.Rembps;
  d.callListOn = rtty.CallList_on;
  d.qsoWindowMulFlag = settings.entry.currentData.QsoWindowMulFlag;
  d.cqIfNoCall = settings.entry.currentData.CQifnoCall;
  d.jMode = settings.entry.currentData.JMode;
  d.gm = settings.station.cw.GM;
  d.ga = settings.station.cw.GA;
  d.ge = settings.station.cw.GE;
  return d;
}

DigitalWiring::DigitalWiring(ProgramParts& p) : p_(p), digital_(std::make_unique<DigitalComponent>(p.ini, p.clock)) {
  DigitalLinks l;
  // The links capture the program's parts by reference, so those parts must outlive the component.
  l.boxText = [&p](DigitalBox box) { return p.view ? p.view->BoxText(ControlOf(box)) : std::string(); };
  l.setBoxText = [&p](DigitalBox box, const std::string& text) {
    if (p.view) p.view->SetBoxText(ControlOf(box), text);
  };
  l.currentBox = [&p] { return p.view ? p.view->State().currentBox : 0; };
  l.mode = [&p] { return p.view ? p.view->State().mode : kModeRTTY; };
  l.band = [&p] { return p.view ? p.view->State().band : BandCode{0}; };
  l.contest = [&p] { return p.view ? p.view->State().contest : 0; };
  l.noReportContest = [&p] { return p.contest.IsNoReportContest() != 0; };
  l.ownCall = [&p] { return p.ini.GetString("MYLOC", "CALL", ""); };
  l.workedBeforeLine = [&p] { return p.view ? p.view->WorkedBeforeText() : std::string(); };
  // The address leads into the dupe part's own last result and is not a copy for the caller to
  // own.
  l.lastDupeQso = [&p]() -> const CQsoData* { return &p.dupe.LastFound().qso; };
  l.lastDupeTime = [&p] { return p.dupe.LastFound().time; };
  l.lastLogCall = [&p] {
    const QsoList& log = p.documentLog.Log();
    // back() on an empty log is undefined, so an empty log gives an empty call.
    return log.empty() ? std::string() : std::string(log.back().GetCall());
  };
  l.exchangeInvalid = [&p] {
    // Without a view or scoring nothing can be checked, and the exchange is not reported as
    // invalid. Otherwise only a result of -1 counts as invalid.
    if (!p.view || !p.scoring) return false;
    const EntryState& s = p.view->State();
    return p.scoring->Scoring()
               .CheckExchangeDispatch(s.band, s.mode, p.view->BoxText(kCtlCallBox), p.view->BoxText(kCtlNumberBox),
                                      p.view->BoxText(kCtlSentBox), p.clock.NowUtc())
               .result == -1;
  };
  l.freezeSentExchange = [&p] { p.timerState.sentTimeFreeze = 1; };
  l.thawSentExchange = [&p] { p.timerState.sentTimeFreeze = 0; };
  l.callPicked = [&p] {
    if (p.view) p.view->CheckDupeAndShow(0, 0, 1, 0);
  };
  l.isCallInLog = [&p](const std::string& call) { return p.dupe.IsCallInLog(call) == 1; };
  l.inPartialList = [&p](const std::string& call) { return p.dupe.IsInPartialCallList(call) == 1; };
  l.freqListCallStatus = [&p](const std::string& call) {
    // Without the view there is no band to look under, and without the rig part no list to look
    // in; both cases give 0.
    if (!p.view || !p.rig) return 0;
    return p.rig->List().FreqListCallStatus(call, p.view->State().band);
  };
  l.findDupe = [&p](const std::string& call) -> std::optional<std::string> {
    if (!p.view) return std::nullopt;
    const EntryState& s = p.view->State();
    // The call comes from the caller, while band, mode, dupe mode and contest are those of the
    // entry at this moment. A search without a hit returns nullopt, which the caller can tell from
    // an empty line.
    const DupeLookup q{call, s.band, s.dupeMode, s.mode, s.contest, {}, p.clock.NowUtc()};
    const auto found = p.dupe.FindQso(q);
    if (!found) return std::nullopt;
    return p.dupe.FormatWorkedBefore(*found);
  };
  l.showWorkedBefore = [&p](const std::string& line) {
    if (p.view) p.view->ShowRttyWorkedBefore(line);
  };
  l.settings = [&p] { return DigitalSettingsFrom(p.settings); };
  digital_->SetLinks(std::move(l));

  // The link receives the transport, the shared view, the starter and the timers by reference, so
  // all four have to exist before it is made.
  timers_ = std::make_unique<QtTimerService>();
  transport_ = std::make_unique<UnreachableMmttyTransport>();
  shared_ = std::make_unique<MemorySharedView>();
  starter_ = std::make_unique<PosixProcessStarter>();
  mmtty_ = std::make_unique<MmttyLink>(*transport_, *shared_, *starter_, *timers_, kMmttyStepTimer, p.box, p.clock);
  // Set after mmtty_ is built because the handler dereferences it. Timer ids other than
  // kMmttyStepTimer are ignored.
  timers_->SetHandler([this](int id) {
    if (id == kMmttyStepTimer) mmtty_->OnTimer();
  });
  MmttyLinkHooks hooks;
  hooks.settings = [&p] {
    MmttyLinkSettings s;
    const auto& st = p.settings.station;
    s.pttCw = st.mmvari.PTTCW;
    s.pttKenwood = st.mmvari.PTTKenwood;
    s.txDelay = st.rtty.TXdelay;
    s.cwTxDelay = st.cw.TXDELAY;
    s.cwPttCtl = st.cw.PTTCtl;
    return s;
  };
  hooks.rttyWindow = [this] { return digital_->RttyWindowInUse() == 1; };
  // The string_view covers the lambda's own parameter with a length of 1, so it is valid only
  // while ScanReceived runs.
  hooks.receivedChar = [this](char c) { digital_->ScanReceived(std::string_view(&c, 1)); };
  hooks.runningChanged = [&p](bool running) { p.timerState.mmttyRunning = running ? 1 : 0; };
  mmtty_->SetHooks(std::move(hooks));
  mmttyEngine_ = std::make_unique<MmttyRttyEngine>(*mmtty_);
  digital_->SetEngine(mmttyEngine_.get());
}

DigitalWiring::~DigitalWiring() {
  // The component lets go of the engine first, so it no longer points at it while the link is
  // stopped and the members are destroyed.
  digital_->SetEngine(nullptr);
  if (mmtty_ && mmtty_->Running()) mmtty_->StopMmtty(false);
}

}  // namespace qbx
