/*
 * Loads the telnet settings from ini files written for the purpose and compares single values as
 * text. Each case pairs a file's text with a small function that picks one or two fields, so
 * numbers and strings fit the same table. An empty file shows the defaults, and a partly filled
 * one shows that stored keys win while the others keep theirs.
 */
#include "cluster/TelnetSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cluster/ClusterCommandText.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Each case loads a settings text and checks one value as text; an empty file gives the
// catalogue's defaults.
TEST(TelnetSettingsTest, LoadsThroughTheCatalogue) {
  struct Case {
    const char* file;
    std::function<std::string(const TelnetSettings&)> value;
    std::string expected;
  };
  auto n = [](long long v) { return std::to_string(v); };
  // Key numbers and array indexes differ by section. Host without a number is hosts[0] and Host3
  // is hosts[3], but button keys count from 1, so key 1 is buttonLabels[0] and key 11 is
  // buttonCommands[10]. Only the window width is stored, hence 300x382 with the default height.
  const char* stored =
      "[TelnetSetting]\r\nHost=JA1NODE\r\nHost3=W3LPL\r\nSKimmerScanMode3=2\r\nFreqoff2=-0.0015\r\nFLIST=3\r\n"
      "[TelnetSendBtnName]\r\n1=SH\r\n[TelnetSendBtn]\r\n11=SH/DX 30\r\n"
      "[Settings]\r\nTelnetwsizex=300\r\n[Font]\r\nSizeTelnet=11\r\n[QSOWinColor]\r\nSystem=0\r\nDialog=255\r\n";
  const Case cases[] = {
      {"", [](const TelnetSettings& s) { return s.buttonLabels[0]; }, DefaultTelnetButtonLabel(1)},
      {"", [](const TelnetSettings& s) { return s.buttonCommands[10]; }, DefaultTelnetButtonCommand(11)},
      {"", [](const TelnetSettings& s) { return s.hosts[0] + s.hosts[9]; }, ""},
      {"", [&](const TelnetSettings& s) { return n(s.skimmerScanModes[3]) + " " + s.freqOffsets[2]; }, "0 0"},
      {"", [&](const TelnetSettings& s) { return n(s.windowWidth) + "x" + n(s.windowHeight); }, "208x382"},
      {"", [&](const TelnetSettings& s) { return n(s.buttonFontSize) + "/" + n(s.textFontSize); }, "15/15"},
      {"", [&](const TelnetSettings& s) { return n(s.systemColours) + " " + n(s.freqListIntake); }, "1 0"},
      {stored, [](const TelnetSettings& s) { return s.hosts[0] + " " + s.hosts[3]; }, "JA1NODE W3LPL"},
      {stored, [&](const TelnetSettings& s) { return n(s.skimmerScanModes[3]) + " " + s.freqOffsets[2]; }, "2 -0.0015"},
      {stored, [](const TelnetSettings& s) { return s.buttonLabels[0] + "|" + s.buttonCommands[10]; }, "SH|SH/DX 30"},
      {stored, [](const TelnetSettings& s) { return s.buttonLabels[1]; }, DefaultTelnetButtonLabel(2)},
      {stored, [&](const TelnetSettings& s) { return n(s.windowWidth) + "x" + n(s.windowHeight); }, "300x382"},
      {stored, [&](const TelnetSettings& s) { return n(s.textFontSize) + " " + n(s.freqListIntake); }, "11 3"},
      {stored, [&](const TelnetSettings& s) { return n(s.systemColours) + " " + n(s.dialogColour); }, "0 255"},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps one case's file from being read by the next. The file is
    // written before the store is opened on it.
    TempFolder folder;
    folder.Write("quelbrix.ini", c.file);
    IniStore ini(folder.File("quelbrix.ini"));
    EXPECT_EQ(c.value(LoadTelnetSettings(ini)), c.expected) << c.file;
  }
}

}  // namespace
}  // namespace qbx
