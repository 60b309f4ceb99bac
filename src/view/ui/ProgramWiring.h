// The composition root: the log document, the entry view with its components (contest
// service with the sent numbers, timers, child windows, start-up and shut-down, contest
// selection), the entry form as the main frame's central widget, and the view's side of the
// document and the frame, all wired once. main() runs RunQuelbrix; tests build a
// QuelbrixProgram on a folder of their own.
#pragma once

#include <QFont>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "scoring/LogCounters.h"
#include "app/FileDialog.h"
#include "app/LogBackup.h"
#include "app/QuelbrixDoc.h"
#include "dupe/EntityLookup.h"
#include "logio/HamlogCommands.h"
#include "logio/HamlogWorker.h"
#include "dupe/CtyDatCommands.h"
#include "dupe/PartialWindowModel.h"
#include "dupe/ui/PartialAppearance.h"
#include "logio/LogIO.h"
#include "logio/ui/DlgHamlog.h"
#include "logio/ui/DlgHamlogBackup.h"
#include "platform/ProcessRunner.h"
#include "windows/ui/CommonDialogsQt.h"
#include "logio/ReplacingImport.h"
#include "print/Printing.h"
#include "keying/AltCqSwitch.h"
#include "keying/CwKeyer.h"
#include "keying/CwMonitorLine.h"
#include "keying/CwSideTone.h"
#include "platform/AudioOutput.h"
#include "keying/KeyPath.h"
#include "keying/KeyingGuiState.h"
#include "platform/OneShotTimers.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/SerialPort.h"
#include "platform/WindowServices.h"
#include "dupe/EntityLookup.h"
#include "platform/Desktop.h"
#include "platform/ui/QtDesktopOpener.h"
#include "platform/ui/QtMessageQueue.h"
#include "platform/ui/QtTimerService.h"
#include "scoring/ScoringComponent.h"
#include "settings/catalogue/ViewSettings.h"
#include "ports/ActiveRig.h"
#include "dupe/KcjConvTable.h"
#include "rig/OmniRigLink.h"
#include "rig/ui/DlgFset.h"
#include "windows/ChildWindows.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/EntryViewScoringHost.h"
#include "view/ViewStartup.h"
#include "view/ViewStartupServices.h"
#include "view/ViewTimers.h"
#include "view/WsjtxViewLinks.h"
#include "view/PartialCheckView.h"
#include "view/ViewRigReplyTarget.h"
#include "windows/ProgressWindow.h"
#include "windows/ui/ProgressFileDialog.h"
#include "view/DocumentLog.h"
#include "view/DupeRecheckCommands.h"
#include "view/GridLocatorCommands.h"
#include "dupe/GridLocatorStore.h"
#include "view/LogDupeCheck.h"
#include "view/SentNumberContestService.h"
#include "keying/ui/VoiceComponents.h"

namespace qbx {

class CDlgCw;

class ProgramOtherCommands;
class ProgramMultiWindows;
class ProgramScoreWindows;
class QtPrintCommands;
class ISummaryDialog;
class SummarySheet;

class CEntryForm;
class CMainFrame;
class ContestSelectFlow;
class EntryContestButton;
class EntryViewSelectionHost;
class QtEntryPickers;
class QtQsoEditDialog;
class QtOfflineEntryDialog;
class QtCommonDialogs;
class QtChildWindowFactory;
class SubDupeWindowRef;
class QtContestDialogs;
class RigControl;
class RigLink;
class WinKeyerLink;
class WinKeyerKeyPath;
class SerialKeyPath;
class SerialPaddle;
class IUsbif4cwLibrary;
class Usbif4cwLink;
class UsbKeyPath;
class KeyPathSwitch;
class IWinKeyerEvents;
class RigModelTable;
class StationRigSelect;
class RigOutKeyLine;
class RigOutPort;
class QtProgramLauncher;
struct ContestSetupEnv;

struct ProgramPlace {
  std::string folder;       // the program folder: settings, logs, copies
  std::string commandLine;  // the log named on the command line, or empty
  // The ports, devices and links of the other subsystems; null: the program's own (tests
  // hand in a recorder).
  IViewStartupLinks* links = nullptr;
  // The serial ports (rig control, keying, accessories); null: the termios ports named by
  // [SerialPorts] (tests hand in a fake).
  ISerialPortFactory* ports = nullptr;
  // The CW keying path and the keyer's one-shot timers; null: the WinKeyer's path (it keys
  // only while a WinKeyer is open) and
  // the real-time timers (tests hand in a recorder and a virtual clock).
  IKeyPath* keyPath = nullptr;
  IOneShotTimers* keyerTimers = nullptr;
  // The OmniRig server; null: none is available on this platform (connecting fails).
  IOmniRigServer* omniRig = nullptr;
  // The USB keying interface's library; null: none on this system (it never opens).
  IUsbif4cwLibrary* usbLibrary = nullptr;
  // The side tone's sound output; null: the Qt Multimedia output.
  IAudioOutput* audio = nullptr;
  // The voice keyer's, the recorder's and the memo's sound devices and the free disk space;
  // null members: Qt Multimedia's and the file system's.
  VoiceDevices voice;
};

class QuelbrixProgram {
 public:
  // ini: the settings file of this instance. The log named on the command line is opened,
  // else (or when it can't be read) a new log quelbr.lg8 in the program folder is started;
  // then the view's first initial update runs (it may reload the previous run's log).
  QuelbrixProgram(const ProgramPlace& place, IniStore& ini, IMessageBox& box, IFileDialog& dialog,
                  const IClock& clock);
  ~QuelbrixProgram();
  QuelbrixProgram(const QuelbrixProgram&) = delete;
  QuelbrixProgram& operator=(const QuelbrixProgram&) = delete;

