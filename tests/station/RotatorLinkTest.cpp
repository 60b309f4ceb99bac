// The rotator controller's messages: the bearing and distance, the map cleared, the plots from
// the grid-locator store and from the JCC/JCG file, the colour of a point from the remarks,
// and the colour texts' settings.
#include <gtest/gtest.h>

#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "fakes/RecordingCompanionWindow.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "station/RotatorLink.h"
#include "station/StationGeography.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

using Texts = std::vector<std::string>;

// Checks what RotatorLink sends to the rotator controller's windows, as recorded by a fake window
// service. A live bearing goes out as R and D to every controller running. A plot walks the log,
// finds a locator for each contact through a lookup or the JCC/JCG file, turns it into bearing and
// distance from the own position, and sends I, K, L and J for each point, with P to end the plot.
// Bad locators and missing requirements end up in the scripted message box.
CQsoData Qso(const char* call, const char* rcvd = "", const char* remarks = "", unsigned mode = 0) {
  CQsoData q;
  q.SetCall(call);
  q.SetRcvd(rcvd);
  q.SetRemarks(remarks);
  q.SetMode(mode);
  return q;
}

class RotatorLinkTest : public ::testing::Test {
 protected:
  // The own locator has to be set before any plot, since the expected bearings and distances are
  // measured from PM95VQ. One running controller is the default; tests change the count as needed.
  void SetUp() override {
    ini.SetPath(folder.File("q.ini"));
    geo.SetStationLocator("PM95VQ");
    windows.SetRunning(kRotatorWindowClass, 1);
  }
  Texts Sent(int index = 0) const { return windows.TextsTo(kRotatorWindowClass, index); }

  TempFolder folder;
  IniStore ini;
  ScriptedMessageBox box;
  test::RecordingCompanionWindow windows;
  StationGeography geo{box};
  // Built from the members above, so it stays last in the declaration order.
  RotatorLink link{windows, ini, box, geo};
};

// Distances are sent in tenths of a kilometre and cut, not rounded: 123.46 gives 1234 where
// rounding would give 1235. Labels end at 16 bytes; 15 digits and a two-byte character make 17, so
// the whole character is dropped.
TEST_F(RotatorLinkTest, MessageTexts) {
  EXPECT_EQ(RotatorTurnText(0), "R:0");
  EXPECT_EQ(RotatorDistanceText(123.46), "D:1234");
  EXPECT_EQ(RotatorDistanceText(9.99), "D:99");
  EXPECT_EQ(RotatorPointDistanceText(0.0), "L:0");
  EXPECT_EQ(RotatorLabelText("12345678901234567890"), "J:1234567890123456");
  // A cut never splits a double-byte character.
  EXPECT_EQ(RotatorLabelText("123456789012345" + J("東")), "J:123456789012345");
}

// Valid bearings run from 0 to 359. 360 and kNoBearing drop the distance message as well, so a
// controller gets no distance without its bearing.
TEST_F(RotatorLinkTest, BearingGoesToBothControllersAndOnlyWhenValid) {
  link.SendRotatorBearing(0, 123.46);
  EXPECT_EQ(Sent(), (Texts{"R:0", "D:1234"}));
  windows.sent.clear();
  link.SendRotatorBearing(kNoBearing, 100);
  link.SendRotatorBearing(360, 100);
  EXPECT_TRUE(windows.sent.empty());

  windows.SetRunning(kRotatorWindowClass, 2);
  link.SendRotatorBearing(359, 9.99);
  link.ClearRotatorMap();
  EXPECT_EQ(Sent(0), (Texts{"R:359", "D:99", "C:"}));
  EXPECT_EQ(Sent(1), (Texts{"R:359", "D:99", "C:"}));

  // None running: nothing sent, nothing shown.
  windows.SetRunning(kRotatorWindowClass, 0);
  windows.sent.clear();
  link.SendRotatorBearing(10, 10);
  link.ClearRotatorMap();
  EXPECT_TRUE(windows.sent.empty());
  EXPECT_TRUE(box.shown().empty());
}

// A text counts only when its first occurrence is not at the very start: xRED matches, RED does
// not, and REDxRED fails because the first hit is at position 0. Colour 0 means no match.
TEST_F(RotatorLinkTest, ColourIndexFromTheRemarks) {
  ini.WriteString("Rotator", "ColorTest1", "RED");
  struct Case {
    const char* remarks;
    int colour;
  } cases[] = {
      {"xRED", 1}, {"RED", 0}, {"REDxRED", 0}, {"", 0}, {"x text2 text3", 2}, {"xtext4", 4},
  };
  for (const Case& c : cases) EXPECT_EQ(RotatorColourIndex(ini, c.remarks), c.colour) << c.remarks;
  // An empty text never matches.
  ini.WriteString("Rotator", "ColorTest1", "");
  EXPECT_EQ(RotatorColourIndex(ini, "xRED"), 0);
  EXPECT_EQ(RotatorColourIndex(ini, "x"), 0);
}

