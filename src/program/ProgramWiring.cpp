#include "program/ProgramWiring.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QDateTime>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <malloc.h>
#include <cstdio>
#include <array>
#include <chrono>
#include <atomic>
#include <cstdlib>
#include <string_view>

#include "app/AppStartup.h"
#include "app/QuelbrixDoc.h"
#include "keeper/LogBackup.h"
#include "net/NetworkComponent.h"
#include "net/UdpContactOutput.h"
#include "app/AppStartupOs.h"
#include "app/InstanceLock.h"
#include "app/ui/DlgSelinifile.h"
#include "dupe/ui/DlgSubDupe.h"
#include "keying/CwKeyer.h"
#include "logio/LogIO.h"
#include "logio/WsjtxImport.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/QtMessageBox.h"
#include "print/Printing.h"
#include "keying/Usbif4cw.h"
#include "station/StationRigSelect.h"
#include "digital/DigitalComponent.h"
#include "view/EntryView.h"
#include "view/PartialCheckView.h"
#include "view/ViewTimers.h"
#include "view/ui/MainFrame.h"
#include "view/ui/MainFrameFileDialog.h"
#include "view/ui/MainFrameLookupServer.h"
#include "program/ModuleReport.h"
#include "program/ProgramMultiWindows.h"
#include "program/ProgramOtherCommands.h"
#include "program/wiring/AnalysisWiring.h"
#include "program/wiring/AppearanceWiring.h"
#include "program/wiring/BandPlanWiring.h"
#include "program/wiring/ContestWiring.h"
#include "program/wiring/DigitalWiring.h"
#include "program/wiring/MmvariWiring.h"
#include "program/wiring/MmvariDecoderWiring.h"
#include "program/wiring/MmvariReach.h"
#include "program/wiring/DupeWiring.h"
#include "program/wiring/EntryWiring.h"
#include "program/wiring/GraphWiring.h"
#include "program/wiring/HamlogWiring.h"
#include "program/wiring/KeyingWiring.h"
#include "program/wiring/LogIoWiring.h"
#include "program/wiring/PrintWiring.h"
#include "program/wiring/QtcWiring.h"
#include "program/wiring/RttyQtcWiring.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/RigWiring.h"
#include "program/wiring/ScoringWiring.h"
#include "program/wiring/BandMapWiring.h"
#include "program/wiring/SmeterWiring.h"
#include "program/wiring/StartupWiring.h"
#include "program/wiring/TelnetWiring.h"
#include "program/wiring/TimerWiring.h"
#include "program/wiring/UdpWiring.h"
#include "program/wiring/StationGeoWiring.h"
#include "program/wiring/StationConsoleWiring.h"
#include "program/wiring/VoiceWiring.h"
#include "program/wiring/WsjtxWiring.h"
#include "program/wiring/NetWiring.h"
#include "view/OutsideLogChanges.h"
#include "view/WsjtxViewLinks.h"
#include "view/ViewMessages.h"
#include "keying/WinKeyerLink.h"
#include "rig/RigComponent.h"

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
  net_ = std::make_unique<NetWiring>(p, place);
  // Every QSO the view stores goes out as a contact datagram through the one network link.
  net_->Component().SetContactOutput([udp = udp_.get()](const CQsoData& qso) { udp->Output().SendContactInfo(qso); });
  qtc_ = std::make_unique<QtcWiring>(p, *scoring_);
  entry_ = std::make_unique<EntryWiring>(
      p, EntryWiring::Uses{*print_, *voice_, *net_, *qtc_, *keying_, *logio_, *rig_, *scoring_, digital_->Component()});
  bandPlans_ = std::make_unique<BandPlanWiring>(p);
}

