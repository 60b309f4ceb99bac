#include "tools/QtcLines.h"

#include <gtest/gtest.h>

#include "app/BandCode.h"
#include "support/TestTime.h"
#include "tools/QtcFileReader.h"
#include "tools/QtcTestLog.h"

namespace qbx {
namespace {

TimeFields At(int y, int mo, int d, int h, int mi, int s) {
  TimeFields f = test::DateTime(y, mo, d, h, mi);
  f.second = s;
  return f;
}

TEST(QtcLines, SentAndReceivedLinesByteForByte) {
  const std::string sent =
      FormatSentQtcLine("14025", "CW", At(2024, 8, 10, 12, 34, 58), "DL1ABC", {12, 10}, {"1002", "K1ABC", "123"});
  EXPECT_EQ(sent,
            "QTC: 14025 CW 2024-08-10 1234 DL1ABC        012/10     My_CallSign__ 1002 K1ABC          123 58");
  EXPECT_EQ(sent.size(), 95u);
  EXPECT_EQ(QtcLineWords(sent).size(), 12u);

  const std::string received =
      FormatReceivedQtcLine("14025", "RY", At(2024, 11, 9, 12, 35, 0), "DL1ABC", {5, 10}, {"0915", "OH2XYZ", "45"});
  EXPECT_EQ(received,
            "QTC: 14025 RY 2024-11-09 1235 My_CallSign__ 005/10     DL1ABC        0915 OH2XYZ          45 00");
  EXPECT_TRUE(IsReceivedQtcLine(received));
  EXPECT_FALSE(IsReceivedQtcLine(sent));
  EXPECT_EQ(QtcLineSender(received), "DL1ABC");
}

TEST(QtcLines, ModeTexts) {
  const struct {
    ModeCode mode;
    const char* text;
  } cases[] = {{kModeCW, "CW"}, {kModeRTTY, "RY"}, {kModeSSB, "PH"}, {kModeFM, "FM"},
               {kModeAM, "PH"}, {kModeFT8, "  "}, {kModePSK, "  "}};
  for (const auto& c : cases) EXPECT_EQ(QtcModeText(c.mode), c.text) << c.mode;
}

TEST(QtcLines, FrequencyFromRemarksElseBand) {
  const struct {
    BandCode band;
    const char* remarks;
    bool show18;
    const char* text;
  } cases[] = {
      {kBand14, "14.0253MHz", false, "14025"},
      {kBand14, "", false, "14000"},
      {kBand136K, "", false, "136"},
      {kBand10G, "", false, "10000000"},
      {kBand248G, "", false, "248000000"},
      {kBand1R9, "", false, "1900"},
      {kBand1R9, "", true, "1800"},
      {kBand7, "QSY 7.0016MHz", false, "7002"},
  };
  for (const auto& c : cases) {
    const CQsoData q = test::QtcQso("DL1ABC", test::UtcAt(2024, 8, 10), "599", c.remarks, c.band);
    EXPECT_EQ(QtcFrequencyText(q, c.show18), c.text) << c.remarks << " band " << c.band;
  }
}

TEST(QtcLines, SecondsRunOnIntoTheNextMinute) {
  const std::int64_t now = UtcFieldsToInstant(At(2024, 8, 10, 12, 34, 58));
  const TimeFields first = QtcRecordingFields(now, 0), third = QtcRecordingFields(now, 2);
  const QtcReport r{"1002", "K1ABC", "123"};
  const std::string line0 = FormatSentQtcLine("14025", "CW", first, "DL1ABC", {12, 10}, r);
  const std::string line2 = FormatSentQtcLine("14025", "CW", third, "DL1ABC", {12, 10}, r);
  EXPECT_EQ(QtcLineWords(line0)[4], "1234");
  EXPECT_EQ(QtcLineWords(line0)[11], "58");
  EXPECT_EQ(QtcLineWords(line2)[4], "1235");
  EXPECT_EQ(QtcLineWords(line2)[11], "00");
}

TEST(QtcLines, MarkerFormatCutAndFound) {
  const std::string marker = FormatQtcMarker({12, 10}, "DL1ABC", At(2024, 8, 10, 12, 34, 0), "14025");
  EXPECT_EQ(marker, "[QTC12/10 DL1ABC 2024-08-10 1234 14025]");
  // A long partner call: cut to the 49 bytes the remarks hold.
  EXPECT_EQ(FormatQtcMarker({1, 10}, "DL1ABCDEFGHIJKLMNOPQRSTUVWXYZ", At(2024, 8, 10, 12, 34, 0), "14025").size(), 49u);

  const struct {
    const char* remarks;
    int found;
    const char* serial;
  } cases[] = {
      {"[QTC_only]", 0, ""},
      {"[QTC12]", 0, ""},  // 7 bytes: too short
      {"[QTC12/10 DL1ABC 2024-08-10 1234 14025]", 1, "12"},
      {"14.025MHz[QTC3/10 DL1ABC 2024-08-10 1234 14025]", 1, "3"},
      {"[QTC_only][QTC3/10 DL1ABC]", 0, ""},  // only the first "[QTC" counts
      {"no marker", 0, ""},
  };
  for (const auto& c : cases) {
    std::string serial;
    std::size_t position = 0;
    EXPECT_EQ(FindQtcMarker(c.remarks, serial, position), c.found) << c.remarks;
    EXPECT_EQ(serial, c.serial) << c.remarks;
  }
}

TEST(QtcLines, RemoveMarkers) {
  EXPECT_EQ(RemoveQtcMarkers("abc[QTC1/10 DL1ABC 2024-08-10 1234 14025]"), "abc");
  EXPECT_EQ(RemoveQtcMarkers("[QTC1/10 X][QTC2/10 Y] tail"), " tail");
  EXPECT_EQ(RemoveQtcMarkers("keep [QTC1/10 DL1ABC 2024-08-10 12"), "keep ");  // cut marker: to the end
  EXPECT_EQ(RemoveQtcMarkers("[Q1/2 X]"), "[Q1/2 X]");                       // 10 bytes or fewer stay
  EXPECT_EQ(RemoveQtcMarkers("[rig 1] [QTC1/10 X]"), "[rig 1] ");
}

}  // namespace
}  // namespace qbx
