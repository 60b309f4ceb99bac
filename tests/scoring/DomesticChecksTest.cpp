// The domestic checks on entry with rules of their own: XPO, All Mie, Kagoshima and Oita, All
// Asahikawa, the A1 Club weekly, UEC VUS, All Okayama FT and the class letters of the JLRS
// and newcomer parties, the regional code lists, the entity areas and the user lists; small
// list fixtures of a few lines.
#include <gtest/gtest.h>

#include "ContestBand.h"
#include "DxRuleFixture.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "scoring/ExchangeCheckTable.h"
#include "scoring/ScoringComponent.h"

namespace qbx {
namespace {

// One exchange and what the check must do with it. The band is not given, since it follows from
// the contest number.
struct Case {
  int contest;
  const char* call;
  const char* rcvd;
  const char* sent;
  // -1 refuses the exchange, while 0 and 1 both let it pass. 0 goes with a text for the operator
  // but does not prove a count: contest 226 announces a new call with 0 and leaves the band's
  // count at 0.
  int result;
  const char* text;  // UTF-8; "old": the box untouched
  int count;         // the band's multiplier count after
};

// The lists are files that a test writes before its checks run. The worked keys gather through a
// test, so later rows depend on what was added before them.
class DomesticChecksTest : public ::testing::Test {
 protected:
  // The body runs when host and scoring already exist, so pref.md is written after the component
  // is built and is read only later. It has 63 lines, W0 to W62, and number 101 is answered by the
  // first, "101 W0".
  DomesticChecksTest() {
    std::string words;
    for (int i = 0; i < 63; ++i) words += "W" + std::to_string(i) + "\r\n";
    host.WriteList("pref.md", words);
  }
  // Puts each case through the dispatcher with time 0 and compares result, status text and count.
  // Contests that look at the date need a call of their own. The contest number of the last case
  // stays set, and code after Run relies on that.
  void Run(std::initializer_list<Case> cases, ModeCode mode = kModeCW) {
    for (const Case& c : cases) {
      // This clears the counts but not the worked keys, so a key added before Run still makes its
      // multiplier old inside it.
      scoring.ClearBandScores();
      host.contestNo = c.contest;
      // The marker shows whether the check wrote to the box at all, which an empty text could not
      // tell from a cleared box.
      host.multiStatus = "old";
      host.multiError = 0;
      host.beeps = 0;
      // The band comes from the contest number here and again where the count is read, so both
      // look at the same slot.
      const int r = scoring.CheckExchangeDispatch(ContestBand(host.contestNo), mode, c.call, c.rcvd, c.sent, 0).result;
      const std::string where = std::to_string(c.contest) + " " + c.call + " " + c.rcvd + " / " + c.sent;
      EXPECT_EQ(r, c.result) << where;
      EXPECT_EQ(host.multiStatus, std::string(c.text) == "old" ? "old" : J(c.text)) << where;
      EXPECT_EQ(scoring.Totals().multiCount[ContestBand(host.contestNo)], c.count) << where;
      // A refusal without a warning box must set the error flag and beep exactly once. Run does
      // not empty the shown boxes, so in a test that provokes one, the rows that rely on this
      // check have to come first.
      if (r == -1 && host.box.shown().empty()) {
        EXPECT_EQ(host.multiError, 1) << where;
        EXPECT_EQ(host.beeps, 1) << where;
      }
    }
  }

