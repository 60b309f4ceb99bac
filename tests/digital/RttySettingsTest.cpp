/*
 * Checks that LoadRttySettings fills its structure from the settings file, taking the catalogue's
 * defaults for missing keys and applying the limits on numbers and texts. Each check writes a
 * small file into a temporary folder, reads it through an IniStore and looks at the loaded fields.
 */
#include "digital/RttySettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Each case loads a settings text and checks one value; an empty file gives the
// catalogue's defaults.
TEST(RttySettingsTest, LoadsThroughTheCatalogue) {
  // The function picks the field to check, so one table can cover fields of different types as
  // long long.
  struct Case {
    const char* file;
    std::function<long long(const RttySettings&)> value;
    long long expected;
  };
  // Section and key names match in any case, as the lower-case rows show. Values outside the
  // opacity range move to the nearest limit, 20 to 96 and 400 to 255.
  const Case cases[] = {
      {"", [](const RttySettings& s) { return s.callFontSize; }, 15},
      {"", [](const RttySettings& s) { return s.timeStamp; }, 1},
      {"", [](const RttySettings& s) { return s.homeBand; }, 6},
      {"", [](const RttySettings& s) { return s.buttonOpacity; }, 190},
      {"", [](const RttySettings& s) { return s.terminalWidth; }, 474},
      {"", [](const RttySettings& s) { return s.callListHeight; }, 90},
      {"", [](const RttySettings& s) { return s.windowAutoFit; }, 1},
      {"", [](const RttySettings& s) { return s.dupeColour; }, 0x969696},
      {"", [](const RttySettings& s) { return s.currentBoxColour; }, 7925820},
      {"[RTTY]\r\nCallFontSize=22\r\nKeySendTogether=1\r\n", [](const RttySettings& s) { return s.callFontSize; }, 22},
      {"[RTTY]\r\nCallFontSize=22\r\nKeySendTogether=1\r\n", [](const RttySettings& s) { return s.keySendTogether; }, 1},
      // The opacity is kept within 96-255; LF lines and a last line without newline read too.
      {"[RTTY]\nRttyBtTransp=20", [](const RttySettings& s) { return s.buttonOpacity; }, 96},
      {"[rtty]\nrttybttransp=400\n", [](const RttySettings& s) { return s.buttonOpacity; }, 255},
      {"[Settings]\r\nMMTTYwsizex=600\r\nWindowAutoFit=0\r\n", [](const RttySettings& s) { return s.terminalWidth; }, 600},
      {"[Settings]\r\nMMTTYwsizex=600\r\nWindowAutoFit=0\r\n", [](const RttySettings& s) { return s.windowAutoFit; }, 0},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps one file's keys from reaching the next case.
    TempFolder folder;
    folder.Write("quelbrix.ini", c.file);
    IniStore ini(folder.File("quelbrix.ini"));
    EXPECT_EQ(c.value(LoadRttySettings(ini)), c.expected) << c.file;
  }
}

TEST(RttySettingsTest, TextsTakeTheirDefaultsAndCuts) {
  TempFolder folder;
  IniStore ini(folder.File("quelbrix.ini"));
  RttySettings s = LoadRttySettings(ini);
  EXPECT_EQ(s.noQtc, "SRI NO QTC $$");
  EXPECT_EQ(s.buttonCaptions[3], "RUNQ");
  folder.Write("quelbrix.ini", "[RTTY]\r\nNQTC=\r\nRYbtBTname1=" + std::string(40, 'C') + "\r\n");
  // The file was changed behind the store's back, so the store has to read it again before the
  // next load.
  ini.Reload();
  s = LoadRttySettings(ini);
  // A key that is present but empty is not a missing key, which would bring the default text back.
  EXPECT_EQ(s.noQtc, "");  // stored empty: nothing is sent
  EXPECT_EQ(s.buttonCaptions[0], std::string(31, 'C'));
  EXPECT_EQ(s.buttonCaptions[1], "UR");
}

}  // namespace
}  // namespace qbx
