// The summary sheet's data: the score table by contest, the band texts, the form's loading,
// its keys on OK, the oath texts kept by the view, and the oath dialog's limits.
#include <gtest/gtest.h>

#include <functional>

#include "fakes/FakeCabrilloScoring.h"
#include "fakes/RecordingCanvas.h"
#include "fakes/ScriptedPrintDialogs.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "print/PrintTestLog.h"
#include "print/Printing.h"
#include "print/SummaryOath.h"
#include "print/SummarySettings.h"
#include "print/SummarySheet.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// One row of the score table. The field twice is the [Point] setting, which is one less than the
// factor: 0 means × 1 and 14 means × 15. The expected allMul is padded on the right to three
// places when it is a single count.
struct ScoreCase {
  const char* name;
  int contest;
  std::function<void(FakeCabrilloScoring&)> setup;
  int twice;
  const char* allMul;
  std::int64_t score;
};

// One multiplier and 101 points on 7 MHz: ΣA × P = 101.
void Product101(FakeCabrilloScoring& s) {
  // A product of 101 makes the rounding visible, since neither 101 × 15 / 10 = 151.5 nor 101 × 6 /
  // 5 = 121.2 is a whole number. Contest 28 rounds 151.5 up to 152, contest 165 cuts it to 151,
  // and contest 112 cuts 121.2 to 121.
  s.totals[kBand7].multi1 = 1;
  s.totals[kBand7].otherPoints = 101;
}
// ΣA16 3 on 7 MHz, ΣB16 12 on 14 MHz, P 100.
void Counts3And12(FakeCabrilloScoring& s) {
  s.totals[kBand7].multi1 = 3;
  // The two counts sit on different bands, so the sums have to be taken over bands before they are
  // combined: 3 × 12 × 100 = 3600 for the product contests, (3 + 12) × 100 = 1500 for the sum.
  s.totals[kBand14].multi2 = 12;
  s.totals[kBand7].otherPoints = 100;
}

TEST(SummaryFigures, TotalScoreAndMultiplierTextByContest) {
  const ScoreCase cases[] = {
      {"field day factor rounds up", 28, Product101, 14, "1  ", 152},
      {"factor divides", 165, Product101, 14, "1  ", 151},
      {"six fifths", 112, Product101, 1, "1  ", 121},
      {"all-band average", 10,
       [](FakeCabrilloScoring& s) {
         // Each band holds 12 and the result is 12 as well, since this contest takes the average
         // over the bands and not their sum: 12 × 50 = 600.
         for (auto& t : s.totals) t.multi1 = 12;
         s.totals[kBand7].phonePoints = 50;
       },
       0, "12 ", 600},
      {"no score 0", 0, Product101, 0, "", 0},
      {"no score 115", 115, Product101, 0, "", 0},
      {"no score 250", 250, Product101, 0, "", 0},
      {"points only", 119, Product101, 0, "", 101},
      {"plus ten per multiplier", 15,
       [](FakeCabrilloScoring& s) {
         // Eight multipliers at ten points each are added to the QSO points, and the setting 1
         // doubles the result: (100 + 80) × 2 = 360.
         s.totals[kBand3R5].multi1 = 8;
         s.totals[kBand24G].multi1 = 50;  // beyond 10 GHz: not in ΣA16
         s.totals[kBand7].otherPoints = 100;
       },
       1, "8 x 10", 360},
      {"capital X", 21, Counts3And12, 0, "3 X 12", 3600},
      {"small x", 232, Counts3And12, 0, "3 x 12", 3600},
      {"sum", 42, Counts3And12, 0, "3 + 12", 1500},
      {"factor not used", 222,
       [](FakeCabrilloScoring& s) {
         // 100 + 12 × 10 = 220. The setting 4 would make it five times as much, but this contest
         // ignores it.
         s.totals[kBand7].multi1 = 12;
         s.totals[kBand7].otherPoints = 100;
       },
       4, "12 ", 220},
      {"one", 184, Product101, 2, "1  ", 303},
      {"second counts", 249,
       [](FakeCabrilloScoring& s) {
         // The first count is left at 0, so the score of 4 × 10 = 40 can come from the second
         // count alone.
         s.totals[kBand7].multi2 = 4;
         s.totals[kBand7].otherPoints = 10;
       },
       0, "4  ", 40},
      {"qtc weights", 141,
       [](FakeCabrilloScoring& s) {
         // A multiplier on this band weighs 4, so 5 become 20. The two QTCs add one point each:
         // (10 + 2) × 20 = 240.
         s.totals[kBand3R5].multi1 = 5;
         s.totals[kBand3R5].otherPoints = 10;
         s.qtcs = 2;
       },
       0, "20 ", 240},
      {"no wrap past 32 bits", 10,
       [](FakeCabrilloScoring& s) {
         // 10000 × 400000 = 4,000,000,000 is more than a signed 32-bit number can hold
         // (2,147,483,647), so the product has to be formed in 64 bits.
         for (auto& t : s.totals) t.multi1 = 10000;
         s.totals[kBand7].otherPoints = 400000;
       },
       0, "10000", 4000000000LL},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scoring object for each case keeps one case's totals out of the next. The QSO counts
    // are left empty because the score and the multiplier text do not need them.
    FakeCabrilloScoring scoring;
    c.setup(scoring);
    const SummaryFigures f = ComputeSummaryFigures(c.contest, BandCounts{}, scoring, c.twice);
    EXPECT_EQ(f.allMul, c.allMul);
    EXPECT_EQ(f.score, c.score);
  }
}

