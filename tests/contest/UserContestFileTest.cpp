// User-defined contest files: the directive readers, the check of a points file, loading a
// chosen file and the names kept out of the chooser.
#include <gtest/gtest.h>

#include "contest/ContestCatalogue.h"
#include "contest/ContestSelectFakes.h"
#include "contest/UserContestFile.h"
#include "contest/UserContestLoad.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

using contest_test::RecordingSelectionHost;

struct Directives {
  int dupe = 0, twice = 0, sameDay = 0;
  PointValues other{}, phone{};
  Directives() {
    // Points start at 1 for every band, so a band that no directive touched can be told from one
    // that was set.
    other.fill(1);
    phone.fill(1);
  }
};

// Each call starts from fresh defaults, so nothing carries over from one text to the next. The
// reader changes just the values its directives name.
Directives Points(std::string_view text) {
  Directives d;
  ApplyUserContestPointDirectives(text, d.dupe, d.twice, d.other, d.phone, d.sameDay);
  return d;
}

TEST(UserContestDirectives, PointValuesPerBandAndMode) {
  // Without a closing C or P, a directive sets both the phone and the other points of the band.
  Directives d = Points("%P14M 3\r\n");
  for (int b = 0; b < kBandCount; ++b) {
    EXPECT_EQ(d.phone[b], b == kBand14 ? 3 : 1) << b;
    EXPECT_EQ(d.other[b], b == kBand14 ? 3 : 1) << b;
  }
  // Without a band word the value goes to all bands. The closing C limits it to the other modes
  // and the closing P to phone, so "%P7MP 5" leaves other[kBand7] at the 2 set by "%PC 2".
  d = Points("%PC 2\n%P7MP 5\n");
  for (int b = 0; b < kBandCount; ++b) {
    EXPECT_EQ(d.phone[b], b == kBand7 ? 5 : 1) << b;
    EXPECT_EQ(d.other[b], 2) << b;
  }
  // Band words of every kind, lower case accepted; "%P10M" is 10 MHz, "%P10G" 10 GHz.
  d = Points("%p1r9mc 4\n%P10M 6\n%P10GP 7\n%P136K 8\n%P2400MC 9\n%PP 2\n%P248GC 11");
  // Directives apply in file order and the later one wins. "%P10M 6" sets both arrays, then "%PP
  // 2" puts phone back to 2 on every band, which also replaces the 7 from "%P10GP 7". The other
  // points of 10 GHz were never set and stay at 1. The last directive counts without a line end.
  EXPECT_EQ(d.other[kBand1R9], 4);
  EXPECT_EQ(d.phone[kBand1R9], 2);
  EXPECT_EQ(d.phone[kBand10], 2);  // "%PP" came later
  EXPECT_EQ(d.other[kBand10], 6);
  EXPECT_EQ(d.phone[kBand10G], 2);
  EXPECT_EQ(d.other[kBand10G], 1);
  EXPECT_EQ(d.other[kBand136K], 8);
  EXPECT_EQ(d.other[kBand2400], 9);
  EXPECT_EQ(d.other[kBand248G], 11);
}

TEST(UserContestDirectives, DupeSameDayAndFactorWithTheirLimits) {
  Directives d = Points("%M 1\n%D 1\n%K 4\n");
  EXPECT_EQ(d.dupe, 1);
  EXPECT_EQ(d.sameDay, 1);
  EXPECT_EQ(d.twice, 4);
  d = Points("%M 2\n%D 7\n%K x\n%P14M -3\n");  // out of range or not all digits: ignored
  EXPECT_EQ(d.dupe, 0);
  EXPECT_EQ(d.sameDay, 0);
  EXPECT_EQ(d.twice, 0);
  EXPECT_EQ(d.phone[kBand14], 1);
  // Pairs are read over the whole file: an odd line shifts the pairing after it.
  d = Points("01 Tokyo Extra\n%K 2\n");
  // The words pair up as "01 Tokyo", "Extra %K" and a lone "2", so %K is read as a value and not
  // as a directive.
  EXPECT_EQ(d.twice, 0);
}

TEST(UserContestDirectives, PointsFileSettings) {
  int dupe = 0, twice = 0, sameDay = 0;
  // In a points file a setting fills a row of three words: %X, the letter, the value. "K K 9" does
  // not begin with %X, so twice keeps the 2 from "%X K 2".
  ApplyUserContestSettingDirectives("01 A 3\n%X K 2\n%X M 1\n%X D 5\nK K 9\n02 B 1\n", dupe,
                                    twice, sameDay);
  EXPECT_EQ(twice, 2);
  EXPECT_EQ(dupe, 1);
  EXPECT_EQ(sameDay, 5);
}