  // Keep host above scoring: members are built in the order of declaration, and scoring is given
  // host and host.ini when it is built. In the other order it would take objects that do not exist
  // yet.
  DxScoringHost host;
  ScoringComponent scoring{host, host.ini};
};

TEST_F(DomesticChecksTest, XpoPrefectureNumbersForJaStationsTheReportForOthers) {
  // A station outside Japan may send the report alone, and any character more is refused. For JA
  // stations the rest after the report is the number: 101 is found, 49 has an allowed length but
  // no entry, and 0101 fails on its four digits before any lookup.
  Run({
      {3, "DL1ABC", "599", "599", 1, "old", 0},
      {3, "DL1ABC", "5991", "599", -1, "RST以外の数字が含まれています", 0},
      {3, "DL1ABC", "599A", "599", -1, "数字以外の文字が含まれています", 0},
      {3, "JA1ABC", "599101", "599", 0, "NEWﾏﾙﾁ101 W0です", 1},
      {3, "JA1ABC", "5990101", "599", -1, "ﾏﾙﾁの桁数が不正です", 0},
      {3, "JA1ABC", "59949", "599", -1, "Error! Can't find multi 49", 0},
      {3, "JA1ABC", "599", "599", -1, "ﾏﾙﾁが入力されていないか不正です", 0},
  });
}

// The side of each station is read from the exchanges: ME in either the received or the sent text
// is enough to make a Mie contact valid. With 12 received and 05 sent there is none, so 136
// refuses it. Kagoshima and Oita tell a bad number of their own, 4699 or 4499, from a contact
// without any.
TEST_F(DomesticChecksTest, MieKagoshimaAndOitaRefuseTwoStationsFromOutside) {
  host.WriteList("鹿児島.md", "4601 KagoShi\r\n");
  host.WriteList("大分.md", "4401 OitaShi\r\n");
  Run({
      {23, "JA1ABC", "599", "59905", -1, "ナンバーが不正です", 0},
      {23, "JA1ABC", "59912ME", "59905", 0, "ﾏﾙﾁ12は NEW です", 1},
      {136, "JA1ABC", "59912", "59905", -1, "県外局同士のQSOは不正です", 0},
      {136, "JA1ABC", "59912", "59905ME", 0, "ﾏﾙﾁ12は NEW です", 1},
      {140, "JA6ABC", "5994699", "59913", -1, "不正なﾏﾙﾁ4699です", 0},
      {140, "JA6ABC", "599", "59913", -1, "不正ﾏﾙﾁもしくは県外局同士のQSO無効", 0},
      {140, "JA6ABC", "5994601", "59913", 0, "ﾏﾙﾁ4601 KagoShiは NEW です", 1},
      {218, "JA6ABC", "5994499", "59913", -1, "不正なﾏﾙﾁ4499です", 0},
      {218, "JA6ABC", "599", "59913", -1, "不正ﾏﾙﾁもしくは県外局同士のQSO無効", 0},
      {218, "JA6ABC", "5994401", "59913", 0, "ﾏﾙﾁ4401 OitaShiは NEW です", 1},
  });
}

TEST_F(DomesticChecksTest, AsahikawaWardsA1ClubCallsUecAndOkayamaSquares) {
  // Contest 220 finds its wards in this list and 246 takes its numbers from the 13 list. The names
  // differ, Chiyoda and Chiyoda13, so that the text shows which file answered.
  host.WriteList("10jccg.md", "100101 Chiyoda\r\n");
  host.WriteList("13jccg.md", "1301 Chiyoda13\r\n");
  // Six digits are accepted in 220 for Tokyo wards only: 100101 is found and 130101 is told to use
  // four. In 226 the call itself is the key, and an empty call passes with 1 and writes nothing.
  // In 247 the whole received text is the square, so a report in front, as in "59PM95", spoils it.
  Run({
      {220, "JA8ABC", "599130101", "599", -1, "東京以外の行政区は無効 4桁にしてください", 0},
      {220, "JA8ABC", "599100101", "599", 0, "ﾏﾙﾁ100101 Chiyodaは NEW です", 1},
      {220, "JA8ABC", "5994801", "599", -1, "ﾏﾙﾁ4801が見つかりません", 0},
      {226, "JA1ABC", "599", "599", 0, "NEW ﾏﾙﾁ JA1ABCです", 0},
      {226, "", "599", "599", 1, "old", 0},
      {246, "JA1ABC", "599123A", "599", -1, "ナンバーに数字以外が含まれています", 0},
      {246, "JA1ABC", "5991301", "599", 0, "ﾏﾙﾁ1301 Chiyoda13は NEW です", 1},
      {247, "JA4ABC", "PM95", "599", 0, "ﾏﾙﾁPM95は NEW です", 1},
      {247, "JA4ABC", "59PM95", "599", -1, "ﾏﾙﾁ59PM95が見つかりません", 0},
  });
  // The key is the bare call, and once it is in the list the same row goes from 0 to 1.
  scoring.Worked().list.AddWorkedMulti("JA1ABC");
  Run({{226, "JA1ABC", "599", "599", 1, "old", 0}});
}

TEST_F(DomesticChecksTest, JlrsAndNewcomerClasses) {
  // In 254 a Y on one side is enough, received or sent, and only a contact with none is refused.
  // In 250 the first two characters after the report are the years and the rest is the class:
  // "12HW" splits into 12 and HW, "05X" fails on X and "A5N" on A. HW against W passes, as the ban
  // is on W against W.
  Run({
      {248, "JA1ABC", "599YL", "599", 1, "old", 0},
      {248, "JA1ABC", "599XX", "599", -1, "不正な文字が含まれています", 0},
      {248, "JA1ABC", "599", "599", 1, "old", 0},
      {248, "JA1ABC", "5N9", "599", -1, "RSTに数字以外が含まれています", 0},
      {254, "JA1ABC", "599Y", "599", 1, "old", 0},
      {254, "JA1ABC", "599YY", "599", -1, "不正な文字が含まれています", 0},
      {254, "JA1ABC", "599", "599Y", 1, "old", 0},
      {254, "JA1ABC", "599", "599", -1, "OM同士のQSOは無効です", 0},
      {250, "JA1ABC", "5991", "59905N", -1, "ナンバーの文字数が不正", 0},
      {250, "JA1ABC", "599A5N", "59905N", -1, "開局年数(1,2文字)に数字以外が含まれている", 0},
      {250, "JA1ABC", "59905X", "59905N", -1, "局種コード(3文字以降)が不正", 0},
      {250, "JA1ABC", "59912HW", "59905N", 1, "old", 0},
      {250, "JA1ABC", "59912HW", "59905W", 1, "old", 0},
  });
  // Two W stations: the status text, or with ErrorMultiRecDlg 0 the warning box alone.
  host.settings.currentData.ErrorMultiRecDlg = 1;
  // With the setting at 1 the refusal is told in the status text, so the usual error flag and beep
  // are expected too.
  Run({{250, "JA1ABC", "59912W", "59905W", -1, "W局同士のQSOは無効", 0}});
  host.settings.currentData.ErrorMultiRecDlg = 0;
  host.contestNo = 250;
  host.multiStatus = "old";
  EXPECT_EQ(scoring.CheckExchangeDispatch(ContestBand(host.contestNo), kModeCW, "JA1ABC", "59912W", "59905W", 0).result, -1);
  // Exactly one box also proves that none of the rows above showed one. The assert protects the
  // access to the first element below.
  ASSERT_EQ(host.box.shown().size(), 1u);
  EXPECT_EQ(host.box.shown()[0].text,
            J("W局同士のQSOは無効です\r\n登録する場合はShift+Enterを押してください\r\n"
              "今後この警告を出したくない場合は設定-各種設定-入力タブの\r\n"
              "「不正マルチでも警告表示して記録する」にチェックを入れてください"));
  EXPECT_EQ(host.multiStatus, "old");
}

TEST_F(DomesticChecksTest, Ja0VhfOutsideStationsAndTheSecondReport) {
  host.WriteList("ja0vhf.md", "08 Niigata\r\n0801 Niigatashi\r\n");
  // Who may work whom depends on the sent number: 0801 counts for a station sending 1101, while 08
  // is refused to it. A station sending 0812 may log 08, with 0 and a text, but gets no count. In
  // contest 15 a second report is skipped, so "5995990801" leaves 0801.
  Run({
      {217, "JA0ABC", "59908", "5990812", 0, "管外局は都府県支庁をﾏﾙﾁｶｳﾝﾄできません", 0},
      {217, "JA0ABC", "59908", "5991101", -1, "管外局の0ｴﾘｱ外運用は0ｴﾘｱのみQSO可能", 0},
      {152, "JA0ABC", "59999", "599", -1, "ﾏﾙﾁ99が見つかりません", 0},
      {216, "JA0ABC", "59999", "599", -1, "ﾏﾙﾁ99が見つかりません", 0},
      {217, "JA0ABC", "59999", "599", -1, "ﾏﾙﾁ99が見つかりません", 0},
      {15, "JA0ABC", "5995990801", "599", 0, "ﾏﾙﾁ0801 Niigatashiは NEW です", 1},
      {217, "JA0ABC", "5990801", "5991101", 0, "ﾏﾙﾁ0801 Niigatashiは NEW です", 1},
  });
  // Run resets the flag before each case, so this speaks for the last row alone: an accepted
  // exchange does not raise it.
  EXPECT_EQ(host.multiError, 0);
}

TEST_F(DomesticChecksTest, KansaiLettersJagPrefixesAndGrids) {
  // The same "PM9" is a bad locator in 232 but passes in 249, which counts the prefix JA1 from the
  // call. In 239 a bare 123 is ambiguous and refused; 123M and X001 are accepted. Longer locators
  // are cut to the square, PM95QX to PM95.
  Run({
      {21, "JA3ABC", "599PM95QX", "599", 0, "ﾏﾙﾁPM95は NEW です", 1},
      {21, "JA3ABC", "599PM9", "599", -1, "ﾏﾙﾁPM9が見つかりません", 0},
      {232, "JA1ABC", "PM95", "599", 0, "ﾏﾙﾁPM95は NEW です", 1},
      {232, "JA1ABC", "PM9", "599", -1, "GLPM9が不正です", 0},
      {249, "JA1ABC", "PM9", "599", 0, "ﾏﾙﾁJA1は NEW です", 1},
      {239, "JA1ABC", "599123", "599", -1, "ナンバー599123が不正(会員番号後にMまたはシリアル番号前にX必要)", 0},
      {239, "JA1ABC", "599123M", "599", 0, "ﾏﾙﾁJA1は NEW です", 1},
      {239, "JA1ABC", "599X001", "599", 0, "ﾏﾙﾁJA1は NEW です", 1},
      {233, "JA1ABC", "599", "599", 0, "ﾏﾙﾁJA1は NEW です", 1},
      {137, "JA6ABC", "599", "599", 0, "ﾏﾙﾁJA6は NEW です", 1},
  });
  // The locator's letter is counted apart; a worked square leaves the letter's text.
  scoring.ClearBandScores();
  scoring.Worked().list.AddWorkedMulti("PM95");
  // With PM95 worked the result is 1 and the band's count stays 0, but the box does not stay at
  // "old": it announces the letter Q, the fifth character.
  Run({{21, "JA3ABC", "599PM95QX", "599", 1, "NEW ﾏﾙﾁQ です", 0}});
  // Run cleared the counts just before its single case, so this 1 comes from Q alone.
  EXPECT_EQ(scoring.Totals().multiCount2[ContestBand(host.contestNo)], 1);
  // PM95 is still worked from above, so with JA1 added neither the square nor the prefix is new in
  // 232.
  scoring.Worked().list.AddWorkedMulti("JA1");
  Run({{232, "JA1ABC", "PM95", "599", 1, "old", 0}});
}

TEST_F(DomesticChecksTest, IwateSnowFestivalDaysAndTheBonusStation) {
  // The braces set the fields not named below to zero, so the time is exactly ten o'clock.
  TimeFields f{};
  f.year = 2026;
  f.month = 3;
  f.day = 5;
  f.hour = 10;
  // The date is turned into an instant in local time, so the key 3/5 comes out the same in
  // whatever zone the test runs.
  const std::int64_t t = LocalFieldsToInstant(f);
  struct IwateCase { const char* call; const char* rcvd; const char* sent; int result; const char* text; int count; };
  // Does the work of Run for one case but passes the real time t, since the multiplier here is the
  // day and time 0 would give another key.
  auto run = [&](const IwateCase& c) {
    scoring.ClearBandScores();
    host.contestNo = 201;
    host.multiStatus = "old";
    const int r = scoring.CheckExchangeDispatch(ContestBand(host.contestNo), kModeCW, c.call, c.rcvd, c.sent, t).result;
    EXPECT_EQ(r, c.result) << c.rcvd << " " << c.sent;
    EXPECT_EQ(host.multiStatus, std::string(c.text) == "old" ? "old" : J(c.text)) << c.rcvd;
    EXPECT_EQ(scoring.Totals().multiCount[ContestBand(host.contestNo)], c.count) << c.rcvd;
  };
  // Both numbers are judged, the sent one too: a sent "599" without a number is refused although
  // the received one is good. An ordinary contact counts the day once. QQ7QD counts two, the day
  // and its own call, and the text names the call.
  for (const IwateCase& c : {IwateCase{"JA7ABC", "599", "59920", -1, "受信ナンバーが異常です", 0},
                             IwateCase{"JA7ABC", "599AB", "59920", -1, "都府県支庁ナンバーに数字以外が含まれています", 0},
                             IwateCase{"JA7ABC", "59901", "59920", -1, "都府県支庁ナンバーが異常です", 0},
                             IwateCase{"JA7ABC", "59920", "599", -1, "送信ナンバーが異常です", 0},
                             IwateCase{"JA7ABC", "59920", "59903", 0, "ﾏﾙﾁ3/5は NEW です", 1},
                             IwateCase{"QQ7QD", "59903", "59920", 0, "ﾏﾙﾁQQ7QDは NEW です", 2}}) {
    run(c);
  }
  // The bonus station is announced and counted again even when its call is already in the list, so
  // the row below expects the same 2 as before.
  scoring.Worked().list.AddWorkedMulti("QQ7QD");
  run({"QQ7QD", "59903", "59920", 0, "ﾏﾙﾁQQ7QDは NEW です", 2});
  // For other stations the day is the only key, so once 3/5 is worked nothing is left to count.
  scoring.Worked().list.AddWorkedMulti("3/5");
  run({"JA7ABC", "59920", "59903", 1, "old", 0});
}

TEST_F(DomesticChecksTest, LettersPlainNumbersPrefixesAndTwoOutsideStations) {
  host.WriteList("tokyo.md", "101 Chiyoda\r\n");
  host.WriteList("山口.md", "3301 Shimonoseki\r\n");
  // Several contests take the key from the call: 70 its last letter, so JA1AB1 fails on the digit,
  // and 34 its prefix, so JA is too short. In 46 seven digits are needed. In 117 the length and
  // the ending go together: three digits with S or two with X, so 123X is refused. In 41 and 82
  // two outside numbers are refused, but 3301 from the list makes the contact valid.
  Run({
      {70, "JA1ABC", "599", "599", 0, "NEW ﾏﾙﾁC です", 1},
      {70, "JA1AB1", "599", "599", -1, "ﾏﾙﾁJA1AB1が見つかりません", 0},
      {34, "JA", "599", "599", -1, "ﾏﾙﾁJAが見つかりません", 0},
      {34, "JA1ABC", "599", "599", 0, "ﾏﾙﾁJA1は NEW です", 1},
      {46, "JA1ABC", "5991234567", "599", 0, "ﾏﾙﾁ1234567は NEW です", 1},
      {46, "JA1ABC", "599123456", "599", -1, "ﾏﾙﾁ123456が見つかりません", 0},
      {117, "JA1ABC", "599123S", "599", 0, "ﾏﾙﾁ123は NEW です", 1},
      {117, "JA1ABC", "59912X", "599", 0, "ﾏﾙﾁ12は NEW です", 1},
      {117, "JA1ABC", "599123X", "599", -1, "ﾏﾙﾁ123Xが見つかりません", 0},
      {13, "JA1ABC", "599101", "599", 0, "ﾏﾙﾁ101 Chiyodaは NEW です", 1},
      {13, "JA1ABC", "599999", "599", -1, "ﾏﾙﾁ999が見つかりません", 0},
      {132, "JA1ABC", "599XX", "599", 0, "ﾏﾙﾁJA1は NEW です", 1},
      {61, "JA1ABC", "599XX", "599", 0, "ﾏﾙﾁJA1は NEW です", 1},
      {235, "JA1ABC", "599M", "599", 0, "ﾏﾙﾁJA1は NEW です", 1},
      {41, "JA3ABC", "59912", "59905", -1, "ナンバー不正もしくは管外局同士のQSOは無効", 0},
      {82, "JA4ABC", "59913", "59920", -1, "4エリア外の局同士のQSOは無効です", 0},
      {82, "JA4ABC", "5993301", "59920", 0, "ﾏﾙﾁ3301 Shimonosekiは NEW です", 1},
  });
  // 235 refuses two OM stations without the beep.
  host.beeps = 0;
  // The dispatcher is called directly because Run demands one beep for each refusal without a box,
  // and this one has to stay silent.
  host.contestNo = 235;
  EXPECT_EQ(scoring.CheckExchangeDispatch(ContestBand(host.contestNo), kModeCW, "JA1ABC", "599", "599", 0).result, -1);
  EXPECT_EQ(host.multiStatus, J("OM局同士のQSOは無効です"));
  EXPECT_EQ(host.beeps, 0);
  // Nara: the call's letter counts apart, then the number.
  scoring.ClearBandScores();
  // Two separate counters each rise by one: multiCount2 for the letter and multiCount for 13. The
  // status text is the one for the number.
  host.contestNo = 24;
  EXPECT_EQ(scoring.CheckExchangeDispatch(ContestBand(host.contestNo), kModeSSB, "QQ1ABC/3", "5913N", "59", 0).result, 0);
  EXPECT_EQ(host.multiStatus, J("ﾏﾙﾁ13は NEW です"));
  EXPECT_EQ(scoring.Totals().multiCount2[ContestBand(host.contestNo)], 1);
  EXPECT_EQ(scoring.Totals().multiCount[ContestBand(host.contestNo)], 1);
  // Without tokyo.md: its box, and the contest stays.
  host.Remove("tokyo.md");
  // Contest 13 found 101 in this list above, so only the missing file can explain the refusal now.
  host.contestNo = 13;
  EXPECT_EQ(scoring.CheckExchangeDispatch(ContestBand(host.contestNo), kModeCW, "JA1ABC", "599101", "599", 0).result, -1);
  // Stops the test when no box was shown, since back() on an empty list is undefined.
  ASSERT_FALSE(host.box.shown().empty());
  EXPECT_EQ(host.box.shown().back().text, J("File tokyo.mdが開けません"));
  EXPECT_EQ(host.contestNo, 13);
}

TEST_F(DomesticChecksTest, RegionalListsAndTheirOwnRules) {
  host.WriteList("胆振日高.md", "12 Tomakomai\r\n");
  host.WriteList("kcj.md", "TK + 2\r\n");
  host.WriteList("kyoto.md", "101 Kita\r\n");
  host.WriteList("NTT.md", "012 Sapporo\r\n");
  host.WriteList("横浜.md", "1201 Tsurumi\r\n");
  host.WriteList("kanagawa.md", "101 Yokohama\r\n1011 Kawasaki\r\n");
  // Numbers are matched after the letters at their end are dropped: 101M finds 101 and 012N finds
  // 012. In 186 a three-digit entry is shown without its code but with the blank before the name;
  // 33 shows the same entry in full. In 26 only calls of area 0 count, JA0ABC giving AC from its
  // suffix, while JA1ABC passes with 1. In 28 only the first three digits of 10101 are the code.
  Run({
      {105, "JA8ABC", "59912", "59905", -1, "管外局同士のQSOは無効です", 0},
      {105, "JA8ABC", "59912", "5990105", 0, "ﾏﾙﾁ12 Tomakomaiは NEW です", 1},
      {203, "JA1ABC", "5991200", "5993400", 1, "市外局同士のマルチは非カウント", 0},
      {203, "JA1ABC", "5991299", "5993400", -1, "ﾏﾙﾁ1299が見つかりません", 0},
      {203, "JA1ABC", "5991201", "5993400", 0, "ﾏﾙﾁ1201 Tsurumiは NEW です", 1},
      {186, "JA1ABC", "599101M", "599", 0, "ﾏﾙﾁ Yokohamaは NEW です", 1},
      {186, "JA1ABC", "5991011M", "599", 0, "ﾏﾙﾁ1011 Kawasakiは NEW です", 1},
      {186, "JA1ABC", "599102M", "599", -1, "ﾏﾙﾁ102Mが見つかりません", 0},
      {33, "JA1ABC", "599101M", "599", 0, "ﾏﾙﾁ101 Yokohamaは NEW です", 1},
      {57, "JA1ABC", "599TK", "599", 0, "ﾏﾙﾁTK は NEW です", 1},
      {26, "JA0", "599", "599", -1, "ﾏﾙﾁJA0が見つかりません", 0},
      {26, "JA1ABC", "599", "599", 1, "old", 0},
      {26, "JA0ABC", "599", "599", 0, "ﾏﾙﾁACは NEW です", 1},
      {106, "JA1ABC", "599AM", "599", 0, "ﾏﾙﾁJA1ABC は NEW です", 1},
      {90, "JA1ABC", "599X", "599", -1, "ﾏﾙﾁXが不正です", 0},
      {28, "JA3ABC", "59910101", "599", 0, "ﾏﾙﾁ101 Kitaは NEW です", 1},
      {28, "JA3ABC", "5991019", "599", -1, "ﾏﾙﾁ1019が見つかりません", 0},
      {111, "JA8ABC", "599012N", "599", 0, "ﾏﾙﾁ012 Sapporoは NEW です", 1},
      {111, "JA8ABC", "599013", "599", -1, "ﾏﾙﾁ013が見つかりません", 0},
  });
  // The error flag stays as it was for two stations outside Yokohama.
  host.multiError = 1;
  host.beeps = 0;
  // Run would reset the flag and the beeps, so this case is called directly with the flag already
  // at 1: neither set nor cleared, it must come out as 1.
  host.contestNo = 203;
  EXPECT_EQ(scoring.CheckExchangeDispatch(ContestBand(host.contestNo), kModeCW, "JA1ABC", "5991200", "5993400", 0).result, 1);
  EXPECT_EQ(host.multiError, 1);
  EXPECT_EQ(host.beeps, 0);
  // Kyoto: a worked code still brings its suffix as a second multiplier.
  scoring.ClearBandScores();
  // The code and the suffix are separate keys: 101 is old, AB1 is new, and the count of 1 is for
  // the suffix.
  scoring.Worked().list.AddWorkedMulti("101");
  Run({{28, "JA3ABC", "599101AB1", "599", 0, "ﾏﾙﾁAB1は NEW です", 1}});
}

TEST_F(DomesticChecksTest, EntityAreasDatesMiyazakiAndTheUserList) {
  host.WriteList("宮崎.md", "6011 Miyazakishi\r\n601 601Miya\r\n");
  host.WriteList("user.md", "13* Tokyo\r\n");
  // The setting holds the path of the list in code page 932, so the UTF-8 path of the fixture is
  // converted first.
  host.settings.currentData.MultiUSERTEST = Utf8ToCp932(host.ListFolder() + "/user.md");
  // In 122 the key comes from the call: the area digit 3 for JA3ABC, the whole JD1, and the
  // continent EU for DL1ABC. In 126 the number is a month and a day: 1231 gives the key 31, while
  // 1301 fails because there is no month 13. In 130 and 131 the sent 601 or KJ makes the own
  // station the local side, which may not work 999 from abroad.
  Run({
      {122, "JA3ABC", "599", "599", 0, "NEW ﾏﾙﾁ3 です", 1},
      {122, "JD1ABC", "599", "599", 0, "NEW ﾏﾙﾁJD1 です", 1},
      {122, "DL1ABC", "599", "599", 0, "NEW ﾏﾙﾁEU です", 1},
      {126, "JA1ABC", "5991231", "5990101", 0, "ﾏﾙﾁ31 は NEW です", 1},
      {126, "JA1ABC", "5991301", "5990101", -1, "ﾏﾙﾁ1301が見つかりません", 0},
      {130, "DL1ABC", "599999", "599601", -1, "県外局と海外局のQSOは無効", 0},
      {130, "JA6ABC", "599699", "599601", -1, "不正なﾏﾙﾁ699もしくは県外局同士のQSOは無効", 0},
      {130, "JA6ABC", "5996011", "599", 0, "ﾏﾙﾁ6011 Miyazakishiは NEW です", 1},
      {131, "DL1ABC", "599999", "599KJ", -1, "県人局と海外局のQSOは無効", 0},
      {131, "JA6ABC", "599699", "599KJ", -1, "不正なﾏﾙﾁ699です", 0},
      {130, "JA6ABC", "599601KJ", "599", 0, "ﾏﾙﾁ 601Miyaは NEW です", 1},
  });
  // On phone the report is two digits, so "591301" leaves 1301. The star matches the 01, and the
  // text shows the entry without the star.
  Run({{14, "JA1ABC", "591301", "59", 0, "ﾏﾙﾁ13 Tokyoは NEW です", 1}}, kModeSSB);
  // A worked area shows nothing new.
  scoring.Worked().flags.zoneWorked[3] = 0;
  // The flag set to 0 above means worked, so area 3, which was new in the first row, now passes
  // with 1.
  Run({{122, "JA3ABC", "599", "599", 1, "old", 0}});
}

TEST_F(DomesticChecksTest, UserListWithPointsAndTheUecList) {
  host.WriteList("user16.md", "12* Tokyo 3\r\n");
  host.settings.currentData.MultiUSERTEST = Utf8ToCp932(host.ListFolder() + "/user16.md");
  host.WriteList("電通大.md", "123 Chofu\r\n");
  // The pattern 12* takes 12AB, and the points at the end of its line do not appear in the text.
  // In 148 the letter after the number is dropped for the lookup, but the refusal quotes it, as in
  // 999H.
  Run({
      {16, "JA1ABC", "59912AB", "599", 0, "ﾏﾙﾁ12 Tokyoは NEW です", 1},
      {16, "JA1ABC", "59934", "599", -1, "ﾏﾙﾁ34が見つかりません", 0},
      {148, "JA1ABC", "599123H", "599", 0, "ﾏﾙﾁ123 Chofuは NEW です", 1},
      {148, "JA1ABC", "599999H", "599", -1, "ﾏﾙﾁ999Hが見つかりません", 0},
  });
  // The key is the part before the star, so 12XY is old although only 12AB was received before.
  scoring.Worked().list.AddWorkedMulti("12");
  Run({{16, "JA1ABC", "59912XY", "599", 1, "old", 0}});
}

TEST_F(DomesticChecksTest, HighSchoolPhoneAfterCwOnTheBandStaysValid) {
  // A CW contact with the same call is logged first, because the check looks for an earlier one in
  // the mode with more points.
  CQsoData q;
  q.SetCall("JA1ABC");
  q.SetBand(kBand7);
  q.SetMode(kModeCW);
  host.log.push_back(q);
  Run({{42, "JA1ABC", "5913C", "59", 1, "点数の高いモード(CW)でQSO済", 0}}, kModeSSB);
  // Run tests the flag and the beep only for refusals. Here the result is 1, so the warning needs
  // these two checks of its own.
  EXPECT_EQ(host.multiError, 1);
  EXPECT_EQ(host.beeps, 1);
}

// Every domestic contest reaches a check of its own: none is left valid with nothing shown.
TEST(DomesticCheckRows, EveryDomesticContestIsRoutedToABuiltCheck) {
  // An initializer_list does not own its numbers. They live as long as rows only because they are
  // written directly in its initializer; filling a Row later by assignment would leave the list
  // dangling.
  struct Row { const char* name; std::initializer_list<int> contests; };
  const Row rows[] = {
      {"CheckMultiXpo", {3}}, {"CheckMultiJa0Vhf", {15, 99, 152, 216, 217}}, {"CheckMultiUserContest", {14}},
      {"CheckMultiUserContestPoints", {16}}, {"CheckMultiHiroshimaWas", {20}}, {"CheckMultiKansaiVhfOld", {21}},
      {"CheckMultiAllOsaka", {22}}, {"CheckMultiAllMie", {23, 136}}, {"CheckMultiFukuoka", {137}},
      {"CheckMultiKagoshima", {140}}, {"CheckMultiUec", {148}}, {"CheckMultiJag", {198, 224, 233, 239}},
      {"CheckMultiIwateSnowFestival", {201}}, {"CheckMultiOita", {218}}, {"CheckMultiAllAsahikawa", {220}},
      {"CheckMultiA1ClubWeekly", {226}}, {"CheckMultiIwateWinter", {229}}, {"CheckMultiJagDigital", {232, 249}},
      {"CheckMultiAllSaitama", {240}}, {"CheckMultiQrpSprintDigital", {243}}, {"CheckMultiUecVus", {246}},
      {"CheckMultiAllOkayamaFt", {247}}, {"CheckMultiJlrsHinamatsuri", {248}}, {"CheckMultiNewcomerParty", {250}},
      {"CheckMultiJlrsPartyClass", {254}}, {"CheckMultiNaraVuhf", {24}}, {"CheckMultiTokaiMarathon", {70}},
      {"CheckMultiKyoto", {28, 29}}, {"CheckMultiAllJa0Hf", {26, 27}}, {"CheckMultiA1Club", {107, 128}},
      {"CheckMultiHamlandSummer", {90, 104, 106}}, {"CheckMultiQrpOld", {122}}, {"CheckMultiShizuoka", {31}},
      {"CheckMultiYamanashi", {101, 191}}, {"CheckMultiAichiExpo", {108, 116}}, {"CheckMultiHighSchool", {42}},
      {"CheckMultiKansaiVus", {41}}, {"CheckMultiIburiHidaka", {105}},
      {"CheckMultiAllYamaguchi", {82, 83, 102, 103, 134, 135, 202}}, {"CheckMultiMiyazaki", {130, 131}},
      {"CheckMultiJlrsParty", {61, 62, 235}}, {"CheckMultiAllYokohama", {112, 113, 203}},
      {"CheckMultiBirthday", {126}}, {"CheckMultiKagoshimaOld", {34}}, {"CheckMultiJlrsHina", {114}},
      {"CheckMultiPcc", {132}}, {"CheckMultiKcwa", {25}}, {"CheckMultiAllChiba", {32, 94, 95, 109, 110}},
      {"CheckMultiAllKanagawa", {33, 186}}, {"CheckMultiKcj", {57, 221}}, {"CheckMultiJa9Vu", {60, 173}},
      {"CheckMultiIshikariShiribeshiOld", {76, 77}}, {"CheckMultiPlainNumber", {45, 46}},
      {"CheckMultiTelecomDay", {111}}, {"CheckMultiCwChampionship", {117}}, {"CheckMultiTokyo", {13, 120}},
  };
  // The checks inside do not stop the test, so one run names each contest that is routed wrongly.
  for (const Row& r : rows) {
    for (int c : r.contests) {
      // Compares the characters of the names, not the pointers, so equal names stored in different
      // places still match.
      EXPECT_STREQ(ExchangeCheckRowOf(c).name, r.name) << c;
      // A row can have the right name and still no function behind it, so the name alone would not
      // prove that the contest is checked.
      EXPECT_NE(ExchangeCheckRowOf(c).fn, nullptr) << c;
    }
  }
}

}  // namespace
}  // namespace qbx
