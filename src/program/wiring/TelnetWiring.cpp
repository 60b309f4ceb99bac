/*
 * Joins the telnet session table, the skimmer scan and the telnet windows to the menu, the
 * frequency list, the entry view and the settings. A received line enters through the sink
 * interface and goes straight to the list's spot intake, while a click on a line in a window
 * travels as a message posted to the entry view. The scan, the windows and the dialogs get structs
 * of links whose lambdas look up the session, window or antenna server at the moment of the call,
 * so a window or the server may be absent. The constructor hands such callbacks out, and the
 * destructor deletes the windows before it closes the sessions they use.
 */
#include "program/wiring/TelnetWiring.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include "app/AppStartup.h"
#include "cluster/ClusterCommandText.h"
#include "cluster/FreqListComponent.h"
#include "cluster/ui/DlgTelnetHostList.h"
#include "cluster/ui/DlgTelnetMain.h"
#include "cluster/ui/DlgTelnetModeFreq.h"
#include "cluster/ui/DlgSkimmerSet.h"
#include "cluster/ui/DlgTelnetSet.h"
#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/ModuleNet.h"
#include "settings/appearance/FontFamilies.h"
#include "settings/catalogue/SettingsTable.h"
#include "station/AntennaServerLinks.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/ViewMessages.h"
#include "view/ui/DlgFMset.h"
#include "program/wiring/ProgramPlace.h"
#include "settings/catalogue/HiddenFeature.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/RigWiring.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

// The order of the steps matters: the session table takes the socket factory by reference, so the
// factory is chosen first, and the scan's links reach the sessions through the table, so the table
// is built before the scan.
TelnetWiring::TelnetWiring(ProgramParts& p, const ProgramPlace& place, RigWiring& rig) : p_(p), rig_(rig) {
  p_.commands.AddAll(Commands(), "telnet", [this](int c) { return OnCommand(c); });
  extraOptions_ = HiddenFeatureOn(p_.ini);
  sockets_ = &PlaceOr<ModuleTcpClientFactory>(place.sockets, ownSockets_);
  interfaces_ = &PlaceOr<ModuleNetworkInterfaces>(place.interfaces, ownInterfaces_);
  // Both bases are private, so the conversion to them has to be made here inside the class;
  // make_unique stands outside it and could not convert *this.
  ITelnetLineSink& lines = *this;
  ITelnetSessionHooks& hooks = *this;
  sessions_ = std::make_unique<TelnetSessionTable>(*sockets_, lines, hooks);
  skimmer_ = std::make_unique<SkimmerScan>(ScanLinks());
  rig_.List().SetSkimmerScan(skimmer_.get());
  if (p_.frameView) p_.frameView->SetTelnetCount([this] { return ConnectedCount(); });
  if (p_.childFactory) {
    p_.childFactory->SetCreator(ChildWindowId::kTelnet, [this](const ChildWindowRequest& request) -> QWidget* {
      const int n = request.number;
      auto* window = new CDlgTelnetMain(p_.windows, request, Session(n), Services());
      // The slot is a QPointer, so it turns null by itself when the window is deleted, whoever
      // deletes it.
      windows_[static_cast<std::size_t>(n)] = window;
      // Runs after the slot is filled, because the scan's hasWindow link asks Window(n), which
      // would still answer null for the new window.
      SkimmerWindowCreated(n);
      return window;
    });
  }
  // Spotting a station ("DX <kHz> <call>") goes into the Main window's input line.
  rig_.List().Spotting().SetMainTelnetInput(
      [this] {
        // A window that exists but is hidden counts as absent, so a spot command is not put where
        // the operator cannot see it.
        CDlgTelnetMain* w = Window(0);
        return w && w->isVisible() ? 1 : 0;
      },
      [this](const std::string& command) {
        if (CDlgTelnetMain* w = Window(0)) {
          // The command is held in code page 932 and is converted for Qt. It replaces what the
          // input line held; nothing is sent here.
          w->Input()->setText(FromCp932(command));
          w->Input()->setFocus();
        }
      });
}

