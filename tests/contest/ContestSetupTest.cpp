// Choosing a contest: the working state it sets, the settings file it writes and what it asks
// of the view.
#include <gtest/gtest.h>

#include <algorithm>

#include "contest/ContestCatalogue.h"
#include "contest/ContestSelectFakes.h"
#include "contest/ContestSelectHost.h"
#include "contest/ContestSetup.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

using contest_test::RecordingSelectionHost;

// Holds one working state and one settings file for a test. The order of the members matters: ini
// opens a file inside folder, and env is built from ini, box and a callback, so each must be
// declared after what it uses.
class SelectContestTest : public ::testing::Test {
 protected:
  SelectContestTest() : ini(folder.File("quelbrix.ini")) {}

  // Stores the returned state back into the fixture, so consecutive calls behave like an operator
  // choosing one contest after another. Tests that need a clean start must reset state themselves.
  ContestSelectResult Select(int contest, ContestChoicePath path = ContestChoicePath::kMainDialog) {
    ContestSelectResult r = SelectContest(state, contest, path, env);
    state = r.state;
    return r;
  }
  // Tells whether a request of this kind was made. A negative a, the default, matches whatever
  // value the request carries, so a negative value cannot be searched for.
  static bool Has(const ContestSelectResult& r, ContestRequestKind kind, int a = -1) {
    return std::any_of(r.requests.begin(), r.requests.end(), [&](const ContestRequest& q) {
      return q.kind == kind && (a < 0 || q.a == a);
    });
  }

  TempFolder folder;
  IniStore ini;
  ScriptedMessageBox box;
  std::optional<std::string> userFile;
  // The callback stands in for the file dialog. It reads userFile at the time of the call, so a
  // test can set or reset it after the fixture is built; an empty optional means no file was
  // chosen.
  ContestSetupEnv env{ini, box, [this](int) { return userFile; }};
  ContestSetupState state;
};

// Contest 42 shows both ends of a range: 3.5 MHz is raised to 7 MHz and 1200 MHz lowered to 430
// MHz. Contest 76 has only a lower end, so 7 MHz becomes 21 MHz while 2.4 GHz stays.
TEST_F(SelectContestTest, BandRulesMoveTheEntryIntoTheContestsRange) {
  struct Case {
    int contest;
    BandCode from, to;
  } cases[] = {
      {7, kBand144, kBand21},   {76, kBand7, kBand21},   {76, kBand2400, kBand2400},
      {18, kBand7, kBand28},    {123, kBand14, kBand1R9}, {42, kBand3R5, kBand7},
      {42, kBand1200, kBand430}, {1, kBand136K, kBand50},  {1, kBand21, kBand21},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh state, so the band and contest left by the previous case have
    // no influence. The settings file is shared and simply overwritten.
    state = ContestSetupState{};
    state.band = c.from;
    const ContestSelectResult r = Select(c.contest);
    EXPECT_EQ(state.band, c.to) << c.contest << " from " << c.from;
    EXPECT_EQ(ini.GetInt("CurrentData", "Frequency", -1), c.to);
    EXPECT_EQ(Has(r, ContestRequestKind::kShowBand, c.to), true) << c.contest;
    EXPECT_EQ(ini.GetInt("CurrentData", "Multi", -1), c.contest);
  }
}

TEST_F(SelectContestTest, CqWwWritesTheOwnCqZoneForEveryBand) {
  // The two zones differ so that the checks can tell which one was written: 27 for contest 7, 44
  // for contest 37 below.
  ini.WriteInt("MYLOC", "WWZONE", 27);
  ini.WriteInt("MYLOC", "ITUZONE", 44);
  state.band = kBand144;
  const ContestSelectResult r = Select(7);
  EXPECT_EQ(ini.GetInt("CurrentData", "Frequency", -1), kBand21);
  for (int b = 0; b < kBandCount; ++b) {
    // The zone is stored for every band under its text, not only for the band in use.
    EXPECT_EQ(ini.GetString("UrCnum", BandText(static_cast<BandCode>(b), false)), "27") << b;
  }
  EXPECT_TRUE(Has(r, ContestRequestKind::kSetSentExchange, 0));
  EXPECT_EQ(state.zoneMode, 1);
  // The band the rule moved to is counted, after the contest change counted the old one.
  const auto first = std::find_if(r.requests.begin(), r.requests.end(), [](const ContestRequest& q) {
    return q.kind == ContestRequestKind::kRecalcBandPoints;
  });
  // Asserted before first is dereferenced and before first + 1 is formed, neither of which is
  // valid at the end of the list.
  ASSERT_NE(first, r.requests.end());
  EXPECT_EQ(first->a, kBand144);
  EXPECT_TRUE(std::any_of(first + 1, r.requests.end(), [](const ContestRequest& q) {
    return q.kind == ContestRequestKind::kRecalcBandPoints && q.a == kBand21;
  }));

  // Choosing a contest that sends the ITU zone must replace the CQ zone left by contest 7 and
  // bring the zone mode back from 1 to 0.
  Select(37);
  EXPECT_EQ(ini.GetString("UrCnum", "136kHz"), "44");
  EXPECT_EQ(state.zoneMode, 0);
}

