/*
 * Pins the text and numbers that the Cabrillo writer produces, from a single QSO line up to the
 * whole file. The tests are largely tables: a row starts from fresh defaults, changes a few values
 * and is compared with a literal. Scoring figures come from FakeCabrilloScoring, whose fields the
 * rows set directly, so the expected scores need no log. The whole-file tests take the output of
 * CabrilloHeader as given and check what follows it, so a wrong header shows up only in the header
 * table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ModeCode.h"
#include "fakes/FakeCabrilloScoring.h"
#include "logio/CabrilloWriter.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Many expected strings below rest on these values. The remark's 14.0255 MHz prints as 14025,
// without the half kHz, and the exchange "59925" splits into report 599 and number 25.
CQsoData DefaultQso() {
  CQsoData q;
  q.SetCall("HISCALL");
  q.SetMode(kModeCW);
  q.SetBand(kBand14);
  q.SetRemarks(" 14.0255MHz");
  q.SetSent("59925");
  q.SetRcvd("59905");
  q.SetTime(test::UtcAt(2024, 11, 23, 0, 5));
  return q;
}

// Only the call is set, so the tests also rely on the built-in defaults: the frequency is taken
// from the remark and times are in UTC.
CabrilloOptions DefaultOptions() {
  CabrilloOptions o;
  o.callsign = "OWNCALL";
  return o;
}

TEST(CabrilloQsoLine, DefaultLayout) {
  FakeCabrilloScoring scoring;
  const std::string line = CabrilloQsoLine(DefaultOptions(), 0, DefaultQso(), scoring);
  EXPECT_EQ(line, "QSO: 14025 CW 2024-11-23 0005 OWNCALL       599 25     HISCALL       599 05    \n");
  // The fixed part up to the time takes 29 characters, each station 25 (14 for the call, 4 for the
  // report, 7 for the number), and the line feed makes 80.
  EXPECT_EQ(line.size(), 80u);
}

TEST(CabrilloQsoLine, VariationsOfTheDefaultLine) {
  struct Case {
    const char* name;
    int contest;
    std::function<void(CabrilloOptions&, CQsoData&)> change;
    std::string part;  // a piece the line holds
  };
  // The frequency column is five wide and right-aligned. From 50 MHz up the rows expect a band
  // name even when the remark holds a frequency, and 248 GHz goes out as 241G. Without "MHz" in
  // the remark the band's own 14000 is used. JST adds nine hours, so 0005 becomes 0905. An SSB
  // report has two digits, so "5925" parts into 59 and 25. In contest 7 the first TX marker wins
  // and none counts as 0. In contest 181 the speed in the remark picks the PSK code.
  const Case cases[] = {
      {"real frequency off", 0, [](CabrilloOptions& o, CQsoData&) { o.realFrequency = false; }, "QSO: 14000 CW"},
      {"50 MHz with the remark", 0, [](CabrilloOptions&, CQsoData& q) { q.SetBand(kBand50); }, "QSO:    50 CW"},
      {"1200 MHz", 0, [](CabrilloOptions&, CQsoData& q) { q.SetBand(kBand1200); }, "QSO:  1.2G CW"},
      {"248 GHz", 0, [](CabrilloOptions&, CQsoData& q) { q.SetBand(kBand248G); }, "QSO:  241G CW"},
      {"7.012 MHz is 7012 kHz", 0,
       [](CabrilloOptions&, CQsoData& q) { q.SetBand(kBand7); q.SetRemarks(" 7.012MHz"); }, "QSO:  7012 CW"},
      {"remark without MHz", 0, [](CabrilloOptions&, CQsoData& q) { q.SetRemarks("x"); }, "QSO: 14000 CW"},
      {"JST", 0, [](CabrilloOptions& o, CQsoData&) { o.jst = true; }, " 2024-11-23 0905 "},
      {"SSB", 0, [](CabrilloOptions&, CQsoData& q) { q.SetMode(kModeSSB); q.SetSent("5925"); },
       " PH 2024-11-23 0005 OWNCALL       59  25     HISCALL"},
      {"FT8 default name", 0, [](CabrilloOptions&, CQsoData& q) { q.SetMode(kModeFT8); }, "QSO: 14025 DG 2024"},
      {"JT9 has no code of its own", 0, [](CabrilloOptions&, CQsoData& q) { q.SetMode(kModeJT9); }, "QSO: 14025 DG 2024"},
      {"an emptied name keeps the default", 0,
       [](CabrilloOptions& o, CQsoData& q) { q.SetMode(kModeFT8); o.names.ft8.clear(); }, "QSO: 14025 DG 2024"},
      {"FT8 assigned", 0,
       [](CabrilloOptions& o, CQsoData& q) { q.SetMode(kModeFT8); o.assign.mode0 = 18; o.assign.name0 = "XY"; },
       "QSO: 14025 XY 2024"},
      {"contest 7 TX:1", 7, [](CabrilloOptions&, CQsoData& q) { q.SetRemarks("TX:1"); }, "599 05     1\n"},
      {"contest 7 TX:0 TX:1", 7, [](CabrilloOptions&, CQsoData& q) { q.SetRemarks("TX:0 TX:1"); }, "599 05     0\n"},
      {"contest 7 no marker", 7, [](CabrilloOptions&, CQsoData&) {}, "599 05     0\n"},
      {"contest 181 PSK63", 181,
       [](CabrilloOptions&, CQsoData& q) { q.SetMode(kModePSK); q.SetRemarks("62.5bps"); }, " PM 2024"},
      {"contest 181 PSK125", 181,
       [](CabrilloOptions&, CQsoData& q) { q.SetMode(kModePSK); q.SetRemarks("125bps"); }, " PO 2024"},
      {"contest 181 PSK31", 181,
       [](CabrilloOptions&, CQsoData& q) { q.SetMode(kModePSK); q.SetRemarks("31bps"); }, " PS 2024"},
  };
  for (const auto& c : cases) {
    // Options and QSO are rebuilt for each row, so a change such as a cleared mode name cannot
    // reach the next one.
    CabrilloOptions o = DefaultOptions();
    CQsoData q = DefaultQso();
    c.change(o, q);
    FakeCabrilloScoring scoring;
    const std::string line = CabrilloQsoLine(o, c.contest, q, scoring);
    // Only the changed piece is looked for, as DefaultLayout already pins the full line.
    EXPECT_NE(line.find(c.part), std::string::npos) << c.name << "\n" << line;
  }
}

TEST(CabrilloQsoLine, AssignedModeName) {
  CabrilloModeAssign assign;
  // The field holds the mode code plus one, which leaves 0 free to mean no assignment. So 18
  // stands for kModeFT8 here and 19 for kModeJT4 below.
  assign.mode0 = 18;
  assign.name0 = "XY";
  std::string out;
  EXPECT_EQ(CabrilloAssignedModeName(assign, kModeFT8, out), 1);
  EXPECT_EQ(out, " XY");
  EXPECT_EQ(CabrilloAssignedModeName(assign, kModeJT4, out), 0);
  // The string still held " XY" from the call before, so this shows that a mode without an
  // assignment clears the output as well as returning 0.
  EXPECT_EQ(out, "");
  assign.mode1 = 19;
  assign.name1 = std::string(40, 'N');
  EXPECT_EQ(CabrilloAssignedModeName(assign, kModeJT4, out), 1);
  // The name is cut to 30 characters, and the leading blank comes on top of them.
  EXPECT_EQ(out, " " + std::string(30, 'N'));
  assign = {};
  EXPECT_EQ(CabrilloAssignedModeName(assign, kModeCW, out), 0) << "0 assigns nothing, not mode -1";
}

// The exchange columns of the special layouts: the text after the frequency, mode, date and
// time ("QSO: 14025 CW 2024-11-23 0005").
TEST(CabrilloQsoLine, SpecialLayouts) {
  // The last two fields go into the scoring fake, for layouts that print a figure or a district
  // that is not in the exchange text. Rows that do not need them keep 0 and an empty string.
  struct Case {
    int contest;
    const char* sent;
    const char* rcvd;
    std::string columns;
    int voltaPoints = 0;
    const char* district = "";
  };
  // A blank plus the call padded to 13 characters, the width shared by many layouts. Rows for
  // layouts with another width spell out the call columns in full.
  const std::string own = " OWNCALL      ", his = " HISCALL      ";
  // Each row shows how one contest cuts up the raw exchange. In contest 38 "59925AS007" becomes
  // 599, 0025 and AS-007, and a missing island prints as dashes. Contest 78 drops the report and
  // parts "JOHN MA" into name and state, with DX when no state follows. Contest 212 cuts "ABCDE"
  // to four letters but prints "-" for the shorter "AB". Contests 9 and 242 put "-" in both
  // columns for an empty exchange. The trailing blanks are part of the layout and are compared
  // too.
  const Case cases[] = {
      {38, "59925AS007", "59905", own + " 599 0025 AS-007" + his + " 599 0005 ------"},
      {78, "59925", "599JOHN", " OWNCALL         25         DX  HISCALL         JOHN       DX"},
      {78, "59925", "599JOHN MA", " OWNCALL         25         DX  HISCALL         JOHN       MA "},
      {96, "59925", "59905MA", own + " 599 25 DX " + his + " 599 05 MA "},
      {96, "59925", "59905", own + " 599 25 DX " + his + " 599 05 DX "},
      {222, "KV001", "K", own + " KV 001" + his + "       "},
      {168, "599001 05", "599001 45", own + " 599  0001 05" + his + " 599  0001 00  012", 12},
      {165, "PM95", "QM05", own + "     PM95  " + his + "     QM05  "},
      {100, "59925", "59905", own + "     25    " + his + "     05    "},
      {67, "59925", "59905AB", own + " 599  025 AB    " + his + " 599  005 AB", 0, "AB"},
      {67, "59925", "59905", own + " 599  025 --    " + his + " 599  005 --"},
      {80, "59925", "59905AB", own + " 599 0025 --    " + his + " 599 0005 AB"},
      {89, "59925 EU", "59905", " OWNCALL    599 0025 EU  " + std::string(" HISCALL    599 0005     ")},
      {93, "JA1ABC", "AB", own + " JA           1ABC" + his + " AB               "},
      {97, "59925", "59905", " OWNCALL      599 25     HISCALL        599 05"},
      {127, "59925", "59905", own + " 599    025" + his + " 599    005"},
      {132, "599123", "59905XX", own + " 599 123   " + his + " 599 005 XX"},
      {141, "59925", "59905", own + " 599     25" + his + " 599     05"},
      {149, "59925TARO", "59905", own + " 599 0025 TARO      " + his + " 599 0005           "},
      {150, "25", "05", " OWNCALL          25      HISCALL          05"},
      {158, "59925 EU", "59905 AS", " OWNCALL      599 25 EU  " + std::string(" HISCALL      599 05 AS  ")},
      {162, "123ABC", "5", own + " 0123 ABC       " + his + " 0005           "},
      {170, "59925", "59905", own + " 599 25" + his + " 599 05"},
      {185, "599 A B", "599", own + " 599 A          B      " + his + " 599" + std::string(19, ' ')},
      {212, "ABCDE", "AB", own + " ABCD    " + his + " -           0"},
      {212, "ABCDE", "ABCD", own + " ABCD    " + his + " ABCD        0"},
      {9, "599100", "599MA", own + " 599 100   " + his + " 599 MA     0"},
      {9, "599100", "", own + " 599 100   " + his + " -   -      0"},
      {242, "-10 PM95", "", own + " -10 PM95" + his + " -   -       0"},
      {242, "-10 PM95", "+05QM", own + " -10 PM95" + his + " +05 QM      0"},
  };
  for (const auto& c : cases) {
    CQsoData q = DefaultQso();
    q.SetSent(c.sent);
    q.SetRcvd(c.rcvd);
    q.SetMode(kModeCW);
    FakeCabrilloScoring scoring;
    scoring.voltaPoints = c.voltaPoints;
    scoring.district = c.district;
    CabrilloOptions o = DefaultOptions();
    // The remark still holds 14.0255MHz, so without this the line would start with 14025 and miss
    // the common start below.
    o.realFrequency = false;
    // Contest 185 writes only QSOs of the picked mode, as the CabrilloText test shows, so the CW
    // QSO needs CW picked.
    if (c.contest == 185) o.pickedMode = kModeCW;
    const std::string line = CabrilloQsoLine(o, c.contest, q, scoring);
    const std::string start = "QSO: 14000 CW 2024-11-23 0005";
    // A wrong start ends the test here. Going on with a line shorter than the start would make the
    // next substr throw.
    ASSERT_EQ(line.substr(0, start.size()), start) << c.contest;
    EXPECT_EQ(line.substr(start.size()), c.columns + "\n") << c.contest << " " << c.sent << " / " << c.rcvd;
  }
}

// Strict readers take the mode column from a short list: every mode of the program gives one.
TEST(CabrilloQsoLine, EveryModeHasACabrilloCode) {
  FakeCabrilloScoring scoring;
  // Running up to kModeCount brings a newly added mode into the test without a change here.
  for (ModeCode m = 0; m < kModeCount; ++m) {
    CQsoData q = DefaultQso();
    q.SetMode(m);
    const std::string line = CabrilloQsoLine(DefaultOptions(), 0, q, scoring);
    // "QSO: 14025" fills positions 0 to 9, so the mode with its leading blank stands at 10 to 12.
    // The blank wanted at 13 catches a name longer than two letters that pushes the date to the
    // right.
    const std::string mode = line.substr(10, 3);
    EXPECT_TRUE(mode == " CW" || mode == " PH" || mode == " FM" || mode == " RY" || mode == " DG")
        << ModeText(m) << ": " << line;
    EXPECT_EQ(line[13], ' ') << ModeText(m);
  }
}

TEST(CabrilloClaimedScore, ByContestTable) {
  struct Case {
    const char* name;
    int contest;
    // The factor choice, counted from 0. Its meaning depends on the contest: 1 doubles the score
    // in contest 0, gives 1.2 in contest 112 and 0.2 in contest 29, while 14 gives 1.5 in contest
    // 28. Contests 89 and 119 ignore it.
    int twice;
    std::function<void(FakeCabrilloScoring&)> set;
    std::int64_t want;
  };
  // The index of totals is a band slot, and its four numbers are two kinds of points followed by
  // two multiplier counts. For contest 0 that gives (10 + 5 + 1) x (3 + 1) x 2 = 128, with the
  // second count, 9, left out. Contest 249 takes the second count instead, 10 x 4 = 40, and
  // contest 21 multiplies by both, 10 x 2 x 3 = 60, without slot 16. Contest 29 with choice 1 gets
  // 33 x 0.2 = 6.6 and rounds up to 7.
  const Case cases[] = {
      {"222: P + 10 M", 222, 0, [](FakeCabrilloScoring& s) { s.totals[4] = {100, 0, 12, 0}; }, 220},
      {"28 with F 15", 28, 14, [](FakeCabrilloScoring& s) { s.totals[4] = {60, 40, 10, 0}; }, 1500},
      {"10 divided by 23", 10, 0, [](FakeCabrilloScoring& s) { s.totals[4] = {230, 0, 10, 0}; }, 100},
      {"141 with QTCs and weights", 141, 0,
       [](FakeCabrilloScoring& s) {
         // Points 45 + 45 and 10 QTCs make 100. The one multiplier in each of the two slots is
         // weighted by band, 6 in all, which gives 600.
         s.totals[0] = {45, 0, 1, 0};
         s.totals[4] = {45, 0, 1, 0};
         s.qtcs = 10;
       },
       600},
      {"10 beyond 32 bits", 10, 0,
       [](FakeCabrilloScoring& s) {
         // The product 400000 x 230000 = 92,000,000,000 must be formed in 64 bits before the
         // division by 23. Even the result, 4,000,000,000, is above the largest signed 32-bit
         // value.
         s.totals[4] = {400000, 0, 115000, 0};
         s.totals[6] = {0, 0, 115000, 0};
       },
       4000000000LL},
      {"0: P x M x F", 0, 1, [](FakeCabrilloScoring& s) { s.totals[2] = {10, 5, 3, 9}; s.totals[22] = {1, 0, 1, 0}; }, 128},
      {"18: the mode-split counts", 18, 0,
       [](FakeCabrilloScoring& s) { s.totals[8] = {50, 0, 99, 0}; s.cw18 = 3; s.other18 = 4; }, 350},
      {"21: first x second over bands 0-15", 21, 0,
       [](FakeCabrilloScoring& s) { s.totals[4] = {10, 0, 2, 3}; s.totals[16] = {0, 0, 100, 100}; }, 60},
      {"70: days", 70, 0, [](FakeCabrilloScoring& s) { s.totals[4] = {10, 0, 2, 0}; s.days = 3; }, 60},
      {"122: UTC days", 122, 0, [](FakeCabrilloScoring& s) { s.totals[4] = {10, 0, 2, 0}; s.daysUtc = 2; }, 40},
      {"184: M is 1", 184, 0, [](FakeCabrilloScoring& s) { s.totals[4] = {10, 0, 7, 0}; }, 10},
      {"249: second counts", 249, 0, [](FakeCabrilloScoring& s) { s.totals[4] = {10, 0, 7, 4}; }, 40},
      {"89: continents", 89, 5, [](FakeCabrilloScoring& s) { s.totals[4] = {10, 0, 2, 0}; s.continents = 4; }, 80},
      {"159: bonus bands", 159, 0, [](FakeCabrilloScoring& s) { s.totals[4] = {10, 0, 2, 0}; s.bonusBands = 3; }, 60},
      {"168: valid QSOs", 168, 0, [](FakeCabrilloScoring& s) { s.totals[4] = {10, 0, 2, 0}; s.validQsos = 5; }, 100},
      {"193 without multipliers", 193, 1, [](FakeCabrilloScoring& s) { s.totals[4] = {10, 0, 0, 0}; }, 20},
      {"193 with multipliers", 193, 0, [](FakeCabrilloScoring& s) { s.totals[4] = {46, 0, 1, 0}; }, 2},
      {"29 with F 1", 29, 0, [](FakeCabrilloScoring& s) { s.totals[4] = {11, 0, 3, 0}; }, 33},
      {"29 rounds up by tenths", 29, 1, [](FakeCabrilloScoring& s) { s.totals[4] = {11, 0, 3, 0}; }, 7},
      {"112 with F 2", 112, 1, [](FakeCabrilloScoring& s) { s.totals[4] = {10, 0, 3, 0}; }, 36},
      {"165 with F 3", 165, 2, [](FakeCabrilloScoring& s) { s.totals[4] = {10, 0, 3, 0}; }, 9},
      {"119: points only", 119, 3, [](FakeCabrilloScoring& s) { s.totals[4] = {10, 5, 3, 0}; }, 15},
  };
  for (const auto& c : cases) {
    // A fresh fake for each row, because the setters fill only the slots they name and rely on the
    // others being zero.
    FakeCabrilloScoring scoring;
    c.set(scoring);
    EXPECT_EQ(CabrilloClaimedScore(c.contest, c.twice, scoring), c.want) << c.name;
  }
}

// Splits at LF and keeps empty lines. Text after the last LF is dropped, so a header line without
// its line end goes missing and fails the comparison.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', start)) {
    out.push_back(text.substr(start, lf - start));
    start = lf + 1;
  }
  return out;
}

CabrilloOptions HeaderOptions(int version) {
  CabrilloOptions o;
  o.version = version;
  o.callsign = "QQ1QQQ";
  o.contestName = "CQ-WW-CW";
  o.categoryText = "SINGLE-OP";
  o.band = 4;
  o.power = 1;
  o.mode = 6;
  o.assisted = 0;
  o.tx = 5;
  o.claimedScore = 1234;
  o.createdBy = "QUELBRIX V4.64 by QQ1QQQ";
  o.address[0] = "";
  o.address[1] = "";
  o.address[2] = "Japan";
  return o;
}

TEST(CabrilloHeader, ExactLines) {
  using V = std::vector<std::string>;
  // These lines follow CLAIMED-SCORE in every row. OPERATORS, CLUB and NAME are written even when
  // empty, while the three address entries, two of them empty, give only two ADDRESS lines.
  const V tail = {"OPERATORS: ", "CLUB: ", "CREATED-BY: QUELBRIX V4.64 by QQ1QQQ", "NAME: ", "ADDRESS: ", "ADDRESS: Japan"};
  auto with = [&](V head) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  struct Case {
    const char* name;
    int version;
    int contest;
    std::function<void(CabrilloOptions&)> change;
    V want;
  };
  // Version 2.0 packs the category into one line and writes no e-mail, though the contest 194 row
  // sets one. Contest 129 uses that single line under 3.0 too, with a trailing blank where the
  // mode word is missing. Contests 38 and 145 have their own order of category lines. Both print
  // the island as LOCATION after the categories, and 38 also prints the section as a LOCATION near
  // the top. Contests 17, 73 and 160 take the category from jidx or yu instead of categoryText.
  const Case cases[] = {
      {"V3.0 contest 0: no MODE, ASSISTED or OVERLAY", 3, 0, [](CabrilloOptions&) {},
       with({"START-OF-LOG: 3.0", "CONTEST: CQ-WW-CW", "CALLSIGN: QQ1QQQ", "CATEGORY-OPERATOR: SINGLE-OP",
             "CATEGORY-TRANSMITTER: ONE", "CATEGORY-POWER: LOW", "CATEGORY-STATION: FIXED", "CATEGORY-BAND: 20M",
             "CLAIMED-SCORE: 1234"})},
      {"V3.0 TX 5 (outside the list): the line's default", 3, 0, [](CabrilloOptions& o) { o.tx = 5; },
       with({"START-OF-LOG: 3.0", "CONTEST: CQ-WW-CW", "CALLSIGN: QQ1QQQ", "CATEGORY-OPERATOR: SINGLE-OP",
             "CATEGORY-TRANSMITTER: ONE", "CATEGORY-POWER: LOW", "CATEGORY-STATION: FIXED", "CATEGORY-BAND: 20M",
             "CLAIMED-SCORE: 1234"})},
      {"V3.0 with mode, assisted, overlay and e-mail", 3, 0,
       [](CabrilloOptions& o) {
         // Only the second soapbox entry is filled, and the single SOAPBOX line expected below
         // shows that empty entries are skipped.
         o.mode = 0; o.assisted = 2; o.overlay = 9; o.tx = 0; o.email = "a@b"; o.soapbox[1] = "fun";
       },
       [&] {
         // SOAPBOX and EMAIL come after the common tail, so they are appended once with() has
         // added it. The lambda is called on the spot to give the row its value.
         V v = with({"START-OF-LOG: 3.0", "CONTEST: CQ-WW-CW", "CALLSIGN: QQ1QQQ", "CATEGORY-OPERATOR: SINGLE-OP",
                     "CATEGORY-TRANSMITTER: ONE", "CATEGORY-MODE: CW", "CATEGORY-POWER: LOW",
                     "CATEGORY-STATION: FIXED", "CATEGORY-ASSISTED: ASSISTED", "CATEGORY-BAND: 20M",
                     "CATEGORY-OVERLAY: SINGLE - ELEMENT ANTENNA", "CLAIMED-SCORE: 1234"});
         v.push_back("SOAPBOX: fun");
         v.push_back("EMAIL: a@b");
         return v;
       }()},
      {"V2.0 contest 194 with overlay", 2, 194, [](CabrilloOptions& o) { o.overlay = 1; o.email = "a@b"; },
       with({"START-OF-LOG: 2.0", "CONTEST: CQ-WW-CW", "CALLSIGN: QQ1QQQ", "CATEGORY: SINGLE-OP 20M LOW",
             "CATEGORY-OVERLAY: ROOKIE", "CLAIMED-SCORE: 1234"})},
      {"V2.0 contest 0 with section", 2, 0, [](CabrilloOptions& o) { o.section = "DX"; o.mode = 0; },
       with({"START-OF-LOG: 2.0", "ARRL-SECTION: DX", "CONTEST: CQ-WW-CW", "CALLSIGN: QQ1QQQ",
             "CATEGORY: SINGLE-OP 20M LOW CW", "CLAIMED-SCORE: 1234"})},
      {"V3.0 contest 38: two locations", 3, 38,
       [](CabrilloOptions& o) { o.section = "G"; o.island = "Honsyu"; o.dxpedition = 0; o.time = 2; o.mode = 0; },
       with({"START-OF-LOG: 3.0", "LOCATION: G", "CONTEST: CQ-WW-CW", "CALLSIGN: QQ1QQQ",
             "CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-BAND: 20M", "CATEGORY-POWER: LOW", "CATEGORY-MODE: CW",
             "CATEGORY-STATION: NON-DXPEDITION", "CATEGORY-TIME: 24-HOURS", "LOCATION: Honsyu",
             "CLAIMED-SCORE: 1234"})},
      {"V3.0 contest 145: only the island", 3, 145,
       [](CabrilloOptions& o) { o.section = "G"; o.island = "Honsyu"; o.dxpedition = 1; o.time = 0; o.mode = 0; },
       with({"START-OF-LOG: 3.0", "CONTEST: CQ-WW-CW", "CALLSIGN: QQ1QQQ", "CATEGORY-OPERATOR: SINGLE-OP",
             "CATEGORY-BAND: 20M", "CATEGORY-POWER: LOW", "CATEGORY-MODE: CW", "CATEGORY-STATION: DXPEDITION",
             "CATEGORY-TIME: 6-HOURS", "LOCATION: Honsyu", "CLAIMED-SCORE: 1234"})},
      {"V3.0 contest 129: the V2.0 line and KDA", 3, 129, [](CabrilloOptions&) {},
       with({"START-OF-LOG: 3.0", "CONTEST: CQ-WW-CW", "CALLSIGN: QQ1QQQ", "CATEGORY: SINGLE-OP 20M LOW ",
             "KDA-SECTION: DX", "CLAIMED-SCORE: 1234"})},
      {"contest 73 YU category H", 2, 73, [](CabrilloOptions& o) { o.yu = 25; },
       with({"START-OF-LOG: 2.0", "CONTEST: CQ-WW-CW", "CALLSIGN: QQ1QQQ", "CATEGORY: H", "CLAIMED-SCORE: 1234"})},
      {"V2.0 contest 17 JIDX", 2, 17, [](CabrilloOptions& o) { o.jidx = 8; },
       with({"START-OF-LOG: 2.0", "CONTEST: CQ-WW-CW", "CALLSIGN: QQ1QQQ", "CATEGORY: ABL", "CLAIMED-SCORE: 1234"})},
      {"contest 160", 3, 160, [](CabrilloOptions& o) { o.yu = 0; o.mode = 3; },
       with({"START-OF-LOG: 3.0", "CONTEST: CQ-WW-CW", "CALLSIGN: QQ1QQQ", "CATEGORY: A LOW RTTY",
             "CLAIMED-SCORE: 1234"})},
  };
  for (const auto& c : cases) {
    CabrilloOptions o = HeaderOptions(c.version);
    c.change(o);
    // Comparing whole lists catches a wrong order and an extra line as well as a wrong text.
    EXPECT_EQ(Lines(CabrilloHeader(o, c.contest)), c.want) << c.name;
  }
}

TEST(CabrilloText, EmptyLogAndContest185WithoutMode) {
  FakeCabrilloScoring scoring;
  CabrilloOptions o = HeaderOptions(3);
  const std::string header = CabrilloHeader(o, 0);
  EXPECT_EQ(CabrilloText(o, 0, {}, {}, scoring), header + "END-OF-LOG:\n");
  QsoList log = {DefaultQso()};
  // With no mode picked, contest 185 gives a file without QSO lines. With SSB picked the result is
  // the same, because the log's one QSO is CW.
  o.pickedMode = -1;
  EXPECT_EQ(CabrilloText(o, 185, log, {}, scoring), CabrilloHeader(o, 185) + "END-OF-LOG:\n");
  o.pickedMode = kModeSSB;
  EXPECT_EQ(CabrilloText(o, 185, log, {}, scoring), CabrilloHeader(o, 185) + "END-OF-LOG:\n");
  o.pickedMode = kModeCW;
  // The two lines beyond the header are the CW QSO and END-OF-LOG.
  EXPECT_EQ(Lines(CabrilloText(o, 185, log, {}, scoring)).size(), Lines(CabrilloHeader(o, 185)).size() + 2);
}

TEST(CabrilloText, QtcLinesStandAfterTheQsoBeforeThem) {
  FakeCabrilloScoring scoring;
  CabrilloOptions o = DefaultOptions();
  CQsoData first = DefaultQso();
  first.SetTime(test::UtcAt(2024, 11, 23, 10, 0));
  CQsoData second = DefaultQso();
  second.SetCall("SECOND");
  second.SetTime(test::UtcAt(2024, 11, 23, 10, 30));
  // The first two entries are identical, and the result expected below has that line once. Their
  // time, 1010, puts them between the QSOs at 1000 and 1030, and 1040 comes after both. Two
  // entries bring their own CR LF and the last has no line end, yet each must end up with a single
  // LF.
  const std::vector<CabrilloQtcLine> qtc = {
      {test::UtcAt(2024, 11, 23, 10, 10), "QTC: 14000 CW 2024-11-23 1010 OWNCALL 1/1 DL1ABC 1005 DL2XYZ 005 1\r\n"},
      {test::UtcAt(2024, 11, 23, 10, 10), "QTC: 14000 CW 2024-11-23 1010 OWNCALL 1/1 DL1ABC 1005 DL2XYZ 005 1\r\n"},
      {test::UtcAt(2024, 11, 23, 10, 40), "QTC: 14000 CW 2024-11-23 1040 OWNCALL 2/1 DL1ABC 1020 DL3AAA 007 1"},
  };
  // Skips as many lines as the header alone has and keeps 20 characters of each remaining line,
  // enough to tell QSO from QTC. END-OF-LOG is shorter and stays whole.
  auto body = [&](const QsoList& log) {
    std::vector<std::string> lines = Lines(CabrilloText(o, 141, log, qtc, scoring));
    const std::size_t header = Lines(CabrilloHeader(o, 141)).size();
    std::vector<std::string> out;
    for (std::size_t i = header; i < lines.size(); ++i) out.push_back(lines[i].substr(0, 20));
    return out;
  };
  EXPECT_EQ(body({first, second}), (std::vector<std::string>{"QSO: 14025 CW 2024-1", "QTC: 14000 CW 2024-1",
                                                             "QSO: 14025 CW 2024-1", "QTC: 14000 CW 2024-1",
                                                             "END-OF-LOG:"}));
  const std::string text = CabrilloText(o, 141, {first, second}, qtc, scoring);
  EXPECT_NE(text.find("DL2XYZ 005 1\nQSO:"), std::string::npos) << "one line end for the line's own CR LF";
  // DL3AAA occurs only in the 1040 entry, so this shows that it stands after the second QSO.
  EXPECT_LT(text.find("SECOND"), text.find("DL3AAA"));
  // A QTC-only QSO has no line, its QTC lines still follow.
  first.SetRemarks("[QTC_only]");
  EXPECT_EQ(body({first, second}),
            (std::vector<std::string>{"QTC: 14000 CW 2024-1", "QSO: 14025 CW 2024-1", "QTC: 14000 CW 2024-1",
                                      "END-OF-LOG:"}));
}

}  // namespace
}  // namespace qbx
