/*
 * Checks how a settings file becomes the view's settings: defaults, ranges, derived values, cut
 * texts and the keys that are read only on the first run. Most tests pass a short file text to
 * Load and look at the fields that result; those about reloading or writing keep the file and call
 * the loader themselves. Band and mode codes are used as array positions throughout, for example
 * band 4 for 14 MHz and mode 1 for RTTY. The last test covers single keys read and written through
 * the table without a full load.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"
#include "SettingsTestIni.h"

namespace qbx {
namespace {

// The settings are returned by value, so they outlive the temporary file. The first-run flag is on
// by default; without it the keys that are read only once would be left out.
ViewSettings Load(const std::string& text, bool firstRun = true) {
  TestIni ini(text);
  ViewSettings v;
  LoadSettings(ini.Store(), v, firstRun);
  return v;
}

// Two letters per byte, low half first.
std::string EncodeBinary(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (std::uint8_t b : bytes) {
    // Each half byte becomes a letter from A to P. The byte 0x61, 'a', has the low half 1 and the
    // high half 6 and is written "BG".
    text += static_cast<char>('A' + (b & 0x0F));
    text += static_cast<char>('A' + (b >> 4));
  }
  return text;
}

TEST(SettingsLoad, EmptyFileGivesTheDefaults) {
  const ViewSettings v = Load("");
  const auto& cd = v.entry.currentData;
  EXPECT_EQ(cd.Multi, 0);
  EXPECT_EQ(cd.Frequency, 9);
  EXPECT_EQ(cd.Mode, 0);
  EXPECT_EQ(cd.SMode, 0);
  EXPECT_EQ(cd.DupeRecMode, 0);
  EXPECT_EQ(cd.DupeRecDlg, 1);
  EXPECT_EQ(cd.ErrorMultiRecDlg, 1);
  EXPECT_EQ(v.entry.freqModeLim.SAVE, 0);
  // All output switches start on even though SAVE is 0.
  for (int s : v.entry.freqModeLim.Switch) EXPECT_EQ(s, 1);
  EXPECT_EQ(v.station.cw.CW_PORT, 0);
  const auto& rig = v.station.rigctl;
  EXPECT_EQ(rig.YaesuGet, 0);
  EXPECT_EQ(rig.IcomGet, 0);
  EXPECT_EQ(rig.TentecGet, 0);
  EXPECT_EQ(rig.KenwoodGet, 0);
  EXPECT_EQ(rig.ONOFF, 0);
  EXPECT_EQ(v.station.cw.Speed, 50);
  // Both extra speeds are derived from 50 and the default ratio of 70: 50 * 70 / 100 is 35, and 50
  // * 100 / 70 is 71 after the fraction is cut.
  EXPECT_EQ(v.station.cw.SecondSpeed, 35);
  EXPECT_EQ(v.station.cw.ThirdSpeed, 71);
  EXPECT_EQ(v.station.cw.CQ, "CQ TEST DE QQ1QQQ TEST");
  EXPECT_EQ(v.entry.rem.MOB_BT, J("移動"));
  // The two rig tables have the same shape but not the same default: 1 here and 0 for the antenna.
  EXPECT_EQ(v.station.rigctl.RIGF[9][2], 1);
  EXPECT_EQ(v.station.rigctl.ANTF[9][2], 0);
  EXPECT_EQ(v.cluster.adifIn.WSJTX_datain_ip, "127.0.0.1");
}

// One field from each of the four settings groups is compared, including a path, a derived speed
// and a built-in range, so defaults made without a file can't drift from those of the loader.
TEST(SettingsLoad, DefaultViewSettingsEqualsAnEmptyFile) {
  const ViewSettings fromFile = Load("");
  const ViewSettings defaults = DefaultViewSettings();
  EXPECT_EQ(defaults.entry.currentData.WSJTXpath, fromFile.entry.currentData.WSJTXpath);
  EXPECT_EQ(defaults.station.cw.ThirdSpeed, fromFile.station.cw.ThirdSpeed);
  EXPECT_EQ(defaults.cluster.RTTYModeTelnet[4].start, fromFile.cluster.RTTYModeTelnet[4].start);
  EXPECT_EQ(defaults.colours.mainColor.Freq, fromFile.colours.mainColor.Freq);
}

// Each pair of rows stands on both sides of a limit: speed 10 is refused and 11 kept, wait 500 is
// kept and 501 refused. A refused value becomes the default, not the nearest limit.
TEST(SettingsLoad, IntegerConversions) {
  struct Case {
    const char* text;
    int speed, readWait;
  };
  const Case cases[] = {
      {"[CW]\nSpeed=10\n[RIGCTL]\nReadWait=0\n", 50, 200},
      {"[CW]\nSpeed=11\n[RIGCTL]\nReadWait=1\n", 11, 1},
      {"[CW]\nSpeed=-3\n[RIGCTL]\nReadWait=500\n", 50, 500},
      {"[CW]\nSpeed=30\n[RIGCTL]\nReadWait=501\n", 30, 200},
  };
  for (const Case& c : cases) {
    const ViewSettings v = Load(c.text);
    EXPECT_EQ(v.station.cw.Speed, c.speed) << c.text;
    EXPECT_EQ(v.station.rigctl.ReadWait, c.readWait) << c.text;
  }
}

// The second speed is speed * ratio / 100 and the third is speed * 100 / ratio, both cut to whole
// numbers. Speed 25 with a refused ratio of 130 uses 70 and gives 17 and 35. The range check has
// to come before the arithmetic: 2000000000 * 100 doesn't fit an int, and a ratio of 0 would
// divide by zero.
TEST(SettingsLoad, DerivedKeyerSpeeds) {
  struct Case {
    const char* text;
    int second, third, storedChange;
  };
  const Case cases[] = {
      {"[CW]\nSpeed=50\nSpeedChange=70\n", 35, 71, 70},
      // A ratio or speed outside the dialog's range takes its default.
      {"[CW]\nSpeed=50\nSpeedChange=0\n", 35, 71, 70},
      {"[CW]\nSpeed=25\nSpeedChange=130\n", 17, 35, 70},
      {"[CW]\nSpeed=2000000000\nSpeedChange=1\n", 35, 71, 70},
      {"[CW]\nSpeed=100\nSpeedChange=50\n", 50, 200, 50},
  };
  for (const Case& c : cases) {
    const ViewSettings v = Load(c.text);
    EXPECT_EQ(v.station.cw.SecondSpeed, c.second) << c.text;
    EXPECT_EQ(v.station.cw.ThirdSpeed, c.third) << c.text;
    EXPECT_EQ(v.station.cw.SpeedChange, c.storedChange) << c.text;
  }
}

// The highest codes kept are mode 25, band 22 and Multi 254; one more gives the default. The first
// two match the rig tables of 23 bands by 26 modes, so a kept code is a valid position there.
TEST(SettingsLoad, OutOfRangeCodesTakeTheirDefaults) {
  const ViewSettings v = Load("[CurrentData]\nMode=26\nFrequency=23\nMulti=255\n");
  EXPECT_EQ(v.entry.currentData.Mode, 0);
  EXPECT_EQ(v.entry.currentData.Frequency, 9);
  EXPECT_EQ(v.entry.currentData.Multi, 0);
  const ViewSettings w = Load("[CurrentData]\nMode=25\nFrequency=22\nMulti=254\n");
  EXPECT_EQ(w.entry.currentData.Mode, 25);
  EXPECT_EQ(w.entry.currentData.Frequency, 22);
  EXPECT_EQ(w.entry.currentData.Multi, 254);
}

// Periods the timers multiply into milliseconds: a value outside the range their dialogs
// offer (one that would overflow the period too) takes the default, or for the rig polling
// periods the nearer end, as the rig dialog shows it; the ends are kept.
TEST(SettingsLoad, TimerPeriodsKeepToTheirRanges) {
  struct Case { const char* section; const char* key; int lo, hi, def; bool clamp = false; };
  const Case cases[] = {
      {"CurrentData", "CQREPEAT10", 5, 600, 50}, {"CurrentData", "CQVOICETIME", 10, 600, 50},
      {"CW", "HOMEKEYTIMER", 1, 30, 5},          {"CW", "TUNE_TIMER", 1, 20, 3},
      {"RIGCTL", "YaesuTime", 1, 600, 10, true}, {"RIGCTL", "IcomTime", 1, 600, 10, true},
      {"RIGCTL", "TentecTime", 1, 600, 5, true}, {"RIGCTL", "KenwoodTime", 1, 600, 15, true},
      {"ADIFin", "WSJTX_datain_time", 10, 240, 30},
  };
  for (const Case& c : cases) {
    // Names the key in every failure of the inner loop, where the messages show only the stored
    // value.
    SCOPED_TRACE(c.key);
    const SettingDef* row = FindSetting(c.section, c.key);
    ASSERT_NE(row, nullptr);
    // One below and one above the range, the two limits of a 32-bit int, and both ends themselves.
    // The type is long long so that all of them fit one list.
    for (const long long stored : {static_cast<long long>(c.lo) - 1, static_cast<long long>(c.hi) + 1, 2147483647LL,
                                   -2147483648LL, static_cast<long long>(c.lo), static_cast<long long>(c.hi)}) {
      // The ends are kept. Otherwise a row without clamp takes its default, so TUNE_TIMER 21 gives
      // 3, while a rig period goes to the nearer end, so IcomTime 0 gives 1 and 601 gives 600.
      const int expected = stored == c.lo || stored == c.hi ? static_cast<int>(stored)
                           : !c.clamp                       ? c.def
                           : stored < c.lo                  ? c.lo
                                                            : c.hi;
      TestIni ini("[" + std::string(c.section) + "]\n" + c.key + "=" + std::to_string(stored) + "\n");
      EXPECT_EQ(ReadIntSetting(ini.Store(), c.section, c.key), expected) << stored;
      // Some keys are read only on their own and have no field in the view settings; the full load
      // is checked for the others.
      if (row->InViewSettings()) {
        ViewSettings v;
        LoadSettings(ini.Store(), v, true);
        EXPECT_EQ(*row->IntIn(v), expected) << stored;
      }
    }
  }
}

TEST(SettingsLoad, OutputLimitsNeedSave) {
  // With SAVE at 0 the stored switches are ignored and both look-ups answer 1, although the file
  // turns CW and 14M off.
  const ViewSettings off = Load("[FreqModeLim]\nSAVE=0\nCW=0\n14M=0\n");
  EXPECT_EQ(FreqModeLimModeSwitch(off.entry, 0), 1);
  EXPECT_EQ(FreqModeLimBandSwitch(off.entry, 4), 1);

  const ViewSettings on = Load("[FreqModeLim]\nSAVE=1\nCW=0\nRTTY=0\n14M=0\n136K=0\n");
  EXPECT_EQ(FreqModeLimModeSwitch(on.entry, 0), 0);
  // The mode code is not the position in the switch array: the look-up takes code 1 to Switch[4].
  EXPECT_EQ(FreqModeLimModeSwitch(on.entry, 1), 0);  // RTTY is the fifth switch
  EXPECT_EQ(on.entry.freqModeLim.Switch[4], 0);
  EXPECT_EQ(FreqModeLimModeSwitch(on.entry, 2), 1);
  EXPECT_EQ(FreqModeLimBandSwitch(on.entry, 4), 0);
  EXPECT_EQ(FreqModeLimBandSwitch(on.entry, 22), 0);
  // Band code 22 is 136K, which has the last switch of the array.
  EXPECT_EQ(on.entry.freqModeLim.Switch[kFreqModeLimCount - 1], 0);
  EXPECT_EQ(FreqModeLimBandSwitch(on.entry, 9), 1);
}

TEST(SettingsLoad, RigTableKeys) {
  // The key holds band and mode as two digits each, so RIGF09M02 lands in RIGF[9][2]. The last two
  // keys go one past the end, in band 23 and in mode 26.
  const ViewSettings v =
      Load("[RIGCTL]\nRIGF09M02=2\nRIGF22M25=2\nANTF00M00=3\nRIGF23M00=2\nRIGF00M26=2\n");
  EXPECT_EQ(v.station.rigctl.RIGF[9][2], 2);
  EXPECT_EQ(v.station.rigctl.RIGF[22][25], 2);
  EXPECT_EQ(v.station.rigctl.ANTF[0][0], 3);
  // Keys outside the band and mode codes are not part of the table.
  EXPECT_EQ(FindSetting("RIGCTL", "RIGF23M00"), nullptr);
  EXPECT_EQ(FindSetting("RIGCTL", "RIGF00M26"), nullptr);
  ASSERT_NE(FindSetting("RIGCTL", "RIGF22M25"), nullptr);
  // The generated rows must number 23 * 26 = 598 and end with the highest band and mode, so that
  // neither a row is missing nor one lies outside the array.
  int rigf = 0;
  const SettingDef* last = nullptr;
  for (const SettingDef& d : SettingsTable()) {
    if (d.Section() == "RIGCTL" && d.Key().starts_with("RIGF")) {
      ++rigf;
      last = &d;
    }
  }
  EXPECT_EQ(rigf, 23 * 26);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Key(), "RIGF22M25");
}

// The binary form counts only when it decodes to exactly 32 bytes; 31 and 33 are ignored and the
// text stays. It replaces the first 32 characters, so a text of 40 X keeps its last 8. CW_DB has
// no text in the file, so its shorter built-in message is replaced as a whole.
TEST(SettingsLoad, BinaryMessagePatch) {
  std::vector<std::uint8_t> bytes32(32);
  for (int i = 0; i < 32; ++i) bytes32[i] = static_cast<std::uint8_t>('a' + (i % 26));
  const std::string longText(40, 'X');
  struct Case {
    std::size_t size;
    bool patched;
  };
  for (const Case c : {Case{31, false}, Case{32, true}, Case{33, false}}) {
    std::vector<std::uint8_t> bytes(c.size);
    // Letters run from a to z and start again, so a shifted or swapped byte would show in the
    // comparison.
    for (std::size_t i = 0; i < c.size; ++i) bytes[i] = static_cast<std::uint8_t>('a' + (i % 26));
    const ViewSettings v = Load("[CW]\nCW_DA=" + longText + "\nCW_DA_BIN=" + EncodeBinary(bytes) +
                                "\nCW_DB_BIN=" + EncodeBinary(bytes) + "\n");
    if (c.patched) {
      EXPECT_EQ(v.station.cw.CW_DA, std::string(bytes32.begin(), bytes32.end()) + "XXXXXXXX");
      EXPECT_EQ(v.station.cw.CW_DB, std::string(bytes32.begin(), bytes32.end()));
    } else {
      EXPECT_EQ(v.station.cw.CW_DA, longText) << c.size;
      EXPECT_EQ(v.station.cw.CW_DB, "DE QQ1QQQ TEST") << c.size;
    }
  }
}

TEST(SettingsLoad, TextsAreCutToTheirFields) {
  // Forty different letters, so each cut shows exactly where it fell: 31 for a message, 7 for a
  // button text and 15 for the entity.
  const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
  const ViewSettings v = Load("[CWTX]\nMSGTXT1=" + forty + "\nABTXT1=" + forty +
                              "\n[MYLOC]\nGL=pm95vq\nENTITY=" + forty + "\n");
  EXPECT_EQ(v.station.cwtx.MSGTXT[0], forty.substr(0, 31));
  EXPECT_EQ(v.station.cwtx.ABTXT[0], forty.substr(0, 7));
  // File keys count from 1 and the array from 0, so the missing MSGTXT2 leaves the built-in text
  // at position 1.
  EXPECT_EQ(v.station.cwtx.MSGTXT[1], "QRZ?");
  EXPECT_EQ(v.entry.myLoc.GL, "PM95VQ");
  EXPECT_EQ(v.entry.myLoc.ENTITY, forty.substr(0, 15));
  // A double-byte character is never split: 6 ASCII bytes and a 2-byte character cut to 7.
  const ViewSettings k = Load("[CWTX]\nABTXT2=ABCDEF" + J("移") + "\n");
  EXPECT_EQ(k.station.cwtx.ABTXT[1], "ABCDEF");
}

// An empty value and a wrong one differ: an empty start keeps the built-in 14.070, while "abc" is
// read as 0. A band with no built-in RTTY range, such as 22, has 0 for both ends.
TEST(SettingsLoad, SpotRanges) {
  const ViewSettings v = Load("[RTTYModeTelnet]\n14MS=\n7MS=7.035\n7ME=7.045\n"
                              "[CWModeTelnet]\n14ME=abc\n");
  EXPECT_DOUBLE_EQ(v.cluster.RTTYModeTelnet[4].start, 14.070);  // empty keeps the built-in
  EXPECT_DOUBLE_EQ(v.cluster.RTTYModeTelnet[4].end, 14.100);
  EXPECT_DOUBLE_EQ(v.cluster.RTTYModeTelnet[22].start, 0);
  EXPECT_DOUBLE_EQ(v.cluster.RTTYModeTelnet[22].end, 0);
  EXPECT_DOUBLE_EQ(v.cluster.RTTYModeTelnet[2].start, 7.035);
  EXPECT_DOUBLE_EQ(v.cluster.RTTYModeTelnet[2].end, 7.045);
  EXPECT_DOUBLE_EQ(v.cluster.CWModeTelnet[4].end, 0);  // not a number
  EXPECT_DOUBLE_EQ(v.cluster.CWModeTelnet[22].start, 0.1357);
  EXPECT_DOUBLE_EQ(v.cluster.FMModeTelnet[8].end, 29.7);
}

TEST(SettingsLoad, ClusterSwitchesAndOffsets) {
  // Offsets can be negative and smaller than a thousandth, so they are read as doubles; an offset
  // not in the file is 0.
  const ViewSettings v = Load("[TelnetSetting]\nFreqoff3=-0.0015\n");
  EXPECT_DOUBLE_EQ(v.cluster.telnetSetting.Freqoff[3], -0.0015);
  EXPECT_DOUBLE_EQ(v.cluster.telnetSetting.Freqoff[0], 0);
  EXPECT_EQ(v.cluster.freqModeTelnet.Mode[2], 1);  // SSB
  EXPECT_EQ(v.cluster.freqModeTelnet.Mode[1], 0);  // RTTY
  EXPECT_EQ(v.cluster.freqModeTelnet.Band[8], 1);  // 28 MHz
  EXPECT_EQ(v.cluster.freqModeTelnet.Band[9], 0);  // 50 MHz
}

// Each character fills one button, and buttons past the end of the text are 0. Anything but a
// digit counts as 0 and still takes its place, so "9x1" gives 9, 0, 1. Characters after the
// sixteenth are dropped. A missing key gives 3, 4, 5, but one that is present and empty gives all
// zeros.
TEST(SettingsLoad, BandFilterButtons) {
  struct Case {
    const char* text;
    std::array<int, 16> buttons;
  };
  const Case cases[] = {
      {"", {3, 4, 5}},
      {"[TelnetSetting]\nBANDFILBTN=3450000000000000\n", {3, 4, 5}},
      {"[TelnetSetting]\nBANDFILBTN=34\n", {3, 4}},
      {"[TelnetSetting]\nBANDFILBTN=\n", {}},
      {"[TelnetSetting]\nBANDFILBTN=9x1234567890123456789\n", {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Load(c.text).cluster.telnetSetting.BandFilterButton, c.buttons) << c.text;
  }
}

TEST(SettingsLoad, Colours) {
  // Colours are stored with red in the lowest byte: 16716820 is hex FF1414, so red and green are
  // 20 and blue is 255.
  const ViewSettings v = Load("[MainColor]\nFreq=16716820\n[QSOWinColor]\nSystem=1\nDialog=255\n"
                              "[TextColor]\nQSO=-1\n");
  EXPECT_EQ(ToRgb(v.colours.mainColor.Freq), (Rgb{20, 20, 255}));
  EXPECT_EQ(v.colours.qsoWinColor.Dialog, 255u);
  // System=1 wins over the stored Dialog colour, which is still loaded. With System=0 below the
  // stored colour is used, and without the key the system colour is.
  EXPECT_EQ(v.colours.QsoListBackground(), kSystemWindowColour);
  EXPECT_EQ(v.colours.textColor.QSO, 0xFFFFFFFFu);  // passed on as read

  const ViewSettings own = Load("[QSOWinColor]\nSystem=0\nDialog=255\n");
  EXPECT_EQ(own.colours.QsoListBackground(), MakeColorRef(255, 0, 0));
  const ViewSettings none = Load("");
  EXPECT_EQ(none.colours.QsoListBackground(), kSystemWindowColour);
  EXPECT_EQ(none.colours.rttyColor.Char, kSystemWindowTextColour);
}

TEST(SettingsLoad, ReloadGivesTheSameResultAndKeepsFirstRunKeys) {
  TestIni ini("[CW]\nSpeed=30\nCQ=CQ A\nAMD_KEY=1\nSerialTX2=1\nSerialPTTPhoneOnly=1\n"
              "RunModeOffRigChg=0\n[REM]\nQSL_BT=Q1\n[CurrentData]\nMulti=12\n");
  ViewSettings v;
  LoadSettings(ini.Store(), v, true);
  EXPECT_EQ(v.station.cw.CQ, "CQ A");
  EXPECT_EQ(v.station.cw.AMD_KEY, 1);
  EXPECT_EQ(v.entry.rem.QSL_BT, "Q1");

  // A view state that the dialogs changed in memory is overwritten from the file, except
  // the first-run keys.
  v.entry.currentData.Multi = 99;
  ini.Write("[CW]\nSpeed=35\nCQ=CQ B\nAMD_KEY=0\nSerialTX2=0\nSerialPTTPhoneOnly=0\n"
            "RunModeOffRigChg=1\n[REM]\nQSL_BT=Q2\n[CurrentData]\nMulti=12\n");
  // Without the first-run flag the speed and the rig switch follow the new file, while the
  // message, the keyer switches and the button text keep the values of the first load, though the
  // file now has others.
  LoadSettings(ini.Store(), v, false);
  EXPECT_EQ(v.station.cw.Speed, 35);
  EXPECT_EQ(v.station.cw.RunModeOffRigChg, 1);
  EXPECT_EQ(v.entry.currentData.Multi, 12);
  EXPECT_EQ(v.station.cw.CQ, "CQ A");
  EXPECT_EQ(v.station.cw.AMD_KEY, 1);
  EXPECT_EQ(v.station.cw.SerialTX2, 1);
  EXPECT_EQ(v.station.cw.SerialPTTPhoneOnly, 1);
  EXPECT_EQ(v.entry.rem.QSL_BT, "Q1");

  // Loading once more over a filled state must change nothing: the derived speed is worked out
  // again from the file's values and not from the earlier result.
  ViewSettings again = v;
  LoadSettings(ini.Store(), again, false);
  EXPECT_EQ(again.station.cw.SecondSpeed, v.station.cw.SecondSpeed);
  EXPECT_EQ(again.station.cw.CQ, v.station.cw.CQ);
  EXPECT_EQ(again.entry.currentData.Multi, v.entry.currentData.Multi);
}

TEST(SettingsLoad, NeverReadSwitchesAreOff) {
  // The file turns all of these on, so a 0 shows that the loader ignores the key and is not just
  // giving its default.
  const ViewSettings v = Load("[CurrentData]\nDimMonitor=1\naskOP=1\nsoumu=1\n"
                              "[CW]\nSerialKeyer=1\n");
  EXPECT_EQ(v.entry.currentData.DimMonitor, 0);
  EXPECT_EQ(v.entry.currentData.askOP, 0);
  EXPECT_EQ(v.station.cw.SerialKeyer, 0);
  // The lookup program's database access is kept: its page stores it.
  EXPECT_EQ(v.entry.currentData.soumu, 1);
}

TEST(SettingsLoad, LinuxPathDefaultsAndStartupWrites) {
  // The key is present but empty, which for this path counts the same as missing.
  TestIni ini("[CurrentData]\nWSJTXpath=\n");
  ViewSettings v;
  LoadSettings(ini.Store(), v, true);
  const char* home = std::getenv("HOME");
  // Stops here if HOME is not set, since making a string from a null pointer is undefined.
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(v.entry.currentData.WSJTXpath,
            std::string(home) + "/.local/share/WSJT-X/wsjtx_log.adi");
  EXPECT_EQ(v.entry.currentData.BACKUPPATH, ProgramFolder());
  WriteStartupSettings(ini.Store(), v);
  // A second store on the same path sees only what is on disk, which proves that the start-up
  // write reached the file. GraphRef and Footer were not in it before.
  IniStore reread(ini.Path());
  EXPECT_EQ(reread.GetString("CurrentData", "WSJTXpath"), v.entry.currentData.WSJTXpath);
  EXPECT_EQ(reread.GetInt("CurrentData", "GraphRef", 0), 1);
  EXPECT_TRUE(reread.HasKey("PrintJARL", "Footer"));

  // A path given in the file is kept, and it is read on a reload too, so it is not one of the
  // first-run keys.
  ini.Write("[CurrentData]\nWSJTXpath=/data/wsjtx_log.adi\n");
  LoadSettings(ini.Store(), v, false);
  EXPECT_EQ(v.entry.currentData.WSJTXpath, "/data/wsjtx_log.adi");
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

// Keys the commands read and write themselves: defaults from the table, written under the
// table's spelling, folders kept as CP932 and handed out as file-system paths.
TEST(SettingsLoad, ComponentKeysGoThroughTheTable) {
  TestIni ini("[gabrillo]\nsoap2=x\nOverlay=\n[CurrentData]\nNoDefaultFname=1\n");
  IniStore& store = ini.Store();
  struct Case { const char* section; const char* key; std::string text; int number; };
  const Case cases[] = {
      {"Gabrillo", "Call", "JA1???", 0},      // absent: the table's default
      {"Gabrillo", "Soap2", "x", 0},          // other letter case in the file
      {"Gabrillo", "D_STAR", "PH", 0},
      {"Gabrillo", "Overlay", "", 0},          // present but empty
      {"CurrentData", "NoDefaultFname", "1", 1},
      {"Fpath", "CabrilloLog", "", 0},
  };
  for (const Case& c : cases) {
    ASSERT_NE(FindSetting(c.section, c.key), nullptr) << c.key;
    // The table's type chooses the reader, so one list of cases can hold both texts and numbers.
    if (FindSetting(c.section, c.key)->type == SettingType::Int) {
      EXPECT_EQ(ReadIntSetting(store, c.section, c.key), c.number) << c.key;
    } else {
      EXPECT_EQ(ReadTextSetting(store, c.section, c.key), c.text) << c.key;
    }
  }
  // A key the table doesn't know reads as 0 and is not an error.
  EXPECT_EQ(ReadIntSetting(store, "Gabrillo", "NoSuchKey"), 0);

  // The names are given in the wrong letter case on purpose: the look-up ignores case, and the
  // file must get the table's spelling, such as "Call" and "Cat_OP".
  WriteTextSetting(store, "GABRILLO", "call", "JA1ZZZ");
  WriteIntSetting(store, "gabrillo", "cat_op", 2);
  const std::string folder = "/tmp/ログ/";
  WritePathSetting(store, "fpath", "cabrillolog", folder);
  // If the file can't be read this is empty, and the searches below fail without a crash.
  const std::string file = ReadWholeFile(ini.Path()).value_or("");
  EXPECT_NE(file.find("Call=JA1ZZZ"), std::string::npos) << file;
  EXPECT_NE(file.find("Cat_OP=2"), std::string::npos) << file;
  EXPECT_NE(file.find("[Fpath]"), std::string::npos) << file;
  // On disk the folder is in CP932, so the search uses the converted bytes; the read that follows
  // must return the original UTF-8 text.
  EXPECT_NE(file.find("CabrilloLog=" + Utf8ToCp932(folder)), std::string::npos) << file;
  EXPECT_EQ(ReadPathSetting(store, "Fpath", "CabrilloLog"), folder);
  EXPECT_EQ(ReadPathSetting(store, "Fpath", "OldTxtLog"), "");
}

}  // namespace
}  // namespace qbx