TEST_F(SelectContestTest, TheOwnCqZoneDefaultsTo25AndKeysFollowThe18MhzSetting) {
  // This switch changes the band text used as the key. No WWZONE is written in this test, so the
  // zone found under that key is the fallback 25, and the contest's points use the same key.
  env.show18 = true;
  Select(142);
  EXPECT_EQ(ini.GetString("UrCnum", "1.8MHz"), "25");
  EXPECT_EQ(ini.GetInt("PointPhone", "1.8MHz", -1), 4);
}

TEST_F(SelectContestTest, ScoreFactorPointsSerialAndDupeModeAreReset) {
  // The state starts with values a user contest could leave behind, none of them a default, so
  // each check below proves a real reset and not an untouched field.
  state.contestNo = 14;
  state.pointTwice = 2;
  state.serialMode = 1;
  state.dupeMode = 1;
  state.points.phone.fill(5);
  ini.WriteInt("Point", "twice", 2);
  Select(1);
  EXPECT_EQ(state.pointTwice, 0);
  EXPECT_EQ(ini.GetInt("Point", "twice", -1), 0);
  EXPECT_EQ(state.serialMode, 0);
  EXPECT_EQ(ini.GetInt("CurrentData", "SMode", -1), 0);
  EXPECT_EQ(ini.GetInt("CurrentData", "DupeMode", -1), 0);
  EXPECT_EQ(state.points.phone, UniformPointTables(1).phone);
  EXPECT_EQ(ini.GetInt("PointPhone", "14MHz", -1), 1);

  Select(117);
  EXPECT_EQ(ini.GetInt("Point", "twice", -1), 9);
  // Contest 18 has serial kind 2, which turns serial mode on: SMode goes from 0 to 1. Its phone
  // and other points differ (2 and 4), which shows that each table reaches its own section.
  Select(18);
  EXPECT_EQ(state.serialKind, 2);
  EXPECT_EQ(ini.GetInt("CurrentData", "SMode", -1), 1);
  EXPECT_EQ(ini.GetInt("CurrentData", "DupeMode", -1), 1);
  EXPECT_EQ(ini.GetInt("PointPhone", "21MHz", -1), 2);
  EXPECT_EQ(ini.GetInt("PointCW", "21MHz", -1), 4);
  // Contest 79's values are written like every other contest's.
  Select(79);
  // Contest 79 has no point table, yet the 4 that contest 18 wrote must be replaced by 1; skipping
  // the write would leave the old contest's points in the file.
  EXPECT_EQ(ini.GetInt("PointCW", "21MHz", -1), 1);
}

TEST_F(SelectContestTest, ReselectingTheCurrentContestReappliesWithoutARecount) {
  state.band = kBand21;
  Select(8);
  // Disturbs two values after the first choice. The second choice of the same contest must restore
  // them from the table (3 for phone on this band, factor 0), but without the recount and the
  // focus change that belong to a real change of contest.
  state.points.phone[kBand1R9] = 7;
  state.pointTwice = 3;
  const ContestSelectResult r = Select(8);
  EXPECT_FALSE(Has(r, ContestRequestKind::kRecalcBandPoints));
  EXPECT_FALSE(Has(r, ContestRequestKind::kFocusCallBox));
  EXPECT_EQ(state.points.phone[kBand1R9], 3);
  EXPECT_EQ(state.points.other[kBand1R9], 9);
  EXPECT_EQ(state.pointTwice, 0);
  EXPECT_TRUE(Has(r, ContestRequestKind::kReopenMultiWindows));
}

