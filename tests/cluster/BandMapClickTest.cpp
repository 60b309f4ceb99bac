// The left button of a band map (stop, tune on the scale, take a label with its CW speed), the
// popup's marks and enables and the rig swap.
#include "cluster/BandMapClick.h"

#include <gtest/gtest.h>

#include <vector>

namespace qbx {
namespace {

// Writes each action as text into one list, so a single comparison checks which actions ran, with
// what values and in what order. EntryModeIsCw is a question, not an action, and leaves no entry.
struct Host : IBandMapClickHost {
  std::vector<std::string> calls;  // in order
  bool cw = true;
  void StopSending() override { calls.push_back("stop"); }
  void QsyRig(const std::string& mhz) override { calls.push_back("qsy " + mhz); }
  void FocusCallBox() override { calls.push_back("focus"); }
  void TakeBandMapSpot(const BandMapSpot& spot) override { calls.push_back("take " + spot.call); }
  bool EntryModeIsCw() override { return cw; }
  void SetCwSpeed(int wpm) override { calls.push_back("wpm " + std::to_string(wpm)); }
};

BandMapGeometry Geometry() {
  BandMapGeometry g;
  g.lineTenths = 10;
  g.width = 200;
  g.height = 900;
  g.lo = 7.0;
  g.hi = 7.2;
  return g;
}

TEST(BandMapClick, ScaleClicksStopThenTuneToTheLimitedFrequency) {
  const BandMapGeometry g = Geometry();
  const BandMapMetrics m = ComputeBandMapMetrics(g);
  RowOccupancy rows;
  rows.ClearAll();
  struct Case {
    int y;
    const char* qsy;
  };
  // One pixel beyond either end of the scale still tunes, but to the limit itself: above the top
  // gives 7.00000 and below the bottom 7.20000.
  for (const Case& k : {Case{m.scaleTop - 1, "qsy 7.00000"}, Case{m.scaleBottom + 1, "qsy 7.20000"}}) {
    Host host;
    // The x of 10 lies on the scale. Such a hit carries its own frequency, so the snapshot and the
    // settings can be empty.
    const double f = OnBandMapLeftClick(HitTestBandMap(g, m, rows, 10, k.y, BandMapHitUse::kLeftClick), {}, {}, host);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"stop", k.qsy, "focus"}));
    EXPECT_GT(f, 0);
  }
}

TEST(BandMapClick, LabelTakesTheSpotAndItsSpeedInCw) {
  BandMapSnapshot snapshot;
  BandMapSpot spot;
  spot.call = "QQ9ZZ";
  // Two numbers precede the speed's unit; 28 must be taken and not the 25 of the signal report.
  spot.remark = "CW 25 dB 28 WPM CQ by QQ1ABC";
  snapshot.spots.push_back(spot);
  BandMapHit hit;
  hit.kind = BandMapHit::Kind::kLabel;
  hit.spot = 0;
  struct Case {
    bool remSet, cwWpmSet, cw;
    std::vector<std::string> calls;
  };
  // The speed is set just when both settings are on and the entry mode is CW. Each later row turns
  // one of the three off and loses only the last call.
  const Case cases[] = {
      {true, true, true, {"stop", "take QQ9ZZ", "wpm 28"}},
      {true, false, true, {"stop", "take QQ9ZZ"}},
      {false, true, true, {"stop", "take QQ9ZZ"}},
      {true, true, false, {"stop", "take QQ9ZZ"}},
  };
  for (const Case& k : cases) {
    Host host;
    host.cw = k.cw;
    OnBandMapLeftClick(hit, snapshot, {k.remSet, k.cwWpmSet}, host);
    EXPECT_EQ(host.calls, k.calls);
  }
  // A click in the gap stops sending and does no more, while one that hits nothing also returns
  // the focus to the call box.
  Host gap, empty;
  OnBandMapLeftClick(BandMapHit{BandMapHit::Kind::kGap}, snapshot, {}, gap);
  EXPECT_EQ(gap.calls, std::vector<std::string>{"stop"});
  OnBandMapLeftClick(BandMapHit{}, snapshot, {}, empty);
  EXPECT_EQ(empty.calls, (std::vector<std::string>{"stop", "focus"}));
}

TEST(BandMapClick, PopupMarksAndEnables) {
  // The untouched input stands for one column, no rig chosen and the first decimal form.
  BandMapPopupInput in;
  BandMapPopupMarks m = BandMapPopupState(in);
  EXPECT_TRUE(m.checked[3]);
  EXPECT_FALSE(m.checked[4]);
  EXPECT_EQ(m.rigChecked, -1);
  EXPECT_FALSE(m.rigEnabled[2]);
  EXPECT_FALSE(m.rigEnabled[3]);
  EXPECT_FALSE(m.cq2Enabled);
  EXPECT_EQ(m.decimalChecked, 0);
  in.twoColumns = in.newMultiOnly = in.notWorkedOnly = in.tx3Enable = in.cq12Enable = true;
  // Rigs count from 1 but their marks from 0, so rig 2 gives mark 1.
  in.spotRig = 2;
  in.decimalKhz = 2;
  m = BandMapPopupState(in);
  EXPECT_TRUE(m.checked[4]);
  EXPECT_FALSE(m.checked[3]);
  EXPECT_TRUE(m.checked[25]);
  EXPECT_TRUE(m.checked[26]);
  EXPECT_EQ(m.rigChecked, 1);
  EXPECT_TRUE(m.rigEnabled[2]);
  EXPECT_FALSE(m.rigEnabled[3]);
  EXPECT_TRUE(m.cq2Enabled);
  EXPECT_EQ(m.decimalChecked, 2);
  // A value outside the known forms falls back to the first, so one entry is still marked.
  in.decimalKhz = 7;
  EXPECT_EQ(BandMapPopupState(in).decimalChecked, 0);
}

TEST(BandMapClick, RigSwap) {
  // 1 and 2 change places and 0 becomes 1, while 3 and 4 stay as they are.
  const int cases[][2] = {{0, 1}, {1, 2}, {2, 1}, {3, 3}, {4, 4}};
  for (const auto& k : cases) EXPECT_EQ(SwapRig12(k[0]), k[1]) << k[0];
}

}  // namespace
}  // namespace qbx
