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

// Finds a model by its exact stored name, so the tests do not depend on table positions. A name
// that is not there gives -1.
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
  // Changes the active rig at once, as the real view would, so a second frame from the same rig
  // finds it already active and does not select it again.
  void AutoSelectRig(int rig) override { active = rig; calls.push_back("select " + std::to_string(rig)); }
  // Left silent so that the call lists stay short; SelectionTarget below overrides it where the
  // lines matter.
  void RefreshRigSelectOutputs(bool) override {}
  void QueryIcomMode(int rig) override { calls.push_back("query mode " + std::to_string(rig)); }
  // Writes frequency, mode and rig with single spaces between them. A row without a mode therefore
  // shows two spaces in a row, as in "row 14.025000  2".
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
  // Both rigs are Icoms on one bus, told apart only by their addresses 0x94 and 0x98.
  sink.Configure(s, {ModelIndex(models, "IC-7300"), {}, 0x94, 3}, {ModelIndex(models, "IC-7610"), {}, 0x98, 3});
  // The second byte names the sender, so this is rig 2 reporting although the frame arrives
  // through the reader of rig 1.
  const std::string report = Bytes({0x00, 0x98, 0x00, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD});
  EXPECT_FALSE(sink.OnRigFrame(1, RigFamily::kIcom, 0, report));
  // The order is part of the check: the rig is selected, then asked for its mode because the
  // report holds only a frequency, and then its row is written. No band call appears since 14.025
  // lies in the band the view already shows.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"select 2", "query mode 2", "row 14.025000  2"}));
  view.calls.clear();
  sink.OnRigFrame(1, RigFamily::kIcom, 0, report);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"row 14.025000  2"}));
  view.calls.clear();
  sink.OnRigFrame(1, RigFamily::kIcom, 0, Bytes({0xE0, 0x94, 0x0C, 0x01, 0xFD}));
  // Nothing handles command 0x0C, so the whole frame is shown in lower-case hex, with a space
  // after the last byte as well.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"error ICOM rig Unknown data received!! [e0 94 0c 01 fd ]"}));
}

