// The composition root: the log document, the entry view with its components, the entry form
// as the main frame's central widget, and the view's side of the document and the frame,
// each subsystem built and wired by a wiring of its own (program/wiring/) and the wirings
// created here in order. main() runs RunQuelbrix; tests build a QuelbrixProgram on a folder
// of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "program/wiring/LinkAudit.h"
#include "program/wiring/ProgramPlace.h"

class QFont;
class QWidget;

namespace qbx {

class IniStore;
class IMessageBox;
class IFileDialog;
class IClock;
class ITcpClientFactory;
class INetworkInterfaces;
class IUdpSocketFactory;
class UdpWiring;
class TelnetWiring;
class ITcpListenerFactory;
class NetWiring;
class OutsideLogChanges;
class IViewStartupLinks;
class ISerialPortFactory;
class IKeyPath;
class IOneShotTimers;
class IOmniRigServer;
class IUsbif4cwLibrary;
class IAudioOutput;
class IFontChooser;
class IColourChooser;
class AppearanceWiring;
class SmeterWiring;
class BandMapWiring;
class StationGeoWiring;
class StationConsoleWiring;
class AnalysisWiring;
class ICompanionWindow;
class CDlgColorSet;
class IStation;
class ActiveRig;
class CDlgCw;
class CMainFrame;
class CEntryForm;
class CEntryView;
class CQuelbrixDoc;
class LogBackup;
class EntryLogHost;
class EntryFrameView;
class LogDupeCheck;
class FreqListComponent;
class DigitalComponent;
class DigitalWiring;
class MmvariWiring;
class MmvariDecoderWiring;
class QtcWiring;
class RttyQtcWiring;
class ScoringComponent;
class EntityLookup;
class CwKeyer;
class VoiceComponents;
class CwMonitorLine;
class WinKeyerLink;
class SerialKeyPath;
class ChildWindows;
class ProgramMultiWindows;
class ProgramScoreWindows;
struct ViewSettings;
class IMessageQueue;
class ITimerService;
class ViewTimers;
class LogIO;
class PartialCheck;
class HamlogCommands;
class GridLocatorStore;
struct DupeSettings;
struct ProgramParts;
class RigWiring;
class KeyingWiring;
class VoiceWiring;
class ScoringWiring;
class LogIoWiring;
class PrintWiring;
class DupeWiring;
class HamlogWiring;
class WsjtxWiring;
class ContestWiring;
class StartupWiring;
class EntryWiring;
class CommandTable;
class TimerWiring;
class GraphWiring;
class BandPlanWiring;
class BandPlans;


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

  CMainFrame& Frame();
  CEntryForm& Form();
  CEntryView& View();
  CQuelbrixDoc& Doc();
  LogBackup& Backup();
  EntryLogHost& LogHost();
  EntryFrameView& FrameView();
  // The menu commands with the parts that carry them out.
  const CommandTable& Commands() const;
  LogDupeCheck& Dupe();
  FreqListComponent& FreqList();
  // Colours and fonts: the colour dialog, the font commands, the entry form's fonts.
  AppearanceWiring& Appearance();
  // The S-meter windows and their settings dialog.
  SmeterWiring& Smeter();
  // The sixteen band maps.
  BandMapWiring& BandMaps();
  // The own position, the bearings, the rotator map and the own-location settings.
  StationGeoWiring& StationGeo();
  // The digital modes (RTTY messages, received-text scan, picks).
  DigitalComponent& Digital();
  DigitalWiring& DigitalModes() { return *digital_; }
  // The links the wiring hands the components, as the components hold them now (the audit's
  // own file carries it out).
  LinkAudit AuditLinks();
  // The modem's decoder windows and its frequency scan.
  MmvariDecoderWiring& MmvariDecoders() { return *mmvariDecoders_; }
  MmvariWiring& Mmvari() { return *mmvari_; }
  StationConsoleWiring& StationConsoles();
  ScoringComponent& Scoring();
  EntityLookup& Entities();
  CwKeyer& Keyer();
  VoiceComponents& Voice();
  // The network side: the Sub OP link's ends and the view's side of it.
  NetWiring& Net();
  CwMonitorLine& CwMonitor();
  // The keyboard CW window and the CW monitor while they exist (else null).
  QWidget* CwKeyWindow() const;
  QWidget* CwMonitorWindow() const;
  WinKeyerLink& WinKeyer();
  SerialKeyPath& SerialKeying();
  ChildWindows& Windows();
  ProgramMultiWindows& MultiWindows();
  ProgramScoreWindows& ScoreWindows();
  const ViewSettings& Settings() const;
  IMessageQueue& Queue();
  ITimerService& Timers();
  ViewTimers& ViewTimer();
  IStation& Station();
  RigWiring& Rig();
  const ActiveRig& CurrentRig() const;
  LogIO& LogInOut();
  PartialCheck& Partial();
  HamlogCommands& Hamlog();
  // The 10-minute and end-of-contest windows.
  TimerWiring& TimerWindows();
  GraphWiring& Graph();
  AnalysisWiring& Analysis();
  QtcWiring& Qtc();
  RttyQtcWiring& RttyQtc();
  // The ten telnet sessions and their windows.
  TelnetWiring& Telnet();
  // The band maps' plans: the loaders and the plan loaded last.
  BandPlans& BandPlan();

