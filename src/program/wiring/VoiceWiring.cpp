/*
 * Builds the voice keyer's components and links them to the entry view, the station and the memo
 * window. The constructor comes first and makes a view adapter that is still unbound; BindView
 * later gives it the real view and station, and WireMemoWindow installs the creator of the memo
 * window. From then on the keyer reaches the view through the adapter, while menu commands arrive
 * in OnCommand and open windows or run the settings dialogs. The memo window is tracked by a
 * guarded pointer that the creator sets and the show and settings methods read.
 */
#include "program/wiring/VoiceWiring.h"

#include "app/MenuCommandIds.h"
#include "keying/ui/DlgSoundPlay.h"
#include "keying/ui/DlgWavFileSel.h"
#include "keying/ui/RecordingSettingsCommand.h"
#include "keying/ui/VoiceComponents.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "station/StationRigSelect.h"
#include "view/EntryView.h"
#include "view/ui/MainFrame.h"
#include "program/wiring/ProgramPlace.h"
#include "program/wiring/KeyingWiring.h"
#include "program/wiring/ProgramParts.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

namespace {

// What the voice keyer asks of the entry view. The run sequence re-arms CQ repeat and moves
// the focus after a CQ when the keyer tells it has gone idle, so those two are left to it.
class ProgramVoiceView : public IVoiceKeyerView {
 public:
  // Until this is called both pointers are null, and the methods below answer with a default or do
  // nothing. The pointers are not owned, so view and station must live as long as the keyer may
  // call.
  void Bind(CEntryView* view, IStation* station) {
    view_ = view;
    station_ = station;
  }
  bool IsPhoneMode() const override { return view_ && qbx::IsPhoneMode(view_->State().mode); }
  // Without a view the operator is the fixed text for a personal station, not an empty string.
  std::string CurrentOperator() const override { return view_ ? view_->Operator().OperatorText() : J("個人局"); }
  bool CqRepeatOn() const override { return view_ && view_->Running().CqRepeat().on != 0; }
  void StopCqRepeat() override {
    if (view_) view_->Running().StopCqRepeat();
  }
  // Empty on purpose: the run sequence does this itself once OnVoiceEnded has told it that the
  // keyer is idle.
  void RearmCqRepeat() override {}
  void SwitchHeadphoneForTx(int on) override {
    if (station_) station_->SwitchHeadphoneForTx(on);
  }
  void NotifySo2rWindow() override {
    if (station_) station_->NotifySo2rWindow();
  }
  void RefocusCurrentBox() override {
    if (!view_) return;
    // Only the call and number boxes are handled; with another box current the focus stays where
    // it is.
    if (view_->State().currentBox == kBoxCall) view_->FocusCallBox();
    else if (view_->State().currentBox == kBoxNumber) view_->FocusNumberBox();
  }
  void OnVoiceEnded() override {
    if (view_) view_->Running().OnKeyerIdle();
  }

 private:
  CEntryView* view_ = nullptr;
  IStation* station_ = nullptr;
};

}  // namespace

VoiceWiring::VoiceWiring(ProgramParts& p, const ProgramPlace& place, KeyingWiring& keying) : p_(p) {
  p_.commands.AddAll(Commands(), "voice", [this](int c) { return OnCommand(c); });
  // The adapter has to exist before the components, which take a reference to it. It is also
  // declared before them in the class, so it is destroyed after them.
  voiceView_ = std::make_unique<ProgramVoiceView>();
  // The port and the PTT setting are passed as lambdas, so a changed setting can be seen without
  // building the paths again.
  VoicePttPaths voicePtt =
      MakeVoicePttPaths([this] { return p_.settings.station.cw.CW_PORT; }, keying.SerialKeying(), keying.UsbKeyer(),
                        keying.WinKeyer(), [this] { return ReadIntSetting(p_.ini, "CW", "PTTCtl"); });
  if (place.keyPath) {
    // A key path handed in (tests) keys the voice messages' PTT as well.
    IKeyPath* path = place.keyPath;
    // One lambda is copied into the three paths, so whichever one the keyer picks, PTT goes to the
    // same key path.
    voicePtt.serial = voicePtt.usb = voicePtt.winKeyer = [path](bool on) { path->Ptt(on); };
  }
  voice_ = std::make_unique<VoiceComponents>(place.voice, p_.ini, p_.box, p_.folder, keying.Keyer(), *voiceView_,
                                             std::move(voicePtt));
}