TEST(SummaryFigures, NoScoreContestsShowZeroPointsOnEveryBand) {
  for (int contest : {0, 115, 250}) {
    FakeCabrilloScoring scoring;
    // Points are present on each band, so the zeros below show that the contest number suppresses
    // them.
    for (auto& t : scoring.totals) t.otherPoints = 7;
    const SummaryFigures f = ComputeSummaryFigures(contest, BandCounts{}, scoring, 0);
    for (const SummaryBandFigure& b : f.bands) EXPECT_EQ(b.points, 0);
    EXPECT_EQ(f.allPts, 0);
  }
}

TEST(SummaryFigures, BandTexts) {
  FakeCabrilloScoring qtc;
  qtc.totals[kBand3R5].multi1 = 5;
  SummaryFigures f = ComputeSummaryFigures(141, BandCounts{}, qtc, 0);
  // The band box shows the weighted count, 5 × 4, and not the raw 5.
  EXPECT_EQ(f.bands[kBand3R5].multi, "20");
  EXPECT_EQ(f.bands[kBand7].multi, "");  // a count of 0 leaves the box empty

  FakeCabrilloScoring two;
  // The last two values are the two multiplier counts. The band text joins them with a comma, each
  // padded on the left to two places.
  two.totals[kBand7] = {0, 0, 3, 12};
  for (BandCode b : {kBand10, kBand18, kBand24}) two.totals[b] = {0, 0, 4, 4};
  f = ComputeSummaryFigures(21, BandCounts{}, two, 0);
  EXPECT_EQ(f.bands[kBand7].multi, " 3,12");
  // These three bands do have counts of 4 and 4, yet this contest shows no multipliers for them.
  // 14 MHz is empty for another reason: both of its counts are 0.
  for (BandCode b : {kBand10, kBand18, kBand24}) EXPECT_EQ(f.bands[b].multi, "");
  EXPECT_EQ(f.bands[kBand14].multi, "");

  FakeCabrilloScoring modes;
  modes.cw18 = 4;
  modes.other18 = 5;
  modes.totals[kBand28].multi1 = 1;
  f = ComputeSummaryFigures(18, BandCounts{}, modes, 0);
  // In contest 18 the box takes 4 + 5 from the two mode counts, and the band's own multiplier of 1
  // plays no part.
  EXPECT_EQ(f.bands[kBand28].multi, "9");
  EXPECT_EQ(f.allMul, "9  ");

  FakeCabrilloScoring plain;
  plain.totals[kBand50].multi1 = 7;
  plain.days = 3;
  f = ComputeSummaryFigures(70, BandCounts{}, plain, 5);
  EXPECT_EQ(f.bands[kBand50].multi, "7");
  EXPECT_EQ(f.factor, 3);  // the operating days, not [Point] twice
}