// The services' side of the view.
void QuelbrixProgram::WireServicesToView() {
  ProgramParts& p = *parts_;
  CEntryView& view = entry_->View();
  voice_->BindView(rig_->Station());
  keying_->AttachView();
  scoring_->AttachView();
  keying_->WirePaddle();
  rig_->WireAltCq(scoring_->Scoring(), scoring_->Entities());
  p.contest.AttachView(&view);
  p.contest.SetFillLinks(p.folder, &scoring_->Entities(), &p.dupe.Cache());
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
  hamlog_ = std::make_unique<HamlogWiring>(p, *logio_, *scoring_, *dupe_);
  logio_->WireAccessExport();
  hamlog_->WireReferenceData();
  entry_->WireViewMessages();
  entry_->WireCommands();
  appearance_ = std::make_unique<AppearanceWiring>(p, *scoring_, *dupe_);
  timerWindows_ = std::make_unique<TimerWiring>(p, *logio_, *appearance_, *startup_);
  graph_ = std::make_unique<GraphWiring>(p, *scoring_);
  stationGeo_ = std::make_unique<StationGeoWiring>(p, *logio_, place,
                                                   StationGeoWiring::Uses{*rig_, *scoring_, *dupe_, *startup_});
  udp_->SetMyLocationSettings([geo = stationGeo_.get()] { geo->OnMyLocationSettings(); });
  bandMaps_ = std::make_unique<BandMapWiring>(p, *entry_, *voice_, *bandPlans_, *appearance_, *rig_, *scoring_);
  stationConsoles_ = std::make_unique<StationConsoleWiring>(p, *telnet_, *rig_);
  telnet_->SetAntennaServer(&stationConsoles_->AntennaServer());
  digital_->WireWindows(entry_->FrameView(), startup_->Links());
  rttyQtc_ = std::make_unique<RttyQtcWiring>(p, *qtc_, *scoring_, *digital_);
  rttyQtc_->WireWindows();
  mmvari_ = std::make_unique<MmvariWiring>(p, *voice_, *keying_, *rig_, *digital_);
  mmvariReach_ = std::make_unique<MmvariReachOn<MmvariWiring>>(*mmvari_);
  digital_->SetMmvari(mmvariReach_.get());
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
  digital_->SetMmvari(nullptr);
  mmvari_.reset();
  mmvariReach_.reset();
  mmvariDecoders_.reset();
  digital_->DetachWindows(entry_->FrameView());
  entry_->DestroyWindows();
  analysis_.reset();
  smeter_.reset();
  bandMaps_.reset();
  // The menus' subsystems, the start-up and the view go before the services the view reaches.
  contest_.reset();
  udp_->SetMyLocationSettings(nullptr);
  stationGeo_.reset();
  telnet_->SetAntennaServer(nullptr);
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

void QuelbrixProgram::Show() {
  entry_->Frame().show();
  entry_->Frame().activateWindow();
  entry_->View().FocusCallBox();
}

CMainFrame& QuelbrixProgram::Frame() { return entry_->Frame(); }
CEntryForm& QuelbrixProgram::Form() { return entry_->Form(); }
CEntryView& QuelbrixProgram::View() { return entry_->View(); }
CQuelbrixDoc& QuelbrixProgram::Doc() { return parts_->doc; }
LogBackup& QuelbrixProgram::Backup() { return parts_->backup; }
EntryLogHost& QuelbrixProgram::LogHost() { return parts_->logHost; }
EntryFrameView& QuelbrixProgram::FrameView() { return entry_->FrameView(); }
const CommandTable& QuelbrixProgram::Commands() const { return parts_->commands; }
TelnetWiring& QuelbrixProgram::Telnet() { return *telnet_; }
LogDupeCheck& QuelbrixProgram::Dupe() { return parts_->dupe; }
FreqListComponent& QuelbrixProgram::FreqList() { return rig_->List(); }
AppearanceWiring& QuelbrixProgram::Appearance() { return *appearance_; }
SmeterWiring& QuelbrixProgram::Smeter() { return *smeter_; }
BandMapWiring& QuelbrixProgram::BandMaps() { return *bandMaps_; }
StationGeoWiring& QuelbrixProgram::StationGeo() { return *stationGeo_; }
DigitalComponent& QuelbrixProgram::Digital() { return digital_->Component(); }
StationConsoleWiring& QuelbrixProgram::StationConsoles() { return *stationConsoles_; }
RigWiring& QuelbrixProgram::Rig() { return *rig_; }
ScoringComponent& QuelbrixProgram::Scoring() { return scoring_->Scoring(); }
EntityLookup& QuelbrixProgram::Entities() { return scoring_->Entities(); }
CwKeyer& QuelbrixProgram::Keyer() { return keying_->Keyer(); }
VoiceComponents& QuelbrixProgram::Voice() { return voice_->Voice(); }
CwMonitorLine& QuelbrixProgram::CwMonitor() { return keying_->CwMonitor(); }
QWidget* QuelbrixProgram::CwKeyWindow() const { return keying_->CwKeyWindow(); }
QWidget* QuelbrixProgram::CwMonitorWindow() const { return keying_->CwMonitorWindow(); }
WinKeyerLink& QuelbrixProgram::WinKeyer() { return keying_->WinKeyer(); }
SerialKeyPath& QuelbrixProgram::SerialKeying() { return keying_->SerialKeying(); }
ChildWindows& QuelbrixProgram::Windows() { return entry_->Windows(); }
ProgramMultiWindows& QuelbrixProgram::MultiWindows() { return scoring_->MultiWindows(); }
ProgramScoreWindows& QuelbrixProgram::ScoreWindows() { return scoring_->ScoreWindows(); }
const ViewSettings& QuelbrixProgram::Settings() const { return parts_->settings; }
IMessageQueue& QuelbrixProgram::Queue() { return parts_->queue; }
ITimerService& QuelbrixProgram::Timers() { return parts_->timers; }
ViewTimers& QuelbrixProgram::ViewTimer() { return startup_->Timers(); }
IStation& QuelbrixProgram::Station() { return rig_->Station(); }
const ActiveRig& QuelbrixProgram::CurrentRig() const { return rig_->Active(); }
LogIO& QuelbrixProgram::LogInOut() { return logio_->LogInOut(); }
NetWiring& QuelbrixProgram::Net() { return *net_; }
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
DupeSettings QuelbrixProgram::CurrentDupeSettings() const { return parts_->CurrentDupeSettings(); }
void QuelbrixProgram::OnCwSettings(const CwDialogRunner& run) { keying_->OnCwSettings(run); }
void QuelbrixProgram::SetCwSubDialogs(std::function<bool(QWidget*, ViewSettings&)> serialSet,
                                      std::function<bool(QWidget*, ViewSettings&)> usbSet) {
  keying_->SetCwSubDialogs(std::move(serialSet), std::move(usbSet));
}

#if QBX_TEST_SWITCHES
namespace {

// For tests of the whole program: types the text into the focused control as the keyboard
// would, one key every QUELBRIX_TEST_KEY_MS ms, 30 unless given ("\n" is Enter; "{^x}" is Ctrl+x, "{F3}" a function key, "{Esc}"),
// then prints that the keys are typed (with no keys: once the start-up is over and no message
// waits).
// For tests of a kill: "<step>:<rotation>" (journaled, staged, shifted, published, cleared)
// ends the program with SIGKILL, as a crash or a power cut would, when that rotation of the
// temporary copies reaches that step.
void KillAtCopyStep(LogBackup& backup, const std::string& where) {
  static const std::pair<const char*, LogBackup::Step> kSteps[] = {
      {"journaled", LogBackup::Step::kJournaled}, {"staged", LogBackup::Step::kStaged},
      {"shifted", LogBackup::Step::kShifted},     {"published", LogBackup::Step::kPublished},
      {"cleared", LogBackup::Step::kJournalCleared}};
  const std::size_t colon = where.find(':');
  if (colon == std::string::npos) return;
  const std::string name = where.substr(0, colon);
  const int rotation = std::atoi(where.c_str() + colon + 1);
  for (const auto& entry : kSteps) {
    if (name != entry.first) continue;
    const LogBackup::Step step = entry.second;
    backup.SetStepHook([step, rotation](LogBackup::Step reached, int n) {
      if (reached == step && n == rotation) ::raise(SIGKILL);
    });
  }
}

// For tests of the whole program: answers every message box with its default button (OK), or
// with No where it has one ("no"), as soon as it is shown, printing its text first (from before the program is built: the
// start-up's messages come up while it is). "wait" prints each box's text once and leaves it
// waiting for the operator; "slow:<ms>" prints it and answers it with OK that long after.
void AnswerTestMessages(QObject* owner, std::string_view how) {
  const bool answerNo = how == "no", wait = how == "wait";
  const int slowMs = how.rfind("slow:", 0) == 0 ? std::atoi(std::string(how.substr(5)).c_str()) : 0;
  auto* answerer = new QTimer(owner);
  answerer->setInterval(20);
  QObject::connect(answerer, &QTimer::timeout, owner, [answerNo, wait, slowMs] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if ((wait || slowMs > 0) && box->property("quelbrixTestPrinted").toBool()) {
      if (wait || QDateTime::currentMSecsSinceEpoch() < box->property("quelbrixTestAnswerAt").toLongLong()) return;
    } else {
      box->setProperty("quelbrixTestPrinted", true);
      box->setProperty("quelbrixTestAnswerAt", QDateTime::currentMSecsSinceEpoch() + slowMs);
      std::printf("quelbrix: message: %s\n", box->text().toUtf8().replace('\n', ' ').replace('\r', ' ').constData());
      std::fflush(stdout);
      if (wait || slowMs > 0) return;
    }
    if (QAbstractButton* no = box->button(QMessageBox::No); answerNo && no) no->click();
    else if (QAbstractButton* button = box->defaultButton()) button->click();
    else box->accept();
  });
  answerer->start();
}

// For tests of a full disk: the first journal appends and the first copies fail as they would
// on a full disk (QUELBRIX_TEST_FULL_JOURNAL, QUELBRIX_TEST_FULL_COPIES: how many of each), and
// every copy from the rotation QUELBRIX_TEST_FULL_COPIES_FROM on (0: none).
void FailWrites(LogBackup& backup, int journals, int copies, int copiesFrom) {
  auto left = std::make_shared<std::array<std::atomic<int>, 2>>();
  (*left)[0] = journals;
  (*left)[1] = copies;
  backup.SetWriteFault([left, copiesFrom](bool journal, int rotation) {
    if (!journal && copiesFrom > 0 && rotation >= copiesFrom) return ENOSPC;
    return (*left)[journal ? 0 : 1].fetch_sub(1) > 0 ? ENOSPC : 0;
  });
}

// One key of the test text at at: its key code, modifiers and text; at moves past it.
struct TestKey {
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  int command = 0;  // a menu command ("{cmd:<id>}") instead of a key
};
TestKey NextTestKey(const QString& keys, qsizetype& at) {
  const QChar c = keys[at++];
  if (c == '{') {
    const qsizetype close = keys.indexOf('}', at);
    if (close > at) {
      const QString name = keys.mid(at, close - at);
      at = close + 1;
      if (name.startsWith("cmd:")) return {0, Qt::NoModifier, QString(), name.mid(4).toInt()};
      if (name.startsWith('^') && name.size() == 2) {
        const QChar k = name[1].toUpper();
        return {k == '/' ? int(Qt::Key_Slash) : int(k.unicode()), Qt::ControlModifier, QString()};
      }
      if (name == "Esc") return {Qt::Key_Escape, Qt::NoModifier, QString()};
      if (name.startsWith('F')) return {Qt::Key_F1 + name.mid(1).toInt() - 1, Qt::NoModifier, QString()};
    }
  }
  if (c == '\n') return {Qt::Key_Return, Qt::NoModifier, "\r"};
  if (c == ' ') return {Qt::Key_Space, Qt::NoModifier, " "};
  return {c.toUpper().unicode(), Qt::NoModifier, QString(c)};
}

// Each Enter posted is printed with the monotonic clock's time ("quelbrix: enter <ns>"): a
// test that kills the program knows which QSOs were logged how long before. "{cmd:<id>}" runs
// the main menu's command of that id.
void TypeTestKeys(CMainFrame* owner, const QString& keys) {
  auto* typer = new QTimer(owner);
  auto at = std::make_shared<qsizetype>(0);
  const char* pace = std::getenv("QUELBRIX_TEST_KEY_MS");
  typer->setInterval(pace && std::atoi(pace) > 0 ? std::atoi(pace) : 30);
  QObject::connect(typer, &QTimer::timeout, owner, [owner, typer, keys, at] {
    if (QApplication::activeModalWidget()) return;
    // Without a window manager the frame is not made active again when a message box closes:
    // the keys go on to the box that had the focus in it.
    QWidget* target = QApplication::focusWidget();
    if (!target) target = owner->focusWidget();
    if (!target) return;
    if (*at >= keys.size()) {
      typer->stop();
      std::printf("quelbrix: keys typed\n");
      std::fflush(stdout);
      return;
    }
    const TestKey k = NextTestKey(keys, *at);
    if (k.command) {
      if (QAction* action = owner->MenuAction(k.command)) action->trigger();
      return;
    }
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, k.key, k.modifiers, k.text));
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, k.key, k.modifiers, k.text));
    if (k.key == Qt::Key_Return) {
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      std::printf("quelbrix: enter %lld\n",
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
      std::fflush(stdout);
    }
  });
  typer->start();
}

