// The entry view as the rig reply parsers reach it: band and mode changes of the active rig,
// automatic selection of the reporting rig, the VFO row of the frequency list, the two reply
// latches with their view timers and the error boxes; and the view as rig control's reads
// reach it (band, mode, run mode, the Remarks box, and a QSY's rig selection, mode and band). The
// S values and the power go to the S-meter windows; the other rig's band and mode to the band
// map that follows it (Sub15), Ctrl+T's repaint to every band map.
#pragma once

#include <functional>
#include <string>

#include "platform/WindowServices.h"
#include "rig/RigComponent.h"
#include "rig/RigReplyDispatcher.h"
#include "ports/ActiveRig.h"
#include "view/EntryView.h"
#include "view/ViewTimers.h"
#include "ports/ICluster.h"
#include "ports/IDigital.h"
#include "ports/IFreqList.h"
#include "ports/IKeyer.h"
#include "ports/IStation.h"
#include "station/SmeterDisplay.h"

namespace qbx {

class BandMapWindows;

class ViewRigReplyTarget : public IRigReplyTarget, public IRigViewHost {
 public:
  // modeChange: [RIGCTL] MODECHANGE (a rig-reported mode becomes the current mode when 1).
  ViewRigReplyTarget(CEntryView& view, qbx::ActiveRig& activeRig, ViewTimerState& timerState,
                     ITimerService& timers, IMessageBox& box, std::function<int()> modeChange,
                     IFreqList* freqList = nullptr);

  int ActiveRig() const override { return activeRig_.Get(); }
  int CurrentBand() const override { return view_.State().band; }
  int CurrentMode() const override { return view_.State().mode; }
  std::string VfoRowMode() const override { return freqList_ ? freqList_->GetVfoRowMode() : std::string(); }
  bool JrcReplyWait() const override { return timerState_.jrcReplyWait != 0; }
  bool YaesuReadWait() const override { return timerState_.yaesuReadWait != 0; }
  void AutoSelectRig(int rig) override;
  void RefreshRigSelectOutputs(bool winKeyer) override;
  void QueryIcomMode(int) override {}
  void QueryRigMode(int rig, const std::string& query) override {
    if (rigWriter_) rigWriter_(rig, query);
  }
  // What writes a text command to rig 1 or 2 (the mode queries of automatic selection).
  void SetRigWriter(std::function<void(int, const std::string&)> writer) { rigWriter_ = std::move(writer); }
  void UpdateVfoRow(const VfoRowUpdate& row) override {
    if (freqList_) freqList_->UpdateVfoRow(row.freqText, row.modeText, row.vfoText, row.rig);
    if (vfoRowUpdated_) vfoRowUpdated_();
  }
  // Every rig frequency report, after the VFO row took it (the modem's scale follows).
  void SetVfoRowObserver(std::function<void()> observer) { vfoRowUpdated_ = std::move(observer); }
  // The digital windows: while the multi-mode modem is the chosen program a mode the rig
  // reports leaves the entry form's mode (none until set).
  void SetDigital(const IDigital* digital) { digital_ = digital; }
  void SetCurrentBand(int band) override;
  void SetModeFromRig(int mode) override;
  // A rig that is not the active one reported its band or mode: the second-radio windows
  // (the sub-dupe window) take it; -1 leaves a value as it is.
  void NotifyBandModeChange(const OtherRigChange& change) override;
  void SetTransverterOn(int, int) override {}
  void UpdateSmeterPower(int watts) override {
    if (smeters_) smeters_->UpdateSmeterPower(watts);
  }
  void UpdateSmeterLevel(int value) override {
    if (smeters_) smeters_->UpdateSmeters(value, 0);
  }
  // The S-meter windows (none until set).
  void SetSmeters(ISmeterDisplay* smeters) { smeters_ = smeters; }
  void StartJrcLatch() override;
  void StartYaesuHoldOff(int ms) override;
  void ShowRigError(const std::string& text) override;