TEST(UserContestFile, PointsFileRecognitionAndCheck) {
  // The third word of the rows must be a number, and one such row is not enough for the file to be
  // recognised.
  EXPECT_TRUE(LooksLikeUserContestPointsFile("01 A 3\n02 B 4\n03 C 5\n"));
  EXPECT_FALSE(LooksLikeUserContestPointsFile("01 A\n02 B\n03 C\n"));
  EXPECT_FALSE(LooksLikeUserContestPointsFile("01 A 3\n"));

  ScriptedMessageBox box;
  // A good file returns 1 and shows no message, even when its last line has no line end.
  EXPECT_EQ(CheckUserContestPoints("01 A 3\n02 B 4\n03 C 5\n04 D 6", box), 1);
  EXPECT_TRUE(box.shown().empty());

  EXPECT_EQ(CheckUserContestPoints("01 A 3\n02 B 4\n03 C 5\n04 D Name\n", box), 0);
  // Must stop the test on failure, because the next check reads the first message.
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text,
            J("ユーザ定義コンテスト(点数付き)のファイル内容に異常があります。\r\n"
              "「04」「D」の次の文字列が点数(数字)ではありません。\r\n"));

  // A one-character code joined to its name by a full-width space reads as one word.
  box.Clear();
  const std::string joined = "A" + J("　東京");
  // 0x81 0x40 is the full-width space in CP932. The extra hint depends on these bytes coming right
  // after a one-byte code, so their position is checked first.
  ASSERT_EQ(static_cast<unsigned char>(joined[1]), 0x81);
  ASSERT_EQ(static_cast<unsigned char>(joined[2]), 0x40);
  EXPECT_EQ(CheckUserContestPoints("01 A 3\n" + joined + " 5\nB " + J("大阪") + " 3\n", box), 0);
  const std::string text = box.shown().at(0).text;
  EXPECT_NE(text.find(J("「") + joined + J("」「5」の次の文字列")), std::string::npos);
  EXPECT_NE(text.find("\r\n" + J("「") + joined + J("」について全角スペースが文字の区切りに使用されているようです。")),
            std::string::npos);

  // The same bytes elsewhere in the word do not add that part.
  box.Clear();
  const std::string later = "AB" + J("　東京");
  // The row still fails in the same way, but here the space starts at byte 2 instead of byte 1, so
  // the message comes without the hint.
  EXPECT_EQ(CheckUserContestPoints("01 A 3\n" + later + " 5\nB " + J("大阪") + " 3\n", box), 0);
  EXPECT_EQ(box.shown().at(0).text.find(J("全角スペース")), std::string::npos);
}

TEST(UserContestFile, OwnListFilesAreNotUserContests) {
  // The case of the name does not matter, and the number before JCCG has limits: 01 and 47 belong
  // to the program's own lists, while 48 below counts as a user contest.
  for (const char* name : {"DXCC.MD", "dxcc.md", "13JCCG.md", "13jccg.MD", "01JCCG.MD", "47JCCG.MD",
                           "kcjconv.md", "osaka.MD"}) {
    EXPECT_EQ(IsUserContestFileName(name), -1) << name;
  }
  EXPECT_EQ(IsUserContestFileName(J("静岡県市町村.md")), -1);
  EXPECT_EQ(IsUserContestFileName(J("愛・地球博記念(点数付).MD")), -1);
  // The extension is part of the match, so "DXCC.txt" and a bare "DXCC" are not taken for the
  // program's own DXCC list.
  for (const char* name : {"mycontest.md", "48JCCG.MD", "DXCC.txt", "DXCC"}) {
    EXPECT_EQ(IsUserContestFileName(name), 1) << name;
  }
}

// Gives each test its own folder, settings file, scripted message box and selection state. The
// folder must be declared before ini, because members are built in that order and the path of ini
// comes from it.
class LoadUserContestTest : public ::testing::Test {
 protected:
  LoadUserContestTest() : ini(folder.File("quelbrix.ini")) {}
  // The chosen file is passed through the settings as a full path without extension; the loader
  // finds the .md file itself.
  void Choose(const std::string& titleWithoutExtension) {
    ini.WriteString("Temp", "UserFile", folder.File(titleWithoutExtension));
  }
  // The handler returns a new state, which is stored back so that a test can load several files in
  // a row, as the program would see them. The requests stay in the returned result.
  ContestSelectResult Load(std::int64_t wParam = 1) {
    ContestSelectResult r = OnLoadUserContest(state, wParam, env);
    state = r.state;
    return r;
  }

  TempFolder folder;
  IniStore ini;
  ScriptedMessageBox box;
  ContestSetupEnv env{ini, box, {}};
  ContestSetupState state;
};

