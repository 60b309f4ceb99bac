/*
 * Builds the rig side of the program and joins it to the view, the frequency list, the antenna
 * switches and the settings dialog. The constructor makes the ports, the links and the rig
 * component without needing a view; WireAltCq, WireReplies and ConnectReplies dereference the view
 * and so come after it is built. WireReplies must precede ConnectReplies, which hands the reply
 * dispatcher to the rig link. From then on, replies go from the link through the dispatcher to the
 * view's reply target, while commands go through the rig component. The active rig is shared state
 * that nearly all these parts read.
 */
#include "program/wiring/RigWiring.h"
#include "app/MenuCommandIds.h"

#include <QApplication>
#include <span>

#include "cluster/ui/DlgQsoWindow.h"
#include "view/ViewMessages.h"
#include "settings/catalogue/SettingsLoad.h"
#include "keying/AltCqRigs.h"
#include "keying/CwKeyer.h"
#include "keying/AltCqSwitch.h"
#include "keying/SerialKeyPath.h"
#include "keying/WinKeyerLink.h"
#include "platform/Cp932.h"
#include "platform/SerialPort.h"
#include "platform/ui/ModuleNet.h"
#include "platform/ui/QtTimerService.h"
#include "rig/OmniRigLink.h"
#include "rig/RigComponent.h"
#include "rig/RigControl.h"
#include "rig/RigKeys.h"
#include "rig/RigLink.h"
#include "rig/RigReplyDispatcher.h"
#include "rig/RigSettingsApply.h"
#include "rig/RigctldLink.h"
#include "rig/ui/ChildRigSettingsWindows.h"
#include "rig/ui/DlgOmniRigCWset.h"
#include "rig/ui/DlgRigBandSel.h"
#include "rig/ui/DlgRigCommand.h"
#include "rig/ui/DlgRigDigiModeSet.h"
#include "rig/ui/DlgRigSet.h"
#include "rig/ui/DlgRigSmallDialogs.h"
#include "rig/ui/DlgRigStepSet.h"
#include "rig/ui/DlgRigVoiceSet.h"
#include "rig/ui/DlgSmeterSet.h"
#include "station/AntennaSwitches.h"
#include "station/StationCommands.h"
#include "station/RigOutKeyLine.h"
#include "station/RigSelectLines.h"
#include "station/StationRigSelect.h"
#include "view/EntryView.h"
#include "view/PickerLayout.h"
#include "view/ViewRigReplyTarget.h"
#include "cluster/BandMapWindows.h"
#include "view/MainFrameLogic.h"
#include "view/ui/MainFrame.h"
#include "program/wiring/ClusterWiring.h"
#include "cluster/FreqListComponent.h"
#include "program/wiring/FreqListWiring.h"
#include "program/wiring/ProgramPlace.h"
#include "view/ui/QtEntryPickers.h"
#include "program/wiring/ProgramParts.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

// The manual windows as the antenna switches reach them: whichever windows are set now.
class RigWiring::AntennaWindowsRef : public IAntennaSwitchWindows {
 public:
  // Keeps a reference to the pointer variable, not a copy of the pointer, so setting other windows
  // later takes effect at the next call. The calls do not test for null, so a target must be set
  // before one is made.
  explicit AntennaWindowsRef(IAntennaSwitchWindows*& target) : target_(target) {}
  bool IsOpen(int sw) const override { return target_->IsOpen(sw); }
  void OpenAntennaSwitchWindow(int sw) override { target_->OpenAntennaSwitchWindow(sw); }
  void RefreshAntennaSwitchWindow(int sw) override { target_->RefreshAntennaSwitchWindow(sw); }
  void CloseAntennaSwitchWindow(int sw) override { target_->CloseAntennaSwitchWindow(sw); }

 private:
  IAntennaSwitchWindows*& target_;
};

