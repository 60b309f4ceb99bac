// The score window in the whole program: the menu command recounts and shows the sheet, the
// start-up and the position reset open it through the recount, its close is remembered at the
// end, the point settings write their keys and make an open window anew, the official contest
// name in the caption and the copy, the output-limit warning and the target's removal.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>

#include "app/LogFile.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"
#include "platform/Files.h"
#include "scoring/ScoringComponent.h"
#include "scoring/ui/DlgPSet.h"
#include "scoring/ui/PointDispQt.h"
#include "support/TestKeys.h"
#include "windows/ChildWindows.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/ProgramMultiWindows.h"
#include "program/ProgramScoreWindows.h"
#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "platform/IniStore.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "windows/WindowPlacement.h"

namespace qbx {
namespace {

using namespace test_keys;

CQsoData Qso(const char* call, BandCode band, ModeCode mode, const char* rcvd, std::int64_t time = 1767225600) {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(band);
  q.SetMode(mode);
  q.SetSent("59913M");
  q.SetRcvd(rcvd);
  q.SetTime(time);
  return q;
}

class ProgramScoreWindow : public ProgramFixture {
 protected:
  // A log of contest `contest` with the QSOs given; its file name.
  std::string WriteLog(int contest, BandCode band, const QsoList& qsos) {
    const std::string log = folder.File("test.lg8");
    LogHeader header;
    header.entry.contest = contest;
    header.entry.band = band;
    header.phonePoints.fill(1);
    header.cwPoints.fill(1);
    EXPECT_TRUE(WriteFileAtomic(log, *BuildLogFile(qsos, header, '8')));
    return log;
  }
  std::string Contest1Log() {
    return WriteLog(1, kBand7, {Qso("JA1AAA", kBand7, kModeCW, "59910M"), Qso("JA1BBB", kBand7, kModeCW, "59911M"),
                                Qso("JA1CCC", kBand14, kModeCW, "59910M")});
  }
  ProgramScoreWindows& Score() { return program->ScoreWindows(); }
  CPointDisp* Window() { return Score().PointWindow(); }
  void Command(int command) {
    program->FrameView().OnCommand(command);
    QApplication::processEvents();
  }
  int Key(const char* section, const char* key) { return ini->GetInt(section, key, -1); }
};

const std::string kContest1Text = "  Band   QSOs   Pts  Multi\r\n 7MHz       2     2    2\r\n 14MHz      1     1    1\r\n" +
                                  std::string(26, '-') + "\r\n Total      3     3    3\r\n\r\n\r\nScore : 3x3=9";

TEST_F(ProgramScoreWindow, TheMenuCommandRecountsAndShowsTheSheetWithTheTarget) {
  const std::string log = Contest1Log();
  WriteSettings("[CurrentData]\r\nMulti=1\r\nFrequency=2\r\nMode=0\r\nTargetPoint=100\r\n");
  StartProgram(log);
  QApplication::processEvents();
  ASSERT_EQ(Window(), nullptr);
  // The totals are emptied: the window's opening recounts every band of the log.
  program->Scoring().ClearBandScores();
  QAction* show = program->Frame().MenuAction(32818);
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->text(), QString::fromUtf8("点数表示"));
  show->trigger();
  QApplication::processEvents();
  CPointDisp* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Key("Window", "pointdisp"), 1);
  const PointDispPaint p = w->Render();
  EXPECT_EQ(p.text, kContest1Text + J("点") + "\r\n" + J(" 目標 100点 9.0%") + "\r\n");
  const int h = w->LineHeight();
  ASSERT_EQ(p.lines.size(), 7u);
  EXPECT_EQ(p.lines[5].y, 5 * h + h / 3);
  EXPECT_EQ(p.lines[6].y, 6 * h + h / 3);
  EXPECT_EQ(p.caption, "Points");
  EXPECT_EQ(w->PointColour(), 16711680u);
  // The focus is back in the Call box.
  EXPECT_EQ(program->View().State().currentBox, kBoxCall);

  // 目標消去: the target line goes and the key is 0.
  w->OnCommand(point_cmd::kClearTarget);
  EXPECT_EQ(Key("CurrentData", "TargetPoint"), 0);
  EXPECT_EQ(w->Render().text.find(J("目標")), std::string::npos);
}