// For tests of a kill: the log the start-up left open, with its QSOs' calls (up to a thousand)
// ("quelbrix: opened <n> <path>: <call> ..."), and each QSO as its row shows in the list, with
// the monotonic clock's time ("quelbrix: shown <call> <ns>").
void PrintOpenedLog(QuelbrixProgram& program) {
  const QsoList& log = program.Doc().GetQsoList();
  std::string line = "quelbrix: opened " + std::to_string(log.size()) + " " + program.Doc().GetPathName() + ":";
  if (log.size() <= 1000)
    for (const CQsoData& q : log) line += " " + std::string(q.GetCall());
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}
void PrintShownQsos(CMainFrame& frame) {
  auto* list = frame.findChild<QAbstractItemView*>("ctl495");
  if (!list || !list->model()) return;
  QAbstractItemModel* rows = list->model();
  QObject::connect(rows, &QAbstractItemModel::rowsInserted, list, [rows](const QModelIndex&, int first, int last) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    for (int r = first; r <= last; ++r)
      std::printf("quelbrix: shown %s %lld\n", rows->index(r, 3).data().toString().toUtf8().constData(),
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
  });
}

}  // namespace
#endif

int RunQuelbrix(int argc, char** argv) {
  const std::string programPath = argc > 0 && argv[0] ? argv[0] : "quelbrix";
  QApplication app(argc, argv);
  QtMessageBox box;

  // A folder that exists but can't be filled (read-only) is used as it is; the start-up says so.
  if (!EnsureProgramFolder() && !IsDirectory(ProgramFolder())) {
    box.Show(J("プログラムフォルダを作成できません: ") + PathForMessage(ProgramFolder()), kAppCaption,
             MB_OK | MB_ICONERROR);
    return EXIT_FAILURE;
  }
  const std::string folder = ProgramFolder();

  // The log named on the command line: the whole command-line text.
  std::string commandLine;
  const QStringList args = QApplication::arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
    if (!commandLine.empty()) commandLine += ' ';
    commandLine += args[i].toStdString();
  }

  InstanceLock lock(folder);
  AppStartup startup(box, lock, QtIniChoiceDialogRunner(box));
  const StartupDecision decision = startup.Decide({folder, programPath, commandLine, {}});
  if (decision.outcome == StartupOutcome::kRefused) return EXIT_FAILURE;

  IniStore ini(decision.settingsPath);
  const int currentOs = DetectWindowsVersion(ini, CurrentOsVersion());

  RealClock clock;
  QtFileDialog fileDialog;
  int result = EXIT_SUCCESS;
