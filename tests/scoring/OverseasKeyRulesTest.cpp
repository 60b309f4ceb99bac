// The rules whose points and keys come from the entity class, a list file or the exchange
// alone (Holyland ... British Columbia QSO party), the A1 Club and ARRL 160 m keys, and the
// grid distance of the ARRL International Digital contest.
#include <gtest/gtest.h>

#include <cmath>

#include "DxRuleFixture.h"
#include "platform/Cp932.h"
#include "scoring/evaluators/OverseasKeyRules.h"

namespace qbx {
namespace {

constexpr ModeCode CW = kModeCW, SSB = kModeSSB, RTTY = kModeRTTY;

// The same table covers rules that read a list, rules that read only the call and rules that read
// only the exchange. The group comments say which of the two texts carries the key, since this
// differs from rule to rule.
TEST_F(DxRuleTest, ListAndClassRulesGiveTheirPointsAndKeys) {
  // The list holds only the two-letter area; the square A01 comes from the exchange, giving the
  // key A01XX. An unlisted area (A01YY) or a malformed square (AX1XX) gives 0 points and result 0.
  // A /MM station is scored before any of this and gets 4 with empty texts.
  host.WriteList("HOLYLAND.md", "XX Test\r\n");
  // The exchange and not the call decides the key in contest 234: DL1ABC sending ZG gets "ZG_c". A
  // serial becomes the key itself, "001_c" on CW and "001_s" on phone, so a number counts once per
  // mode.
  host.WriteList("CROATIA.md", "ZG Zagreb\r\n");
  // A word with a slash can be matched by either half. RM and ROMA both return the whole word
  // "RM/ROMA ", so the two spellings make one multiplier. The unlisted TO still scores 10 but has
  // no key.
  host.WriteList("ARI.md", "MI RM/ROMA\r\n");
  // Contests 144 and 66 share this list with different points: a Portuguese station is worth 10 in
  // 144 and 6 in 66, DL 2 and 3. The unlisted ZZ loses the key, not the points.
  host.WriteList("portugal.md", "LX Lisboa\r\n");
  // The first word is a call pattern and the second is the key: UA3ABC fits UA3* and gives "03".
  // UA1ABC fits no line and falls back to "R".
  host.WriteList("CQ-M.MD", "UA3* 03 1 Central x x\r\n");
  // The digits behind the report are looked up here, and the letters after them set the points:
  // 123UEC gives 5, 123I gives 3 and 123C gives 0 with empty texts. For 999H the number is not
  // listed, so it scores 0 but is still returned as the key.
  host.WriteList("電通大.md", "123 Chofu\r\n");
  // Mode changes both points and key: VAN is worth 2 on phone with the key "VAN_s" and 4 on CW
  // with "VAN". On RTTY it scores 0 although both texts are filled, so filled texts do not imply
  // points.
  host.WriteList("BC_QSOP.md", "VAN Vancouver\r\n");
  // In contest 199 a /QRP suffix doubles the points, 18 to 36 on 7 MHz. In 192 the prefix key
  // carries the band, PY1_40m for 7 MHz, and an exchange of Q scores without such a key.
  for (const DxCase& c : {
           // Holyland (main: the square's name, second: the key)
           DxCase{79, "QQ1ABC/MM", "599A01XX", CW, kBand14, 4, "", "", 1},
           DxCase{79, "4X1ABC", "599A01YY", CW, kBand14, 0, "", "", 0},
           DxCase{79, "4X1ABC", "599A01XX", CW, kBand14, 8, "Test", "A01XX", 1},
           DxCase{79, "4X1ABC", "599AX1XX", CW, kBand14, 0, "", "", 0},
           DxCase{79, "DL1ABC", "599001", CW, kBand14, 4, "", "DL", 1},
           DxCase{79, "HL1ABC", "599001", CW, kBand14, 2, "", "HL", 1},
           DxCase{79, "JA1ABC", "599001", CW, kBand14, 1, "", "JA", 1},
           // Croatian DX and CW
           DxCase{234, "9A1ABC", "599001", CW, kBand3R5, 10, "001", "001_c"},
           DxCase{234, "9A1ABC", "59001", SSB, kBand14, 6, "001", "001_s"},
           DxCase{234, "DL1ABC", "599ZG", CW, kBand7, 6, "", "ZG_c"},
           DxCase{234, "DL1ABC", "599ZZ", CW, kBand7, 0, "", ""},
           DxCase{234, "JA1ABC", "599001", CW, kBand10, 2, "001", "001_c"},
           DxCase{74, "9A1ABC", "599001", CW, kBand14, 6, "9A", ""},
           DxCase{74, "TA1ABC", "599001", CW, kBand7, 6, "TA1", ""},  // flag 0
           // Aegean RTTY
           DxCase{199, "SV9ABC", "599001", RTTY, kBand7, 18, "", ""},
           DxCase{199, "SV9ABC/QRP", "599001", RTTY, kBand7, 36, "", ""},
           DxCase{199, "SV8ABC", "599001", RTTY, kBand14, 6, "", ""},
           DxCase{199, "SV1ABC", "599001", RTTY, kBand14, 2, "", ""},
           DxCase{199, "JA1ABC", "599001", RTTY, kBand14, 1, "", ""},
           // ARI (second: the key)
           DxCase{55, "I1ABC", "599MI", CW, kBand14, 10, "", "MI "},
           DxCase{55, "I1ABC", "599RM", CW, kBand14, 10, "", "RM/ROMA "},
           DxCase{55, "I1ABC", "599ROMA", CW, kBand14, 10, "", "RM/ROMA "},
           DxCase{55, "I1ABC", "599TO", CW, kBand14, 10, "", ""},
           DxCase{55, "DL1ABC", "599001", CW, kBand14, 3, "", "DL"},
           DxCase{55, "HL1ABC", "599001", CW, kBand14, 1, "", "HL"},
           DxCase{55, "JA1ABC", "599001", CW, kBand14, 0, "", "JA"},
           // Portugal Day (main: the district's name, second: the key)
           DxCase{144, "CT1ABC", "599LX", CW, kBand14, 10, "Lisboa", "LX "},
           DxCase{66, "CT1ABC", "599LX", CW, kBand14, 6, "Lisboa", "LX "},
           DxCase{66, "CT1ABC", "599ZZ", CW, kBand14, 6, "", ""},
           DxCase{144, "DL1ABC", "599001", CW, kBand14, 2, "", "DL"},
           DxCase{66, "DL1ABC", "599001", CW, kBand14, 3, "", "DL"},
           // CQ-M (main: the key)
           DxCase{143, "QQ1ABC/MM", "599001", CW, kBand14, 3, "", ""},
           DxCase{143, "UA3ABC", "599001", CW, kBand14, 2, "03", ""},
           DxCase{143, "UA1ABC", "599001", CW, kBand14, 2, "R", ""},
           DxCase{143, "DL1ABC", "599001", CW, kBand14, 2, "DL", ""},
           DxCase{143, "W1AW", "599001", CW, kBand14, 3, "K", ""},
           DxCase{143, "JA1ABC", "599001", CW, kBand14, 2, "JA", ""},
           // CQMM (main: the entity, second: the prefix and band)
           DxCase{192, "JA1ABC", "599SA", CW, kBand21, 1, "JA", "JA1_15m"},
           DxCase{192, "PY1ABC", "599SAM", CW, kBand7, 10, "PY", "PY1_40m"},
           DxCase{192, "JA1ABC", "599Q", CW, kBand21, 10, "JA", ""},
           DxCase{192, "DL1ABC/MM", "599Q", CW, kBand21, 3, "", ""},
           // Batavia, Anatolian, BARTG, DL-DX (main: the entity, second: the key)
           DxCase{219, "YB1ABC", "", kModeFT8, kBand14, 2, "YB", "YB1"},
           DxCase{219, "HL1ABC", "", kModeFT8, kBand14, 1, "HL", "HL1"},
           DxCase{219, "JA1ABC", "", kModeFT8, kBand14, 0, "JA", "JA1"},
           DxCase{87, "JA1ABC", "599", RTTY, kBand14, 5, "JA", "JA1"},
           DxCase{87, "TA2ABC", "599", RTTY, kBand14, 10, "TA", "TA2"},
           DxCase{87, "K7ABC", "599", RTTY, kBand14, 15, "K", "K7"},
           DxCase{87, "DL1ABC", "599", RTTY, kBand14, 15, "DL", ""},
           DxCase{89, "VK3ABC", "599", RTTY, kBand14, 1, "VK", "VK3"},
           DxCase{150, "HL1ABC", "599", RTTY, kBand14, 1, "HL", ""},
           DxCase{175, "JA1ABC", "599", RTTY, kBand14, 1, "JA", "JA1"},
           DxCase{160, "DL1ABC", "599", RTTY, kBand14, 20, "DL", ""},
           DxCase{160, "JA1ABC", "599", RTTY, kBand14, 5, "JA", "JA1"},
           DxCase{160, "HL1ABC", "599", RTTY, kBand14, 10, "HL", ""},
           // CW championship, UEC, All Asahikawa, BC QSO party
           DxCase{117, "JA1ABC", "599123S", CW, kBand14, 2, "", ""},
           DxCase{117, "JA1ABC", "59912X", CW, kBand14, 1, "", ""},
           DxCase{117, "JA1ABC", "599", CW, kBand14, 0, "", ""},
           DxCase{117, "JA1ABC", "", CW, kBand14, 0, "", ""},
           DxCase{148, "JA1ABC", "599123UEC", CW, kBand14, 5, "Chofu", "123"},
           DxCase{148, "JA1ABC", "599123I", CW, kBand14, 3, "Chofu", "123"},
           DxCase{148, "JA1ABC", "599123C", CW, kBand14, 0, "", ""},
           DxCase{148, "JA1ABC", "59912", CW, kBand14, 0, "", ""},
           DxCase{148, "JA1ABC", "599999H", CW, kBand14, 0, "", "999"},
           DxCase{220, "QQ8QQB", "599", CW, kBand14, 9, "", ""},
           DxCase{220, "JA8ABC", "599010203", CW, kBand14, 6, "", ""},
           DxCase{220, "JA8ABC", "599010203M", CW, kBand14, 9, "", ""},
           DxCase{220, "JA8ABC", "5990102", CW, kBand14, 9, "", ""},
           DxCase{220, "JA8ABC", "590105M", SSB, kBand14, 9, "", ""},
           DxCase{220, "JA8ABC", "5990105", CW, kBand14, 6, "", ""},
           DxCase{220, "JA8ABC", "5990201", CW, kBand14, 3, "", ""},
           DxCase{220, "JA8ABC", "599", CW, kBand14, 0, "", ""},
           DxCase{244, "VE7ABC", "59VAN", SSB, kBand14, 2, "Vancouver", "VAN_s"},
           DxCase{244, "VE7ABC", "599VAN", CW, kBand14, 4, "Vancouver", "VAN"},
           DxCase{244, "VE7ABC", "599VAN", RTTY, kBand14, 0, "Vancouver", "VAN"},
           DxCase{244, "VE7ABC", "599VA", CW, kBand14, 0, "", ""},
       })
    Check(c);
  // Unlisted codes and malformed exchanges above must pass without a message; this is checked
  // before the birthday rows.
  EXPECT_TRUE(host.box.shown().empty());
  // Birthday: the day of a valid date, "*" and no points otherwise.
  Check({126, "JA1ABC", "5991231", CW, kBand14, 5, "31", "31"}, "5991231");
  // The second argument of Check is the exchange sent. The received 1231 earns 5 when the same
  // date was sent and 1 when 0101 was; the key is the received day, 31, either way.
  Check({126, "JA1ABC", "5991231", CW, kBand14, 1, "31", "31"}, "5990101");
  // Month 13 makes the date invalid. Sending the same text does not help: the row gets no points
  // and no key.
  Check({126, "JA1ABC", "5991301", CW, kBand14, 0, "*", ""}, "5991301");
}

// A missing list is reported in each row, but the fallbacks differ. Contests 55 and 144 keep their
// 10 points without a key, 143 answers "R" where the list would have given "03", 148 still returns
// the number, and 79 gives nothing.
TEST_F(DxRuleTest, MissingListsOfTheExchangeRules) {
  struct Missing { DxCase qso; const char* label; const char* file; };
  for (const Missing& m : {
           Missing{{55, "I1ABC", "599MI", CW, kBand14, 10, "", ""}, "ARI International DXｺﾝﾃｽﾄFile ", "ARI.md"},
           Missing{{143, "UA3ABC", "599001", CW, kBand14, 2, "R", ""}, "Country check用File ", "CQ-M.MD"},
           Missing{{148, "JA1ABC", "599999H", CW, kBand14, 0, "", "999"}, "電通大ｺﾝﾃｽﾄFile ", "電通大.md"},
           Missing{{144, "CT1ABC", "599LX", CW, kBand14, 10, "", ""}, "Portugal Day DXｺﾝﾃｽﾄFile ", "portugal.md"},
           Missing{{79, "4X1ABC", "599A01XX", CW, kBand14, 0, "", "", 0}, "Holyland DXｺﾝﾃｽﾄFile ", "HOLYLAND.md"},
       }) {
    // Messages pile up in the box, so it is emptied to make the count below belong to this row
    // alone.
    host.box.Clear();
    Check(m.qso);
    // The next line reads element 0, so a wrong count has to end the test here.
    ASSERT_EQ(host.box.shown().size(), 1u) << m.file;
    EXPECT_EQ(host.box.shown()[0].text, J(m.label) + J(lists.ListPath(m.file)) + J("が開けません"));
    // As with the other list rules, the failed open leaves the host without a contest.
    EXPECT_EQ(host.contestNo, 0) << m.file;
  }
  // A second host with its own list reader keeps this direct call apart from the state the rows
  // above left in the fixture's host. Only the totals are shared.
  DxScoringHost other;
  MultiListFiles otherLists(other);
  ScoringContext ctx{other, otherLists, totals};
  // The exchange is passed without a report here. The second key is the entity CT, whereas the
  // table row for the same station expects an empty second text.
  const PortugalDayScore s = ScorePortugalDayQso(ctx, "LX", "CT1ABC", 144);
  EXPECT_EQ(s.secondKey, "CT");
}

// The expected points fit 2 plus 1 for each full 500 km: 111 km gives 2, 859 km gives 3 and 1012
// km gives 4.
TEST_F(DxRuleTest, ArrlDigitalDistancesAndTheCallersTexts) {
  // The evaluator writes to its input: rcvdAfter is the received text once the report has been cut
  // off, so 599FN21 becomes FN21.
  struct Case { const char* rcvd; const char* sent; const char* rcvdAfter; std::int64_t points; const char* km; const char* key; };
  // A report is removed from the sent side as well, as 599FN20 in the second case shows.
  // Lower-case fn21 is not accepted as a grid, and a bare 599 holds none; both give 0 points,
  // empty texts and an unchanged input.
  for (const Case& c : {Case{"599FN21", "FN20", "FN21", 2, "111km", " "}, Case{"EM79", "599FN20", "EM79", 3, "859km", " "},
                        Case{"EN61", "FN20", "EN61", 4, "1012km", " "}, Case{"fn21", "FN20", "fn21", 0, "", ""},
                        Case{"599", "FN20", "599", 0, "", ""}}) {
    host.contestNo = 227;
    // Input and output are built anew for each case, because the evaluator changes both.
    EvaluatorInput in;
    in.call = "W1AW";
    in.contestNo = 227;
    in.rcvd = c.rcvd;
    in.sent = c.sent;
    EvaluatorOutput out;
    ScoringContext ctx{host, lists, totals};
    ScoreQsoArrlDigital(ctx, in, out);
    EXPECT_EQ(in.rcvd, c.rcvdAfter) << c.rcvd;
    EXPECT_EQ(out.points, c.points) << c.rcvd;
    EXPECT_EQ(out.mainText, c.km) << c.rcvd;
    // A valid pair of grids sets the key to a single blank and a refused one leaves it empty, so
    // the two can be told apart.
    EXPECT_EQ(out.secondText, c.key) << c.rcvd;
  }
}

// Every square against itself and against its antipode: never a NaN.
TEST(ArrlDigitalGrid, EverySquareGivesZeroToItselfAndTheFullHalfCircleToItsAntipode) {
  DxScoringHost host;
  MultiListFiles lists(host);
  BandScoreTotals totals;
  ScoringContext ctx{host, lists, totals};
  // Counts the squares checked, so that a loop that ends early or never runs cannot pass
  // unnoticed.
  int checked = 0;
  // Longitude and latitude each have 18 field letters, A to R, and ten digits, which makes 18 x 18
  // x 10 x 10 = 32400 squares.
  for (char f1 = 'A'; f1 <= 'R'; ++f1)
    for (char f2 = 'A'; f2 <= 'R'; ++f2)
      for (char d1 = '0'; d1 <= '9'; ++d1)
        for (char d2 = '0'; d2 <= '9'; ++d2) {
          // The order alternates: the first letter and first digit give the longitude, the second
          // letter and second digit the latitude.
          const std::string sq{f1, f2, d1, d2};
          // The antipode: latitude mirrored, longitude half a turn on.
          const int lonIndex = (f1 - 'A') * 10 + (d1 - '0');
          const int latIndex = (f2 - 'A') * 10 + (d2 - '0');
          // A square is 2 degrees wide and 1 degree high, so both indices run from 0 to 179 and 90
          // steps of longitude are half a turn. FN20 has indices 52 and 130; its antipode has 142
          // and 49, which is OE29.
          const int aLon = (lonIndex + 90) % 180, aLat = 179 - latIndex;
          // The casts are required: adding to a char yields an int, and a braced list of
          // characters does not accept that narrowing.
          const std::string anti{static_cast<char>('A' + aLon / 10), static_cast<char>('A' + aLat / 10),
                                 static_cast<char>('0' + aLon % 10), static_cast<char>('0' + aLat % 10)};
          // Call and contest number keep their defaults, since the distance depends on the two
          // grids alone.
          EvaluatorInput in;
          EvaluatorOutput out;
          in.rcvd = sq;
          in.sent = sq;
          ScoreQsoArrlDigital(ctx, in, out);
          // Identical and opposite points are the extremes at which rounding can push the argument
          // of an arc cosine just outside -1 to 1 and produce a NaN. ASSERT stops at the first bad
          // square instead of printing thousands of failures.
          ASSERT_EQ(out.mainText, "0km") << sq;
          ASSERT_EQ(out.points, 2) << sq;
          // Set again because the evaluator may have rewritten the received text in the call
          // before.
          in.rcvd = sq;
          in.sent = anti;
          ScoreQsoArrlDigital(ctx, in, out);
          ASSERT_EQ(out.mainText, "20014km") << sq << " " << anti;
          // By the same step of 500 km, 20014 km holds 40 full steps, and 2 + 40 = 42.
          ASSERT_EQ(out.points, 42) << sq;
          ++checked;
        }
  EXPECT_EQ(checked, 32400);
}

// GetA1ClubMultiplier takes the contest number because 107 and 128 read the same kind of exchange
// differently.
TEST_F(DxRuleTest, TheA1ClubAndArrl160Keys) {
  struct Key { int contest; const char* call; const char* exchange; const char* key; };
  // In contest 107 a foreign station sends a zone, and 41 lies beyond the 40 CQ zones, so it gives
  // no key; 05 becomes "Zone05". A Japanese station sends two digits, so 105 is refused. An
  // unknown call gives no key even with a valid 05. Contest 128 turns an empty exchange into "00",
  // accepts 41 as it stands and refuses 4A.
  for (const Key& k : {Key{107, "DL1ABC", "41", ""}, Key{107, "DL1ABC", "05", "Zone05"}, Key{107, "DL1ABC", "", ""},
                       Key{107, "JA1ABC", "105", ""}, Key{107, "JA1ABC", "99", "99"}, Key{107, "ZZ9ZZ", "05", ""},
                       Key{128, "JA1ABC", "", "00"}, Key{128, "DL1ABC", "41", "41"}, Key{128, "JA1ABC", "4A", ""}}) {
    // The initial "x" shows that a refused exchange clears the key.
    std::string key = "x";
    GetA1ClubMultiplier(host.table, k.contest, k.exchange, key, k.call);
    EXPECT_EQ(key, k.key) << k.contest << " " << k.call << " " << k.exchange;
  }
  host.WriteList("ARRL160m.md", "EMA Eastern Massachusetts\r\nWMA Western Massachusetts\r\n");
  std::string key = "x", name = "x";
  LookupArrl160Section(lists, "EMA", key, name);
  EXPECT_EQ(key, "EMA");
  EXPECT_EQ(name, "Eastern Massachusetts");
  // The key still holds EMA from the lookup above, so the empty result proves that an unknown
  // section overwrites it.
  GetArrl160MultiKey(lists, "XYZ", key, name);
  EXPECT_EQ(key, "");
  EXPECT_TRUE(host.box.shown().empty());
}

}  // namespace
}  // namespace qbx