TEST_F(ProgramScoreWindow, OpenAtStartThroughTheRecountAndTheResetPutsItBackAtItsDefaultPlace) {
  const std::string log = Contest1Log();
  WriteSettings("[CurrentData]\r\nMulti=1\r\nFrequency=2\r\nMode=0\r\n[Window]\r\npointdisp=1\r\n"
                "[Settings]\r\npointleft=40\r\npointtop=50\r\npointright=300\r\npointbottom=250\r\n");
  StartProgram(log);
  QApplication::processEvents();
  CPointDisp* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Render().text.substr(0, kContest1Text.size()), kContest1Text);
  // No placeholder window for the slot.
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->isVisible() && top->windowTitle() == QString("point")) << "placeholder window";

  // The reset recounts too.
  program->Scoring().ClearBandScores();
  Command(33061);
  CPointDisp* again = Window();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, w);
  EXPECT_EQ(again->Render().text.substr(0, kContest1Text.size()), kContest1Text);
  EXPECT_EQ(Key("Settings", "pointleft"), 0);
  EXPECT_EQ(Key("Settings", "pointtop"), 0);
  EXPECT_EQ(Key("Settings", "pointright"), 128);
  EXPECT_EQ(Key("Settings", "pointbottom"), 108);
  const WinRect placed = WindowRectOf(again);
  EXPECT_EQ(placed.left, 0);
  EXPECT_EQ(placed.top, 0);

  // Ending with the window open keeps [Window] pointdisp 1.
  ASSERT_TRUE(program->Frame().close());
  StopProgram();
  EXPECT_EQ(IniStore(folder.File("quelbrix.ini")).GetInt("Window", "pointdisp", -1), 1);
}

TEST_F(ProgramScoreWindow, ClosingTheWindowIsRememberedAndAMinimisedCloseKeepsTheRectangle) {
  WriteSettings("[CurrentData]\r\nMulti=1\r\n[Window]\r\npointdisp=1\r\n"
                "[Settings]\r\npointleft=40\r\npointtop=50\r\npointright=300\r\npointbottom=250\r\n");
  StartProgram();
  CPointDisp* w = Window();
  ASSERT_NE(w, nullptr);
  w->showMinimized();
  QApplication::processEvents();
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(Key("Settings", "pointleft"), 40);
  EXPECT_EQ(Key("Settings", "pointbottom"), 250);
  // Nothing made anew by a change of the log while it is closed.
  program->MultiWindows().OnViewPoints(true);
  EXPECT_EQ(Window(), nullptr);
  ASSERT_TRUE(program->Frame().close());
  StopProgram();
  EXPECT_EQ(IniStore(folder.File("quelbrix.ini")).GetInt("Window", "pointdisp", -1), 0);
}

TEST_F(ProgramScoreWindow, PointSettingsWriteTheirKeysOnOkAndCancelAndMakeTheOpenWindowAnew) {
  WriteSettings("[CurrentData]\r\nMulti=1\r\nTargetPoint=50\r\n");
  StartProgram();
  QAction* set = program->Frame().MenuAction(32820);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->text(), QString::fromUtf8("点数セット"));

  // Cancel with no window: the keys are written as they were.
  int runs = 0;
  PointSetValues seen;
  Score().SetPointSetRunner([&](PointSetValues& v, int, std::function<PointSetValues()>) {
    ++runs;
    seen = v;
    return false;
  });
  set->trigger();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(seen.coefficient, 1);
  EXPECT_EQ(seen.target, 50);
  EXPECT_EQ(Key("PointPhone", "7MHz"), 1);
  EXPECT_EQ(Key("Point", "twice"), 0);
  EXPECT_EQ(Window(), nullptr);

  // OK: set-all 3 and 5, coefficient 2, target 1000; the open window is made anew.
  Command(32818);
  CPointDisp* before = Window();
  ASSERT_NE(before, nullptr);
  Score().SetPointSetRunner([](PointSetValues& v, int, std::function<PointSetValues()>) {
    v.points.phone.fill(3);
    v.points.other.fill(5);
    v.coefficient = 2;
    v.target = 1000;
    return true;
  });
  before->OnCommand(point_cmd::kPointSettings);
  QApplication::processEvents();
  for (const char* band : {"1.9MHz", "7MHz", "430MHz", "136kHz"}) {
    EXPECT_EQ(Key("PointPhone", band), 3) << band;
    EXPECT_EQ(Key("PointCW", band), 5) << band;
  }
  EXPECT_EQ(Key("Point", "twice"), 1);
  EXPECT_EQ(Key("CurrentData", "TargetPoint"), 1000);
  EXPECT_EQ(program->Scoring().PointTwice(), 1);
  ASSERT_NE(Window(), nullptr);
  EXPECT_NE(Window(), before);

  // Cancel with the window open: made anew all the same.
  before = Window();
  Score().SetPointSetRunner([](PointSetValues&, int, std::function<PointSetValues()>) { return false; });
  Command(32820);
  EXPECT_NE(Window(), before);
  EXPECT_EQ(Key("PointCW", "14MHz"), 5);
}

