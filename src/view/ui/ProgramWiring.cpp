/*
 * Assembles the whole program and joins its parts. The QuelbrixProgram constructor creates
 * settings, log, rig control, keying paths, entry view, frame and child windows in the order their
 * references need, then connects them with callbacks. Frame commands run down one chain of
 * handlers, and messages posted to queue_ for the view reach it through a handler set here.
 * settings_ is the shared live copy of the ini values; the view, the timers and the keying parts
 * hold further copies that must follow it. RunQuelbrix picks the ini file, runs the event loop and
 * releases the lock.
 */
#include "view/ui/ProgramWiring.h"

#include <algorithm>

#include "contest/ui/DlgSelCname.h"
#include "logio/LogCabrilloScoring.h"
#include "logio/ui/AdifDialogs.h"
#include "logio/ui/AdifImportDialog.h"
#include "logio/ui/DlgGabrillo.h"
#include "logio/ui/DlgHamlogTXTOpen.h"
#include "logio/ui/DlgAccess.h"
#include "logio/ui/HamlogReferenceDialogs.h"
#include "dupe/EntityCallMatch.h"
#include "logio/HamlogDxCode.h"
#include "logio/HamlogV5.h"
#include "scoring/LogCounters.h"
#include "logio/ui/DlgTxtFileError.h"
#include "logio/ui/TextLogDialogs.h"
#include "logio/ui/WsjtxLogDialog.h"
#include "print/ui/DlgJarl.h"
#include "print/SummarySheet.h"
#include "print/ui/DlgPrSel.h"
#include "print/ui/DlgSummary.h"
#include "print/ui/QtPrintChoosers.h"
#include "print/ui/QtPrintCommands.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFontDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "keying/AltCqRigs.h"

#include <cstdio>
#include <cstdlib>

#include "app/AppStartup.h"
#include "app/AppStartupOs.h"
#include "app/InstanceLock.h"
#include "app/ui/DlgSelinifile.h"
#include "contest/ContestCatalogue.h"
#include "contest/ContestSelectFlow.h"
#include "contest/ContestSetupTable.h"
#include "contest/OfficialContestName.h"
#include "contest/ui/DlgSelCname.h"
#include "logio/LogSheetScoring.h"
#include "logio/ui/DlgELogJARL.h"
#include "scoring/RecountAllBands.h"
#include "contest/ui/QtContestDialogs.h"
#include "dupe/DxccMdFile.h"
#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/QtMessageBox.h"
#include "rig/RigControl.h"
#include "rig/RigKeys.h"
#include "rig/RigLink.h"
#include "rig/RigSettingsApply.h"
#include "rig/ui/DlgOmniRigCWset.h"
#include "rig/ui/DlgRigBandSel.h"
#include "rig/ui/DlgRigCommand.h"
#include "rig/ui/DlgRigDigiModeSet.h"
#include "rig/ui/ChildRigSettingsWindows.h"
#include "rig/ui/DlgRigSet.h"
#include "rig/ui/DlgSmeterSet.h"
#include "rig/ui/DlgRigSmallDialogs.h"
#include "rig/ui/DlgRigStepSet.h"
#include "rig/ui/DlgRigVoiceSet.h"
#include "station/StationRigSelect.h"
#include "platform/ui/QtProgramLauncher.h"
#include "view/ui/ProgramOtherCommands.h"
#include "view/ui/ProgramMultiWindows.h"
#include "view/ui/ProgramScoreWindows.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryViewSelectionHost.h"
#include "view/OpenInViewer.h"
#include "view/ViewMessages.h"
#include "view/ViewShutdown.h"
#include "view/ViewStartupEntryForm.h"
#include "windows/ui/ChildWindowQt.h"
#include "dupe/ui/DlgPart.h"
#include "dupe/ui/PartialAppearance.h"
#include "dupe/ui/DlgPartCtyDat.h"
#include "dupe/ui/DlgPckRec.h"
#include "dupe/ui/DlgSubDupe.h"
#include "view/ui/DlgEdit.h"
#include "windows/ui/CommonDialogsQt.h"
#include "view/ui/DlgInput.h"
#include "scoring/ui/DlgUserFile.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "view/ui/MainFrameFileDialog.h"
#include "view/ui/MainFrameLookupServer.h"
#include "view/PickerLayout.h"
#include "view/ui/QtEntryPickers.h"
#include "view/ui/DlgOpName.h"
#include "view/ui/DlgRemSet.h"
#include "view/ui/SentNumbersCommand.h"
#include "contest/UserContestLoad.h"
#include "keying/WinKeyerConfig.h"
#include "keying/ui/DlgCwKey.h"
#include "keying/ui/DlgCwMon.h"
#include "keying/ui/DlgFkey.h"
#include "keying/ui/DlgCw.h"
#include "keying/ui/CwPortDialogs.h"
#include "keying/ui/DlgSetCwTx.h"
#include "keying/ui/DlgWinkeySet.h"
#include "keying/CwSettingsEdit.h"
#include "keying/CwSettingsMessages.h"
#include "keying/CwMessageFileCommands.h"
#include "contest/OfficialContestName.h"
#include "platform/ui/QtAudioOutput.h"
#include "keying/QsoRecorderSettings.h"
#include "keying/ui/DlgRecordingSet.h"
#include "keying/ui/DlgSoundPlay.h"
#include "keying/ui/DlgWavFileSel.h"
#include "keying/WinKeyerKeyPath.h"
#include "keying/WinKeyerLink.h"
#include "keying/KeyPathSwitch.h"
#include "keying/SerialKeyPath.h"
#include "keying/SerialPaddle.h"
#include "keying/Usbif4cw.h"

namespace qbx {

namespace {

// The paddle reads rig 1's serial CW port when SerialKeyer is on and the path is serial.
PaddleSettings PaddleSettingsOf(const StationSettings::Cw& cw) {
  // The values are positional, so their order must follow the fields of PaddleSettings. The result
  // is a copy: whoever changes settings_ has to build it again and hand it to the paddle.
  return PaddleSettings{cw.SerialKeyer == 1 && cw.CW_PORT == kCwPortSerial, cw.Pitch, cw.TXDELAY, cw.PTTCtl};
}

// "サブデュプ": the sub-band dupe window, through its child-window slot.
constexpr int kCmdShowSubDupe = 33124;
// ｳｨﾝﾄﾞｳ: 点数表示, 他バンド取得マルチ表示; 設定: 点数セット; 元の位置(左上)へ戻す: 点数, 他バンド取得マルチ.
constexpr int kCmdViewPoints = 32818;
constexpr int kCmdShowOtherBandMulti = 33137;
constexpr int kCmdSetPoints = 32820;
constexpr int kCmdResetPointWindow = 33061;
constexpr int kCmdResetOtherBandWindow = 33156;
// The CW windows of the settings menu and the function-key bar's two modes.
constexpr int kCmdKeyboardCw = 32846;
constexpr int kCmdCwSettings = 32783;
constexpr int kCmdShowCwMonitor = 33312;
constexpr int kCmdCwMonitorFont = 33314;
constexpr int kCmdShowFkeyDisplay = 33028;
constexpr int kCmdShowFkeyEdit = 33031;

ViewSettings LoadedSettings(const IniStore& ini) {
  // The defaults go in first, so a field that LoadSettings leaves alone still has a defined value.
  // The constructor calls this from its initialiser list, where few members exist yet; that is why
  // it depends on the ini store alone.
  ViewSettings v = DefaultViewSettings();
  LoadSettings(ini, v, true);
  return v;
}

// The links of the other subsystems as far as they are built: the entity file (kept by the
// program's entity lookup), the score tables, the serial ports and rig control, the contest's
// CW message file.
class ProgramLinks : public IViewStartupLinks {
 public:
  // closeLookup: the companion lookup program's close at shut-down.
  ProgramLinks(std::string folder, EntityLookup& entities, ScoringComponent& scoring, ISerialPortFactory& ports,
               RigControl& rig, RigComponent& rigReads, int* (&pollFlags)[4], std::function<int()> loadCwMessages,
               std::function<void()> saveCwMessages, std::function<void()> closeLookup)
      : folder_(std::move(folder)),
        entities_(entities),
        scoring_(scoring),
        ports_(ports),
        rig_(rig),
        rigReads_(rigReads),
        pollFlags_{pollFlags[0], pollFlags[1], pollFlags[2], pollFlags[3]},
        loadCwMessages_(std::move(loadCwMessages)),
        saveCwMessages_(std::move(saveCwMessages)),
        closeLookup_(std::move(closeLookup)) {}
  // The table is shared: countries_ keeps one reference and the entity lookup is given the same
  // pointer. When the load fails the lookup is handed the null table too, not left on an earlier
  // one, and the caller learns of it through false.
  bool OpenCountryFile() override {
    std::string message;
    countries_ = LoadDxccMd(folder_, message);
    entities_.SetTable(countries_);
    return countries_ != nullptr;
  }
  void ResetScoreTables() override { scoring_.ClearBandScores(); }
  // The view's start-up empties the worked state and the other-band window's marks.
  void ResetWorkedMultis() override {
    scoring_.ResetWorkedMultis();
    scoring_.ClearExchangeWorkedBands();
  }
  void FreeBandMultiLists() override { scoring_.FreeBandMultiLists(); }
  void RebuildMultiplierLists() override { scoring_.RebuildMultiplierLists(); }
  void LoadPointSettings() override { scoring_.LoadPointSettings(); }
  // The qbx:: prefix picks the free function. Without it the name would find this member, which
  // takes one argument, and the call would not compile.
  bool IsComPortPresent(const std::string& port) override { return qbx::IsComPortPresent(ports_, port); }
  void StartRigControl() override {
    rig_.StartRigControl();
    rigReads_.SetRigKeyerSpeed();  // the radio's keyer starts at the program's speed
  }
  void DisconnectOmniRigEvents() override {
    if (OmniRigLink* omni = rigReads_.OmniRig()) omni->DisconnectOmniRigEvents();
  }
  void CloseRigPorts() override { rig_.CloseRigPorts(); }
  void ReadRigFrequency() override { rigReads_.ReadRigFrequency(nullptr); }
  void SetRigPollingFlag(int family, int on) override {
    // family counts in the order in which the constructor was given the flags: 0 Yaesu, 1 Icom, 2
    // TenTec, 3 Kenwood. Another number is ignored, since it would index past the four pointers.
    if (family >= 0 && family < 4) *pollFlags_[family] = on;
  }
  int LoadCwMessageFile() override { return loadCwMessages_(); }
  void SaveCwMessageFile() override { saveCwMessages_(); }
  void CloseLookupProgram() override {
    if (closeLookup_) closeLookup_();
  }
  void DeleteProgressWindow() override {
    if (progress_) progress_->Close();
  }
  // The pointers taken by this and the following setters are borrowed, so their owners must
  // outlive the links. A part that has not been set makes its calls do nothing or report failure,
  // which lets the start-up run without it.
  void SetProgress(ProgressWindowHolder* progress) { progress_ = progress; }
  void ResetKcjConversion() override {
    if (kcj_) kcj_->Reset();
  }
  void SetKcjTable(KcjConvTable* kcj) { kcj_ = kcj; }
  void LoadGridLocatorDb() override {
    if (grid_) grid_->LoadGridLocatorDb();
  }
  void LoadEntityLocators() override {
    if (grid_) grid_->LoadEntityLocators();
  }
  void SetGridStore(GridLocatorStore* grid) { grid_ = grid; }
  void ReopenMultiWindows() override {
    if (reopenMultiWindows_) reopenMultiWindows_();
  }
  void SetMultiWindowReopener(std::function<void()> f) { reopenMultiWindows_ = std::move(f); }
  void SetupOtherBandMultiWindow() override {
    if (setupOtherBand_) setupOtherBand_();
  }
  void SetOtherBandSetup(std::function<void()> f) { setupOtherBand_ = std::move(f); }
  // The WinKeyer link, and what gives it the settings as the view has read them.
  void SetWinKeyer(WinKeyerLink* link, std::function<void()> takeSettings) {
    winKeyer_ = link;
    takeWinKeyerSettings_ = std::move(takeSettings);
  }
  bool OpenWinKeyerPort(const std::string& port) override {
    if (!winKeyer_) return false;
    // The settings are handed over right before the port opens: settings_ may have been loaded
    // again since the link was made, and the port would otherwise open on the older copy.
    takeWinKeyerSettings_();
    return winKeyer_->OpenWinKeyerPort(port);
  }
  void OpenWinKeyer() override {
    if (winKeyer_) winKeyer_->OpenWinKeyer();
  }
  void WinKeyerApplySettings() override {
    if (!winKeyer_) return;
    takeWinKeyerSettings_();
    winKeyer_->WinKeyerApplySettings();
  }
  void ResetWinKeyerLink() override {
    if (winKeyer_) winKeyer_->ResetWinKeyerLink();
  }
  // The side tone from the program folder's CW_TONE.WAV.
  void SetSideTone(CwSideTone* tone) { sideTone_ = tone; }
  void InitCwToneMonitor() override {
    if (sideTone_) sideTone_->InitCwToneMonitor(folder_);
  }
  void ReleaseCwTone() override {
    if (sideTone_) sideTone_->ReleaseCwToneMonitor();
  }
  void CloseWinKeyer() override {
    if (winKeyer_) winKeyer_->CloseWinKeyer();
  }
  // The serial keying lines, the paddle and the USB keying interface, with what gives them
  // the settings as the view has read them, and the keyer's element time.
  void SetKeyingPorts(SerialKeyPath* serial, SerialPaddle* paddle, Usbif4cwLink* usb,
                      std::function<void()> takeSettings, std::function<int()> dotMs) {
    // These belong together. OpenCwPort and Usbif4cwOpen test just their own link and then call
    // takeKeyingSettings_, and the speed call uses dotMs_ in the same way; an empty function there
    // would throw std::bad_function_call.
    serial_ = serial;
    paddle_ = paddle;
    usb_ = usb;
    takeKeyingSettings_ = std::move(takeSettings);
    dotMs_ = std::move(dotMs);
  }
  bool OpenCwPort(int rig, const std::string& port) override {
    (void)port;  // the settings name the same port
    if (!serial_) return false;
    // Copies the settings to the serial path, the paddle and the USB link before the port opens,
    // so the port number looked up inside the serial path is the present one.
    takeKeyingSettings_();
    return serial_->OpenCwPort(rig);
  }
  void CloseCwPort(int rig) override {
    if (serial_) serial_->CloseCwPort(rig);
  }
  void SerialKeyUp(int rig) override {
    // The second argument chooses the line: true lets go of the key, false in SerialPttOff lets go
    // of PTT.
    if (serial_) serial_->ReleaseLine(rig, true);
  }
  void SerialPttOff(int rig) override {
    if (serial_) serial_->ReleaseLine(rig, false);
  }
  void StartPaddlePolling(int rig) override {
    (void)rig;
    if (paddle_) paddle_->StartPaddlePolling();
  }
  int Usbif4cwOpen(int device) override {
    // Without a USB link the answer is -1, and the settings are left untouched.
    if (!usb_) return -1;
    takeKeyingSettings_();
    return usb_->Usbif4cwOpen(device);
  }
  void Usbif4cwClose() override {
    if (usb_) usb_->Usbif4cwClose();
  }
  void Usbif4cwReleaseOutputs() override {
    if (usb_) usb_->Usbif4cwReleaseOutputs();
  }
  void Usbif4cwSetSpeed() override {
    if (usb_) usb_->Usbif4cwSetSpeed(dotMs_());
  }
  void Usbif4cwSetPttTimes() override {
    if (usb_) usb_->Usbif4cwSetPttTimes();
  }
  void Usbif4cwGetVersion() override {
    if (usb_) usb_->Usbif4cwGetVersion();
  }
  void Usbif4cwSetCallbackWindow() override {
    if (usb_) usb_->Usbif4cwSetCallbackWindow();
  }
  void Usbif4cwSetPaddle(int reverse) override {
    if (usb_) usb_->Usbif4cwSetPaddle(reverse);
  }

 private:
  std::string folder_;
  EntityLookup& entities_;
  ScoringComponent& scoring_;
  ISerialPortFactory& ports_;
  RigControl& rig_;
  RigComponent& rigReads_;
  // Addresses of the owner's timer flags, not copies: SetRigPollingFlag writes through them and
  // the view timers see the change at once.
  int* pollFlags_[4];
  std::function<int()> loadCwMessages_;
  std::function<void()> saveCwMessages_;
  std::function<void()> closeLookup_;
  // Holds a share of the entity table, so it stays alive as long as the links do.
  std::shared_ptr<const DxccMdTable> countries_;
  ProgressWindowHolder* progress_ = nullptr;
  KcjConvTable* kcj_ = nullptr;
  GridLocatorStore* grid_ = nullptr;
  std::function<void()> reopenMultiWindows_;
  std::function<void()> setupOtherBand_;
  WinKeyerLink* winKeyer_ = nullptr;
  std::function<void()> takeWinKeyerSettings_;
  SerialKeyPath* serial_ = nullptr;
  SerialPaddle* paddle_ = nullptr;
  Usbif4cwLink* usb_ = nullptr;
  std::function<void()> takeKeyingSettings_;
  std::function<int()> dotMs_;
  CwSideTone* sideTone_ = nullptr;

