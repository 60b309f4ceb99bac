// The multiplier texts of a logged QSO: the pseudo calls, the contests without texts, the
// number types with the 1997 rule, the band-dependent types of 2 and 11, the entity types
// with and without WAE folding, that a look-up registers and shows nothing, and that each
// text is the key (or the flag member) the contest's registrar stores for the same QSO.
#include <gtest/gtest.h>

#include <set>

#include "ContestBand.h"
#include "MultiplierTextFixture.h"
#include "contest/StateTables.h"
#include "scoring/MultiplierTexts.h"
#include "scoring/MultiplierTypeTable.h"

namespace qbx {
namespace {

bool Empty(const MultiplierTexts& t) { return t.text1.empty() && t.text2.empty() && t.text3.empty(); }

TEST_F(MultiplierTextTest, PseudoCallsAndTextlessContestsGiveNothing) {
  for (const char* call : {"CQ", "My", "CQ1", "CQ2"})
    for (int c = 0; c <= 254; ++c) EXPECT_TRUE(Empty(Texts(c, {call, "59925"}))) << call << " in " << c;
  for (int c : {248, 254, 250}) EXPECT_TRUE(Empty(Texts(c, {"JA1ABC", "59925M"}))) << c;
  // Only the exact pseudo calls: a real call that begins with them has its texts.
  EXPECT_EQ(Texts(149, {"CQ1ABC", "599"}).text1, "CQ1ABC");
}

TEST_F(MultiplierTextTest, NumberTypesFollowTheFirstQsoYear) {
  host.log.push_back(MakeQso({"JA1AAA", "5910H", kModeSSB, kBand14, "59", false, LocalTime(1998, 4, 29, 9)}));
  EXPECT_EQ(Texts(1, {"JA1ABC", "5910H", kModeSSB}).text1, "10");
  EXPECT_EQ(Texts(1, {"JA1ABC", "5901H", kModeSSB}).text1, "01");
  EXPECT_EQ(Texts(3, {"JA1ABC", "59910", kModeCW}).text1, "10");  // type 2
  EXPECT_EQ(Texts(4, {"JA1ABC", "5991001M", kModeCW}).text1, "1001");  // type 3, not reformatted
  host.log.front().SetTime(LocalTime(1997, 4, 29, 9));
  EXPECT_EQ(Texts(1, {"JA1ABC", "5910H", kModeSSB}).text1, "");
  EXPECT_EQ(Texts(4, {"JA1ABC", "5991001M", kModeCW}).text1, "1");
  EXPECT_EQ(Texts(3, {"JA1ABC", "59910", kModeCW}).text1, "10");  // type 2 has no 1997 rule
}

TEST_F(MultiplierTextTest, ContestsTwoAndElevenChangeTypeByBand) {
  struct Case {
    int contest;
    BandCode band;
    int type;
  };
  for (const Case& c : {Case{2, kBand1200, 1}, Case{2, kBand2400, 3}, Case{11, 11, 1}, Case{11, kBand1200, 3}}) {
    Contest(c.contest);
    EXPECT_EQ(scoring.SelectMultiplierType(c.band), c.type) << c.contest << " on " << int(c.band);
    EXPECT_EQ(scoring.CurrentMultiplierType(), c.type);
    EXPECT_EQ(scoring.MultiplierTypeBand(), c.band);
  }
  host.log.push_back(MakeQso({"JA1AAA", "599100105", kModeCW, kBand2400}));
  EXPECT_EQ(Texts(2, {"JA1ABC", "5991001", kModeCW, kBand1200}).text1, "1001");
  EXPECT_EQ(Texts(2, {"JA1ABC", "599100105", kModeCW, kBand2400}).text1, "100105");
  // A contest number outside the table leaves the choice as it was.
  Contest(7);
  scoring.SelectMultiplierType(kBand14);
  Contest(300);
  EXPECT_EQ(scoring.SelectMultiplierType(kBand14), 8);
}

TEST_F(MultiplierTextTest, EntityTypesAndTheSecondText) {
  MultiplierTexts t = Texts(43, {"UA1ABC", "599001"});
  EXPECT_EQ(t.text1, "UA");
  EXPECT_EQ(t.text2, "");  // a serial number
  EXPECT_EQ(Texts(43, {"UA1ABC", "599MO"}).text2, "MO");
  EXPECT_EQ(Texts(43, {"UA1ABC/MM", "599MO"}).text1, "");
  t = Texts(7, {"TA1ABC", "59920"});
  EXPECT_EQ(t.text1, "TA1");  // WAE folding off: a separate entity
  EXPECT_EQ(t.text2, "20");
  EXPECT_EQ(Texts(17, {"TA1ABC", "59920"}).text1, "TA");
  EXPECT_EQ(Texts(10, {"K1ABC", "599001"}).text1, "K1");
  EXPECT_EQ(Texts(193, {"K1ABC", "599001"}).text1, "");  // only South American stations
  EXPECT_EQ(Texts(193, {"PY1ABC", "599001"}).text1, "PY1");
  t = Texts(21, {"JA3ABC", "599PM74AB"});
  EXPECT_EQ(t.text1, "PM74");
  EXPECT_EQ(t.text2, "A");
  EXPECT_EQ(t.text3, "B");
  EXPECT_EQ(Texts(149, {"K1ABC", "599"}).text1, "K1ABC");
}

TEST_F(MultiplierTextTest, OwnStationOutsideAsiaInContestEight) {
  host.SetOwn("DL", "EU");
  EXPECT_EQ(Texts(8, {"JA1ABC", "59945"}).text1, "JA1");
  EXPECT_EQ(Texts(8, {"K1ABC", "59945"}).text1, "");
  host.SetOwn("JA", "AS");
  const MultiplierTexts t = Texts(8, {"HL1ABC", "59945"});
  EXPECT_EQ(t.text1, "HL");
  EXPECT_EQ(t.text2, "45");
  EXPECT_EQ(Texts(8, {"JA1ABC", "59945"}).text1, "");  // the own entity
}

TEST_F(MultiplierTextTest, ALookUpRegistersAndShowsNothing) {
  scoring.ResetWorkedMultis();
  host.multiStatus = "before";
  host.multiError = 0;
  for (int option : {0, 1}) {
    Texts(51, {"JA3ABC", "5992501", kModeCW}, option);
    Texts(51, {"JA3ABC", "59999", kModeCW}, option);  // a number the registrar rejects
    Texts(96, {"K1ABC", "59999MA", kModeRTTY}, option);  // a zone it cannot place
    Texts(96, {"K1ABC", "59905MA", kModeRTTY}, option);
    Texts(78, {"K1ABC", "JOHN MA"}, option);
  }
  EXPECT_EQ(scoring.Worked().list.Count(), 0);
  const WorkedMultiFlags fresh = [] {
    WorkedMultiFlags f;
    f.Reset();
    return f;
  }();
  EXPECT_EQ(scoring.Worked().flags.numberWorked, fresh.numberWorked);
  EXPECT_EQ(scoring.Worked().flags.zoneWorked, fresh.zoneWorked);
  EXPECT_EQ(scoring.Worked().flags.nameWorked, fresh.nameWorked);
  EXPECT_EQ(host.multiStatus, "before");
  EXPECT_EQ(host.beeps, 0);
  EXPECT_EQ(Texts(96, {"K1ABC", "59905MA", kModeRTTY}).text2, "05");
  EXPECT_EQ(Texts(96, {"K1ABC", "59999MA", kModeRTTY}).text2, "");
}

// Each text of a QSO is what the contest's registrar stores for it alone: a key of the worked
// list, or the zone or state whose flag it clears; and every key it stores is a text.
struct Golden {
  int contest;
  std::vector<QsoSpec> qsos;
};

class TextsAreRegistrarKeys : public MultiplierTextTest, public ::testing::WithParamInterface<Golden> {};

TEST_P(TextsAreRegistrarKeys, ForEveryQsoOfTheLog) {
  const Golden& g = GetParam();
  Contest(g.contest);
  for (const QsoSpec& s : g.qsos) {
    host.log.clear();
    host.log.push_back(MakeQso(s));
    // On a band the contest uses: a single-band or VHF contest moves the form onto its band.
    host.log.back().SetBand(ContestBand(g.contest, host.log.back().GetBand()));
    scoring.ResetWorkedMultis();
    const CQsoData& q = host.log.back();
    scoring.RegisterQsoMulti(q.GetMode(), q.GetBand(), q.GetRcvd(), q.GetCall(), q.GetSent(), q.GetTime());
    const WorkedMultis& w = scoring.Worked();
    std::set<std::string> keys;
    for (int i = 0; i < w.list.Count(); ++i) keys.emplace(w.list.Key(i));
    const MultiplierTexts t = Texts(q);
    std::set<std::string> texts;
    for (const std::string* text : {&t.text1, &t.text2, &t.text3}) {
      if (text->empty()) continue;
      texts.insert(*text);
      bool stored = keys.count(*text) != 0;
      const int zone = std::atoi(text->c_str());
      if (!stored && zone >= 1 && zone <= WorkedMultiFlags::kZoneCount && std::to_string(zone).size() <= text->size())
        stored = w.flags.zoneWorked[static_cast<std::size_t>(zone - 1)] == 0;
      const int number = std::atoi(text->c_str());
      const int entry = MultiNumberIndex(number);
      if (!stored && number > 0 && entry >= 0) stored = w.flags.numberWorked[static_cast<std::size_t>(entry)] == 0;
      for (std::size_t i = 0; !stored && i < NaStateTable().size(); ++i)
        stored = *text == NaStateTable()[i] && w.flags.nameWorked[i] == 0;
      for (std::size_t i = 0; !stored && i < WveStateTable().size(); ++i)
        stored = *text == WveStateTable()[i] && w.flags.nameWorked[i] == 0;
      for (std::size_t i = 0; !stored && i < NaqpStateTable().size(); ++i)
        stored = *text == NaqpStateTable()[i] && w.flags.nameWorked[i] == 0;
      EXPECT_TRUE(stored) << "contest " << g.contest << " " << s.call << " " << s.rcvd << ": text " << *text;
    }
    for (const std::string& k : keys)
      EXPECT_TRUE(texts.count(k)) << "contest " << g.contest << " " << s.call << " " << s.rcvd << ": key " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    GoldenLogs, TextsAreRegistrarKeys,
    ::testing::Values(
        Golden{1, {{"JA1ABC", "59910H", kModeCW}, {"JA1ABD", "5925H", kModeSSB}}},
        Golden{4, {{"JA1ABC", "5991001"}, {"JA2ABC", "5992001M"}}},
        Golden{7, {{"DL1ABC", "59914"}, {"K1ABC", "59905"}, {"TA1ABC", "59920"}}},
        Golden{10, {{"K1ABC", "599001"}, {"DL1ABC", "599003"}}},
        Golden{17, {{"DL1ABC", "59914"}, {"TA1ABC", "59920"}}},
        Golden{21, {{"JA3ABC", "599PM74"}}},
        Golden{34, {{"JA1ABC", "599"}}},
        Golden{36, {{"K1ABC", "599"}, {"DL1ABC", "599"}}},
        Golden{45, {{"JA1ABC", "59912"}}},
        Golden{61, {{"JA1ABC", "5992001"}, {"JA1ABD", "5991999"}}},
        Golden{62, {{"JA1ABC", "599"}}},
        Golden{78, {{"K1ABC", "JOHN MA"}, {"DL1ABC", "HANS DL"}}},
        Golden{93, {{"JA1ABC", "599PM95"}}},
        Golden{96, {{"K1ABC", "59905MA", kModeRTTY}, {"DL1ABC", "59914", kModeRTTY}}},
        Golden{114, {{"JA1ABC", "599"}}},
        Golden{123, {{"K1ABC", "599MA"}, {"DL1ABC", "599DL"}}},
        Golden{133, {{"K1ABC", "599MA", kModeRTTY}, {"VE3ABC", "599ON", kModeRTTY}, {"DL1ABC", "599001", kModeRTTY}}},
        Golden{137, {{"JD1ABC", "599"}}},
        Golden{141, {{"DL1ABC", "599"}, {"K1ABC", "599"}}},
        Golden{149, {{"K1ABC", "599"}}},
        Golden{174, {{"K1ABC", "5991234"}, {"K1ABD", "599123"}}},
        Golden{185, {{"K1ABC", "599 JOHN MA"}}},
        Golden{194, {{"JA1ABC", "PM95"}, {"JA1ABD", "QM06X"}}},
        Golden{198, {{"JA1ABC", "599"}}},
        Golden{223, {{"JA1ABC", "59912"}}},
        Golden{228, {{"JA1ABC", "5991234"}}},
        Golden{241, {{"JA1ABC", "5995AB"}}}));

// The rebuild's walk hands every QSO one scratch copy of the totals while the type's
// extractor is one that never reaches them: each such type, in each of its contests, leaves
// the totals as it found them.
TEST_F(MultiplierTextTest, TypesThatShareTheWalksTotalsLeaveThemAlone) {
  const std::vector<QsoSpec> qsos = {{"DL1ABC", "59914"},       {"JA1ABC", "5991001M"},  {"JA3ABC", "599PM74AB"},
                                     {"K1ABC", "599MA", kModeSSB}, {"JA7ABC", "59903"}, {"TA1ABC", "599 20"}};
  MultiListFiles lists(host);
  WorkedMultis worked;
  BandScoreTotals totals;
  const auto fill = [](BandScoreTotals& t) {
    for (std::size_t b = 0; b < kBandCount; ++b) {
      const auto v = static_cast<std::int64_t>(b) + 3;
      t.pointsOther[b] = v;
      t.pointsPhone[b] = v * 2;
      t.multiCount[b] = v * 3;
      t.multiCount2[b] = v * 4;
      t.pointValues.phone[b] = static_cast<int>(v * 5);
      t.pointValues.other[b] = static_cast<int>(v * 6);
    }
    t.multiTotalCw = 7;
    t.multiTotalPhone = 8;
  };
  BandScoreTotals expected;
  fill(expected);
  int checked = 0;
  for (int contest = 0; contest <= 254; ++contest) {
    Contest(contest);
    for (const QsoSpec& s : qsos) {
      CQsoData q = MakeQso(s);
      q.SetBand(ContestBand(contest, q.GetBand()));
      const int type = MultiplierTypeOf(contest, q.GetBand());
      if (!ExtractorLeavesTotals(type)) continue;
      host.log.clear();
      host.log.push_back(q);
      fill(totals);
      worked.ResetWorkedMultis();
      std::vector<std::string> keys;
      RegistrarContext ctx{host, lists, totals, worked};
      ctx.lookupKeys = &keys;
      ExtractMultiplierTexts(ctx, q, type, contest);
      ++checked;
      const std::string where = "contest " + std::to_string(contest) + " type " + std::to_string(type) + " " + s.call;
      EXPECT_EQ(totals.pointsOther, expected.pointsOther) << where;
      EXPECT_EQ(totals.pointsPhone, expected.pointsPhone) << where;
      EXPECT_EQ(totals.multiCount, expected.multiCount) << where;
      EXPECT_EQ(totals.multiCount2, expected.multiCount2) << where;
      EXPECT_EQ(totals.multiTotalCw, expected.multiTotalCw) << where;
      EXPECT_EQ(totals.multiTotalPhone, expected.multiTotalPhone) << where;
      EXPECT_EQ(totals.pointValues.phone, expected.pointValues.phone) << where;
      EXPECT_EQ(totals.pointValues.other, expected.pointValues.other) << where;
    }
  }
  EXPECT_GT(checked, 0);
}

// Where the table's text is not what the registrar stores, kept as the table says.
TEST_F(MultiplierTextTest, KnownDifferencesFromTheRegistrars) {
  // 5, 13, 120, 152, 246: the received exchange without its report, a power letter included
  // (their registrars cut it after the leading digits).
  for (int c : {5, 13, 120, 152, 246}) EXPECT_EQ(Texts(c, {"JA1ABC", "599100101M"}).text1, "100101M") << c;
  // 219, 225: their registrars append a blank to the main text; the texts have none.
  for (int c : {219, 225}) {
    const MultiplierTexts t = Texts(c, {"YB1ABC", "-10", kModeFT8, kBand14, "-10"});
    EXPECT_TRUE(t.text1.empty() || t.text1.back() != ' ') << c;
  }
}

}  // namespace
}  // namespace qbx
