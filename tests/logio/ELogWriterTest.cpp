/*
 * Drives the electronic log export from the menu command down to the bytes of the file, with fakes
 * for the dialogs, the message box and the scoring. A test sets the totals, the contest and the
 * edit the dialog applies, queues a file name and runs the export; it then looks at the file's
 * lines, the ini keys, the messages and the recorded steps. All of these belong to one fixture,
 * whose environment holds pointers and callbacks into it, so a value changed between two exports
 * counts for the next one. A separate checker tests finished files against a fixed tag order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/ContestIds.h"
#include "contest/ContestCatalogue.h"
#include "fakes/FakeCabrilloScoring.h"
#include "fakes/FakeLogSheetScoring.h"
#include "fakes/ScriptedFileDialog.h"
#include "logio/ELogWriter.h"
#include "logio/FileCommandGate.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Walks from the start without a bounds check, so n must be below the size of the log.
CQsoData& At(QsoList& log, int n) { return *std::next(log.begin(), n); }

// Stands in for the dialog: it keeps a copy of the state it was opened with, applies the scripted
// edit and returns the scripted result. The copy comes first, so opened shows the defaults and
// figures offered and not what the edit typed.
class ScriptedELogDialog : public IELogDialog {
 public:
  int result = kELogOk;
  std::function<void(ELogDialogState&)> edit;
  std::vector<ELogDialogState> opened;
  int Run(ELogDialogState& s) override {
    opened.push_back(s);
    // The edit is applied even when the result is Cancel, which lets a test prove that cancelled
    // input is not stored.
    if (edit) edit(s);
    return result;
  }
};

CQsoData Qso(const char* call, BandCode band, int minute) {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(band);
  q.SetMode(kModeCW);
  q.SetSent("59910");
  q.SetRcvd("59913");
  q.SetTime(test::LocalAt(2024, 5, 3, 12, minute));
  return q;
}

// Splits at CR LF only, so a lone LF stays inside its line and makes the comparison fail. A rest
// without CR LF is returned with a marker in front, and no bytes give no lines. Each line is
// converted from CP932 so that it can be compared with the UTF-8 literals here.
std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      out.push_back("<no CR LF>" + bytes.substr(start));
      break;
    }
    out.push_back(Cp932ToUtf8(bytes.substr(start, end - start)));
    start = end + 2;
  }
  return out;
}

// The fields of the summary-sheet example.
void FillExample(ELogDialogState& s) {
  s.contestName = J("全市全郡コンテスト");
  s.catCode = "C50M";
  s.catName = J("電信部門シングルオペ50MHzバンド・M");
  s.call = "JA1ZZZ";
  s.address = J("東京都千代田区1-1");
  // The telephone, e-mail and place stay empty, and the R1.0 sheet expected below has no line for
  // them.
  s.tel.clear();
  s.name = J("山田太郎");
  s.email.clear();
  s.license = J("第１級アマチュア無線技士");
  // Differs from the 200 the dialog opens with, so a test can tell a typed value from the default.
  s.power = "100";
  s.powerMeasured = 0;
  s.place.clear();
  s.powerSupply = J("商用電源");
  s.equipment = "100W";
  // The line break has to disappear on export: both the OATH line and the stored oath text are
  // expected as one run of text.
  s.oath = J("宣誓します\r\n以上");
  s.date = J("2024年5月4日");
  s.sign = J("山田太郎");
}

// Members are built in the order they stand here: the folder before the ini file that lies in it,
// and env last, after everything MakeEnv takes the address of. The callbacks capture this, so env
// is valid only as long as the fixture and must not be copied out of it.
struct ELogWriterFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ScriptedFileDialog files;
  ScriptedELogDialog dialog;
  FakeCabrilloScoring totals;
  FakeLogSheetScoring sheet;
  FileCommandGate gate;
  QsoList log = {Qso("JA1AAA", kBand7, 0), Qso("JA2BBB", kBand14, 5), Qso("JA3CCC", kBand7, 10)};
  int contest = 0;
  BandCounts counts{};
  std::string oath;
  // Written through a pointer in env; a test reads it to see that the dialog's choice came back to
  // the program's setting.
  int noNumberDash = 0;
  // Recount, band restore and viewer add their names here, so one comparison checks both that they
  // ran and in what order.
  std::vector<std::string> steps;
  int japan = 1;
  ELogCommandEnv env = MakeEnv();

  ELogCommandEnv MakeEnv() {
    ELogCommandEnv e;
    e.files.ini = &ini;
    e.files.dialog = &files;
    e.files.box = &box;
    // The name proposed for the export comes from this path: contest.lg8 gives contest.
    e.files.logPath = [this] { return dir.File("contest.lg8"); };
    e.files.writer = [](const std::string& path, std::string_view data) { return WriteFileAtomic(path, data); };
    e.files.openInViewer = [this](const std::string& path) { steps.push_back("view " + FileNameOf(path)); };
    e.files.gate = &gate;
    e.totals = &totals;
    e.sheet = &sheet;
    e.dialog = &dialog;
    // Returns the fixture's own list by reference, so changes to log made after env was built are
    // seen by the next export.
    e.log = [this]() -> const QsoList& { return log; };
    e.contest = [this] { return contest; };
    e.recountAllBands = [this](BandCounts& c) {
      steps.push_back("recount");
      // Hands over whatever counts holds at the time of the call; a test that fills totals has to
      // fill counts to match.
      c = counts;
    };
    e.afterSheetWalk = [this] { steps.push_back("restore band"); };
    e.myLocationIsJapan = [this] { return japan; };
    e.now = [] { return test::LocalAt(2024, 5, 4, 9, 0); };
    e.oathText = &oath;
    e.noNumberDash = &noNumberDash;
    return e;
  }
  // Two QSOs on 7 MHz and one on 14 MHz, with as many points and multipliers: 3 points times 3
  // multipliers give the total score of 9.
  void ExampleTotals() {
    counts[kBand7] = 2;
    counts[kBand14] = 1;
    totals.totals[kBand7] = {2, 0, 2, 0};
    totals.totals[kBand14] = {1, 0, 1, 0};
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (const auto& s : box.shown()) out.push_back(Cp932ToUtf8(s.text));
    return out;
  }
  // Runs one export of the example and returns the file's lines.
  std::vector<std::string> Export(int format) {
    // Replaces any edit a test has set. Tests that need their own edit call WriteJarlELog
    // themselves.
    dialog.edit = FillExample;
    const std::string path = dir.File("out" + std::to_string(format) + ".txt");
    // The answer must be queued before the export runs, because the save dialog is asked in the
    // middle of it.
    files.Answer(path);
    EXPECT_EQ(WriteJarlELog(format, env), FileCommandOutcome::kWritten);
    return CrLfLines(ReadWholeFile(path).value_or(""));
  }
};

// The log part for the three QSOs of the fixture. The received 13 is shown as a multiplier once on
// 7 MHz and once on 14 MHz; the second one on 7 MHz has a dash but still its point.
const std::vector<std::string> kSheetLines = {
    "DATE (JST) TIME   BAND MODE  CALLSIGN      SENTNo      RCVDNo      Mlt    Pts",
    "2024-05-03 12:00    7  CW    JA1AAA        599 10      599 13      13      1",
    "2024-05-03 12:05   14  CW    JA2BBB        599 10      599 13      13      1",
    "2024-05-03 12:10    7  CW    JA3CCC        599 10      599 13      -       1",
};

TEST_F(ELogWriterFixture, SummarySheetR10) {
  ExampleTotals();
  std::vector<std::string> expected = {
      "<SUMMARYSHEET VERSION=R1.0>",
      "<CONTESTNAME>全市全郡コンテスト</CONTESTNAME>",
      "<CATEGORYCODE>C50M</CATEGORYCODE>",
      "<CATEGORYNAME>電信部門シングルオペ50MHzバンド・M</CATEGORYNAME>",
      "<CALLSIGN>JA1ZZZ</CALLSIGN>",
      "<SCORE BAND=7MHz>2,2,2</SCORE>",
      "<SCORE BAND=14MHz>1,1,1</SCORE>",
      "<SCORE BAND=TOTAL>3,3,3</SCORE>",
      "<TOTALSCORE>9</TOTALSCORE>",
      "<ADDRESS>東京都千代田区1-1</ADDRESS>",
      "<NAME>山田太郎</NAME>",
      "<LICENSECLASS>第１級アマチュア無線技士</LICENSECLASS>",
      "<POWER>100</POWER>",
      "<POWERTYPE>定格出力</POWERTYPE>",
      "<POWERSUPPLY>商用電源</POWERSUPPLY>",
      "<EQUIPMENT>100W</EQUIPMENT>",
      "<OATH>宣誓します以上</OATH>",
      "<DATE>2024年5月4日</DATE>",
      "<SIGNATURE>山田太郎</SIGNATURE>",
      "</SUMMARYSHEET>",
      "<LOGSHEET TYPE=\"QUELBRIX\">",
  };
  // The log sheet follows the summary directly, with no blank line between them.
  expected.insert(expected.end(), kSheetLines.begin(), kSheetLines.end());
  expected.push_back("</LOGSHEET>");
  EXPECT_EQ(Export(1), expected);
  EXPECT_EQ(Cp932ToUtf8(oath), "宣誓します以上");
  // The band is restored after the walk over the sheet and before the viewer opens, and the
  // recount comes ahead of both.
  EXPECT_EQ(steps, (std::vector<std::string>{"recount", "restore band", "view out1.txt"}));
  // The dialog opened with the saved fields, today's date, the figures and JST.
  ASSERT_EQ(dialog.opened.size(), 1u);
  const ELogDialogState& opened = dialog.opened[0];
  EXPECT_EQ(Cp932ToUtf8(opened.date), "2024年5月4日");
  EXPECT_EQ(Cp932ToUtf8(opened.address), "東京都千代田区1-1");
  // Comes from the state before the edit; the 100 typed in the dialog appears only in the file and
  // in the ini key checked below.
  EXPECT_EQ(opened.power, "200");
  EXPECT_EQ(opened.figures.totalScore, 9);
  EXPECT_EQ(opened.utc, 0);
  EXPECT_EQ(opened.factorEvenIfOne, 0);
  // The keys as typed, the folder of the file.
  EXPECT_EQ(ini.GetString("ELogJARL", "Pow"), "100");
  EXPECT_EQ(Cp932ToUtf8(ini.GetString("ELogJARL", "PS")), "商用電源");
  EXPECT_EQ(Cp932ToUtf8(ini.GetString("SummaryJARL", "CName1")), "全市全郡コンテスト");
  // The folder is stored with its closing slash.
  EXPECT_EQ(ini.GetString("Fpath", "JARLELOG"), dir.path() + "/");
  EXPECT_EQ(files.requests[0].title, J("JARL電子ログ出力のファイル名を入力してください"));
  EXPECT_EQ(files.requests[0].proposedName, "contest");
}

TEST_F(ELogWriterFixture, LayoutsDifferInTheirLines) {
  ExampleTotals();
  // Looks at the start of each line only, so a tag can be checked without its value, or with the
  // first part of it.
  const auto has = [](const std::vector<std::string>& lines, const std::string& prefix) {
    for (const std::string& l : lines)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  };
  std::vector<std::string> r20 = Export(2);
  EXPECT_EQ(r20[0], "<SUMMARYSHEET VERSION=R2.0>");
  for (const char* gone : {"<SCORE", "<CATEGORYNAME>", "<LICENSECLASS>", "<POWERTYPE>", "<EQUIPMENT>"})
    EXPECT_FALSE(has(r20, gone)) << gone;
  EXPECT_TRUE(has(r20, "<TOTALSCORE>9<"));
  // Holds only because this is the first export of the test: the R1.0 export further down would
  // have the chance to write these keys. A layout without the field leaves its key alone.
  EXPECT_FALSE(ini.HasKey("ELogJARL", "CatName"));
  EXPECT_FALSE(ini.HasKey("ELogJARL", "License"));

  // The licence date and the age are given to the R2.1 export alone; FillExample does not touch
  // them.
  const auto addNewcomer = [](ELogDialogState& s) {
    FillExample(s);
    s.licenseDate = J("2022年2月18日");
    s.age = "70";
  };
  dialog.edit = addNewcomer;
  files.Answer(dir.File("r21.txt"));
  WriteJarlELog(3, env);
  std::vector<std::string> r21 = CrLfLines(ReadWholeFile(dir.File("r21.txt")).value_or(""));
  EXPECT_EQ(r21[0], "<SUMMARYSHEET VERSION=R2.1>");
  EXPECT_TRUE(has(r21, "<LICENSEDATE>2022年2月18日</LICENSEDATE>"));
  EXPECT_TRUE(has(r21, "<AGE>70</AGE>"));
  EXPECT_EQ(ini.GetString("ELogJARL", "Age"), "70");

  std::vector<std::string> zlog = Export(0);
  EXPECT_EQ(zlog[0], "<SUMMARYSHEET VERSION=R1.0>");
  EXPECT_FALSE(has(zlog, "<SCORE"));
  EXPECT_TRUE(has(zlog, "mon day time  callsign"));
  // The list layout packs month, day and time without separators, and sends report and number as
  // one word: 59910 here, against 599 10 in the other layouts.
  EXPECT_TRUE(has(zlog, "  5   3 1200 JA1AAA     59910        59913            13     7   CW 1"));

  // Contest 115: the fixed name, the QSO count alone, no total score.
  contest = 115;
  // The figures are still those of 7 and 14 MHz, but only 7 MHz gets a line of its own, while the
  // TOTAL line counts all 3 QSOs.
  std::vector<std::string> qp = Export(1);
  EXPECT_EQ(qp[0], "<SUMMARYSHEET VERSION=R1.0_7QP>");
  EXPECT_EQ(qp[1], "<CONTESTNAME>7MHz帯拡大記念QSOパーティー</CONTESTNAME>");
  EXPECT_TRUE(has(qp, "<SCORE BAND=7MHz>2</SCORE>"));
  EXPECT_TRUE(has(qp, "<SCORE BAND=TOTAL>3</SCORE>"));
  EXPECT_FALSE(has(qp, "<SCORE BAND=14MHz>"));
  EXPECT_FALSE(has(qp, "<TOTALSCORE>"));
  // Back to no special contest, or the export below would still take the fixed name and scoring.
  contest = 0;

  // A category code of one blank: no line.
  dialog.edit = [](ELogDialogState& s) {
    FillExample(s);
    s.catCode = " ";
  };
  files.Answer(dir.File("blank.txt"));
  WriteJarlELog(1, env);
  EXPECT_FALSE(has(CrLfLines(ReadWholeFile(dir.File("blank.txt")).value_or("")), "<CATEGORYCODE>"));
}

TEST_F(ELogWriterFixture, ScoresByContest) {
  // One row is a contest, its coefficient setting, the totals to plant and the figures expected
  // from them. The expected score is written as the arithmetic that leads to it.
  struct Case {
    const char* name;
    int contest;
    int twice;
    std::function<void(FakeCabrilloScoring&, BandCounts&)> setup;
    std::int64_t totalMultipliers;
    std::int64_t score;
    std::string fdcoeff;  // "" none
  };
  // Plants p points and m multipliers on 7 MHz alone. The count is set to p as well, which stands
  // for one point a QSO.
  const auto pm = [](std::int64_t p, std::int64_t m) {
    return [p, m](FakeCabrilloScoring& t, BandCounts& c) {
      t.totals[kBand7] = {p, 0, m, 0};
      c[kBand7] = p;
    };
  };
  // Where the coefficient line shows a whole number it is the setting plus one: 0 gives 1, 1 gives
  // 2, 3 gives 4. Contest 28 with setting 4 gives 0.5, so 10 * 3 * 5 = 150 becomes 15; the added 9
  // would round a remainder up. Contest 112 ignores its setting and takes 6/5, 36 points. Contest
  // 222 adds, 10 + 30 = 40. Contest 193 counts no multiplier as one. The last row, 300000 * 20000
  // * 2, does not fit in 32 bits.
  const Case cases[] = {
      {"28, F 5", 28, 4, pm(10, 3), 3, (10 * 3 * 5 + 9) / 10, "<FDCOEFF>0.5</FDCOEFF>"},
      {"64, F 1", 64, 0, pm(10, 3), 3, 30, "<FDCOEFF>1</FDCOEFF>"},
      {"112 never", 112, 2, pm(10, 3), 3, 10 * 3 * 6 / 5, ""},
      {"222", 222, 3, pm(10, 3), 3, 10 + 30, "<FDCOEFF>4</FDCOEFF>"},
      {"10 all bands", 10, 0,
       [](FakeCabrilloScoring& t, BandCounts& c) {
         // The 23 + 23 multipliers are divided by 23, which leaves 2, and 10 points times 2 give
         // 20.
         t.totals[kBand7] = {5, 0, 23, 0};
         t.totals[kBand14] = {5, 0, 23, 0};
         c[kBand7] = c[kBand14] = 5;
       },
       2, 10 * 46 / 23, ""},
      {"42", 42, 0,
       [](FakeCabrilloScoring& t, BandCounts& c) {
         // The last two figures are two kinds of multipliers and are added: 3 + 4 = 7, times 4
         // points is 28.
         t.totals[kBand7] = {4, 0, 3, 4};
         c[kBand7] = 4;
       },
       7, 4 * 7, ""},
      {"193 without multipliers", 193, 1, pm(10, 0), 1, 10 * 2, "<FDCOEFF>2</FDCOEFF>"},
      {"141 with QTCs", 141, 0,
       [](FakeCabrilloScoring& t, BandCounts& c) {
         // The 3 multipliers on 14 MHz count double, and each QTC adds a point: (10 + 5) * 6 = 90.
         t.totals[kBand14] = {10, 0, 3, 0};
         c[kBand14] = 10;
         t.qtcs = 5;
       },
       6, (10 + 5) * 6, ""},
      {"21 on 24 GHz", 21, 0,
       [](FakeCabrilloScoring& t, BandCounts& c) {
         // The points of 24 GHz count and its multipliers do not: 2 + 4 = 6 points times 6
         // multipliers give 36.
         t.totals[kBand7] = {2, 0, 2, 3};
         t.totals[kBand24G] = {4, 0, 5, 5};
         c[kBand7] = 2;
         c[kBand24G] = 4;
       },
       6, 6 * 6, ""},
      {"64-bit", 0, 1, pm(300000, 20000), 20000, 12000000000LL, "<FDCOEFF>2</FDCOEFF>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case plants only its own bands, so totals left from the case before would be added to
    // it.
    totals = FakeCabrilloScoring{};
    counts = BandCounts{};
    c.setup(totals, counts);
    contest = c.contest;
    ini.WriteInt("Point", "twice", c.twice);
    // Makes opened[0] the state of this case and lets the size check prove that the dialog ran
    // once.
    dialog.opened.clear();
    const std::vector<std::string> lines = Export(1);
    ASSERT_EQ(dialog.opened.size(), 1u);
    const ELogFigures& f = dialog.opened[0].figures;
    EXPECT_EQ(f.totalMultipliers, c.totalMultipliers);
    EXPECT_EQ(f.totalScore, c.score);
    // Stays empty when the file has no coefficient line, which is what an empty fdcoeff expects.
    std::string fd;
    for (const std::string& l : lines)
      if (l.rfind("<FDCOEFF>", 0) == 0) fd = l;
    EXPECT_EQ(fd, c.fdcoeff);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "<TOTALSCORE>" + std::to_string(c.score) + "</TOTALSCORE>"),
              lines.end());
    // The band's own figures: the dropped multipliers show as 0, while its points and QSOs remain.
    if (c.contest == 21) {
      EXPECT_EQ(f.bands[kBand24G].multipliers, 0);
      EXPECT_EQ(f.bands[kBand24G].points, 4);
      EXPECT_EQ(f.bands[kBand24G].qsos, 4);
    }
  }
}

TEST_F(ELogWriterFixture, CommandsAndQuestions) {
  ExampleTotals();
  dialog.edit = FillExample;
  using namespace elog_cmd;
  // Contests without an electronic log: the warning and nothing else.
  for (int c : {17, 142}) {
    // All four commands must refuse alike; the box is cleared each time so that exactly one
    // message is seen.
    for (int command : {kR10, kR20, kR21, kOldFormat}) {
      contest = c;
      box.Clear();
      EXPECT_TRUE(OnJarlELogCommand(command, env));
      EXPECT_EQ(Shown(), (std::vector<std::string>{
                             "このコンテストではJARL電子ログファイルを作成できません。\r\nCabrilloファイルを使用してください"}));
    }
  }
  EXPECT_TRUE(dialog.opened.empty());
  // A command id that is not one of the export's returns false, which leaves it to the caller.
  EXPECT_FALSE(OnJarlELogCommand(32843, env));

  // A JARL main contest with R2.0: Yes makes R2.1, No R2.0.
  contest = 1;
  // The answers to the question and to the save dialog are both queued ahead, since one command
  // uses them in turn.
  box.Answer(IDYES);
  files.Answer(dir.File("a.txt"));
  OnJarlELogCommand(kR20, env);
  EXPECT_EQ(dialog.opened.back().format, 3);
  box.Answer(IDNO);
  files.Answer(dir.File("b.txt"));
  OnJarlELogCommand(kR20, env);
  // The last state opened is the one to look at, because opened grows through the whole test.
  EXPECT_EQ(dialog.opened.back().format, 2);
  // R1.0 in a JARL main contest: Yes stops, No writes R1.0.
  const std::size_t runs = dialog.opened.size();
  box.Answer(IDYES);
  OnJarlELogCommand(kR10, env);
  EXPECT_EQ(dialog.opened.size(), runs);
  box.Answer(IDNO);
  files.Answer(dir.File("c.txt"));
  OnJarlELogCommand(kR10, env);
  EXPECT_EQ(dialog.opened.back().format, 1);
  // The first 27 bytes are exactly the opening tag with its version.
  EXPECT_EQ(ReadWholeFile(dir.File("c.txt")).value_or("").substr(0, 27), "<SUMMARYSHEET VERSION=R1.0>");
  // Old format, other contest: at once; the key without a menu item does the same.
  contest = 0;
  files.Answer(dir.File("d.txt"));
  OnJarlELogCommand(kOldFormatKey, env);
  EXPECT_EQ(dialog.opened.back().format, 0);
}

// Goes through the ways an export can end early, and for each looks at whether the ini keys were
// written. Refusals and the save dialog's Cancel keep what was typed; the cancelled input dialog
// keeps nothing.
TEST_F(ELogWriterFixture, RefusalsWarningsAndCancels) {
  ExampleTotals();
  contest = 1;
  // An empty category code in a JARL main contest: the error, no file, the keys written.
  dialog.edit = [](ELogDialogState& s) {
    FillExample(s);
    s.catCode.clear();
    // A power other than the example's, so that the key read below can only come from this run.
    s.power = "50";
  };
  EXPECT_EQ(WriteJarlELog(3, env), FileCommandOutcome::kFailed);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"参加部門種目コードを入力してください"}));
  // The category code is checked before a file name is asked for.
  EXPECT_TRUE(files.requests.empty());
  EXPECT_EQ(ini.GetString("ELogJARL", "Pow"), "50");
  // A double-byte code.
  box.Clear();
  dialog.edit = [](ELogDialogState& s) {
    FillExample(s);
    s.catCode = J("Ｃ");
  };
  WriteJarlELog(3, env);
  EXPECT_EQ(Shown(), (std::vector<std::string>{
                         "参加部門種目コードに不正な文字が見つかりました\r\n規約を確認して半角の英数字を入力してください"}));

  // A double-byte remark with the remarks option: the warning, the file is still written.
  box.Clear();
  // The remark stays in the log for the exports that follow in this test.
  At(log, 1).SetRemarks(J("備考"));
  dialog.edit = [](ELogDialogState& s) {
    FillExample(s);
    s.remarks = 1;
    s.noNumberDash = 1;
  };
  files.Answer(dir.File("warned.txt"));
  EXPECT_EQ(WriteJarlELog(3, env), FileCommandOutcome::kWritten);
  EXPECT_EQ(Shown(), (std::vector<std::string>{
                         "備考に全角文字または不正な文字が見つかりました。\r\nログが受理されない可能性があります。"}));
  // The dialog's choice reaches the setting behind the pointer in env.
  EXPECT_EQ(noNumberDash, 1);

  // The save dialog's Cancel: the message, the keys.
  box.Clear();
  dialog.edit = FillExample;
  // Deleted first, so finding it again proves that the cancelled run wrote it. No file name is
  // queued, which makes the save dialog answer with Cancel.
  ini.DeleteKey("ELogJARL", "Pow");
  EXPECT_EQ(WriteJarlELog(3, env), FileCommandOutcome::kCancelled);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"fileが開けません39"}));
  EXPECT_EQ(ini.GetString("ELogJARL", "Pow"), "100");

  // The dialog's Cancel or limit button: nothing written at all.
  ini.DeleteKey("ELogJARL", "Pow");
  // The edit still fills in the power, so a missing key shows that the typed fields were dropped.
  for (int result : {kELogCancel, kELogLimit}) {
    dialog.result = result;
    EXPECT_EQ(WriteJarlELog(3, env), FileCommandOutcome::kCancelled);
    EXPECT_FALSE(ini.HasKey("ELogJARL", "Pow"));
  }

  // Overseas: the warning, then the export goes on.
  dialog.result = kELogOk;
  contest = 0;
  japan = 0;
  box.Clear();
  files.Answer(dir.File("abroad.txt"));
  EXPECT_EQ(WriteJarlELog(1, env), FileCommandOutcome::kWritten);
  ASSERT_FALSE(Shown().empty());
  // Nine bytes are three of the characters in UTF-8; the rest of the text is left open.
  EXPECT_EQ(Shown()[0].substr(0, 9), "海外運");
}

// Without a stored contest name the dialog opens with the selected contest's own name; a
// stored one (even another contest's) is kept.
TEST(ELogContestName, DefaultsToTheSelectedContest) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  // One state is used for all three loads, so each has to replace the name left by the one before.
  ELogDialogState s;
  s.contest = kContestAllJa;
  LoadELogFields(ini, s);
  EXPECT_EQ(s.contestName, GetContestName(kContestAllJa));
  s.contest = kContestZenshiZengun;
  // Also shows that loading stores nothing: a name saved by the first load would have won here.
  LoadELogFields(ini, s);
  EXPECT_EQ(s.contestName, GetContestName(kContestZenshiZengun));

  ini.WriteString("SummaryJARL", "CName1", J("全市全郡コンテスト"));
  s.contest = kContestAllJa;
  LoadELogFields(ini, s);
  EXPECT_EQ(s.contestName, J("全市全郡コンテスト"));
}

TEST(ELogHalfWidth, ControlAndDoubleByteCharacters) {
  // Two QSOs with nothing entered: empty fields pass, and 1 means that all is well.
  QsoList log(2);
  EXPECT_EQ(CheckOperatorsAreHalfWidth(log), 1);
  At(log, 1).SetOperator("TA\tRO");
  EXPECT_EQ(CheckOperatorsAreHalfWidth(log), 0);
  // The tab in the operator's name does not matter here, since each check reads its own field.
  EXPECT_EQ(CheckRemarksAreHalfWidth(log), 1);
  // Half-width kana is a single byte in CP932 and is refused all the same.
  At(log, 0).SetRemarks(J("ｱ"));
  EXPECT_EQ(CheckRemarksAreHalfWidth(log), 0);
}

// A checker written from the league's published description of the electronic log: the
// summary sheet's tags, each on a line of its own, in the order the description lists them,
// required tags present, the log sheet after the summary; the file converts from CP932.
void CheckAgainstLeagueDescription(const std::string& bytes, int format) {
  // The fatal assertions leave this function only, so a caller goes on with its next file after a
  // failure.
  FILE* pipe = nullptr;
  {
    const std::string tmp = std::string(::testing::TempDir()) + "elog_check.txt";
    ASSERT_TRUE(WriteFileAtomic(tmp, bytes));
    // The shell prints the exit status of iconv, so the one line read from the pipe is 0 when
    // every byte converts.
    pipe = popen(("iconv -f CP932 -t UTF-8 '" + tmp + "' > /dev/null 2>&1; echo $?").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char status[8] = {};
    ASSERT_NE(fgets(status, sizeof status, pipe), nullptr);
    pclose(pipe);
    EXPECT_EQ(std::string(status), "0\n") << "iconv refuses the file";
  }
  // A tag's place in this list is its rank. It holds optional tags too, so a file may skip entries
  // but not go back.
  static const std::vector<std::string> order = {
      "SUMMARYSHEET", "CONTESTNAME", "CATEGORYCODE", "CATEGORYNAME", "CALLSIGN", "OPCALLSIGN", "SCORE",
      "FDCOEFF",      "TOTALSCORE",  "ADDRESS",      "TEL",          "NAME",     "EMAIL",      "LICENSECLASS",
      "POWER",        "POWERTYPE",   "OPPLACE",      "POWERSUPPLY",  "EQUIPMENT", "LICENSEDATE", "AGE",
      "COMMENTS",     "MULTIOPLIST", "REGCLUBNUMBER", "REGCLUBNAME", "OATH",     "DATE",       "SIGNATURE"};
  static const std::vector<std::string> required = {"CONTESTNAME", "CALLSIGN", "ADDRESS", "NAME", "POWER",
                                                    "OATH",        "DATE",     "SIGNATURE"};
  const std::vector<std::string> lines = CrLfLines(bytes);
  ASSERT_FALSE(lines.empty());
  const std::regex open(R"(^<SUMMARYSHEET VERSION=(R1\.0|R2\.0|R2\.1)>$)");
  EXPECT_TRUE(std::regex_match(lines[0], open)) << lines[0];
  // The back reference makes the closing tag repeat the name without the band part: SCORE
  // BAND=7MHz closes with /SCORE. A value must not contain angle brackets.
  const std::regex tagLine(R"(^<([A-Z]+)( BAND=[0-9.]+[kMG]Hz| BAND=TOTAL)?>[^<>]*</\1>$)");
  std::size_t last = 0;
  std::vector<std::string> seen;
  std::size_t i = 1;
  for (; i < lines.size() && lines[i] != "</SUMMARYSHEET>"; ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[i], m, tagLine)) << lines[i];
    const auto at = std::find(order.begin(), order.end(), m[1].str());
    ASSERT_NE(at, order.end()) << m[1];
    const std::size_t pos = static_cast<std::size_t>(at - order.begin());
    // Equal ranks are allowed because SCORE comes once for each band and once for the total.
    EXPECT_GE(pos, last) << lines[i];
    last = pos;
    seen.push_back(m[1]);
    if (m[1] == "SCORE") {
      EXPECT_EQ(format, 1) << "score lines only in R1.0";
    }
  }
  for (const std::string& tag : required)
    EXPECT_NE(std::find(seen.begin(), seen.end(), tag), seen.end()) << tag;
  // The loop stops at the closing summary tag or at the end of the lines. Without that tag i
  // equals the size and this fails before lines[i + 1] is read.
  ASSERT_LT(i + 1, lines.size());
  EXPECT_EQ(lines[i + 1], "<LOGSHEET TYPE=\"QUELBRIX\">");
  EXPECT_EQ(lines.back(), "</LOGSHEET>");
}

TEST_F(ELogWriterFixture, FilesPassTheLeagueChecker) {
  ExampleTotals();
  // Contest 0 throughout, so the layouts alone make the difference.
  for (int format : {1, 2, 3}) {
    Export(format);
    CheckAgainstLeagueDescription(ReadWholeFile(dir.File("out" + std::to_string(format) + ".txt")).value_or(""),
                                  format);
  }
  // These contests can add a coefficient line, which has to stand between the scores and the total
  // score. Each run overwrites out1.txt, so it is checked before the next contest.
  for (int c : {28, 64, 222}) {
    contest = c;
    ini.WriteInt("Point", "twice", 4);
    Export(1);
    CheckAgainstLeagueDescription(ReadWholeFile(dir.File("out1.txt")).value_or(""), 1);
  }
}

}  // namespace
}  // namespace qbx
