// The station: the one active-rig selection and what follows it (the title, the WinKeyer's
// key output, the rig-select and headphone lines, the S-meter pictures), automatic selection
// from the rigs' reports, the second radio's band for the SO2R console and its antenna switch,
// CTS sensing of the rig ports, and the antenna switches. Every operation runs on the GUI
// thread (the rig readers only post frames).
//
// The parts not attached yet do nothing: without lines or antenna switches the selection
// only sets the active rig, stops keying and rebuilds the title.
#pragma once

#include <functional>
#include <string>

#include "platform/SerialPort.h"
#include "ports/ActiveRig.h"
#include "ports/IStation.h"
#include "station/AntennaSwitches.h"
#include "station/EntityBearingDisplay.h"
#include "station/RigOutKeyLine.h"
#include "station/RigSelectLines.h"
#include "station/StationWindows.h"

namespace qbx {

class RotatorLink;
class StationGeography;

class StationRigSelect : public IStation {
 public:
  StationRigSelect(ActiveRig& activeRig, std::function<void()> refreshTitle)
      : activeRig_(activeRig), refreshTitle_(std::move(refreshTitle)) {}
  StationRigSelect(const StationRigSelect&) = delete;
  StationRigSelect& operator=(const StationRigSelect&) = delete;

  // What the selection reaches besides the active rig.
  struct Links {
    std::function<void(int rig)> stopTx;  // keying stops for the switch (StopCwOnRigSwitch)
    std::function<void()> winKeyerSelectOutput;
    // [RIGCTL] RIG_CTS_TX1/2 and the rigs' COM numbers as loaded now.
    std::function<int(int rig)> ctsWatch;
    std::function<int(int rig)> rigCom;
    std::function<ISerialPort*(int rig)> rigPort;  // the rig's open CAT port, or null
    std::function<void(int id, int ms)> startTimer;  // the view's timers 13 and 14
  };
  // The links as the program has set them.
  const Links& CurrentLinks() const { return links_; }
  void SetLinks(Links links) { links_ = std::move(links); }
  void SetAccessories(RigSelectLines* lines, AntennaSwitches* antennas, ISo2rConsole* so2r,
                      ISmeterPictures* smeters) {
    lines_ = lines;
    antennas_ = antennas;
    so2r_ = so2r ? so2r : &noSo2r_;
    smeters_ = smeters ? smeters : &noSmeters_;
  }
  // The S-meter windows alone (null: none).
  void SetSmeterPictures(ISmeterPictures* smeters) { smeters_ = smeters ? smeters : &noSmeters_; }
  // The older single step before a selection (kept for callers that set only it).
  void SetBeforeSelect(std::function<void(int rig)> before) { links_.stopTx = std::move(before); }
  void SetRigOutKeyLine(RigOutKeyLine* line) { keyLine_ = line; }

  // ---- the select operations ----
  void SelectRig1() override { Select(1); }
  void SelectRig2() override { Select(2); }
  void SelectRig3() override { Select(3); }
  void SelectRig4() override { Select(4); }
  void SelectNoRig() override { Select(0); }
  // A rig's report selects it: keying stops, the rig becomes active, the title follows (the
  // lines follow by RefreshRigSelectOutputs, the mode query by rig control).
  void TakeRig(int rig) override;
  // The WinKeyer output (when asked) and the rig-select and headphone lines again.
  void RefreshRigSelectOutputs(bool winKeyer) override;

  // ---- IStation: lines ----
  void UpdateRigSelectOutput() override {
    if (lines_) lines_->UpdateRigSelectOutput();
  }
  void UpdateHeadphoneLines() override {
    if (lines_) lines_->UpdateHeadphoneLines();
  }
  void SwitchHeadphoneForTx(int on) override {
    if (lines_) lines_->SwitchHeadphoneForTx(on);
  }
  void ToggleRigOutRts() override {
    if (keyLine_) keyLine_->ToggleRigOutRts();
  }
  int So2rMode() const override { return so2r_->So2rMode(); }
  void So2rSwapTxRig() override { so2r_->SwapTxRig(); }
  void SetSo2rCall(const std::string& call) override { so2r_->SetCall(call); }
  int So2rCheckSubDupe() override { return so2r_->CheckSubDupe(); }
  void InvalidateSo2rRunControl() override { so2r_->RepaintRunControl(); }
  void NotifySo2rWindow() override { so2r_->NotifyMessageStarted(); }
  // The console alone (null: none).
  void SetSo2rConsole(ISo2rConsole* so2r) { so2r_ = so2r ? so2r : &noSo2r_; }

  // ---- IStation: antennas ----
  std::string AntennaRemark(int sw) override { return antennas_ ? antennas_->AntennaRemark(sw) : std::string(); }
  void SelectAntennasForBand(BandCode band) override {
    if (antennas_) antennas_->SelectAntennasForBand(band);
  }
  // A rig that is not the active one reported a band and mode: the SO2R console shows them
  // and that rig's antenna switch follows the band.
  void NotifyBandModeChange(int band, int mode, double freqMHz, int rig) override;

  // Timer 12: a rising CTS on a watched rig port starts that rig's one-shot timer (13 / 14).
  void PollRigCtsTx() override;

  // ---- IStation: the entity, zone and bearing displays (nothing until a host is attached) ----
  void SetEntityDisplay(IEntityDisplayHost* host, ICompanionWindow* companions) { display_.Attach(host, companions); }
  void ShowEntityInfo() override { display_.ShowEntityInfo(); }
  void ResetShownEntity() override { display_.ResetShownBearing(); }
  void ShowListedCallBearing() override { display_.ShowListedCallBearing(); }
  void ShowGridBearing() override { display_.ShowGridBearing(); }
  void ShowEntityBearing() override { display_.ShowEntityBearing(); }
  int ShownBearing() const override { return display_.ShownBearing(); }
  int ShownBearingExact() const override { return display_.ShownBearingExact(); }

  // ---- IStation: bearings from the own position and the rotator (refused and nothing
  // until they are attached) ----
  void SetGeography(StationGeography* geography, RotatorLink* rotator) {
    geography_ = geography;
    rotator_ = rotator;
  }
  RotatorLink* Rotator() const { return rotator_; }
  bool GridBearingDistance(const std::string& grid, int& bearing, double& distance) override;
  void SendRotatorBearing(int bearing, double distance) override;

 private:
  void Select(int rig);

  ActiveRig& activeRig_;
  std::function<void()> refreshTitle_;
  Links links_;
  RigOutKeyLine* keyLine_ = nullptr;
  RigSelectLines* lines_ = nullptr;
  AntennaSwitches* antennas_ = nullptr;
  NullSo2rConsole noSo2r_;
  NullSmeterPictures noSmeters_;
  ISo2rConsole* so2r_ = &noSo2r_;
  ISmeterPictures* smeters_ = &noSmeters_;
  bool ctsSeen_[2] = {false, false};
  StationGeography* geography_ = nullptr;
  RotatorLink* rotator_ = nullptr;
  EntityBearingDisplay display_{*this};
};

}  // namespace qbx
