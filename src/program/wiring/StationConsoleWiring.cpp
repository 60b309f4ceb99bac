/*
 * Builds the antenna-switch server links, the manual switch windows and the SO2R console's links,
 * and carries out the commands that open them. The constructor sets up the server links first,
 * then wires the two kinds of window, and hands the server to the telnet sessions last. The
 * windows are made later by creators left with the factory, and their callbacks read the view and
 * the settings at the time of the call. Telnet, the rig wiring and the factory keep pointers or
 * callbacks into this object, so the destructor takes all of them back before the members go.
 */
#include "program/wiring/StationConsoleWiring.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <array>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "dupe/SubDupeWindowModel.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/SerialPort.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/ModuleNet.h"
#include "platform/ui/QtTimerService.h"
#include "rig/RigComponent.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/ui/WindowFonts.h"
#include "station/AntennaServerLinks.h"
#include "station/AntennaSwitches.h"
#include "station/So2rConsole.h"
#include "station/StationCommands.h"
#include "station/StationRigSelect.h"
#include "station/ui/DlgAntManualSw.h"
#include "station/ui/DlgAntSw.h"
#include "station/ui/DlgSo2r.h"
#include "view/EntryView.h"
#include "view/LogDupeCheck.h"
#include "view/PickerLayout.h"
#include "view/ui/MainFrame.h"
#include "view/ui/QtEntryPickers.h"
#include "program/wiring/CqRepeatVoice.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/RigWiring.h"
#include "program/wiring/TelnetWiring.h"
#include "windows/CommonDialogs.h"
#include "windows/ui/ChildWindowQt.h"
#include "windows/ui/CommonDialogsQt.h"

namespace qbx {

// Stands between the server links and the skimmer: each call is noted and then passed on, so the
// note is there even while the skimmer is still at work.
class ScanAntennaCalls : public ISkimmerScanAntenna {
 public:
  explicit ScanAntennaCalls(TelnetWiring& telnet) : telnet_(telnet) {}
  void InitSkimmerScanAntenna(int session) override {
    calls.push_back(session);
    telnet_.Skimmer().InitSkimmerScanAntenna(session);
  }
  // Holds one entry per call, so a session asked for twice stands here twice. This class never
  // empties it.
  std::vector<int> calls;

 private:
  TelnetWiring& telnet_;
};

// The manual windows through the view's child windows.
class StationConsoleWiring::ManualWindows : public IAntennaSwitchWindows {
 public:
  explicit ManualWindows(ProgramParts& p) : p_(p) {}
  // The switch number picks the slot under the shared window id, so each switch has a window of
  // its own. Without child windows every switch counts as closed.
  bool IsOpen(int sw) const override { return p_.windows && p_.windows->HasWindow(ChildWindowId::kAntSw, sw); }
  void OpenAntennaSwitchWindow(int sw) override {
    if (p_.windows) p_.windows->Open(ChildWindowId::kAntSw, sw);
  }
  // A switch whose window is closed is passed over, so callers need not ask IsOpen first.
  void RefreshAntennaSwitchWindow(int sw) override {
    if (CDlgANTmanualSW* w = Window(sw)) w->Refresh();
  }
  void CloseAntennaSwitchWindow(int sw) override {
    // Closing a switch without an open window does nothing.
    if (!p_.windows || !p_.windows->HasWindow(ChildWindowId::kAntSw, sw)) return;
    if (IChildWindow* w = p_.windows->Window(ChildWindowId::kAntSw, sw)) w->DestroyWindow();
    // The slot is told of the close even when Window gave null above, since HasWindow had reported
    // it as taken.
    p_.windows->OnChildWindowClosed(ChildWindowId::kAntSw, sw);
  }
  // Goes through all the switches and renews the caption of those with a window, leaving its other
  // contents to Refresh.
  void RefreshTitles() {
    for (int sw = 0; sw < kAntennaSwitchCount; ++sw) {
      if (CDlgANTmanualSW* w = Window(sw)) w->RefreshTitle();
    }
  }
  // Indexed by switch number and filled by the creator in WireManualWindows. The array does not
  // own the windows: a QPointer turns null by itself when its window is destroyed, so no entry is
  // left dangling.
  std::array<QPointer<CDlgANTmanualSW>, kAntennaSwitchCount> windows;