TEST_F(RotatorLinkTest, ColourTextsAreReadWithDefaultsAndWrittenCut) {
  EXPECT_EQ(ReadRotatorColourTexts(ini), (RotatorColourTexts{"text1", "text2", "text3", "text4"}));
  WriteRotatorColourTexts(ini, {std::string(60, 'A'), "B", "", "D"});
  // The 60 letters are cut to 49 when written.
  EXPECT_EQ(ini.GetString("Rotator", "ColorTest1"), std::string(49, 'A'));
  EXPECT_EQ(ReadRotatorColourTexts(ini)[1], "B");
  // The default "x" does not come back, so the empty text was really stored and did not just leave
  // the key out.
  EXPECT_EQ(ini.GetString("Rotator", "ColorTest3", "x"), "");
}

// JA1ZZZ gets an empty locator and leaves no message at all. FN42 is 10775.29 km away, sent as
// 107752, and the label stays empty because this plot has no number to show.
TEST_F(RotatorLinkTest, PlotFromTheStoreSkipsQsosWithoutLocator) {
  ini.WriteString("Rotator", "ColorTest1", "RED");
  QsoList log{Qso("W1AW", "", "xRED"), Qso("JA1ZZZ"), Qso("DL1ABC")};
  link.PlotRotatorMapFromGl(log, [](const CQsoData& q) -> std::string {
    const std::string call = q.GetCall();
    return call == "W1AW" ? "FN42" : call == "DL1ABC" ? "JO62" : "";
  });
  EXPECT_EQ(Sent(), (Texts{"I:1", "K:22", "L:107752", "J:", "I:0", "K:330", "L:89401", "J:", "P:"}));
}

// The refused locator costs only its own point: contact B is still plotted and the closing P: is
// still sent.
TEST_F(RotatorLinkTest, PlotLeavesOffABadLocatorWithItsWarning) {
  QsoList log{Qso("A"), Qso("B")};
  link.PlotRotatorMapFromGl(log, [](const CQsoData& q) -> std::string {
    return std::string(q.GetCall()) == "A" ? "PS95" : "PM95VQ";
  });
  EXPECT_EQ(Sent(), (Texts{"I:0", "K:0", "L:0", "J:", "P:"}));
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("4桁のGridLocatorが不正です"));
}

TEST_F(RotatorLinkTest, PlotsNeedTheControllerAndTheFile) {
  QsoList log{Qso("W1AW", "5991001H")};
  // No file.
  link.PlotRotatorMapFromJccFile(log, folder.path(), true);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("GL_JCCJCG.txtが見つかりません"));
  ASSERT_TRUE(WriteFileAtomic(folder.File("GL_JCCJCG.txt"), "1001 Tokyo PM95\r\n"));
  // No controller.
  windows.SetRunning(kRotatorWindowClass, 0);
  box.Clear();
  link.PlotRotatorMapFromJccFile(log, folder.path(), true);
  link.PlotRotatorMapFromGl(log, [](const CQsoData&) { return std::string("FN42"); });
  ASSERT_EQ(box.shown().size(), 2u);
  EXPECT_EQ(box.shown()[0].text, J("Rotator Controllerが起動していません"));
  EXPECT_EQ(box.shown()[1].text, J("Rotator Controllerが起動していません"));
  EXPECT_TRUE(windows.sent.empty());
  // An empty log: nothing at all from the file plot.
  windows.SetRunning(kRotatorWindowClass, 1);
  // Not even the closing P: goes out for an empty log.
  link.PlotRotatorMapFromJccFile(QsoList{}, folder.path(), true);
  EXPECT_TRUE(windows.sent.empty());
}

// The report is taken off first, three digits for CW and two for SSB, then a trailing letter:
// 5991001H becomes 1001. The rest must match a code in full, so 10019 does not take the line of
// 1001. Of the two 1001 lines the first wins, giving distance 0. JA1C has nothing left after 599
// and is skipped.
TEST_F(RotatorLinkTest, PlotFromTheJccFileMatchesTheReceivedNumber) {
  ASSERT_TRUE(WriteFileAtomic(folder.File("GL_JCCJCG.txt"),
                              "1001 Chiyoda PM95VQ\r\n10019 Other PM95\r\n1001 Later QM05\n"
                              "12345678901234567890 Long PM95\r\n"));
  windows.SetRunning(kRotatorWindowClass, 2);
  const unsigned cw = kModeCW, ssb = kModeSSB;
  QsoList log{Qso("JA1A", "5991001H", "", cw), Qso("JA1B", "59910019", "", cw), Qso("JA1C", "599", "", cw),
              Qso("JA1D", "5912345678901234567890", "", ssb)};
  link.PlotRotatorMapFromJccFile(log, folder.path(), true);
  EXPECT_EQ(Sent(0), (Texts{"I:0", "K:0", "L:0", "J:1001", "I:0", "K:253", "L:745", "J:10019", "I:0", "K:253",
                            "L:745", "J:1234567890123456", "P:"}));
  EXPECT_TRUE(Sent(1).empty());  // plots reach the first controller only

  windows.sent.clear();
  // The last argument controls the labels: with false the same points go out with an empty J:.
  link.PlotRotatorMapFromJccFile(log, folder.path(), false);
  EXPECT_EQ(Sent(0), (Texts{"I:0", "K:0", "L:0", "J:", "I:0", "K:253", "L:745", "J:", "I:0", "K:253", "L:745", "J:",
                            "P:"}));
}

}  // namespace
}  // namespace qbx