  // IRigViewHost.
  bool RunMode() const override { return view_.State().runMode != 0; }
  std::string RemarksText() const override { return view_.BoxText(kCtlRemarks); }
  void SetRemarksText(const std::string& text) override { view_.SetBoxText(kCtlRemarks, text); }
  void WarningBeep() override { view_.Lines().WarningBeep(); }
  void FocusCallBox() override { view_.FocusCallBox(); }
  // The second-radio windows keep the entry form's band and mode (the rig being left), or take
  // another rig's band and mode (0xFFFF or -1 for none).
  void NotifyBandModeChange() override;
  void NotifyOtherRigBandMode(int band, int mode, double mhz, int rig) override;
  // Ctrl+T: every band map repaints.
  void RepaintBandMaps() override {
    if (freqList_) freqList_->RefreshBandMaps();
  }
  // The band maps, whose Sub15 follows the other rig (none until set).
  void SetBandMaps(BandMapWindows* maps) { bandMaps_ = maps; }
  // A QSY: the spot rules' mode (the band plan while no cluster component gives one), the rig
  // selection through the station, the entry form's mode and band.
  std::string SpotModeText(double mhz) const override;
  void SelectRig(int rig) override;
  void SelectNoRig() override;
  void ChangeMode(int mode) override;
  void ChangeBand(int band) override;
  int BeginRigMove(int band, int mode) override { return view_.RigMoves().BeginRigMove(band, mode); }
  void EndRigMove(int id) override { view_.RigMoves().EndRigMove(id); }
  // The presets and the band-switch window: plain rig assignment, the outputs that follow the
  // active rig (title, WinKeyer, rig-select and headphone lines), the band without antennas,
  // the band's antennas, and the Yaesu poll's pause.
  void AssignActiveRig(int rig) override { activeRig_.Set(rig); }
  void TakeReportingRig(int rig) override { AutoSelectRig(rig); }
  void RefreshActiveRigOutputs() override;
  void SetCurrentBandKeepAntenna(int band) override;
  void SelectAntennasForBand(int band) override;
  bool StopYaesuPolling() override;
  void RestartYaesuPolling() override;
  // The keyer whose WinKeyer output follows the active rig (none until set).
  void SetKeyer(IKeyer* keyer) { keyer_ = keyer; }

  void ShowVfoRowInFreqList() override {
    if (cluster_) cluster_->ShowVfoRowInFreqList();
  }
  void EndCqRepeat() override { view_.Running().StopCqRepeat(); }
  void StartRigVoiceCq() override;
  void SwitchHeadphoneForTx(int on) override {
    if (station_) station_->SwitchHeadphoneForTx(on);
  }
  void UpdateMainFrameTitle() override { view_.UpdateMainFrameTitle(); }
  // Ctrl+T keeps run mode while the SO2R console runs in mode 2.
  bool So2rMode2() const override { return station_ && station_->So2rMode() == 2; }
  // Ctrl+T ending run mode: what Ctrl+R refreshes of the view (the RTTY window and the SO2R
  // console are not part of the program yet).
  void EndRunMode() override {
    view_.State().runMode = 0;
    view_.UpdateMainFrameTitle();
  }

  // What a QSY reaches besides the view, and the loaded settings (the spot ranges, the voice
  // CQ's length); until set, the rig selection only sets the active rig and the spot mode
  // comes from the band plan's defaults.
  void SetQsyServices(IStation* station, ICluster* cluster, const ViewSettings* settings) {
    station_ = station;
    cluster_ = cluster;
    settings_ = settings;
  }

 private:
  CEntryView& view_;
  qbx::ActiveRig& activeRig_;
  ViewTimerState& timerState_;
  ITimerService& timers_;
  IMessageBox& box_;
  std::function<int()> modeChange_;
  IFreqList* freqList_;
  const IDigital* digital_ = nullptr;
  std::function<void()> vfoRowUpdated_;
  IStation* station_ = nullptr;
  BandMapWindows* bandMaps_ = nullptr;
  ICluster* cluster_ = nullptr;
  const ViewSettings* settings_ = nullptr;
  IKeyer* keyer_ = nullptr;
  ISmeterDisplay* smeters_ = nullptr;
  std::function<void(int, const std::string&)> rigWriter_;
};

}  // namespace qbx