TEST_F(SelectContestTest, AustralianShiresWarnsOnEverySelectionFromTheMainDialog) {
  state.dupeRecMode = 1;
  Select(118);
  // The count is asserted before shown()[0] is read.
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_NE(box.shown()[0].text.find(J("The Australian Shiresコンテストが選択されました。")), std::string::npos);
  EXPECT_EQ(box.shown()[0].flags, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(state.dupeRecMode, 0);
  EXPECT_EQ(state.mode, kModeCW);

  state.dupeRecMode = 1;
  // The contest is already the current one here, and the warning must still appear and clear
  // dupeRecMode again.
  Select(118);
  EXPECT_EQ(box.shown().size(), 2u);
  EXPECT_EQ(state.dupeRecMode, 0);

  state.dupeRecMode = 1;
  // The sub dialog path gives no message, so the count stays at 2, and it leaves dupeRecMode at 1:
  // the warning and the reset go together.
  Select(118, ContestChoicePath::kSubDialog);
  EXPECT_EQ(box.shown().size(), 2u);
  EXPECT_EQ(state.dupeRecMode, 1);
}

TEST_F(SelectContestTest, GridContestsFillTheSentSquareAndDropABareReport) {
  // A sent box that already holds a square is kept, while a received box with nothing but the
  // report is emptied.
  state.sentBox = "JN12";
  state.receivedBox = "599";
  Select(227);
  EXPECT_EQ(state.sentBox, "JN12");
  EXPECT_EQ(state.receivedBox, "");

  // The own locator is cut to four characters and put in upper case: "pm95ab" becomes "PM95". The
  // old "001" is no square and is replaced; "59 JN" is more than a bare report and stays.
  ini.WriteString("MYLOC", "GL", "pm95ab");
  state.sentBox = "001";
  state.receivedBox = "59 JN";
  Select(194);
  EXPECT_EQ(state.sentBox, "PM95");
  EXPECT_EQ(state.receivedBox, "59 JN");

  // With no locator in the settings a fixed square is filled in.
  ini.DeleteKey("MYLOC", "GL");
  state.sentBox = "";
  Select(245);
  EXPECT_EQ(state.sentBox, "RI95");

  // These two contests empty both boxes, even a sent box that holds a valid square, and the view
  // is asked to show both.
  for (int contest : {249, 252}) {
    state.sentBox = "PM95";
    state.receivedBox = "599";
    const ContestSelectResult r = Select(contest);
    EXPECT_EQ(state.sentBox, "") << contest;
    EXPECT_EQ(state.receivedBox, "") << contest;
    EXPECT_TRUE(Has(r, ContestRequestKind::kSetSentBox));
    EXPECT_TRUE(Has(r, ContestRequestKind::kSetReceivedBox));
  }

  Select(213);
  EXPECT_EQ(state.sentBox, "599");
  EXPECT_EQ(state.band, kBand1R9);
}

TEST_F(SelectContestTest, ForcedModesConvertTheBoxesBeforeTheModeIsSet) {
  state.mode = kModeSSB;
  const ContestSelectResult r = Select(219);
  EXPECT_EQ(state.mode, kModeFT8);
  EXPECT_EQ(ini.GetInt("CurrentData", "Mode", -1), kModeFT8);
  // The request carries the new mode first and the old one second. The view needs both to convert
  // the boxes, and must get this request before the one that shows the mode text.
  const auto change = std::find(r.requests.begin(), r.requests.end(),
                                ContestRequest{ContestRequestKind::kChangeMode, kModeFT8, kModeSSB, {}});
  const auto show = std::find(r.requests.begin(), r.requests.end(),
                              ContestRequest{ContestRequestKind::kShowModeText, 0, 0, {}});
  ASSERT_NE(change, r.requests.end());
  EXPECT_LT(change, show);
}

TEST_F(SelectContestTest, Arrl10mCountsEachModeOn28Mhz) {
  state.band = kBand28;
  state.mode = kModeSSB;
  // Contest 18 is already current, so no recount comes from a change of contest; the requests
  // collected below belong to the count by mode alone.
  state.contestNo = 18;
  const ContestSelectResult r = Select(18);
  std::vector<int> modes;
  for (const auto& q : r.requests) {
    if (q.kind == ContestRequestKind::kRecalcBandPoints) {
      EXPECT_EQ(q.a, kBand28);
      modes.push_back(q.b);
    }
  }
  // One request for each mode, 0 to 4 in order, and the operator's own mode is still SSB
  // afterwards.
  EXPECT_EQ(modes, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(state.mode, kModeSSB);
}

TEST_F(SelectContestTest, EpilogueAndFollowUps) {
  env.autoTimeSel = 1;
  env.cwMsgContest = 1;
  env.qsoWindowMulFlag = 1;
  // Differs from the contest chosen next, so this counts as a change and the follow-up steps run.
  state.contestNo = 3;
  state.dupeModeOnce = 1;
  state.officialName = "X";
  ContestSelectResult r = Select(9);
  EXPECT_EQ(state.dupeModeOnce, 0);
  EXPECT_EQ(ini.GetInt("CurrentData", "DupeModeOnce", -1), 0);
  EXPECT_EQ(state.dupeUtc, 1);
  EXPECT_EQ(ini.GetInt("CurrentData", "DupeUTC", -1), 1);
  EXPECT_TRUE(Has(r, ContestRequestKind::kFillQsoList));
  EXPECT_TRUE(Has(r, ContestRequestKind::kLoadCwMessageFile));
  EXPECT_TRUE(Has(r, ContestRequestKind::kRebuildMultiplierLists));
  EXPECT_EQ(state.officialName, "");
  EXPECT_EQ(ini.GetString("PrintJARL", "Footer", "x"), "");
  // The repaint comes last so that the view is drawn after the other requests have taken effect.
  EXPECT_EQ(r.requests.back().kind, ContestRequestKind::kRepaintView);

  // Through a view: an international contest with no linked plan gets the DX plan.
  RecordingSelectionHost host;
  ApplyContestRequests(r.requests, host);
  EXPECT_TRUE(host.Saw("LoadDxBandPlan"));
  EXPECT_TRUE(host.Saw("EnableRttyQtcButtons 9"));
  EXPECT_EQ(host.button, GetContestName(9));

  // Contest 9 cleared this flag; contest 0 must leave it set.
  state.dupeModeOnce = 1;
  r = Select(0);
  EXPECT_EQ(state.dupeModeOnce, 1);
  // The host keeps adding to its record, so it is emptied before each replay; otherwise a call
  // from an earlier round could satisfy the check.
  host.calls.clear();
  ApplyContestRequests(r.requests, host);
  EXPECT_TRUE(host.Saw("LoadJaBandPlan"));
  host.calls.clear();
  host.bandPlanLinked = 1;
  ApplyContestRequests(CancelContestSelection(state).requests, host);
  // The complete list is compared: a cancelled choice reloads the band plan, here the linked one,
  // sets the buttons and repaints, and does nothing else.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"LoadContestBandPlan", "EnableRttyQtcButtons 0",
                                                  "RepaintView"}));
}

