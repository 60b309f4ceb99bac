// The score window's paint: rows and their pixel rows, the score line a third of a row lower,
// the target line, contest notes drawn but not copied, the output-limit warning rows, the
// plain-text copy, the caption, the list of switched-off modes and bands and the copy heading.
#include <gtest/gtest.h>

#include <string>

#include "../FakeScoringHost.h"
#include "platform/Cp932.h"
#include "scoring/windows/PointDispModel.h"

namespace qbx {
namespace {

// The score and target value of 9 are the Total row's 3 points times 3 multipliers. The score line
// opens with its own line end, and blankAfterTotal keeps its default, so the copy gets an empty
// row as well.
ScoreSheet Contest1Sheet() {
  ScoreSheet s;
  s.lines = {"  Band   QSOs   Pts  Multi", " 7MHz       2     2    2", " 14MHz      1     1    1", std::string(26, '-'),
             " Total      3     3    3"};
  s.hasScore = true;
  s.score = 9;
  s.targetValue = 9;
  s.scoreLine = J("\r\nScore : 3x3=9点");
  return s;
}

TEST(PointDispPaint, RowsScoreAndTargetGoToTheirRowsAndTheCopy) {
  PointDispInput in;
  in.contest = 1;
  in.lineHeight = 12;
  in.targetPoint = 100;
  const PointDispPaint p = PaintPointDisp(Contest1Sheet(), in);
  // Three line ends part Total from Score: one closes the Total row, one is the empty row and one
  // opens the score line itself.
  EXPECT_EQ(p.text, "  Band   QSOs   Pts  Multi\r\n 7MHz       2     2    2\r\n 14MHz      1     1    1\r\n" +
                        std::string(26, '-') + "\r\n Total      3     3    3\r\n\r\n\r\nScore : 3x3=9" + J("点") +
                        "\r\n" + J(" 目標 100点 9.0%") + "\r\n");
  ASSERT_EQ(p.lines.size(), 7u);
  EXPECT_EQ(p.lines[4], (PointDispLine{" Total      3     3    3", 48, PointColour::kNormal, false}));
  // The drawn text drops the leading line end. With a height of 12, row 5 starts at 60 and a third
  // of a row adds 4, so y is 64.
  EXPECT_EQ(p.lines[5], (PointDispLine{J("Score : 3x3=9点"), 5 * 12 + 4, PointColour::kPoint, false}));
  EXPECT_EQ(p.lines[6], (PointDispLine{J(" 目標 100点 9.0%"), 6 * 12 + 4, PointColour::kPoint, false}));
  EXPECT_EQ(p.caption, "Points");

  in.officialName = "ALL JA1";
  in.firstQsoYear = "2026";
  in.targetPoint = 1234567;
  const PointDispPaint named = PaintPointDisp(Contest1Sheet(), in);
  EXPECT_EQ(named.caption, "ALL JA1 2026");
  // A score of 9 against 1,234,567 is about 0.0007%, which one decimal shows as 0.0%. The earlier
  // target of 100 gives 9.0%.
  EXPECT_EQ(named.lines.back().text, J(" 目標 1,234,567点 0.0%"));
}

// The warning takes the row after the last one used: 6 after the score line, 7 after a target
// line, and 9 once a note stands on row 8, with or without a target.
TEST(PointDispPaint, NotesAreDrawnNotCopiedAndTheWarningTakesTheNextFreeRow) {
  struct Case {
    int contest;
    std::int64_t target;
    const char* note;      // UTF-8, "" for none
    bool smallNote;
    int firstWarningRow;   // the sheet's score line is on row 5
  };
  const Case cases[] = {
      {1, 0, "", false, 6},                                // nothing on row 6
      {1, 100, "", false, 7},                              // the target on row 6
      {89, 0, "QSO済み大陸: AS EU ", false, 9},            // the note on row 8
      {159, 100, "QSO済み滋賀県局バンド: AS EU ", false, 9},
      {151, 0, "SV局のマルチは含まれていませんのでログ提出時に手動で追加訂正ください", true, 9},
  };
  for (const Case& c : cases) {
    ScoreSheet sheet = Contest1Sheet();
    // Each case carries the same note, so it is the contest number that decides whether the note
    // is drawn and with which words.
    sheet.note = "AS EU ";
    PointDispInput in;
    in.contest = c.contest;
    in.lineHeight = 10;
    in.targetPoint = c.target;
    in.excluded = "FT8 ";
    const PointDispPaint p = PaintPointDisp(sheet, in);
    ASSERT_GE(p.lines.size(), 3u);
    // The warning is three rows long and is drawn last, so its first row is third from the end and
    // a note is fourth from the end.
    const PointDispLine& first = p.lines[p.lines.size() - 3];
    EXPECT_EQ(first.text, J(" FT8 は制限されているので")) << c.contest;
    // A third of the row height of 10 is cut to 3 pixels, so row 6 gives y = 63.
    EXPECT_EQ(first.y, c.firstWarningRow * 10 + 3) << c.contest;
    EXPECT_EQ(first.colour, PointColour::kWarning);
    EXPECT_TRUE(first.small);
    EXPECT_EQ(p.lines.back().y, (c.firstWarningRow + 2) * 10 + 3);
    EXPECT_NE(p.text.find(J(" 「設定」「ログ出力モード周波数限定」で修正できます。\r\n")), std::string::npos);
    if (*c.note) {
      const PointDispLine& note = p.lines[p.lines.size() - 4];
      EXPECT_EQ(note.text, J(c.note)) << c.contest;
      EXPECT_EQ(note.y, 8 * 10 + 3);
      EXPECT_EQ(note.small, c.smallNote);
      EXPECT_EQ(p.text.find(J(c.note)), std::string::npos) << c.contest;
    }
  }
}

TEST(PointDispPaint, SheetsWithoutScoreOrBlankLine) {
  ScoreSheet plain;
  plain.lines = {"  Band   QSOs", std::string(17, '-'), " Total      0"};
  PointDispInput in;
  in.targetPoint = 100;  // no target line without a score
  const PointDispPaint p = PaintPointDisp(plain, in);
  // Without a score the empty score line still adds its line end, after the one of Total and the
  // one of the empty row.
  EXPECT_EQ(p.text, "  Band   QSOs\r\n" + std::string(17, '-') + "\r\n Total      0\r\n\r\n\r\n");

  ScoreSheet byMode = Contest1Sheet();
  // Without the empty row only two line ends remain between Total and Score.
  byMode.blankAfterTotal = false;
  const std::string text = PaintPointDisp(byMode, PointDispInput{}).text;
  EXPECT_NE(text.find(" Total      3     3    3\r\n\r\nScore"), std::string::npos);
}

TEST(ListExcludedModesAndBands, ModesInTheWindowsOrderThenLongwaveFirst) {
  FakeScoringHost host;
  std::string out;
  EXPECT_EQ(ListExcludedModesAndBands(host.LoadedSettings(), false, out), 0);
  EXPECT_EQ(out, "");
  // The keys stand out of order on purpose: RTTY before SSB and 1R9M before 136K, so the expected
  // list can't come from the order of the settings text.
  host.LoadSettingsText("[FreqModeLim]\r\nSAVE=1\r\nRTTY=0\r\nSSB=0\r\nFT8=0\r\n1R9M=0\r\n136K=0\r\n10G=0\r\n");
  EXPECT_EQ(ListExcludedModesAndBands(host.LoadedSettings(), false, out), 1);
  EXPECT_EQ(out, "SSB RTTY FT8 136kHz 1.9MHz 10GHz ");
  // The string still holds the previous list here, so the exact match below also proves that a
  // call replaces it.
  ListExcludedModesAndBands(host.LoadedSettings(), true, out);
  EXPECT_EQ(out, "SSB RTTY FT8 136kHz 1.8MHz 10GHz ");
}

TEST(PointCopyHeading, WithAndWithoutYear) {
  EXPECT_EQ(PointCopyHeading("JA1ZZZ", 0, "ALL JA1"), " CALL : JA1ZZZ\r\n CONTEST : ALL JA1\r\n\r\n");
  // The year comes before the name and keeps its space even when the name is empty; a year of 0
  // leaves out both.
  EXPECT_EQ(PointCopyHeading("JA1ZZZ", 2026, ""), " CALL : JA1ZZZ\r\n CONTEST : 2026 \r\n\r\n");
}

}  // namespace
}  // namespace qbx