// Runs SummarySheet against a temporary settings file and a scripted dialog. The links hold
// pointers to the members and closures over the fixture, so sheet is declared last and is
// destroyed first.
struct SummaryFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ManualClock clock{test::UtcAt(2024, 5, 4, 3, 0)};
  FakeCabrilloScoring scoring;
  QsoList log = test::PrintTestLog(3);
  int contest = 1;
  int recounts = 0;
  int startupReads = 0;

  struct Dialog : ISummaryDialog {
    std::function<int(SummaryFormData&)> script;
    std::vector<SummaryFormData> shown;
    int Run(SummaryFormData& d) override {
      // The copy is taken before the script runs, so shown holds what the form opened with and
      // none of the script's edits. Without a script the form counts as closed.
      shown.push_back(d);
      return script ? script(d) : kSummaryClosed;
    }
  } dialog;

  std::unique_ptr<SummarySheet> sheet;

  void SetUp() override {
    SummarySheetLinks links;
    links.ini = &ini;
    links.clock = &clock;
    links.scoring = &scoring;
    links.dialog = &dialog;
    // Asked anew on each run, so a test can switch contest between two calls without building a
    // new sheet.
    links.contest = [this] { return contest; };
    links.log = [this]() -> const QsoList& { return log; };
    links.recountAllBands = [this] { ++recounts; };
    links.startupOath = [this] {
      ++startupReads;
      // The fourth text, the finished first oath line, starts empty and is put together when the
      // form ends with OK.
      return SummaryOathTexts{"JARL", J("本文"), J("第二行"), ""};
    };
    sheet = std::make_unique<SummarySheet>(links);
  }
};

TEST_F(SummaryFixture, QsoCountsLeaveOutDupesOnlyInContest250) {
  // Leaves three different QSOs: a plain one on 7 MHz, a dupe on 7 MHz, and one moved to 14 MHz.
  // Contest 1 counts 2 + 1 = 3, contest 250 drops the dupe and counts 1 + 1 = 2.
  auto it = log.begin();
  (++it)->SetDupeFlag(1);
  (++it)->SetBand(kBand14);
  for (int c : {1, 250}) {
    contest = c;
    EXPECT_EQ(sheet->PrepareSummarySheet(), 2);
    const SummaryFigures& f = dialog.shown.back().figures;
    EXPECT_EQ(f.bands[kBand7].qsos, c == 250 ? 1 : 2) << c;
    EXPECT_EQ(f.bands[kBand14].qsos, 1);
    EXPECT_EQ(f.allQso, c == 250 ? 2 : 3);
  }
  // One recount per run, made even though the form was closed both times.
  EXPECT_EQ(recounts, 2);
}

TEST_F(SummaryFixture, CancelWritesNothingAndOpensWithDefaultsAndFallbacks) {
  ini.WriteString("ELogJARL", "CatName", J("電信部門"));
  ini.WriteString("ELogJARL", "Adr", J("大阪市"));
  // Stored so that the empty comment expected below shows that the form does not bring back an
  // earlier one.
  ini.WriteString("SummaryJARL", "Comment1", "old comment");
  for (int result : {kSummaryClosed, kSummaryCancel}) {
    dialog.script = [result](SummaryFormData&) { return result; };
    EXPECT_EQ(sheet->PrepareSummarySheet(), 2);
  }
  EXPECT_FALSE(ini.HasKey("ELogJARL", "TSCORE"));
  EXPECT_FALSE(ini.HasKey("SummaryJARL", "CName1"));
  const SummaryFormData& d = dialog.shown.back();
  EXPECT_EQ(d.cname1, "");  // the form's own default, not the electronic log's
  // Without a CatName1 key of its own the form falls back on the electronic log's CatName, and
  // likewise from Adr1 to Adr.
  EXPECT_EQ(d.catName1, J("電信部門"));
  EXPECT_EQ(d.adr1, J("大阪市"));
  EXPECT_EQ(d.sign, "");
  EXPECT_EQ(d.catCode, "C50M");
  EXPECT_EQ(d.catCall, "JA1???");
  EXPECT_EQ(d.name, J("山田太郎"));
  EXPECT_EQ(d.email, "someone@example.com");
  EXPECT_EQ(d.place, J("東京都千代田区"));
  EXPECT_EQ(d.license, J("第１級アマチュア無線技士"));
  EXPECT_EQ(d.powType, 0);
  EXPECT_EQ(d.comment1, "");
  EXPECT_EQ(d.date, J("2024年5月4日"));
  EXPECT_EQ(d.organiser, "JARL");
  EXPECT_EQ(d.oathBody, J("本文"));
  EXPECT_EQ(d.printFactor, 0);
}

TEST_F(SummaryFixture, FactorBoxIsSetForContest64AndForFactorsAboveOne) {
  contest = 64;
  sheet->PrepareSummarySheet();
  // The setting is still 0 here, so the factor is 1 and the box is set by the contest number
  // alone.
  EXPECT_EQ(dialog.shown.back().printFactor, 1);
  contest = 1;
  ini.WriteInt("Point", "twice", 1);
  sheet->PrepareSummarySheet();
  EXPECT_EQ(dialog.shown.back().printFactor, 1);
  EXPECT_EQ(dialog.shown.back().figures.factor, 2);
}