 public:
  // The recorder at start-up and the voice playbacks at shut-down; the mixer calls do nothing
  // on this platform.
  // memoWindow(false) closes the memo window; positionTimer arms view timer 11.
  void SetVoice(VoiceComponents* voice, std::function<void(bool)> memoWindow, std::function<void()> positionTimer) {
    voice_ = voice;
    memoWindow_ = std::move(memoWindow);
    positionTimer_ = std::move(positionTimer);
  }
  bool StartQsoRecording() override {
    if (!voice_) return false;
    const bool on = voice_->Recorder().StartQsoRecording();
    // A recorder that did not start takes the memo window down with it. The position timer is
    // armed in both cases, and without voice parts the method has already returned false.
    if (!on && memoWindow_) memoWindow_(false);
    if (positionTimer_) positionTimer_();
    return on;
  }
  void SelectMicRecording(bool) override {}
  void SelectLineInRecording(bool) override {}
  void MuteLineIn(bool) override {}
  void MuteMicrophone(bool) override {}
  void ReadMixerMuteStates() override {}
  void CloseMixer() override {}
  void CloseRecordingDevice() override {
    if (voice_) voice_->CloseRecordingDevice();
  }
  void CloseVoicePlayback() override {
    if (voice_) voice_->CloseVoicePlayback();
  }

 private:
  VoiceComponents* voice_ = nullptr;
  std::function<void(bool)> memoWindow_;
  std::function<void()> positionTimer_;
};

// What the voice keyer asks of the entry view. The run sequence re-arms CQ repeat and moves
// the focus after a CQ when the keyer tells it has gone idle, so those two are left to it.
class ProgramVoiceView : public IVoiceKeyerView {
 public:
  // The voice parts need this object, and the view needs the voice keyer, so neither can come
  // first with a reference to the other. This object is made empty, and Bind supplies the view
  // afterwards; until then every question gets a neutral answer through the null tests.
  void Bind(CEntryView* view, IStation* station) {
    view_ = view;
    station_ = station;
  }
  bool IsPhoneMode() const override { return view_ && qbx::IsPhoneMode(view_->State().mode); }
  std::string CurrentOperator() const override { return view_ ? view_->OperatorText() : J("個人局"); }
  bool CqRepeatOn() const override { return view_ && view_->CqRepeat().on != 0; }
  void StopCqRepeat() override {
    if (view_) view_->StopCqRepeat();
  }
  void RearmCqRepeat() override {}
  void SwitchHeadphoneForTx(int on) override {
    if (station_) station_->SwitchHeadphoneForTx(on);
  }
  void RefocusCurrentBox() override {
    if (!view_) return;
    // The call box and the number box are the two that get the focus back. With another box
    // current, the focus stays where it is.
    if (view_->State().currentBox == kBoxCall) view_->FocusCallBox();
    else if (view_->State().currentBox == kBoxNumber) view_->FocusNumberBox();
  }
  void OnVoiceEnded() override {
    if (view_) view_->OnKeyerIdle();
  }

 private:
  CEntryView* view_ = nullptr;
  IStation* station_ = nullptr;
};

// What the WinKeyer's received bytes set off: the view's pushbutton actions and break-in,
// the keyer's speed from the knob, the echo of what it sent to the CW monitor.
class ProgramWinKeyerEvents : public IWinKeyerEvents {
 public:
  ProgramWinKeyerEvents(CEntryView& view, CwKeyer& keyer, CwMonitorLine& monitor)
      : view_(view), keyer_(keyer), monitor_(monitor) {}
  void OnWinKeyerEcho(char c) override { monitor_.AppendCwMonitorChar(c); }
  void OnWinKeyerBreakIn() override { view_.OnWinKeyerBreakIn(); }
  void OnWinKeyerButton(int action) override { view_.RunWinKeyerButtonAction(action); }
  // The knob's value is already a dot length in milliseconds, so it goes to the keyer without
  // conversion, through the same call as the speed set in the CW dialog.
  void OnWinKeyerKnob(int baseDotMs) override { keyer_.ApplyKnobDot(baseDotMs); }

 private:
  CEntryView& view_;
  CwKeyer& keyer_;
  CwMonitorLine& monitor_;
};

EntityLookupOptions EntityOptionsOf(const ViewSettings& settings) {
  const EntrySettings::CurrentData& cd = settings.entry.currentData;
  EntityLookupOptions o;
  // Any nonzero value counts as on here, while many switches in this program are on at exactly 1.
  // A stored 2 therefore turns the cache on.
  o.cache = cd.DXCCcache != 0;
  o.cacheNoJa = cd.DXCCcacheNoJA != 0;
  o.seek = cd.DXCCseek != 0;
  return o;
}

// The open dialog for a user-defined contest file (*.md).
FileDialogRequest UserContestFileRequest() {
  FileDialogRequest request;
  request.save = false;
  request.title = J("読み込むユーザ定義ファイルを指定してください");
  // Labels and patterns alternate between the bars. QtFilterFromClassic makes "LOG Files(*.md)
  // (*.[mM][dD]);;All Files(*.*) (*)" of this text; the closing bars yield one empty part without
  // a partner, which is dropped.
  request.filter = "LOG Files(*.md)|*.md|All Files(*.*)|*.*||";
  request.defaultExt = "md";
  return request;
}

}  // namespace

// The entry view's side of the start-up on the entry form and the main frame.
class QuelbrixProgram::StartupForm : public EntryViewStartupForm {
 public:
  explicit StartupForm(QuelbrixProgram& p)
      : EntryViewStartupForm(*p.view_, p.ini_, &p.contest_, &p.settings_), p_(p) {}

  void SetQsoListColumns(const int (&widths)[11]) override {
    // The fixed array becomes a vector because the form takes its column widths in that shape; the
    // order of the eleven widths is the column order.
    p_.form_->SetColumnWidths(std::vector<int>(std::begin(widths), std::end(widths)));
  }
  void ScrollQsoListToEnd() override { p_.form_->ShowLastQsoRow(); }
  // The start-up's recount of every band of the log, through the view's scoring.
  void RecalcBandPoints(BandCode band) override { p_.scoring_->RecalcBandPoints(band); }
  // The band's multiplier counts stored and its caption shown in the multiplier box.
  void MultiCaptionDispatch(BandCode band) override { p_.multiWindows_->MultiCaptionDispatch(band); }
  void ApplyTopMost() override { p_.frame_->ApplyTopMost(); }
  void SetWsjtxButtonOn(bool on) override { p_.frame_->SetWsjtxButtonOn(on); }
  // The keyer's base dot: the speed keys survive a restart (never 0).
  int KeyerBaseSpeed() const override { return p_.keyer_->BaseDotMs(); }
  // The measured scale is kept in the view. The pickers and several child windows ask the view for
  // it when they open, so it has to be set before their sizes are worked out.
  void MeasureScreenScale() override { p_.view_->SetDisplayScaleY(QtEntryPickers::DisplayScaleY()); }