TEST(RigReplyDispatcher, KenwoodTransverterSwitchAppliesToFollowingReplies) {
  const RigModelTable models;
  RecordingTarget view;
  RigReplyDispatcher sink(models, view);
  RigReplySettings s;
  // Rig 1 starts with its transverter off but with the offset of 116 MHz already stored, so
  // switching it on is all the rig has to report.
  sink.Configure(s, {ModelIndex(models, "K3"), {0, -1, 116.0}, 0, 1}, {});
  EXPECT_TRUE(sink.OnRigFrame(1, RigFamily::kKenwood, 0, "XV1;"));
  // The sink keeps the new state itself and applies it to later frames: the next reply of 28.125
  // MHz becomes 144.125 and moves the view to the 144 MHz band.
  EXPECT_EQ(sink.Transverter(1).on, 1);
  view.calls.clear();
  sink.OnRigFrame(1, RigFamily::kKenwood, 0, "FA00028125000;");
  EXPECT_EQ(sink.Readout().FreqText, "144.125000");
  EXPECT_EQ(view.calls, (std::vector<std::string>{"row 144.125000  1", "band " + std::to_string(kBand144)}));
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

// The automatic selection's steps as the view sees them: selection, mode query, lines.
struct SelectionTarget : RecordingTarget {
  // Records whether the keyer was included, so the expected lists can tell "lines+wk" from
  // "lines".
  void RefreshRigSelectOutputs(bool winKeyer) override { calls.push_back(winKeyer ? "lines+wk" : "lines"); }
  void QueryRigMode(int rig, const std::string& query) override {
    calls.push_back("ask " + std::to_string(rig) + " " + query);
  }
};

TEST(RigReplyDispatcher, AReportingRigIsTakenAskedItsModeByModelAndTheLinesFollow) {
  struct Case {
    const char* model;
    RigFamily family;
    int autoSelect;
    int active;
    const char* frame;
    std::vector<std::string> calls;  // without the VFO rows and the other rig's notice
  };
  // Rig 2 sends every frame. The frequency reply holds no mode, so the new Kenwoods and the FT-991
  // are asked for it, each with its own query, while the K3 is not asked. Selection comes before
  // the question and the lines follow last. A rig that is already active only refreshes the lines,
  // and with AUTO 0 none of these steps is taken.
  const Case cases[] = {
      {"Kenwood(new)", RigFamily::kKenwood, 1, 1, "FA00014025000;", {"select 2", "ask 2 MD;", "lines+wk"}},
      {"TS-990", RigFamily::kKenwood, 1, 1, "FA00014025000;", {"select 2", "ask 2 MD;", "lines+wk"}},
      {"K3", RigFamily::kKenwood, 1, 1, "FA00014025000;", {"select 2", "lines+wk"}},
      {"Kenwood(old)", RigFamily::kKenwood, 1, 1, "IF00014025000     +00000000002000000 ;",
       {"select 2", "lines+wk"}},
      {"FT-991", RigFamily::kYaesuAscii, 1, 1, "FA014025000;", {"select 2", "ask 2 MD0;", "lines+wk"}},
      {"Kenwood(new)", RigFamily::kKenwood, 1, 2, "FA00014025000;", {"lines+wk"}},  // already active
      {"Kenwood(new)", RigFamily::kKenwood, 0, 1, "FA00014025000;", {}},            // AUTO 0
      {"FT-991", RigFamily::kYaesuAscii, 0, 1, "FA014025000;", {}},
  };
  for (const Case& c : cases) {
    const RigModelTable models;
    SelectionTarget view;
    view.active = c.active;
    RigReplyDispatcher sink(models, view);
    RigReplySettings s;
    s.AUTO = c.autoSelect;
    s.Freadwait = 0;
    // Rig 1 is an IC-7300 in each case, so only the model given as rig 2 changes what happens.
    sink.Configure(s, {ModelIndex(models, "IC-7300"), {}, 0x94, 3}, {ModelIndex(models, c.model), {}, 0, 4});
    sink.OnRigFrame(2, c.family, 0, c.frame);
    std::vector<std::string> steps;
    for (const std::string& call : view.calls) {
      // Drops the calls for rows, the other rig, band and mode; what remains keeps its order, so
      // the sequence of the steps is still compared.
      if (call.rfind("row", 0) != 0 && call.rfind("other", 0) != 0 && call.rfind("band", 0) != 0 &&
          call.rfind("mode", 0) != 0)
        steps.push_back(call);
    }
    EXPECT_EQ(steps, c.calls) << c.model << " AUTO " << c.autoSelect << " active " << c.active;
  }
}

TEST(RigReplyDispatcher, APolledFrequencyExactlyFreqSameOffDoesNotSelect) {
  struct Case {
    const char* reply;
    bool selects;
  };
  // The first reply is 100 Hz above 21.0 and does not count as a move, the second is 101 Hz above
  // and does. The third repeats the limit at 7.025, where the rounding of the floating-point
  // difference is another one.
  const Case cases[] = {{"@AF21000100\r", false}, {"@AF21000101\r", true}, {"@AF07025100\r", false}};
  for (const Case& c : cases) {
    const RigModelTable models;
    SelectionTarget view;
    RigReplyDispatcher sink(models, view);
    RigReplySettings s;
    s.TentecGet = 1;
    sink.Configure(s, {}, {ModelIndex(models, "TS-990"), {}, 0, 4});
    // Gives rig 2 a previous frequency to compare with. Index 3 is the first digit of the
    // frequency, so '2' marks the 21 MHz replies and the remaining one starts from 7.025.
    sink.Readout().lastTenTec[1] = c.reply[3] == '2' ? 21.0 : 7.025;
    sink.OnRigFrame(2, RigFamily::kTenTec, 0, c.reply);
    // The test for an empty list has to come first, since front() may not be called on one.
    // Requiring the selection in first place also checks that nothing reaches the view ahead of
    // it.
    EXPECT_EQ(!view.calls.empty() && view.calls.front() == "select 2", c.selects) << c.reply;
  }
  // Differences between values in MHz are not exact in binary, so the limit is tried directly: 100
  // Hz is still the same frequency and 101 Hz is a move.
  EXPECT_FALSE(RigFrequencyMoved(14.0001, 14.0, 100));
  EXPECT_TRUE(RigFrequencyMoved(14.000101, 14.0, 100));
}

}  // namespace
}  // namespace qbx