// The list's owner has to be initialised before freqList_, which is a reference to the object it
// holds. The command handlers registered first use members made further down, so they may run only
// after construction has finished.
RigWiring::RigWiring(ProgramParts& p, const ProgramPlace& place)
    : p_(p), freqListOwner_(MakeFreqList(p.clock)), freqList_(*freqListOwner_) {
  p_.commands.Add(kCmdRigSettings, "rig settings", CommandTable::Always([this] { OnRigSettings(); }));
  p_.commands.AddAll(Commands(), "rig", [this](int c) { return OnCommand(c); });
  // Ports handed in stay the caller's; otherwise the factory made here is kept in ownPorts_.
  // Either way the rest of the class uses the plain pointer ports_.
  if (place.ports) {
    ports_ = place.ports;
  } else {
    ownPorts_ = std::make_unique<TermiosPortFactory>(p_.ini);
    ports_ = ownPorts_.get();
  }
  rigModels_ = std::make_unique<RigModelTable>();
  rigTimers_ = std::make_unique<QtTimerService>();
  // The link is given the model table, the ports and a timer service by reference, so these three
  // are made before it.
  rigLink_ = std::make_unique<RigLink>(*rigModels_, *ports_, p_.queue, *rigTimers_, p_.box);
  station_ = std::make_unique<StationRigSelect>(activeRig_, [this] {
    if (p_.frame) p_.frame->OnUpdateFrameTitle();
  });
  // Has to come after station_ and ports_ are set, since it uses both, and before RigControl is
  // built, which takes the rigSelectLines_ pointer made in it.
  WireAccessories();
  StationRigSelect::Links links;
  // Sending on per-rig serial CW ports stops for a rig switch.
  links.stopTx = [this](int) {
    if (p_.view) p_.view->Running().StopCwOnRigSwitch();
  };
  links.winKeyerSelectOutput = [this] { p_.events.rigSwitched(); };
  links.ctsWatch = [this](int rig) {
    // Rig 1 has its own setting; any other number reads the one for TX2.
    return rig == 1 ? p_.settings.station.rigctl.RIG_CTS_TX1 : p_.settings.station.rigctl.RIG_CTS_TX2;
  };
  // Rig numbers start at 1 and the array at 0: rig 2 reads rigs[1], and any other number falls
  // back to rigs[0].
  links.rigCom = [this](int rig) { return rigLink_->Settings().rigs[rig == 2 ? 1 : 0].com; };
  links.rigPort = [this](int rig) { return rigLink_->Port(rig); };
  links.startTimer = [this](int id, int ms) { p_.timers.SetTimer(id, ms); };
  station_->SetLinks(std::move(links));
  rigControl_ = std::make_unique<RigControl>(*rigLink_, activeRig_, *station_, p_.ini, p_.box, rigSelectLines_.get());
  viewRig_ = std::make_unique<RigComponent>(*rigLink_, activeRig_, p_.settings, freqList_, p_.box);
  // Without a server from the place, the link gets the member noOmniRig_, so omniRig_ is never
  // null and its users need no test for it.
  omniRig_ = std::make_unique<OmniRigLink>(place.omniRig ? *place.omniRig : noOmniRig_, p_.queue, p_.box);
  viewRig_->SetOmniRig(omniRig_.get());
  // Hamlib's rig daemon for a rig of its model; what goes wrong with it is said in the status
  // line.
  ITcpClientFactory& sockets = PlaceOr<ModuleTcpClientFactory>(place.sockets, ownSockets_);
  rigctldTimers_ = std::make_unique<QtTimerService>();
  rigctld_ = std::make_unique<RigctldLink>(sockets, *rigctldTimers_);
  rigctld_->SetTroubleHandler([this](const std::string& text) {
    if (p_.view) p_.view->Lines().ShowStationStatus(text, true);
  });
  viewRig_->SetRigctld(rigctld_.get());
  // The host and port are read from the settings file each time they are asked for, so a changed
  // address is used without building the link again.
  viewRig_->SetRigctldEndpoint([this] {
    return std::pair<std::string, int>{ReadTextSetting(p_.ini, "RIGCTL", "RigctldHost"),
                                       ReadIntSetting(p_.ini, "RIGCTL", "RigctldPort")};
  });
  // The OmniRig link and the rig daemon's connect right after the rig ports open, before the
  // accessory ports.
  rigControl_->SetOmniRigStart([this] {
    viewRig_->StartOmniRig();
    viewRig_->StartRigctld();
  });
}