VoiceWiring::~VoiceWiring() = default;

void VoiceWiring::BindView(StationRigSelect& station) {
  // The cast holds because the constructor puts nothing but a ProgramVoiceView into voiceView_.
  // p_.view is read at this moment, so the view has to be there already.
  static_cast<ProgramVoiceView*>(voiceView_.get())->Bind(p_.view, &station);
}

void VoiceWiring::WireMemoWindow() {
  p_.childFactory->SetCreator(ChildWindowId::kSoundPlay, [this](const ChildWindowRequest& request) -> QWidget* {
    SoundPlayServices s;
    s.memo = &voice_->Memo();
    s.ini = &p_.ini;
    s.recordingOn = [this] { return voice_->Recorder().On(); };
    // The memo keys are fed to the view as key-down events, F2 for taking and Ctrl+F2 for playing,
    // so the window's buttons follow the same path as the keyboard.
    s.takeMemoKey = [this] {
      p_.view->Keys().PreTranslateKey(KeyEvent{KeyMessage::KeyDown, VK_F2, 0, 0, 0}, KeyFocus::Other);
    };
    s.playMemoKey = [this] {
      p_.view->Keys().PreTranslateKey(KeyEvent{KeyMessage::KeyDown, VK_F2, kModCtrl, 0, 0}, KeyFocus::Other);
    };
    auto* window = new CDlgSoundPlay(p_.windows, request, s);
    soundPlayWindow_ = window;
    // Creating the window may take the focus, so it is put back to the call box for typing to go
    // on.
    p_.view->FocusCallBox();
    return window;
  });
}

namespace {

// ボイスメモリ WAV/MP3/WMA再生ファイル設定, the recording settings, 音声メモ表示 and its
// 元の位置(左上)へ戻す, サウンド入力設定, サウンド出力音量設定.

}  // namespace

std::span<const int> VoiceWiring::Commands() {
  static constexpr int kCommands[] = {kCmdVoiceFileSettings, kCmdRecordingSettings, kCmdShowSoundPlay,
                                      kCmdResetSoundPlay,    kCmdSoundInput,        kCmdSoundOutput};
  return kCommands;
}

bool VoiceWiring::OnCommand(int command) {
  switch (command) {
    case kCmdVoiceFileSettings: {
      WavFileSelEnv env;
      env.ini = &p_.ini;
      env.box = &p_.box;
      env.programFolder = p_.folder;
      env.outputDevices = voice_->OutputNames();
      RunVoiceFileSettings(env, voice_->Voice(), p_.FrameWidget());
      return true;
    }
    case kCmdRecordingSettings: OnRecordingSettings(); return true;
    case kCmdShowSoundPlay: p_.windows->Open(ChildWindowId::kSoundPlay); return true;
    case kCmdResetSoundPlay: p_.windows->ResetPosition(command); return true;
    // サウンド入力設定, サウンド出力音量設定: this platform has no such panel to open.
    case kCmdSoundInput:
    // True marks the two commands as handled although nothing is opened; false would mean that
    // they do not belong here.
    case kCmdSoundOutput: return true;
    default: return false;
  }
}

void VoiceWiring::ShowMemoWindow(bool show) {
  // Closing with no window there does nothing. Opening goes through the child-window slot, whose
  // creator sets soundPlayWindow_.
  if (show) p_.windows->Open(ChildWindowId::kSoundPlay);
  else if (soundPlayWindow_) soundPlayWindow_->close();
}

void VoiceWiring::OnRecordingSettings() {
  // The window is passed as a lambda, not as a pointer, because the show callback can open or
  // close it while the dialog's command is running. A false result leaves the view's recording
  // switch untouched.
  if (!RunRecordingSettings(*voice_, p_.ini, [this](bool show) { ShowMemoWindow(show); }, 
                            [this]() -> QWidget* { return soundPlayWindow_.data(); }, p_.FrameWidget()))
    return;
  // The registration reads the switch the dialog wrote.
  p_.view->Settings().recOnOff = voice_->Recorder().On() ? 1 : 0;
}

}  // namespace qbx