// The creator is replaced first, so that no later request can reach this object. The windows go
// next, while the sessions they were built on are still there.
TelnetWiring::~TelnetWiring() {
  if (p_.childFactory)
    p_.childFactory->SetCreator(ChildWindowId::kTelnet, [](const ChildWindowRequest&) -> QWidget* { return nullptr; });
  if (p_.frameView) p_.frameView->SetTelnetCount(nullptr);
  for (auto& w : windows_) {
    // A window that is already gone reads as null and is skipped, so no window is deleted twice.
    if (auto* window = qobject_cast<QWidget*>(w.data())) {
      if (auto* telnet = dynamic_cast<CDlgTelnetMain*>(window)) telnet->Detach();
      delete window;
    }
  }
  // Closed here rather than left to the member destructors: members are destroyed in reverse order
  // of declaration, so skimmer_ would go before sessions_, and the session hook CloseSkimmerPort
  // uses skimmer_.
  sessions_->CloseAll();
  // The list was given a bare pointer, so it is taken back before skimmer_ is destroyed.
  rig_.List().SetSkimmerScan(nullptr);
}

// Runs in the constructor, when antennaServer_ is still null. The lambdas therefore capture this
// and test the pointer on each call, so a server set later is reached without building the links
// again.
SkimmerScanLinks TelnetWiring::ScanLinks() {
  SkimmerScanLinks l;
  l.ini = &p_.ini;
  l.ports = &rig_.Ports();
  ViewTimerState& t = p_.timerState;
  // These are addresses inside the view's timer state, not copies: the scan and the view's clock
  // work on the same running flag, seconds and settings.
  l.clock = {&t.skimmerScanRunning, &t.skimmerScanSeconds, &t.settings.skimmerScanMode, &t.settings.skimmerScanTpitch};
  l.sendTelnetText = [this](int n, std::string_view text) { Session(n).SendTelnetText(text); };
  l.hasWindow = [this](int n) { return Window(n) != nullptr; };
  l.connected = [this](int n) { return Session(n).connected(); };
  l.hasSocket = [this](int n) { return Session(n).hasConnection(); };
  l.operatingBand = [this] { return p_.view ? p_.view->State().band : kBandNone; };
  l.activeRig = [this] { return rig_.Active().Get(); };
  l.warn = [this](const std::string& text) { p_.box.Show(text, kAppCaption, MB_OK | MB_ICONEXCLAMATION); };
  l.connectAntSw = [this](int n) {
    if (antennaServer_) antennaServer_->ConnectAntSwSocket(n);
  };
  l.sendAntSw = [this](int n, std::string_view text) {
    if (antennaServer_) antennaServer_->SendAntSwCommand(n, text);
  };
  l.antSwConnected = [this](int n) { return antennaServer_ && antennaServer_->Connected(n); };
  l.bandFilterEnabled = [this] { return p_.settings.cluster.telnetSetting.BANDFIL_ENABLE; };
  // A position outside the button list gives 0; with 5 buttons, positions 0 to 4 are read, and -1
  // or 5 gives 0.
  l.bandFilterChoice = [this](int position) {
    const auto& buttons = p_.settings.cluster.telnetSetting.BandFilterButton;
    return position >= 0 && position < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(position)] : 0;
  };
  l.sendMainTelnetMacro = [this](int choice) { SendMainTelnetMacro(choice); };
  return l;
}