// The rig-select and headphone lines, the antenna switches and the rig-select output's key line.
void RigWiring::WireAccessories() {
  // The rig-select and headphone lines; after the select code rig 1's serial CW port marks
  // rig 2 by its break.
  RigSelectLines::Links lineLinks;
  // Rig control counts as on only when ONOFF is exactly 1. The setting is read at each call, so a
  // change made in the dialog is seen at once.
  lineLinks.rigControlOn = [this] { return p_.settings.station.rigctl.ONOFF == 1; };
  lineLinks.cwRigChanged = [this] { p_.events.cwRigChanged(); };
  rigSelectLines_ = std::make_unique<RigSelectLines>(p_.ini, *ports_, activeRig_, so2r_, std::move(lineLinks));
  // The two objects refer to each other: the lines take so2r_ when built, and so2r_ gets the lines
  // only now that they exist.
  so2r_.SetLines(rigSelectLines_.get());
  // The antenna switches settle on timers of their own.
  antennaTimers_ = std::make_unique<QtTimerService>();
  AntennaSwitches::Links antLinks;
  antLinks.rigControlOn = [this] { return p_.settings.station.rigctl.ONOFF == 1; };
  antLinks.activeRig = [this] { return activeRig_.Get(); };
  // Without a view the band is given as 0.
  antLinks.currentBand = [this] { return p_.view ? static_cast<int>(p_.view->State().band) : 0; };
  antennaWindowsRef_ = std::make_unique<AntennaWindowsRef>(antennaWindows_);
  antennas_ = std::make_unique<AntennaSwitches>(p_.ini, *ports_, p_.box, *antennaTimers_, *antennaWindowsRef_,
                                                std::move(antLinks));
  // StationRigSelect receives plain pointers here; this class keeps the objects, so they must live
  // as long as station_ may use them.
  station_->SetAccessories(rigSelectLines_.get(), antennas_.get(), &so2r_, nullptr);
  // The key line of the rig-select output, on the RIGOUT port rig control opens.
  RigOutKeyLine::Links keyLine;
  // The port is asked for at each use, since rig control can open it after the key line has been
  // made.
  keyLine.port = [this] { return rigSelectLines_->RigOutPort(); };
  keyLine.rigControlOn = [this] { return p_.settings.station.rigctl.ONOFF == 1; };
  keyLine.repaint = [this] { p_.events.rigOutKeyLineChanged(); };
  rigOutKeyLine_ =
      std::make_unique<RigOutKeyLine>(p_.ini, p_.settings.station.rigout.RTSTOGGLE, std::move(keyLine));
  station_->SetRigOutKeyLine(rigOutKeyLine_.get());
}

IFreqList& RigWiring::FreqList() { return freqList_; }

// Defined here because AntennaWindowsRef is a complete type only in this source, and destroying
// the member that holds it needs the full type.
RigWiring::~RigWiring() = default;

// Needs p_.view to be set. The switch is built on altCqRigs_ and given to the view's running part,
// and the frequency list is wired last because it takes the finished switch.
void RigWiring::WireAltCq(ScoringComponent& scoring, IEntityLookup& entities) {
  CEntryView& view = *p_.view;
  altCqTimers_ = std::make_unique<QtTimerService>();
  // Held under its concrete type first, so that the SO2R source can be set before it moves into
  // altCqRigs_.
  auto altCqRigs = std::make_unique<RigControlAltCqRigs>(
      *viewRig_, activeRig_, freqList_, [&view] { return view.State().rigControl == 1; },
      [this](int rig) {
        const RigModel* m = rigLink_->Model(rig);
        // A rig with no model gives an empty name instead of following a null pointer.
        return m ? m->name : std::string();
      },
      [this] { p_.queue.Post(PostedMessage{kEntryViewWindow, WM_REFRESH_FRAME_TITLE, 0, 0, {}}); });
  // Alternate CQ stops while the SO2R console runs in an SO2R mode.
  altCqRigs->SetSo2rModeSource([this] { return station_->So2rMode(); });
  altCqRigs_ = std::move(altCqRigs);
  altCq_ = std::make_unique<AltCqSwitch>(*altCqRigs_, *altCqTimers_);
  view.Running().SetAltCqSwitch(altCq_.get());
  view.Links().freqList = &freqList_;
  WireFreqList(p_, *freqListOwner_, altCq_.get(), scoring, entities);
}

