/*
 * Connects the RTTY parts to one another and to the entry form, the keyer, the rig and the log,
 * mostly by lambdas that look up the view and the settings when they run. Received text comes from
 * MMTTY, fldigi or MMVARI into the terminal. Sending goes from the window actions and the one-key
 * sequence to the digital component or to the engine choice, which picks the engine by slot. The
 * constructor builds the parts in the order they need one another, and WireWindows adds the frame
 * later. DetachWindows and the destructor drop the window hooks before the terminal those hooks
 * use.
 */
#include "program/wiring/DigitalWiring.h"

#include <QApplication>
#include <QClipboard>

#include "cluster/FreqListComponent.h"
#include "contest/PerBandSentTable.h"
#include "digital/DigitalComponent.h"
#include "digital/FldigiLink.h"
#include "digital/FldigiRttyEngine.h"
#include "digital/MmttyLink.h"
#include "digital/MmttyPorts.h"
#include "digital/MmttyRttyEngine.h"
#include "digital/ui/QtMmttyBridge.h"
#include "platform/Files.h"
#include "settings/appearance/FontFamilies.h"
#include "digital/RttyEngineChoice.h"
#include "digital/RttyMessages.h"
#include "digital/RttyQsoSequence.h"
#include "digital/RttySettings.h"
#include "digital/RttySettingsForm.h"
#include "digital/RttyTerminal.h"
#include "digital/RttyWindowActions.h"
#include "digital/MmvariHost.h"
#include "digital/MmvariRttyEngine.h"
#include "digital/ui/QtRttyWindows.h"
#include "keying/KeyPath.h"
#include "keying/CwKeyer.h"
#include "keying/SerialKeyPath.h"
#include "keying/WinKeyerLink.h"
#include "logio/LogIO.h"
#include "platform/Desktop.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/QtProgramLauncher.h"
#include "platform/ui/ModuleNet.h"
#include "platform/ui/QtTimerService.h"
#include "ports/IScoring.h"
#include "rig/RigComponent.h"
#include "scoring/ScoringComponent.h"
#include "settings/catalogue/HiddenFeature.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "program/wiring/KeyingWiring.h"
#include "program/wiring/LogIoWiring.h"
#include "program/wiring/MmvariReach.h"
#include "program/wiring/ProgramLinks.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/RigWiring.h"
#include "program/wiring/ScoringWiring.h"

