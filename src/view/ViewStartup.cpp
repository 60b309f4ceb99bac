/*
 * Brings the entry view to a working state in one ordered pass: recovery of earlier runs,
 * settings, keying ports, band, list and scores, then windows, sound and locator. Later steps read
 * what earlier ones put into the shared settings, form and state, so the order matters. Near the
 * end of the first pass the previous log may be loaded, which runs the whole update once more from
 * inside. InitialUpdatePending separates the steps done once from those repeated on each pass, and
 * the recovery notes are gathered along the way and shown in one message.
 */
#include "view/ViewStartup.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "app/FileDialog.h"
#include "keeper/LogBackup.h"
#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "contest/TextChecks.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/FileRecovery.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "scoring/LogCounters.h"
#include "settings/catalogue/SettingsLoad.h"
#include "windows/ChildWindows.h"
#include "keeper/CrashRecovery.h"
#include "view/MainFrameLogic.h"
#include "view/QsoListModel.h"
#include "view/ViewStartupServices.h"
#include "view/ViewTimers.h"

namespace qbx {
namespace {

constexpr const char* kCaption = "Quelbrix";
constexpr std::size_t kSideToneBytes = 2000;
// Callers cut to one less, so a path kept here has at most 259 bytes.
constexpr std::size_t kPathMax = 260;
constexpr std::int64_t kSecondsPerDay = 86400;


// Port number 0 gives "COM0", which the opening methods take as no port chosen.
std::string ComName(int n) { return "COM" + std::to_string(n); }

// The limit is in bytes of CP932 text, where a character may take two, so the result can be
// shorter than max to avoid splitting one.
std::string Cut(std::string text, std::size_t max) {
  if (text.size() > max) text.resize(SjisSafeCutLength(text, max));
  return text;
}

}  // namespace

bool ShouldReopenLatestData(bool logOnCommandLine, int qsoData24h, const std::string& closeTime,
                            std::int64_t nowUtc) {
  return !logOnCommandLine && qsoData24h == 1 && CleanExitWithinADay(closeTime, nowUtc);
}

bool CleanExitWithinADay(const std::string& closeTime, std::int64_t nowUtc) {
  if (closeTime.size() != 14) return false;
  // With digits only and fixed widths of two or four, std::stoi below cannot throw.
  if (!std::all_of(closeTime.begin(), closeTime.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    return false;
  auto num = [&](std::size_t at, std::size_t len) { return std::stoi(closeTime.substr(at, len)); };
  TimeFields f;
  f.year = num(0, 4);
  f.month = num(4, 2);
  f.day = num(6, 2);
  f.hour = num(8, 2);
  f.minute = num(10, 2);
  f.second = num(12, 2);
  f.isDst = false;
  const std::int64_t closed = LocalFieldsToInstant(f);
  // Closed at 10:00:00 on the 5th, the answer is true up to 09:59:59 on the 6th and false from
  // 10:00:00, barring a clock change. Only this upper end is tested, so a closing time later than
  // now also gives true.
  return nowUtc < closed + kSecondsPerDay;
}

int OldRuleFlagOf(const CQuelbrixDoc& doc) {
  const QsoList& log = doc.GetQsoList();
  if (log.empty()) return 0;  // nothing logged yet: the present rules
  // The first QSO alone decides for the whole log: 2014 gives 1, 2015 gives 0.
  const std::int64_t t = log.front().GetTime();
  if (t < 0) return 1;  // no valid local time
  return LocalFields(t).year <= 2014 ? 1 : 0;
}

void ViewStartup::Warn(const std::string& utf8Text) {
  c_.box.Show(J(utf8Text), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

void ViewStartup::OnInitialUpdate() {
  // The document's path and modified flag are not set yet at this moment; ReopenLatestData sets
  // them and then calls this method itself.
  if (loadingLatestData_) return;
  // The second test holds the recovery to one run even if the update is entered again while
  // InitialUpdatePending is still 1.
  if (FirstRun() && !recovered_) RecoverKilledRuns();
  Prepare();
  ReadEntrySettings();
  if (FirstRun()) {
    // Needs the settings just loaded, since CW_PORT and the COM numbers come from them.
    OpenKeyingPorts();
    FirstRunCaptions();
  }
  ShowBandAndList();
  if (FirstRun()) {
    c_.windows.ReopenWindows([this] { return c_.links.IsEthernetConnected(); }, c_.ini.GetInt("FKEY", "EDIT_MODE", 1));
    c_.links.LoadEntityLocators();
    c_.links.LoadGridLocatorDb();
  }
  SoundAndLocator();
  if (FirstRun()) {
    c_.form.CreateTooltips(c_.settings.entry.settings.Tooltipmain == 1, c_.form.CurrentMode() == 0);
    if (c_.ini.GetInt("CW", "DirectX", 1) == 1) c_.links.InitCwToneMonitor();
  }

  // Remaining state.
  c_.form.ApplyTopMost();
  c_.form.SetQsoListBackground(c_.settings.colours.QsoListBackground());
  c_.links.SetupOtherBandMultiWindow();
  c_.links.UpdateSpotWorkedStatus();
  c_.links.RebuildFreqList();
  c_.state.stateProvinceFile = FindFileNoCase(c_.programFolder, "StateProvince.md").has_value();
  // Depends on the contest that ShowBandAndList has put into the form.
  SetOldRuleFlag();
  c_.links.ResetKcjConversion();
  // Stays -1 unless CWMSGCONTEST is 1, in which case the load further down supplies the number.
  c_.state.cwMessageFileNumber = -1;

  // When a log is loaded, ReopenLatestData clears InitialUpdatePending and calls this method
  // again. That inner pass refills the list and scores but skips the first-run blocks; control
  // then comes back here, the notes are shown, and the steps below run a second time.
  if (FirstRun() && c_.state.LatestDataReopened == 0) {
    ReopenLatestData();
    ShowRecoveryNotes();
  }

  if (c_.settings.entry.currentData.QsoWindowMulFlag == 1) {
    c_.links.RebuildMultiplierLists();
    c_.links.UpdateSpotWorkedStatus();
    c_.links.RebuildFreqList();
  }
  LoadBandPlan();
  if (c_.settings.station.cw.CWMSGCONTEST == 1)
    c_.state.cwMessageFileNumber = c_.links.LoadCwMessageFile();
  c_.form.RepaintStatusIcon();
  if (c_.settings.station.rigctl.ONOFF == 1) {
    c_.links.ReadRigFrequency();
    c_.links.RebuildFreqList();
  }
  // Cleared last, because every FirstRun() test above reads it; clearing it earlier would drop the
  // once-only steps of this same pass.
  c_.state.InitialUpdatePending = 0;
}

void ViewStartup::Prepare() {
  c_.form.MeasureScreenScale();
  if (auto tone = FindFileNoCase(c_.programFolder, "CW_TONE.WAV")) {
    if (auto bytes = ReadRegularFile(*tone, kWaveFileMaxBytes)) {
      // A shorter file is taken whole: 1500 bytes give 1500, 50000 give 2000. If the file is
      // missing or cannot be read, sideTone keeps what it had.
      const std::size_t n = std::min(bytes->size(), kSideToneBytes);
      c_.state.sideTone.assign(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(n));
    }
  }
  c_.links.SetKeyerOwner();
  c_.form.ResetTransientEntryState();
  c_.list.ResetSortState();
  c_.links.RepaintEntryStateWindows();
  c_.form.UpdateControlsFromMembers();
}

void ViewStartup::ReadEntrySettings() {
  // Comes before everything else here, as the form, the rig timers and the WSJT-X link below all
  // work from c_.settings.
  LoadSettings(c_.ini, c_.settings, FirstRun());
  // AutoTimeSel: a DX contest works in UTC. Applied before the view takes its copy of the
  // settings, so the list, the clock and the dupe line agree. (A user contest that falls back
  // to contest 0 below is no DX contest either way.)
  EntrySettings::CurrentData& cd = c_.settings.entry.currentData;
  if (cd.AutoTimeSel == 1) cd.DupeUTC = IsDxContest(cd.Multi) ? 1 : 0;
  c_.form.ReadViewSettings();
  c_.form.SetCurrentMode(static_cast<ModeCode>(cd.Mode));
  c_.form.SetControlText(form_ctl::kCancelButton, J(cd.EscCWStopMode == 1 ? "取消(F3)" : "取消(Esc)"));
  WriteStartupSettings(c_.ini, c_.settings);  // empty Footer, GraphRef, WSJTXpath
  c_.form.LayoutForm();
  c_.links.ClearRunSequence();
  StartRigPollingTimers();
  // Starts with no restore pending: flag 0 and an empty path make RestoreIniAtExit return false.
  c_.state.iniRestore = IniRestoreRequest{};
  c_.links.FreeBandMultiLists();
  ApplyWsjtxLink();
  c_.timers.SetTimer(kTimerRigCts, 2001);
}

void ViewStartup::StartRigPollingTimers() {
  const StationSettings::RigCtl& r = c_.settings.station.rigctl;
  // Each row holds the on switch, the interval in tenths of a second and the timer id. The row's
  // position is also the family number given to SetRigPollingFlag, so the rows cannot be reordered
  // freely.
  const struct { int on, tenths, id; } table[] = {
      {r.YaesuGet, r.YaesuTime, 7},
      {r.IcomGet, r.IcomTime, 9},
      {r.TentecGet, r.TentecTime, 17},
      {r.KenwoodGet, r.KenwoodTime, 18},
  };
  for (int family = 0; family < 4; ++family) {
    const auto& row = table[family];
    c_.links.SetRigPollingFlag(family, row.on == 1 ? 1 : 0);
    // Tenths to milliseconds: 5 becomes 500.
    if (row.on == 1) c_.timers.SetTimer(row.id, row.tenths * 100);
  }
}

// Two settings make four cases. WSJTX_datain_auto turns the link on or off, and
// WSJTX_datain_autosel picks the means, 0 for the socket and anything else for the poll timer.
// Switching off undoes only the means now selected. The interval is in seconds, so 15 sets a 15000
// ms timer.
void ViewStartup::ApplyWsjtxLink() {
  const ClusterSettings::AdifIn& a = c_.settings.cluster.adifIn;
  if (a.WSJTX_datain_auto == 1) {
    if (a.WSJTX_datain_autosel == 0)
      c_.links.OpenWsjtxSocket();
    else
      c_.timers.SetTimer(kTimerWsjtxPoll, a.WSJTX_datain_time * 1000);
    c_.form.SetWsjtxButtonOn(true);
  } else {
    if (a.WSJTX_datain_autosel == 0)
      c_.links.CloseWsjtxSocket();
    else
      c_.timers.KillTimer(kTimerWsjtxPoll);
    c_.form.SetWsjtxButtonOn(false);
  }
  c_.links.ClearWsjtxCounters();
  c_.links.UpdateRttyCqButton();
}

void ViewStartup::OpenKeyingPorts() {
  // Whatever is open goes first; then the path that [CW] CW_PORT names.
  for (int rig = 1; rig <= 4; ++rig) {
    // The flags, not the settings, tell what is open: when the settings dialog calls this, the
    // settings may already name another port.
    if (c_.state.cwPortOpen[static_cast<std::size_t>(rig - 1)]) c_.links.CloseCwPort(rig);
    c_.state.cwPortOpen[static_cast<std::size_t>(rig - 1)] = false;
  }
  if (c_.state.usbKeyerOpen) c_.links.Usbif4cwClose();
  c_.state.usbKeyerOpen = false;
  c_.links.ResetWinKeyerLink();

  // Any value other than 1, 2 or 3 leaves every keying port closed.
  switch (c_.settings.station.cw.CW_PORT) {
    case 1: OpenSerialKeyingPorts(); break;
    case 2: OpenUsbKeyer(); break;
    case 3: OpenWinKeyer(); break;
    default: break;
  }
}

void ViewStartup::OpenSerialKeyingPorts() {
  const StationSettings::Cw& cw = c_.settings.station.cw;
  // Key and PTT are released before paddle polling starts, so the rig is not left keyed by
  // whatever state the lines have after opening.
  auto opened = [&](int rig) {
    c_.state.cwPortOpen[static_cast<std::size_t>(rig - 1)] = true;
    c_.links.SerialKeyUp(rig);
    c_.links.SerialPttOff(rig);
    c_.links.StartPaddlePolling(rig);
  };
  if (cw.SerialTX2 == 1) {
    const int ports[] = {cw.COMTX2, cw.COMTX3, cw.COMTX4};
    // Index 0 to 2 stands for rigs 2 to 4, so COMTX2 belongs to rig 2. Each port is tried on its
    // own: one that fails gives a message and the loop goes on.
    for (int i = 0; i < 3; ++i) {
      const std::string name = ComName(ports[i]);
      // Port numbers 0 and -1 count as unused and are passed over without a message.
      if (name == "COM0" || name == "COM-1") continue;
      if (c_.links.OpenCwPort(i + 2, name)) opened(i + 2);
      else Warn("Serial CW Rig" + std::to_string(i + 2) + "送信用" + name + " Port が開けません");
    }
  }
  const std::string main = ComName(cw.COM);
  if (main == "COM0") return;
  // Presence is checked first so that a port missing from the system gets a different message from
  // one that exists but cannot be opened. Either way the ports of rigs 2 to 4 opened above stay
  // open.
  if (!c_.links.IsComPortPresent(main)) {
    Warn("Serial CW送信用" + main + " Port がレジストリに見つかりません");
    return;
  }
  if (c_.links.OpenCwPort(1, main)) opened(1);
  else Warn("Serial CW送信用" + main + " Port が開けません");
}

void ViewStartup::OpenUsbKeyer() {
  const StationSettings::Cw& cw = c_.settings.station.cw;
  // -1 is the failure value; any other result is taken as open.
  if (c_.links.Usbif4cwOpen(0) == -1) {
    Warn("USBIF4CWポートが開けません");
    c_.state.usbKeyerOpen = false;
    return;
  }
  c_.state.usbKeyerOpen = true;
  c_.links.Usbif4cwReleaseOutputs();
  c_.links.Usbif4cwSetSpeed();
  c_.links.Usbif4cwSetPttTimes();
  // Speed and PTT times are set in every case; the version, callback and paddle steps are done
  // only when AMD_KEY is 0.
  if (cw.AMD_KEY != 0) return;
  c_.links.Usbif4cwGetVersion();
  if (cw.USBIF_CALLBACK == 1) c_.links.Usbif4cwSetCallbackWindow();
  c_.links.Usbif4cwSetPaddle(cw.USBIF_PADREV == 1 ? 1 : 0);
}

void ViewStartup::OpenWinKeyer() {
  const std::string port = ComName(c_.settings.station.cw.COM);
  if (port == "COM0") return;
  // The serial port has to be open before the keyer on it is started and given its settings. On
  // failure the link is reset again, and start-up goes on without a keyer.
  if (c_.links.OpenWinKeyerPort(port)) {
    c_.links.OpenWinKeyer();
    c_.links.WinKeyerApplySettings();
  } else {
    Warn("Winkey CW送信用" + port + " Portが開けません");
    c_.links.ResetWinKeyerLink();
  }
}

void ViewStartup::FirstRunCaptions() {
  c_.form.SetControlText(form_ctl::kColumnLabelCall, "Call");
  c_.form.SetControlText(form_ctl::kColumnLabelMyRst, "My RST");
  c_.form.SetControlText(form_ctl::kColumnLabelUrRst, "Ur RST");
  c_.form.SetControlText(form_ctl::kColumnLabelRemarks, J("備考"));
  const EntrySettings::Rem& rem = c_.settings.entry.rem;
  // Pairs by position with form_ctl::kRemarkButtons, so a change of order in one needs the same
  // change in the other.
  const std::string* texts[] = {&rem.QSL_BT, &rem.JARL_BT, &rem.QRP_BT, &rem.MOB_BT, &rem.CALL_Q_BT, &rem.MUL_Q_BT};
  for (int i = 0; i < 6; ++i) c_.form.SetControlText(form_ctl::kRemarkButtons[i], *texts[i]);
  c_.links.LoadSkimmerScanSettings();
  c_.links.InitSubOp();
  if (!c_.state.countryFileOpen) {
    c_.state.countryFileOpen = c_.links.OpenCountryFile();
    // Start-up goes on without the file; the flag stays false so that the state shows it is not
    // open.
    if (!c_.state.countryFileOpen) Warn("Entity検出用ファイルDXCC.mdが開けません");
  }
}

void ViewStartup::ShowBandAndList() {
  // Band.
  const BandCode band = static_cast<BandCode>(c_.settings.entry.currentData.Frequency);
  c_.form.SetCurrentBand(band);
  c_.form.SetControlText(form_ctl::kBandBox, BandText(band, c_.settings.entry.currentData.k1R8MHz == 1));
  c_.links.ResetFreqListSort();
  c_.links.ResetScoreTables();

  // The list's eleven columns with their [Column] widths; the rows go.
  c_.list.LoadColumnWidths(c_.ini);
  int widths[kQsoListColumns];
  // The widths are copied out of the model just loaded from the ini store, so the model and the
  // form's columns start out equal.
  for (int i = 0; i < kQsoListColumns; ++i) widths[i] = c_.list.ColumnWidth(i);
  c_.form.SetQsoListColumns(widths);
  c_.list.Clear();

  // Contest.
  int contest = c_.settings.entry.currentData.Multi;
  c_.form.SetCurrentContest(contest);
  c_.form.SetControlText(form_ctl::kContestLabel, GetContestName(contest));
  if (contest == kContestUserDefined || contest == kContestUserDefinedWithPoints) {
    // On a refusal ChooseUserContest has already changed the form, the settings and the ini store;
    // only this local copy is left to follow.
    if (!ChooseUserContest()) contest = kContestNoMultiCheck;
  }
  if (contest == kContestWaeDxRtty) c_.links.EnableRttyQtcButtons();

  // Needs the band and contest set above, because the scoring reads both from the form.
  FillListAndScores();
  ShowEntryBoxes();
}

// Settles which file defines a user contest. A path from the settings is used as it stands;
// without one the operator is asked, and a cancelled dialog falls back to the contest without
// multiplier check. Returns false only for that fallback.
bool ViewStartup::ChooseUserContest() {
  const int contest = c_.form.CurrentContest();
  const std::string labelHead = J(contest == kContestUserDefined ? "ﾕｰｻﾞ定義 " : "ﾕｰｻﾞ定義点数付 ");
  c_.state.userContestPath = Cut(c_.settings.entry.currentData.MultiUSERTEST, kPathMax - 1);
  // Anything under 4 bytes counts as no path and leads to the dialog; "a.md" is just long enough.
  if (c_.state.userContestPath.size() >= 4) {
    c_.form.SetControlText(form_ctl::kContestLabel, labelHead + UserContestFileTitle(c_.state.userContestPath));
    return true;
  }
  Warn(contest == kContestUserDefined ? "ﾕｰｻﾞ定義ﾏﾙﾁのﾌｧｲﾙ(*.MD)を指定してください"
                                      : "ﾕｰｻﾞ定義ﾏﾙﾁ(点数付)のﾌｧｲﾙ(*.MD)を指定してください");
  FileDialogRequest request;
  request.save = false;
  request.title = J("読み込むユーザ定義ファイルを指定してください");
  request.filter = "LOG Files(*.md)|log.md|All Files(*.*)|*.*||";
  request.defaultExt = "*.md";
  if (std::optional<std::string> chosen = c_.fileDialog.Ask(request)) {
    // The dialog's UTF-8 answer is turned into CP932, the form the settings keep. It goes to the
    // state, the settings and the ini store, so the next start finds it without asking.
    c_.state.userContestPath = Cut(Utf8ToCp932(*chosen), kPathMax - 1);
    c_.settings.entry.currentData.MultiUSERTEST = c_.state.userContestPath;
    c_.form.SetControlText(form_ctl::kContestLabel,
                           labelHead + Cut(UserContestFileTitle(c_.state.userContestPath), 248));
    c_.ini.WriteString("CurrentData", "MultiUSERTEST", c_.state.userContestPath);
    return true;
  }
  // The fallback is written everywhere the contest is kept, the ini store included; otherwise the
  // next start would come back to the same question.
  c_.form.SetCurrentContest(kContestNoMultiCheck);
  c_.settings.entry.currentData.Multi = kContestNoMultiCheck;
  c_.form.SetControlText(form_ctl::kContestLabel, GetContestName(kContestNoMultiCheck));
  c_.ini.WriteInt("CurrentData", "Multi", kContestNoMultiCheck);
  return false;
}

void ViewStartup::FillListAndScores() {
  const EntrySettings::CurrentData& cd = c_.settings.entry.currentData;
  QsoListDisplay display;
  display.utc = cd.DupeUTC != 0;
  display.yearDisp = cd.YearDisp;
  display.show18 = cd.k1R8MHz == 1;
  c_.state.timeBaseUtc = cd.DupeUTC;
  c_.list.FillQsoList(c_.doc.GetQsoList(), display);
  c_.form.ShowQsoListRows();
  c_.form.ApplyListFonts();

  c_.links.ResetWorkedMultis();
  c_.links.LoadPointSettings();
  c_.form.SetControlText(form_ctl::kStatusRight, "");
  c_.form.ClearShownBearing();
  // Comes after the worked multipliers are reset and the point settings loaded, so that the count
  // starts afresh with the right points.
  RecountScores();

  char count[32];
  // A log of 12 QSOs shows "12局".
  std::snprintf(count, sizeof count, "%zu", c_.doc.GetQsoList().size());
  c_.form.SetControlText(form_ctl::kScoreBox, count + J("局"));
  c_.form.ScrollQsoListToEnd();
  c_.form.SetSentExchange(1);
  c_.form.ResetNumberBox();
  c_.form.FillOperatorCombo();
}

void ViewStartup::RecountScores() {
  auto recount = [this](BandCode band) {
    c_.form.RecalcBandPoints(band);
    c_.form.MultiCaptionDispatch(band);
  };
  if (c_.form.CurrentContest() == kContestArrl10m) {
    // The loop changes the form's mode for each of its five passes, 0 to 4, over band code 8. The
    // operator's mode is saved here and put back afterwards, or the form would be left in mode 4.
    const ModeCode mode = c_.form.CurrentMode();
    for (ModeCode m = 0; m <= 4; ++m) {
      c_.form.SetCurrentMode(m);
      recount(8);
    }
    c_.form.SetCurrentMode(mode);
  } else {
    const BandFlags bands = GetBandsInLog(c_.doc.GetQsoList(), c_.box);
    // Bands without a QSO in the log are passed over.
    for (BandCode b = 0; b < kBandCount; ++b)
      if (bands[b]) recount(b);
  }
  // The operator's band is counted last, whether or not the log has it, so the final caption call
  // is the one for the band in use.
  recount(c_.form.CurrentBand());
  c_.form.RefreshAllWindows();
}

void ViewStartup::ShowEntryBoxes() {
  c_.links.ReopenMultiWindows();
  c_.state.formReady = 1;
  c_.form.SetControlText(form_ctl::kStatusLine, "");
  c_.form.SetControlText(form_ctl::kStatusRight, "");
  c_.form.ClearShownBearing();
  c_.form.SetControlText(form_ctl::kCallBox, c_.settings.entry.currentData.JMode == 1 ? "J" : "");
  c_.form.FocusCallBox();
  if (c_.form.CurrentContest() == kContestNoMultiCheck)
    c_.form.SetControlText(form_ctl::kContestLabel, GetContestName(kContestNoMultiCheck));
  c_.form.SetControlText(form_ctl::kRemarksBox, "");
  c_.links.ResetCqRepeat();
  c_.links.UpdateRttyCqButton();
  c_.links.StartRigControl();
  c_.links.InitUdpOutput();
  // Set 0 is loaded in every case; sets 1 to 3 only when rig control is on.
  c_.links.LoadAntennaSwitchSettings(0);
  if (c_.settings.station.rigctl.ONOFF == 1)
    for (int rig = 1; rig <= 3; ++rig) c_.links.LoadAntennaSwitchSettings(rig);
}

void ViewStartup::SoundAndLocator() {
  const StationSettings::Sound& sound = c_.settings.station.sound;
  if (c_.settings.entry.os.OSV < 25) c_.links.ReadMixerMuteStates();
  if (c_.links.StartQsoRecording()) {
    // Exactly one input ends up selected: the microphone for RecIn_Sel 1, line-in for any other
    // value.
    const bool mic = sound.RecIn_Sel == 1;
    c_.links.SelectMicRecording(mic);
    c_.links.SelectLineInRecording(!mic);
  }
  c_.links.MuteLineIn(sound.LineInMute == 1);
  c_.links.MuteMicrophone(sound.LineInMute == 1);
  CheckOwnLocator();
}

// Normalises the operator's own locator and passes it on only when it is well formed. Lengths
// other than 4 and 6, an empty text included, get the last message. A bad locator never stops the
// start-up; it just leaves SetStationLocator uncalled.
void ViewStartup::CheckOwnLocator() {
  std::string gl = c_.settings.entry.myLoc.GL;
  // Only a to z are changed, independent of locale: "pm95" becomes "PM95". The result goes back
  // into the settings even when the check below rejects it.
  for (char& ch : gl)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  c_.settings.entry.myLoc.GL = gl;
  if (gl.size() == 4) {
    if (IsGridLocator4(gl) == 1)
      c_.links.SetStationLocator(gl);
    else
      Warn("自局の4桁のGridLocatorが不正です");
  } else if (gl.size() == 6) {
    if (IsGridLocator6(gl) == 1)
      c_.links.SetStationLocator(gl);
    else
      Warn("自局の6桁のGridLocatorが不正です");
  } else {
    Warn("自局のGridLocatorが異常です");
  }
  c_.form.ClearShownBearing();
}

void ViewStartup::SetOldRuleFlag() {
  // For other contests the method returns without touching the flag.
  if (IsJarlMainContest(c_.form.CurrentContest()) != 1) return;
  c_.state.oldRuleFlag = OldRuleFlagOf(c_.doc);
  c_.links.RepaintScoreWindow();
}

void ViewStartup::RecoverKilledRuns() {
  recovered_ = true;
  LogBackup::StartRecovery recovery = c_.backup.RecoverAtStart();
  c_.state.previousRunKilled = recovery.runs > 0 ? 1 : 0;
  // The notes are held back until ShowRecoveryNotes, because ReopenLatestData may still add one of
  // its own.
  for (std::string& note : recovery.notes) recoveryNotes_.push_back(std::move(note));
  runNotes_ = std::move(recovery.runNotes);
}

void ViewStartup::ReopenLatestData() {
  // The keeper decides which log the operator goes on with; the view asks and shows it.
  const EntrySettings::CurrentData& cd = c_.settings.entry.currentData;
  StartLogQuestion question;
  question.logOnCommandLine = c_.logOnCommandLine;
  question.reopenLogs = cd.QSOdata24h == 1;
  question.cleanExitRecent = CleanExitWithinADay(cd.CloseTime, c_.clock.NowUtc());
  question.closeName = Cp932ToUtf8(Cut(c_.ini.GetString("CurrentData", "CloseFname", ""), kPathMax - 1));
  question.closeModified = c_.ini.GetInt("CurrentData", "CloseDocMod", 0) != 0;
  const StartLogAnswer answer = c_.backup.DecideStartLog(question);
  bool loaded = false;
  // The keeper can ask for a reopen and the file still be gone; loaded then stays false and the
  // document is left as it is.
  if (answer.reopen && FileExists(answer.load)) {
    // Set only around the load, so that the update the document triggers meanwhile returns at
    // once.
    loadingLatestData_ = true;
    loaded = c_.doc.LoadLogFile(answer.load, false);  // not a file the operator opened
    loadingLatestData_ = false;
  }
  if (loaded) {
    c_.doc.SetModifiedFlag(answer.modified);
    // The file read may be a copy kept by the keeper, so the document is given the keeper's name
    // for the log instead of the path just loaded.
    c_.doc.SetPathName(answer.name, false);
  }
  // The keeper hears the outcome, failure included, but only if it had asked for a reopen.
  if (answer.reopen) c_.backup.StartLogOpened(loaded);
  // A note that goes with a reopen is dropped when the load failed, since it would speak of a log
  // that is not open. With no reopen asked for, the note is kept.
  if (!answer.note.empty() && (loaded || !answer.reopen)) recoveryNotes_.push_back(answer.note);
  // Set whatever the outcome, so the question is put once per run.
  c_.state.LatestDataReopened = 1;
  if (loaded) {
    // Has to be cleared before the call below; otherwise the inner pass would count as a first run
    // and open the ports and windows again.
    c_.state.InitialUpdatePending = 0;
    OnInitialUpdate();
  }
}

void ViewStartup::ShowRecoveryNotes() {
  ShowNotes();
  // Told, and the log this run goes on with is open: the recovered journals may go.
  c_.backup.RecoveryTold();
}

void ViewStartup::ShowNotes() {
  if (recoveryNotes_.empty() && runNotes_.empty()) return;
  // Only a run before that left something behind is said to have ended badly.
  std::string text = recoveryNotes_.empty() ? "" : "前回のQUELBRIXは正常に終了しませんでした。";
  for (const std::string& note : recoveryNotes_) text += "\r" + note;
  // Run notes alone start without a line break: two of them give "a\rb". After the heading, each
  // one starts on a new line.
  for (const std::string& note : runNotes_) text += (text.empty() ? "" : "\r") + note;
  // Both lists are emptied before the box is shown, so a call made while it is open finds nothing
  // to tell twice.
  recoveryNotes_.clear();
  runNotes_.clear();
  Warn(text);
}

void ViewStartup::LoadBandPlan() {
  // A band plan belonging to the contest wins; the general DX or JA plan is loaded only when there
  // is none.
  if (c_.links.LoadContestBandPlan()) return;
  if (IsDxContest(c_.form.CurrentContest()) == 1)
    c_.links.LoadDxBandPlan();
  else
    c_.links.LoadJaBandPlan();
}

}  // namespace qbx
