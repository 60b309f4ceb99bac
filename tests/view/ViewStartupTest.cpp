/*
 * Checks what the view does when it starts: whether the last log is reloaded, which ports, windows
 * and timers come up, and how bad settings or QSOs are reported. A test puts settings in ini and
 * QSOs in doc or in the latest-data copy, calls StartView, then reads the outcome from form,
 * links, factory, timers, box and dialog. The shared state remembers what a start has done, so a
 * test that needs a further start assigns a fresh ViewStartupState first. Calling
 * startup->OnInitialUpdate directly repeats the update within the same run instead.
 */
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "view/ViewStartupFixture.h"

namespace qbx::test {
namespace {

// 2024-07-03 18:46:40 JST.
constexpr std::int64_t kNow = 1720000000;

// The window is open at its far end: a close 86399 seconds before now reopens, one 86400 seconds
// before does not. The close time must be exactly 14 digits, so a leading space fails like a
// missing digit.
TEST(ShouldReopenLatestData, OnlyAFourteenDigitCloseTimeWithin24Hours) {
  struct Case {
    const char* closeTime;
    std::int64_t now;
    bool commandLine;
    int qsoData24h;
    bool reopen;
  } cases[] = {
      {"20240703184640", kNow, false, 1, true},
      {"20240702184641", kNow, false, 1, true},           // 23:59:59 ago
      {"20240702184640", kNow, false, 1, false},          // exactly 24 hours ago
      {"20240702184639", kNow, false, 1, false},
      {"2024070318464", kNow, false, 1, false},           // 13 characters
      {"202407031846400", kNow, false, 1, false},         // 15 characters
      {"2024070318464a", kNow, false, 1, false},          // a non-digit
      {" 20240703184640", kNow, false, 1, false},
      {"", kNow, false, 1, false},
      {"20240703184640", kNow, true, 1, false},           // a log on the command line
      {"20240703184640", kNow, false, 0, false},          // QSOdata24h off
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShouldReopenLatestData(c.commandLine, c.qsoData24h, c.closeTime, c.now), c.reopen)
        << c.closeTime << " commandLine " << c.commandLine << " 24h " << c.qsoData24h;
}

// Gives the tests a previous run to come back to. The close name, and whether that log had unsaved
// changes, vary by test.
class ViewStartupTest : public ViewStartupFixture {
 protected:
  // The previous run: three QSOs left in the latest-data copy, closed an hour ago.
  void LeaveLatestData(const std::string& closeFname, int docMod) {
    // The order matters: SaveLatestData copies what doc holds now, and OnNewDocument then empties
    // doc, so three QSOs seen after StartView can only have come from the copy.
    AddQsos(3);
    ini.WriteInt("CurrentData", "QSOdata24h", 1);
    ASSERT_TRUE(backup.SaveLatestData());
    doc.OnNewDocument();
    ini.WriteString("CurrentData", "CloseTime", "20240703174640");
    ini.WriteString("CurrentData", "CloseFname", closeFname);
    ini.WriteInt("CurrentData", "CloseDocMod", docMod);
  }
};

// contest.lg8 is never written here, so the name comes from CloseFname and the QSOs from the copy.
// CloseDocMod 1 makes the reloaded log modified again; the next test passes 0 and expects it
// unmodified.
TEST_F(ViewStartupTest, ReloadsThePreviousLogUnderItsOwnName) {
  LeaveLatestData(JoinPath(folder.path(), "contest.lg8"), 1);
  StartView();
  EXPECT_EQ(doc.GetQsoList().size(), 3u);
  EXPECT_EQ(doc.GetPathName(), JoinPath(folder.path(), "contest.lg8"));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(list.RowCount(), 3);
  EXPECT_EQ(form.texts[form_ctl::kScoreBox], "3" + J("局"));
  EXPECT_EQ(state.LatestDataReopened, 1);
  EXPECT_EQ(state.InitialUpdatePending, 0);
}

TEST_F(ViewStartupTest, ReloadedLogWithoutNameIsTheDefaultLog) {
  LeaveLatestData("", 0);
  StartView();
  EXPECT_EQ(doc.GetQsoList().size(), 3u);
  EXPECT_EQ(doc.GetPathName(), JoinPath(folder.path(), "quelbr.lg8"));
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(ViewStartupTest, NoReloadWithALogOnTheCommandLineOrAnOldCloseTime) {
  LeaveLatestData("", 0);
  StartView(/*logOnCommandLine=*/true);
  EXPECT_TRUE(doc.GetQsoList().empty());
  // The flag is 1 although nothing was loaded: it says the reload question is settled for this
  // run, not that a log was reopened.
  EXPECT_EQ(state.LatestDataReopened, 1);

  // Without a fresh state the settled flag would carry over, and the old close time would not be
  // what keeps the log empty.
  ViewStartupState fresh;
  state = fresh;
  ini.WriteString("CurrentData", "CloseTime", "20240702184640");  // exactly 24 hours
  StartView();
  EXPECT_TRUE(doc.GetQsoList().empty());
}

// The close time alone would allow a reload, so the start does look for the copy; its absence must
// leave an empty log and still settle the flag.
TEST_F(ViewStartupTest, MissingLatestDataFileIsNoFailure) {
  ini.WriteInt("CurrentData", "QSOdata24h", 1);
  ini.WriteString("CurrentData", "CloseTime", "20240703174640");
  StartView();
  EXPECT_TRUE(doc.GetQsoList().empty());
  EXPECT_TRUE(box.shown().empty() || box.shown().front().text.find("fileが") == std::string::npos);
  EXPECT_EQ(state.LatestDataReopened, 1);
}

// Settings that open a keying port and reopen windows, with rig control on.
void StationWithPortsAndWindows(IniStore& ini) {
  // The numbers in the keys become window instances: bandmapdisp3 is band map 3 and Telnet2 is
  // Telnet 2. CW_PORT 1 with COM 3 is recorded as "1:COM3".
  ini.WriteInt("CW", "CW_PORT", 1);
  ini.WriteInt("CW", "COM", 3);
  ini.WriteInt("RIGCTL", "ONOFF", 1);
  ini.WriteInt("Window", "timer", 1);
  ini.WriteInt("Window", "SO2R", 1);
  ini.WriteInt("Window", "bandmapdisp3", 1);
  ini.WriteInt("Window", "Telnet2", 1);
  ini.WriteInt("Column", "Call", 120);
  ini.WriteInt("Column", "Rem", 33);
}

// Separates the steps done once per start (ports, country file, tooltips, windows) from those
// repeated by each update.
TEST_F(ViewStartupTest, SecondRunAfterTheSortOpensNothingAgain) {
  StationWithPortsAndWindows(ini);
  windowHost.rigOn = true;
  AddQsos(2);
  StartView();
  startup->OnInitialUpdate();  // the sort by time

  EXPECT_EQ(links.Count("OpenCwPort"), 1);
  EXPECT_EQ(links.openedPorts, std::vector<std::string>{"1:COM3"});
  EXPECT_EQ(links.Count("OpenCountryFile"), 1);
  EXPECT_EQ(links.Count("InitCwToneMonitor"), 1);
  EXPECT_EQ(form.Count("CreateTooltips"), 1);
  EXPECT_EQ(factory.Created(ChildWindowId::kTimer), 1);
  EXPECT_EQ(factory.Created(ChildWindowId::kSo2r), 1);
  EXPECT_EQ(factory.Created(ChildWindowId::kBandMap, 3), 1);
  EXPECT_EQ(factory.Created(ChildWindowId::kTelnet, 2), 1);
  EXPECT_EQ(factory.Created(ChildWindowId::kFreqList), 1);  // rig control on
  // Four windows come from the [Window] settings and the fifth is the frequency list, which rig
  // control brings up.
  EXPECT_EQ(factory.made.size(), 5u);

  // The list: eleven columns with the [Column] widths, the rows once.
  ASSERT_EQ(form.columns.size(), 11u);
  EXPECT_EQ(form.columns[3], 120);
  EXPECT_EQ(form.columns[10], 33);
  // Column 0 has no width in the settings and gets its default of 55.
  EXPECT_EQ(form.columns[0], 55);
  // Two rows, not four: the second fill replaces the first.
  EXPECT_EQ(list.RowCount(), 2);
  // Every run re-does the rest: the rig polling and CTS timers, the list fill.
  EXPECT_EQ(form.Count("ShowQsoListRows"), 2);
  EXPECT_TRUE(timers.IsRunning(12));
}

TEST_F(ViewStartupTest, ReloadRunOpensPortsAndWindowsOnce) {
  StationWithPortsAndWindows(ini);
  windowHost.rigOn = true;
  LeaveLatestData("", 0);
  StartView();
  EXPECT_EQ(doc.GetQsoList().size(), 3u);
  EXPECT_EQ(links.Count("OpenCwPort"), 1);
  EXPECT_EQ(factory.Created(ChildWindowId::kTimer), 1);
  // The columns are set twice within this one start because of the reload, while the port and the
  // timer window above are still opened once.
  EXPECT_EQ(form.Count("SetQsoListColumns"), 2);
  EXPECT_EQ(list.RowCount(), 3);
}

TEST_F(ViewStartupTest, EmptySettingsGiveTheDefaults) {
  StartView();
  EXPECT_EQ(form.CurrentBand(), 9);
  EXPECT_EQ(form.CurrentContest(), 0);
  EXPECT_EQ(form.CurrentMode(), 0);
  EXPECT_EQ(links.Count("OpenCwPort") + links.Count("Usbif4cwOpen") + links.Count("OpenWinKeyerPort"), 0);
  for (int id : {7, 9, 17, 18, 22}) EXPECT_FALSE(timers.IsRunning(id)) << id;
  EXPECT_TRUE(factory.made.empty());
  EXPECT_EQ(ini.GetString("PrintJARL", "Footer", "x"), "");
  // The fallback 0 differs from the expected 1, so this passes only if the key is really in the
  // settings after the start.
  EXPECT_EQ(ini.GetInt("CurrentData", "GraphRef", 0), 1);
  EXPECT_EQ(form.texts[form_ctl::kCancelButton], J("取消(F3)"));
  // The default locator RI95RI is valid.
  EXPECT_EQ(links.locators, std::vector<std::string>{"RI95RI"});
}

TEST_F(ViewStartupTest, RigPollingTimersRunWithTheirPeriods) {
  ini.WriteInt("RIGCTL", "IcomGet", 1);
  ini.WriteInt("RIGCTL", "IcomTime", 3);
  ini.WriteInt("RIGCTL", "KenwoodGet", 1);
  StartView();
  EXPECT_TRUE(timers.IsRunning(9));
  EXPECT_TRUE(timers.IsRunning(18));
  EXPECT_FALSE(timers.IsRunning(7));
  EXPECT_FALSE(timers.IsRunning(17));
}

// Each case fails at a different point: the COM port is not registered, the USB keyer gives no
// handle, or the port exists but will not open.
TEST_F(ViewStartupTest, KeyingPortFailuresAreReportedAndStartUpGoesOn) {
  struct Case {
    int port;
    bool present, opens;
    const char* message;
  } cases[] = {
      {1, false, true, "Serial CW送信用COM3 Port がレジストリに見つかりません"},
      {2, true, false, "USBIF4CWポートが開けません"},
      {3, true, false, "Winkey CW送信用COM3 Portが開けません"},
  };
  for (const Case& c : cases) {
    ViewStartupState fresh;
    state = fresh;
    box.Clear();
    ini.WriteInt("CW", "CW_PORT", c.port);
    ini.WriteInt("CW", "COM", 3);
    links.comPresent = c.present;
    links.portsOpen = c.opens;
    // A handle of -1 is how the USB keyer reports that it could not be opened.
    links.usbHandle = c.opens ? 1 : -1;
    StartView();
    ASSERT_FALSE(box.shown().empty()) << c.port;
    EXPECT_EQ(box.shown().front().text, J(c.message));
    // A cleared pending flag shows that the update ran to its end despite the message.
    EXPECT_EQ(state.InitialUpdatePending, 0);
    EXPECT_FALSE(state.usbKeyerOpen);
  }
}

TEST_F(ViewStartupTest, UserContestWithoutFileAsksAndCancelFallsBackToContestZero) {
  ini.WriteInt("CurrentData", "Multi", 14);
  // One character short of the four a stored path needs, so the user is asked. No answer is queued
  // for the dialog, which counts as a cancel.
  ini.WriteString("CurrentData", "MultiUSERTEST", "a.m");  // 3 characters
  StartView();
  ASSERT_FALSE(box.shown().empty());
  EXPECT_EQ(box.shown().front().text, J("ﾕｰｻﾞ定義ﾏﾙﾁのﾌｧｲﾙ(*.MD)を指定してください"));
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(dialog.requests[0].title, J("読み込むユーザ定義ファイルを指定してください"));
  // The fallback of -1 proves that contest 0 was written back to the settings, not just shown on
  // the form.
  EXPECT_EQ(ini.GetInt("CurrentData", "Multi", -1), 0);
  EXPECT_EQ(form.CurrentContest(), 0);
}

TEST_F(ViewStartupTest, UserContestFileChosenOrStored) {
  ini.WriteInt("CurrentData", "Multi", 16);
  dialog.Answer(std::string("/data/contests/myrally.md"));
  StartView();
  EXPECT_EQ(box.shown().front().text, J("ﾕｰｻﾞ定義ﾏﾙﾁ(点数付)のﾌｧｲﾙ(*.MD)を指定してください"));
  EXPECT_EQ(ini.GetString("CurrentData", "MultiUSERTEST", ""), "/data/contests/myrally.md");
  // The label takes the file name without folder and extension, so /data/contests/myrally.md shows
  // as myrally.
  EXPECT_EQ(form.texts[form_ctl::kContestLabel], J("ﾕｰｻﾞ定義点数付 ") + "myrally");
  EXPECT_EQ(form.CurrentContest(), 16);

  // With a stored path of 4 characters or more nothing is asked, even for a missing file.
  box.Clear();
  startup->OnInitialUpdate();
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(dialog.requests.size(), 1u);
}

// PM9 has a wrong length. PZ95 fails because the first pair of letters runs from A to R, and
// PM95ZZ because the last pair runs from A to X.
TEST_F(ViewStartupTest, OwnLocatorIsUpperCasedAndChecked) {
  struct Case {
    const char* stored;
    const char* accepted;  // nullptr: refused with the message
    const char* message;
  } cases[] = {
      {"pm95", "PM95", nullptr},
      {"pm95tq", "PM95TQ", nullptr},
      {"PM9", nullptr, "自局のGridLocatorが異常です"},
      {"PZ95", nullptr, "自局の4桁のGridLocatorが不正です"},
      {"PM95ZZ", nullptr, "自局の6桁のGridLocatorが不正です"},
  };
  for (const Case& c : cases) {
    ViewStartupState fresh;
    state = fresh;
    box.Clear();
    links.locators.clear();
    ini.WriteString("MYLOC", "GL", c.stored);
    StartView();
    if (c.accepted) {
      EXPECT_EQ(links.locators, std::vector<std::string>{c.accepted}) << c.stored;
      EXPECT_TRUE(box.shown().empty()) << c.stored;
    } else {
      // A refused locator must not be passed on at all.
      EXPECT_TRUE(links.locators.empty()) << c.stored;
      ASSERT_EQ(box.shown().size(), 1u) << c.stored;
      EXPECT_EQ(box.shown().front().text, J(c.message));
    }
  }
}

TEST_F(ViewStartupTest, OldRuleFlagFollowsTheFirstQsoAndStaysOffForAnEmptyLog) {
  ini.WriteInt("CurrentData", "Multi", 1);  // a JARL main contest
  // Set beforehand, so that the empty log has to clear the flag and not merely leave it alone.
  state.oldRuleFlag = 1;
  StartView();
  EXPECT_EQ(state.oldRuleFlag, 0);  // empty log

  doc.AppendQso(Qso("JA1AAA", 1419951600));  // 2014-12-31 00:00 JST
  // A 2024 QSO after the 2014 one shows that only the first QSO decides.
  doc.AppendQso(Qso("JA1AAB", 1720000000));
  startup->OnInitialUpdate();
  EXPECT_EQ(state.oldRuleFlag, 1);

  doc.OnNewDocument();
  // One day after the earlier first QSO, this is the first second of 2015 in JST, where the old
  // rule no longer applies.
  doc.AppendQso(Qso("JA1AAC", 1420038000));  // 2015-01-01 00:00 JST
  startup->OnInitialUpdate();
  EXPECT_EQ(state.oldRuleFlag, 0);
}

// Counts go by band, not by QSO: the two QSOs on band 2 cause one recount.
TEST_F(ViewStartupTest, ScoresAreRecountedForEveryBandOfTheLog) {
  doc.AppendQso(Qso("JA1AAA", kNow, 2));
  doc.AppendQso(Qso("JA1AAB", kNow, 4));
  doc.AppendQso(Qso("JA1AAC", kNow, 2));
  StartView();
  // bands 2 and 4, then the current band 9
  EXPECT_EQ(form.Count("RecalcBandPoints"), 3);
  EXPECT_EQ(form.Count("MultiCaptionDispatch"), 3);
}

TEST_F(ViewStartupTest, QsosWithABadBandAreReportedOneByOneAndNotRecounted) {
  doc.AppendQso(Qso("JA1AAA", kNow, 4));
  for (const char* call : {"JA1AAB", "JA1AAC", "JA1AAD"}) doc.AppendQso(Qso(call, kNow, kBandNone));
  box.Clear();
  StartView();
  int reports = 0;
  // Counts just this text, so other start-up messages do not disturb the total of one report per
  // bad QSO.
  for (const auto& s : box.shown()) reports += s.text == J("ファイルから読み込んだログデータの周波数がおかしい！！") ? 1 : 0;
  EXPECT_EQ(reports, 3);
  EXPECT_EQ(form.recounted, (std::vector<BandCode>{4, 9}));  // the log's band, then the current one
}

}  // namespace
}  // namespace qbx::test