TEST_F(ProgramScoreWindow, TheUserContestButtonsValuesStayAfterCancel) {
  std::ofstream(folder.File("mine.md"), std::ios::binary) << "%P7MP 4\r\n%P7MC 6\r\n%K 3\r\n01 A\r\n";
  WriteSettings("[CurrentData]\r\nMulti=14\r\nMultiUSERTEST=" + folder.File("mine.md") + "\r\n");
  StartProgram();
  int contestSeen = -1;
  Score().SetPointSetRunner([&](PointSetValues&, int contest, std::function<PointSetValues()> read) {
    contestSeen = contest;
    read();
    return false;
  });
  Command(32820);
  EXPECT_EQ(contestSeen, 14);
  // Whatever the file set is in the scoring and the keys, though the dialog was cancelled.
  const PointTables& p = program->Scoring().Totals().pointValues;
  EXPECT_EQ(p.phone[kBand7], 4);
  EXPECT_EQ(p.other[kBand7], 6);
  EXPECT_EQ(program->Scoring().PointTwice(), 3);
  EXPECT_EQ(Key("PointPhone", "7MHz"), 4);
  EXPECT_EQ(Key("PointCW", "7MHz"), 6);
  EXPECT_EQ(Key("Point", "twice"), 3);
}

TEST_F(ProgramScoreWindow, TheOfficialNameGoesIntoTheCaptionAndTheCopyAndAnotherContestClearsIt) {
  std::ofstream(folder.File("cname.txt"), std::ios::binary)
      << Utf8ToCp932("1 ALL JA1 CONTEST\r\n1 ALL JA1 (old)\r\n7 CQ WW\r\n");
  WriteSettings("[CurrentData]\r\nMulti=1\r\nQsoWindowMulFlag=1\r\n[MYLOC]\r\nCALL=JA1ZZZ\r\n");
  StartProgram();
  Command(32818);
  CPointDisp* w = Window();
  ASSERT_NE(w, nullptr);
  const std::string empty = w->Render().text;
  EXPECT_NE(empty.find(" Total      0     0    0"), std::string::npos);
  EXPECT_NE(empty.find("Score : 0x0=0"), std::string::npos);
  EXPECT_EQ(w->Render().caption, "Points");

  // Copy with heading on an empty log: several names and Cancel take the first; no year.
  int asked = 0;
  Score().SetNameChooser([&asked](const std::vector<std::string>& names) -> std::optional<int> {
    ++asked;
    EXPECT_EQ(names.size(), 2u);
    return std::nullopt;
  });
  w->OnCommand(point_cmd::kCopyTextWithHeading);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(QApplication::clipboard()->text(),
            FromCp932(" CALL : JA1ZZZ\r\n CONTEST : ALL JA1 CONTEST\r\n\r\n" + empty));
  const std::string year = std::to_string(LocalFields(clock.NowUtc()).year);
  EXPECT_EQ(w->Render().caption, "ALL JA1 CONTEST " + year);
  w->OnCommand(point_cmd::kCopyText);
  EXPECT_EQ(QApplication::clipboard()->text(), FromCp932(empty));

  // Another contest chosen in the selection dialog empties the name.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer] {
    if (QWidget* m = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      m->findChild<QRadioButton*>("c563")->click();  // All Asian DX (8)
      m->findChild<QPushButton*>("c1")->click();
    }
  });
  timer->start();
  static_cast<QPushButton*>(program->Form().Control(kCtlContestName))->click();
  QApplication::processEvents();
  ASSERT_EQ(program->View().State().contest, 8);
  EXPECT_EQ(program->View().State().officialContestName, "");
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->Render().caption, "Points");

  // A contest without a name: nothing chosen, the caption stays.
  Score().SetNameChooser([&asked](const std::vector<std::string>&) -> std::optional<int> {
    ++asked;
    return 0;
  });
  Window()->OnCommand(point_cmd::kShowContestName);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Window()->Render().caption, "Points");
}

TEST_F(ProgramScoreWindow, TheCaptionYearIsThatOfTheLogsFirstQso) {
  std::ofstream(folder.File("cname.txt"), std::ios::binary) << "1 ALL JA1\r\n";
  // 2025-12-31 12:00 UTC, then 2026-01-01.
  const std::string log = WriteLog(1, kBand7, {Qso("JA1AAA", kBand7, kModeCW, "59910M", 1767182400),
                                               Qso("JA1BBB", kBand7, kModeCW, "59911M", 1767268800)});
  WriteSettings("[CurrentData]\r\nMulti=1\r\nFrequency=2\r\nMode=0\r\n");
  StartProgram(log);
  QApplication::processEvents();
  Command(32818);
  ASSERT_NE(Window(), nullptr);
  Window()->OnCommand(point_cmd::kShowContestName);
  EXPECT_EQ(Window()->Render().caption, "ALL JA1 2025");
}

