#include "digital/MmvariScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/RecordingEntryServices.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The scan on the view's manual timers: every tick of timer 20 steps it, as the view's timer
// handler does.
struct ScanRig {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  ManualClock clock;
  ManualTimerService timers{clock};
  CallLog log;
  RecordingRigControl rig{log};
  MmvariScan scan{ini, timers, rig};
  int spreads = 0;

  ScanRig() {
    timers.SetHandler([this](int id) {
      if (id == kVariScanTimerId) scan.StepVariScan();
    });
    scan.SetSpread([this] { ++spreads; });
  }
  void Set(const char* key, const char* value) { ini.WriteString("MMVARI", key, value); }
  void OnlyRange(int range) {
    for (int i = 0; i < 3; ++i) ini.WriteInt("MMVARI", "SCANENABLE" + std::to_string(i), i == range ? 1 : 0);
  }
  // The frequencies of the QSYs made since the last call.
  std::vector<std::string> Stops() {
    std::vector<std::string> out;
    for (const std::string& c : log) {
      EXPECT_EQ(c.rfind("QsyRig(", 0), 0u) << c;
      const auto comma = c.find(',');
      out.push_back(c.substr(7, comma - 7));
      EXPECT_EQ(c.substr(comma), ",,0)") << c;
    }
    log.clear();
    return out;
  }
  void Ticks(int n, int periodMs = 90000) {
    for (int i = 0; i < n; ++i) timers.Advance(periodMs);
  }
};

TEST(MmvariScanTest, DefaultRangesSweepInTurn) {
  ScanRig s;
  s.scan.StartVariScan();
  EXPECT_TRUE(s.timers.IsRunning(kVariScanTimerId));
  s.Ticks(14 + 14 + 14 + 1);
  const std::vector<std::string> stops = s.Stops();
  ASSERT_EQ(stops.size(), 44u);
  // The 14-MHz range stops 15 times up to its end; the step added up in double precision
  // leaves the other two ranges one stop short of theirs.
  EXPECT_EQ(stops[0], "14.075000");
  EXPECT_EQ(stops[14], "14.110000");
  EXPECT_EQ(stops[15], "21.075000");
  EXPECT_EQ(stops[28], "21.107500");
  EXPECT_EQ(stops[29], "28.075000");
  EXPECT_EQ(stops[42], "28.107500");
  EXPECT_EQ(stops[43], "14.075000");
  EXPECT_EQ(s.spreads, 43);
}

TEST(MmvariScanTest, SingleRangeWrapsToItsStart) {
  ScanRig s;
  s.OnlyRange(1);
  s.scan.StartVariScan();
  s.Ticks(14);
  const std::vector<std::string> stops = s.Stops();
  ASSERT_EQ(stops.size(), 15u);
  EXPECT_EQ(stops[0], "21.075000");
  EXPECT_EQ(stops[13], "21.107500");
  EXPECT_EQ(stops[14], "21.075000");
}

TEST(MmvariScanTest, PeriodRule) {
  struct Case { const char* text; int ms; };
  const Case cases[] = {{"0.05", 4998}, {"1.5", 90000}, {"0.0833", 4998}, {"0", 4998},
                        {"-3", 4998},   {"x", 4998},    {"2", 120000},    {"1e300", 2147483647}};
  for (const Case& c : cases) {
    ScanRig s;
    s.Set("SCANPERIOD", c.text);
    s.scan.StartVariScan();
    s.log.clear();
    s.timers.Advance(c.ms - 1);
    EXPECT_TRUE(s.log.empty()) << c.text;
    s.timers.Advance(1);
    EXPECT_EQ(s.log.size(), 1u) << c.text;
  }
}

TEST(MmvariScanTest, StartingAgainRestartsAtTheFirstRange) {
  ScanRig s;
  s.scan.StartVariScan();
  s.Ticks(20);
  s.Stops();
  s.scan.StartVariScan();
  s.Ticks(1);
  EXPECT_EQ(s.Stops(), (std::vector<std::string>{"14.075000", "14.077500"}));
}

TEST(MmvariScanTest, StopEndsTheTicks) {
  ScanRig s;
  s.scan.StartVariScan();
  s.scan.StopVariScan();
  s.Stops();
  s.Ticks(5);
  EXPECT_TRUE(s.Stops().empty());
  EXPECT_FALSE(s.scan.Running());
}

// Ranges that never pass their end: a step walking downward does not count as a range; a
// step of 0 and an end below the start hold the rig on the start.
TEST(MmvariScanTest, RangesThatNeverPassTheirEnd) {
  {
    ScanRig s;
    s.OnlyRange(0);
    s.Set("SCANSTEP", "-2.5");
    s.scan.StartVariScan();
    EXPECT_FALSE(s.scan.Running());
    EXPECT_TRUE(s.Stops().empty());
  }
  {
    // Another range still usable: the scan runs there only.
    ScanRig s;
    s.Set("SCANSTEP", "-2.5");
    s.scan.StartVariScan();
    EXPECT_EQ(s.Stops(), std::vector<std::string>{"21.075000"});
  }
  {
    ScanRig s;
    s.OnlyRange(0);
    s.Set("SCANSTEP", "0");
    s.scan.StartVariScan();
    s.Ticks(3);
    EXPECT_EQ(s.Stops(), std::vector<std::string>(4, "14.075000"));
  }
  {
    ScanRig s;
    s.OnlyRange(1);
    s.Set("SCANEND1", "21.000");
    s.scan.StartVariScan();
    s.Ticks(3);
    EXPECT_EQ(s.Stops(), std::vector<std::string>(4, "21.075000"));
  }
}

TEST(MmvariScanTest, NoUsableRangeLeftStopsARunningScan) {
  struct Case { const char* key; const char* value; };
  const Case cases[] = {{"SCANENABLE0", "0"}, {"SCANSTEP", "-1"}};
  for (const Case& c : cases) {
    ScanRig s;
    s.OnlyRange(0);
    s.scan.StartVariScan();
    s.Set(c.key, c.value);
    s.Stops();
    s.Ticks(3);
    EXPECT_TRUE(s.Stops().empty()) << c.key;
    EXPECT_FALSE(s.scan.Running()) << c.key;
    // Starting now finds nothing either, and a scan that was running is not left behind.
    s.scan.StartVariScan();
    EXPECT_FALSE(s.scan.Running()) << c.key;
  }
}

}  // namespace
}  // namespace qbx