 private:
  // The range is checked before the array is indexed. A number out of range and a closed window
  // both give null, so the callers need one test for the two.
  CDlgANTmanualSW* Window(int sw) const {
    if (sw < 0 || sw >= kAntennaSwitchCount) return nullptr;
    return windows[static_cast<std::size_t>(sw)].data();
  }
  ProgramParts& p_;
};

// The console's sub-band check: the sub-dupe window's check on the console's own call, band
// and mode.
class StationConsoleWiring::SubCheck : public ISo2rSubCheck {
 public:
  // The check starts on band 0 and mode 0 and stays there until SetBandMode is called.
  SubCheck(SubDupeLinks links) : check_(std::move(links), 0, 0) {}
  int CheckDupe() override { return check_.CheckDupe(); }
  void ClearResult() override { check_.ClearResult(); }
  void ResetCall() override { check_.ResetCall(); }
  void EditCall(const std::string& text) override { check_.EditCall(text); }
  void SetBandMode(int band, int mode) override { check_.SetBandMode(band, mode); }
  const std::string& Call() const override { return check_.Call(); }
  const std::string& Result() const override { return check_.Result(); }
  bool ResultFlag() const override { return check_.ResultFlag(); }
  int Band() const override { return check_.Band(); }
  int Mode() const override { return check_.Mode(); }
  const SubDupeLinks& Links() const { return check_.Links(); }

