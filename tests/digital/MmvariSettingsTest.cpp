/*
 * Writes small settings files, loads them through the ini store and checks the resulting settings.
 * One table covers defaults and stored values field by field, and a second test follows a mode
 * index to its name, engine mode and speed.
 */
#include "digital/MmvariSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Each case loads a settings text and checks one value as text; an empty file gives the
// catalogue's defaults.
TEST(MmvariSettingsTest, LoadsThroughTheCatalogue) {
  // Each value is turned into text by a function of its own, so numbers, strings and joined fields
  // fit in one table.
  struct Case {
    const char* file;
    std::function<std::string(const MmvariSettings&)> value;
    std::string expected;
  };
  auto n = [](int v) { return std::to_string(v); };
  // Joined fields are compared as one text: 1111 is four switches that are each 1, and 801 is the
  // speed 80 followed by speedStored 1. The flag tells a speed from the file from a default, for
  // which it is 0. The lower-case [mmvari] case shows that section and key names match without
  // regard to case.
  const Case cases[] = {
      {"", [&](const MmvariSettings& s) { return n(s.carrierFreq); }, "1750"},
      {"", [&](const MmvariSettings& s) { return n(s.afc) + n(s.net) + n(s.pttRts) + n(s.pttDtr); }, "1111"},
      {"", [&](const MmvariSettings& s) { return n(s.soundIn) + "," + n(s.soundOut); }, "-1,-1"},
      {"", [&](const MmvariSettings& s) { return n(s.dout) + "/" + n(s.atcRange); }, "16384/25000"},
      {"", [](const MmvariSettings& s) { return s.com + " " + s.rxClock + " " + s.txClock; }, "NONE 11025 0"},
      {"", [](const MmvariSettings& s) { return s.modes[4].name + " " + s.modes[4].engineMode + " " + s.modes[4].speed; },
       "RTTY75 rtty-L 75"},
      {"", [&](const MmvariSettings& s) { return n(s.modes[4].speedStored); }, "0"},
      {"", [&](const MmvariSettings& s) { return n(s.scans[1].enable) + " " + s.scans[1].start + "-" + s.scans[1].end; },
       "1 21.075-21.110"},
      {"", [](const MmvariSettings& s) { return s.scanPeriod; }, "1.5"},
      {"[MMVARI]\r\nCarFreq=2000\r\nCOM=COM3\r\nSPEED_RTTY75=80\r\n", [&](const MmvariSettings& s) { return n(s.carrierFreq); },
       "2000"},
      {"[MMVARI]\r\nCarFreq=2000\r\nCOM=COM3\r\nSPEED_RTTY75=80\r\n", [](const MmvariSettings& s) { return s.com; }, "COM3"},
      {"[mmvari]\nspeed_rtty75=80", [&](const MmvariSettings& s) { return s.modes[4].speed + n(s.modes[4].speedStored); },
       "801"},
      {"[MMVARI]\nSCANSTART2=50.300\nSCANENABLE2=0\n",
       [&](const MmvariSettings& s) { return n(s.scans[2].enable) + " " + s.scans[2].start; }, "0 50.300"},
  };
  // A new folder and store for each case keep the keys of one case out of the next.
  for (const Case& c : cases) {
    TempFolder folder;
    folder.Write("quelbrix.ini", c.file);
    IniStore ini(folder.File("quelbrix.ini"));
    EXPECT_EQ(c.value(LoadMmvariSettings(ini)), c.expected) << c.file;
  }
}

TEST(MmvariSettingsTest, ModeParamsOfAnIndex) {
  TempFolder folder;
  // Only the name and the speed of PSK31 are stored, so its engine mode has to come from the
  // defaults.
  folder.Write("quelbrix.ini", "[MMVARI]\r\nMODE_PSK31_NAME=BPSK31\r\nSPEED_PSK31=31.5\r\n");
  IniStore ini(folder.File("quelbrix.ini"));
  const MmvariSettings s = LoadMmvariSettings(ini);
  const MmvariModeParams psk = MmvariModeParamsOf(s, 1);
  EXPECT_EQ(psk.name, "BPSK31");
  EXPECT_EQ(psk.engineMode, "bpsk");
  // The settings keep the speed as text; here it has become a number, 31.5.
  EXPECT_DOUBLE_EQ(psk.speed, 31.5);
  EXPECT_EQ(MmvariModeParamsOf(s, 9).name, "RTTY");  // outside 0-5: mode 0
  // The overload that takes the store must give the same result as loading the settings first.
  EXPECT_EQ(MmvariModeParamsOf(ini, 1).name, psk.name);
}

}  // namespace
}  // namespace qbx