namespace qbx {

namespace {

// The three ids share one timer service, whose handler tells them apart by number, so they must
// stay distinct.
constexpr int kMmttyStepTimer = 1;
constexpr int kSequenceTimer = 2;
constexpr int kFldigiTimer = 3;

// Goes from the sequence's own enum to the digital component's. The switch has no default, so a
// compiler can warn of a new message left out here; a value outside the enum ends as the CQ
// message.
RttyMessage MessageOf(RttySequenceMessage m) {
  switch (m) {
    case RttySequenceMessage::kCq: return RttyMessage::kCq;
    case RttySequenceMessage::kUr: return RttyMessage::kUr;
    case RttySequenceMessage::kMy: return RttyMessage::kMy;
    case RttySequenceMessage::kB4: return RttyMessage::kB4;
    case RttySequenceMessage::kNr: return RttyMessage::kNr;
    case RttySequenceMessage::kNow: return RttyMessage::kNow;
    case RttySequenceMessage::kBt1: return RttyMessage::kBt1;
    case RttySequenceMessage::kBt7: return RttyMessage::kBt7;
  }
  return RttyMessage::kCq;
}

std::string ComName(int n) { return "COM" + std::to_string(n); }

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

// Makes a snapshot of values from three groups of the settings. The component gets it through a
// link that calls this each time, so a changed setting counts without wiring anything again.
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

// The ports hold references to the settings and the keying, so both have to outlive the link that
// is given them.
RttyPttPorts RttyPttPortsOf(ProgramParts& p, KeyingWiring& keying, RigWiring& rig) {
  RttyPttPorts ports;
  ports.keyer = &keying.Keyer();
  ports.rig = &rig.ViewRig();
  ports.winKeyerPath = [&p] { return p.settings.station.cw.CW_PORT == kCwPortWinKeyer; };
  ports.winKeyerPttOn = [&keying] {
    WinKeyerLink& wk = keying.WinKeyer();
    // Nothing is done unless the PTT control is 1. The control is then set to 0 before the pin
    // configuration is sent, and the PTT call comes last.
    if (wk.PttCtl() != 1) return;
    wk.SetPttCtl(0);
    wk.WinKeyerSetPinConfig();
    wk.WinKeyerSetPtt(0);
  };
  ports.winKeyerPttOff = [&keying](int pttCtl) {
    WinKeyerLink& wk = keying.WinKeyer();
    // The reverse order of the on hook: first the PTT call, then the caller's control value is put
    // back, then the pin configuration is sent with it in place.
    wk.WinKeyerSetPtt(1);
    wk.SetPttCtl(pttCtl);
    wk.WinKeyerSetPinConfig();
  };
  return ports;
}

DigitalWiring::DigitalWiring(ProgramParts& p, const Uses& uses)
    : p_(p),
      keying_(uses.keying),
      rig_(uses.rig),
      scoring_(uses.scoring),
      logio_(uses.logio),
      digital_(std::make_unique<DigitalComponent>(p.ini, p.clock)),
      engines_(std::make_unique<RttyEngineChoice>()) {
  // The ids are taken before there is a terminal. OnCommand checks for it and declines until it
  // exists, which sends the command to the fallback.
  p_.commands.AddAll(Commands(), "digital", [this](int c) { return OnCommand(c); });
  const DigitalLinks l = ComponentLinks();
  digital_->SetLinks(l);  // the terminal and the sequence take some of the same links below
  digital_->SetEngine(engines_.get());
  // This comes before the fldigi link and the sequence because it makes the timer service that
  // both are given.
  WireMmttyLink();
  WireFldigiLink();
  sequence_ = std::make_unique<RttyQsoSequence>(*timers_, kSequenceTimer, p.clock);
  launcher_ = std::make_unique<QtProgramLauncher>();
  // Actions() is called while the terminal is still missing. Its lambdas look the terminal up
  // through this when they run, so they must not be called before the constructor ends.
  windows_ = std::make_unique<QtRttyWindowFactory>(p.ini, *digital_, Actions());
  terminal_ = std::make_unique<RttyTerminal>(p.ini, p.clock, p.box, *digital_, *windows_, p.folder);
  terminal_->SetLauncher(launcher_.get());
  // The terminal takes the window factory in its constructor, so the factory must exist first and
  // learns of the terminal afterwards.
  windows_->SetTerminal(terminal_.get());

  WireTerminal(l);
  WireWindowHooks();
  WireSequence(l);
}

// What the digital component reads of the entry form, the log and the dupe check.
DigitalLinks DigitalWiring::ComponentLinks() {
  // Capturing p by reference captures the program parts themselves, not this local name, so the
  // lambdas stay valid after the method returns.
  ProgramParts& p = p_;
  DigitalLinks l;
  // The links can be called while there is no view. Reads then give an empty text or 0, the mode
  // gives RTTY, and writes do nothing.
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
  // Gives the address of the QSO inside the dupe check's own record of its last find, not a copy.
  // It is not null even when nothing was found yet.
  l.lastDupeQso = [&p]() -> const CQsoData* { return &p.dupe.LastFound().qso; };
  l.lastDupeTime = [&p] { return p.dupe.LastFound().time; };
  l.lastLogCall = [&p] {
    const QsoList& log = p.documentLog.Log();
    // back() on an empty list is undefined, so an empty log is answered with an empty call first.
    return log.empty() ? std::string() : std::string(log.back().GetCall());
  };
  l.exchangeInvalid = [this, &p] {
    if (!p.view) return false;
    const EntryState& s = p.view->State();
    // A result of -1 is what counts as invalid; other results pass. Without a view the answer is
    // false as well, so the sequence then takes the exchange as valid.
    return scoring_.Scoring()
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
  l.freqListCallStatus = [this, &p](const std::string& call) {
    if (!p.view) return 0;
    return rig_.List().FreqListCallStatus(call, p.view->State().band);
  };
  // Looks the call up for the band, modes and contest the view has now, and formats the QSO found
  // as a worked-before line. No view and no match both give no value.
  l.findDupe = [&p](const std::string& call) -> std::optional<std::string> {
    if (!p.view) return std::nullopt;
    const EntryState& s = p.view->State();
    const DupeLookup q{call, s.band, s.dupeMode, s.mode, s.contest, {}, p.clock.NowUtc()};
    const auto found = p.dupe.FindQso(q);
    if (!found) return std::nullopt;
    return p.dupe.FormatWorkedBefore(*found);
  };
  l.showWorkedBefore = [&p](const std::string& line) {
    if (p.view) p.view->Lines().ShowRttyWorkedBefore(line);
  };
  l.settings = [&p] { return DigitalSettingsFrom(p.settings); };
  // The received words' colours and marks reach the pane as each word ends.
  l.wordScanned = [this](const RttyScannedWord& word) {
    if (terminal_) terminal_->OnWordScanned(word);
  };
  // The last call-like word shows in the RTTY window's status box.
  l.candidateChanged = [this](const std::string& candidate) {
    if (terminal_) terminal_->SetCandidateShown(candidate);
  };
  // A click on a call of the Now-Call list: the one-key sequence logs the QSO in hand and
  // goes on with that call.
  l.takeSequenceCall = [this](const std::string& call) {
    // The second argument asks for the chained press; the plain one-key press elsewhere passes 0
    // there and an empty call.
    if (sequence_) sequence_->Press(0, 1, call);
  };
  return l;
}

// The RTTY engine's link: its transport, shared view, process and timers.
void DigitalWiring::WireMmttyLink() {
  ProgramParts& p = p_;
  timers_ = std::make_unique<QtTimerService>();
  transport_ = std::make_unique<QtMmttyTransport>();
  shared_ = std::make_unique<QtMmttySharedView>();
  starter_ = std::make_unique<PosixProcessStarter>();
  mmtty_ = std::make_unique<MmttyLink>(*transport_, *shared_, *starter_, *timers_, kMmttyStepTimer, p.box, p.clock);
  transport_->SetHandler([this](int code, std::int32_t value) { mmtty_->OnMmttyMessage(code, value); });
  // The handler is set before the sequence and the fldigi link are made. It looks the members up
  // when a timer fires, so they need not exist yet.
  timers_->SetHandler([this](int id) {
    if (id == kMmttyStepTimer) mmtty_->OnTimer();
    if (id == kSequenceTimer) sequence_->OnTimer();
    if (id == kFldigiTimer && fldigi_) fldigi_->OnTimer();
  });
  MmttyLinkHooks hooks;
  // The PTT settings are built anew from the current settings at each call.
  hooks.settings = [&p] { return MmttyPttSettings(p.settings); };
  hooks.rttyWindow = [this] { return digital_->RttyWindowInUse() == 1; };
  // The engine's messages may still arrive while the windows are being taken down.
  hooks.receivedChar = [this](char c) {
    if (terminal_) terminal_->ShowRttyRxText(std::string(1, c));
  };
  hooks.timeStamp = [this](int txState) {
    if (terminal_) terminal_->OnTxState(txState);
  };
  hooks.showStatus = [this](const std::string& text) {
    if (terminal_ && terminal_->Window()) terminal_->Window()->SetStatus(text);
  };
  mmtty_->SetHooks(std::move(hooks));
  // The PTT lead-in before a message and the keying on the engine's transmit state.
  mmtty_->SetPttPorts(RttyPttPortsOf(p, keying_, rig_));
  mmttyEngine_ = std::make_unique<MmttyRttyEngine>(*mmtty_);
  // A slot holds the engine, its start and its stop. The start gives true whether or not the
  // program came up, so the result says nothing about a failed launch. The stop leaves a link that
  // is not running alone.
  engines_->SetSlot(RttyEngineKind::kMmtty, {mmttyEngine_.get(), [this] {
                                               StartMmtty();
                                               return true;
                                             },
                                             [this](bool wait) {
                                               if (mmtty_->Running()) mmtty_->StopMmtty(wait);
                                             }});
}

// The engine program, which connects to the link's socket.
void DigitalWiring::StartMmtty() {
  const auto& rtty = p_.settings.station.rtty;
  mmtty_->SetCommand(rtty.EngineProgram, SplitWords(rtty.EngineArgs));
  // The link's socket exists from the first start on.
  transport_->Listen();
  // A child process gets its environment when it is started, so this has to come before
  // StartMmtty, and after Listen, which sets up the socket.
  starter_->SetChildEnvironment(MmttyBridgeEnvironment(*transport_, *shared_));
  mmtty_->StartMmtty();
}

// The slot's lambdas keep the bare pointer. The owner of the object must call this with null
// before the object goes; that empties the slot and makes the status and notice code treat MMVARI
// as absent.
void DigitalWiring::SetMmvari(IMmvariReach* mmvari) {
  mmvari_ = mmvari;
  if (!mmvari) {
    engines_->SetSlot(RttyEngineKind::kMmvari, {});
    return;
  }
  // Here the start passes on MMVARI's own result, and the stop ignores the wait flag.
  engines_->SetSlot(RttyEngineKind::kMmvari, {&mmvari->Engine(), [mmvari] { return mmvari->Start(); },
                                              [mmvari](bool) { mmvari->Stop(); }});
}

// fldigi as the RTTY engine: its received and echoed text into the RTTY window, its transmit
// state to the window's time stamps, its status into the window's status box.
void DigitalWiring::WireFldigiLink() {
  ProgramParts& p = p_;
  sockets_ = std::make_unique<ModuleTcpClientFactory>();
  fldigiStarter_ = std::make_unique<PosixProcessStarter>();
  // Shares the timer service with the MMTTY link under its own id, so WireMmttyLink must have run
  // before.
  fldigi_ = std::make_unique<FldigiLink>(*sockets_, *timers_, kFldigiTimer, p.clock);
  FldigiLinkHooks hooks;
  // One character at a time: the call scan reads each.
  hooks.receivedText = [this](const std::string& text) {
    // The text is dropped unless the RTTY window is the one in use; the same test guards the
    // transmit state below.
    if (terminal_ && digital_->RttyWindowInUse() == 1) terminal_->ShowRttyRxCharacters(text);
  };
  hooks.txState = [this](int txState) {
    if (terminal_ && digital_->RttyWindowInUse() == 1) terminal_->OnTxState(txState);
  };
  hooks.showStatus = [this](const std::string& text) {
    if (terminal_ && terminal_->Window()) terminal_->Window()->SetStatus(text);
  };
  hooks.lost = [&p](const std::string& reason) {
    if (p.view) p.view->Lines().ShowStationStatus(reason, true);
  };
  // The frequency list's VFO row, as the multi-mode decoders read it.
  hooks.rigHz = [&p] { return p.view ? p.view->Services().cluster->GetFreqListVfoMHz() * 1e6 : 0.0; };
  fldigi_->SetHooks(std::move(hooks));
  FldigiRttyEngine::Links links;
  links.pttSettings = [&p] { return MmttyPttSettings(p.settings); };
  fldigiEngine_ = std::make_unique<FldigiRttyEngine>(*fldigi_, std::move(links));
  // As with MMTTY, true is given even when the program could not be started; that failure shows in
  // the view's status line instead.
  engines_->SetSlot(RttyEngineKind::kFldigi, {fldigiEngine_.get(), [this] {
                                                StartFldigi();
                                                return true;
                                              },
                                              [this](bool) {
                                                if (fldigi_->Running()) fldigi_->Stop();
                                              }});
}

// The MMTTY button with fldigi chosen: fldigi is started when the settings name its program
// (and the one started before has ended), then the link connects to its XML-RPC port.
void DigitalWiring::StartFldigi() {
  // The settings are read from the ini at each start, so a changed host or port takes effect the
  // next time the engine is started.
  const RttySettings own = LoadRttySettings(p_.ini);
  FldigiSettings s;
  s.host = own.fldigiHost;
  s.port = own.fldigiPort;
  s.mode = own.fldigiMode;
  s.carrier = own.fldigiCarrier;
  fldigi_->SetSettings(s);
  // The link is started whatever came of the launch. With no program path set, it can still reach
  // an fldigi that was started by other means.
  LaunchFldigi();
  fldigi_->Start();
}

void DigitalWiring::LaunchFldigi() {
  const RttySettings own = LoadRttySettings(p_.ini);
  // No launch when no path is set, or when the process started here before is still running; a
  // second start would give two programs for one port.
  if (own.fldigiPath.empty() || (fldigiProcess_ && fldigiStarter_->IsRunning(*fldigiProcess_))) return;
  std::vector<std::string> args = SplitWords(own.fldigiArgs);
  // The program is told to listen on the same port the link connects to. With port 7400 the
  // arguments end in --xmlrpc-server-port 7400.
  args.push_back("--xmlrpc-server-port");
  args.push_back(std::to_string(own.fldigiPort));
  // A failed start leaves no process stored, so the next StartFldigi tries again.
  fldigiProcess_ = fldigiStarter_->Start(own.fldigiPath, args);
  if (!fldigiProcess_ && p_.view) p_.view->Lines().ShowStationStatus("fldigi could not be started: " + own.fldigiPath, true);
}

// The RTTY terminal's links: the entry form, the keying ports, the engines, the CQ repeat.
void DigitalWiring::WireTerminal(const DigitalLinks& l) {
  ProgramParts& p = p_;
  RttyTerminalLinks t;
  // These links are the same functions the digital component got, so both read the form in the
  // same way.
  t.boxText = l.boxText;
  t.setBoxText = l.setBoxText;
  t.currentBox = l.currentBox;
  t.mode = l.mode;
  t.setMode = [&p](ModeCode mode) {
    if (!p.view) return;
    // The mode is written straight into the view's state, which does not touch the display; the
    // mode text has to be shown separately.
    p.view->State().mode = mode;
    p.view->ShowModeText();
  };
  t.savedMode = [&p] { return static_cast<ModeCode>(p.ini.GetInt("CurrentData", "Mode", 0)); };
  t.contest = l.contest;
  t.noReportContest = l.noReportContest;
  t.serialMode = [&p] { return p.view ? p.view->State().serialMode : 0; };
  t.sentNumberText = [&p] {
    return p.view ? ReadPerBandSentText(p.ini, p.view->State().band, p.view->Settings().band18MHz == 1)
                  : std::string();
  };
  t.serialKeying = [&p] { return p.settings.station.cw.CW_PORT == kCwPortSerial; };
  t.closeKeyingPorts = [this] {
    // Tries the four rig numbers and closes the ports that are open, so it can be called when some
    // or none are.
    for (int rig = 1; rig <= 4; ++rig)
      if (keying_.SerialKeying().IsOpen(rig)) keying_.SerialKeying().CloseCwPort(rig);
  };
  t.reopenKeyingPorts = [this, &p] {
    // The startup links are there between WireWindows and DetachWindows. Outside that time no port
    // is reopened.
    if (!startupLinks_) return;
    IViewStartupLinks& links = *startupLinks_;
    const auto& cw = p.settings.station.cw;
    auto open = [&](int rig, const std::string& name) {
      // A port that is open already is left alone, and one that fails to open is passed over.
      // After an open, the key and the PTT are released before paddle polling starts, so the line
      // does not begin in the keyed state.
      if (keying_.SerialKeying().IsOpen(rig) || !links.OpenCwPort(rig, name)) return;
      links.SerialKeyUp(rig);
      links.SerialPttOff(rig);
      links.StartPaddlePolling(rig);
    };
    // The ports for rigs 2 to 4 are used when SerialTX2 is 1; the port of rig 1 is opened after
    // them in either case.
    if (cw.SerialTX2 == 1) {
      const int ports[] = {cw.COMTX2, cw.COMTX3, cw.COMTX4};
      for (int i = 0; i < 3; ++i) {
        const std::string name = ComName(ports[i]);
        // Index i stands for rig i + 2. With COMTX3 set to 5, i is 1 and rig 3 opens COM5. The
        // names COM0 and COM-1 mean that the rig has no port.
        if (name != "COM0" && name != "COM-1") open(i + 2, name);
      }
    }
    if (ComName(cw.COM) != "COM0") open(1, ComName(cw.COM));
  };
  // Each window's engine as the settings choose it when the window opens.
  t.startMmtty = [this, &p] { engines_->Open(kRttyMmttyWindow, LoadRttySettings(p.ini)); };
  t.stopMmtty = [this](bool wait) { engines_->Close(kRttyMmttyWindow, wait); };
  t.startMmvari = [this, &p] { return engines_->Open(kRttyMmvariWindow, LoadRttySettings(p.ini)); };
  t.stopMmvari = [this] { engines_->Close(kRttyMmvariWindow, false); };
  t.showDigitalStatus = [this] {
    // The status is for engine 2, MMVARI, and needs an open window.
    if (terminal_->Engine() != 2 || !terminal_->Window()) return;
    MmvariHost* host = mmvari_ ? mmvari_->Host() : nullptr;
    const MmvariValue id = host ? host->Modem().Get(mmvari::kVersionText) : MmvariValue{};
    // get_if gives null when the value is not a string; the text then ends after the word MMVARI.
    // The pointer refers into id, which has to live until the status is set.
    const std::string* text = std::get_if<std::string>(&id);
    terminal_->Window()->SetStatus(host ? "Ready MMVARI " + (text ? *text : std::string()) : "Disconnected");
  };
  t.windowsOpen = [&p](bool open) { p.timerState.mmttyRunning = open ? 1 : 0; };
  t.clearWorkedBefore = [&p] {
    if (p.view) p.view->ClearWorkedBefore();
  };
  t.endCqRepeat = [&p] {
    p.timerState.cqRepeat.on = 0;
    // With -1 the caption link below takes the repeat as not counting.
    p.timerState.cqRepeat.repeatsLeft = -1;
  };
  t.cqRepeatCaption = [&p] {
    const CqRepeatState& r = p.timerState.cqRepeat;
    const int total = p.ini.GetInt("CurrentData", "CQREPEATN", 0);
    // While the repeat counts, the caption is calls made over the total: with a total of 10 and 7
    // left it reads 3/10. Otherwise it is CQ10.
    if (r.on && r.repeatsLeft >= 0) return std::to_string(total - r.repeatsLeft) + "/" + std::to_string(total);
    return "CQ" + std::to_string(total);
  };
  // The terminal's text is CP932 and the clipboard takes Unicode, hence the conversion.
  t.setClipboard = [](const std::string& text) { QApplication::clipboard()->setText(FromCp932(text)); };
  t.callListAllowed = [&p] { return HiddenFeatureOn(p.ini); };
  t.colours = [&p] {
    const ColourSettings& c = p.settings.colours;
    return RttyWindowColours{c.rttyColor.Char, c.qsoWinColor.Dialog, c.qsoWinColor.System == 1};
  };
  t.cancelEntry = [this] { sequence_->Cancel(); };
  t.registerQso = [this](int forced) { sequence_->Register(forced); };
  t.settings = [&p] {
    // Filled from two places: three values come from the ini, the others from the settings in
    // memory. RunSettingsDialog therefore has to update both.
    RttyTerminalSettings s;
    const auto& r = p.settings.station.rtty;
    const RttySettings own = LoadRttySettings(p.ini);
    s.timeStamp = own.timeStamp;
    s.rttyLog = own.rttyLog;
    s.copyNotepad = own.copyNotepad;
    s.buttonsOn = r.k4bt_on;
    s.callListOn = r.CallList_on;
    s.xBtn = r.XBtn;
    s.autoDupe = r.AutoDupe;
    s.autoColor = r.AutoColor;
    return s;
  };
  terminal_->SetLinks(std::move(t));
}

// The digital windows' hooks into the QSO sequence and the engines.
void DigitalWiring::WireWindowHooks() {
  ProgramParts& p = p_;
  // Starts from the terminal's own hooks and adds those that need the sequence, the engines or
  // MMVARI. Hooks set here replace a terminal hook of the same name.
  DigitalWindowHooks h = terminal_->TerminalHooks();
  h.qsoSequence = [this] { sequence_->Press(0, 0, ""); };
  h.takeCandidate = [this] {
    if (terminal_->IsOpen()) sequence_->TakeCallCandidate(digital_->Candidate());
  };
  h.transferRun = [&p] { return p.settings.station.rtty.XferRun == 1; };
  h.whenTxIdle = [this](std::function<void()> idle) { return engines_->WhenTxIdle(std::move(idle)); };
  h.txIdle = [this] { return engines_->TxIdle() ? 1 : 0; };
  h.mmvariMessage = [this](std::int64_t code, std::int64_t value, const std::string& text) {
    // Codes other than received text and transmit state are ignored.
    if (code == kMmvariRxText) terminal_->ShowRttyRxCharacters(text);
    else if (code == kMmvariTxState) terminal_->OnTxState(static_cast<int>(value));
  };
  h.mmvariInUse = [this] { return terminal_ && terminal_->Engine() == 2; };
  h.mmvariNotice = [this](const std::string& text, int clear) {
    if (mmvari_) mmvari_->SetNoticeText(text, clear);
  };
  h.setSequenceState = [this](int state) { sequence_->SetState(state); };
  digital_->SetWindowHooks(std::move(h));
}

// The one-key QSO sequence's links.
void DigitalWiring::WireSequence(const DigitalLinks& l) {
  ProgramParts& p = p_;
  RttySequenceLinks q;
  // The one-key sequence works while the RTTY window is open, there is a view, and its mode
  // belongs to the RTTY family.
  q.active = [this, &p] { return terminal_->IsOpen() && p.view && IsRttyFamilyMode(p.view->State().mode); };
  q.callBox = [&p] { return p.view ? p.view->BoxText(kCtlCallBox) : std::string(); };
  q.rcvdBox = [&p] { return p.view ? p.view->BoxText(kCtlNumberBox) : std::string(); };
  q.setCallBox = [&p](const std::string& call) {
    if (p.view) p.view->SetBoxText(kCtlCallBox, call);
  };
  q.focus = [&p](int box) {
    if (!p.view) return;
    // Box 0 is the call box and another value means the number box. The window action focusBox
    // below falls back the other way, to the call box.
    if (box == 0) p.view->FocusCallBox();
    else p.view->FocusNumberBox();
  };
  q.setCqButton = [this](const std::string& text) {
    if (terminal_->Window()) terminal_->Window()->SetCqRepeatCaption(text);
  };
  q.workedBeforeLine = l.workedBeforeLine;
  q.clearWorkedBefore = [&p] {
    if (p.view) p.view->ClearWorkedBefore();
  };
  q.mark = [this](const std::string& call) {
    // The call is marked in the component's list first, then the list window is recoloured to show
    // the mark.
    digital_->MarkRttyCallListCall(call);
    if (terminal_->CallListWindow()) terminal_->CallListWindow()->Recolor();
  };
  q.send = [this](RttySequenceMessage m) { digital_->SendRttyMessageText(static_cast<int>(MessageOf(m))); };
  // Takes its own copy of the link, as l is gone after the constructor, and turns the answer
  // round.
  q.exchangeValid = [exchangeInvalid = l.exchangeInvalid] { return !exchangeInvalid(); };
  // The notes in the remarks before the QSO is logged: the rig's frequency, the speed.
  q.refreshFrequency = [&p] {
    if (p.view) p.view->Registration().AddFrequencyRemark();
  };
  q.appendSpeed = [&p] {
    if (p.view) p.view->Registration().AddRttySpeedRemark();
  };
  q.registerQso = [&p](int forced) {
    if (p.view) p.view->Registration().RegisterQso(forced);
  };
  q.cancelEntry = [&p] {
    if (p.view) p.view->OnCancelButton();
  };
  q.callListShown = [this] { return terminal_->CallListWindow() != nullptr; };
  // Without a button window the mode is -1, which tells the sequence that there is no button to go
  // by.
  q.buttonMode = [this] { return terminal_->ButtonWindow() ? terminal_->ButtonWindow()->SpMode() : -1; };
  q.txIdle = [this] { return engines_->TxIdle(); };
  q.stopAllSending = [this] { digital_->StopRttyTx(); };
  q.clearStatus = [this] { terminal_->ClearCallBoxes(); };
  q.settings = [&p] {
    RttySequenceSettings s;
    s.cqIfNoCall = p.settings.entry.currentData.CQifnoCall;
    s.jMode = p.settings.entry.currentData.JMode;
    s.dupeRecMode = p.settings.entry.currentData.DupeRecMode;
    s.remBps = p.settings.station.rtty.Rembps;
    return s;
  };
  sequence_->SetLinks(std::move(q));
}

RttyWindowActions DigitalWiring::Actions() {
  ProgramParts& p = p_;
  RttyWindowActions a;
  a.sendMessage = [this](int sender) { digital_->SendRttyMessage(sender); };
  a.sendButtonText = [this](int n) {
    // The buttons count from 1: button 1 sends kBt1 and button 8 the value seven above it. This
    // needs the eight button messages to have consecutive values in RttyMessage.
    if (n >= 1 && n <= 8) digital_->SendRttyMessageText(static_cast<int>(RttyMessage::kBt1) + n - 1);
  };
  a.sendText = [this](const std::string& text) { digital_->ExpandRttyMacros(text); };
  a.sendTyped = [this](const std::string& text) { engines_->SendTyped(text); };
  a.startTx = [this] { engines_->StartTx(); };
  // Ending CQ repeat goes through the view, which also stops its timer and refreshes the title.
  a.endCqRepeat = [&p] {
    if (p.view) p.view->Running().StopCqRepeat();
    // The state is cleared here as well, so the repeat also ends when there is no view.
    p.timerState.cqRepeat.on = 0;
    p.timerState.cqRepeat.repeatsLeft = -1;
  };
  // Copies endCqRepeat into the lambda, because a is a local that is returned. The copy is taken
  // now, so endCqRepeat must be set above. The CQ button is updated last, once the repeat state is
  // cleared.
  a.stopTx = [this, end = a.endCqRepeat] {
    digital_->StopRttyTx();
    end();
    terminal_->UpdateCqButton();
  };
  // The result tells the window whether the key was used: false without a view or when the key has
  // no operation, true after one was carried out.
  a.formKey = [this, &p](RttyFormKey key) {
    if (!p.view) return false;
    CEntryView& view = *p.view;
    RttyFormKeyContext c;
    c.tabCanMode = p.settings.entry.currentData.TabCanMode;
    c.tabUndoMode = p.settings.entry.currentData.TabUndoMode;
    c.xferRun = p.settings.station.rtty.XferRun;
    c.digitalActive = digital_->RttyWindowInUse() == 1;
    c.mode = view.State().mode;
    c.currentBox = view.State().currentBox;
    switch (RttyFormKeyOpFor(key, c)) {
      case RttyFormKeyOp::kNone: return false;
      case RttyFormKeyOp::kCancelEntry: view.OnCancelButton(); break;
      case RttyFormKeyOp::kUndoLast:
        // The same key works both ways: while a taken-back QSO is pending it is registered again,
        // otherwise the last QSO is taken back.
        if (view.Registration().TakenBack().pending) view.Registration().ReRegisterTakenBackQso();
        else view.Registration().TakeBackLastQso();
        break;
      case RttyFormKeyOp::kSequence: sequence_->Press(0, 0, ""); break;
      case RttyFormKeyOp::kCallQuery: digital_->SendRttyMessage(11); break;
      case RttyFormKeyOp::kNrQuery: digital_->SendRttyMessage(5); break;
      case RttyFormKeyOp::kMultiCheck: view.OnMultiCheck(); break;
    }
    return true;
  };
  a.registerQso = [this](int forced) { sequence_->Register(forced); };
  a.cancelEntry = [this] { sequence_->Cancel(); };
  a.sequence = [this](int qtc, int chain, const std::string& next) { sequence_->Press(qtc, chain, next); };
  a.takeCandidate = [this] { sequence_->TakeCallCandidate(digital_->Candidate()); };
  a.stepSentNumber = [&p](int up) {
    if (p.view) p.view->Sending().StepSentNumber(up);
  };
  a.homeBand = [this] { rig_.ViewRig().GoToPresetFrequency(); };
  a.cqRepeat = [this, &p] {
    if (!p.view) return;
    // The old worked-before text and the button mode are reset before the view starts the repeat.
    p.view->ClearWorkedBefore();
    terminal_->SetButtonSpMode(0);
    p.view->Running().OnCqRepeat();
  };
  a.copy = [this] { terminal_->CopyRttyRxText(); };
  a.settings = [this] { RunSettingsDialog(); };
  a.chooseFont = [&p](const char* family) {
    // A family name that is not in the table gives null, and no font dialog opens.
    if (const FontFamilyRow* row = FontFamilyOf(family)) RunFontCommand(p.ini, p.fontChooser, *row);
  };
  a.refocus = [&p] {
    if (p.view) p.view->RefocusCurrentBox();
  };
  a.focusBox = [&p](int box) {
    if (!p.view) return;
    if (box == 1) p.view->FocusNumberBox();
    else p.view->FocusCallBox();
  };
  a.currentBox = [&p] { return p.view ? p.view->State().currentBox : 0; };
  a.contest = [&p] { return p.view ? p.view->State().contest : 0; };
  a.picked = [this](const std::string& word, const std::string& line) {
    // Word and line are stored before the capture test. OnRttyPickCall takes no arguments, so the
    // pick must already be in the component when it runs.
    digital_->SetPickedWord(word);
    digital_->SetPickedLine(line);
    // The QTC receive window takes the whole line while it captures.
    if (digital_->PostQtcCapture() == 1) return;
    digital_->OnRttyPickCall();
  };
  a.paneMessage = [this](unsigned message) { terminal_->OnPaneMessage(message); };
  a.close = [this] { terminal_->OnCloseRttyWindows(); };
  a.setScrollPaused = [this](bool paused) { terminal_->SetScrollPaused(paused); };
  a.clearWorkedBefore = [&p] {
    if (p.view) p.view->ClearWorkedBefore();
  };
  a.takeListCall = [this](int place) {
    // The component is told the sequence's state before the click is handled, as the click itself
    // brings just the place in the list.
    digital_->SetSequenceState(sequence_->State());
    digital_->OnCallListClick(place);
  };
  a.removeListCall = [this](int place) { terminal_->RemoveNowCallListEntry(place); };
  a.cutChar = [this](int box, bool front, bool restore) {
    // Box 0 is the call box, another value the received number. front picks the end of the text,
    // and restore puts a character back instead of cutting one.
    if (box == 0) restore ? digital_->RestoreCallChar(front) : digital_->CutCallChar(front);
    else restore ? digital_->RestoreRcvdChar(front) : digital_->CutRcvdChar(front);
  };
  a.wordColour = [&p](int role) -> std::uint32_t {
    const ColourSettings& c = p.settings.colours;
    switch (static_cast<RttyWordColour>(role)) {
      case RttyWordColour::kMyCall: return c.rttyColor.MyCall;
      case RttyWordColour::kOtherBand: return c.rttyColor.OtherBand;
      case RttyWordColour::kPartial: return c.rttyColor.Partial;
      case RttyWordColour::kCall: return c.rttyColor.Call;
      case RttyWordColour::kDupe: return c.rttyColor.Dupe;
      case RttyWordColour::kNewMulti: return c.qsoWinColor.NewMulti;
    }
    // A role outside the cases gets the colour of ordinary received text.
    return c.rttyColor.Char;
  };
  return a;
}

// Runs the RTTY settings dialog on a form loaded from the ini and the settings in memory. Nothing
// is changed until it is accepted; the values then go to both places, and after that the windows
// are brought up to date.
void DigitalWiring::RunSettingsDialog() {
  ProgramParts& p = p_;
  auto& r = p.settings.station.rtty;
  const RttyViewOptions view{r.AutoColor, r.AutoUline, r.CallList_on, r.KeySendTogether};
  RttySettingsForm form = LoadRttySettingsForm(p.ini, view, p.settings.station.rigctl.ONOFF == 1);
  const FileCommandEnv& files = logio_.LogInOut().Env();
  // With a before-run hook set, the dialog is run directly and the hook passed in; otherwise the
  // window factory runs it. With no RTTY window open the cast gives null, so the dialog has no
  // parent.
  const bool ok = settingsBeforeRun_ ? RunRttySettingsDialog(form, files, dynamic_cast<QWidget*>(terminal_->Window()),
                                                             settingsBeforeRun_)
                                     : windows_->RunSettingsDialog(form, files);
  if (ok) {
    // The ini is written first and the settings in memory follow. Both have to be done before the
    // windows are refreshed, since the terminal reads its settings from the two together.
    SaveRttySettingsForm(p.ini, form);
    r.AutoDupe = form.autoDupe;
    r.Stop_while_CQ = form.stopWhileCq;
    r.Rembps = form.remBps;
    r.RST_spc = form.rstSpacing;
    r.XferRun = form.xferRun;
    r.XBtn = form.xBtn;
    r.k4bt_on = form.buttonsOn;
    r.TXdelay = form.txDelay;
    r.RxTopDisp = form.rxTopDisp;
    r.AutoColor = form.view.autoColor;
    r.AutoUline = form.view.autoUline;
    r.KeySendTogether = form.view.keySendTogether;
    r.CallList_on = form.view.callListOn;
    p.settings.station.mmvari.PTTCW = form.pttCw;
    p.settings.station.mmvari.PTTKenwood = form.pttKenwood;
    if (mmvari_ && mmvari_->Host()) mmvari_->Host()->ApplyTxPortSettings();
    if (terminal_->Window()) terminal_->Window()->ReloadSettings();
    terminal_->ApplyRttyWindowColors();
    // These run after buttonsOn and callListOn have been stored, so the button and call list
    // windows are made by the new choice.
    terminal_->CreateRttyButtonWindow();
    terminal_->CreateRttyCallListWindow();
    if (settingsAfterOk_) settingsAfterOk_();
  }
  // The entry form gets the focus back after a cancel too.
  if (p.view) p.view->RefocusCurrentBox();
}

// Gives the frame a test for RTTY work still open or running and the action that ends it, and
// keeps the startup links for reopening the keying ports. They are kept as a pointer, so
// DetachWindows must be called before they go.
void DigitalWiring::WireWindows(EntryFrameView& frameView, IViewStartupLinks& startupLinks) {
  ProgramParts& p = p_;
  startupLinks_ = &startupLinks;
  frameView.SetRttyClose([this] { return terminal_->IsOpen() || mmtty_->Running() || fldigi_->Running(); },
                         [this] { terminal_->StopForClose(); });
  // The startup hooks go to a ProgramLinks; with another kind of startup links this step is passed
  // over.
  if (auto* links = dynamic_cast<ProgramLinks*>(&startupLinks))
    links->SetRttyStartup([this] { terminal_->UpdateCqButton(); },
                          [this, &p] { terminal_->EnableRttyQtcButtons(p.view ? p.view->State().contest : 0); });
}

void DigitalWiring::DetachWindows(EntryFrameView& frameView) {
  frameView.SetRttyClose(nullptr, nullptr);
  // A dynamic_cast of a null pointer gives null, so this also works when WireWindows was not
  // called.
  if (auto* links = dynamic_cast<ProgramLinks*>(startupLinks_)) links->SetRttyStartup(nullptr, nullptr);
  startupLinks_ = nullptr;
  // Several of the hooks use the terminal without checking for it, so they are removed before it
  // is destroyed. The engine hooks stay and test for the terminal themselves.
  digital_->SetWindowHooks({});
  terminal_.reset();
}

std::span<const int> DigitalWiring::Commands() { return rtty_cmd::kCommands; }

// Declines once the terminal is gone, and the command table then runs the fallback.
bool DigitalWiring::OnCommand(int command) { return terminal_ && terminal_->OnCommand(command); }

void DigitalWiring::EnableRttyQtcButtons(int contest) {
  if (terminal_) terminal_->EnableRttyQtcButtons(contest);
}

DigitalWiring::~DigitalWiring() {
  // Repeats the steps of DetachWindows for the case that it was not called; after it they change
  // nothing.
  digital_->SetWindowHooks({});
  terminal_.reset();
  // The component holds a bare pointer to the engine choice, so it is cleared before the members
  // are destroyed.
  digital_->SetEngine(nullptr);
  // The engine is stopped without the wait flag, and the links are shut down while the transport,
  // sockets and timers they use still exist.
  if (mmtty_ && mmtty_->Running()) mmtty_->StopMmtty(false);
  if (fldigi_) fldigi_->Stop();
}

}  // namespace qbx
