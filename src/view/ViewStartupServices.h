// What the view's start-up and shut-down use besides the settings, the log and the child
// windows: the entry form and the view's own operations (IViewStartupForm), and the ports,
// devices, sockets and operations of the other subsystems (IViewStartupLinks). Every
// operation has a harmless default, so the program runs before a subsystem exists; each
// default reports its name to Note(), which a recording fake overrides.
#pragma once

#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "view/EntryControls.h"

namespace qbx {

// Control ids of the form that the start-up writes (the entry form's own ids, and the
// column labels and remark buttons).
namespace form_ctl {
inline constexpr int kCancelButton = kCtlCancel;
inline constexpr int kCallBox = kCtlCallBox;
inline constexpr int kBandBox = kCtlBand;
inline constexpr int kStatusLine = kCtlStatus;
inline constexpr int kStatusRight = kCtlStatus2;
inline constexpr int kScoreBox = kCtlCount;
inline constexpr int kContestLabel = kCtlContestName;
inline constexpr int kRemarksBox = kCtlRemarks;
inline constexpr int kColumnLabelCall = 1101;
inline constexpr int kColumnLabelMyRst = 1102;
inline constexpr int kColumnLabelUrRst = 1103;
inline constexpr int kColumnLabelRemarks = 1104;
inline constexpr const int* kRemarkButtons = ::qbx::kRemarkButtons;  // six buttons
}  // namespace form_ctl

// The entry view's own side: its state, the form's controls and the list and score
// operations that the start-up runs on every run (each gives the same result when run again).
class IViewStartupForm {
 public:
  virtual ~IViewStartupForm() = default;

  // ---- entry state ----
  virtual BandCode CurrentBand() const { return band_; }
  virtual void SetCurrentBand(BandCode band) { band_ = band; }
  virtual ModeCode CurrentMode() const { return mode_; }
  virtual void SetCurrentMode(ModeCode mode) { mode_ = mode; }
  virtual int CurrentContest() const { return contest_; }
  virtual void SetCurrentContest(int contest) { contest_ = contest; }

  // ---- controls (CP932 texts) ----
  virtual void SetControlText(int ctl, const std::string& text) { (void)ctl; (void)text; }
  // The QSO list's columns are replaced (never added to) by these eleven, with their widths.
  virtual void SetQsoListColumns(const int (&widths)[11]) { (void)widths; Note("SetQsoListColumns"); }
  // The list shows the rows of the list model again.
  virtual void ShowQsoListRows() { Note("ShowQsoListRows"); }
  virtual void ScrollQsoListToEnd() { Note("ScrollQsoListToEnd"); }
  virtual void SetQsoListBackground(unsigned colour) { (void)colour; Note("SetQsoListBackground"); }

  // ---- the view's operations ----
  // The view's own members take the settings file's values again (after the catalogue's load).
  virtual void ReadViewSettings() { Note("ReadViewSettings"); }
  virtual void MeasureScreenScale() { Note("MeasureScreenScale"); }
  virtual void ResetTransientEntryState() { Note("ResetTransientEntryState"); }
  virtual void UpdateControlsFromMembers() { Note("UpdateControlsFromMembers"); }
  virtual void LayoutForm() { Note("LayoutForm"); }
  virtual void ApplyListFonts() { Note("ApplyListFonts"); }
  virtual void RecalcBandPoints(BandCode band) { (void)band; Note("RecalcBandPoints"); }
  virtual void MultiCaptionDispatch(BandCode band) { (void)band; Note("MultiCaptionDispatch"); }
  virtual void RefreshAllWindows() { Note("RefreshAllWindows"); }
  virtual void SetSentExchange(int flag) { (void)flag; Note("SetSentExchange"); }
  virtual void SaveSentExchangeForBand(BandCode band) { (void)band; Note("SaveSentExchangeForBand"); }
  virtual void ResetNumberBox() { Note("ResetNumberBox"); }
  virtual void FillOperatorCombo() { Note("FillOperatorCombo"); }
  virtual void FocusCallBox() { Note("FocusCallBox"); }
  virtual void ClearShownBearing() { Note("ClearShownBearing"); }
  // WSJT-X button of the main frame: green (on) or the button face.
  virtual void SetWsjtxButtonOn(bool on) { (void)on; Note("SetWsjtxButtonOn"); }
  // The form's tooltips (first run only): on or off, and the mode box's tip.
  virtual void CreateTooltips(bool on, bool modeIsCw) { (void)on; (void)modeIsCw; Note("CreateTooltips"); }
  virtual void ApplyTopMost() { Note("ApplyTopMost"); }
  virtual void RepaintStatusIcon() { Note("RepaintStatusIcon"); }
  // The keyer's base speed now (written to [CW] Speed at shut-down).
  virtual int KeyerBaseSpeed() const { return 0; }
  virtual void WarningBeep() { Note("WarningBeep"); }

