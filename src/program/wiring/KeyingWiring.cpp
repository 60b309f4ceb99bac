/*
 * Builds the CW key paths, the side tone and the keyer, then ties them to the view in stages as
 * the rest of the program comes up. The constructor runs while there may be no view, so whatever
 * needs one sits in a lambda that looks it up later. WirePaddle has to come before WireCwWindows,
 * ConnectView and TakePortSettings, because those use the paddle or the keyer's view without a
 * null test. Keying reads rig control, phone mode and the CW port from keyingGui_, a copy
 * refreshed on the GUI thread, and never from the view itself.
 */
#include "program/wiring/KeyingWiring.h"
#include "view/MainFrameLogic.h"
#include "app/MenuCommandIds.h"

#include <QAbstractEventDispatcher>

#include "logio/LogIO.h"
#include "app/AppStartup.h"
#include "keying/CwKeyer.h"
#include "keying/CwSideTone.h"
#include "keying/KeyPathSwitch.h"
#include "keying/SerialKeyPath.h"
#include "keying/SerialPaddle.h"
#include "keying/Usbif4cw.h"
#include "keying/WinKeyerConfig.h"
#include "keying/WinKeyerKeyPath.h"
#include "keying/WinKeyerLink.h"
#include "keying/ui/CwPortDialogs.h"
#include "keying/ui/DlgCwKey.h"
#include "keying/ui/DlgCwMon.h"
#include "keying/ui/DlgFkey.h"
#include "platform/Cp932.h"
#include "platform/OneShotTimers.h"
#include "platform/SerialPort.h"
#include "platform/ui/QtAudioOutput.h"
#include "platform/ui/QtTimerService.h"
#include "rig/RigComponent.h"
#include "view/EntryView.h"
#include "view/ViewStartup.h"
#include "view/ui/MainFrame.h"
#include "program/wiring/ProgramPlace.h"
#include "program/wiring/ProgramParts.h"
#include "station/StationRigSelect.h"
#include "program/wiring/RigWiring.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

namespace {

// The paddle reads rig 1's serial CW port when SerialKeyer is on and the path is serial.
PaddleSettings PaddleSettingsOf(const StationSettings::Cw& cw) {
  // Both tests must hold: SerialKeyer 1 with the WinKeyer chosen as CW_PORT still gives false.
  // WirePaddle and TakePortSettings both come through here, so the rule is the same at start and
  // after a settings change.
  return PaddleSettings{cw.SerialKeyer == 1 && cw.CW_PORT == kCwPortSerial, cw.Pitch, cw.TXDELAY, cw.PTTCtl};
}

// What the WinKeyer's received bytes set off: the view's pushbutton actions and break-in,
// the keyer's speed from the knob, the echo of what it sent to the CW monitor.
class ProgramWinKeyerEvents : public IWinKeyerEvents {
 public:
  // Only references are kept, so no WinKeyer event may be delivered once the view, the keyer or
  // the monitor line is gone.
  ProgramWinKeyerEvents(CEntryView& view, CwKeyer& keyer, CwMonitorLine& monitor)
      : view_(view), keyer_(keyer), monitor_(monitor) {}
  void OnWinKeyerEcho(char c) override { monitor_.AppendCwMonitorChar(c); }
  void OnWinKeyerBreakIn() override { view_.Sending().OnWinKeyerBreakIn(); }
  void OnWinKeyerButton(int action) override { view_.Sending().RunWinKeyerButtonAction(action); }
  void OnWinKeyerKnob(int baseDotMs) override { keyer_.ApplyKnobDot(baseDotMs); }

 private:
  CEntryView& view_;
  CwKeyer& keyer_;
  CwMonitorLine& monitor_;
};

}  // namespace

