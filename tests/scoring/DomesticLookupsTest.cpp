// The codes, names and keys the Japanese domestic rules give the multiplier check, the
// registration and the texts: the codes the evaluators form, the name lookups with their
// missing-list reports, the key extractors and the call prefix.
#include <gtest/gtest.h>

#include "DomesticListFixture.h"
#include "platform/Clock.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/MultiListFiles.h"
#include "scoring/evaluators/DomesticClassRules.h"
#include "scoring/evaluators/DomesticListRules.h"

namespace qbx {
namespace {

// Calls the domestic rule functions directly, without the scoring component, and compares what
// they write into their output arguments. Each test starts with a full set of small lists on disk,
// and the context hands the rules the host, the list cache and the totals. Output variables are
// reused from call to call, so an expected empty string also proves that the rule cleared the old
// value. Expected names and points come from the fixture lists, so a changed list line needs its
// expectations changed too.
class DomesticLookupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteDomesticLists(host);
    // A contest number other than 0 is needed so that a lookup which dropped the contest would be
    // noticed.
    host.contestNo = 4;
  }

  FakeScoringHost host;
  MultiListFiles lists{host};
  BandScoreTotals totals;
  // Must stay the last member: members are initialised in the order of declaration, and this one
  // is built from the three above.
  ScoringContext ctx{host, lists, totals};
};