  // Shows the main window with the focus in the Call box.
  void Show();

  CMainFrame& Frame() { return *frame_; }
  CEntryForm& Form() { return *form_; }
  CEntryView& View() { return *view_; }
  CQuelbrixDoc& Doc() { return doc_; }
  LogBackup& Backup() { return backup_; }
  EntryLogHost& LogHost() { return logHost_; }
  EntryFrameView& FrameView() { return *frameView_; }
  LogDupeCheck& Dupe() { return dupe_; }
  SentNumberContestService& Contest() { return contest_; }
  SubDupeWindowRef& SubDupe() { return *subDupe_; }
  // What the partial-check window's font and colour commands ask instead of their dialogs.
  void SetPartialAppearanceChoosers(FontChooser font, ColourChooser colour, std::function<bool(QWidget*)> run) {
    partialFontChooser_ = std::move(font);
    partialColourChooser_ = std::move(colour);
    partialColourRun_ = std::move(run);
  }
  ScoringComponent& Scoring() { return *scoring_; }
  EntityLookup& Entities() { return *entities_; }
  CwKeyer& Keyer() { return *keyer_; }
  VoiceComponents& Voice() { return *voice_; }
  CwMonitorLine& CwMonitor() { return cwMonitor_; }
  // The keyboard CW window and the CW monitor while they exist (else null).
  QWidget* CwKeyWindow() const { return cwKeyWindow_.data(); }
  QWidget* CwMonitorWindow() const { return cwMonWindow_.data(); }
  WinKeyerLink& WinKeyer() { return *winKeyer_; }
  SerialKeyPath& SerialKeying() { return *serialPath_; }
  SerialPaddle& Paddle() { return *paddle_; }
  Usbif4cwLink& UsbKeyer() { return *usbLink_; }
  ChildWindows& Windows() { return *windows_; }
  ProgramMultiWindows& MultiWindows() { return *multiWindows_; }
  ProgramScoreWindows& ScoreWindows() { return *scoreWindows_; }
  const ViewSettings& Settings() const { return settings_; }
  IMessageQueue& Queue() { return queue_; }
  ITimerService& Timers() { return timers_; }
  ViewTimers& ViewTimer() { return *viewTimers_; }
  IStation& Station();
  const ActiveRig& CurrentRig() const { return activeRig_; }
  LogIO& LogInOut() { return *logio_; }
  WsjtxInput& Wsjtx() { return *wsjtx_; }
  Printing& Print() { return *printing_; }
  QtPrintCommands& PrintCommands() { return *printCommands_; }
  PartialCheck& Partial() { return *partial_; }
  ProgressWindowHolder& Progress() { return progress_; }
  HamlogCommands& Hamlog() { return *hamlog_; }
  // WM_ADD_PARTIAL_FILE: opens an additional partial-check file; returns 1.
  int OnAddPartialFile() { return partialCommands_->OnAddPartialFile(); }

  // The view's initial update (start, new or loaded log, sort by time).
  void OnInitialUpdate();
  // The contest button (control 556) and its menu command.
  void OnContestButton();
  // 設定 / リグコントロール設定: the rig settings dialog and, on OK, the settings applied.
  void OnRigSettings();
  // The current contest's CW message file into the keyer; the contest, or -1.
  int LoadCwMessageFile();
  GridLocatorStore& GridLocators() { return *gridStore_; }
  // The dupe settings the worked-before line reads now.
  DupeSettings CurrentDupeSettings() const;