void TelnetWiring::SkimmerWindowCreated(int n) {
  skimmer_->LoadSkimmerScanSettings();
  // When the port does not open, the operator is told and the same-band line is left as it was;
  // the window itself is still created.
  if (!skimmer_->OpenSkimmerAntennaPort(n)) {
    p_.box.Show(SkimmerPortErrorText(n), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  skimmer_->UpdateSkimmerSameBandLine();
}

// Called by the session table as a hook; it does nothing until an antenna server has been set.
void TelnetWiring::CloseAntennaLink(int session) {
  if (antennaServer_) antennaServer_->CloseAntSwSocket(session);
}

void TelnetWiring::CloseSkimmerPort(int session) { skimmer_->CloseSkimmerAntennaPort(session); }

void TelnetWiring::ConnectTelnet(int n, const std::string& host, const std::string& port, const std::string& node) {
  // A number outside 0 to kTelnetSessionCount - 1 is dropped without a message, before it can
  // reach the table.
  if (n < 0 || n >= kTelnetSessionCount) return;
  Session(n).ConnectTelnet(host, port, node);
}

void TelnetWiring::CloseTelnetSession(int n, bool drain) {
  if (n < 0 || n >= kTelnetSessionCount) return;
  Session(n).CloseTelnetSession(drain);
}

bool TelnetWiring::IsEthernetConnected() {
  // The qbx:: is needed, because the plain name would find this method instead of the free
  // function. A result other than 1 counts as not connected.
  const bool connected = qbx::IsEthernetConnected(*interfaces_) == 1;
  // The interfaces unread for a reason (the network module refused): said once, in one box.
  if (const std::string why = interfaces_->Refused(); !connected && !why.empty() && !interfacesRefusalSaid_) {
    // Set before the box is shown, so a call made while the box is open does not bring up a second
    // one. It is not reset, so later refusals stay silent.
    interfacesRefusalSaid_ = true;
    p_.box.Show(J("ネットワークの接続を調べられません: ") + why, kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  }
  return connected;
}

void TelnetWiring::SendMainTelnetMacro(int slot) {
  if (slot < 1 || slot > 8) return;
  const int k = slot + 3;
  // Read from the store on each send, so an edited button takes effect at once. The text is cut to
  // its limit before CR LF is added, so the line end survives the cut.
  const std::string text = CutCp932(p_.ini.GetString("TelnetSendBtn", std::to_string(k), DefaultTelnetButtonCommand(k)),
                                    kTelnetButtonCommandMax);
  Session(0).SendTelnetText(text + "\r\n");
}

CDlgTelnetMain* TelnetWiring::Window(int n) const {
  if (n < 0 || n >= kTelnetSessionCount) return nullptr;
  // An empty slot gives null as well, so callers must test the result.
  return dynamic_cast<CDlgTelnetMain*>(windows_[static_cast<std::size_t>(n)].data());
}

// The constructor registers exactly this list, so a command added to OnCommand must be added here
// too. The array is static because the returned span only points at it.
std::span<const int> TelnetWiring::Commands() {
  static constexpr int kCommands[] = {kCmdShowTelnet,         kCmdShowTelnetSub1,     kCmdShowTelnetSub1 + 1,
                                      kCmdShowTelnetSub1 + 2, kCmdShowTelnetSub1 + 3, kCmdShowTelnetSub1 + 4,
                                      kCmdShowTelnetSub1 + 5, kCmdShowTelnetSub1 + 6, kCmdShowTelnetSub1 + 7,
                                      kCmdShowTelnetSub1 + 8, kCmdResetTelnet,        kCmdFontTelnet};
  return kCommands;
}

bool TelnetWiring::OnCommand(int command) {
  if (command == kCmdShowTelnet) {
    if (p_.windows) p_.windows->ShowTelnetWindow(0);
    return true;
  }
  // The nine ids must be consecutive: the first opens window 1 and the first plus 8 opens window
  // 9, window 0 being the main one. The command counts as handled even when there are no child
  // windows.
  if (command >= kCmdShowTelnetSub1 && command < kCmdShowTelnetSub1 + 9) {
    if (p_.windows) p_.windows->ShowTelnetWindow(command - kCmdShowTelnetSub1 + 1);
    return true;
  }
  if (command == kCmdResetTelnet) {
    if (p_.windows) p_.windows->ResetPosition(command);
    return true;
  }
  if (command == kCmdFontTelnet) {
    OnFontTelnet();
    return true;
  }
  return false;
}

void TelnetWiring::OnFontTelnet() {
  const FontFamilyRow* row = FontFamilyOfCommand(kCmdFontTelnet);
  // Without a font row, or when the font command returns false, the open windows are left alone.
  if (!row || !RunFontCommand(p_.ini, p_.fontChooser, *row)) return;
  for (int n = 0; n < kTelnetSessionCount; ++n) {
    if (CDlgTelnetMain* w = Window(n)) {
      w->ApplyFonts();
      w->LayoutControls();
    }
  }
}

void TelnetWiring::TakeTelnetLine(std::string_view line, int session) {
  // Services' forceSpot makes the same call with 1 in place of the 0 and the window's rig number
  // in place of the 1.
  rig_.List().Intake().TakeSpotLine(std::string(line), 0, 1, session);
}

void TelnetWiring::ShowTelnetMessage(const std::string& text) { p_.box.Show(text, kAppCaption, MB_OK); }

void TelnetWiring::TelnetBeep() {
  if (p_.view && p_.view->Settings().beepMode != 0) p_.view->Lines().WarningBeep();
}

void TelnetWiring::FocusEntry() {
  if (!p_.view) return;
  // Focus goes back to the number box only if that was the current one; from another box it goes
  // to the call box.
  if (p_.view->State().currentBox == kBoxNumber) p_.view->FocusNumberBox();
  else p_.view->FocusCallBox();
}

// The scale and the scan colour are read once, as the window is created; the lambdas read the
// state when they are used.
TelnetWindowServices TelnetWiring::Services() {
  TelnetWindowServices s;
  s.ini = &p_.ini;
  s.box = &p_.box;
  s.scaleY = p_.view ? p_.view->Layout().DisplayScaleY() : 1.0;
  s.scanColour = p_.settings.colours.mainColor.BtnSel;
  // The click is queued instead of handled inside the window's own event; the session number
  // travels in wParam and the text in the payload.
  s.lineClicked = [this](int session, const std::string& line) {
    PostedMessage m;
    m.window = kEntryViewWindow;
    m.message = WM_TELNET_LINE_CLICK;
    m.wParam = session;
    m.payload = line;
    p_.queue.Post(std::move(m));
  };
  s.chooseNode = [this](QWidget* parent, std::string& name, std::string& host, std::string& port) {
    return ChooseNode(parent, name, host, port);
  };
  s.limitBandMode = [this](QWidget* parent) { LimitBandMode(parent); };
  s.modeDecision = [this](QWidget* parent) { ModeDecision(parent); };
  s.settings = [this](QWidget* parent, int session) { return RunSettings(parent, session); };
  s.focusEntry = [this] { FocusEntry(); };
  s.forceSpot = [this](const std::string& line, int rig, int session) {
    rig_.List().Intake().TakeSpotLine(line, 1, rig, session);
  };
  // The popup's font command runs once the popup has returned.
  s.fontCommand = [this] { QTimer::singleShot(0, p_.FrameWidget(), [this] { OnFontTelnet(); }); };
  s.scanRunning = [this](int session) { return skimmer_->ScanOn(session); };
  s.setScan = [this](int session, bool on) { skimmer_->SwitchSkimmerScan(session, on); };
  // -1 says that one-band scanning is off for the session; otherwise the result is the number of
  // enabled bands, for example 3.
  s.oneBandScanCount = [this](int session) {
    return skimmer_->Settings(session).oneBand ? skimmer_->EnabledBandCount(session) : -1;
  };
  return s;
}

// On cancel the three strings stay as the caller passed them; on OK all three are overwritten.
bool TelnetWiring::ChooseNode(QWidget* parent, std::string& name, std::string& host, std::string& port) {
  if (nodeChooser_) return nodeChooser_(parent, name, host, port);
  CDlgTelnetHostList dialog(p_.folder, p_.box, name, {}, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  name = dialog.Name();
  host = dialog.Host();
  port = dialog.PortText();
  return true;
}

void TelnetWiring::LimitBandMode(QWidget* parent) {
  auto& limits = p_.settings.cluster.freqModeTelnet;
  CDlgFMset dialog(2, false, true, parent);
  // The dialog lists the modes in its own order: matched to the settings by name.
  std::array<int, CDlgFMset::kModeCount> modeOf{};
  // modeOf maps a dialog row to a settings mode: if row 2 carries the name of settings mode 5,
  // modeOf[2] is 5 and its flag is read from and written to Mode[5]. A row without a match keeps
  // -1, shows as 0 and is not stored.
  for (int i = 0; i < CDlgFMset::kModeCount; ++i) {
    modeOf[static_cast<std::size_t>(i)] = -1;
    const std::string label = dialog.ModeBox(i)->text().toStdString();
    for (int m = 0; m < kSettingsModeCount; ++m)
      if (SettingsModeName(m) == label) modeOf[static_cast<std::size_t>(i)] = m;
  }
  for (int i = 0; i < CDlgFMset::kModeCount; ++i) {
    const int m = modeOf[static_cast<std::size_t>(i)];
    dialog.modeFlags[static_cast<std::size_t>(i)] = m >= 0 ? limits.Mode[static_cast<std::size_t>(m)] : 0;
  }
  // Both counts bound the loop, so neither array is overrun if the two differ.
  for (int b = 0; b < CDlgFMset::kBandCount && b < kSettingsBandCount; ++b)
    dialog.bandFlags[static_cast<std::size_t>(b)] = limits.Band[static_cast<std::size_t>(b)];
  if (!(limitRunner_ ? limitRunner_(dialog) : dialog.exec() == QDialog::Accepted)) return;
  // Limits and store are changed only from here on, after OK. Each value is set in memory and
  // written in the same step, so the running limits and the stored ones agree.
  IniStore::Batch batch(p_.ini);
  for (int i = 0; i < CDlgFMset::kModeCount; ++i) {
    const int m = modeOf[static_cast<std::size_t>(i)];
    if (m < 0) continue;
    limits.Mode[static_cast<std::size_t>(m)] = dialog.modeFlags[static_cast<std::size_t>(i)];
    p_.ini.WriteInt("FreqModeTelnet", SettingsModeName(m), limits.Mode[static_cast<std::size_t>(m)]);
  }
  for (int b = 0; b < CDlgFMset::kBandCount && b < kSettingsBandCount; ++b) {
    limits.Band[static_cast<std::size_t>(b)] = dialog.bandFlags[static_cast<std::size_t>(b)];
    p_.ini.WriteInt("FreqModeTelnet", SettingsBandKey(b), limits.Band[static_cast<std::size_t>(b)]);
  }
  batch.Commit();
}

void TelnetWiring::ModeDecision(QWidget* parent) {
  CDlgTelnetModeFreq dialog(p_.ini, p_.settings.cluster, parent);
  dialog.exec();
}

// A runner that has been set replaces the dialog completely, and its answer is returned as it is.
// Otherwise Store runs only after OK, while the dialog still holds the entries.
bool TelnetWiring::RunSettings(QWidget* parent, int session) {
  if (settingsRunner_) return settingsRunner_(parent, session);
  TelnetSetServices s;
  s.ini = &p_.ini;
  s.settings = &p_.settings;
  s.fonts = &p_.fontChooser;
  s.box = &p_.box;
  s.session = session;
  s.skimmerScan = [this](QWidget* owner, int n) { RunSkimmerScanSettings(owner, n); };
  CDlgTelnetSet dialog(s, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.Store();
  return true;
}

SkimmerDialogLinks TelnetWiring::SkimmerDialogs() {
  SkimmerDialogLinks l;
  l.ini = &p_.ini;
  // This is the value read in the constructor, so a later change in the store does not alter the
  // dialogs of this run.
  l.antennaOption = extraOptions_;
  l.updateSameBandLine = [this] { skimmer_->UpdateSkimmerSameBandLine(); };
  l.connectServer = [this](int n) {
    if (antennaServer_) antennaServer_->ConnectAntSwSocket(n);
  };
  l.storeServer = [this](int n, const std::string& host, int port) {
    if (antennaServer_) antennaServer_->SetServer(n, host, port);
  };
  l.sendText = [this](int n, const std::string& text) {
    if (antennaServer_) antennaServer_->SendAntSwCommand(n, text);
  };
  l.warn = [this](const std::string& text) { p_.box.Show(text, kAppCaption, MB_OK | MB_ICONEXCLAMATION); };
  l.selectedColour = [this] { return p_.settings.colours.mainColor.BtnSel; };
  l.runAntennaDialog = skimmerAntennaRunner_;
  return l;
}

void TelnetWiring::RunSkimmerScanSettings(QWidget* parent, int session) {
  CDlgSkimmerSet dialog(*skimmer_, session, SkimmerDialogs(), parent);
  if (skimmerRunner_) {
    // The runner's true stands for OK, so accept() is called just as the button would lead to it;
    // on false the dialog is dropped unaccepted.
    if (skimmerRunner_(dialog)) dialog.accept();
    return;
  }
  dialog.exec();
}

}  // namespace qbx
