// Alternate CQ's rig switch on a manual clock: the order and pauses of the commands by rig
// model, the sides that switch nothing, and a CQ that waits for the switch to end.
#include "keying/AltCqSwitch.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Clock.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

// Stands in for the rigs and writes down each command with the manual clock's time, so that one
// string checks both the order and the pauses: "rig1@0 f7.025@0 m0/2@700" is a mode command 700 ms
// after the frequency.
struct Rigs : IAltCqRigs {
  explicit Rigs(const ManualClock& c) : clock(c) {}
  bool RigControlOn() const override { return rigOn; }
  int So2rMode() const override { return so2r; }
  // Any rig but 1 answers with model2, rigs 3 and 4 included.
  std::string RigModel(int rig) const override { return rig == 1 ? model1 : model2; }
  void SetActiveRig(int rig) override { Note("rig" + std::to_string(rig)); }
  void SetRigFrequency(double mhz) override {
    char buf[32];
    std::snprintf(buf, sizeof buf, "f%.3f", mhz);
    Note(buf);
  }
  void SetRigMode(ModeCode mode, BandCode band) override {
    Note("m" + std::to_string(mode) + "/" + std::to_string(band));
  }
  void AfterSwitch() override { Note("done"); }
  void Note(const std::string& what) {
    log += (log.empty() ? "" : " ") + what + "@" + std::to_string(clock.NowMs());
  }
  // A reference, so each note reads the time as the timers advance it; the clock must outlive this
  // object.
  const ManualClock& clock;
  bool rigOn = true;
  // The cases below switch at -1 and 0, and send nothing at 1 and 2.
  int so2r = -1;
  std::string model1 = "K3", model2 = "FT-1000MP";
  std::string log;
};

struct SwitchCase {
  const char* name;
  int side;
  int markerRig;  // the side's rig; -1 the marker is gone
  const char* model;
  bool rigOn;
  int so2r;
  // The whole expected record; empty means that not even AfterSwitch was called.
  const char* log;
};

class AltCqSwitchCases : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(AltCqSwitchCases, CommandsAndPausesByRig) {
  const SwitchCase& c = GetParam();
  ManualClock clock;
  ManualTimerService timers(clock);
  Rigs rigs(clock);
  // Both models are the same, so the Rig3 case also reads "K3" and its different order can come
  // only from the rig number.
  rigs.model1 = rigs.model2 = c.model;
  rigs.rigOn = c.rigOn;
  rigs.so2r = c.so2r;
  AltCqSwitch sw(rigs, timers);
  sw.SetSide(c.side, AltCqSide{c.markerRig, 7.025, kBand7, kModeCW});
  if (c.markerRig < 0) sw.ClearSide(c.side);
  sw.SwitchToAltCqRig(c.side);
  // Longer than the slowest sequence (1200 ms), so a late or extra command would show in the log.
  timers.Advance(5000);
  EXPECT_EQ(rigs.log, c.log);
  EXPECT_FALSE(sw.Busy());
}

INSTANTIATE_TEST_SUITE_P(
    Rigs, AltCqSwitchCases,
    ::testing::Values(
        SwitchCase{"K3OnRig1", 2, 1, "K3", true, -1, "rig1@0 f7.025@0 m0/2@700 done@1200"},
        SwitchCase{"OtherOnRig2", 2, 2, "TS-590", true, -1, "rig2@0 m0/2@0 f7.025@300 done@500"},
        // OmniRig's rigs 3 and 4 are never taken as a K3.
        SwitchCase{"Rig3", 2, 3, "K3", true, -1, "rig3@0 m0/2@0 f7.025@300 done@500"},
        SwitchCase{"MarkerGone", 2, -1, "K3", true, -1, ""},
        SwitchCase{"SideNeverSet", 1, 0, "K3", true, -1, ""},
        SwitchCase{"RigControlOff", 2, 1, "K3", false, -1, ""},
        SwitchCase{"So2rMode1", 2, 1, "K3", true, 1, ""},
        SwitchCase{"So2rMode2", 2, 1, "K3", true, 2, ""},
        SwitchCase{"So2rMode0", 2, 2, "K3", true, 0, "rig2@0 f7.025@0 m0/2@700 done@1200"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AltCqSwitch, TheCqGoesOutWhenTheSwitchHasEndedAndTheMarkerIsFound) {
  ManualClock clock;
  ManualTimerService timers(clock);
  Rigs rigs(clock);
  // Rig 2 keeps the default FT-1000MP, so mode goes first, frequency at 300 ms and the end comes
  // at 500 ms.
  AltCqSwitch sw(rigs, timers);
  EXPECT_EQ(sw.FindCqMarker(2), 0);
  sw.SetSide(2, AltCqSide{2, 14.025, kBand14, kModeCW});
  EXPECT_EQ(sw.FindCqMarker(2), 1);
  sw.SwitchToAltCqRig(2);
  ASSERT_TRUE(sw.Busy());
  sw.WhenDone([&] { rigs.Note("CQ"); });
  // One millisecond short of the end: neither AfterSwitch nor the waiting CQ may have run.
  timers.Advance(499);
  EXPECT_EQ(rigs.log, "rig2@0 m0/4@0 f14.025@300");
  timers.Advance(1);
  // Both fall at 500 ms, and the order matters: AfterSwitch comes before the CQ.
  EXPECT_EQ(rigs.log, "rig2@0 m0/4@0 f14.025@300 done@500 CQ@500");
  sw.WhenDone([&] { rigs.Note("CQ"); });  // no switch runs: at once
  EXPECT_EQ(rigs.log, "rig2@0 m0/4@0 f14.025@300 done@500 CQ@500 CQ@500");
  sw.ClearSide(2);
  EXPECT_EQ(sw.FindCqMarker(2), 0);
}

}  // namespace
}  // namespace qbx