  // The view's initial update (start, new or loaded log, sort by time).
  void OnInitialUpdate();
  // The start-up's last step, on the event loop once the first window is up: builds what the
  // window did not need (anything that asks sooner builds it on first use).
  void FinishStartup();
  // The entry form's contest button and its menu command.
  void OnContestButton();
  GridLocatorStore& GridLocators();
  // The dupe settings the worked-before line reads now.
  DupeSettings CurrentDupeSettings() const;

  // "CWﾊﾟﾗﾒｰﾀ設定": the CW settings dialog; OK stores the settings, hands them to the keyer and
  // reopens the keying ports when the path or a port changed. The dialog is run by `run`
  // (tests answer it); null runs it modally.
  using CwDialogRunner = std::function<bool(CDlgCw&)>;
  void OnCwSettings(const CwDialogRunner& run = {});
  // The sub-dialog buttons of the CW settings dialog that other windows provide (serial lines,
  // USB interface): each edits the settings in place and answers true on OK.
  void SetCwSubDialogs(std::function<bool(QWidget*, ViewSettings&)> serialSet,
                       std::function<bool(QWidget*, ViewSettings&)> usbSet);

 private:
  // The audit reads every wiring's links where the wiring keeps them.
  friend void WatchProgramLinks(QuelbrixProgram& program, LinkAudit& audit);
  friend void WatchStationLinks(QuelbrixProgram& program, LinkAudit& audit);
  friend void WatchLogLinks(QuelbrixProgram& program, LinkAudit& audit);

  // The building steps, in order: the services the view reaches, then the view (the entry
  // wiring) and the band plans; the services' side of the view and the dupe check; the windows,
  // the start-up, the timers and the outside inputs; the subsystems of the menus.
  void BuildServices(const ProgramPlace& place);
  void WireServicesToView();
  void BuildWindows(const ProgramPlace& place);
  void BuildMenuSubsystems(const ProgramPlace& place);

  // The common parts first; the wirings in the order they are built: each takes the ones above
  // it that it uses by reference (or the parts of them it uses); of the ones below it, it gets
  // only parts handed in here or the common parts' events. The destructor takes them down in
  // its own order.
  std::unique_ptr<ProgramParts> parts_;
  std::unique_ptr<ScoringWiring> scoring_;
  std::unique_ptr<RigWiring> rig_;
  std::unique_ptr<KeyingWiring> keying_;
  std::unique_ptr<LogIoWiring> logio_;
  std::unique_ptr<PrintWiring> print_;
  std::unique_ptr<VoiceWiring> voice_;
  std::unique_ptr<DigitalWiring> digital_;
  std::unique_ptr<UdpWiring> udp_;
  std::unique_ptr<NetWiring> net_;
  std::unique_ptr<QtcWiring> qtc_;
  std::unique_ptr<EntryWiring> entry_;
  std::unique_ptr<BandPlanWiring> bandPlans_;
  std::unique_ptr<DupeWiring> dupe_;
  std::unique_ptr<TelnetWiring> telnet_;
  std::unique_ptr<StartupWiring> startup_;
  std::unique_ptr<OutsideLogChanges> outside_;
  std::unique_ptr<WsjtxWiring> wsjtx_;
  std::unique_ptr<SmeterWiring> smeter_;
  std::unique_ptr<ContestWiring> contest_;
  std::unique_ptr<HamlogWiring> hamlog_;
  std::unique_ptr<AppearanceWiring> appearance_;
  std::unique_ptr<TimerWiring> timerWindows_;
  std::unique_ptr<GraphWiring> graph_;
  std::unique_ptr<StationGeoWiring> stationGeo_;
  std::unique_ptr<BandMapWiring> bandMaps_;
  std::unique_ptr<StationConsoleWiring> stationConsoles_;
  std::unique_ptr<RttyQtcWiring> rttyQtc_;
  std::unique_ptr<MmvariWiring> mmvari_;
  std::unique_ptr<MmvariDecoderWiring> mmvariDecoders_;
  std::unique_ptr<AnalysisWiring> analysis_;
};

// The whole program as main() runs it (program/RunQuelbrix.cpp): the start-up decision
// (instance, settings file), the program, the link for companion programs and the event loop.
// Returns the exit code.
int RunQuelbrix(int argc, char** argv);

}  // namespace qbx