// Builds the reply path from its far end: first the target that acts on the view, then the
// dispatcher that feeds it. Both must exist before Bind gives the rig component the dispatcher's
// readout and the target. The keyer is kept by reference and pointer, so it has to outlive their
// use.
void RigWiring::WireReplies(CwKeyer& keyer) {
  CEntryView& view = *p_.view;
  rigReplyTarget_ = std::make_unique<ViewRigReplyTarget>(
      view, activeRig_, p_.timerState, p_.timers, p_.box, [this] { return p_.settings.station.rigctl.MODECHANGE; },
      &freqList_);
  rigReplies_ = std::make_unique<RigReplyDispatcher>(*rigModels_, *rigReplyTarget_);
  // The dispatcher takes its configuration from the settings file here, and again after each
  // dialog below that changes it, because it is not told of changes otherwise.
  rigReplies_->ConfigureFrom(p_.ini);
  rigReplyTarget_->SetQsyServices(station_.get(), freqListOwner_.get(), &p_.settings);
  viewRig_->Bind(&rigReplies_->Readout(), rigReplyTarget_.get());
  viewRig_->SetTransverterSource([this](int rig) { return rigReplies_->Transverter(rig); });
  // The QSY keys (RIGF, ANTF, the step sizes) and the digital-mode codes are read when used.
  viewRig_->SetRigKeyReader(RigKeyReader(p_.ini));
  viewRig_->SetDigitalModeSource([this] { return ReadRigDigitalModes(p_.ini); });
  viewRig_->SetSettingsFile(&p_.ini);
  // The dot length is asked of the keyer at each call, so a speed change is followed.
  viewRig_->SetKeyerElementSource([&keyer] { return keyer.DotMs(); });
  rigReplyTarget_->SetKeyer(&keyer);
  // A message starts once the antenna switches have settled.
  keyer.SetTransmitGate(antennas_.get());
  // Automatic selection's mode queries go out on the rig's port.
  rigReplyTarget_->SetRigWriter([this](int rig, const std::string& text) {
    // The bytes go out unchanged and the length comes from the string's size, so a zero byte
    // inside a command does not cut it short.
    rigLink_->Write(rig, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  });
}

// Lists the numbers that OnCommand answers, for registration in the command table. A new command
// has to be added in both places. The array is static, so the returned span stays valid after the
// call.
std::span<const int> RigWiring::Commands() {
  static constexpr int kCommands[] = {kCmdShowFreqList,        kCmdResetFreqList,
                                      station_cmd::kRig1,      station_cmd::kRig2,
                                      station_cmd::kRig3,      station_cmd::kRig4,
                                      station_cmd::kRigNone,   frame_cmd::kAntennaSwitch,
                                      station_cmd::kAntennaWindow[0], station_cmd::kAntennaWindow[1],
                                      station_cmd::kAntennaWindow[2], station_cmd::kAntennaWindow[3]};
  // The four antenna windows are written out one by one above; this stops the build if their
  // number changes and the list does not.
  static_assert(std::size(station_cmd::kAntennaWindow) == 4);
  return kCommands;
}

// Returns true when the command was handled. The frequency list is asked first, then the fixed
// commands, then the antenna windows, whose numbers are compared one by one because they sit in an
// array.
bool RigWiring::OnCommand(int command) {
  if (OnFreqListCommand(p_, command)) return true;
  switch (command) {
    case station_cmd::kRig1: viewRig_->OnRigMenu(1); return true;
    case station_cmd::kRig2: viewRig_->OnRigMenu(2); return true;
    case station_cmd::kRig3: viewRig_->OnRigMenu(3); return true;
    case station_cmd::kRig4: viewRig_->OnRigMenu(4); return true;
    // Rig 0 stands for no rig.
    case station_cmd::kRigNone: viewRig_->OnRigMenu(0); return true;
    case frame_cmd::kAntennaSwitch: antennas_->OnToggleAntennaManual(); return true;
    default: break;
  }
  for (int sw = 0; sw < kAntennaSwitchCount; ++sw) {
    if (command != station_cmd::kAntennaWindow[sw]) continue;
    // The position in the array is the switch number, so the command in kAntennaWindow[2] opens
    // the window of switch 2, counted from 0.
    antennas_->OnShowAntennaSwitchWindow(sw);
    return true;
  }
  return false;
}

// Registers the maker only; the window is built when the factory is asked for it. By then the view
// and the windows must be set, since the maker dereferences the view.
void RigWiring::WireBandSelectWindow() {
  WireFreqListWindow(p_, *freqListOwner_, *viewRig_, [this] { OnRigSettings(); });
  p_.childFactory->SetCreator(ChildWindowId::kRigBandSel, [this](const ChildWindowRequest& request) -> QWidget* {
    BandSelectServices s;
    s.ini = &p_.ini;
    s.selectBandButton = [this](int mode, int band) { viewRig_->SelectBandButton(mode, band); };
    s.runPresetDialog = [this](QWidget* parent) {
      // A cancelled dialog returns here, before the view's tables are touched.
      if (!RunPresetDialog(PresetServices(), parent)) return false;
      // The view's copies of the rig and antenna tables follow the stored presets.
      EntryViewSettings& v = p_.view->Settings();
      // The view's rigf table sets the bounds of both loops, so antf and the stored RIGF and ANTF
      // tables must have at least as many bands and modes.
      for (std::size_t b = 0; b < v.rigf.size(); ++b) {
        for (std::size_t m = 0; m < v.rigf[b].size(); ++m) {
          v.rigf[b][m] = p_.settings.station.rigctl.RIGF[b][m];
          v.antf[b][m] = p_.settings.station.rigctl.ANTF[b][m];
        }
      }
      return true;
    };
    s.reopen = [this] { p_.windows->OnShowRigBandSelect(); };
    // Read once as the window is made; the open window does not follow this copy if the view's
    // switch changes later.
    s.show18 = p_.view->Settings().band18MHz == 1;
    return new CDlgRigBandSel(p_.windows, request, s);
  });
}

// Call it after WireReplies: before that rigReplies_ is null and the link would get no sink.
void RigWiring::ConnectReplies() {
  ViewTimerState& t = p_.timerState;
  // The key handler gets the addresses of the flags in the shared timer state. The settings
  // dialog's timer reset below writes the same four flags, so both sides agree on which polls are
  // on.
  p_.view->Keys().SetRigPollFlags(&t.pollYaesu, &t.pollIcom, &t.pollTenTec, &t.pollKenwood);
  rigLink_->SetReplySink(rigReplies_.get());
  // A port that goes away (a radio unplugged) is said once, in the status line and the
  // title; Ctrl+P or the rig settings' OK open it again.
  rigLink_->SetPortLostHandler([this](int rig, int com) {
    if (p_.view) {
      // For rig 1 on COM3 the line reads リグ1 COM3 の接続が切れました, that is, the connection was lost.
      p_.view->Lines().ShowStationStatus(J("リグ" + std::to_string(rig) + " COM" + std::to_string(com) + " の接続が切れました"),
                                 true);
    }
    if (p_.frame) p_.frame->OnUpdateFrameTitle();
  });
  p_.view->Keys().AddReopenLostPorts([this] {
    // The status line is emptied only when a lost port was in fact opened again; otherwise the
    // message stays.
    if (rigLink_->ReopenLostRigs() && p_.view) p_.view->Lines().ShowStationStatus("", true);
  });
}

// Runs the dialog on a snapshot of the settings and applies the result only on OK. Several
// sub-dialogs store their own values as soon as they are accepted, so cancelling the main dialog
// afterwards does not take those back. The view, frame and child windows must exist.
void RigWiring::OnRigSettings() {
  IniStore& ini = p_.ini;
  IMessageBox& box = p_.box;
  StationSettings::RigCtl& rigctl = p_.settings.station.rigctl;
  // Taken before the dialog can change anything, because ApplyRigSettings is given the old
  // settings beside the new ones.
  const RigSettings old = LoadRigSettings(ini, p_.settings);
  rigctl.ReadWait = old.readWait;  // the stored value as the dialog reads it, even if cancelled
  QWidget* owner = p_.FrameWidget();
  // The S-meter, frequency-list and band-map windows the dialog and its OK reach.
  ChildRigSettingsWindows rigWindows(*p_.windows, ini, freqList_, [this] { p_.frame->OnUpdateFrameTitle(); });
  rigWindows.refreshBandMaps = [this](int n) { p_.events.bandMapsChanged(n); };
  // The manual antenna windows' titles hold the rigs' captions.
  rigWindows.refreshAntennaSwitches = [this] {
    // Closed windows are skipped, so the refresh does not touch switches with nothing on screen.
    for (int sw = 0; sw < kAntennaSwitchCount; ++sw) {
      if (antennaWindows_->IsOpen(sw)) antennaWindows_->RefreshAntennaSwitchWindow(sw);
    }
  };
  RigSetDialogServices s;
  s.ini = &ini;
  s.view = &p_.settings;
  s.models = rigModels_.get();
  // The port list is taken once, as the dialog is prepared.
  s.ports = EnumComPorts(*ports_);
  s.box = &box;
  s.omni = omniRig_.get();
  s.askIcomAddress = [](std::string& text, QWidget* parent) { return RunIcomAddressDialog(text, parent); };
  s.pickBand = [this](int band, QWidget*) { return PickerBandOfResult(p_.pickers->RunBandPicker(band)); };
  s.subDialogs[943] = [this](QWidget* parent) {
    if (RunPresetDialog(PresetServices(), parent)) p_.windows->OnShowRigBandSelect();
  };
  s.subDialogs[1809] = [&ini, &rigctl](QWidget* parent) {
    RunRigKeyerDialog(ini, rigctl.ICOMkeyerSpeedmin, rigctl.ICOMkeyerSpeedmax, parent);
  };
  s.subDialogs[1912] = [&ini, &box](QWidget* parent) { RunRigVoiceDialog(ini, box, parent); };
  s.subDialogs[1786] = [this, &ini, &rigctl](QWidget* parent) {
    // The dispatcher rereads the settings file only if the digital-mode dialog was accepted.
    if (RunRigDigiModeDialog(ini, rigctl, parent)) rigReplies_->ConfigureFrom(ini);
  };
  s.subDialogs[1914] = [this](QWidget* parent) { RunRigCommandDialog(RigCommandServices(), parent); };
  s.subDialogs[1964] = [&ini, &box](QWidget* parent) { RunRitClearDialog(ini, box, parent); };
  s.subDialogs[1966] = [this, &ini, &rigctl](QWidget* parent) {
    if (!RunOmniRigCwDialog(*omniRig_, ini, parent)) return;
    // The dialog works on the link itself, so after OK its CW sides are copied back to keep the
    // settings equal to it.
    rigctl.RIG_OMNI_CW_RIG_USB_RIG1 = omniRig_->CwSides().cwUpperRig1;
    rigctl.RIG_OMNI_CW_RIG_USB_RIG2 = omniRig_->CwSides().cwUpperRig2;
  };
  // Edits the step size of eight mode groups, stored under keys such as CW_step. The two tables go
  // together by index, so a new group needs a value in both and a larger count in the loops.
  s.subDialogs[1185] = [&ini](QWidget* parent) {
    static const char* kGroups[8] = {"CW", "RTTY", "SSB", "FM", "AM", "PSK", "SSTV", "ATV"};
    static const char* kOffered[8] = {"0.5", "0.5", "1.0", "10", "3.0", "0.2", "1.0", "100"};
    RigStepTexts texts;
    for (int i = 0; i < 8; ++i) {
      const std::string key = std::string(kGroups[i]) + "_step";
      // HasKey tells a missing key from an empty one: with no CW_step the dialog offers 0.5, while
      // a stored empty text stays empty. Texts are cut to 15 on reading and again on writing.
      texts[i] = CutCp932(ini.HasKey("RIGCTL", key) ? ini.GetString("RIGCTL", key, "") : kOffered[i], 15);
    }
    if (!RunDlgRigStepSet(texts, parent)) return;
    for (int i = 0; i < 8; ++i) WriteTextSetting(ini, "RIGCTL", std::string(kGroups[i]) + "_step", CutCp932(texts[i], 15));
  };
  s.subDialogs[1764] = [this, &ini, &rigctl, &rigWindows](QWidget* parent) {
    // A page registered by another wiring takes the place of the plain S-meter dialog; with none
    // registered, the plain one runs.
    if (!p_.events.smeterSettingsPage.Empty()) {
      p_.events.smeterSettingsPage(&rigWindows, parent);
    } else {
      RunSmeterSetDialog(ini, rigctl, &rigWindows, parent);
    }
  };
  CDlgRigSet dialog(old, s, owner);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (accepted) {
    RigSettingsApplyServices a{ini, p_.settings, *rigLink_, *rigModels_, box};
    a.omni = omniRig_.get();
    a.accessories = rigSelectLines_.get();
    a.resetPollTimers = [this, &rigctl] {
      ViewTimerState& t = p_.timerState;
      // One row for each maker's poll: its switch, its time in tenths of a second, its timer and
      // its flag.
      const struct { int on, tenths, id; int* flag; } table[] = {
          {rigctl.YaesuGet, rigctl.YaesuTime, kTimerPollYaesu, &t.pollYaesu},
          {rigctl.IcomGet, rigctl.IcomTime, kTimerPollIcom, &t.pollIcom},
          {rigctl.TentecGet, rigctl.TentecTime, kTimerPollTenTec, &t.pollTenTec},
          {rigctl.KenwoodGet, rigctl.KenwoodTime, kTimerPollKenwood, &t.pollKenwood},
      };
      for (const auto& row : table) {
        *row.flag = row.on == 1 ? 1 : 0;
        if (row.on == 1) {
          // Tenths of a second become milliseconds: a time of 5 gives 500 ms.
          p_.timers.SetTimer(row.id, row.tenths * 100);
        } else {
          p_.timers.KillTimer(row.id);
        }
      }
    };
    a.startListTimers = [this] {
      // The two list timers run at 110 and 59 seconds.
      p_.timers.SetTimer(kTimerFreqListExpire, 110000);
      p_.timers.SetTimer(kTimerFreqListAge, 59000);
    };
    a.readRig = [this] { viewRig_->ReadRigFrequency(nullptr); };
    // The rig-select output and the headphone lines start from the active rig.
    a.initLines = [this] { rigSelectLines_->InitAccessoryLines(); };
    a.windows = &rigWindows;
    // The view follows the switch before the windows that need rig control are opened.
    p_.view->State().rigControl = dialog.Result().onOff;
    p_.view->Settings().rigControl = dialog.Result().onOff;
    // The new settings are applied first, and the daemon, the frequency list and the reply
    // dispatcher follow. The event comes last, so that its listeners find these parts already
    // updated.
    ApplyRigSettings(old, dialog.Result(), a);
    viewRig_->StartRigctld();
    ReadFreqListSettingsInto(p_, *freqListOwner_);
    rigReplies_->ConfigureFrom(ini);
    p_.events.rigSettingsApplied();
  }
  // Runs after OK and Cancel alike, so typing goes on in the call box.
  p_.view->FocusCallBox();
}

// The active rig and the rig-control switch are passed as functions, so the dialog sees their
// values at the moment it asks.
RigCommandDialogServices RigWiring::RigCommandServices() {
  RigCommandDialogServices c;
  c.ini = &p_.ini;
  c.box = &p_.box;
  c.rig = viewRig_.get();
  c.activeRig = [this] { return activeRig_.Get(); };
  c.rigControlOn = [this] { return p_.settings.station.rigctl.ONOFF == 1; };
  return c;
}

PresetDialogServices RigWiring::PresetServices() {
  PresetDialogServices s;
  s.ini = &p_.ini;
  // Points at the live tables in the shared settings, not at a copy, which is why the band-select
  // window can copy them to the view once the dialog is accepted.
  s.tables = &p_.settings.station.rigctl;
  s.files = &p_.dialog;
  s.box = &p_.box;
  s.beep = [] { QApplication::beep(); };
  s.show18 = p_.view->Settings().band18MHz == 1;
  return s;
}

}  // namespace qbx