#if QBX_TEST_SWITCHES
  if (const char* answer = std::getenv("QUELBRIX_TEST_ANSWER_MESSAGES"))
    AnswerTestMessages(&app, answer);
#endif
  {
    ProgramPlace place{folder, commandLine};
#if QBX_TEST_SWITCHES
    place.prepareKeeper = [](LogBackup& backup) {
      if (const char* where = std::getenv("QUELBRIX_TEST_KILL_AT")) KillAtCopyStep(backup, where);
      const char* fullJournal = std::getenv("QUELBRIX_TEST_FULL_JOURNAL");
      const char* fullCopies = std::getenv("QUELBRIX_TEST_FULL_COPIES");
      const char* copiesFrom = std::getenv("QUELBRIX_TEST_FULL_COPIES_FROM");
      if (fullJournal || fullCopies || copiesFrom)
        FailWrites(backup, fullJournal ? std::atoi(fullJournal) : 0, fullCopies ? std::atoi(fullCopies) : 0,
                   copiesFrom ? std::atoi(copiesFrom) : 0);
    };
#endif
    QuelbrixProgram program(place, ini, box, fileDialog, clock);
    CMainFrame& frame = program.Frame();
    box.SetParent(&frame);
    fileDialog.SetParent(&frame);

    const std::string socketName =
        decision.names.programName +
        (decision.outcome == StartupOutcome::kSecondInstance ? "1" : "") + ".sock";
    FrameLookupServer lookup(program.FrameView());
    if (std::string why; !lookup.Listen(JoinPath(folder, socketName), &why)) {
      std::fprintf(stderr, "quelbrix: the link for companion programs is not available (%s: %s)\n",
                   socketName.c_str(), why.c_str());
    }

    // The start-up's reading (log, tables, settings) is done: what the allocator keeps of the
    // buffers freed since goes back to the system before the window comes up.
    ::malloc_trim(0);
    program.Show();
    if (ModuleReportAsked()) PrintModuleReport();
    if (currentOs == 1) RunUsbKeyerProbe(ini, box);
#if QBX_TEST_SWITCHES
    if (const char* keys = std::getenv("QUELBRIX_TEST_KEYS")) {
      PrintOpenedLog(program);
      PrintShownQsos(frame);
      TypeTestKeys(&frame, QString::fromUtf8(keys));
    }
#endif

    // For tests of the whole program: close the main window after the given time.
    if (const char* quitAfter = std::getenv("QUELBRIX_QUIT_AFTER_MS")) {
      QTimer::singleShot(std::atoi(quitAfter), &frame, [&frame] {
        if (frame.isVisible()) std::printf("quelbrix: main window shown\n");
        std::fflush(stdout);
        frame.close();
      });
    }

    result = app.exec();
    lookup.Close();
    box.SetParent(nullptr);
    fileDialog.SetParent(nullptr);
  }
  lock.Release();
  return result;
}

}  // namespace qbx