TEST_F(SummaryFixture, OkWritesEveryKeyAndTheOathTexts) {
  ini.WriteString("SummaryJARL", "CatName1", J("電話部門"));
  ini.WriteString("SummaryJARL", "Adr1", J("京都市"));
  scoring.totals[kBand7] = {0, 0, 0, 0};
  scoring.totals[kBand7].otherPoints = 230000;
  // 200000 / 23 + 1 = 8696, and 8696 × 230000 is about 2,000 million for one band. Three counted
  // bands are enough to pass 2^32, which the check on the score below needs.
  for (auto& t : scoring.totals) t.multi1 = 200000 / 23 + 1;
  contest = 1;
  // The script leaves the category and address alone, so the checks on CatName1 and Adr1 show that
  // the opening values are written back too.
  dialog.script = [](SummaryFormData& d) {
    d.cname1 = J("オールＪＡ");
    d.comment2 = "fine";
    d.powType = 1;
    d.organiser = J("ＸＹＺクラブ");
    d.oathBody = J("編集した本文");
    d.oath2 = J("編集した第二行");
    return kSummaryOk;
  };
  ASSERT_EQ(sheet->PrepareSummarySheet(), 1);
  const SummaryFormData& shown = dialog.shown.back();
  EXPECT_EQ(ini.GetString("SummaryJARL", "CName1"), J("オールＪＡ"));
  EXPECT_EQ(ini.GetString("SummaryJARL", "CatName1"), J("電話部門"));
  EXPECT_EQ(ini.GetString("SummaryJARL", "Adr1"), J("京都市"));
  EXPECT_EQ(ini.GetString("ELogJARL", "7_QSO"), "3");
  EXPECT_EQ(ini.GetString("ELogJARL", "7_PTS"), "230000");
  EXPECT_EQ(ini.GetString("ELogJARL", "7_MUL"), shown.figures.bands[kBand7].multi);
  EXPECT_EQ(ini.GetString("ELogJARL", "ALL_QSO"), "3");
  EXPECT_EQ(ini.GetString("ELogJARL", "FDCOE"), "1");
  EXPECT_EQ(ini.GetString("ELogJARL", "FDCOEPR"), "0");
  EXPECT_GT(shown.figures.score, std::int64_t{1} << 32);
  // Read back through ReadSummaryInt because the value does not fit into 32 bits.
  EXPECT_EQ(ReadSummaryInt(ini, "ELogJARL", "TSCORE"), shown.figures.score);
  EXPECT_EQ(ini.GetString("SummaryJARL", "Comment2"), "fine");
  // The form counts the power types from 0 and the settings from 1, so the choice 1 is stored as
  // 2.
  EXPECT_EQ(ini.GetInt("SummaryJARL", "PowTypeNum", 0), 2);
  EXPECT_EQ(ini.GetString("ELogJARL", "Date"), J("2024年5月4日"));
  // An empty text is stored as well: the key is there and is the last one in its section.
  EXPECT_EQ(ini.GetString("ELogJARL", "Sign"), "");
  // The keys follow the sponsor's order: contest name first, signature last.
  const std::vector<std::string> keys = ini.Keys("ELogJARL");
  ASSERT_FALSE(keys.empty());
  // The contest name goes to the SummaryJARL section, so in this one the category code comes
  // first.
  EXPECT_EQ(keys.front(), "CatCode");
  EXPECT_EQ(keys.back(), "Sign");

  SummaryOathTexts& oath = sheet->Oath();
  // The line is an ideographic space, the fixed opening words, the organiser and the edited body,
  // joined without a separator.
  EXPECT_EQ(oath.oathLine1, J("　私は、ＸＹＺクラブ編集した本文"));
  EXPECT_EQ(oath.sponsor, J("ＸＹＺクラブ"));
  EXPECT_EQ(oath.oath2, J("編集した第二行"));
  // The next run starts from the start-up body; organiser and second line stay.
  dialog.script = {};
  sheet->PrepareSummarySheet();
  EXPECT_EQ(dialog.shown.back().oathBody, J("本文"));
  EXPECT_EQ(dialog.shown.back().organiser, J("ＸＹＺクラブ"));
  EXPECT_EQ(dialog.shown.back().oath2, J("編集した第二行"));
  // Stored as "fine" by the first run, yet the form opens with an empty comment.
  EXPECT_EQ(dialog.shown.back().comment2, "");
  // The start-up texts are read once and kept, so the second run gets its body from the kept copy.
  EXPECT_EQ(startupReads, 1);
}