// The handlers registered first name objects that are made further down. That works because each
// looks its object up when it runs, so no command or event may be raised before the constructor
// returns.
KeyingWiring::KeyingWiring(ProgramParts& p, const ProgramPlace& place, RigWiring& rig) : p_(p), rig_(rig) {
  p_.commands.Add(frame_cmd::kSpeedToggle, "keyer", CommandTable::Always([this] { Keyer().OnCwSpeedToggle(); }));
  p_.commands.Add(kCmdCwSettings, "keying", CommandTable::Always([this] { OnCwSettings(); }));
  ISerialPortFactory& ports = rig_.Ports();
  ActiveRig& activeRig = rig_.Active();
  // After the select code rig 1's serial CW port marks rig 2 by its break; the WinKeyer keys
  // the rig just switched to; the rig settings' OK may change what the keying windows show.
  p_.events.cwRigChanged.Subscribe([this] {
    // The setting is read at each rig change, so a CW port chosen later is respected; with any
    // other port the serial lines are left alone.
    if (p_.settings.station.cw.CW_PORT == kCwPortSerial)
      SerialKeying().SetRig2SelectBreakLine(p_.settings.station.rigout.NONTXRIG1);
  });
  p_.events.rigSwitched.Subscribe([this] { WinKeyer().WinKeyerSelectOutput(); });
  p_.events.rigSettingsApplied.Subscribe([this] { RefreshKeyingGuiState(); });
  winKeyerTimers_ = std::make_unique<QtTimerService>();
  winKeyer_ = std::make_unique<WinKeyerLink>(ports, p_.queue, *winKeyerTimers_, p_.box);
  winKeyer_->SetActiveRigSource([&activeRig] { return activeRig.Get(); });
  // The link is made before the keyer, which reaches it through the path switch, so the dot length
  // has to be asked for later. Until the keyer exists the answer is 50 ms, which is 24 words a
  // minute by the usual 1200 / dot rule.
  winKeyer_->SetDotSource([this] { return keyer_ ? keyer_->DotMs() : 50; });
  winKeyerPath_ = std::make_unique<WinKeyerKeyPath>(*winKeyer_);
  // Timers handed in by the place are borrowed; otherwise a real-time set is made and owned here.
  // keyerTimers_ points at whichever it is, and the paddle later runs on the same ones as the
  // keyer.
  keyerTimers_ = place.keyerTimers;
  if (!keyerTimers_) {
    ownKeyerTimers_ = std::make_unique<RealTimeOneShotTimers>();
    keyerTimers_ = ownKeyerTimers_.get();
  }
  // This comes before the serial path's settings are derived from p_.settings, the same order
  // TakePortSettings keeps; the other way round the path would start with the flags as they were
  // before.
  TakeSerialKeyingFlags(p_.ini, p_.settings);
  // Rig control and phone mode start as off because the view is not consulted yet; only the port
  // is real. AttachView replaces all three.
  keyingGui_.Update(false, false, p_.settings.station.cw.CW_PORT);
  // The key path runs on the keyer's timer thread: it reads the GUI thread's copy.
  serialPath_ = std::make_unique<SerialKeyPath>(
      ports, activeRig, SerialKeySettingsFrom(p_.settings.station), [this] { return keyingGui_.RigOn(); },
      [this] { return keyingGui_.PhoneMode(); });
  IUsbif4cwLibrary* usbLibrary = place.usbLibrary;
  if (!usbLibrary) {
    ownUsbLibrary_ = std::make_unique<UnavailableUsbif4cw>();
    usbLibrary = ownUsbLibrary_.get();
  }
  usbLink_ = std::make_unique<Usbif4cwLink>(*usbLibrary);
  usbLink_->SetSettings(Usbif4cwSettingsFrom(p_.settings.station));
  usbLink_->SetRigSource([&activeRig] { return activeRig.Get(); }, [this] { return keyingGui_.RigOn(); });
  usbPath_ = std::make_unique<UsbKeyPath>(*usbLink_);
  // The switch gets a function and not a port number, so a changed CW_PORT reaches it through the
  // next RefreshKeyingGuiState without building the paths again.
  keyPathSwitch_ = std::make_unique<KeyPathSwitch>([this] { return keyingGui_.CwPort(); }, *serialPath_,
                                                   *usbPath_, *winKeyerPath_);
  IAudioOutput* audio = place.audio;
  if (!audio) {
    auto own = std::make_unique<QtAudioOutput>();
    // A side tone without the sound module says why once, in the station status line.
    own->SetModuleRefusedHandler([this](const std::string& reason) {
      // The sound module can be refused while there is no view to show it, hence the test.
      if (p_.view) p_.view->Lines().ShowStationStatus(J("CWモニタ音を出せません: ") + reason, true);
    });
    // The raw pointer is taken before the move, since own is null afterwards.
    audio = own.get();
    ownAudio_ = std::move(own);
  }
  sideTone_ = std::make_unique<CwSideTone>(*audio, p_.box);
  // The keyer comes last because it is handed the timers, the key path and the side tone made
  // above. A key path given by the place takes the switch's seat, and CW_PORT then no longer
  // decides what the keyer keys.
  keyer_ = std::make_unique<CwKeyer>(
      CwKeyerServices{*keyerTimers_, p_.timers, p_.queue, p_.box, place.keyPath ? *place.keyPath : *keyPathSwitch_,
                      sideTone_.get()},
      CwKeyerSettingsFrom(p_.settings.station));
}