 private:
  QuelbrixProgram& p_;
};

// Later members take references to earlier ones, so the order of the statements below is part of
// the design. Where two parts need each other, one receives a callback that captures this and
// looks the other up when it runs. Such a callback tests the member for null if it can run before
// the member is made. The first log is opened near the end, when the view, the frame and the links
// are in place.
QuelbrixProgram::QuelbrixProgram(const ProgramPlace& place, IniStore& ini, IMessageBox& box,
                                 IFileDialog& dialog, const IClock& clock)
    : ini_(ini),
      box_(box),
      dialog_(dialog),
      clock_(clock),
      folder_(place.folder),
      logOnCommandLine_(!place.commandLine.empty()),
      settings_(LoadedSettings(ini)),
      logHost_([] { QApplication::beep(); }),
      doc_(logHost_, ini, box, dialog, clock, place.folder),
      backup_(doc_, clock, queue_, place.folder),
      documentLog_(doc_, &backup_),
      dupe_(documentLog_, clock, box, [this] { return CurrentDupeSettings(); },
            settings_.entry.currentData.QSOcache),
      contest_(documentLog_, ini) {
  // The same pattern serves each part that ProgramPlace can supply: a given object is used and
  // stays the caller's, otherwise one is made and owned here. The plain pointer names whichever is
  // in use, and the own... member stays empty in the first case.
  if (place.ports) {
    ports_ = place.ports;
  } else {
    ownPorts_ = std::make_unique<TermiosPortFactory>(ini);
    ports_ = ownPorts_.get();
  }
  rigModels_ = std::make_unique<RigModelTable>();
  rigTimers_ = std::make_unique<QtTimerService>();
  rigLink_ = std::make_unique<RigLink>(*rigModels_, *ports_, queue_, *rigTimers_, box);
  // Runs after a rig switch. The WinKeyer, the serial path and the frame are made further down,
  // which is why each is tested first.
  station_ = std::make_unique<StationRigSelect>(activeRig_, [this] {
    if (winKeyer_) winKeyer_->WinKeyerSelectOutput();  // the WinKeyer keys the new rig
    // Rig 1's serial CW port marks rig 2 by its break.
    if (serialPath_ && settings_.station.cw.CW_PORT == kCwPortSerial)
      serialPath_->SetRig2SelectBreakLine(settings_.station.rigout.NONTXRIG1);
    if (frame_) frame_->OnUpdateFrameTitle();
  });
  // The key line of the rig-select output, on the RIGOUT port rig control opens.
  RigOutKeyLine::Links keyLine;
  // The port and the key line need each other. The port is made first with a callback that tests
  // for the key line; the key line in turn asks for the port through a function each time and
  // keeps no pointer to it.
  rigOutPort_ = std::make_unique<RigOutPort>(ini, *ports_, [this] {
    if (rigOutKeyLine_) rigOutKeyLine_->Apply();
  });
  keyLine.port = [this] { return rigOutPort_->Port(); };
  keyLine.rigControlOn = [this] { return settings_.station.rigctl.ONOFF == 1; };
  // Repaints the sub-dupe window's RTS display after the line changes. subDupe_ is made late, in
  // WireSubDupeWindow, and its window may not be open, so both are tested.
  keyLine.repaint = [this] {
    if (subDupe_ && subDupe_->Window()) subDupe_->Window()->RefreshRts();
  };
  rigOutKeyLine_ = std::make_unique<RigOutKeyLine>(ini, settings_.station.rigout.RTSTOGGLE, std::move(keyLine));
  station_->SetRigOutKeyLine(rigOutKeyLine_.get());
  // Sending on per-rig serial CW ports stops for a rig switch.
  station_->SetBeforeSelect([this](int) {
    if (view_) view_->StopCwOnRigSwitch();
  });
  rigControl_ = std::make_unique<RigControl>(*rigLink_, activeRig_, *station_, ini, box, rigOutPort_.get());
  viewRig_ = std::make_unique<RigComponent>(*rigLink_, activeRig_, settings_, freqList_, box);
  // noOmniRig_ stands in when the caller supplies no OmniRig, so the link has an object to talk to
  // and the code around it needs no platform test.
  omniRig_ = std::make_unique<OmniRigLink>(place.omniRig ? *place.omniRig : noOmniRig_, queue_, box);
  viewRig_->SetOmniRig(omniRig_.get());
  // The OmniRig link connects right after the rig ports open, before the accessory ports.
  rigControl_->SetOmniRigStart([this] { viewRig_->StartOmniRig(); });

  winKeyerTimers_ = std::make_unique<QtTimerService>();
  winKeyer_ = std::make_unique<WinKeyerLink>(*ports_, queue_, *winKeyerTimers_, box);
  winKeyer_->SetActiveRigSource([this] { return activeRig_.Get(); });
  // The WinKeyer link exists before the keyer does. Until then a dot of 50 ms is reported, which
  // is 24 words a minute (1200 / 50).
  winKeyer_->SetDotSource([this] { return keyer_ ? keyer_->DotMs() : 50; });
  winKeyerPath_ = std::make_unique<WinKeyerKeyPath>(*winKeyer_);
  IOneShotTimers* keyerTimers = place.keyerTimers;
  if (!keyerTimers) {
    ownKeyerTimers_ = std::make_unique<RealTimeOneShotTimers>();
    keyerTimers = ownKeyerTimers_.get();
  }
  // Must come before any keying settings are derived from settings_.station, because the load into
  // settings_ leaves the paddle and rig 2 flags off.
  TakeSerialKeyingFlags();
  // There is no view yet, so rig control and phone mode both start as false. RefreshKeyingGuiState
  // puts in the real values as soon as the view has been made.
  keyingGui_.Update(false, false, settings_.station.cw.CW_PORT);
  // The key path runs on the keyer's timer thread: it reads the GUI thread's copy.
  serialPath_ = std::make_unique<SerialKeyPath>(
      *ports_, activeRig_, SerialKeySettingsFrom(settings_.station), [this] { return keyingGui_.RigOn(); },
      [this] { return keyingGui_.PhoneMode(); });
  IUsbif4cwLibrary* usbLibrary = place.usbLibrary;
  if (!usbLibrary) {
    ownUsbLibrary_ = std::make_unique<UnavailableUsbif4cw>();
    usbLibrary = ownUsbLibrary_.get();
  }
  usbLink_ = std::make_unique<Usbif4cwLink>(*usbLibrary);
  usbLink_->SetSettings(Usbif4cwSettingsFrom(settings_.station));
  usbLink_->SetRigSource([this] { return activeRig_.Get(); }, [this] { return keyingGui_.RigOn(); });
  usbPath_ = std::make_unique<UsbKeyPath>(*usbLink_);
  // The switch is given a function for the port kind, so a change in the CW settings moves keying
  // to another path without building a new switch. The function reads keyingGui_, not settings_,
  // because it may be called on the keyer's timer thread.
  keyPathSwitch_ = std::make_unique<KeyPathSwitch>([this] { return keyingGui_.CwPort(); }, *serialPath_,
                                                   *usbPath_, *winKeyerPath_);
  IAudioOutput* audio = place.audio;
  if (!audio) {
    ownAudio_ = std::make_unique<QtAudioOutput>();
    audio = ownAudio_.get();
  }
  sideTone_ = std::make_unique<CwSideTone>(*audio, box);
  // A key path passed in by the caller replaces the switch and the three paths behind it. The
  // keyer takes its settings by value, so later changes to settings_.station need ApplySettings.
  keyer_ = std::make_unique<CwKeyer>(CwKeyerServices{*keyerTimers, timers_, queue_, box,
                                                     place.keyPath ? *place.keyPath : *keyPathSwitch_, sideTone_.get()},
                                     CwKeyerSettingsFrom(settings_.station));
  // The document feeds the QSO cache through the log host, on loads and appends alike.
  EntryServices services;
  // The services are plain pointers gathered one by one as the parts come into being. All of them
  // must be filled in before the view is constructed from this struct, and what they point to must
  // outlive the view.
  services.doc = &documentLog_;
  services.box = &box;
  services.clock = &clock;
  services.ini = &ini;
  services.contest = &contest_;
  services.dupe = &dupe_;
  services.rig = viewRig_.get();
  services.station = station_.get();
  services.activeRig = &activeRig_;
  launcher_ = std::make_unique<QtProgramLauncher>();
  logio_ = std::make_unique<LogIO>(LogIOContext{
      doc_, ini, dialog, box, [] { QApplication::beep(); },
      [this] { return view_ && view_->Settings().band18MHz; },
      [this](const std::string& path) {
        // The viewer mode is read from settings_ when a file is opened, so a changed setting works
        // at once.
        OpenInViewer(settings_.entry.currentData.NotepadMode, path, *launcher_, box_);
      }});
  services.logio = logio_.get();
  // Called this early because the view takes printing_ among its services. The frame, the pickers,
  // the view and the sheet scoring do not exist yet, so WirePrinting passes functions that look
  // them up later.
  WirePrinting();
  services.printing = printing_.get();
  entities_ = std::make_unique<EntityLookup>(EntityOptionsOf(settings_), &box);
  // The scoring host is made without the view and bound to it after the view exists, since the
  // view itself takes the scoring component as a service.
  scoringHost_ = std::make_unique<EntryViewScoringHost>(settings_, box, folder_, *entities_);
  scoring_ = std::make_unique<ScoringComponent>(*scoringHost_, ini);
  services.scoring = scoring_.get();
  multiWindows_ = std::make_unique<ProgramMultiWindows>(ini, box, folder_);
  services.multi = multiWindows_.get();
  voiceView_ = std::make_unique<ProgramVoiceView>();
  VoicePttPaths voicePtt =
      MakeVoicePttPaths([this] { return settings_.station.cw.CW_PORT; }, *serialPath_, *usbLink_, *winKeyer_,
                        [this] { return ReadIntSetting(ini_, "CW", "PTTCtl"); });
  if (place.keyPath) {
    // A key path handed in (tests) keys the voice messages' PTT as well.
    IKeyPath* path = place.keyPath;
    // One function serves all three PTT routes, so whatever port kind is chosen the voice messages
    // end up on the supplied path.
    voicePtt.serial = voicePtt.usb = voicePtt.winKeyer = [path](bool on) { path->Ptt(on); };
  }
  voice_ = std::make_unique<VoiceComponents>(place.voice, ini, box, folder_, *keyer_, *voiceView_, std::move(voicePtt));
  services.keyer = &voice_->Keyer();
  // The view keeps settings of its own, converted here from settings_. A command that changes a
  // value both hold, such as DupeUTC or the rig switch, has to write both copies.
  view_ = std::make_unique<CEntryView>(services, EntryViewSettingsFrom(settings_, ini));
  // The cast holds because voiceView_ was created as a ProgramVoiceView a few lines above; Bind is
  // not part of the interface the voice parts see.
  static_cast<ProgramVoiceView*>(voiceView_.get())->Bind(view_.get(), station_.get());
  // The view now exists, so the copy for the timer thread gets the real mode and rig state in
  // place of the two false values it started with.
  RefreshKeyingGuiState();
  // Every state change happens on the GUI thread: the copy is taken again whenever the GUI
  // thread is about to wait for events, and before the keyer starts keying.
  if (auto* dispatcher = QAbstractEventDispatcher::instance())
    keyingGuiRefresh_ =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { RefreshKeyingGuiState(); });
  // A handler can change the mode and start keying before the event loop blocks again. Without
  // this call the timer thread would key with the state from before the change.
  keyer_->SetBeforeKeying([this] { RefreshKeyingGuiState(); });
  scoringHost_->Bind(view_.get());
  scoringHost_->SetRecountLinks({[](bool on) {
                                   // Override cursors are stacked by Qt, so each call with true
                                   // must be followed by one with false, or the wait cursor stays.
                                   if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
                                   else QApplication::restoreOverrideCursor();
                                 },
                                 [this] {
                                   documentLog_.SetModified();
                                   dupe_.OnLogEdited();
                                   // Posted, not called: the recount is still at work on the log
                                   // here, and the first update must wait until the handler that
                                   // is running has returned.
                                   queue_.Post(PostedMessage{kEntryViewWindow, WM_RERUN_INITIAL_UPDATE, 0, 0, {}});
                                 }});
  scoringHost_->BindLog(&documentLog_, &dupe_);
  keyerView_ = std::make_unique<EntryKeyerView>(*view_);
  // The paddle shares the keyer's timers and reads its two contacts through the serial path, which
  // owns the port. It needs no port handle of its own, and closing the port needs no notice to the
  // paddle's reader.
  paddle_ = std::make_unique<SerialPaddle>(*keyerTimers, queue_, *keyer_, [this](bool& cts, bool& dsr) {
    return serialPath_->ReadPaddle(cts, dsr);
  });
  paddle_->SetSettings(PaddleSettingsOf(settings_.station.cw));
  // A touch stops CQ repeat like a WinKeyer's break-in; the CW monitor shows the letters the
  // paddle sends while it is open.
  paddle_->SetGuiTargets([this] { view_->OnWinKeyerBreakIn(); },
                         [this](const std::string& text) {
                           for (char c : text) cwMonitor_.AppendCwMonitorChar(c);
                         },
                         [this] { box_.Show(J("ﾀｲﾏｰが使えません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION); });
  // The queue, the sending test and the abort are given together: a report from the USB interface
  // is posted through the queue, and the two functions look up the keyer and the view when they
  // run.
  usbLink_->SetCallbackTarget(&queue_, [this] { return keyer_->IsSending() != 0; }, [this] { view_->OnAbortSending(); });
  altCqTimers_ = std::make_unique<QtTimerService>();
  auto altCqRigs = std::make_unique<RigControlAltCqRigs>(
      *viewRig_, activeRig_, freqList_, [this] { return view_->State().rigControl == 1; },
      [this](int rig) {
        // A rig without a model entry gets an empty name, not a null access.
        const RigModel* m = rigLink_->Model(rig);
        return m ? m->name : std::string();
      },
      [this] { queue_.Post(PostedMessage{kEntryViewWindow, WM_REFRESH_FRAME_TITLE, 0, 0, {}}); });
  // Alternate CQ stops while the SO2R console runs in an SO2R mode.
  altCqRigs->SetSo2rModeSource([this] { return station_->So2rMode(); });
  // Moved into the member after its source has been set; the switch built next keeps a reference
  // to it, so altCqRigs_ has to outlive altCq_.
  altCqRigs_ = std::move(altCqRigs);
  altCq_ = std::make_unique<AltCqSwitch>(*altCqRigs_, *altCqTimers_);
  view_->SetAltCqSwitch(altCq_.get());
  view_->SetFreqList(&freqList_);
  contest_.AttachView(view_.get());
  contest_.SetFillLinks(folder_, entities_.get(), &dupe_.Cache());
  kcj_ = std::make_unique<KcjConvTable>(folder_, &box, [this] {
    if (view_->Settings().beepMode == 1) QApplication::beep();
  });
  // The contest number is passed as a function because it changes with each log and each contest
  // selection, while this call is made once.
  dupe_.AttachExchangeConversion(kcj_.get(), entities_.get(), [this] { return view_->State().contest; });
  // The call-lookup program's "G:" text and the rotator's bearing have no link yet.
  gridStore_ = std::make_unique<GridLocatorStore>(folder_, box);
  gridStore_->SetLinks({[this] { return settings_.entry.currentData.qrzcom; },
                        [this] { return settings_.entry.currentData.rotator; }, {}, {}});
  dupe_.AttachNormalizeFiles(folder_, [this] { return ReadTextSetting(ini_, "CurrentData", "MultiUSERTEST"); });
  // The log host was built without a view so that the document could be built on it. From here on
  // what the document asks or reports reaches the real view and the dupe part.
  logHost_.Bind(*view_, dupe_);
  dupe_.RebuildThroughQueue(queue_);
  frameView_ = std::make_unique<EntryFrameView>(*view_);

  // form_ is a plain pointer because the frame, which gets it as its central widget, deletes it.
  // The view must therefore still exist when the frame goes, and nothing may use form_ after that.
  form_ = new CEntryForm(*view_);
  frame_ = std::make_unique<CMainFrame>(ini, doc_, *frameView_, *frameView_, box, dialog, form_);

  childHost_ = std::make_unique<EntryChildWindowHost>(*view_, [this] { return settings_.station.rigctl.ONOFF == 1; });
  childFactory_ = std::make_unique<QtChildWindowFactory>(ini);
  multiFactory_ = std::make_unique<ProgramMultiWindows::Factory>(*childFactory_, *multiWindows_);
  // ChildWindows works through the wrapping factory, while the SetCreator calls below go to
  // childFactory_ itself. SetWindows closes the circle, since the factory has to exist before
  // ChildWindows does.
  windows_ = std::make_unique<ChildWindows>(ini, *multiFactory_, *childHost_);
  multiWindows_->Bind(view_.get(), scoring_.get(), windows_.get());
  multiWindows_->SetUserContestPath([this] { return settings_.entry.currentData.MultiUSERTEST; });
  childFactory_->SetWindows(windows_.get());
  scoreWindows_ = std::make_unique<ProgramScoreWindows>(ini, box, clock, folder_, settings_);
  scoreWindows_->Bind(view_.get(), scoring_.get(), windows_.get(), multiWindows_.get(), *childFactory_,
                      [this] { return static_cast<QWidget*>(frame_.get()); });
  multiWindows_->SetScoreWindows(scoreWindows_.get());
  childHost_->SetOtherBandSetup([this] { scoreWindows_->SetupOtherBandMultiWindow(); });
  // The score window opens at start and after its position reset through the recount.
  childHost_->SetOpenThroughView([this](ChildWindowId id, int) {
    // False lets every other window open in the usual way; true tells the host that the request
    // has been dealt with here.
    if (id != ChildWindowId::kPointDisp) return false;
    scoreWindows_->OnViewPoints(false);
    return true;
  });

  // With links supplied by the caller none of the own links are built, so the callbacks set in the
  // other branch do not exist in that case. links_ is the pointer that the rest of the program
  // uses.
  if (place.links) {
    links_ = place.links;
  } else {
    // The order has to match the family numbers that SetRigPollingFlag takes.
    int* pollFlags[4] = {&timerState_.pollYaesu, &timerState_.pollIcom, &timerState_.pollTenTec,
                         &timerState_.pollKenwood};
    // Its callbacks name other_, which is made further down. That holds as long as closing the
    // lookup program is asked for after the constructor has got past that point, as it is at
    // shut-down.
    auto own = std::make_unique<ProgramLinks>(
        folder_, *entities_, *scoring_, *ports_, *rigControl_, *viewRig_, pollFlags,
        [this] { return LoadCwMessageFile(); },
        [this] { keyer_->SaveCwMessageFile(folder_, view_->State().contest, ini_); },
        [this] { other_->Lookup().CloseLookupProgram(); });
    own->SetProgress(&progress_);
    own->SetKcjTable(kcj_.get());
    own->SetGridStore(gridStore_.get());
    own->SetMultiWindowReopener([this] { multiWindows_->ReopenMultiWindows(); });
    own->SetOtherBandSetup([this] { scoreWindows_->SetupOtherBandMultiWindow(); });
    // The function is called by the links right before the port opens or the settings are applied,
    // so the WinKeyer works on settings_ as it is then.
    own->SetWinKeyer(winKeyer_.get(), [this] { winKeyer_->SetSettings(WinKeyerSettingsFrom(settings_.station)); });
    own->SetKeyingPorts(
        serialPath_.get(), paddle_.get(), usbLink_.get(),
        [this] {
          // First, because the view's settings load clears both flags in settings_; the serial
          // path and the paddle copy them in the next lines. The three copies are renewed together
          // so that no keying part works on older values than the others.
          TakeSerialKeyingFlags();
          serialPath_->SetSettings(SerialKeySettingsFrom(settings_.station));
          paddle_->SetSettings(PaddleSettingsOf(settings_.station.cw));
          usbLink_->SetSettings(Usbif4cwSettingsFrom(settings_.station));
        },
        [this] { return keyer_->DotMs(); });
    own->SetSideTone(sideTone_.get());
    own->SetVoice(
        voice_.get(),
        [this](bool show) {
          // Opening goes through the child-window slot, which remembers position and state.
          // Closing uses the pointer kept by the window's creator, which is empty while the window
          // has not been opened.
          if (show) windows_->Open(ChildWindowId::kSoundPlay);
          else if (soundPlayWindow_) soundPlayWindow_->close();
        },
        [this] { timers_.SetTimer(kTimerSoundMemo, 501); });
    ownLinks_ = std::move(own);
    links_ = ownLinks_.get();
  }
  // StartupForm answers the start-up through p_, so the form, frame, scoring and windows it
  // reaches must exist before the start-up runs.
  startupForm_ = std::make_unique<StartupForm>(*this);
  // StartupContext dereferences startupForm_, links_ and windows_, so this line cannot move above
  // the ones that set them.
  startup_ = std::make_unique<ViewStartup>(StartupContext());
  // The close of the frame is put off to the next pass of the event loop. The command that asks
  // for it comes from the frame's own handler, which has to return before the frame shuts down.
  other_ = std::make_unique<ProgramOtherCommands>(ProgramOtherCommands::Context{
      ini, box, dialog, clock, doc_, backup_, *view_, dupe_, timers_, settings_, *entities_, folder_, opener_, starter_,
      [this] { return static_cast<QWidget*>(frame_.get()); },
      [this] { QTimer::singleShot(0, frame_.get(), [this] { frame_->close(); }); },
      [this] { OnInitialUpdate(); }});
  // The frame asks here whether a command's item may be used. The answer for all commands comes
  // from other_, although many of them are carried out by other parts.
  frameView_->SetCommandEnabled([this](int command) { return other_->IsEnabled(command); });
  frameView_->SetLookupReply([this](const std::string& text) { other_->Lookup().OnLookupReply(text); });
  // A snapshot of the ini values for the timers. Code that changes one of them later has to update
  // this copy too, as the DupeUTC switch and the WSJT-X settings do.
  timerState_.settings = ViewTimerSettings::Read(ini);
  timerState_.activeRig = &activeRig_;
  // Has to come before the next statement, which dereferences wsjtx_.
  WireWsjtxInput();
  // The timer targets are nested: the WSJT-X target holds the one from other_, which in turn was
  // given the view's. ViewTimers knows the outermost alone.
  wsjtxTimers_ = std::make_unique<WsjtxTimerTarget>(other_->TimerTarget(view_->TimerTarget()), *wsjtx_);
  viewTimers_ = std::make_unique<ViewTimers>(timers_, clock, queue_, box, view_->State(), view_->TenMinuteTimer(),
                                             timerState_, *wsjtxTimers_);
  rigReplyTarget_ = std::make_unique<ViewRigReplyTarget>(
      *view_, activeRig_, timerState_, timers_, box, [this] { return settings_.station.rigctl.MODECHANGE; },
      &freqList_);
  // Rig replies travel from the link through this dispatcher to rigReplyTarget_ and so to the
  // view. ConfigureFrom reads its settings from the ini file, and has to be repeated after a
  // dialog has written new ones.
  rigReplies_ = std::make_unique<RigReplyDispatcher>(*rigModels_, *rigReplyTarget_);
  rigReplies_->ConfigureFrom(ini);
  // No cluster component yet: a QSY without a mode takes the band plan's.
  rigReplyTarget_->SetQsyServices(station_.get(), nullptr, &settings_);
  // Joins the reading side to the component that sends commands. The component keeps bare pointers
  // to both, which is why the destructor binds it to nulls.
  viewRig_->Bind(&rigReplies_->Readout(), rigReplyTarget_.get());
  viewRig_->SetTransverterSource([this](int rig) { return rigReplies_->Transverter(rig); });
  // The QSY keys (RIGF, ANTF, the step sizes) and the digital-mode codes are read when used.
  viewRig_->SetRigKeyReader(RigKeyReader(ini_));
  viewRig_->SetDigitalModeSource([this] { return ReadRigDigitalModes(ini_); });
  viewRig_->SetSettingsFile(&ini_);
  viewRig_->SetKeyerElementSource([this] { return keyer_->DotMs(); });
  rigReplyTarget_->SetKeyer(keyer_.get());
  // The band-switch window and the preset dialog it runs.
  childFactory_->SetCreator(ChildWindowId::kRigBandSel, [this](const ChildWindowRequest& request) -> QWidget* {
    BandSelectServices s;
    s.ini = &ini_;
    s.selectBandButton = [this](int mode, int band) { viewRig_->SelectBandButton(mode, band); };
    s.runPresetDialog = [this](QWidget* parent) {
      // A cancelled preset dialog returns here, before the view's tables are touched.
      if (!RunPresetDialog(PresetServices(), parent)) return false;
      // The view's copies of the rig and antenna tables follow the stored presets.
      EntryViewSettings& v = view_->Settings();
      // The bounds come from the view's tables, so RIGF and ANTF in the settings must have at
      // least as many bands and modes.
      for (std::size_t b = 0; b < v.rigf.size(); ++b) {
        for (std::size_t m = 0; m < v.rigf[b].size(); ++m) {
          v.rigf[b][m] = settings_.station.rigctl.RIGF[b][m];
          v.antf[b][m] = settings_.station.rigctl.ANTF[b][m];
        }
      }
      return true;
    };
    s.reopen = [this] { windows_->OnShowRigBandSelect(); };
    // Taken when the window is made; a change of the 18 MHz switch shows the next time it is
    // opened.
    s.show18 = view_->Settings().band18MHz == 1;
    return new CDlgRigBandSel(windows_.get(), request, s);
  });
  WireCwWindows();
  WireVoiceWindows();
  // The view sets these flags through pointers into timerState_, the same four that the start-up
  // links use, so both sides act on one state.
  view_->SetRigPollFlags(&timerState_.pollYaesu, &timerState_.pollIcom, &timerState_.pollTenTec,
                         &timerState_.pollKenwood);
  // Set after the dispatcher has its target, readout and keyer, so the first reply finds the whole
  // path in place.
  rigLink_->SetReplySink(rigReplies_.get());
  WireContestSelection();
  // Builds on printing_, which WirePrinting made, and creates the bad-line box that the next line
  // hands to the WSJT-X input.
  WireLogExports();
  wsjtx_->SetBadRecordBox(badLineBox_.get());
  // Callbacks set up earlier use pickers_ when a command runs, not when they are made, so it can
  // be created this late. Colour and 18 MHz switch are passed as functions and follow the
  // settings.
  pickers_ = std::make_unique<QtEntryPickers>(
      ini_, [this] { return static_cast<std::uint32_t>(settings_.colours.mainColor.BtnSel); },
      [this] { return view_->Settings().band18MHz == 1; }, form_);
  pickers_->SetScale([this] { return view_->DisplayScaleY(); });
  view_->SetPickers(pickers_.get());
  editDialog_ = std::make_unique<QtQsoEditDialog>(box_, pickers_.get(), form_);
  view_->AttachQsoEditDialog(editDialog_.get());
  // Made before WireDupeRecheck, which dereferences it for the Hamlog backup dialog, and before
  // the offline entry is attached.
  commonDialogs_ = std::make_unique<QtCommonDialogs>(form_);
  offlineDialog_ = std::make_unique<QtOfflineEntryDialog>(ini_, box_, pickers_.get(), form_);
  view_->AttachOfflineEntry(offlineDialog_.get(), commonDialogs_.get());
  view_->SetProgramFolder(folder_);
  WirePartialCheck();
  WireSubDupeWindow();
  WireDupeRecheck();
  WireViewMessages();
  frameView_->SetShutDown([this] { ShutDown(); });
  frameView_->SetCwMessageFileLoader([this] { LoadCwMessageFile(); });
  // One command walks down this chain until a link takes it. Commands with a known id are matched
  // first. The parts asked after that return true for a command of theirs, so the empty bodies are
  // deliberate: the call in the condition has done the work. Printing, log files and partial check
  // are tried last but one, and whatever is left goes to other_. A new handler must return false
  // for foreign ids, or it cuts off the ones behind it.
  frameView_->SetCommandHandler([this](int command) {
    if (command == frame_cmd::kContestButton) OnContestButton();
    else if (command == kCmdRigSettings) OnRigSettings();
    else if (command == frame_cmd::kModeSelect) view_->OnModeSelect();
    else if (command == frame_cmd::kBandSelect) view_->OnBandSelect();
    else if (command == kCmdEditOneQso) view_->OnEditOneQso();
    else if (command == kCmdClubOperatorNames) view_->OnClubOperatorNames();
    else if (command == kCmdRemarkButtonSettings) view_->OnRemarkButtonSettings();
    else if (command == kCmdOfflineEntry) view_->OnOfflineEntry();
    else if (command == frame_cmd::kMultiCheck) view_->OnMultiCheck();
    else if (command == frame_cmd::kSpeedToggle) keyer_->OnCwSpeedToggle();
    else if (command == frame_cmd::kShowMultiWindow) multiWindows_->OnShowMultiWindow();
    else if (command == kCmdShowRigBandSelect) windows_->OnShowRigBandSelect();
    else if (command == kCmdShowSubDupe) windows_->OnShowSubDupe();
    else if (command == kCmdViewPoints) scoreWindows_->OnViewPoints(false);
    else if (command == kCmdSetPoints) scoreWindows_->OnSetPoints();
    else if (command == kCmdShowOtherBandMulti) windows_->OnShowOtherBandMulti();
    else if (command == kCmdResetPointWindow || command == kCmdResetOtherBandWindow) windows_->ResetPosition(command);
    else if (command == kCmdKeyboardCw) windows_->OnKeyboardCwWindow();
    else if (command == kCmdCwSettings) OnCwSettings();
    else if (command == kCmdShowCwMonitor) windows_->Open(ChildWindowId::kCwMon);
    else if (OnVoiceCommand(command)) {
    }
    else if (command == kCmdCwMonitorFont) OnCwMonitorFont();
    else if (command == kCmdShowFkeyDisplay) windows_->OnShowFkeyDisplay();
    else if (command == kCmdShowFkeyEdit) windows_->OnShowFkeyEdit();
    else if (wsjtx_->OnCommand(command)) {
    } else if (view_->OnSendingCommand(command)) {
    } else if (dupeCommands_->OnCommand(command) || gridCommands_->OnCommand(command) ||
               hamlog_->OnCommand(command) || ctyDatCommands_->OnCommand(command)) {
    } else if (!partialCommands_->OnCommand(command) && !logio_->OnCommand(command) &&
             !printCommands_->OnCommand(command))
      other_->OnCommand(command);
  });

  // A log that can't be read has been reported by the document; a new log starts instead.
  if (!logOnCommandLine_ || !doc_.OnOpenDocument(place.commandLine)) doc_.OnNewDocument();
  // The view's first update; then again for every new or loaded log and after the sort.
  OnInitialUpdate();
  // Comes after the first update, when the contest, band and log that a partial-check window shows
  // have been settled.
  partialCommands_->ReopenAtStartup();
  // Set after the first log has been opened, because opening it reports a replaced log as well;
  // set earlier, the first update would run twice.
  logHost_.SetAfterLogReplaced([this] { OnInitialUpdate(); });
  view_->SetInitialUpdate([this] { OnInitialUpdate(); });
  view_->SetFrameTitleRefresh([this] { frame_->OnUpdateFrameTitle(); });
  // From here on the keyer, the WinKeyer and the timers can call into the view, so they are
  // connected when the first update is over. The destructor takes the same connections away again.
  keyer_->SetView(keyerView_.get());
  winKeyerEvents_ = std::make_unique<ProgramWinKeyerEvents>(*view_, *keyer_, cwMonitor_);
  winKeyer_->SetEvents(winKeyerEvents_.get());
  view_->SetWinKeyerLink(winKeyer_.get());
  view_->SetTimerService(&timers_);
  // The view and the timers work on one CQ repeat state, the one in timerState_; the CW settings
  // dialog writes its pause there too.
  view_->SetCqRepeatState(&timerState_.cqRepeat);
  // The last step: a timer that fired earlier would run into parts not yet connected.
  viewTimers_->StartViewTimers();
}

// Shows the rig settings dialog and, on OK, applies the difference between old and new. The
// services struct gives the dialog its sub-dialogs as functions; they store their own results when
// confirmed, so these stay even if the main dialog is then cancelled.
void QuelbrixProgram::OnRigSettings() {
  StationSettings::RigCtl& rigctl = settings_.station.rigctl;
  // Kept unchanged during the dialog: ApplyRigSettings gets it beside the result and can tell
  // which ports and timers a change concerns.
  const RigSettings old = LoadRigSettings(ini_, settings_);
  rigctl.ReadWait = old.readWait;  // the stored value as the dialog reads it, even if cancelled
  QWidget* owner = frame_.get();
  // The S-meter, frequency-list and band-map windows the dialog and its OK reach.
  ChildRigSettingsWindows rigWindows(*windows_, ini_, freqList_, [this] { frame_->OnUpdateFrameTitle(); });
  RigSetDialogServices s;
  s.ini = &ini_;
  s.view = &settings_;
  s.models = rigModels_.get();
  // Listed each time the dialog opens, so a port that was plugged in since the program started is
  // offered.
  s.ports = EnumComPorts(*ports_);
  s.box = &box_;
  s.omni = omniRig_.get();
  s.askIcomAddress = [](std::string& text, QWidget* parent) { return RunIcomAddressDialog(text, parent); };
  // The picker returns a dialog result, which is a control id; PickerBandOfResult turns it into a
  // band and gives a negative number when no band was pressed.
  s.pickBand = [this](int band, QWidget*) { return PickerBandOfResult(pickers_->RunBandPicker(band)); };
  s.subDialogs[943] = [this](QWidget* parent) {
    // Opens the band window again after stored presets, so that its buttons are built from the new
    // values.
    if (RunPresetDialog(PresetServices(), parent)) windows_->OnShowRigBandSelect();
  };
  s.subDialogs[1809] = [this, &rigctl](QWidget* parent) {
    RunRigKeyerDialog(ini_, rigctl.ICOMkeyerSpeedmin, rigctl.ICOMkeyerSpeedmax, parent);
  };
  s.subDialogs[1912] = [this](QWidget* parent) { RunRigVoiceDialog(ini_, box_, parent); };
  s.subDialogs[1786] = [this, &rigctl](QWidget* parent) {
    // The reply dispatcher keeps its own reading of the ini file, so the changed digital-mode
    // settings have to be loaded into it again.
    if (RunRigDigiModeDialog(ini_, rigctl, parent)) rigReplies_->ConfigureFrom(ini_);
  };
  s.subDialogs[1914] = [this](QWidget* parent) {
    RigCommandDialogServices c;
    c.ini = &ini_;
    c.box = &box_;
    c.rig = viewRig_.get();
    c.activeRig = [this] { return activeRig_.Get(); };
    c.rigControlOn = [this] { return settings_.station.rigctl.ONOFF == 1; };
    RunRigCommandDialog(c, parent);
  };
  s.subDialogs[1964] = [this](QWidget* parent) { RunRitClearDialog(ini_, box_, parent); };
  s.subDialogs[1966] = [this, &rigctl](QWidget* parent) {
    if (!RunOmniRigCwDialog(*omniRig_, ini_, parent)) return;
    // The dialog leaves its result in the OmniRig link. Both sides are copied back so that
    // settings_ agrees with what the link uses.
    rigctl.RIG_OMNI_CW_RIG_USB_RIG1 = omniRig_->CwSides().cwUpperRig1;
    rigctl.RIG_OMNI_CW_RIG_USB_RIG2 = omniRig_->CwSides().cwUpperRig2;
  };
  s.subDialogs[1185] = [this](QWidget* parent) {
    // The two arrays run in parallel with texts: entry i gives the key, the offered step and the
    // edit field. "CW" makes the key "CW_step", offered as "0.5", and "FM" makes "FM_step",
    // offered as "10".
    static const char* kGroups[8] = {"CW", "RTTY", "SSB", "FM", "AM", "PSK", "SSTV", "ATV"};
    static const char* kOffered[8] = {"0.5", "0.5", "1.0", "10", "3.0", "0.2", "1.0", "100"};
    RigStepTexts texts;
    for (int i = 0; i < 8; ++i) {
      const std::string key = std::string(kGroups[i]) + "_step";
      // HasKey separates an absent key from an empty text: the first gets the offered step, the
      // second stays empty as the user stored it. Either is cut to 15 bytes of CP932 without
      // splitting a character, as it is again before it is written.
      texts[i] = CutCp932(ini_.HasKey("RIGCTL", key) ? ini_.GetString("RIGCTL", key, "") : kOffered[i], 15);
    }
    if (!RunDlgRigStepSet(texts, parent)) return;
    for (int i = 0; i < 8; ++i) WriteTextSetting(ini_, "RIGCTL", std::string(kGroups[i]) + "_step", CutCp932(texts[i], 15));
  };
  s.subDialogs[1764] = [this, &rigctl, &rigWindows](QWidget* parent) {
    RunSmeterSetDialog(ini_, rigctl, &rigWindows, parent);
  };
  CDlgRigSet dialog(old, s, owner);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (accepted) {
    // Positional for the first five; the optional parts and callbacks follow one by one. The
    // struct holds references, so it has to be used while this function is running.
    RigSettingsApplyServices a{ini_, settings_, *rigLink_, *rigModels_, box_};
    a.omni = omniRig_.get();
    a.accessories = rigOutPort_.get();
    a.resetPollTimers = [this, &rigctl] {
      // Each row joins a family's switch, its period in tenths of a second, its timer and the flag
      // the timer code tests. Flag and timer are set from one row, so they cannot disagree.
      const struct { int on, tenths, id; int* flag; } table[] = {
          {rigctl.YaesuGet, rigctl.YaesuTime, kTimerPollYaesu, &timerState_.pollYaesu},
          {rigctl.IcomGet, rigctl.IcomTime, kTimerPollIcom, &timerState_.pollIcom},
          {rigctl.TentecGet, rigctl.TentecTime, kTimerPollTenTec, &timerState_.pollTenTec},
          {rigctl.KenwoodGet, rigctl.KenwoodTime, kTimerPollKenwood, &timerState_.pollKenwood},
      };
      for (const auto& row : table) {
        *row.flag = row.on == 1 ? 1 : 0;
        if (row.on == 1) {
          // Tenths of a second become milliseconds: a stored 5 gives 500 ms.
          timers_.SetTimer(row.id, row.tenths * 100);
        } else {
          timers_.KillTimer(row.id);
        }
      }
    };
    a.startListTimers = [this] {
      // The list entries are checked for expiry every 110 seconds and aged every 59 seconds.
      timers_.SetTimer(kTimerFreqListExpire, 110000);
      timers_.SetTimer(kTimerFreqListAge, 59000);
    };
    a.readRig = [this] { viewRig_->ReadRigFrequency(nullptr); };
    // The rig-select output and the headphone lines start from the active rig.
    a.initLines = [this] {
      station_->UpdateRigSelectOutput();
      station_->UpdateHeadphoneLines();
    };
    a.windows = &rigWindows;
    // The view follows the switch before the windows that need rig control are opened.
    view_->State().rigControl = dialog.Result().onOff;
    view_->Settings().rigControl = dialog.Result().onOff;
    // Works from the old and the new values and reaches the ports, timers and windows through the
    // callbacks above. The dispatcher is configured after it, because it reads the ini file that
    // this call has just written.
    ApplyRigSettings(old, dialog.Result(), a);
    rigReplies_->ConfigureFrom(ini_);
    // Rig control may have been switched, and the keying paths ask the copy, not the view; it is
    // renewed now and does not wait for the event loop to block.
    RefreshKeyingGuiState();
  }
  // Outside the if: the call box gets the focus after Cancel too.
  view_->FocusCallBox();
}

// The keyboard CW window and the CW monitor: their windows, the monitor's line fed by the
// keyer and the WinKeyer's echo, and Ctrl+K's view of the keyboard window.
// The memo window (its F2 and Ctrl+F2 go through the entry form's keys) and the settings
// commands of the voice keyer and the recorder.
void QuelbrixProgram::WireVoiceWindows() {
  // The creator runs each time ChildWindows opens this window. It builds the services anew and
  // leaves the pointer in soundPlayWindow_, through which the recording settings close it or
  // switch its record button.
  childFactory_->SetCreator(ChildWindowId::kSoundPlay, [this](const ChildWindowRequest& request) -> QWidget* {
    SoundPlayServices s;
    s.memo = &voice_->Memo();
    s.ini = &ini_;
    s.recordingOn = [this] { return voice_->Recorder().On(); };
    // The button sends the view an F2 key press, so it takes the same path as the key typed in the
    // entry form, with the view's own checks. The play button does the same with Ctrl+F2.
    s.takeMemoKey = [this] { view_->PreTranslateKey(KeyEvent{KeyMessage::KeyDown, VK_F2, 0, 0, 0}, KeyFocus::Other); };
    s.playMemoKey = [this] {
      view_->PreTranslateKey(KeyEvent{KeyMessage::KeyDown, VK_F2, kModCtrl, 0, 0}, KeyFocus::Other);
    };
    auto* window = new CDlgSoundPlay(windows_.get(), request, s);
    soundPlayWindow_ = window;
    // A new window takes the keyboard focus; this gives it back so that typing goes on in the call
    // box.
    view_->FocusCallBox();
    return window;
  });
}

// True means that the command belongs here, even where nothing happens: returning false for the
// two sound panels would send them on down the frame's chain of handlers.
bool QuelbrixProgram::OnVoiceCommand(int command) {
  switch (command) {
    case 33109: {  // ボイスメモリ WAV/MP3/WMA再生ファイル設定
      WavFileSelEnv env;
      env.ini = &ini_;
      env.box = &box_;
      env.programFolder = folder_;
      // The device names are asked for when the dialog opens, so the list shows what is present
      // then.
      env.outputDevices = voice_->OutputNames();
      RunVoiceFileSettings(env, voice_->Voice(), frame_.get());
      return true;
    }
    case 33025: OnRecordingSettings(); return true;
    case 33045: windows_->Open(ChildWindowId::kSoundPlay); return true;  // 音声メモ表示
    case 33070: windows_->ResetPosition(command); return true;
    // サウンド入力設定, サウンド出力音量設定: this platform has no such panel to open.
    case 33205:
    case 33207: return true;
    default: return false;
  }
}

void QuelbrixProgram::OnRecordingSettings() {
  RecordingSetEnv env;
  env.inputDevices = voice_->InputNames();
  env.outputDevices = voice_->OutputNames();
  CDlgRecordingSet dialog(env, ReadRecordingSettings(ini_, voice_->Recorder()), frame_.get());
  // On Cancel the recorder and the ini file stay as they were; everything below belongs to OK.
  if (dialog.exec() != QDialog::Accepted) return;
  // The callback opens or closes the memo window to suit the new settings. It must run before the
  // record button is updated below, as it may have just opened the window.
  ApplyRecordingSettings(dialog.Data(), ini_, voice_->Recorder(), [this](bool show) {
    if (show) windows_->Open(ChildWindowId::kSoundPlay);
    else if (soundPlayWindow_) soundPlayWindow_->close();
  });
  // The registration reads the switch the dialog wrote.
  view_->Settings().recOnOff = voice_->Recorder().On() ? 1 : 0;
  // The cast gives null when no memo window is open, so the button is updated just where there is
  // one.
  if (auto* w = dynamic_cast<CDlgSoundPlay*>(soundPlayWindow_.data())) w->EnableRecordButton(voice_->Recorder().On());
}

void QuelbrixProgram::WireCwWindows() {
  keyerView_->SetCwMonitor(&cwMonitor_);
  // The port kind is asked for through a function because the CW settings can change it while the
  // monitor is open.
  cwMonitor_.SetWinKeyerPath([this] { return settings_.station.cw.CW_PORT == kCwPortWinKeyer; });
  // The paddle's letters go to the monitor while it is open.
  cwMonitor_.SetOpenChanged([this](bool open) { paddle_->SetMonitorOpen(open); });
  childFactory_->SetCreator(ChildWindowId::kCwKey, [this](const ChildWindowRequest& request) -> QWidget* {
    CwKeyWindowServices s;
    s.keyer = keyer_.get();
    s.ini = &ini_;
    s.backToForm = [this] {
      // The main window has to be active before one of its boxes can take the keyboard focus. The
      // number box is restored if it was current; otherwise the call box gets the focus.
      frame_->activateWindow();
      if (view_->State().currentBox == kBoxNumber) view_->FocusNumberBox();
      else view_->FocusCallBox();
    };
    s.cycleRig = [this] {
      // Without rig control there is no rig to change to, so the key does nothing.
      if (settings_.station.rigctl.ONOFF == 1) viewRig_->CycleActiveRig();
    };
    s.repaintToolBar = [this] { frame_->OnUpdateFrameTitle(); };
    auto* window = new CDlgCwKey(windows_.get(), request, s);
    cwKeyWindow_ = window;
    return window;
  });
  childFactory_->SetCreator(ChildWindowId::kCwMon, [this](const ChildWindowRequest& request) -> QWidget* {
    // With System at 1 the background is the system's window colour, otherwise the one chosen for
    // dialogs. It is read when the window is made, so a new colour shows at the next opening.
    const ColorRef back = settings_.colours.qsoWinColor.System == 1 ? settings_.colours.SystemWindow
                                                                    : settings_.colours.qsoWinColor.Dialog;
    auto* window = new CDlgCwMon(windows_.get(), request, cwMonitor_, ini_, back);
    cwMonWindow_ = window;
    return window;
  });
  childFactory_->SetCreator(ChildWindowId::kFkey, [this](const ChildWindowRequest& request) -> QWidget* {
    return new CDlgFkey(windows_.get(), request, ini_, view_->DisplayScaleY());
  });
  CEntryView::CwKeyWindowLinks links;
  // Exists and visible are separate questions: a hidden keyboard window still exists, and the view
  // decides between focusing it and opening one.
  links.exists = [this] { return !cwKeyWindow_.isNull(); };
  links.visible = [this] { return cwKeyWindow_ && cwKeyWindow_->isVisible(); };
  links.focusText = [this] {
    if (auto* w = dynamic_cast<CDlgCwKey*>(cwKeyWindow_.data())) w->FocusText();
  };
  links.destroy = [] {};  // opening again replaces the window
  links.open = [this] { windows_->OnKeyboardCwWindow(); };
  // The links are moved into the view, so everything has to be filled in before this line.
  view_->SetCwKeyWindowLinks(std::move(links));

  // The keying ports' own dialogs behind the CW settings dialog's buttons: the serial lines
  // and the USB interface, both stored with the CW settings on OK.
  SetCwSubDialogs(
      [this](QWidget* parent, ViewSettings& v) {
        // v is the set of values that the CW settings dialog is editing. This sub-dialog changes v
        // and returns true on its own OK; settings_ is not written until the outer dialog is
        // accepted.
        StationSettings::Cw& cw = v.station.cw;
        CwSerialValues values;
        values.polarity = cw.Polarity;
        values.dtr = cw.DTR;
        values.serialTx2 = cw.SerialTX2;
        // The array starts at transmitter 2: comTx[0] is COMTX2, comTx[1] is COMTX3 and comTx[2]
        // is COMTX4. The lines that copy the values back use the same shift.
        values.comTx = {cw.COMTX2, cw.COMTX3, cw.COMTX4};
        values.serialTxDRig = cw.SerialTxDRig;
        values.serialKeyer = cw.SerialKeyer;
        values.pttPhoneOnly = cw.SerialPTTPhoneOnly;
        std::vector<std::string> names;
        // Port numbers become names for the list: 3 is shown as "COM3".
        for (int n : EnumComPorts(*ports_)) names.push_back("COM" + std::to_string(n));
        if (!RunCwSerialDialog(parent, values, names)) return false;
        cw.Polarity = values.polarity;
        cw.DTR = values.dtr;
        cw.SerialTX2 = values.serialTx2;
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
        // The status line is built from the open interface's version and handle for display; it is
        // not among the values copied back.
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

// Starts the font dialog from the stored font and writes the choice back to the ini file. A caller
// may pass choose to answer in place of the dialog; it edits the font and returns whether it was
// accepted.
void QuelbrixProgram::OnCwMonitorFont(const std::function<bool(QFont&)>& choose) {
  QFont font(FromCp932(ReadTextSetting(ini_, "Font", "FontCWmon")));
  const int points = ReadIntSetting(ini_, "Font", "SizeCWmon");
  // A size of zero or below is skipped, which leaves Qt's own size in place; the writing side uses
  // 0 for a font without a point size.
  if (points > 0) font.setPointSize(points);
  font.setItalic(ReadIntSetting(ini_, "Font", "ItalicCWmon") != 0);
  // Keeps a stored weight inside the range from 100 to 900: a 0 becomes 100 and 1000 becomes 900.
  font.setWeight(static_cast<QFont::Weight>(std::clamp(ReadIntSetting(ini_, "Font", "WeightCWmon"), 100, 900)));
  bool ok = false;
  if (choose) ok = choose(font);
  else font = QFontDialog::getFont(&ok, font, frame_.get());
  // Nothing is written on Cancel, so the stored font stays.
  if (!ok) return;
  WriteTextSetting(ini_, "Font", "FontCWmon", CutCp932(ToCp932(font.family()), 30));
  // pointSize() is -1 for a font whose size was set in pixels; max turns it into 0, which the
  // reading side above takes as no stored size.
  WriteIntSetting(ini_, "Font", "SizeCWmon", std::max(0, font.pointSize()));
  WriteIntSetting(ini_, "Font", "ItalicCWmon", font.italic() ? 1 : 0);
  WriteIntSetting(ini_, "Font", "WeightCWmon", static_cast<int>(font.weight()));
  // An open monitor is opened again to show the new font. A closed one stays closed and reads the
  // font when it is next made.
  if (windows_->HasWindow(ChildWindowId::kCwMon)) windows_->Open(ChildWindowId::kCwMon);
}

// Copies the three values that the keying thread needs from the view and settings_. It has to run
// on the GUI thread, which owns both. Before the view exists, rig control and phone mode are given
// as off.
void QuelbrixProgram::RefreshKeyingGuiState() {
  keyingGui_.Update(view_ && view_->State().rigControl == 1, view_ && IsPhoneMode(view_->State().mode),
                    settings_.station.cw.CW_PORT);
}

// The paddle and rig 2's break mark as the settings file has them. The view's settings load
// leaves both off at every load (they would wait for the CW settings' OK, leaving a paddle dead
// after every start); the file holds what the CW settings stored last.
void QuelbrixProgram::TakeSerialKeyingFlags() {
  // Just a stored 1 counts as on; any other number, such as 2, is taken as 0.
  settings_.station.cw.SerialKeyer = ini_.GetInt("CW", "SerialKeyer", 0) == 1 ? 1 : 0;
  settings_.station.cw.SerialTxDRig = ini_.GetInt("CW", "SerialTxDRig", 0) == 1 ? 1 : 0;
}

// Runs the CW settings dialog and, on OK, stores and applies the result in a fixed order:
// settings, keyer, messages, keying ports, side tone, message file. The services let the dialog
// try things out while it is open. Cancel ends the function before the applying part, but what
// sub-dialogs stored by themselves stays. run replaces the modal call when given.
void QuelbrixProgram::OnCwSettings(const CwDialogRunner& run) {
  TakeSerialKeyingFlags();
  // A full copy, because StoreCwSettings changes settings_ in place and the tests further down
  // need the values from before the dialog. It is taken after the two flags were read, so they do
  // not count as changes.
  const ViewSettings before = settings_;
  CwDialogServices s;
  std::vector<std::string> names;
  // The official name is looked up when messages are kept per contest and a contest's file has
  // been loaded; otherwise names stays empty and the title is made without it.
  if (settings_.station.cw.CWMSGCONTEST == 1 && keyer_->LoadedCwMessageContest() > 0)
    LookupOfficialContestName(folder_, view_->State().contest, ini_, names);
  s.title = CwSettingsTitle(settings_.station.cw.CWMSGCONTEST, keyer_->LoadedCwMessageContest(), names);
  s.comPorts = EnumComPorts(*ports_);
  s.pttKeyOwners = {ReadIntSetting(ini_, "CurrentData", "TabCanMode"), ReadIntSetting(ini_, "RIGOUT", "RTSKEY"),
                    ReadIntSetting(ini_, "CurrentData", "TabUndoMode"), ReadIntSetting(ini_, "BandMap", "CopyCallKey"),
                    ReadIntSetting(ini_, "RTTY", "XferRun")};
  s.sMode = ReadIntSetting(ini_, "CurrentData", "SMode");
  s.cqPauseTenths = ReadIntSetting(ini_, "CurrentData", "CQREPEAT10");
  s.cqRepeatN = ReadIntSetting(ini_, "CurrentData", "CQREPEATN");
  s.cwMode = view_->State().mode == kModeCW;
  s.setBaseDot = [this](int dot) { keyer_->ApplyKnobDot(dot); };
  s.test = [this](int dot, int pitch, int firstExt) {
    // The trial runs on a copy: the speed, pitch and first-element values from the dialog go to
    // the keyer without changing settings_. Sending starts in CW mode alone.
    CwKeyerSettings k = CwKeyerSettingsFrom(settings_.station);
    k.speed = dot;
    k.pitch = pitch;
    k.firstExt = firstExt;
    keyer_->ApplySettings(k);
    if (view_->State().mode == kModeCW) keyer_->StartCwSend("VVV TEST", 1);
  };
  s.tuneOn = [this](int seconds) { keyer_->StartTune(seconds); };
  s.tuneOff = [this] { keyer_->OnAbortSending(); };
  // Changes the running repeat timer's pause at once; storing is left to storeCqRepeat or to OK.
  s.setCqPause = [this](int tenths) { timerState_.cqRepeat.pause = tenths; };
  s.warn = [this](const std::string& text) { box_.Show(J(text), kAppCaption, MB_OK | MB_ICONEXCLAMATION); };
  s.serialSet = cwSerialSet_;
  s.usbSet = cwUsbSet_;
  s.winKeyerSet = [](QWidget* parent, ViewSettings& v) {
    StationSettings::Cw& cw = v.station.cw;
    WinkeySetValues w;
    w.out = cw.WINKEY_OUT;
    w.outNoRig = cw.WINKEY_OUT_NORIG;
    // The array index is the button number, here and when the values are copied back.
    w.buttons = {cw.WINKEY_BTN0, cw.WINKEY_BTN1, cw.WINKEY_BTN2, cw.WINKEY_BTN3};
    w.monFreq = cw.WINKEY_MONFREQ;
    w.wk1Pin5 = cw.WINKEY_WK1_PIN5;
    w.speedChange = cw.WINKEY_SPDCHG;
    w.speedH = cw.WINKEY_SPEEDH;
    w.speedL = cw.WINKEY_SPEEDL;
    CDlgWinkeySet dialog(w, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // A reference into the dialog, good until it goes out of scope at the return; the values are
    // copied into cw before that.
    const WinkeySetValues& n = dialog.Values();
    cw.WINKEY_OUT = n.out;
    cw.WINKEY_OUT_NORIG = n.outNoRig;
    cw.WINKEY_BTN0 = n.buttons[0];
    cw.WINKEY_BTN1 = n.buttons[1];
    cw.WINKEY_BTN2 = n.buttons[2];
    cw.WINKEY_BTN3 = n.buttons[3];
    cw.WINKEY_MONFREQ = n.monFreq;
    cw.WINKEY_WK1_PIN5 = n.wk1Pin5;
    cw.WINKEY_SPDCHG = n.speedChange;
    cw.WINKEY_SPEEDH = n.speedH;
    cw.WINKEY_SPEEDL = n.speedL;
    return true;
  };
  // The abbreviations are written by their own dialog and taken by the keyer at once.
  s.abbreviationSet = [this](QWidget* parent, ViewSettings&) {
    CDlgSetCWTX dialog(ini_, box_, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Taken over as soon as this sub-dialog is confirmed, so the abbreviations hold even if the CW
    // settings dialog is cancelled afterwards.
    keyer_->SetCwAbbreviations(dialog.Stored());
    return true;
  };
  // The messages, with the operator's own files and the check of OK.
  s.messages = CwDialogMessages::From(keyer_->Messages(), ReadCwButtonCaptions(ini_));
  s.readMessageFile = [this](CwFileLines& lines) { return ReadCwMessageFile(logio_->Env(), lines); };
  s.writeMessageFile = [this](const CwFileLines& lines) { WriteCwMessageFile(logio_->Env(), lines); };
  s.reportMessageFaults = [this](const std::string& report) {
    box_.Show(report, kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  };
  // Pause and count are kept in more than one place: the ini file, settings_ and, for the pause,
  // the running timer state. They are written together so that a restart and the present session
  // agree.
  s.storeCqRepeat = [this](int pause, int count) {
    WriteIntSetting(ini_, "CurrentData", "CQREPEAT10", pause);
    WriteIntSetting(ini_, "CurrentData", "CQREPEATN", count);
    settings_.entry.currentData.CQREPEAT10 = pause;
    settings_.entry.currentData.CQREPEATN = count;
    timerState_.cqRepeat.pause = pause;
  };
  // The S&P Enter keys are stored as soon as one is chosen.
  s.chooseSpKey = [](QWidget* parent, int& key) { return RunCwSpEnterDialog(parent, key); };
  // Three copies again: the ini file for the next start, settings_ and the view's own settings,
  // which the Enter key consults.
  s.storeSpKeys = [this](int call, int myRst) {
    WriteIntSetting(ini_, "CurrentData", "SendEnterSPCall", call);
    WriteIntSetting(ini_, "CurrentData", "SendEnterSPMyRST", myRst);
    settings_.entry.currentData.SendEnterSPCall = call;
    settings_.entry.currentData.SendEnterSPMyRST = myRst;
    view_->Settings().sendEnterSpCall = call;
    view_->Settings().sendEnterSpMyRst = myRst;
  };
  CwDialogExtras extras;
  // The width as it was before the dialog; it is passed to StoreCwSettings beside the dialog's
  // width, and a difference brings up the notice that a restart is needed.
  extras.cwBtnWidth = ReadIntSetting(ini_, "CW", "CW_BTN_WIDTH");
  CDlgCw dialog(s, settings_, extras, frame_.get());
  const bool ok = run ? run(dialog) : dialog.exec() == QDialog::Accepted;
  // Everything after this line belongs to OK.
  if (!ok) return;

  // The pause and count are stored as the dialog's OK took them.
  WriteIntSetting(ini_, "CurrentData", "CQREPEAT10", dialog.CqPauseTenths());
  WriteIntSetting(ini_, "CurrentData", "CQREPEATN", dialog.CqRepeatN());
  settings_.entry.currentData.CQREPEAT10 = dialog.CqPauseTenths();
  settings_.entry.currentData.CQREPEATN = dialog.CqRepeatN();
  timerState_.cqRepeat.pause = dialog.CqPauseTenths();
  if (StoreCwSettings(ini_, settings_, dialog.Edited(), extras, dialog.Extras()))
    box_.Show(J("ボタン幅が変更されました。設定値を有効にするためにはQUELBRIXを再起動してください"), kAppCaption,
              MB_OK | MB_ICONEXCLAMATION);
  // settings_ now holds the new port kind. The copy for the timer thread is renewed before the
  // keyer gets its new settings, so that the path and the settings change together.
  RefreshKeyingGuiState();
  keyer_->ApplySettings(CwKeyerSettingsFrom(settings_.station));
  // The texts and captions (their syntax was checked by the dialog's OK).
  const CwMessageTable messages =
      CwMessageTableOf(dialog.Messages(), settings_.station.cw.DA_NUM_MAX, settings_.station.cw.DB_NUM_MAX);
  // The table is built after the settings were stored, because its two limits, DA_NUM_MAX and
  // DB_NUM_MAX, come from settings_. It goes to the ini file first and then to the keyer.
  messages.Store(ini_);
  StoreCwButtonCaptions(ini_, dialog.Messages().captions);
  keyer_->SetCwMessages(messages);

  // The keying ports: closed and opened again only when the path or a port changed.
  const ViewStartupState& open = startup_->State();
  // Builds one comparable record from old or new settings. The three open flags describe the
  // present for both calls, so a difference between the records can come from the path or the port
  // numbers alone.
  auto state = [&](const StationSettings::Cw& cw) {
    KeyingPortsState k;
    k.path = cw.CW_PORT;
    k.com = cw.COM;
    k.serialTx2 = cw.SerialTX2;
    k.comTx = {cw.COMTX2, cw.COMTX3, cw.COMTX4};
    k.open = open.cwPortOpen;
    k.winKeyerOpen = winKeyer_->IsOpen();
    k.usbOpen = open.usbKeyerOpen;
    return k;
  };
  // When nothing concerning the ports has changed they stay open, and a speed or message change
  // does not disturb the line.
  if (!KeyingPortsUnchanged(state(before.station.cw), state(settings_.station.cw))) startup_->OpenKeyingPorts();

  // The side tone follows DirectX.
  if (before.station.cw.DirectX == 0 && settings_.station.cw.DirectX == 1) sideTone_->InitCwToneMonitor(folder_);
  // Each direction is tested as a change, so the tone is neither loaded twice nor released when it
  // was not loaded by this switch.
  if (before.station.cw.DirectX == 1 && settings_.station.cw.DirectX == 0) sideTone_->ReleaseCwToneMonitor();
  if (before.station.cw.USBIF_CALLBACK != settings_.station.cw.USBIF_CALLBACK)
    box_.Show(J("USBIF4CWのパドル操作に関する設定が変更されました。\r\n設定を有効にするためには、QUELBRIXの再起動が必要です。"),
              kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  // Saved after SetCwMessages, since the file is written from the keyer's messages; earlier it
  // would store the previous ones.
  if (settings_.station.cw.CWMSGCONTEST == 1) keyer_->SaveCwMessageFile(folder_, view_->State().contest, ini_);
  frame_->OnUpdateFrameTitle();
  view_->ShowCwSpeed();
}

PresetDialogServices QuelbrixProgram::PresetServices() {
  PresetDialogServices s;
  s.ini = &ini_;
  // The address of the live tables, not a copy: after OK the new presets are already in settings_,
  // and the band window's creator copies them on to the view from there.
  s.tables = &settings_.station.rigctl;
  s.files = &dialog_;
  s.box = &box_;
  s.beep = [] { QApplication::beep(); };
  s.show18 = view_->Settings().band18MHz == 1;
  return s;
}

// Callbacks and borrowed pointers are cut first, while everything they lead to still exists.
// Members are then destroyed in the reverse order of their declaration, and none of them may call
// into one that has already gone.
QuelbrixProgram::~QuelbrixProgram() {
  // The connection has no receiver object, so Qt would not end it with this program object. The
  // event dispatcher lives on with QApplication and would call into a destroyed object.
  QObject::disconnect(keyingGuiRefresh_);
  // Destroying the windows below can close the monitor, and its callback would reach for the
  // paddle; it is removed before that.
  cwMonitor_.SetOpenChanged(nullptr);
  keyer_->SetBeforeKeying(nullptr);
  // Messages that are still waiting for the view have no handler from here on, so they cannot
  // reach it while it is being taken down.
  queue_.SetHandler(kEntryViewWindow, nullptr);
  view_->SetMessageQueue(nullptr);
  progress_.Close();
  keyer_->SetView(nullptr);
  winKeyer_->SetEvents(nullptr);
  view_->SetWinKeyerLink(nullptr);
  view_->SetTimerService(nullptr);
  // These point into timerState_, a member of this object.
  view_->SetRigPollFlags(nullptr, nullptr, nullptr, nullptr);
  viewRig_->Bind(nullptr, nullptr);
  dupe_.AttachPartial(nullptr);
  logHost_.SetAfterLogReplaced(nullptr);
  view_->SetInitialUpdate(nullptr);
  view_->SetFrameTitleRefresh(nullptr);
  // The child windows go before the frame; the frame deletes the form, which detaches
  // itself from the view.
  multiWindows_->DestroyAll();
  windows_->DestroyAllWindows();
  // Destroyed here and not with the other members, because the form inside the frame needs the
  // view when it detaches itself.
  frame_.reset();
}

ViewStartupContext QuelbrixProgram::StartupContext() {
  // The values are positional and most are references to members. The context is built anew for
  // each use, at start-up and at shut-down, so it shows the links and the state as they are then.
  return ViewStartupContext{ini_,      settings_,  doc_,    backup_,          view_->ListModel(),
                            *windows_, timers_,    box_,    dialog_,          clock_,
                            *startupForm_, *links_, view_->StartupState(), folder_, logOnCommandLine_};
}

IStation& QuelbrixProgram::Station() { return *station_; }

void QuelbrixProgram::OnInitialUpdate() {
  // Runs first, since it settles the contest in the view's state; the serial kind and the title
  // after it depend on that number. The whole function is repeated for each new or loaded log,
  // after the sort and after changes that touch every row.
  startup_->OnInitialUpdate();
  // The received-serial kind of the contest is kept in memory only: the contest's own.
  contest_.SetStoredSerialKind(ContestSetup(view_->State().contest).serialKind);
  frame_->OnUpdateFrameTitle();
}

void QuelbrixProgram::WireLogExports() {
  // The list is asked for at each call, so the exports follow a newly opened log. The return type
  // is written out because a lambda would otherwise return a copy of the whole list.
  const auto log = [this]() -> const QsoList& { return doc_.GetQsoList(); };
  cabrilloScoring_ = std::make_unique<LogCabrilloScoring>(log, scoring_.get());
  CabrilloCommandEnv cabrillo;
  cabrillo.scoring = cabrilloScoring_.get();
  cabrilloDialog_ = std::make_unique<QtCabrilloDialog>(ini_, box_, form_);
  cabrillo.dialog = cabrilloDialog_.get();
  cabrillo.log = log;
  cabrillo.contest = [this] { return view_->State().contest; };
  cabrillo.band = [this] { return view_->State().band; };
  cabrillo.mode = [this] { return view_->State().mode; };
  // Writes the view's state alone; the form is not told to repaint by this or the next function.
  cabrillo.setBand = [this](BandCode b) { view_->State().band = b; };
  cabrillo.setMode = [this](ModeCode m) { view_->State().mode = m; };
  // Contest 185: the entry form's mode picker, opened on no mode; a mode button picks.
  cabrillo.pickMode = [this]() -> std::optional<ModeCode> {
    int mode = -1;
    const int picked = PickerModeOfResult(pickers_->RunModePicker(mode));
    // A negative result means that no mode button was pressed, whether by Cancel, Esc or the close
    // box; the export then gets no mode.
    if (picked < 0) return std::nullopt;
    return static_cast<ModeCode>(picked);
  };
  logio_->SetCabrilloLinks(std::move(cabrillo));
  // Both calls use cabrilloScoring_, made at the top of this function, and attach themselves to
  // printing_ or logio_.
  WireJarlELog();
  WireSummarySheet();
  // The TXT log's dialogs, the imports' bad-line box and the grid-locator store's lookup.
  textLogDialogs_ = std::make_unique<QtTextLogDialogs>([this] { return static_cast<QWidget*>(frame_.get()); });
  badLineBox_ = std::make_unique<QtTxtFileErrorBox>(form_);
  logio_->SetTextLogLinks({textLogDialogs_.get(), badLineBox_.get(), [this] { return view_->State().contest; },
                           [this](std::string_view call) { return gridStore_ && gridStore_->HasCall(call); },
                           [this] { startupForm_->FillOperatorCombo(); },
                           [this] { return LocalFields(clock_.NowUtc()).year; }});
  adifDialog_ = std::make_unique<QtAdifDialog>(ini_, box_, form_);
  logio_->SetAdifDialog(adifDialog_.get());
  adifImportDialog_ = std::make_unique<QtAdifImportDialog>(box_, form_);
  logio_->SetAdifImportDialog(adifImportDialog_.get());
  logio_->SetMergeLinks({[this] { OnInitialUpdate(); }, [this] { view_->OnSortLogByTime(); }});
  // The Hamlog CSV import: its options dialog and the rules each line is checked under.
  hamlogTxtOpenDialog_ = std::make_unique<QtHamlogTxtOpenDialog>(form_);
  LogIO::HamlogCsvImportLinks hamlogCsv;
  hamlogCsv.dialog = hamlogTxtOpenDialog_.get();
  // Called for an import, not at wiring time, so the lines are checked under the contest, dupe
  // mode and settings in force then.
  hamlogCsv.checks = [this] {
    HamlogCsvChecks checks;
    checks.contest = view_->State().contest;
    checks.dupeMode = view_->State().dupeMode;
    checks.settings = CurrentDupeSettings();
    checks.scoring = scoring_.get();
    return checks;
  };
  logio_->SetHamlogCsvImportLinks(std::move(hamlogCsv));
}

void QuelbrixProgram::WireJarlELog() {
  logSheetScoring_ = std::make_unique<LogSheetScoring>(*scoring_);
  ELogDialogLinks links;
  links.ini = &ini_;
  links.box = &box_;
  links.files = logio_->Env();
  links.officialNames = [this] {
    std::vector<std::string> names;
    LookupOfficialContestName(folder_, view_->State().contest, ini_, names);
    return names;
  };
  links.chooseName = [this](const std::vector<std::string>& names) {
    return CDlgSelCname::Choose(names, static_cast<QWidget*>(frame_.get()));
  };
  // A changed official name or total is shown in the score windows as well, so they are refreshed
  // from the dialog.
  links.redrawScore = [this] { multiWindows_->RefreshAllWindows(); };
  elogDialog_ = std::make_unique<QtELogDialog>(std::move(links), form_);
  ELogCommandEnv elog;
  elog.totals = cabrilloScoring_.get();
  elog.sheet = logSheetScoring_.get();
  elog.dialog = elogDialog_.get();
  elog.log = [this]() -> const QsoList& { return doc_.GetQsoList(); };
  elog.contest = [this] { return view_->State().contest; };
  // The walk over all bands leaves the scoring on the current band again through
  // RecountEveryBandForSheets; the sheet's own walk uses RestoreCurrentBandAfterWalk for the same
  // purpose.
  elog.recountAllBands = [this](BandCounts& counts) { RecountEveryBandForSheets(counts); };
  elog.afterSheetWalk = [this] { scoring_->RestoreCurrentBandAfterWalk(); };
  elog.now = [this] { return clock_.NowUtc(); };
  // Addresses of members of this program, here and for the dash switch in the next line, so the
  // command works on the session's own copies.
  elog.oathText = &settings_.entry.eLogJarl.Oath;
  elog.noNumberDash = &elogNoNumberDash_;
  elog.job = &printing_->Job();
  logio_->SetELogLinks(std::move(elog));
}

void QuelbrixProgram::RecountEveryBandForSheets(BandCounts& counts) {
  // The totals for each band are collected in counts. The walk uses the same scoring and
  // multiplier state as the screen, so the lines after it count the view's band again, restore its
  // caption and refresh the windows. Without them the display would show the last band walked.
  RecountAllBands(*scoring_, *multiWindows_, doc_.GetQsoList(), view_->State().contest, counts);
  const BandCode band = view_->State().band;
  scoring_->RecalcBandPoints(band);
  multiWindows_->MultiCaptionDispatch(band);
  multiWindows_->RefreshAllWindows();
}

void QuelbrixProgram::WireSummarySheet() {
  SummaryDialogLinks dialog;
  dialog.officialNames = [this] {
    std::vector<std::string> names;
    LookupOfficialContestName(folder_, view_->State().contest, ini_, names);
    return names;
  };
  dialog.chooseName = [this](const std::vector<std::string>& names) {
    return CDlgSelCname::Choose(names, static_cast<QWidget*>(frame_.get()));
  };
  dialog.setOfficialName = [this](const std::string& name) { view_->SetOfficialContestName(name); };
  dialog.redrawScore = [this] { multiWindows_->RefreshAllWindows(); };
  dialog.windowAutoFit = [this] { return ReadIntSetting(ini_, "Settings", "WindowAutoFit"); };
  summaryDialog_ = std::make_unique<QtSummaryDialog>(std::move(dialog),
                                                     [this] { return static_cast<QWidget*>(frame_.get()); });
  SummarySheetLinks links;
  links.ini = &ini_;
  links.clock = &clock_;
  links.scoring = cabrilloScoring_.get();
  links.dialog = summaryDialog_.get();
  links.contest = [this] { return view_->State().contest; };
  links.log = [this]() -> const QsoList& { return doc_.GetQsoList(); };
  links.recountAllBands = [this] {
    // The sheet needs the recount for its effect on the scoring; the totals themselves are dropped
    // with this local.
    BandCounts counts{};
    RecountEveryBandForSheets(counts);
  };
  // The oath texts the start-up loaded; the form changes the program's copy only.
  links.startupOath = [this] {
    const auto& s = settings_.entry.summaryJarl;
    return SummaryOathTexts{s.Sponser, s.Oath1, s.Oath2, ""};
  };
  summarySheet_ = std::make_unique<SummarySheet>(std::move(links));
  // The sheet is attached afterwards because printing_ was made before cabrilloScoring_ existed.
  printing_->SetSummarySheet(summarySheet_.get());
}

void QuelbrixProgram::WireWsjtxInput() {
  wsjtxTarget_ = std::make_unique<WsjtxViewTarget>(*view_, *scoring_);
  // A change from the WSJT-X input waits in wsjtxChanges_, and each message through the guard
  // takes one from the front, so changes are made in the order they came. The message is a mere
  // signal. The change is moved out and removed before it runs, so that one it sets off in turn
  // finds the list in order. The gate then runs it or holds it while a file command is busy.
  wsjtxChange_ = view_->LogChanges().Guard([this](const PostedMessage&) {
    if (wsjtxChanges_.empty()) return;
    std::function<void()> change = std::move(wsjtxChanges_.front());
    wsjtxChanges_.pop_front();
    logio_->Gate().RunOrHold(std::move(change));
  });
  WsjtxInputContext context{ini_, box_, clock_, *wsjtxTarget_, [] { QApplication::beep(); },
                            [this] { return view_->State().contest; },
                            [this](std::function<void()> change) {
                              // Stored before the signal is given: the guard may run its handler
                              // inside the next call, and it would find an empty list.
                              wsjtxChanges_.push_back(std::move(change));
                              wsjtxChange_(PostedMessage{kEntryViewWindow, 0, 0, 0, {}});
                            },
                            [this]() -> std::shared_ptr<void> {
                              // As long as any copy of this pointer lives the file gate is held;
                              // letting go of the last one releases it, also when a function is
                              // left early.
                              return std::make_shared<FileCommandGate::Hold>(logio_->Gate());
                            }};
  wsjtx_ = std::make_unique<WsjtxInput>(std::move(context));
  wsjtxDialog_ = std::make_unique<QtWsjtxLogDialog>(ini_, dialog_, form_);
  wsjtx_->SetDialog(wsjtxDialog_.get());
  WsjtxAutoLinks links;
  // The view's copy (the start-up and shut-down read it) and the timers' copy.
  links.storeSettings = [this](const WsjtxSettings& s) {
    // The same settings are kept for the start-up and shut-down code and, in part, for the timers.
    // timerState_ gets the four values its copy has fields for; both must be written here or
    // polling would go on with the old ones.
    ClusterSettings::AdifIn& a = settings_.cluster.adifIn;
    a.WSJTX_datain_auto = s.autoOn;
    a.WSJTX_datain_autosel = s.autoSel;
    a.WSJTX_datain_time = s.periodSec;
    a.WSJTX_datain_hour = s.hours;
    a.WSJTX_datain_port = s.port;
    a.WSJTX_datain_ip = s.address;
    a.WSJTX_RST_sel = s.rstSel;
    a.WSJTX_fdigit = s.freqDigits;
    a.WSJTX_OPin = s.takeOperator;
    timerState_.settings.wsjtxAuto = s.autoOn;
    timerState_.settings.wsjtxAutoSel = s.autoSel;
    timerState_.settings.wsjtxTime = s.periodSec;
    timerState_.settings.wsjtxRstSel = s.rstSel;
  };
  links.startPoll = [this] { viewTimers_->StartWsjtxPoll(); };
  // links_ is looked up when the socket is opened, so this works with the program's own links and
  // with supplied ones.
  links.openSocket = [this] { links_->OpenWsjtxSocket(); };
  links.closeSocket = [this] { links_->CloseWsjtxSocket(); };
  links.setButtonOn = [this](bool on) { startupForm_->SetWsjtxButtonOn(on); };
  wsjtx_->SetAutoLinks(std::move(links));
}

void QuelbrixProgram::WirePrinting() {
  // A function, because the frame does not exist yet when this runs; each dialog asks for its
  // parent when it opens.
  const auto parent = [this] { return static_cast<QWidget*>(frame_.get()); };
  printSelection_ = std::make_unique<QtPrintSelection>(parent);
  printChoosers_ = std::make_unique<QtPrintChoosers>(parent);
  DlgJarlLinks jarlLinks;
  jarlLinks.officialNames = [this] {
    std::vector<std::string> names;
    LookupOfficialContestName(folder_, view_->State().contest, ini_, names);
    return names;
  };
  jarlLinks.chooseName = [this](const std::vector<std::string>& names) {
    return CDlgSelCname::Choose(names, static_cast<QWidget*>(frame_.get()));
  };
  jarlLinks.redrawScore = [this] { multiWindows_->RefreshAllWindows(); };
  jarlDialogs_ = std::make_unique<QtJarlSheetDialogs>(
      std::move(jarlLinks),
      [this](const QsoList& log) {
        int band = -1;
        // Without pickers the answer is 2, the same result the picker dialogs give for Esc, so the
        // caller treats it as a cancel.
        return pickers_ ? pickers_->RunBandPicker(band, &log) : 2;
      },
      parent);
  // The output limit's dialog is not built yet: its button does nothing.
  PrintingContext context{
      ini_, box_, clock_, *printSelection_, *printChoosers_, [this]() -> const QsoList& { return doc_.GetQsoList(); },
      [this] { return view_->State().contest; }, [this] { return view_ && view_->Settings().band18MHz == 1; },
      [this](int contest) { return logio_->CheckMyLocationIsJapan(contest); }, folder_, nullptr};
  context.jarlDialogs = jarlDialogs_.get();
  // The sheet scoring is made later, in WireJarlELog, and is therefore passed as a function and
  // not as a pointer.
  context.sheetScoring = [this]() -> ILogSheetScoring* { return logSheetScoring_.get(); };
  printing_ = std::make_unique<Printing>(std::move(context));
  printCommands_ = std::make_unique<QtPrintCommands>(
      *printing_, dialog_, box_, [] { QApplication::beep(); }, [this] { return doc_.GetPathName(); }, parent);
}

int QuelbrixProgram::LoadCwMessageFile() {
  const int contest = keyer_->LoadCwMessageFile(folder_, view_->State().contest, ini_);
  // A negative contest number means that no file was taken, and the title stays. The frame is
  // tested because the start-up links can ask for the file as well.
  if (contest >= 0 && frame_) frame_->OnUpdateFrameTitle();
  return contest;
}

void QuelbrixProgram::WirePartialCheck() {
  partialSettings_ = std::make_unique<IniPartialCheckSettings>(ini_, folder_, [this] {
    const EntrySettings::CurrentData& cd = settings_.entry.currentData;
    const EntrySettings::Partial& p = settings_.entry.partial;
    // A fresh snapshot for each search: settings, contest, band and mode are read when the partial
    // check asks, so nothing has to tell it about a change. Any nonzero setting counts as on.
    PartialSearchSettings s;
    s.qsoOnly = cd.PCKQSOonly != 0;
    s.fixStnDisp = p.FixStnDisp != 0;
    s.dispSimilar = p.DispSimilar != 0;
    s.dispSimilarQso = p.DispSimilarQSO != 0;
    s.enableFindPartial = p.EnableFindPartial != 0;
    s.dupeUtc = view_->Settings().dupeUtc != 0;
    s.show18 = view_->Settings().band18MHz != 0;
    s.noReport = IsNoReportContest(view_->State().contest) != 0;
    s.currentBand = view_->State().band;
    s.currentMode = view_->State().mode;
    return s;
  });
  // The second function names partial_, which is made three statements below and in turn takes
  // this object by reference. It is safe to form here because it is not called before a window
  // asks for the size.
  partialWindow_ = std::make_unique<PartialWindowState>([this] { windows_->Open(ChildWindowId::kPart); },
                                                        [this] { return partial_->List().size(); });
  partialMergeDialog_ = std::make_unique<QtPartialMergeDialog>([this] { return static_cast<QWidget*>(frame_.get()); });
  partial_ = std::make_unique<PartialCheck>(*partialWindow_, dialog_, *partialMergeDialog_, *partialSettings_, box_);
  dupe_.AttachPartial(partial_.get());
  // A typed call that is an entry of the database shows on the FindPartial colour.
  partial_->SetExactFoundListener([this](bool found) {
    if (form_ == nullptr) return;
    // An empty optional gives the box its normal background back, so each typed character either
    // sets or clears the colour.
    form_->SetBoxBackground(kCtlCallBox, found ? std::optional<std::uint32_t>(settings_.colours.mainColor.FindPartial)
                                               : std::nullopt);
  });
  // Both functions look the data up at the time of use: the list can be loaded again from another
  // file, and the context depends on the band.
  contest_.SetPartialFill([this] { return &partial_->List().entries(); },
                          [this](BandCode band) { return dupe_.NormalizeContextFor(band); });
  PartialCommandLinks links;
  // The text is cut to kPartialCallMax bytes in CP932 without splitting a character, here and
  // wherever else the call box feeds the partial search.
  links.callText = [this] { return CutCp932(view_->BoxText(kCtlCallBox), kPartialCallMax); };
  links.mergeContext = [this] {
    PartialMergeContext c;
    c.contestNo = view_->State().contest;
    c.noReport = IsNoReportContest(c.contestNo) != 0;
    c.show18 = view_->Settings().band18MHz != 0;
    return c;
  };
  links.contestName = [this] { return GetCurrentContestName(view_->State().contest, ini_); };
  links.syncLog = [this] { dupe_.SyncPartialLog(); };
  links.warningBeep = [] { QApplication::beep(); };
  links.programFolder = folder_;
  partialCommands_ = std::make_unique<PartialCheckCommands>(*partial_, std::move(links));
  WirePartialWindow();
  ctyDatDialog_ = std::make_unique<QtCtyDatChoiceDialog>([this] { return static_cast<QWidget*>(frame_.get()); });
  CtyDatCommandLinks cty;
  cty.inPartialCheck = [this](std::string_view call) {
    const PartialEntries& list = partial_->List().entries();
    int index = 0;
    // The third argument is the last index, so an empty database passes -1. The search relies on
    // the entries being sorted; index receives a position that is not needed here.
    return FindCallInSortedList(call, list, static_cast<int>(list.size()) - 1, index) == 1;
  };
  cty.focusCallBox = [this] { view_->FocusCallBox(); };
  ctyDatCommands_ = std::make_unique<CtyDatCommands>(ini_, dialog_, box_, *ctyDatDialog_, std::move(cty));
}

void QuelbrixProgram::WirePartialWindow() {
  childFactory_->SetCreator(ChildWindowId::kPart, [this](const ChildWindowRequest&) -> QWidget* {
    PartialWindowLinks l;
    l.ini = &ini_;
    l.windows = windows_.get();
    l.closed = [this] { partial_->OnWindowClosed(); };
    // Posted so that the window's handler can finish before the view checks the call, which may
    // change this very window.
    l.checkCall = [this] { queue_.Post(PostedMessage{kEntryViewWindow, WM_CHECK_CALL, 0, 0, {}}); };
    l.refocus = [this] {
      frame_->activateWindow();
      view_->RefocusCurrentBox();
    };
    l.fontScale = [this] { return view_->DisplayScaleY(); };
    l.popup.viewCommand = [this](int command) { partialCommands_->OnCommand(command); };
    l.popup.state = [this] {
      PartialMenuState s;
      s.filterMode = partial_->FilterMode();
      s.qsoOnly = settings_.entry.currentData.PCKQSOonly == 1;
      s.dispSimilar = settings_.entry.partial.DispSimilar == 1;
      s.dispSimilarQso = settings_.entry.partial.DispSimilarQSO == 1;
      return s;
    };
    // Makes one function per menu switch that sets the field in settings_ and the ini key
    // together. The captured reference leads to the field itself, not to a local, so it stays
    // valid after setter returns; section and key are string literals.
    const auto setter = [this](int& value, const char* section, const char* key) {
      return [this, &value, section, key](bool on) {
        value = on ? 1 : 0;
        WriteIntSetting(ini_, section, key, value);
      };
    };
    l.popup.setQsoOnly = setter(settings_.entry.currentData.PCKQSOonly, "CurrentData", "PCKQSOonly");
    l.popup.setDispSimilar = setter(settings_.entry.partial.DispSimilar, "Partial", "DispSimilar");
    l.popup.setDispSimilarQso = setter(settings_.entry.partial.DispSimilarQSO, "Partial", "DispSimilarQSO");
    l.popup.search = [this] { dupe_.StartPartialSearch(CutCp932(view_->BoxText(kCtlCallBox), kPartialCallMax)); };
    // The window is built anew once its popup has returned (the old one goes away then).
    const auto rebuild = [this] {
      // The timer has the frame as its context, so a rebuild still waiting when the frame is
      // destroyed is dropped. The call text is read when it runs, not when the menu was used.
      QTimer::singleShot(0, frame_.get(), [this] {
        partial_->RecreateWindow(CutCp932(view_->BoxText(kCtlCallBox), kPartialCallMax));
      });
    };
    l.popup.font = [this, rebuild] {
      // The window is rebuilt after a confirmed choice; a cancelled dialog leaves it standing.
      if (OnFontPart(ini_, frame_.get(), partialFontChooser_)) rebuild();
    };
    l.popup.colours = [this, rebuild] {
      if (OnPartialColours(ini_, frame_.get(), partialColourChooser_, partialColourRun_)) rebuild();
    };
    return new CDlgPart(*partialWindow_, std::move(l));
  });
}

void QuelbrixProgram::WireSubDupeWindow() {
  subDupe_ = std::make_unique<SubDupeWindowRef>();
  view_->SetSubDupeWindow(subDupe_.get());
  childFactory_->SetCreator(ChildWindowId::kSubDupe, [this](const ChildWindowRequest& request) -> QWidget* {
    SubDupeWindowLinks l;
    l.ini = &ini_;
    l.ref = subDupe_.get();
    l.windows = windows_.get();
    l.check.findWorkedBefore = [this](const std::string& call, BandCode band,
                                      ModeCode mode) -> std::optional<std::string> {
      // Positional. Call, band and mode come from the sub-dupe window, while dupe mode, contest
      // and time are those of the entry view, so both windows judge a contact by the same rules.
      const DupeLookup q{call, band, view_->State().dupeMode, mode, view_->State().contest, {}, clock_.NowUtc()};
      if (const std::optional<QsoPos> found = dupe_.FindQso(q)) return dupe_.FormatWorkedBefore(*found);
      return std::nullopt;
    };
    l.check.jMode = [this] { return view_->State().jMode == 1; };
    l.check.beepMode = [this] { return view_->Settings().beepMode == 1; };
    l.check.beep = [] { QApplication::beep(); };
    l.focusEntryCall = [this] {
      frame_->activateWindow();
      view_->FocusCallBox();
    };
    l.copyToEntryCall = [this](const std::string& call) { view_->SetBoxText(kCtlCallBox, call); };
    l.pickBand = [this](int band) -> std::optional<int> {
      const int picked = PickerBandOfResult(pickers_->RunBandPicker(band));
      // The picker's negative answer for Cancel becomes an empty optional, and the window keeps
      // its band.
      return picked < 0 ? std::nullopt : std::optional<int>(picked);
    };
    l.pickMode = [this](int mode) -> std::optional<int> {
      const int picked = PickerModeOfResult(pickers_->RunModePicker(mode));
      return picked < 0 ? std::nullopt : std::optional<int>(picked);
    };
    l.bandText = [this](BandCode band) { return std::string(BandText(band, view_->Settings().band18MHz == 1)); };
    l.cycleRig = [this] { viewRig_->CycleActiveRig(); };
    l.toggleRts = [this] { station_->ToggleRigOutRts(); };
    l.rigOn = [this] { return settings_.station.rigctl.ONOFF == 1; };
    l.dupeColour = [this] { return settings_.colours.mainColor.Dupe; };
    l.screenScale = [this] { return view_->DisplayScaleY(); };
    auto* window = new CDlgSubDupe(std::move(l), request.band, request.mode);
    // Makes the window known to the view and to the RTS repaint above, which both reach it through
    // subDupe_.
    subDupe_->Attach(window);
    return window;
  });
}

void QuelbrixProgram::WireDupeRecheck() {
  DupeRecheckLinks links;
  links.log = [this]() -> QsoList& { return documentLog_.Log(); };
  links.contest = [this] { return view_->State().contest; };
  links.dupeMode = [this] { return view_->State().dupeMode; };
  links.settings = [this] { return CurrentDupeSettings(); };
  // The index is offered while it matches the log. After an edit that it has not followed the
  // pointer is null, and the recheck has to do without it.
  links.index = [this] { return dupe_.IndexInStep() ? &dupe_.CallIndex() : nullptr; };
  links.logEdited = [this] {
    // The log is marked as changed and the dupe part is told in one step; leaving out either would
    // lose the edit at closing or leave the dupe search on old rows.
    documentLog_.SetModified();
    dupe_.OnLogEdited();
  };
  links.rerunInitialUpdate = [this] { OnInitialUpdate(); };
  links.showLastRow = [this] { form_->ShowLastQsoRow(); };
  dupeCommands_ = std::make_unique<DupeRecheckCommands>(box_, std::move(links));
  GridLocatorCommandLinks grid;
  grid.log = [this]() -> const QsoList& { return doc_.GetQsoList(); };
  grid.contest = [this] { return view_->State().contest; };
  grid.noReport = [this] { return IsNoReportContest(view_->State().contest) != 0; };
  grid.beep = [] { QApplication::beep(); };
  grid.ini = &ini_;
  gridCommands_ = std::make_unique<GridLocatorCommands>(*gridStore_, dialog_, box_, std::move(grid));
  // The worker frame connects the Hamlog work to the message queue and the progress window.
  // hamlog_ keeps a reference to it, so it is made first.
  hamlogFrame_ = std::make_unique<HamlogWorkerFrame>(queue_, box_, &progress_);
  hamlogBackupDialog_ = std::make_unique<QtHamlogBackupDialog>(*commonDialogs_, form_);
  hamlog_ = std::make_unique<HamlogCommands>(
      HamlogCommandsContext{ini_, box_, clock_, folder_, ExecutableFolder(), hamlogRunner_, *hamlogFrame_});
  hamlog_->SetBackupDialog(hamlogBackupDialog_.get());
  // The Hamlog-family exports: the output dialog and what they read of the program.
  HamlogDialogServices hamlogServices;
  hamlogServices.ini = &ini_;
  hamlogServices.box = &box_;
  hamlogServices.files = &dialog_;
  hamlogServices.programFolder = folder_;
  hamlogServices.contest = [this] { return view_->State().contest; };
  hamlogServices.chooseName = [this](const std::vector<std::string>& names) {
    const std::optional<int> chosen = CDlgSelCname::Choose(names, form_);
    // The caller wants a plain index, so a closed dialog is expressed as -1.
    return chosen ? *chosen : -1;
  };
  hamlogOutputDialog_ = std::make_unique<QtHamlogOutputDialog>(std::move(hamlogServices), form_);
  HamlogExportLinks exports;
  exports.files = &dialog_;
  exports.entities = entities_.get();
  exports.dialog = hamlogOutputDialog_.get();
  exports.beep = [] { QApplication::beep(); };
  exports.log = [this]() -> const QsoList& { return doc_.GetQsoList(); };
  exports.logPath = logio_->Env().logPath;
  exports.contest = [this] { return view_->State().contest; };
  exports.show18 = [this] { return view_->Settings().band18MHz == 1; };
  exports.selectedRows = [this] { return form_->SelectedQsoNumbers(); };
  exports.openInViewer = logio_->Env().openInViewer;
  exports.writer = logio_->Env().writer;
  exports.gate = &logio_->Gate();
  // Set after hamlog_ exists; the two calls that follow also attach dialogs and links, to logio_
  // and hamlog_.
  hamlog_->SetExportLinks(std::move(exports));
  WireAccessExport();
  WireHamlogReferenceData();
}

void QuelbrixProgram::WireHamlogReferenceData() {
  hamlogGlDialog_ = std::make_unique<QtHamlogGlDialog>(ini_, dialog_, form_);
  hamlogPckDialog_ = std::make_unique<QtHamlogPckDialog>(ini_, dialog_, form_);
  HamlogReferenceLinks links;
  links.glDialog = hamlogGlDialog_.get();
  links.pckDialog = hamlogPckDialog_.get();
  links.locatorCount = [this] { return gridStore_->Count(); };
  links.mergeLocators = [this](const GridLocatorRows& rows) { return gridStore_->MergeGridLocators(rows); };
  links.isJapanese = [this](std::string_view call) {
    // The quick test on the call comes first. If it does not match, the entity table decides, and
    // JD/o and JD/m count as Japanese beside JA.
    if (IsJaCall(call, 1) == 1) return true;
    EntityInfo info;
    entities_->LookupEntity(call, 0, info);
    return info.prefix == "JA" || info.prefix == "JD/o" || info.prefix == "JD/m";
  };
  links.loadPartialList = [this](const std::string& path) {
    const std::optional<std::string> contents = ReadWholeFile(path);
    // A file that cannot be read leaves the loaded list and the remembered name as they were.
    if (!contents) return false;
    PartialCheckList& list = partial_->List();
    // The name goes to three places: the list, the ini file for the next start, and the window's
    // caption. They are set after the file was read, so they do not name a file that was not
    // loaded.
    list.fileName = path;
    list.Load(PartialFileKindOf(path), *contents, true, partialSettings_->PckSameDatDel() == 1);
    partialSettings_->SetRememberedFile(path);
    partialWindow_->SetFileName(path);
    return true;
  };
  links.focusCallBox = [this] { view_->FocusCallBox(); };
  hamlog_->SetReferenceLinks(std::move(links));
}

void QuelbrixProgram::WireAccessExport() {
  AccessDialogServices services;
  services.bandsInLog = [this] {
    // Starts with every band false and sets those that occur in the log; a band number outside the
    // table is passed over, as it would index past the array.
    std::array<bool, kBandCount> in{};
    for (const CQsoData& q : doc_.GetQsoList())
      if (q.GetBand() < kBandCount) in[q.GetBand()] = true;
    return in;
  };
  services.findPartialColour = settings_.colours.mainColor.FindPartial;
  services.contestNameAndYear = [this]() -> std::optional<std::string> {
    const std::string name = scoreWindows_->ChooseOfficialContestName();
    // An empty name means that the choice was cancelled, so no year is added and the dialog gets
    // nothing to put in.
    if (name.empty()) return std::nullopt;
    const std::string year = GetFirstQsoYear(doc_.GetQsoList(), clock_);
    scoreWindows_->RefreshWindows();
    return name + " " + year;
  };
  accessDialog_ = std::make_unique<QtAccessDialog>(std::move(services), form_);
  LogIO::AccessLinks access;
  access.dialog = accessDialog_.get();
  access.entities = [this]() -> LogIO::AccessEntityLookup {
    // The table is read from the folder once for each export and then shared: the returned
    // function may be copied, and every copy keeps the same table alive.
    auto dx = std::make_shared<HamlogDxCodeTable>(HamlogDxCodeTable::Load(folder_));
    return [this, dx](std::string_view call) {
      const HamlogEntityFacts facts = HamlogEntityFactsOf(*entities_, *dx, call);
      return AccessEntity{facts.foreign, facts.dxCode};
    };
  };
  logio_->SetAccessLinks(std::move(access));
}

void QuelbrixProgram::WireViewMessages() {
  // Every message posted to window 0 goes to the view's handler on the GUI thread.
  queue_.SetHandler(kEntryViewWindow, [this](const PostedMessage& msg) { view_->OnWindowMessage(msg); });
  // The view and the form post to the same queue that the handler above empties, so their messages
  // are handled in the order they were posted.
  view_->SetMessageQueue(&queue_);
  form_->SetMessageQueue(&queue_);
  ViewMessageLinks links;
  links.loadUserContest = [this](std::int64_t wParam) { OnLoadUserContest(wParam); };
  // Scrolls to the last row after the update, because the update fills the list again.
  links.rerunInitialUpdate = [this] {
    OnInitialUpdate();
    form_->ShowLastQsoRow();
  };
  links.addPartialFile = [this] { partialCommands_->OnAddPartialFile(); };
  // Both live copies of DupeUTC and the clock's follow the key.
  links.toggleDupeUtc = [this] {
    // The new value is worked out once and given to settings_, the view and the timers; the list
    // is then filled again, since the dates that decide about dupes may have moved.
    const int utc = ToggleDupeUtc(settings_.entry.currentData.DupeUTC, ini_);
    settings_.entry.currentData.DupeUTC = utc;
    view_->Settings().dupeUtc = utc;
    timerState_.settings.dupeUtc = utc;
    view_->FillQsoList();
  };
  links.userContestChooser = [this] { selectFlow_->ShowUserContestFileDialog(); };
  links.showEndTimer = [this] { windows_->OnShowEndTimer(); };
  links.openPartialFile = [this] { partialCommands_->OnCommand(partial_cmd::kFileLoad); };
  links.multiBoxFocus = [this] { multiWindows_->OnMultiBoxFocus(); };
  links.setSentNumbers = [this] { OnSetSentNumbers(*view_, contest_, ini_, dialog_, box_, doc_.GetTitle(), frame_.get()); };
  links.clubOperatorNames = [this] { return RunDlgOpName(ini_, dialog_, box_, doc_.GetTitle(), frame_.get()); };
  links.remarkButtonSettings = [this] { return RunDlgRemSet(ini_, box_, frame_.get()); };
  view_->SetMessageLinks(std::move(links));
  // Progress windows opened by later commands get the frame as their parent; it did not exist when
  // the factory was made.
  progressFactory_.SetParent(frame_.get());
}

void QuelbrixProgram::ShutDown() {
  // The multiplier windows are told first, while the view and the log are still whole.
  // ViewShutdown then works on a context built for this moment.
  multiWindows_->BeforeShutDown();
  ViewShutdown(StartupContext()).OnDestroy();
}

void QuelbrixProgram::WireContestSelection() {
  // The selection host carries a chosen contest into the view, the scoring and the windows; the
  // setters after it add what lies outside the view.
  selectionHost_ = std::make_unique<EntryViewSelectionHost>(*view_, &contest_, scoring_.get());
  selectionHost_->SetCwMessageFileLoader([this] { return LoadCwMessageFile(); });
  selectionHost_->SetMultiWindowReopener([this] { multiWindows_->ReopenMultiWindows(); });
  selectionHost_->SetOtherBandSetup([this] { scoreWindows_->SetupOtherBandMultiWindow(); });
  setupEnv_ = std::make_unique<ContestSetupEnv>(ContestSetupEnv{
      ini_, box_, [this](int) -> std::optional<std::string> {
        const std::optional<std::string> chosen = dialog_.Ask(UserContestFileRequest());
        // An empty path is treated like Cancel.
        if (!chosen || chosen->empty()) return std::nullopt;
        // The dialog returns UTF-8, while the contest code and the ini file work with CP932 paths.
        return Utf8ToCp932(*chosen);
      }});
  // Positional, and the colour and the auto-fit switch are read once here, so a change in the ini
  // file counts from the next start.
  ContestDialogServices services{clock_,
                                 ini_,
                                 box_,
                                 [this] { return ini_.GetString("MYLOC", "ENTITY", "JA"); },
                                 static_cast<std::uint32_t>(ini_.GetInt("MainColor", "thisMonth", 13114910)),
                                 ini_.GetInt("Settings", "WindowAutoFit", 1),
                                 {}};
  contestDialogs_ = std::make_unique<QtContestDialogs>(
      services, form_, [this](const std::string& startFolder) { ShowUserContestFileChooser(startFolder); });
  selectFlow_ = std::make_unique<ContestSelectFlow>(*contestDialogs_, *selectionHost_, *setupEnv_, folder_ + "/");
  // The function runs after the contest button's work. The recounts come first, as they use the
  // new contest; then its serial kind is kept and the title is composed.
  contestButton_ = std::make_unique<EntryContestButton>(*view_, settings_, *selectFlow_,
                                                        [this](const ContestSetupState& state) {
                                                          selectionHost_->RunPendingRecounts();
                                                          contest_.SetStoredSerialKind(state.serialKind);
                                                          frame_->OnUpdateFrameTitle();
                                                        });
  // Its right click is the view's (the user-contest file chooser).
  if (auto* button = qobject_cast<QPushButton*>(form_->Control(kCtlContestName)))
    QObject::connect(button, &QPushButton::clicked, button, [this] { OnContestButton(); });
}

void QuelbrixProgram::OnContestButton() {
  const EntrySettings::CurrentData& cd = settings_.entry.currentData;
  // The environment was built once and holds its own copies, so these are refreshed before each
  // run; otherwise the selection would work with the values of an earlier one.
  setupEnv_->show18 = cd.k1R8MHz == 1;
  setupEnv_->autoTimeSel = cd.AutoTimeSel;
  setupEnv_->cwMsgContest = settings_.station.cw.CWMSGCONTEST;
  setupEnv_->qsoWindowMulFlag = cd.QsoWindowMulFlag;
  contestButton_->OnContestButton();
}

void QuelbrixProgram::ShowUserContestFileChooser(const std::string& startFolder) {
  // The chooser runs after the contest button's handler has finished, as its message would.
  QTimer::singleShot(0, form_, [this, startFolder] {
    // startFolder was captured by value, since the caller's string is gone when the timer fires.
    // The program folder is converted to CP932 and given its closing slash for the chooser.
    CDlgUserFile chooser(ini_, queue_, *commonDialogs_, startFolder, Utf8ToCp932(folder_) + "/", form_);
    chooser.exec();
  });
}

void QuelbrixProgram::OnLoadUserContest(std::int64_t wParam) {
  // Any other value of the message's parameter asks for no load here.
  if (wParam != 1) return;
  // The selection works on a copy of the view's contest state. ApplyContestStateToView writes it
  // back, and the recounts must wait for that, because they read the contest from the view.
  ContestSetupState state = ContestStateOfView(*view_, settings_);
  selectFlow_->OnLoadUserContest(state, 1);
  ApplyContestStateToView(state, *view_, settings_);
  selectionHost_->RunPendingRecounts();
  contest_.SetStoredSerialKind(state.serialKind);
  frame_->OnUpdateFrameTitle();
}

void QuelbrixProgram::Show() {
  frame_->show();
  frame_->activateWindow();
  // After activation, so that the box really receives the keyboard.
  view_->FocusCallBox();
}

DupeSettings QuelbrixProgram::CurrentDupeSettings() const {
  const EntrySettings::CurrentData& cd = settings_.entry.currentData;
  DupeSettings d;
  d.dupeModeOnce = cd.DupeModeOnce;
  d.dupeOnlySameday = cd.DupeOnlySameday;
  d.dupeUtc = cd.DupeUTC;
  // The dupe part holds a callback to this function from before the view exists; until then the
  // value loaded into settings_ is used.
  d.band18MHz = view_ ? view_->Settings().band18MHz : cd.k1R8MHz;
  return d;
}

namespace {

// For tests of the whole program: types the text into the focused control as the keyboard
// would, one key every 30 ms ("\n" is Enter), then prints that the keys are typed.
void TypeTestKeys(QWidget* owner, const QString& keys) {
  auto* typer = new QTimer(owner);
  // Shared because Qt stores a copy of the function: the position has to be one number that
  // survives from tick to tick.
  auto at = std::make_shared<qsizetype>(0);
  typer->setInterval(30);
  QObject::connect(typer, &QTimer::timeout, owner, [typer, keys, at] {
    // Waits without using up a key, so the text goes on where it stopped once the modal window is
    // closed. The test for a focused control below waits in the same way.
    if (QApplication::activeModalWidget()) return;
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    if (*at >= keys.size()) {
      typer->stop();
      std::printf("quelbrix: keys typed\n");
      std::fflush(stdout);
      return;
    }
    const QChar c = keys[(*at)++];
    // Qt's key codes for letters are those of the capitals: 'a' gives 0x41, Key_A, while the
    // event's text keeps the small letter.
    int key = c.toUpper().unicode();
    QString text(c);
    if (c == '\n') {
      key = Qt::Key_Return;
      // The Return key carries "\r" as its text in Qt, not the "\n" used in the script.
      text = "\r";
    } else if (c == ' ') {
      key = Qt::Key_Space;
    }
    // postEvent takes ownership and deletes the event after delivery, so it has to come from new.
    // Press and release are posted in pairs, as controls such as buttons act on the release.
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
  });
  typer->start();
}

}  // namespace

int RunQuelbrix(int argc, char** argv) {
  const std::string programPath = argc > 0 && argv[0] ? argv[0] : "quelbrix";
  // Comes before the message box and everything else with a window, which all need the application
  // object.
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
  // QApplication has already removed the options it understands, so what is left belongs to the
  // program.
  const QStringList args = QApplication::arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
    // The arguments are joined by single spaces: "my" and "log.lg8" become "my log.lg8", so a path
    // with one blank works without quotes.
    if (!commandLine.empty()) commandLine += ' ';
    commandLine += args[i].toStdString();
  }

  InstanceLock lock(folder);
  AppStartup startup(box, lock, QtIniChoiceDialogRunner(box));
  // Settles, with the lock's help, whether this start is refused, is the first or is a second one,
  // and which ini file it uses. The lock object must therefore exist before and stay until the
  // end.
  const StartupDecision decision = startup.Decide({folder, programPath, commandLine, {}});
  if (decision.outcome == StartupOutcome::kRefused) return EXIT_FAILURE;

  IniStore ini(decision.settingsPath);
  const int currentOs = DetectWindowsVersion(ini, CurrentOsVersion());

  RealClock clock;
  QtFileDialog fileDialog;
  int result = EXIT_SUCCESS;
  {
    // The block ends the program object before the ini store, clock, box and dialog it refers to,
    // and before the lock is released.
    QuelbrixProgram program({folder, commandLine}, ini, box, fileDialog, clock);
    CMainFrame& frame = program.Frame();
    box.SetParent(&frame);
    fileDialog.SetParent(&frame);

    // A second instance gets a "1" in the name: "abc.sock" beside "abc1.sock". Without it, its
    // Listen would replace the first one's socket file.
    const std::string socketName =
        decision.names.programName +
        (decision.outcome == StartupOutcome::kSecondInstance ? "1" : "") + ".sock";
    FrameLookupServer lookup(program.FrameView());
    // The program runs on when the socket cannot be had; companion programs then have no entry,
    // and the reason is left on stderr.
    if (!lookup.Listen(JoinPath(folder, socketName))) {
      std::fprintf(stderr, "quelbrix: the link for companion programs is not available (%s)\n",
                   socketName.c_str());
    }

    program.Show();
    if (currentOs == 1) RunUsbKeyerProbe(ini, box);
    if (const char* keys = std::getenv("QUELBRIX_TEST_KEYS")) TypeTestKeys(&frame, QString::fromUtf8(keys));

    // For tests of the whole program: close the main window after the given time.
    if (const char* quitAfter = std::getenv("QUELBRIX_QUIT_AFTER_MS")) {
      // atoi gives 0 for a text that is not a number, which closes the window in the first pass of
      // the event loop.
      QTimer::singleShot(std::atoi(quitAfter), &frame, [&frame] {
        if (frame.isVisible()) std::printf("quelbrix: main window shown\n");
        std::fflush(stdout);
        frame.close();
      });
    }

    result = app.exec();
    // Closed before the frame and the view go, so no text can arrive for a view that is being
    // destroyed, and the socket file is removed.
    lookup.Close();
    // The box and the dialog outlive the frame, which ends with this block, and must not keep a
    // pointer to it.
    box.SetParent(nullptr);
    fileDialog.SetParent(nullptr);
  }
  // Released last: another instance can take the folder once the destructors above have finished
  // with it.
  lock.Release();
  return result;
}

}  // namespace qbx