TEST_F(DomesticLookupsTest, EvaluatorsFormTheirCodes) {
  struct Case {
    const char* what;
    std::string code, name, extra;  // extra: the suffix, the changed exchange or the mark
    int points;
  };
  std::string code, name, extra, exchange;
  int points = -1;
  // Compares the outputs of the last call, then overwrites them with "?" and -1. A rule that
  // leaves an output unwritten in a later case therefore fails there instead of passing on an old
  // value.
  auto check = [&](const Case& want) {
    EXPECT_EQ(code, want.code) << want.what;
    EXPECT_EQ(name, J(want.name)) << want.what;
    EXPECT_EQ(extra, want.extra) << want.what;
    EXPECT_EQ(points, want.points) << want.what;
    code = name = extra = "?";
    points = -1;
  };
  ScoreQsoAllJa8(ctx, 6, "1234C", name, points, code);
  // This rule has no such output, so the "?" left by check has to be cleared by hand before the
  // next comparison.
  extra.clear();
  check({"All JA8 1234C", "1234", "Sapporo", "", 3});
  ScoreQsoAllJa8(ctx, 6, "1234K", name, points, code);
  extra.clear();
  check({"All JA8 1234K", "", "", "", 0});
  ScoreQsoAllJa8(ctx, 6, "9999C", name, points, code);
  extra.clear();
  check({"All JA8 not listed keeps the code", "9999", "", "", 0});
  ScoreQsoAllJa8(ctx, 30, "1234AB", name, points, code);
  extra.clear();
  check({"All JA8 2003 1234AB", "1234", "Sapporo03", "", 2});

  // The length of the exchange decides where the code ends: 4 characters give the first two
  // ("2501" to 25), 6 ending in two letters the first four, other 6 the first three with the rest
  // as suffix ("25101A" to 251 and 01A), and 7 the first four with three left over.
  ScoreQsoKyoto(ctx, 28, "2501", name, points, code, extra, "JA3ABC");
  check({"Kyoto 4 characters", "25", "KyotoFu", "", 0});
  ScoreQsoKyoto(ctx, 28, "2501AB", name, points, code, extra, "JA3ABC");
  check({"Kyoto 6 ending in letters", "2501", "Kita", "", 1});
  ScoreQsoKyoto(ctx, 29, "25101A", name, points, code, extra, "JA3ABC");
  check({"Kyoto 6 with a suffix", "251", "Fushimi", "01A", 2});
  ScoreQsoKyoto(ctx, 29, "2501ABC", name, points, code, extra, "JA3ABC");
  check({"Kyoto 7", "2501", "Kita", "ABC", 2});
  ScoreQsoKyoto(ctx, 29, "251", name, points, code, extra, "JA3ABC");
  check({"Kyoto 3", "", "", "", 0});

  // The exchange goes in through a variable because the rule rewrites it: "120H" comes back as
  // "120", without its power letter.
  exchange = "120H";
  ScoreQsoAllChiba(ctx, 109, exchange, name, points, code, kModeCW);
  extra = exchange;
  check({"Chiba 109 short", "", "*", "120", 0});
  exchange = "1201P";
  ScoreQsoAllChiba(ctx, 32, exchange, name, points, code, kModeCW);
  extra = exchange;
  check({"Chiba 32 CW", "1201", "ChibaShi", "1201", 3});

  ScoreQsoTelecomDay(ctx, "0123/N", name, points, code);
  extra.clear();
  check({"Telecom 0123/N", "0123", "Telecom", "", 2});
  ScoreQsoTelecomDay(ctx, "123N", name, points, code);
  extra.clear();
  check({"Telecom 123N", "", "*", "", 0});

  // The last argument is the sent exchange with its report. After 599, "0499" puts the own station
  // outside Iwate, where 0401 is worth 1 point and no multiplier; "0399" puts it inside, where the
  // same 0401 gives 2 points and Sendai.
  ScoreQsoIwateWinter(ctx, "0401", name, points, code, kModeCW, "JA7ABC", "5990499");
  extra.clear();
  check({"Iwate winter outside, 04", "", "*", "", 1});
  ScoreQsoIwateWinter(ctx, "0401", name, points, code, kModeCW, "JA7ABC", "5990399");
  extra.clear();
  check({"Iwate winter inside, 04", "0401", "Sendai", "", 2});

  exchange = "4601KJ";
  EXPECT_EQ(ScoreQsoKagoshima(ctx, exchange, name, points, code, kModeCW, "599431KJ"), 1);
  extra = exchange;
  check({"Kagoshima KJ", "4601", "KagoShi", "4601", 1});
  exchange = "469";
  EXPECT_EQ(ScoreQsoKagoshima(ctx, exchange, name, points, code, kModeCW, "599461"), 0);
  extra = exchange;
  check({"Kagoshima not listed keeps the code", "469", "", "469", 0});

  // The high-school code and mark; an empty code is not looked up ("*01" would match it).
  int flag = -1;
  struct School { const char* exchange; const char* code; const char* name; const char* mark; };
  for (const School& s : {School{"10C", "10", "Tokyo", ""}, School{"10HS", "10", "Tokyo", "HS"},
                          School{"10S", "10S", "Hokkaido", ""}, School{"10X", "", "", ""}}) {
    // The points stay 1 even for "10X", which yields no code, so an empty code does not mean an
    // unscored QSO.
    ScoreQsoHighSchool(ctx, s.exchange, name, code, kModeCW, extra, points, kBand14, "JA1ABC", flag);
    EXPECT_EQ(code, s.code) << s.exchange;
    EXPECT_EQ(name, s.name) << s.exchange;
    EXPECT_EQ(extra, s.mark) << s.exchange;
    EXPECT_EQ(points, 1) << s.exchange;
    EXPECT_EQ(flag, 1) << s.exchange;
  }
}

