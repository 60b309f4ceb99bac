// A station that records what the view asks of it (antenna remarks by rig index, rig
// selections) and answers like the null station; a selection sets the active rig it is given.
#pragma once

#include <string>
#include <vector>

#include "ports/ActiveRig.h"
#include "ports/IStation.h"

namespace qbx::test {

class RecordingStation : public IStation {
 public:
  explicit RecordingStation(ActiveRig* activeRig = nullptr) : activeRig_(activeRig) {}

  std::string AntennaRemark(int rigIndex) override {
    remarkRigs.push_back(rigIndex);
    return remark;
  }
  void SelectAntennasForBand(BandCode) override {}
  void ShowEntityInfo() override {}
  void ResetShownEntity() override {}
  void ShowListedCallBearing() override { ++listedBearings; }
  void SelectRig1() override { Select(1); }
  void SelectRig2() override { Select(2); }
  void SelectRig3() override { Select(3); }
  void SelectRig4() override { Select(4); }
  void SelectNoRig() override { Select(0); }
  // The rig the outputs were set for, call by call.
  void UpdateRigSelectOutput() override { rigSelectOutputs.push_back(activeRig_ ? activeRig_->Get() : -1); }
  void UpdateHeadphoneLines() override { headphoneLines.push_back(activeRig_ ? activeRig_->Get() : -1); }
  void SwitchHeadphoneForTx(int on) override { headphoneTx.push_back(on); }
  void NotifySo2rWindow() override { ++so2rNotices; }

  std::vector<int> rigSelectOutputs;
  std::vector<int> headphoneLines;
  std::vector<int> headphoneTx;  // SwitchHeadphoneForTx's argument, call by call
  int so2rNotices = 0;           // NotifySo2rWindow calls
  std::vector<int> remarkRigs;  // AntennaRemark's argument, call by call
  std::string remark;           // what AntennaRemark answers (CP932)
  std::vector<int> selected;    // 0 for SelectNoRig
  int listedBearings = 0;       // ShowListedCallBearing calls

 private:
  void Select(int rig) {
    selected.push_back(rig);
    if (activeRig_) activeRig_->Set(rig);
  }
  ActiveRig* activeRig_;
};

}  // namespace qbx::test
