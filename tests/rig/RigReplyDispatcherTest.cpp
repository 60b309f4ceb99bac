// The program's reply sink: a frame of a rig goes to its family's parser and the effects reach
// the view in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "rig/RigReplyDispatcher.h"
#include "support/ByteString.h"

namespace qbx {
namespace {

int ModelIndex(const RigModelTable& t, const std::string& name) {
  for (int i = 0; i < t.Count(); ++i) {
    if (t.Model(i) && t.Model(i)->name == name) return i;
  }
  return -1;
}

// Records the calls and keeps the view state the calls change.
struct RecordingTarget : IRigReplyTarget {
  int active = 1, band = kBand14, mode = kModeSSB;
  std::vector<std::string> calls;
  int ActiveRig() const override { return active; }
  int CurrentBand() const override { return band; }
  int CurrentMode() const override { return mode; }
  std::string VfoRowMode() const override { return ""; }
  bool JrcReplyWait() const override { return false; }
  bool YaesuReadWait() const override { return false; }
  void AutoSelectRig(int rig) override { active = rig; calls.push_back("select " + std::to_string(rig)); }
  void RefreshRigSelectOutputs(bool) override {}
  void QueryIcomMode(int rig) override { calls.push_back("query mode " + std::to_string(rig)); }
  void UpdateVfoRow(const VfoRowUpdate& r) override { calls.push_back("row " + r.freqText + " " + r.modeText + " " + std::to_string(r.rig)); }
  void SetCurrentBand(int b) override { band = b; calls.push_back("band " + std::to_string(b)); }
  void SetModeFromRig(int m) override { mode = m; calls.push_back("mode " + std::to_string(m)); }
  void NotifyBandModeChange(const OtherRigChange& c) override { calls.push_back("other " + std::to_string(c.rig)); }
  void SetTransverterOn(int rig, int on) override { calls.push_back("xv " + std::to_string(rig) + " " + std::to_string(on)); }
  void UpdateSmeterPower(int) override {}
  void UpdateSmeterLevel(int) override {}
  void StartJrcLatch() override {}
  void StartYaesuHoldOff(int) override {}
  void ShowRigError(const std::string& t) override { calls.push_back("error " + t); }
};

using test::Bytes;

TEST(RigReplyDispatcher, TwoIcomRigsOnOneBus) {
  const RigModelTable models;
  RecordingTarget view;
  RigReplyDispatcher sink(models, view);
  RigReplySettings s;
  sink.Configure(s, {ModelIndex(models, "IC-7300"), {}, 0x94, 3}, {ModelIndex(models, "IC-7610"), {}, 0x98, 3});
  const std::string report = Bytes({0x00, 0x98, 0x00, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD});
  EXPECT_FALSE(sink.OnRigFrame(1, RigFamily::kIcom, 0, report));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"select 2", "query mode 2", "row 14.025000  2"}));
  view.calls.clear();
  sink.OnRigFrame(1, RigFamily::kIcom, 0, report);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"row 14.025000  2"}));
  view.calls.clear();
  sink.OnRigFrame(1, RigFamily::kIcom, 0, Bytes({0xE0, 0x94, 0x0C, 0x01, 0xFD}));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"error ICOM rig Unknown data received!! [e0 94 0c 01 fd ]"}));
}

TEST(RigReplyDispatcher, KenwoodTransverterSwitchAppliesToFollowingReplies) {
  const RigModelTable models;
  RecordingTarget view;
  RigReplyDispatcher sink(models, view);
  RigReplySettings s;
  sink.Configure(s, {ModelIndex(models, "K3"), {0, -1, 116.0}, 0, 1}, {});
  EXPECT_TRUE(sink.OnRigFrame(1, RigFamily::kKenwood, 0, "XV1;"));
  EXPECT_EQ(sink.Transverter(1).on, 1);
  view.calls.clear();
  sink.OnRigFrame(1, RigFamily::kKenwood, 0, "FA00028125000;");
  EXPECT_EQ(sink.Readout().FreqText, "144.125000");
  EXPECT_EQ(view.calls, (std::vector<std::string>{"row 144.125000  1", "band " + std::to_string(kBand144)}));
}

}  // namespace
}  // namespace qbx