 protected:
  virtual void Note(const char* operation) { (void)operation; }

 private:
  BandCode band_ = 9;
  ModeCode mode_ = 0;
  int contest_ = 0;
};

// Ports, devices, sockets and the operations of the other subsystems.
class IViewStartupLinks {
 public:
  virtual ~IViewStartupLinks() = default;

  // ---- CW keying ----
  virtual void SetKeyerOwner() { Note("SetKeyerOwner"); }
  virtual void ClearRunSequence() { Note("ClearRunSequence"); }
  virtual bool IsComPortPresent(const std::string& port) { (void)port; return false; }
  // Serial keying port of rig 1-4 ("COM%d"); true when it opened.
  virtual bool OpenCwPort(int rig, const std::string& port) { (void)rig; (void)port; Note("OpenCwPort"); return false; }
  virtual void CloseCwPort(int rig) { (void)rig; Note("CloseCwPort"); }
  virtual void SerialKeyUp(int rig) { (void)rig; Note("SerialKeyUp"); }
  virtual void SerialPttOff(int rig) { (void)rig; Note("SerialPttOff"); }
  virtual void StartPaddlePolling(int rig) { (void)rig; Note("StartPaddlePolling"); }
  // USB keying interface: the handle, -1 on failure.
  virtual int Usbif4cwOpen(int device) { (void)device; Note("Usbif4cwOpen"); return -1; }
  virtual void Usbif4cwClose() { Note("Usbif4cwClose"); }
  virtual void Usbif4cwReleaseOutputs() { Note("Usbif4cwReleaseOutputs"); }
  virtual void Usbif4cwSetSpeed() { Note("Usbif4cwSetSpeed"); }
  virtual void Usbif4cwSetPttTimes() { Note("Usbif4cwSetPttTimes"); }
  virtual void Usbif4cwGetVersion() { Note("Usbif4cwGetVersion"); }
  virtual void Usbif4cwSetCallbackWindow() { Note("Usbif4cwSetCallbackWindow"); }
  virtual void Usbif4cwSetPaddle(int reverse) { (void)reverse; Note("Usbif4cwSetPaddle"); }
  virtual bool OpenWinKeyerPort(const std::string& port) { (void)port; Note("OpenWinKeyerPort"); return false; }
  virtual void OpenWinKeyer() { Note("OpenWinKeyer"); }
  virtual void WinKeyerApplySettings() { Note("WinKeyerApplySettings"); }
  virtual void ResetWinKeyerLink() { Note("ResetWinKeyerLink"); }
  virtual void CloseWinKeyer() { Note("CloseWinKeyer"); }
  virtual void InitCwToneMonitor() { Note("InitCwToneMonitor"); }
  virtual void ReleaseCwTone() { Note("ReleaseCwTone"); }
  // The contest's CW message file: its number; saving at exit.
  virtual int LoadCwMessageFile() { Note("LoadCwMessageFile"); return -1; }
  virtual void SaveCwMessageFile() { Note("SaveCwMessageFile"); }
  virtual void ResetCqRepeat() { Note("ResetCqRepeat"); }

  // ---- sound ----
  virtual void ReadMixerMuteStates() { Note("ReadMixerMuteStates"); }
  // True when QSO recording is set up.
  virtual bool StartQsoRecording() { Note("StartQsoRecording"); return false; }
  virtual void SelectMicRecording(bool on) { (void)on; Note("SelectMicRecording"); }
  virtual void SelectLineInRecording(bool on) { (void)on; Note("SelectLineInRecording"); }
  virtual void MuteLineIn(bool mute) { (void)mute; Note("MuteLineIn"); }
  virtual void MuteMicrophone(bool mute) { (void)mute; Note("MuteMicrophone"); }
  virtual void CloseRecordingDevice() { Note("CloseRecordingDevice"); }
  virtual void CloseVoicePlayback() { Note("CloseVoicePlayback"); }
  virtual void CloseMixer() { Note("CloseMixer"); }

