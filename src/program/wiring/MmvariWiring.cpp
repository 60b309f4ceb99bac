/*
 * Makes the modem window anew at each Start and lends its host to the rig replies, the RTTY engine
 * and the RTTY windows while it is open. Start picks the modem, builds the window on it, fills one
 * set of links from its own callbacks and the stored fillers, and opens the window last. Stop
 * takes the window down and puts the missing modem back. Users ask Host() at each use, because it
 * is null between Stop and the next Start. The fldigi objects live as long as the wiring, but
 * their link is started only for an opening that uses them.
 */
#include "program/wiring/MmvariWiring.h"

#include <cstdlib>

#include "cluster/FreqListComponent.h"
#include "digital/DigitalComponent.h"
#include "digital/FldigiLink.h"
#include "digital/FldigiMmvariModem.h"
#include "digital/MmttyLink.h"
#include "digital/MmttyRttyEngine.h"
#include "digital/MmvariHost.h"
#include "digital/MmvariRttyEngine.h"
#include "digital/MmvariSettingsForm.h"
#include "digital/RttySettings.h"
#include "digital/RttyTerminal.h"
#include "digital/ui/QtMmvariSettings.h"
#include "digital/ui/QtMmvariWindow.h"
#include "keying/CwKeyer.h"
#include "keying/KeyPath.h"
#include "keying/WinKeyerLink.h"
#include "keying/ui/VoiceComponents.h"
#include "platform/SerialPort.h"
#include "platform/ui/ModuleNet.h"
#include "platform/ui/QtTimerService.h"
#include "rig/RigComponent.h"
#include "settings/appearance/FontFamilies.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryView.h"
#include "view/ViewMessages.h"
#include "view/ViewRigReplyTarget.h"
#include "view/ViewTimers.h"
#include "program/wiring/DigitalWiring.h"
#include "program/wiring/KeyingWiring.h"
#include "program/wiring/MmvariReach.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/RigWiring.h"
#include "program/wiring/VoiceWiring.h"