TEST_F(LoadUserContestTest, PlainListBecomesContest14WithItsDirectives) {
  folder.Write("club.md", "01 A\n02 B\n%P14M 3\n%K 1\n");
  Choose("club");
  // These starting values differ from the expected ones, so the checks below prove that the load
  // replaced them: contest 7 becomes 14, serial mode 1 becomes 0 and factor 5 becomes 1.
  state.contestNo = 7;
  state.serialMode = 1;
  state.pointTwice = 5;
  const ContestSelectResult r = Load();
  EXPECT_EQ(state.contestNo, 14);
  EXPECT_EQ(state.buttonText, J("ﾕｰｻﾞ定義 ") + "club");
  EXPECT_EQ(ini.GetString("CurrentData", "MultiUSERTEST"), folder.File("club.md"));
  EXPECT_EQ(ini.GetInt("CurrentData", "Multi", -1), 14);
  EXPECT_EQ(ini.GetInt("CurrentData", "SMode", -1), 0);
  EXPECT_EQ(ini.GetInt("Point", "twice", -1), 1);
  EXPECT_EQ(ini.GetInt("PointPhone", "14MHz", -1), 3);
  // The file sets points for 14 MHz alone; the other bands are written too, with the default of 1.
  EXPECT_EQ(ini.GetInt("PointPhone", "7MHz", -1), 1);

  RecordingSelectionHost host;
  // Loading does not touch the windows; it returns requests, and applying them to a recording host
  // shows which calls follow and in what order.
  ApplyContestRequests(r.requests, host);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"ShowContestName", "ClearBearing", "ReopenMultiWindows"}));
}

TEST_F(LoadUserContestTest, PointsFileBecomesContest16OrFallsBackOnABadLine) {
  folder.Write("pts.MD", "01 A 3\r\n02 B 4\r\n03 C 5\r\n%X K 2\r\n");
  Choose("pts");  // the name on disk differs in case
  Load();
  EXPECT_EQ(state.contestNo, 16);
  EXPECT_EQ(state.pointTwice, 2);
  EXPECT_EQ(state.buttonText, J("ﾕｰｻﾞ定義点数付 ") + "pts");

  // The first three rows make this look like a points file, so it is checked as one and fails at
  // row 4. It does not fall back to a plain list, contest 14, but to contest 0.
  folder.Write("bad.md", "01 A 3\n02 B 4\n03 C 5\n04 D Name\n");
  Choose("bad");
  Load();
  EXPECT_EQ(state.contestNo, 0);
  EXPECT_EQ(ini.GetInt("CurrentData", "Multi", -1), 0);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_NE(box.shown()[0].text.find(J("「04」「D」")), std::string::npos);
  // The factor 2 from the file loaded before must not survive a rejected file.
  EXPECT_EQ(state.pointTwice, 0);
}

TEST_F(LoadUserContestTest, AFileThatIsGoneGivesContest0AndOtherMessagesDoNothing) {
  state.contestNo = 14;
  Choose("vanished");
  const ContestSelectResult r = Load();
  EXPECT_EQ(state.contestNo, 0);
  EXPECT_EQ(state.buttonText, GetContestName(0));
  EXPECT_EQ(ini.GetInt("CurrentData", "Multi", -1), 0);
  ASSERT_EQ(r.requests.size(), 2u);
  EXPECT_EQ(r.requests[1].kind, ContestRequestKind::kReopenMultiWindows);

  state.contestNo = 5;
  // With -1 the handler asks for nothing and leaves the state alone, so contest 5 stays.
  EXPECT_TRUE(Load(-1).requests.empty());
  EXPECT_EQ(state.contestNo, 5);
}

TEST_F(LoadUserContestTest, DirectivesReloadAndChooserFolder) {
  // No contest file is stored yet, so the folder passed in is returned.
  EXPECT_EQ(UserContestChooserFolder(ini, "/prog/"), "/prog/");
  folder.Write("c.md", "%P21M 4\n%M 1\n");
  // The path is written straight to the settings, so the reload has to find the file there without
  // a choice or a load before it.
  ini.WriteString("CurrentData", "MultiUSERTEST", folder.File("c.md"));
  EXPECT_EQ(UserContestChooserFolder(ini, "/prog/"), folder.path() + "/");
  ReloadUserContestDirectives(state, ini);
  EXPECT_EQ(state.points.other[kBand21], 4);
  EXPECT_EQ(state.dupeMode, 1);
  // A double-byte character whose second byte is a backslash is not a separator.
  ini.WriteString("CurrentData", "MultiUSERTEST", "C:\\" + J("表") + "x.md");
  // 表 is 0x95 0x5C in CP932. Searching for the last backslash byte by byte would stop inside that
  // character and return part of the file name.
  EXPECT_EQ(UserContestChooserFolder(ini, "/prog/"), "C:\\");
}

}  // namespace
}  // namespace qbx