TEST_F(DomesticLookupsTest, NameLookups) {
  std::string name, code;
  // Contest 186 refuses the three-digit code 140 although the list has it, and contest 33 accepts
  // it. Four digits pass in 186.
  LookupAllKanagawaMulti(ctx, 186, "140A", name, code);
  EXPECT_EQ(name, "");
  EXPECT_EQ(code, "");
  LookupAllKanagawaMulti(ctx, 33, "140A", name, code);
  EXPECT_EQ(name, "Kanagawa");
  EXPECT_EQ(code, "140");
  LookupAllKanagawaMulti(ctx, 186, "1401B", name, code);
  EXPECT_EQ(name, "Yokohama");
  EXPECT_EQ(code, "1401");

  LookupKcwaMulti(ctx, "25X", name, code);
  EXPECT_EQ(name, "Kinki");
  EXPECT_EQ(code, "2 ");  // masked by "2?"

  LookupKansaiVhfMulti(ctx, "27", name, code, "10");
  EXPECT_EQ(name, "");
  LookupKansaiVhfMulti(ctx, "27", name, code, "1001");
  EXPECT_EQ(name, "OsakaFu");
  EXPECT_EQ(code, "27");

  // The code is both input and output and may come back empty, so it is set again before each
  // call. A return of 1 does not promise a name: contest 217 returns 1 for 091 yet clears both
  // strings.
  code = "091";
  EXPECT_EQ(LookupJa0VhfName(ctx, 217, code, name), 1);
  EXPECT_EQ(code, "");
  EXPECT_EQ(name, "");
  code = "091";
  EXPECT_EQ(LookupJa0VhfName(ctx, 15, code, name), 1);
  EXPECT_EQ(name, "NiigataKen");
  code = "0999";
  EXPECT_EQ(LookupJa0VhfName(ctx, 217, code, name), 0);
  EXPECT_EQ(name, "");

  LookupTokyoName(ctx, "100101", name);
  EXPECT_EQ(name, "Chiyoda");
  LookupJccName(ctx, 59, "4401", name);
  EXPECT_EQ(name, "OitaOld");
  LookupJccName(ctx, 4, "4401", name);
  EXPECT_EQ(name, "OitaCity");

  // The number counts the words of pref.md from 0, so 2 is Iwate. A number past the end, such as
  // 70, falls back to the first word.
  GetPrefectureName(ctx, 2, name);
  EXPECT_EQ(name, "Iwate");
  GetPrefectureName(ctx, 70, name);
  EXPECT_EQ(name, "Hokkaido");
  EXPECT_TRUE(host.box.shown().empty());

  struct Mie { const char* exchange; const char* code; };
  // A single digit is padded, "5MEJ" to "05". Without leading digits the key is emptied, and plain
  // "12" is accepted without the letters.
  for (const Mie& m : {Mie{"12ME", "12"}, Mie{"5MEJ", "05"}, Mie{"ABME", ""}, Mie{"ME", ""}, Mie{"12", "12"}}) {
    ExtractMieCode(m.exchange, code);
    EXPECT_EQ(code, m.code) << m.exchange;
  }
}

TEST_F(DomesticLookupsTest, MissingCityListsReportTheirFixedTextAtEachLookupAndKeepTheContest) {
  std::string name = "x";
  for (int i = 0; i < 2; ++i) {
    // The first two digits choose the file, so 1201 asks for 12jccg.md, which the fixture does not
    // write.
    LookupJccName(ctx, 4, "1201", name);
    EXPECT_EQ(name, "");
    // An assertion that stops the test, since the next line indexes the messages and would read
    // past the end.
    ASSERT_EQ(host.box.shown().size(), static_cast<std::size_t>(i + 1));
    EXPECT_EQ(host.box.shown()[i].text, "File " + host.ListFolder() + "/12jccg.md" + J(" が開けません"));
    EXPECT_EQ(host.contestNo, 4);
  }
  // A code that does not begin with two digits names no list file.
  host.box.Clear();
  LookupJccName(ctx, 4, "../1", name);
  LookupJccName(ctx, 4, "4", name);
  EXPECT_TRUE(host.box.shown().empty());

  // pref.md: kept once read; while missing, each lookup reports again.
  FakeScoringHost other;
  other.contestNo = 3;
  MultiListFiles otherLists{other};
  ScoringContext otherCtx{other, otherLists, totals};
  GetPrefectureName(otherCtx, 1, name);
  GetPrefectureName(otherCtx, 1, name);
  EXPECT_EQ(name, "");
  ASSERT_EQ(other.box.shown().size(), 2u);
  EXPECT_EQ(other.box.shown()[0].text, J("File pref.mdが開けません"));
  EXPECT_EQ(other.contestNo, 3);
  // The two failed reads must not have been remembered: the list now appears and the next lookup
  // finds word 1, "B". After the file is deleted again, word 0 can only come from the kept copy,
  // and the message count stays at 2.
  WriteDomesticList(other, "pref.md", "A B\n");
  GetPrefectureName(otherCtx, 1, name);
  EXPECT_EQ(name, "B");
  RemoveDomesticList(other, "pref.md");
  GetPrefectureName(otherCtx, 0, name);
  EXPECT_EQ(name, "A");
  EXPECT_EQ(other.box.shown().size(), 2u);
}