TEST_F(SelectContestTest, UserContestsChooseTheirFileOrFallBackToContest0) {
  // The file gives points for 14 MHz only. That 3 goes to both the phone and the other table,
  // while 21 MHz, which it does not mention, keeps 1.
  folder.Write("my contest.md", "01 Tokyo\r\n%P14M 3\r\n%K 1\r\n%M 1\r\n");
  userFile = folder.File("my contest.md");
  state.serialMode = 1;
  Select(14);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("ﾕｰｻﾞ定義ﾏﾙﾁのﾌｧｲﾙ(*.MD)を指定してください"));
  EXPECT_EQ(state.contestNo, 14);
  EXPECT_EQ(state.buttonText, J("ﾕｰｻﾞ定義 ") + "my contest");
  EXPECT_EQ(ini.GetString("CurrentData", "MultiUSERTEST"), *userFile);
  EXPECT_EQ(state.points.phone[kBand14], 3);
  EXPECT_EQ(state.points.other[kBand21], 1);
  EXPECT_EQ(state.pointTwice, 1);
  EXPECT_EQ(state.dupeMode, 1);
  EXPECT_EQ(ini.GetInt("CurrentData", "DupeMode", -1), 1);
  EXPECT_EQ(ini.GetInt("PointCW", "14MHz", -1), 3);
  EXPECT_EQ(ini.GetInt("CurrentData", "SMode", -1), 0);
  EXPECT_EQ(ini.GetInt("CurrentData", "Multi", -1), 14);

  // No file is chosen this time, so contest 16 is given up for contest 0 and its name, number and
  // points replace those of contest 14.
  userFile.reset();
  const ContestSelectResult r = Select(16);
  EXPECT_EQ(box.shown().back().text, J("ﾕｰｻﾞ定義ﾏﾙﾁ(点数付)のﾌｧｲﾙ(*.MD)を指定してください"));
  EXPECT_EQ(state.contestNo, 0);
  EXPECT_EQ(state.buttonText, GetContestName(0));
  EXPECT_EQ(ini.GetInt("CurrentData", "Multi", -1), 0);
  EXPECT_EQ(state.points.phone[kBand14], 1);  // no file read; values back to 1
  EXPECT_TRUE(Has(r, ContestRequestKind::kClearBearing));
}

// The folder and extension are dropped from the path. For contest 16 a three-letter title follows
// the prefix but a 20-letter one replaces it; contest 14 keeps its prefix at the same length.
TEST(UserContestButtonText, LongPointsFileTitlesStandAlone) {
  EXPECT_EQ(UserContestButtonText(16, "/x/abc.md"), J("ﾕｰｻﾞ定義点数付 ") + "abc");
  const std::string longTitle(20, 'a');
  EXPECT_EQ(UserContestButtonText(16, "/x/" + longTitle + ".md"), longTitle);
  EXPECT_EQ(UserContestButtonText(14, "/x/" + longTitle + ".md"), J("ﾕｰｻﾞ定義 ") + longTitle);
}

}  // namespace
}  // namespace qbx