 private:
  class StartupForm;
  ViewStartupContext StartupContext();
  void WireContestSelection();
  // What the preset dialog works with (the settings file, the view's rig tables, the file
  // dialog and message box).
  PresetDialogServices PresetServices();
  void WireLogExports();
  void WireAccessExport();
  void WireHamlogReferenceData();
  void WireJarlELog();
  void WireSummarySheet();
  // Every band recounted for a sheet (QSOs per band into counts), then the current band again.
  void RecountEveryBandForSheets(BandCounts& counts);
  void WireWsjtxInput();
  void WirePrinting();
  void WirePartialCheck();
  void WireCwWindows();
  // The voice keyer, the QSO recorder and the voice memo: the memo window and the settings
  // commands.
  void WireVoiceWindows();
  bool OnVoiceCommand(int command);
  void OnRecordingSettings();
  // Copies rig control, the phone mode and the keying path into keyingGui_ (GUI thread).
  void RefreshKeyingGuiState();
  // [CW] SerialKeyer and SerialTxDRig from the settings file into settings_.
  void TakeSerialKeyingFlags();
 public:
  // "CWﾊﾟﾗﾒｰﾀ設定": the CW settings dialog; OK stores the settings, hands them to the keyer and
  // reopens the keying ports when the path or a port changed. The dialog is run by `run`
  // (tests answer it); null runs it modally.
  using CwDialogRunner = std::function<bool(CDlgCw&)>;
  void OnCwSettings(const CwDialogRunner& run = {});
  // The CW monitor's font command: the font dialog (or `choose`, true on OK) on [Font]
  // FontCWmon, SizeCWmon, ItalicCWmon and WeightCWmon; an open monitor is made again with it.
  void OnCwMonitorFont(const std::function<bool(QFont&)>& choose = {});
  // The sub-dialog buttons of the CW settings dialog that other windows provide (serial lines,
  // USB interface): each edits the settings in place and answers true on OK.
  void SetCwSubDialogs(std::function<bool(QWidget*, ViewSettings&)> serialSet,
                       std::function<bool(QWidget*, ViewSettings&)> usbSet) {
    cwSerialSet_ = std::move(serialSet);
    cwUsbSet_ = std::move(usbSet);
  }

 private:
  void WirePartialWindow();
  void WireSubDupeWindow();
  void WireDupeRecheck();
  void WireViewMessages();
  // WM_LOAD_USER_CONTEST: with wParam 1 the chosen user-defined contest is loaded.
  void OnLoadUserContest(std::int64_t wParam);
  void ShowUserContestFileChooser(const std::string& startFolder);
  void ShutDown();