TEST_F(DomesticLookupsTest, KeysOfTheCallShapeAndClassRules) {
  std::string key, letter;
  int points = -1;
  struct Ja0 { int contest; const char* call; int ret, points; const char* key; };
  // In contest 26 an area 0 call gives the first and last letter of its suffix, ABC to AC, and
  // "/0" moves a JA1 call into that area. Contest 27 takes the call's prefix as key instead, with
  // both digits of JA10.
  for (const Ja0& c : {Ja0{26, "JA0ABC", 1, 3, "AC"}, Ja0{26, "JA1ABC/0", 1, 3, "AC"}, Ja0{26, "JA1ABC", 1, 1, ""},
                       Ja0{26, "JA0", 0, 0, ""}, Ja0{27, "JA0ABC", 1, 3, "JA0"}, Ja0{27, "JA1ABC", 1, 1, "JA1"},
                       Ja0{27, "JA10ABC", 1, 1, "JA10"}}) {
    EXPECT_EQ(ScoreQsoAllJa0Hf(c.contest, "", key, c.call, points), c.ret) << c.call;
    EXPECT_EQ(points, c.points) << c.call;
    EXPECT_EQ(key, c.key) << c.call;
  }

  EXPECT_EQ(NaraVuhfMulti("12N", key, letter, "JA3ABC"), 1);
  EXPECT_EQ(key, "12");
  EXPECT_EQ(letter, "C");
  EXPECT_EQ(NaraVuhfMulti("12", key, letter, "JA3ABC/3"), 1);
  EXPECT_EQ(letter, "C");
  EXPECT_EQ(NaraVuhfMulti("123", key, letter, "JA3ABC"), 0);
  EXPECT_EQ(key, "");
  EXPECT_EQ(letter, "");

  // The portable part and the words after the blank are skipped, so Z is found. A call ending in a
  // digit returns 0 and clears the key.
  EXPECT_EQ(LastLetterOfCall("", key, "JA2XYZ/2 x"), 1);
  EXPECT_EQ(key, "Z");
  EXPECT_EQ(LastLetterOfCall("", key, "JA2XY9"), 0);
  EXPECT_EQ(key, "");

  ScoreQsoHamlandSummer(106, "12M", points, key, "JA1ABC");
  EXPECT_EQ(key, "JA1ABC");
  ScoreQsoHamlandSummer(106, "1", points, key, "JA1ABC");
  EXPECT_EQ(key, "");

  std::string prefix;
  EXPECT_EQ(ScoreQsoJagDigital(232, key, points, "JA1ABC/JD1", prefix, kBand14, "PM95"), 1);
  EXPECT_EQ(key, "PM95");
  EXPECT_EQ(prefix, "JA1");
  // A report alone is refused as an exchange, but an empty exchange is accepted and scores 1
  // point.
  EXPECT_EQ(ScoreQsoJagDigital(243, key, points, "JA1ABC", prefix, kBand14, "599"), 0);
  EXPECT_EQ(key, "");
  EXPECT_EQ(ScoreQsoJagDigital(243, key, points, "JA1ABC", prefix, kBand14, ""), 1);
  EXPECT_EQ(points, 1);

  // One-word extractors: (rule, text) -> key.
  using Extract = void (*)(std::string_view, std::string&);
  struct Key { const char* what; Extract fn; const char* text; const char* key; };
  const Key keys[] = {
      {"king", ExtractCwKingCode, "12S", "12"},       {"king", ExtractCwKingCode, "12X", "12"},
      {"king", ExtractCwKingCode, "5S", "05"},        {"king", ExtractCwKingCode, "123X", ""},
      {"king", ExtractCwKingCode, "AS", ""},          {"first", ExtractFirstLetter, "B12", "B"},
      {"first", ExtractFirstLetter, "1B", ""},        {"second", SecondWordOfText, "599 JA1 x", "JA1"},
      {"second", SecondWordOfText, "599", ""},        {"three", ExtractUpToThreeDigits, "123", "123"},
      {"three", ExtractUpToThreeDigits, "1234", ""},  {"three", ExtractUpToThreeDigits, "1A", ""},
      {"four", ExtractFourDigits, "1234", "1234"},    {"four", ExtractFourDigits, "123", ""},
  };
  for (const Key& k : keys) {
    // The key carries over between rows, so a row expecting "" after a filled one checks that the
    // extractor clears it.
    k.fn(k.text, key);
    EXPECT_EQ(key, k.key) << k.what << " " << k.text;
  }
  ExtractNumberCode(46, "1234567", key);
  EXPECT_EQ(key, "1234567");
  ExtractNumberCode(45, "1234567", key);
  EXPECT_EQ(key, "");
  ExtractNumberCode(45, "12", key);
  EXPECT_EQ(key, "12");
  EXPECT_EQ(ExtractFirstThree("12", key), 0);
  EXPECT_EQ(ExtractFirstThree("1234", key), 1);
  EXPECT_EQ(key, "123");

  char own = '?', his = '?';
  // The received exchange comes first but fills the last output: Y from "12Y" is his letter, M
  // from "10M" the own one.
  JlrsClassLetters("12Y", "10M", own, his);
  EXPECT_EQ(own, 'M');
  EXPECT_EQ(his, 'Y');
  JlrsClassLetters("12", "10", own, his);
  EXPECT_EQ(own, '\0');
  EXPECT_EQ(his, '\0');
}

