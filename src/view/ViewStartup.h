// The entry view's first update (OnInitialUpdate): reads the settings into the view, lays the
// form out, opens the keying ports and links the settings enable, fills the QSO list from the
// log and recounts the scores, reopens the child windows of the last exit, has the log keeper
// recover the runs that did not end cleanly and tells what it kept, may reload the previous
// run's log (after a killed run from the newest whole file: the log, the latest-data copy or the
// crash copy the keeper made of it), and starts the view's timers. It runs again after the reload and after
// the log is sorted by time: what must happen once (ports, devices, tooltips, windows, the
// reload) runs only while InitialUpdatePending is 1; every other step gives the same result
// when run again. GUI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "keeper/CrashRecovery.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

class CQuelbrixDoc;
class ChildWindows;
class IClock;
class IFileDialog;
class IMessageBox;
class ITimerService;
class IViewStartupForm;
class IViewStartupLinks;
class IniStore;
class LogBackup;
class QsoListModel;

// The settings-file restore that the exit carries out (set by the restore command).
struct IniRestoreRequest {
  int flag = 0;
  std::string path;  // at most 260 bytes
};

// The view's state that the start-up and the shut-down own.
struct ViewStartupState {
  int InitialUpdatePending = 1;  // 1 from the view's creation to the end of the first run
  int LatestDataReopened = 0;    // the previous run's log was considered (at most once)
  int formReady = 0;             // the form may be laid out (0 again at shut-down)
  int shutdownDone = 0;          // the shut-down ran
  int oldRuleFlag = 0;           // JARL main contests: the log is from 2014 or earlier
  IniRestoreRequest iniRestore;
  std::vector<std::uint8_t> sideTone;  // first 2000 bytes of CW_TONE.WAV
  bool countryFileOpen = false;
  std::array<bool, 4> cwPortOpen{};    // serial keying ports of rigs 1-4
  bool usbKeyerOpen = false;
  std::string userContestPath;         // [CurrentData] MultiUSERTEST of contests 14 and 16
  int cwMessageFileNumber = -1;
  bool stateProvinceFile = false;      // StateProvince.md is in the program folder
  int timeBaseUtc = 0;                 // the QSO list's DupeUTC as the fill used it
  int previousRunKilled = 0;           // the start found a run that did not end cleanly
};

// Everything the start-up and the shut-down work on; the view owns it all.
struct ViewStartupContext {
  IniStore& ini;
  ViewSettings& settings;
  CQuelbrixDoc& doc;
  LogBackup& backup;
  QsoListModel& list;
  ChildWindows& windows;
  ITimerService& timers;
  IMessageBox& box;
  IFileDialog& fileDialog;
  const IClock& clock;
  IViewStartupForm& form;
  IViewStartupLinks& links;
  ViewStartupState& state;
  std::string programFolder;
  bool logOnCommandLine = false;  // the program was started with a file to open
};

class ViewStartup {
 public:
  explicit ViewStartup(ViewStartupContext ctx) : c_(std::move(ctx)) {}

  // CEntryView::OnInitialUpdate. A call while the previous run's log is being loaded (the
  // document reports the new log) is left out: the reload runs the update itself.
  void OnInitialUpdate();
  // Closes whatever keying port is open and opens the path [CW] CW_PORT names, with the
  // start-up's messages; the CW settings dialog's OK runs it when the path or a port changed.
  void OpenKeyingPorts();
  // Which keying ports are open now.
  const ViewStartupState& State() const { return c_.state; }

 private:
  bool FirstRun() const { return c_.state.InitialUpdatePending == 1; }
  void Prepare();
  void ReadEntrySettings();
  void StartRigPollingTimers();
  void ApplyWsjtxLink();
  void OpenSerialKeyingPorts();
  void OpenUsbKeyer();
  void OpenWinKeyer();
  void FirstRunCaptions();
  void ShowBandAndList();
  bool ChooseUserContest();
  void FillListAndScores();
  void RecountScores();
  void ShowEntryBoxes();
  void SoundAndLocator();
  void CheckOwnLocator();
  void SetOldRuleFlag();
  void RecoverKilledRuns();
  void ReopenLatestData();
  // The notes of the recovery and of this run's files, then the keeper hears they were told.
  void ShowRecoveryNotes();
  void ShowNotes();
  void LoadBandPlan();
  void Warn(const std::string& utf8Text);

  ViewStartupContext c_;
  bool loadingLatestData_ = false;
  // Told to the operator in one message (UTF-8): what came back of the runs before, then what
  // this run's copies and journal cannot do.
  std::vector<std::string> recoveryNotes_;
  std::vector<std::string> runNotes_;
  bool recovered_ = false;                  // the keeper's recovery ran
};

// True when the previous run's log is to be reloaded: no log on the command line,
// [CurrentData] QSOdata24h 1, CloseTime exactly 14 digits ("%Y%m%d%H%M%S", local time) and
// the present moment earlier than that time plus 24 hours.
bool ShouldReopenLatestData(bool logOnCommandLine, int qsoData24h, const std::string& closeTime,
                            std::int64_t nowUtc);
// Whether CloseTime (exactly 14 digits, local time) is less than 24 hours before now.
bool CleanExitWithinADay(const std::string& closeTime, std::int64_t nowUtc);

// The old-rule flag of the JARL main contests: 1 when the log's first QSO has no valid local
// time or lies in 2014 or earlier; 0 for an empty log.
int OldRuleFlagOf(const CQuelbrixDoc& doc);

}  // namespace qbx
