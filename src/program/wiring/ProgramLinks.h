// The links of the view's start-up and shut-down to the other subsystems, as the program
// builds them.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cluster/BandPlans.h"
#include "dupe/DxccMdFile.h"
#include "dupe/EntityLookup.h"
#include "dupe/GridLocatorStore.h"
#include "dupe/KcjConvTable.h"
#include "keying/CwSideTone.h"
#include "keying/SerialKeyPath.h"
#include "keying/SerialPaddle.h"
#include "keying/Usbif4cw.h"
#include "keying/WinKeyerLink.h"
#include "keying/ui/VoiceComponents.h"
#include "platform/SerialPort.h"
#include "rig/OmniRigLink.h"
#include "rig/RigComponent.h"
#include "rig/RigControl.h"
#include "scoring/ScoringComponent.h"
#include "station/AntennaSwitches.h"
#include "view/ViewStartupServices.h"
#include "windows/ProgressWindow.h"

namespace qbx {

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
  // The file is read now; its table is built once the first window is up (the program's
  // finishing step), or at the first lookup that comes sooner.
  bool OpenCountryFile() override {
    std::string message;
    std::optional<std::string> text = ReadDxccMdText(folder_, message);
    if (!text) {
      entities_.SetTable(nullptr);
      return false;
    }
    auto bytes = std::make_shared<const std::string>(std::move(*text));
    entities_.SetTableSource([bytes] { return std::make_shared<const DxccMdTable>(DxccMdTable::FromBytes(bytes)); });
    return true;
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
  bool IsComPortPresent(const std::string& port) override { return qbx::IsComPortPresent(ports_, port); }
  void StartRigControl() override {
    rig_.StartRigControl();
    if (startFreqList_) startFreqList_();
    rigReads_.SetRigKeyerSpeed();  // the radio's keyer starts at the program's speed
  }
  // The frequency list's steps: after rig start-up, and first in the rig ports' close.
  void SetFreqListSteps(std::function<void()> start, std::function<void()> save) {
    startFreqList_ = std::move(start);
    saveFreqList_ = std::move(save);
  }
  // The frequency-list window's sort back to its start.
  void SetFreqListSortReset(std::function<void()> reset) { resetFreqListSort_ = std::move(reset); }
  void ResetFreqListSort() override {
    if (resetFreqListSort_) resetFreqListSort_();
  }
  void DisconnectOmniRigEvents() override {
    if (OmniRigLink* omni = rigReads_.OmniRig()) omni->DisconnectOmniRigEvents();
  }
  void CloseRigPorts() override {
    if (saveFreqList_) saveFreqList_();
    rig_.CloseRigPorts();
  }
  // The antenna switches: the start-up clears every switch's enabled flag before switch 0.
  void SetAntennaSwitches(AntennaSwitches* antennas) { antennas_ = antennas; }
  void LoadAntennaSwitchSettings(int sw) override {
    if (!antennas_) return;
    if (sw == 0) antennas_->ClearEnabledFlags();
    antennas_->LoadAntennaSwitchSettings(sw);
  }
  void CloseAntennaSwitches() override {
    if (antennas_) antennas_->CloseAntennaSwitches();
  }
  void ReadRigFrequency() override { rigReads_.ReadRigFrequency(nullptr); }
  void SetRigPollingFlag(int family, int on) override {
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
  // The own locator as the start-up checked it (valid, upper case): the station's position.
  void SetStationLocatorSink(std::function<void(const std::string&)> sink) { stationLocator_ = std::move(sink); }
  void SetStationLocator(const std::string& locator) override {
    if (stationLocator_) stationLocator_(locator);
  }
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
    serial_ = serial;
    paddle_ = paddle;
    usb_ = usb;
    takeKeyingSettings_ = std::move(takeSettings);
    dotMs_ = std::move(dotMs);
  }
  bool OpenCwPort(int rig, const std::string& port) override {
    (void)port;  // the settings name the same port
    if (!serial_) return false;
    takeKeyingSettings_();
    return serial_->OpenCwPort(rig);
  }
  void CloseCwPort(int rig) override {
    if (serial_) serial_->CloseCwPort(rig);
  }
  void SerialKeyUp(int rig) override {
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
  // The telnet sessions: the start-up's Ethernet check and the shut-down's closes.
 public:
  void SetTelnet(std::function<bool()> ethernet, std::function<void(int)> close) {
    ethernet_ = std::move(ethernet);
    closeTelnet_ = std::move(close);
  }
  bool IsEthernetConnected() override { return ethernet_ && ethernet_(); }
  void SetSkimmerScanLoad(std::function<void()> load) { loadSkimmer_ = std::move(load); }
  // The RTTY window's CQ-repeat caption and QTC buttons at start-up.
  void SetRttyStartup(std::function<void()> cqButton, std::function<void()> qtcButtons) {
    rttyCqButton_ = std::move(cqButton);
    rttyQtcButtons_ = std::move(qtcButtons);
  }
  void UpdateRttyCqButton() override {
    if (rttyCqButton_) rttyCqButton_();
  }
  void EnableRttyQtcButtons() override {
    if (rttyQtcButtons_) rttyQtcButtons_();
  }
  // The Sub OP link module's start and the shut-down's close of its links.
  void SetSubOp(std::function<void()> init, std::function<void()> close) {
    initSubOp_ = std::move(init);
    closeSubOp_ = std::move(close);
  }
  void InitSubOp() override {
    if (initSubOp_) initSubOp_();
  }
  void CloseSubOpLinks() override {
    if (closeSubOp_) closeSubOp_();
  }
  void LoadSkimmerScanSettings() override {
    if (loadSkimmer_) loadSkimmer_();
  }
  void CloseTelnetSession(int session) override {
    if (closeTelnet_) closeTelnet_(session);
  }

 private:
  std::function<bool()> ethernet_;
  std::function<void(int)> closeTelnet_;
  std::function<void()> loadSkimmer_;
  std::function<void()> rttyCqButton_;
  std::function<void()> rttyQtcButtons_;
  std::function<void()> initSubOp_;
  std::function<void()> closeSubOp_;
  std::string folder_;
  EntityLookup& entities_;
  ScoringComponent& scoring_;
  ISerialPortFactory& ports_;
  RigControl& rig_;
  RigComponent& rigReads_;
  int* pollFlags_[4];
  std::function<int()> loadCwMessages_;
  std::function<void()> saveCwMessages_;
  std::function<void()> closeLookup_;
  ProgressWindowHolder* progress_ = nullptr;
  KcjConvTable* kcj_ = nullptr;
  GridLocatorStore* grid_ = nullptr;
  std::function<void(const std::string&)> stationLocator_;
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
  AntennaSwitches* antennas_ = nullptr;
  std::function<void()> startFreqList_;
  std::function<void()> saveFreqList_;
  std::function<void()> resetFreqListSort_;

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

 public:
  // The band plans, and the view's current contest that picks the linked one.
  void SetBandPlans(BandPlans* plans, std::function<int()> contest) {
    bandPlans_ = plans;
    contest_ = std::move(contest);
  }
  bool LoadContestBandPlan() override { return bandPlans_ && bandPlans_->LoadContestBandPlan(contest_()) == 1; }
  void LoadDxBandPlan() override {
    if (bandPlans_) bandPlans_->LoadDxBandPlan();
  }
  void LoadJaBandPlan() override {
    if (bandPlans_) bandPlans_->LoadJaBandPlan();
  }

 private:
  BandPlans* bandPlans_ = nullptr;
  std::function<int()> contest_;

 public:
  // The UDP contact output's and the WSJT-X receiver's sockets.
  struct UdpLinks {
    std::function<void()> initOutput, closeOutput, openWsjtx, closeWsjtx;
  };
  void SetUdpLinks(UdpLinks links) { udp_ = std::move(links); }
  const UdpLinks& CurrentUdpLinks() const { return udp_; }
  void InitUdpOutput() override {
    if (udp_.initOutput) udp_.initOutput();
  }
  void CloseUdpOutput() override {
    if (udp_.closeOutput) udp_.closeOutput();
  }
  void OpenWsjtxSocket() override {
    if (udp_.openWsjtx) udp_.openWsjtx();
  }
  void CloseWsjtxSocket() override {
    if (udp_.closeWsjtx) udp_.closeWsjtx();
  }

 private:
  UdpLinks udp_;

 public:
  // What the start-up asks of the entry view's own run state and windows: the run button's
  // CQ/UR/DE step cleared, a running CQ repeat ended, the spots' worked marks and the frequency
  // list rebuilt against the log just read, the score window and the windows that show entry
  // state repainted.
  struct ViewRefreshLinks {
    std::function<void()> clearRunSequence, resetCqRepeat, updateSpotWorkedStatus, rebuildFreqList,
        repaintScoreWindow, repaintEntryStateWindows;
  };
  void SetViewRefresh(ViewRefreshLinks links) { refresh_ = std::move(links); }
  const ViewRefreshLinks& CurrentViewRefresh() const { return refresh_; }
  void ClearRunSequence() override { Call(refresh_.clearRunSequence); }
  void ResetCqRepeat() override { Call(refresh_.resetCqRepeat); }
  void UpdateSpotWorkedStatus() override { Call(refresh_.updateSpotWorkedStatus); }
  void RebuildFreqList() override { Call(refresh_.rebuildFreqList); }
  void RepaintScoreWindow() override { Call(refresh_.repaintScoreWindow); }
  void RepaintEntryStateWindows() override { Call(refresh_.repaintEntryStateWindows); }

 private:
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
  ViewRefreshLinks refresh_;

 public:
  // The start-up's operations that the program left to the interface's do-nothing default, as
  // far as they were called.
  const std::set<std::string>& DefaultsReached() const { return defaultsReached_; }

 protected:
  void Note(const char* operation) override { defaultsReached_.insert(operation); }

 private:
  std::set<std::string> defaultsReached_;

 public:
  // Each link of the setters above by the member it fills, and whether the program set it.
  std::vector<std::pair<const char*, bool>> CallbacksSet() const {
    return {{"ethernet", static_cast<bool>(ethernet_)},
            {"closeTelnet", static_cast<bool>(closeTelnet_)},
            {"loadSkimmer", static_cast<bool>(loadSkimmer_)},
            {"rttyCqButton", static_cast<bool>(rttyCqButton_)},
            {"rttyQtcButtons", static_cast<bool>(rttyQtcButtons_)},
            {"initSubOp", static_cast<bool>(initSubOp_)},
            {"closeSubOp", static_cast<bool>(closeSubOp_)},
            {"loadCwMessages", static_cast<bool>(loadCwMessages_)},
            {"saveCwMessages", static_cast<bool>(saveCwMessages_)},
            {"closeLookup", static_cast<bool>(closeLookup_)},
            {"progress", progress_ != nullptr},
            {"kcj", kcj_ != nullptr},
            {"grid", grid_ != nullptr},
            {"stationLocator", static_cast<bool>(stationLocator_)},
            {"reopenMultiWindows", static_cast<bool>(reopenMultiWindows_)},
            {"setupOtherBand", static_cast<bool>(setupOtherBand_)},
            {"winKeyer", winKeyer_ != nullptr},
            {"takeWinKeyerSettings", static_cast<bool>(takeWinKeyerSettings_)},
            {"serial", serial_ != nullptr},
            {"paddle", paddle_ != nullptr},
            {"usb", usb_ != nullptr},
            {"takeKeyingSettings", static_cast<bool>(takeKeyingSettings_)},
            {"dotMs", static_cast<bool>(dotMs_)},
            {"sideTone", sideTone_ != nullptr},
            {"antennas", antennas_ != nullptr},
            {"startFreqList", static_cast<bool>(startFreqList_)},
            {"saveFreqList", static_cast<bool>(saveFreqList_)},
            {"resetFreqListSort", static_cast<bool>(resetFreqListSort_)},
            {"voice", voice_ != nullptr},
            {"memoWindow", static_cast<bool>(memoWindow_)},
            {"positionTimer", static_cast<bool>(positionTimer_)},
            {"bandPlans", bandPlans_ != nullptr},
            {"contest", static_cast<bool>(contest_)},
            {"udp.initOutput", static_cast<bool>(udp_.initOutput)},
            {"udp.closeOutput", static_cast<bool>(udp_.closeOutput)},
            {"udp.openWsjtx", static_cast<bool>(udp_.openWsjtx)},
            {"udp.closeWsjtx", static_cast<bool>(udp_.closeWsjtx)}};
  }
};

}  // namespace qbx