  IniStore& ini_;
  IMessageBox& box_;
  IFileDialog& dialog_;
  const IClock& clock_;
  std::string folder_;
  bool logOnCommandLine_ = false;
  ViewSettings settings_;
  QtMessageQueue queue_;
  // The one file-progress window of the program.
  QtProgressWindowFactory progressFactory_;
  ProgressWindowHolder progress_{&progressFactory_};
  QtTimerService timers_;
  EntryLogHost logHost_;
  CQuelbrixDoc doc_;
  LogBackup backup_;
  DocumentLog documentLog_;
  LogDupeCheck dupe_;
  SentNumberContestService contest_;
  // Serial ports and rig control (before the view, which reaches them).
  std::unique_ptr<ISerialPortFactory> ownPorts_;
  ISerialPortFactory* ports_ = nullptr;
  ActiveRig activeRig_;
  // The view's state as the keying paths read it from the keyer's timer thread.
  KeyingGuiState keyingGui_;
  QMetaObject::Connection keyingGuiRefresh_;
  std::unique_ptr<RigModelTable> rigModels_;
  // The frequency list's VFO row (the list itself is not built yet).
  VfoRowOnlyFreqList freqList_;
  std::unique_ptr<QtTimerService> rigTimers_;
  std::unique_ptr<RigLink> rigLink_;
  std::unique_ptr<StationRigSelect> station_;
  std::unique_ptr<RigControl> rigControl_;
  std::unique_ptr<RigComponent> viewRig_;
  UnavailableOmniRigServer noOmniRig_;
  std::unique_ptr<OmniRigLink> omniRig_;
  std::unique_ptr<QtProgramLauncher> launcher_;
  std::unique_ptr<LogIO> logio_;
  std::unique_ptr<ICabrilloScoring> cabrilloScoring_;
  std::unique_ptr<ICabrilloDialog> cabrilloDialog_;
  // The JARL electronic log: the log sheet's scoring, the summary-sheet dialog and the view's
  // NoNumberDash flag.
  std::unique_ptr<ILogSheetScoring> logSheetScoring_;
  std::unique_ptr<IELogDialog> elogDialog_;
  int elogNoNumberDash_ = 0;
  std::unique_ptr<ITextLogDialogs> textLogDialogs_;
  std::unique_ptr<ITxtFileErrorBox> badLineBox_;
  std::unique_ptr<IAdifDialog> adifDialog_;
  std::unique_ptr<IAdifImportDialog> adifImportDialog_;
  std::unique_ptr<IHamlogTxtOpenDialog> hamlogTxtOpenDialog_;
  std::unique_ptr<IAccessDialog> accessDialog_;
  std::unique_ptr<IHamlogGlDialog> hamlogGlDialog_;
  std::unique_ptr<IHamlogPckDialog> hamlogPckDialog_;
  // The WSJT-X input: its view target, dialog and timer answers; the timer's imports wait in
  // order behind the view's log-change gate and then the file commands' gate.
  std::unique_ptr<WsjtxViewTarget> wsjtxTarget_;
  std::unique_ptr<WsjtxInput> wsjtx_;
  std::unique_ptr<IWsjtxLogDialog> wsjtxDialog_;
  std::unique_ptr<WsjtxTimerTarget> wsjtxTimers_;
  std::deque<std::function<void()>> wsjtxChanges_;
  MessageHandler wsjtxChange_;
  // Printing: the print path, its dialogs and the print loop.
  std::unique_ptr<IPrintSelection> printSelection_;
  std::unique_ptr<IPrintChoosers> printChoosers_;
  std::unique_ptr<IJarlSheetDialogs> jarlDialogs_;
  std::unique_ptr<Printing> printing_;
  std::unique_ptr<QtPrintCommands> printCommands_;
  std::unique_ptr<ISummaryDialog> summaryDialog_;
  std::unique_ptr<SummarySheet> summarySheet_;
  // The partial check with its window and its merge options dialog.
  std::unique_ptr<IniPartialCheckSettings> partialSettings_;
  std::unique_ptr<PartialWindowState> partialWindow_;
  // The view's reference to the sub-band dupe window.
  std::unique_ptr<SubDupeWindowRef> subDupe_;
  std::unique_ptr<IPartialMergeDialog> partialMergeDialog_;
  std::unique_ptr<ICtyDatChoiceDialog> ctyDatDialog_;
  std::unique_ptr<CtyDatCommands> ctyDatCommands_;
  std::unique_ptr<PartialCheck> partial_;
  std::unique_ptr<PartialCheckCommands> partialCommands_;
  std::unique_ptr<DupeRecheckCommands> dupeCommands_;
  std::unique_ptr<GridLocatorStore> gridStore_;
  std::unique_ptr<GridLocatorCommands> gridCommands_;
  // The Hamlog link: korvemat runs on the Hamlog worker.
  PosixProcessRunner hamlogRunner_;
  std::unique_ptr<HamlogWorkerFrame> hamlogFrame_;
  // The folder picker and the other common dialogs (made with the entry form).
  std::unique_ptr<QtCommonDialogs> commonDialogs_;
  std::unique_ptr<QtHamlogBackupDialog> hamlogBackupDialog_;
  std::unique_ptr<QtHamlogOutputDialog> hamlogOutputDialog_;
  std::unique_ptr<HamlogCommands> hamlog_;
  // The entity lookup over the country file (one for the whole program) and the scoring rules.
  std::unique_ptr<EntityLookup> entities_;
  std::unique_ptr<KcjConvTable> kcj_;
  std::unique_ptr<EntryViewScoringHost> scoringHost_;
  std::unique_ptr<ScoringComponent> scoring_;
  // The multiplier windows (before the view, which reaches them).
  std::unique_ptr<ProgramMultiWindows> multiWindows_;
  // The WinKeyer link and its key path, on timers of its own (before the keyer, which keys
  // through it).
  std::unique_ptr<QtTimerService> winKeyerTimers_;
  std::unique_ptr<WinKeyerLink> winKeyer_;
  std::unique_ptr<WinKeyerKeyPath> winKeyerPath_;
  std::unique_ptr<IWinKeyerEvents> winKeyerEvents_;
  // The serial keying lines and the USB keying interface; the keyer keys the path that
  // [CW] CW_PORT names through the switch (all before the keyer).
  std::unique_ptr<SerialKeyPath> serialPath_;
  std::unique_ptr<IUsbif4cwLibrary> ownUsbLibrary_;
  std::unique_ptr<Usbif4cwLink> usbLink_;
  std::unique_ptr<UsbKeyPath> usbPath_;
  std::unique_ptr<KeyPathSwitch> keyPathSwitch_;
  // The keyer (before the view, which sends with it).
  std::unique_ptr<RealTimeOneShotTimers> ownKeyerTimers_;
  NullKeyPath noKeyPath_;
  // The side tone and the CW monitor's line (before the keyer, which sounds and shows them).
  std::unique_ptr<IAudioOutput> ownAudio_;
  std::unique_ptr<CwSideTone> sideTone_;
  CwMonitorLine cwMonitor_;
  QPointer<QWidget> cwKeyWindow_;
  std::function<bool(QWidget*, ViewSettings&)> cwSerialSet_, cwUsbSet_;
  QPointer<QWidget> cwMonWindow_;
  QPointer<QWidget> soundPlayWindow_;
  std::unique_ptr<CwKeyer> keyer_;
  // The voice side of the keyer (before the view, which sends and records with it).
  std::unique_ptr<IVoiceKeyerView> voiceView_;
  std::unique_ptr<VoiceComponents> voice_;
  std::unique_ptr<CEntryView> view_;
  std::unique_ptr<EntryKeyerView> keyerView_;
  // The paddle on rig 1's serial CW port, on the keyer's timers (gone before the keyer).
  std::unique_ptr<SerialPaddle> paddle_;
  // Alternate CQ's rig switch, on timers of its own (after the view, whose CQ it defers).
  std::unique_ptr<QtTimerService> altCqTimers_;
  std::unique_ptr<IAltCqRigs> altCqRigs_;
  std::unique_ptr<AltCqSwitch> altCq_;
  std::unique_ptr<EntryFrameView> frameView_;
  // The score and other-band windows.
  std::unique_ptr<ProgramScoreWindows> scoreWindows_;
  // Child windows.
  std::unique_ptr<EntryChildWindowHost> childHost_;
  std::unique_ptr<QtChildWindowFactory> childFactory_;
  std::unique_ptr<IChildWindowFactory> multiFactory_;
  std::unique_ptr<ChildWindows> windows_;
  // Start-up, shut-down and timers.
  std::unique_ptr<IViewStartupLinks> ownLinks_;
  IViewStartupLinks* links_ = nullptr;
  std::unique_ptr<StartupForm> startupForm_;
  std::unique_ptr<ViewStartup> startup_;
  ViewTimerState timerState_;
  std::unique_ptr<ViewTimers> viewTimers_;
  // Rig replies: the published rig state and the view as the parsers reach it.
  std::unique_ptr<ViewRigReplyTarget> rigReplyTarget_;
  std::unique_ptr<RigReplyDispatcher> rigReplies_;
  // Contest selection.
  std::unique_ptr<EntryViewSelectionHost> selectionHost_;
  std::unique_ptr<ContestSetupEnv> setupEnv_;
  std::unique_ptr<QtContestDialogs> contestDialogs_;
  std::unique_ptr<ContestSelectFlow> selectFlow_;
  std::unique_ptr<EntryContestButton> contestButton_;
  std::unique_ptr<QtEntryPickers> pickers_;
  std::unique_ptr<QtQsoEditDialog> editDialog_;
  std::unique_ptr<QtOfflineEntryDialog> offlineDialog_;
  // Windows.
  std::unique_ptr<CMainFrame> frame_;
  CEntryForm* form_ = nullptr;  // owned by the frame
  std::unique_ptr<RigOutPort> rigOutPort_;
  std::unique_ptr<RigOutKeyLine> rigOutKeyLine_;
  FontChooser partialFontChooser_;
  ColourChooser partialColourChooser_;
  std::function<bool(QWidget*)> partialColourRun_;
  // The other menus' commands, the desktop and the companion lookup program.
  QtDesktopOpener opener_;
  PosixProcessStarter starter_;
  std::unique_ptr<ProgramOtherCommands> other_;
};

// The whole program as main() runs it: the start-up decision (instance, settings file), the
// program, the link for companion programs and the event loop. Returns the exit code.
int RunQuelbrix(int argc, char** argv);

}  // namespace qbx