TEST_F(ProgramScoreWindow, TheOutputLimitWarningIsCopiedAndTheContinentNoteIsNot) {
  WriteSettings("[CurrentData]\r\nMulti=89\r\nTargetPoint=10\r\n[FreqModeLim]\r\nSAVE=1\r\nFT8=0\r\n");
  StartProgram();
  Command(32818);
  ASSERT_NE(Window(), nullptr);
  const PointDispPaint p = Window()->Render();
  ASSERT_GE(p.lines.size(), 3u);
  const PointDispLine& first = p.lines[p.lines.size() - 3];
  EXPECT_EQ(first.text, J(" FT8 は制限されているので"));
  EXPECT_EQ(p.lines.back().text, J(" 「設定」「ログ出力モード周波数限定」で修正できます。"));
  EXPECT_NE(p.text.find(J(" 得点計算から除外されています。\r\n")), std::string::npos);
  EXPECT_EQ(p.text.find(J("QSO済み大陸")), std::string::npos);
  bool noteDrawn = false;
  for (const PointDispLine& line : p.lines) noteDrawn |= line.text.starts_with(J("QSO済み大陸: "));
  EXPECT_TRUE(noteDrawn);
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

class ProgramScoreWindowArrl : public ProgramScoreWindow {};

// ARRL 10 m: the CW and Phone rows do not depend on where the operator is when the window
// opens; the RTTY QSO is in neither.
TEST_F(ProgramScoreWindowArrl, TheRowsAreTheSameWhateverTheCurrentBandAndMode) {
  const std::string log = WriteLog(18, kBand28, {Qso("K1AAA", kBand28, kModeCW, "599MA"),
                                                 Qso("K2BBB", kBand28, 2, "59NY"),
                                                 Qso("K3CCC", kBand28, 3, "59PA"),
                                                 Qso("K4DDD", kBand28, kModeRTTY, "599GA")});
  WriteSettings("[CurrentData]\r\nMulti=18\r\nFrequency=8\r\nMode=0\r\n");
  StartProgram(log);
  QApplication::processEvents();
  ASSERT_EQ(program->View().State().contest, 18);
  struct Where {
    BandCode band;
    ModeCode mode;
  };
  std::string first;
  for (const Where& at : {Where{kBand14, kModeCW}, Where{kBand28, kModeCW}, Where{kBand28, 2}, Where{kBand28, 3},
                          Where{kBand28, kModeRTTY}}) {
    program->View().State().band = at.band;
    program->View().State().mode = at.mode;
    Command(32818);
    ASSERT_NE(Window(), nullptr);
    const PointDispPaint p = Window()->Render();
    ASSERT_GE(p.lines.size(), 3u);
    EXPECT_TRUE(p.lines[1].text.starts_with(" CW         1 ")) << p.lines[1].text;
    EXPECT_TRUE(p.lines[2].text.starts_with(" Phone      2 ")) << p.lines[2].text;
    if (first.empty()) first = p.text;
    EXPECT_EQ(p.text, first) << int(at.band) << " " << int(at.mode);
  }
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

// A saved log: the open score window is recounted and made anew with the totals; a closed
// one stays closed.
TEST_F(ProgramScoreWindow, SavingTheLogShowsTheSavedTotalsInTheOpenWindow) {
  const std::string log = Contest1Log();
  WriteSettings("[CurrentData]\r\nMulti=1\r\nFrequency=2\r\nMode=0\r\n");
  StartProgram(log);
  program->Doc().OnFileSave();
  QApplication::processEvents();
  EXPECT_EQ(Window(), nullptr);

  Command(32818);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->Render().text.substr(0, kContest1Text.size()), kContest1Text);
  // A QSO the window has not counted yet, then the save.
  program->Doc().GetQsoList().push_back(Qso("JA1DDD", kBand7, kModeCW, "59912M"));
  ASSERT_TRUE(program->Doc().OnFileSave());
  QApplication::processEvents();
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->isVisible());
  const std::string text = Window()->Render().text;
  EXPECT_NE(text.find(" 7MHz       3     3    3\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Score : 4x4=16"), std::string::npos) << text;
}

}  // namespace
}  // namespace qbx