TEST_F(SummaryFixture, PrintKindThreeRunsTheFormAndDrawsBothPassesOnOnePage) {
  ScriptedMessageBox box;
  test::ScriptedPrintSelection selection;
  test::ScriptedPrintChoosers choosers;
  Printing printing{PrintingContext{ini, box, clock, selection, choosers, [this]() -> const QsoList& { return log; },
                                    [this] { return contest; }, [] { return false; }, [](int) { return 1; },
                                    dir.path(), nullptr}};
  // Printing gets a plain pointer, and the fixture keeps ownership. The link has to be set before
  // the summary kind is prepared.
  printing.SetSummarySheet(sheet.get());
  PrintInfo info;
  selection.script.push_back({nullptr, {}, kPrSelSummary});
  EXPECT_FALSE(printing.OnPreparePrinting(info));  // the form closed: nothing stored
  EXPECT_FALSE(ini.HasKey("Print", "X_OFF"));

  dialog.script = [](SummaryFormData& d) {
    d.catCall = "JA1ZZZ";
    return kSummaryOk;
  };
  selection.script.push_back({nullptr, {}, kPrSelSummary});
  // The form ended with OK this time, so the job goes ahead and the print settings are stored,
  // among them the X offset of 8 units.
  ASSERT_TRUE(printing.OnPreparePrinting(info));
  EXPECT_EQ(info.maxPage, 1);
  EXPECT_EQ(printing.View().printKind, kPrintSummarySheet);
  EXPECT_EQ(ini.GetInt("Print", "X_OFF", 0), 8);
  test::RecordingCanvas canvas;
  printing.OnBeginPrinting(canvas);
  printing.OnPrint(canvas, 1);
  const auto* call = canvas.FindText("JA1ZZZ");
  ASSERT_NE(call, nullptr);
  // The offset of 8 × 22 = 176 plus column 130. This entry comes from the data pass, the grey
  // title below from the form pass, and both are found after one OnPrint().
  EXPECT_EQ(call->x, 176 + 130 * 22);
  EXPECT_EQ(call->colour, 0u);
  const auto* title = canvas.FindText(J("JARL主催コンテスト用サマリーシート"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->colour, 8421504u);
  EXPECT_EQ(canvas.CountText(J("　私は、JARL本文")), 1);
}

TEST(SummaryOath, TitlePrefixAndLimits) {
  EXPECT_EQ(SummaryOathTitle(J("ＸＹＺクラブ")), J("ＸＹＺクラブ主催コンテスト用サマリーシート"));
  EXPECT_EQ(SummaryOathPrefix(J("ＸＹＺクラブ")), J("私は、ＸＹＺクラブ"));
  // 100 bytes of double-byte characters with a single-byte start: a cut at 63 would split one.
  std::string organiser = "A";
  for (int i = 0; i < 49; ++i) organiser += J("Ｚ");
  organiser += "B";
  ASSERT_EQ(organiser.size(), 100u);
  const SummaryOathFields taken = TakenOathFields(std::string(600, 'a'), std::string(511, 'b'), organiser, organiser);
  // One byte for A and 31 characters of two bytes make exactly 63, so here the cut falls between
  // two characters.
  EXPECT_EQ(taken.organiser.size(), 63u);
  EXPECT_EQ(taken.organiser, organiser.substr(0, 63));
  EXPECT_EQ(taken.oathBody.size(), 511u);
  EXPECT_EQ(taken.oath2.size(), 511u);
  // Without the A there are 49 double-byte characters. A cut at 63 would halve the 32nd, so the
  // text ends after 31 of them, at 62 bytes.
  const std::string even = organiser.substr(1, 98);
  EXPECT_EQ(TakenOathFields("", "", even, "").organiser.size(), 62u);  // never half a character
  const SummaryOathFields opening = OpeningOathFields(std::string(600, 'a'), "", std::string(70, 'c'));
  // The limits on opening are one byte higher than those on taking the fields back: 512 against
  // 511 and 64 against 63.
  EXPECT_EQ(opening.oathBody.size(), 512u);
  EXPECT_EQ(opening.organiser.size(), 64u);
}

}  // namespace
}  // namespace qbx