TEST_F(DomesticLookupsTest, CallPrefix) {
  struct Case { const char* call; int jd1; const char* prefix; };
  const Case cases[] = {
      {"JA1ABC", 0, "JA1"},          {"JA1ABC/QRP", 0, "JA1"},    {"QRP/JA1ABC", 0, "JA1"},
      {"JA1ABC/3", 0, "JA1"},        {"KH6/JA1ABC", 0, "KH6"},    {"JA1ABC/M", 0, "JA1"},
      {"M/JA1ABC", 0, "JA1"},        {"JA1ABC/JD1", 1, "JD1"},    {"JA1ABC/JD1", 0, "JA1"},
      {"JD1ABC(OC)", 1, "JD1(OC)"},  {"JA1ABC/JD1(OC)", 1, "JD1(OC)"}, {"JA1ABC/P", 0, "JA1"},
      {"RAEM/P", 0, "RAEM0"},        {"RAEM", 1, "RA0"},        {"JA1ABC/W6", 0, "JA1"},
      {"/JA1ABC", 0, ""},            {"JA1ABC xx", 0, "JA1"},
  };
  std::string prefix;
  for (const Case& c : cases) {
    // With the flag at 1 a "/JD1" ending replaces the prefix; at 0 it is ignored and JA1 stays. A
    // country before the slash wins (KH6), one after it does not (W6).
    GetCallPrefix(c.call, prefix, c.jd1);
    EXPECT_EQ(prefix, c.prefix) << c.call << " " << c.jd1;
  }
  EXPECT_EQ(CallPrefixWithJd1(prefix, "JA1ABC/JD1"), 1);
  EXPECT_EQ(prefix, "JD1");
}

TEST_F(DomesticLookupsTest, IwateSnowFestivalKeys) {
  TimeFields march5{};
  march5.year = 2026;
  march5.month = 3;
  march5.day = 5;
  march5.hour = 0;
  march5.minute = 30;
  // Half past midnight local time still falls on the previous day in UTC, so the expected key
  // "3/5" proves that the day is taken from local time.
  const std::int64_t t = LocalFieldsToInstant(march5);  // 4 March 15:30 UTC
  std::string day, special;
  int points = -1;
  struct Case { const char* call; const char* rcvd; const char* sent; const char* special; int points; };
  // Areas 03 and 10 differ and give 2 points, 0301 and 0302 share 03 and give 1. The special call
  // is matched without "/1" but not as the mere beginning of QQ7QDX. The day key is written even
  // when the QSO scores 0.
  for (const Case& c : {Case{"QQ7QD", "5990301", "5991001", "QQ7QD", 2},
                        Case{"QQ7QD/1", "5990301", "5990302", "QQ7QD", 1}, Case{"QQ7QDX", "599", "5990301", "", 0}}) {
    IwateSnowFestivalMulti(c.call, t, day, special, c.rcvd, c.sent, points, kModeCW);
    EXPECT_EQ(day, "3/5") << c.call;
    EXPECT_EQ(special, c.special) << c.call;
    EXPECT_EQ(points, c.points) << c.call;
  }
}

}  // namespace
}  // namespace qbx
