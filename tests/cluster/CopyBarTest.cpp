// The call copy bar: what the band-map paint puts in it, taking its call into the Call box,
// and clearing it when the rig leaves the spot.
#include "cluster/CopyBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qbx {
namespace {

// Stands in for the entry window: it records what the bar asks for, and a test writes callBox
// directly to play the operator typing. A call counts as JA here merely by its first two letters.
struct Host : ICopyBarHost {
  std::string callBox;
  bool cw = true;
  std::vector<int> speeds;
  int resets = 0, focuses = 0;
  std::string CallBoxText() override { return callBox; }
  void SetCallBox(const std::string& call) override { callBox = call; }
  void ResetNumberBox() override { ++resets; }
  void FocusCallBox() override { ++focuses; }
  bool EntryModeIsCw() override { return cw; }
  void SetCwSpeed(int wpm) override { speeds.push_back(wpm); }
  bool IsJaCall(const std::string& call) override { return call.rfind("JA", 0) == 0; }
};

// The host comes before the bar, which is constructed with it. Every option the tests rely on is
// switched on before the bar opens, and single tests turn options off again.
struct Fixture {
  Host host;
  CopyBar bar{host};
  Fixture() {
    CopyBarSettings s;
    s.autoCall = true;
    s.remSet = true;
    s.cwWpmSet = true;
    bar.SetSettings(s);
    bar.Open();
  }
  // The frequency text and the remark are the same for every call. Only mhz varies, so position
  // checks must use the numeric frequency. The 28 in the remark is the speed expected later.
  void Show(const std::string& call, double mhz, bool worked = false) {
    bar.ShowCallInCopyBar(call, worked, "14025.0", "CW 25 dB 28 WPM CQ", mhz);
  }
  // The rig-frequency monitor's rule on one tick with the VFO at f.
  void Tick(double f) {
    // Both checks use this one reading, taken before either clear. A frequency of zero or below
    // means there is nothing to leave. The tolerance of 0.0003 MHz is 300 Hz; argument 0 clears
    // the shown spot and 1 the taken call.
    const CopyBarFrequencies q = bar.GetCopyBar();
    if (!q.open) return;
    if (q.spotMhz > 0 && std::fabs(q.spotMhz - f) > 0.0003) bar.ClearCopiedBandmapCall(0);
    if (q.takenMhz > 0 && std::fabs(q.takenMhz - f) > 0.0003) bar.ClearCopiedBandmapCall(1);
  }
};

TEST(CopyBar, PaintFillsTheBarWithTheSpotUnderTheVfo) {
  Fixture f;
  f.Show("QQ9ZZ", 14.025);
  EXPECT_EQ(f.bar.Contents().call, "QQ9ZZ");
  EXPECT_EQ(f.bar.Contents().frequency, "14025.0");
  EXPECT_TRUE(f.bar.Contents().hasSpot);
  EXPECT_EQ(f.bar.Contents().wpm, 28);
  EXPECT_DOUBLE_EQ(f.bar.GetCopyBar().spotMhz, 14.025);
  for (const char* marker : {"CQ Freq", "My Freq", "CQ1 Freq", "CQ2 Freq"}) {
    // The bar is refilled before each marker, so an empty bar proves that this marker cleared it
    // and not an earlier one.
    f.Show("QQ9ZZ", 14.025);
    f.Show(marker, 14.025);
    EXPECT_TRUE(f.bar.Contents().call.empty()) << marker;
    EXPECT_DOUBLE_EQ(f.bar.Contents().spotMhz, -1.0);
  }
  f.Show("QQ9ZZ", 14.025);
  f.Show("QQ8YY", 14.026, true);  // worked
  EXPECT_TRUE(f.bar.Contents().call.empty());
}

TEST(CopyBar, NothingWithoutAutoCallOrTheBarAndNoJaKeepsThePrevious) {
  Fixture f;
  f.bar.Settings().autoCallNoJa = true;
  f.Show("QQ9ZZ", 14.025);
  // A call held back by the no-JA option leaves the bar as it was, unlike a marker or a worked
  // call, which empties it.
  f.Show("JA1ZZZ", 14.030);
  EXPECT_EQ(f.bar.Contents().call, "QQ9ZZ");
  f.bar.Settings().autoCall = false;
  f.Show("QQ7XX", 14.031);
  EXPECT_EQ(f.bar.Contents().call, "QQ9ZZ");
  f.bar.Settings().autoCall = true;
  f.bar.Settings().remSet = false;
  f.Show("QQ7XX", 14.031);
  // With remSet off the remark's 28 WPM is not picked up and the speed stays at -1, though the
  // call itself is still shown.
  EXPECT_EQ(f.bar.Contents().wpm, -1);
  f.bar.Close();
  EXPECT_FALSE(f.bar.GetCopyBar().open);
  f.Show("QQ6WW", 14.032);
  // Closing does not wipe the contents: the last call painted while the bar was open is still
  // there, and the later one was ignored.
  EXPECT_EQ(f.bar.Contents().call, "QQ7XX");
}

TEST(CopyBar, LeavingTheSpotClearsTheBarAtTheNextTick) {
  struct Case {
    double offset;
    bool kept;
  };
  // 200 Hz and 400 Hz lie on either side of the 300 Hz tolerance. The limit itself is not tried,
  // since a floating-point difference could fall either way.
  for (const Case& k : {Case{0.0002, true}, Case{0.0004, false}}) {
    Fixture f;
    f.Show("QQ9ZZ", 14.025);
    f.Tick(14.025 + k.offset);
    EXPECT_EQ(f.bar.Contents().call.empty(), !k.kept) << k.offset;
  }
}

TEST(CopyBar, EnterTakesOnlyIntoAnEmptyCallBox) {
  Fixture f;
  f.Show("QQ9ZZ", 14.025);
  f.host.callBox = "QQ1ABC";
  // Argument 1 is the Enter path, which gives way to text already in the Call box: neither the
  // call nor the speed is touched.
  f.bar.TakeCopiedBandmapCall(1);
  EXPECT_EQ(f.host.callBox, "QQ1ABC");
  EXPECT_TRUE(f.host.speeds.empty());
  f.host.callBox.clear();
  f.bar.TakeCopiedBandmapCall(1);
  EXPECT_EQ(f.host.callBox, "QQ9ZZ");
  EXPECT_EQ(f.host.speeds, std::vector<int>{28});
  EXPECT_EQ(f.bar.TakenCall(), "QQ9ZZ");
  EXPECT_DOUBLE_EQ(f.bar.TakenMhz(), 14.025);
  // The key takes it whatever the Call box holds; outside CW the speed stays.
  f.host.callBox = "QQ1ABC";
  f.host.cw = false;
  f.bar.Settings().sendEnterSpDelRst = true;
  f.bar.TakeCopiedBandmapCall(0);
  EXPECT_EQ(f.host.callBox, "QQ9ZZ");
  EXPECT_EQ(f.host.speeds.size(), 1u);
  // One reset in all: the earlier Enter take, made before sendEnterSpDelRst was turned on, caused
  // none.
  EXPECT_EQ(f.host.resets, 1);
  // An empty bar takes nothing.
  f.bar.ClearCopyBar();
  f.host.callBox.clear();
  f.bar.TakeCopiedBandmapCall(0);
  EXPECT_TRUE(f.host.callBox.empty());
}

TEST(CopyBar, MovingAwayEmptiesTheCallBoxOnlyWhileItHoldsTheTakenCall) {
  {
    Fixture f;
    f.Show("QQ9ZZ", 14.025);
    f.bar.TakeCopiedBandmapCall(0);
    // 5 kHz away, so both checks in Tick fire. The taken frequency is negative afterwards, which
    // makes later ticks skip it.
    f.Tick(14.030);
    EXPECT_TRUE(f.host.callBox.empty());
    EXPECT_TRUE(f.bar.TakenCall().empty());
    EXPECT_LT(f.bar.GetCopyBar().takenMhz, 0);
  }
  {
    Fixture f;
    f.Show("QQ9ZZ", 14.025);
    f.bar.TakeCopiedBandmapCall(0);
    f.host.callBox = "QQ5TYP";  // typed over
    f.Tick(14.030);
    // The box no longer equals the taken call, so the typed text survives while the bar's own spot
    // is still cleared.
    EXPECT_EQ(f.host.callBox, "QQ5TYP");
    EXPECT_TRUE(f.bar.Contents().call.empty());
  }
  {
    Fixture f;  // the Call box was emptied meanwhile: the taken call is forgotten
    f.Show("QQ9ZZ", 14.025);
    f.bar.TakeCopiedBandmapCall(0);
    f.host.callBox.clear();
    f.bar.ClearCopiedBandmapCall(1);
    EXPECT_TRUE(f.bar.TakenCall().empty());
  }
}

TEST(CopyBar, CancelForgetsTheSpotAndReopeningStartsEmpty) {
  Fixture f;
  int changes = 0;
  f.bar.onChanged = [&changes] { ++changes; };
  f.Show("QQ9ZZ", 14.025);
  f.bar.ClearCopyBar();
  EXPECT_TRUE(f.bar.Contents().call.empty());
  EXPECT_DOUBLE_EQ(f.bar.GetCopyBar().spotMhz, -1.0);
  // One notification for the fill and one for the clear.
  EXPECT_EQ(changes, 2);
  f.Show("QQ9ZZ", 14.025);
  f.bar.TakeCopiedBandmapCall(0);
  // Opening again, without a close in between, drops the taken call as well as the shown spot.
  f.bar.Open();
  EXPECT_TRUE(f.bar.Contents().call.empty());
  EXPECT_TRUE(f.bar.TakenCall().empty());
}

}  // namespace
}  // namespace qbx