namespace qbx {

namespace {

// This id is used on the link's own timer service, so it need not differ from the view's timer
// numbers such as kTimerMmvariNotice.
constexpr int kFldigiTimer = 1;

std::vector<MmvariSoundDevice> Devices(const std::vector<std::string>& names) {
  std::vector<MmvariSoundDevice> devices;
  for (const std::string& n : names) devices.push_back({n, 0});
  return devices;
}

}  // namespace

MmvariWiring::MmvariWiring(ProgramParts& p, VoiceWiring& voice, KeyingWiring& keying, RigWiring& rig,
                           DigitalWiring& digital)
    : p_(p), rig_(rig), digital_(digital), voice_(voice), keying_(keying) {
  p_.commands.AddAll(Commands(), "mmvari", [this](int c) { return OnCommand(c); });
  // These links look things up when they are called, not now. That lets the engine be made before
  // WireFldigi has filled link_ and fldigi_.
  MmvariRttyEngine::Links l;
  l.host = [this] { return Host(); };
  l.txState = [this] { return digital_.Terminal().TxState(); };
  l.ptt = RttyPttPortsOf(p, keying_, rig_);
  l.pttSettings = [&p] { return MmttyPttSettings(p.settings); };
  l.whenTxIdle = [this](std::function<void()> idle) { return WhenTxIdle(std::move(idle)); };
  engine_ = std::make_unique<MmvariRttyEngine>(std::move(l));
  WireFldigi();
  rig_.ReplyTarget().SetDigital(&digital_.Component());
  // The frequency goes to the modem's scale when the rig replies report a change of the VFO row;
  // with the window closed it is dropped.
  rig_.ReplyTarget().SetVfoRowObserver([this] {
    if (MmvariHost* host = Host()) host->SetRigFrequency(rig_.List().GetFreqListVfoMHz());
  });
  reach_ = std::make_unique<MmvariReachOn<MmvariWiring>>(*this);
  digital_.SetMmvari(reach_.get());
}

MmvariWiring::~MmvariWiring() {
  // The pointers and the observer lent out in the constructor are taken back before the window
  // goes, so that no other part can call into this object while it is being torn down.
  digital_.SetMmvari(nullptr);
  rig_.ReplyTarget().SetDigital(nullptr);
  rig_.ReplyTarget().SetVfoRowObserver(nullptr);
  Stop();
}

MmvariHost* MmvariWiring::Host() { return window_ ? &window_->Host() : nullptr; }

// fldigi as the window's modem: its state in the RTTY window's status box, its loss and the
// modes it lacks on the status line, the rig's frequency as its RF frequency.
void MmvariWiring::WireFldigi() {
  ProgramParts& p = p_;
  // The order matters: the link is built on the sockets and timers, and the modem on the link.
  sockets_ = std::make_unique<ModuleTcpClientFactory>();
  timers_ = std::make_unique<QtTimerService>();
  link_ = std::make_unique<FldigiLink>(*sockets_, *timers_, kFldigiTimer, p.clock);
  timers_->SetHandler([this](int id) {
    if (id == kFldigiTimer) link_->OnTimer();
  });
  fldigi_ = std::make_unique<FldigiMmvariModem>(*link_);
  FldigiMmvariLinks f;
  f.showStatus = [this](const std::string& text) {
    if (digital_.Terminal().Window()) digital_.Terminal().Window()->SetStatus(text);
  };
  f.lost = [&p](const std::string& reason) {
    if (p.view) p.view->Lines().ShowStationStatus(reason, true);
  };
  f.report = f.lost;
  // The list gives megahertz and fldigi's link wants hertz: 14.074 becomes 14074000. The result is
  // 0 without a view.
  f.rigHz = [&p] { return p.view ? p.view->Services().cluster->GetFreqListVfoMHz() * 1e6 : 0.0; };
  fldigi_->SetLinks(std::move(f));
}

bool MmvariWiring::Start() {
  ProgramParts& p = p_;
  // Besides closing an open window, this leaves modem_ on the missing modem. When the setting is
  // not 1, nothing below changes modem_, so the window opens on the missing one.
  Stop();
  // The engine as the settings say now; fldigi's link runs before the window asks for it.
  const RttySettings rtty = LoadRttySettings(p.ini);
  if (rtty.fldigi == 1) {
    digital_.LaunchFldigi();
    fldigi_->Start(rtty.fldigiHost, rtty.fldigiPort);
    modem_ = fldigi_.get();
  }
  // The window is built on the modem chosen above, so a changed engine setting takes effect only
  // when the window is made again.
  window_ = std::make_unique<QtMmvariWindow>(p.ini, p.box, *modem_);
  window_->SetSelectedColour(p.settings.colours.mainColor.BtnSel);
  MmvariHostLinks l;
  l.changeMode = [&p](ModeCode mode) {
    if (p.view) p.view->ChangeMode(mode, p.view->State().mode, 0);
  };
  l.sendToView = [&p](std::int64_t w, std::int64_t lp, const std::string& text) {
    // The view handles the received text within this call; it does not pass through the message
    // queue.
    if (p.view) p.view->OnWindowMessage(PostedMessage{kEntryViewWindow, WM_MMVARI_RXCHAR, w, lp, text});
  };
  l.ptt = RttyPttPortsOf(p, keying_, rig_);
  l.pttSettings = [&p] { return MmttyPttSettings(p.settings); };
  l.qsyByOffset = [this](int offset) { return rig_.ViewRig().QsyByOffset(offset); };
  l.ownCall = [&p] { return p.ini.GetString("MYLOC", "CALL", ""); };
  l.toneDisplay = [&p] { return p.settings.station.mmvari.AFDISP; };
  l.setToneDisplay = [&p](int on) { p.settings.station.mmvari.AFDISP = on; };
  l.callDisp = [&p] { return p.settings.station.mmvari.CALLDISP; };
  l.applyWindowColors = [this] { digital_.Terminal().ApplyRttyWindowColors(); };
  l.runSettingsDialog = [this] { return RunSettingsDialog(); };
  // The fillers run after the links above are set and in the order they were added, so a later one
  // can wrap or replace an earlier link. The window already exists, so they may use Host().
  for (const auto& fill : fillers_) fill(l);
  MmvariHost& host = window_->Host();
  host.SetLinks(std::move(l));
  host.SetNoticeTimer(&p.timers, kTimerMmvariNotice);
  window_->OpenWindow(ReadIntSetting(p.ini, "Settings", "WindowAutoFit") == 1);
  return true;
}

void MmvariWiring::Stop() {
  if (!window_) return;
  // The notice timer runs on the shared timer service and would outlive the host it was set for,
  // so it is stopped before the window goes.
  if (p_.timers.IsRunning(kTimerMmvariNotice)) p_.timers.KillTimer(kTimerMmvariNotice);
  // The window is destroyed before its modem is stopped, because it was built on a reference to
  // that modem.
  window_.reset();
  fldigi_->Stop();
  // modem_ always points at something, so Modem() works while closed, and WhenTxIdle answers
  // false.
  modem_ = &missing_;
}

bool MmvariWiring::WhenTxIdle(std::function<void()> idle) {
  // With the missing modem the first test fails, the link is not asked and `idle` is dropped
  // without running. Otherwise the answer is the link's own.
  return modem_ == fldigi_.get() && link_->WhenTxIdle(std::move(idle));
}

std::span<const int> MmvariWiring::Commands() {
  static constexpr int kCommands[] = {mmvari_cmd::kResetWindow};
  return kCommands;
}

bool MmvariWiring::OnCommand(int command) {
  if (command != mmvari_cmd::kResetWindow) return false;
  // With the window closed the command counts as handled, but the stored position stays as it is.
  if (!window_) return true;
  // The window goes first, then the default corners 0,0 and 830,205 are stored, and only then are
  // the RTTY windows opened again, so that a new window can start from the stored values.
  Stop();
  for (const auto& [key, value] :
       {std::pair{"mmvarileft", 0}, {"mmvaritop", 0}, {"mmvariright", 830}, {"mmvaribottom", 205}})
    p_.ini.WriteInt("Settings", key, value);
  digital_.Terminal().OpenRttyWindows(2);
  return true;
}

void MmvariWiring::SetNoticeText(const std::string& text, int clear) {
  if (MmvariHost* host = Host()) host->SetNoticeText(text, clear);
}

bool MmvariWiring::RunSettingsDialog() {
  ProgramParts& p = p_;
  std::vector<std::string> inputs, outputs;
  {
    inputs = voice_.Voice().InputNames();
    outputs = voice_.Voice().OutputNames();
  }
  std::vector<int> ports;
  ports = EnumComPorts(rig_.Ports());
  MmvariSettingsForm form = LoadMmvariSettingsForm(p.ini, *modem_, p.settings.station.mmvari.CALLDISP, ports,
                                                   Devices(inputs), Devices(outputs), p.box);
  // The font is stored as soon as the chooser is accepted, so cancelling the settings dialog
  // afterwards does not bring the old font back.
  auto chooseFont = [&p] {
    const ChooserFont initial = ReadFontFamily(p.ini, *FontFamilyOf("MMVARI"));
    const auto chosen = p.fontChooser.ChooseFont(initial, FontHeightUnit::kPixels);
    if (!chosen) return;
    p.ini.WriteString("Font", "FontMMVARI", chosen->face);
    // Font heights can be negative, which by the Windows convention means character height; the
    // settings hold the size without a sign, so -16 is stored as 16.
    p.ini.WriteInt("Font", "SizeMMVARI", std::abs(chosen->height));
    p.ini.WriteInt("Font", "WeightMMVARI", std::abs(chosen->weight));
    p.ini.WriteInt("Font", "ItalicMMVARI", chosen->italic ? 1 : 0);
  };
  QtMmvariSettingsDialog dialog(form, chooseFont, window_.get());
  if (dialog.exec() != QDialog::Accepted) return false;
  SaveMmvariSettingsForm(p.ini, form);
  // The live setting is updated along with the stored form, because the window's callDisp link
  // reads the live one. On a cancel neither changes.
  p.settings.station.mmvari.CALLDISP = form.callDisp;
  return true;
}

}  // namespace qbx