 private:
  SubDupeCheck check_;
};

// Null until WireSo2r has made the check, which is the case while the constructor is still wiring
// the manual windows.
const SubDupeLinks* StationConsoleWiring::SubCheckLinks() const { return subCheck_ ? &subCheck_->Links() : nullptr; }

StationConsoleWiring::StationConsoleWiring(ProgramParts& p, TelnetWiring& telnet, RigWiring& rig)
    : p_(p), rig_(rig), telnet_(telnet) {
  // From here on the command table can call OnCommand on this object.
  p_.commands.AddAll(Commands(), "station consoles", [this](int c) { return OnCommand(c); });
  sockets_ = std::make_unique<ModuleTcpClientFactory>();
  serverTimers_ = std::make_unique<QtTimerService>();
  scan_ = std::make_unique<ScanAntennaCalls>(telnet);
  AntennaServerLinks::Links links;
  links.showStatus = [this](const std::string& text) {
    // The view is looked up for each reply, and a status that comes while there is none is
    // dropped.
    if (p_.view) p_.view->Lines().SetMultiStatus(text, 0);
  };
  server_ = std::make_unique<AntennaServerLinks>(*sockets_, *serverTimers_, *scan_, std::move(links));
  // Each link has its own pair of keys with the link's number at the end: link 0 reads
  // SKimmerScanNetIP0 and SKimmerScanNetport0. The odd capital K belongs to the key and has to
  // stay, or stored settings would no longer be found under the same spelling.
  for (int a = 0; a < kAntennaServerLinks; ++a) {
    const std::string n = std::to_string(a);
    server_->SetServer(a, ReadTextSetting(p_.ini, "TelnetSetting", "SKimmerScanNetIP" + n),
                       ReadIntSetting(p_.ini, "TelnetSetting", "SKimmerScanNetport" + n));
  }
  WireManualWindows();
  WireSo2r();
  // Telnet gets the server last, when its endpoints are set and both kinds of window are wired.
  telnet_.SetAntennaServer(server_.get());
}

// First the outside users let go, then the links are closed. The members are destroyed after this
// body in the reverse of their declaration, so server_ goes before the scan, the timers and the
// sockets it was built on.
StationConsoleWiring::~StationConsoleWiring() {
  telnet_.SetAntennaServer(nullptr);
  rig_.SetAntennaWindows(nullptr);
  rig_.So2r().SetLinks({});
  rig_.So2r().SetSubCheck(nullptr);
  rig_.So2r().SetWindow(nullptr);
  if (p_.childFactory) {
    // The creators made here capture this. Creators that return null take their place, so a later
    // request for these windows does not reach a destroyed object.
    for (ChildWindowId id : {ChildWindowId::kSo2r, ChildWindowId::kAntSw})
      p_.childFactory->SetCreator(id, [](const ChildWindowRequest&) -> QWidget* { return nullptr; });
  }
  // The sockets and timers are still alive here, as the links may need them for closing.
  server_->CloseAll();
}

const std::vector<int>& StationConsoleWiring::ScanAntennaInits() const { return scan_->calls; }

// Gives the rig side a way to open, refresh and close the manual windows, and the factory the
// creator that makes them. The creator notes each new window in manual_, which is how a later
// refresh finds it, so manual_ has to exist first.
void StationConsoleWiring::WireManualWindows() {
  manual_ = std::make_unique<ManualWindows>(p_);
  rig_.SetAntennaWindows(manual_.get());
  p_.childFactory->SetCreator(ChildWindowId::kAntSw, [this](const ChildWindowRequest& request) -> QWidget* {
    // A fresh set of links is made for each window and moved into it. The callbacks inside capture
    // this, not the local l.
    AntennaWindowLinks l;
    l.switches = &rig_.Antennas();
    l.ini = &p_.ini;
    l.rigControlOn = [this] { return p_.settings.station.rigctl.ONOFF == 1; };
    l.rigCaption = [this](int rig) { return p_.view ? p_.view->Services().rig->GetRigCaption(rig) : std::string(); };
    l.highlight = [this] { return p_.settings.colours.mainColor.BtnSel; };
    l.font = [this] { return WindowFont(p_.ini, "ANTsw", p_.view ? p_.view->Layout().DisplayScaleY() : 1.0); };
    l.askName = [this](QWidget*, const std::string& caption, const std::string& prompt,
                       const std::string& current) -> std::optional<std::string> {
      if (!p_.commonDialogs) return std::nullopt;
      std::string text = current;
      // InputGeneral works on the copy in text, and 1 means the entry was accepted. Any other
      // result gives no value, which keeps a cancelled box apart from an accepted empty name.
      if (p_.commonDialogs->InputGeneral(caption, prompt, text) != 1) return std::nullopt;
      return text;
    };
    l.refocusEntry = [this] {
      if (p_.view) p_.view->RefocusCurrentBox();
    };
    auto* window = new CDlgANTmanualSW(p_.windows, std::move(l), request);
    // A window with a number outside the switches is still returned but not noted, so the refresh
    // calls do not reach it.
    if (request.number >= 0 && request.number < kAntennaSwitchCount)
      manual_->windows[static_cast<std::size_t>(request.number)] = window;
    return window;
  });
}

// Wires the console in three steps: the sub-band check, the links into the view and the settings,
// and the creator of its window. The check is handed over before the links, and the window gets
// the same console by reference.
void StationConsoleWiring::WireSo2r() {
  So2rConsole& console = rig_.So2r();
  SubDupeLinks check;
  // The console brings its own call, band and mode, while the dupe mode and the contest are the
  // entry view's at the time of the call. No value means that no earlier QSO was found; otherwise
  // the text describes the one found.
  check.findWorkedBefore = [this](const std::string& call, BandCode band, ModeCode mode) -> std::optional<std::string> {
    const DupeLookup q{call, band, p_.view->State().dupeMode, mode, p_.view->State().contest, {}, p_.clock.NowUtc()};
    if (const std::optional<QsoPos> found = p_.dupe.FindQso(q)) return p_.dupe.FormatWorkedBefore(*found);
    return std::nullopt;
  };
  check.jMode = [this] { return p_.view->State().jMode == 1; };
  check.beepMode = [this] { return p_.view->Settings().beepMode == 1; };
  check.beep = [] { QApplication::beep(); };
  subCheck_ = std::make_unique<SubCheck>(std::move(check));
  console.SetSubCheck(subCheck_.get());

  So2rConsole::Links l;
  l.activeRig = [this] { return rig_.Active().Get(); };
  l.rigCaption = [this](int rig) { return p_.view ? p_.view->Services().rig->GetRigCaption(rig) : std::string(); };
  // The rig changes first, so that the RIG1 / RIG2 command skips its band push; the console
  // then hands on the band and mode of the rig it left.
  l.selectRig = [this](int rig) {
    rig_.Active().Set(rig);
    // Rig 2 maps to the RIG2 command and any other number to RIG1.
    rig_.OnCommand(rig == 2 ? station_cmd::kRig2 : station_cmd::kRig1);
  };
  l.cycleActiveRig = [this] { rig_.ViewRig().CycleActiveRig(); };
  l.entryBand = [this] { return static_cast<int>(p_.view->State().band); };
  l.entryMode = [this] { return static_cast<int>(p_.view->State().mode); };
  l.notifyBandModeChange = [this](int band, int mode) { rig_.Station().NotifyBandModeChange(band, mode, 0.0, 0); };
  l.runMode = [this] { return p_.view->State().runMode == 1; };
  l.endRunMode = [this] { p_.view->State().runMode = 0; };
  l.rebuildTitle = [this] { p_.view->UpdateMainFrameTitle(); };
  l.setEntryCall = [this](const std::string& call) { p_.view->SetBoxText(kCtlCallBox, call); };
  l.stopCqRepeat = [this] { p_.view->Running().StopCqRepeat(); };
  l.focusNumberBox = [this] {
    if (p_.frame) p_.frame->activateWindow();
    p_.view->FocusNumberBox();
  };
  l.focusEntryCall = [this] {
    if (p_.frame) p_.frame->activateWindow();
    p_.view->FocusCallBox();
  };
  l.skipNoTx = [this] { p_.settings.station.rigctl.SkipNONTX = 1; };
  l.cqCount = [this] { return p_.settings.entry.currentData.CQREPEATN; };
  l.cqIntervalTenths = [this] { return p_.settings.entry.currentData.CQREPEAT10; };
  // The number goes into the live settings, where cqCount reads it at once, and into the ini file,
  // so that it lasts beyond this run. The interval below is stored in the same two places.
  l.storeCqCount = [this](int n) {
    p_.settings.entry.currentData.CQREPEATN = n;
    WriteIntSetting(p_.ini, "CurrentData", "CQREPEATN", n);
  };
  l.storeCqIntervalTenths = [this](int n) {
    p_.settings.entry.currentData.CQREPEAT10 = n;
    WriteIntSetting(p_.ini, "CurrentData", "CQREPEAT10", n);
  };
  l.focusOnCq = [this] { return p_.settings.entry.currentData.FocusSO2RCQ == 1; };
  console.SetLinks(std::move(l));

  p_.childFactory->SetCreator(ChildWindowId::kSo2r, [this](const ChildWindowRequest& request) -> QWidget* {
    So2rWindowLinks w;
    // The colours are looked up at each call, so a changed colour shows at the next drawing
    // without making the window again.
    w.colour = [this](int which) -> std::uint32_t {
      const auto& c = p_.settings.colours;
      switch (static_cast<So2rColour>(which)) {
        case So2rColour::kRig1: return c.so2rColor.Rig1;
        case So2rColour::kRig2: return c.so2rColor.Rig2;
        case So2rColour::kStereo: return c.so2rColor.Stereo;
        case So2rColour::kBtnSel: return c.mainColor.BtnSel;
        case So2rColour::kDupe: return c.mainColor.Dupe;
        case So2rColour::kCallBox: return c.QsoListBackground();
      }
      // Reached for a number that matches none of the cases, which then gets white.
      return 0xFFFFFFu;
    };
    w.dispFont = [this] { return WindowFont(p_.ini, "Disp", p_.view->Layout().DisplayScaleY()); };
    w.dupeFont = [this] { return WindowFont(p_.ini, "Dupe", p_.view->Layout().DisplayScaleY()); };
    w.bandText = [this](int band) {
      return std::string(BandText(static_cast<BandCode>(band), p_.view->Settings().band18MHz == 1));
    };
    w.modeText = [](int mode) { return std::string(ModeText(static_cast<ModeCode>(mode))); };
    w.pickBand = [this](QWidget*, int band) { return PickerBandOfResult(p_.pickers->RunBandPicker(band)); };
    w.pickMode = [this](QWidget*, int mode) { return PickerModeOfResult(p_.pickers->RunModePicker(mode)); };
    w.countdown = [this] {
      const CqRepeatState& cq = p_.timerState.cqRepeat;
      // The pause and the length of the voice message are both in tenths of a second, so times 100
      // gives milliseconds: a pause of 30 and a message of 25 make 55 tenths, or 5500 ms. The cast
      // comes before the sum, so the arithmetic is done in 64 bits.
      const std::int64_t pauseMs = (static_cast<std::int64_t>(cq.pause) + CqRepeatVoiceTenthsNow(p_)) * 100;
      return So2rCountdownText(cq.on == 1, cq.repeatsLeft, cq.armedAtMs, pauseMs, p_.clock.NowMs());
    };
    w.runModeCw = [this] { return p_.view->State().runMode == 1 && p_.view->State().mode == kModeCW; };
    w.rigControlOn = [this] { return p_.settings.station.rigctl.ONOFF == 1; };
    w.toggleRunMode = [this] {
      // Any value other than 1 counts as off, so the first toggle turns it to 1. The frame title
      // is then built again from the new state.
      p_.view->State().runMode = p_.view->State().runMode == 1 ? 0 : 1;
      p_.view->UpdateMainFrameTitle();
    };
    w.stopAllSending = [this] { p_.view->Sending().StopAllSending(); };
    w.fillPartial = [this](const std::string& call) { p_.dupe.FillPartialCheckList(call, 1); };
    w.selectedPartialCall = [this] {
      const std::optional<PartialPick> pick = p_.dupe.SelectedPartialRow();
      // No selected row gives an empty call.
      return pick ? pick->call : std::string();
    };
    // Only the sign of step counts: -3 moves back by one row just as -1 does, and 0 moves forward
    // like a positive step.
    w.partialRow = [this](int step) {
      if (step < 0) {
        p_.view->PartialRows().SelectPrevPartialRow();
      } else {
        p_.view->PartialRows().SelectNextPartialRow(0);
      }
    };
    w.cancelKey = [this] { return p_.settings.entry.currentData.TabCanMode; };
    // Keeps the client size under the two keys that the creator reads below when the window is
    // next made.
    w.storeClientSize = [this](int width, int height) {
      WriteIntSetting(p_.ini, "Settings", "SO2Rwsizex", width);
      WriteIntSetting(p_.ini, "Settings", "SO2Rwsizey", height);
    };
    w.warn = [this](const std::string& text) { p_.box.Show(text, "Warning", MB_OK | MB_ICONEXCLAMATION); };
    // Read anew for each window, so a change of this setting takes effect when the console is next
    // opened.
    const bool autoSelect = ReadIntSetting(p_.ini, "RIGCTL", "AUTO") == 1;
    return new CDlgSO2R(p_.windows, rig_.So2r(), std::move(w), request, autoSelect,
                        ReadIntSetting(p_.ini, "Settings", "SO2Rwsizex"),
                        ReadIntSetting(p_.ini, "Settings", "SO2Rwsizey"));
  });
}

void StationConsoleWiring::OnAntennaSwitchSettings(int sw) {
  if (sw < 0 || sw >= kAntennaSwitchCount) return;
  AntennaSwitches& switches = rig_.Antennas();
  // The dialog can open the switch's manual window while it is still up, through the same path the
  // rig side uses.
  CDlgANTsw dialog(switches, sw, EnumComPorts(rig_.Ports()),
                   [this](int s) { manual_->OpenAntennaSwitchWindow(s); }, p_.FrameWidget());
  // A runner set from outside replaces the modal loop and gives the answer itself. The switches
  // get the dialog's data only after OK.
  const bool ok = dialogRun_ ? dialogRun_(dialog) : dialog.exec() == QDialog::Accepted;
  if (ok) switches.ApplyDialog(sw, dialog.Data(), dialog.EnabledAtOpen());
}

std::span<const int> StationConsoleWiring::Commands() {
  // The array is static, so the span stays valid after the return.
  static constexpr int kCommands[] = {station_cmd::kShowSo2r,          station_cmd::kAntennaSettings[0],
                                      station_cmd::kAntennaSettings[1], station_cmd::kAntennaSettings[2],
                                      station_cmd::kAntennaSettings[3]};
  // The list above names the four settings commands one by one. A table of another size stops the
  // build until the list follows it.
  static_assert(std::size(station_cmd::kAntennaSettings) == 4);
  return kCommands;
}

// The place of a command in the table is its switch number: kAntennaSettings[2] opens the dialog
// of switch 2. The table must therefore have an entry for every switch the loop visits.
bool StationConsoleWiring::OnCommand(int command) {
  if (command == station_cmd::kShowSo2r) {
    // The command counts as carried out even when there are no child windows to show it in.
    if (p_.windows) p_.windows->OnShowSo2r();
    return true;
  }
  for (int sw = 0; sw < kAntennaSwitchCount; ++sw) {
    if (command != station_cmd::kAntennaSettings[sw]) continue;
    OnAntennaSwitchSettings(sw);
    return true;
  }
  return false;
}

}  // namespace qbx