// Defaulted here and not in the header, where the owned types are only declared. Members go in
// reverse order of declaration: the paddle, then the keyer, then the side tone and the paths the
// keyer uses.
KeyingWiring::~KeyingWiring() = default;

// Needs the keyer, and is of use only once p_.view is set; before that the copy would keep saying
// that rig control and phone mode are off.
void KeyingWiring::AttachView() {
  RefreshKeyingGuiState();
  // Every state change happens on the GUI thread: the copy is taken again whenever the GUI
  // thread is about to wait for events, and before the keyer starts keying.
  if (auto* dispatcher = QAbstractEventDispatcher::instance())
    keyingGuiRefresh_ =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { RefreshKeyingGuiState(); });
  // aboutToBlock does not come while the GUI thread is still busy, so a handler that changes the
  // mode and sends at once would key with the old copy if this hook did not refresh it.
  keyer_->SetBeforeKeying([this] { RefreshKeyingGuiState(); });
}

// The view must exist by now, as it is dereferenced at once. The timers, the serial path and the
// USB link come from the constructor.
void KeyingWiring::WirePaddle() {
  keyerView_ = std::make_unique<EntryKeyerView>(*p_.view);
  // A WinKeyer unplugged is said once in the status line (no box); its port is closed.
  winKeyer_->SetPortLostHandler([this](const std::string& com) {
    if (p_.view) p_.view->Lines().ShowStationStatus(J("WinKeyer " + com + " の接続が切れました"), true);
  });
  // Ctrl+P opens it again (the CW settings' OK does too: a closed WinKeyer port counts as changed).
  p_.view->Keys().AddReopenLostPorts([this] {
    // The reopening is tried only for a port that was lost, and the status line is blanked only
    // when it succeeds; otherwise the message stays up.
    if (winKeyer_->IsLost() && winKeyer_->ReopenLostPort()) p_.view->Lines().ShowStationStatus("", true);
  });
  keyerView_->SetStation(&rig_.Station());
  // The paddle opens no port of its own: it reads CTS and DSR through the serial key path, which
  // fills both by reference.
  paddle_ = std::make_unique<SerialPaddle>(*keyerTimers_, p_.queue, *keyer_, [this](bool& cts, bool& dsr) {
    return serialPath_->ReadPaddle(cts, dsr);
  });
  paddle_->SetSettings(PaddleSettingsOf(p_.settings.station.cw));
  // A touch stops CQ repeat like a WinKeyer's break-in; the CW monitor shows the letters the
  // paddle sends while it is open.
  paddle_->SetGuiTargets([this] { p_.view->Sending().OnWinKeyerBreakIn(); },
                         [this](const std::string& text) {
                           for (char c : text) cwMonitor_.AppendCwMonitorChar(c);
                         },
                         [this] { p_.box.Show(J("ﾀｲﾏｰが使えません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION); });
  // IsSending returns a number, so anything but 0 counts as sending.
  usbLink_->SetCallbackTarget(&p_.queue, [this] { return keyer_->IsSending() != 0; },
                              [this] { p_.view->Running().OnAbortSending(); });
}

// Only creators and links are set here; no window is opened. Each creator runs when its window is
// asked for, and so reads the colours, the frame and the view as they are then.
void KeyingWiring::WireCwWindows() {
  keyerView_->SetCwMonitor(&cwMonitor_);
  cwMonitor_.SetWinKeyerPath([this] { return p_.settings.station.cw.CW_PORT == kCwPortWinKeyer; });
  // The paddle's letters go to the monitor while it is open.
  cwMonitor_.SetOpenChanged([this](bool open) { paddle_->SetMonitorOpen(open); });
  p_.childFactory->SetCreator(ChildWindowId::kCwKey, [this](const ChildWindowRequest& request) -> QWidget* {
    CwKeyWindowServices s;
    s.keyer = keyer_.get();
    s.ini = &p_.ini;
    // The number box gets the focus back only if it was the current one; from any other box the
    // focus lands on the call.
    s.backToForm = [this] {
      p_.frame->activateWindow();
      if (p_.view->State().currentBox == kBoxNumber) p_.view->FocusNumberBox();
      else p_.view->FocusCallBox();
    };
    s.cycleRig = [this] {
      if (p_.settings.station.rigctl.ONOFF == 1) rig_.ViewRig().CycleActiveRig();
    };
    s.repaintToolBar = [this] { p_.frame->OnUpdateFrameTitle(); };
    auto* window = new CDlgCwKey(p_.windows, request, s);
    // The QPointer turns null by itself when Qt deletes the window, which is what the links below
    // test for.
    cwKeyWindow_ = window;
    return window;
  });
  p_.childFactory->SetCreator(ChildWindowId::kCwMon, [this](const ChildWindowRequest& request) -> QWidget* {
    const ColourSettings& colours = p_.settings.colours;
    const ColorRef back = colours.qsoWinColor.System == 1 ? colours.SystemWindow : colours.qsoWinColor.Dialog;
    auto* window = new CDlgCwMon(p_.windows, request, cwMonitor_, p_.ini, back);
    cwMonWindow_ = window;
    return window;
  });
  p_.childFactory->SetCreator(ChildWindowId::kFkey, [this](const ChildWindowRequest& request) -> QWidget* {
    return new CDlgFkey(p_.windows, request, p_.ini, p_.view->Layout().DisplayScaleY(),
                        [this] { p_.events.fontCommand(33029); }, &p_.colourChooser);
  });
  CwKeyWindowLinks links;
  // Existing and visible are asked separately: a hidden window still exists.
  links.exists = [this] { return !cwKeyWindow_.isNull(); };
  links.visible = [this] { return cwKeyWindow_ && cwKeyWindow_->isVisible(); };
  links.focusText = [this] {
    // The cast of a null pointer is null, so this does nothing after the window has gone.
    if (auto* w = dynamic_cast<CDlgCwKey*>(cwKeyWindow_.data())) w->FocusText();
  };
  links.destroy = [] {};  // opening again replaces the window
  links.open = [this] { p_.windows->OnKeyboardCwWindow(); };
  p_.view->Sending().SetCwKeyWindowLinks(std::move(links));

  // The keying ports' own dialogs behind the CW settings dialog's buttons: the serial lines
  // and the USB interface, both stored with the CW settings on OK.
  SetCwSubDialogs(
      [this](QWidget* parent, ViewSettings& v) {
        // The dialog edits a local set of values, and they are written to the settings passed in,
        // not to p_.settings. Cancel returns false before the first write, so cw is then
        // untouched.
        StationSettings::Cw& cw = v.station.cw;
        CwSerialValues values;
        values.polarity = cw.Polarity;
        values.dtr = cw.DTR;
        values.serialTx2 = cw.SerialTX2;
        values.comTx = {cw.COMTX2, cw.COMTX3, cw.COMTX4};
        values.serialTxDRig = cw.SerialTxDRig;
        values.serialKeyer = cw.SerialKeyer;
        values.pttPhoneOnly = cw.SerialPTTPhoneOnly;
        std::vector<std::string> names;
        // Port 3 is offered as "COM3".
        for (int n : EnumComPorts(rig_.Ports())) names.push_back("COM" + std::to_string(n));
        if (!RunCwSerialDialog(parent, values, names)) return false;
        cw.Polarity = values.polarity;
        cw.DTR = values.dtr;
        cw.SerialTX2 = values.serialTx2;
        // The order has to match the list filled above: index 0 is COMTX2, 1 is COMTX3 and 2 is
        // COMTX4.
        cw.COMTX2 = values.comTx[0];
        cw.COMTX3 = values.comTx[1];
        cw.COMTX4 = values.comTx[2];
        cw.SerialTxDRig = values.serialTxDRig;
        cw.SerialKeyer = values.serialKeyer;
        cw.SerialPTTPhoneOnly = values.pttPhoneOnly;
        return true;
      },
      [this](QWidget* parent, ViewSettings& v) {
        StationSettings::Cw& cw = v.station.cw;
        Usbif4cwDialogValues values;
        // The status is read from the live link for display only and is not copied back.
        values.status = Usbif4cwStatusText(usbLink_->RomVersion(), usbLink_->Handle());
        values.amdKey = cw.AMD_KEY;
        values.callback = cw.USBIF_CALLBACK;
        values.gen3Audio = cw.USBIF_GEN3AUDIO;
        values.padRev = cw.USBIF_PADREV;
        values.pttRig2 = cw.USBIF_PTTRIG2;
        if (!RunUsbif4cwDialog(parent, values)) return false;
        cw.AMD_KEY = values.amdKey;
        cw.USBIF_CALLBACK = values.callback;
        cw.USBIF_GEN3AUDIO = values.gen3Audio;
        cw.USBIF_PADREV = values.padRev;
        cw.USBIF_PTTRIG2 = values.pttRig2;
        return true;
      });
}

// Needs the keyer's view made by WirePaddle. The events object is kept in a member because the
// WinKeyer link gets only a bare pointer to it.
void KeyingWiring::ConnectView() {
  keyer_->SetView(keyerView_.get());
  winKeyerEvents_ = std::make_unique<ProgramWinKeyerEvents>(*p_.view, *keyer_, cwMonitor_);
  winKeyer_->SetEvents(winKeyerEvents_.get());
  p_.view->Sending().SetWinKeyerLink(winKeyer_.get());
}

void KeyingWiring::Detach() {
  // The connection was made without a receiver object, so Qt would not drop it when this object
  // goes, and the lambda would run on a dead one.
  QObject::disconnect(keyingGuiRefresh_);
  // The handler calls the paddle, which is destroyed before the monitor line; a monitor closing
  // late must not reach it.
  cwMonitor_.SetOpenChanged(nullptr);
  keyer_->SetBeforeKeying(nullptr);
}

int KeyingWiring::LoadCwMessageFile() {
  const int contest = keyer_->LoadCwMessageFile(p_.folder, p_.view->State().contest, p_.ini);
  // Contest 0 counts as loaded; only a negative result skips the title. The frame may still be
  // missing when the file is read.
  if (contest >= 0 && p_.frame) p_.frame->OnUpdateFrameTitle();
  return contest;
}

// The contest is read at the moment of the call, so a save meant for the old contest has to come
// before the view changes to another.
void KeyingWiring::SaveCwMessageFile() { keyer_->SaveCwMessageFile(p_.folder, p_.view->State().contest, p_.ini); }

void KeyingWiring::OnCwSettings(const CwDialogRunner& run) { RunCwSettingsCommand(CwSettingsLinksNow(), run); }

// Some links are values fixed now, such as the port list, the contest and the two sub-dialogs; the
// lambdas ask again whenever the dialog calls them. Build a new set for each opening, or the port
// list goes stale.
CwSettingsLinks KeyingWiring::CwSettingsLinksNow() {
  CwSettingsLinks l;
  l.ini = &p_.ini;
  l.box = &p_.box;
  l.programFolder = p_.folder;
  l.settings = &p_.settings;
  l.keyer = keyer_.get();
  l.sideTone = sideTone_.get();
  l.files = p_.events.fileCommandEnv();
  l.comPorts = EnumComPorts(rig_.Ports());
  l.contest = p_.view->State().contest;
  l.cwMode = [this] { return p_.view->State().mode == kModeCW; };
  l.serialSet = cwSerialSet_;
  l.usbSet = cwUsbSet_;
  l.setCqPause = [this](int tenths) { p_.timerState.cqRepeat.pause = tenths; };
  l.setViewSpKeys = [this](int call, int myRst) {
    p_.view->Settings().sendEnterSpCall = call;
    p_.view->Settings().sendEnterSpMyRst = myRst;
  };
  // The answer has two sources: the view's startup state knows the serial and USB ports, while the
  // WinKeyer link is asked directly.
  l.openPorts = [this](KeyingPortsState& k) {
    const ViewStartupState& open = p_.view->StartupState();
    k.open = open.cwPortOpen;
    k.winKeyerOpen = winKeyer_->IsOpen();
    k.usbOpen = open.usbKeyerOpen;
  };
  l.reopenPorts = [this] { p_.events.reopenKeyingPorts(); };
  l.refreshKeyingState = [this] { RefreshKeyingGuiState(); };
  l.refreshView = [this] {
    p_.frame->OnUpdateFrameTitle();
    p_.view->Sending().ShowCwSpeed();
  };
  l.parent = p_.FrameWidget();
  return l;
}

// Without a view both flags are false, but the port is still copied. Rig control counts as on only
// at exactly 1.
void KeyingWiring::RefreshKeyingGuiState() {
  CEntryView* view = p_.view;
  keyingGui_.Update(view && view->State().rigControl == 1, view && IsPhoneMode(view->State().mode),
                    p_.settings.station.cw.CW_PORT);
}

// The flags are taken first because all three settings below are derived from p_.settings. The
// WinKeyer is not served here.
void KeyingWiring::TakePortSettings() {
  TakeSerialKeyingFlags(p_.ini, p_.settings);
  serialPath_->SetSettings(SerialKeySettingsFrom(p_.settings.station));
  paddle_->SetSettings(PaddleSettingsOf(p_.settings.station.cw));
  usbLink_->SetSettings(Usbif4cwSettingsFrom(p_.settings.station));
}

}  // namespace qbx