  // ---- rig control ----
  virtual void StartRigControl() { Note("StartRigControl"); }
  virtual void ReadRigFrequency() { Note("ReadRigFrequency"); }
  // The view's polling switch of a family (0 Yaesu, 1 ICOM, 2 TenTec, 3 Kenwood).
  virtual void SetRigPollingFlag(int family, int on) { (void)family; (void)on; Note("SetRigPollingFlag"); }
  virtual void DisconnectOmniRigEvents() { Note("DisconnectOmniRigEvents"); }
  virtual void CloseRigPorts() { Note("CloseRigPorts"); }

  // ---- networking ----
  virtual void OpenWsjtxSocket() { Note("OpenWsjtxSocket"); }
  virtual void CloseWsjtxSocket() { Note("CloseWsjtxSocket"); }
  virtual void ClearWsjtxCounters() { Note("ClearWsjtxCounters"); }
  virtual void InitUdpOutput() { Note("InitUdpOutput"); }
  virtual void CloseUdpOutput() { Note("CloseUdpOutput"); }
  virtual void InitSubOp() { Note("InitSubOp"); }
  virtual void CloseSubOpLinks() { Note("CloseSubOpLinks"); }

  // ---- cluster, frequency list, band maps ----
  virtual void LoadSkimmerScanSettings() { Note("LoadSkimmerScanSettings"); }
  virtual bool IsEthernetConnected() { return false; }
  virtual void CloseTelnetSession(int session) { (void)session; Note("CloseTelnetSession"); }
  virtual void ResetFreqListSort() { Note("ResetFreqListSort"); }
  virtual void UpdateSpotWorkedStatus() { Note("UpdateSpotWorkedStatus"); }
  virtual void RebuildFreqList() { Note("RebuildFreqList"); }
  // False when the contest has no band plan of its own.
  virtual bool LoadContestBandPlan() { Note("LoadContestBandPlan"); return false; }
  virtual void LoadDxBandPlan() { Note("LoadDxBandPlan"); }
  virtual void LoadJaBandPlan() { Note("LoadJaBandPlan"); }

  // ---- reference data ----
  // dxcc.md opened and its seek table built; false when it cannot be opened.
  virtual bool OpenCountryFile() { Note("OpenCountryFile"); return false; }
  virtual void LoadEntityLocators() { Note("LoadEntityLocators"); }
  virtual void LoadGridLocatorDb() { Note("LoadGridLocatorDb"); }
  virtual void ResetKcjConversion() { Note("ResetKcjConversion"); }

  // ---- scoring and multiplier windows ----
  virtual void FreeBandMultiLists() { Note("FreeBandMultiLists"); }
  virtual void ResetScoreTables() { Note("ResetScoreTables"); }
  virtual void ResetWorkedMultis() { Note("ResetWorkedMultis"); }
  virtual void LoadPointSettings() { Note("LoadPointSettings"); }
  virtual void ReopenMultiWindows() { Note("ReopenMultiWindows"); }
  virtual void SetupOtherBandMultiWindow() { Note("SetupOtherBandMultiWindow"); }
  virtual void RebuildMultiplierLists() { Note("RebuildMultiplierLists"); }
  virtual void RepaintScoreWindow() { Note("RepaintScoreWindow"); }
  virtual void RepaintEntryStateWindows() { Note("RepaintEntryStateWindows"); }

  // ---- station accessories ----
  virtual void LoadAntennaSwitchSettings(int rig) { (void)rig; Note("LoadAntennaSwitchSettings"); }
  virtual void CloseAntennaSwitches() { Note("CloseAntennaSwitches"); }
  // The own locator (upper case, valid) becomes the station's latitude and longitude.
  virtual void SetStationLocator(const std::string& locator) { (void)locator; Note("SetStationLocator"); }

  // ---- digital modes, export, lookup ----
  virtual void UpdateRttyCqButton() { Note("UpdateRttyCqButton"); }
  virtual void EnableRttyQtcButtons() { Note("EnableRttyQtcButtons"); }
  virtual void DeleteProgressWindow() { Note("DeleteProgressWindow"); }
  virtual void CloseLookupProgram() { Note("CloseLookupProgram"); }

 protected:
  virtual void Note(const char* operation) { (void)operation; }
};

}  // namespace qbx
