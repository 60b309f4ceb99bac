// The per-band lists of new multipliers: the check with and without a list, the append after
// each QSO (store order, dupes, switched-off modes, equal texts), the all-band list, the
// high-school mark, and that a rebuild from the log leaves the same texts as logging QSO by
// QSO; the walk steps of the rebuild and of the log-sheet writer.
#include <gtest/gtest.h>

#include <set>

#include "MultiplierTextFixture.h"
#include "settings/catalogue/SettingsTable.h"

namespace qbx {
namespace {

using Strings = std::vector<std::string>;

class MultiplierListsTest : public MultiplierTextTest {
 protected:
  Strings List(int list) const { return scoring.NewMultiLists().Texts(list); }
  std::set<std::string> Set(int list) const {
    const Strings& t = scoring.NewMultiLists().Texts(list);
    return {t.begin(), t.end()};
  }
};

TEST_F(MultiplierListsTest, WithoutAListEveryNonEmptyTextIsNew) {
  Contest(7);
  NewMultiplierCheck c = scoring.CheckNewMultipliers(kBand14, {"DL", "", "X"});
  EXPECT_EQ(c.new1, 1);
  EXPECT_EQ(c.new2, 0);
  EXPECT_EQ(c.new3, 1);
  EXPECT_EQ(c.any, 1);
  c = scoring.CheckNewMultipliers(kBand14, {"", "", ""});
  EXPECT_EQ(c.any, 0);
  // The null scoring answers the same.
  struct Null : IScoring {
    ExchangeCheck CheckExchangeDispatch(BandCode, ModeCode, const std::string&, const std::string&,
                                        const std::string&, std::int64_t) override { return {}; }
    ScoreResult ScoreLoggedQso(ModeCode, BandCode, const std::string&, const std::string&,
                               const std::string&) override { return {}; }
    std::string ScoreQsoByContinent(const std::string&, BandCode) override { return {}; }
    void RegisterQsoMulti(ModeCode, BandCode, const std::string&, const std::string&, const std::string&,
                          std::int64_t) override {}
    void RecalcBandPoints(BandCode) override {}
    void MarkBandsWorkedForExchange(const std::string&, ModeCode) override {}
    void RegisterNewMultipliers() override {}
    int CheckMultiAustralianShires(ModeCode, const std::string&, BandCode) override { return 0; }
    void ClearBandScores() override {}
    void SetPointValues(const PointTables&, int) override {}
  } null;
  EXPECT_EQ(null.CheckNewMultipliers(kBand14, {"DL", "14", ""}).any, 1);
}

TEST_F(MultiplierListsTest, CqWwStoresZoneAndEntityThenOnlyANewZone) {
  Contest(7);
  Log({"DL1ABC", "59914"});
  EXPECT_EQ(List(kBand14), (Strings{"DL", "14"}));
  Log({"DL2ABC", "59915"});
  EXPECT_EQ(List(kBand14), (Strings{"DL", "14", "15"}));
  Log({"DL3ABC", "59915", kModeCW, kBand21});
  EXPECT_EQ(List(kBand21), (Strings{"DL", "15"}));
  const NewMultiplierCheck c = scoring.CheckNewMultipliers(kBand14, {"DL", "16", ""});
  EXPECT_EQ(c.new1, 0);
  EXPECT_EQ(c.new2, 1);
  // Rebuilt from the log, the walk stores the zone before the entity.
  scoring.RebuildMultiplierLists();
  EXPECT_EQ(List(kBand14), (Strings{"14", "DL", "15"}));
  EXPECT_GT(host.refreshes, 0);
}

TEST_F(MultiplierListsTest, AllBandContestUsesOneList) {
  Contest(10);
  Log({"K1ABC", "599001", kModeCW, kBand14});
  Log({"K1ABD", "599002", kModeCW, kBand21});
  EXPECT_EQ(List(BandMultiLists::kAllBands), (Strings{"K1"}));
  EXPECT_TRUE(List(kBand14).empty());
  EXPECT_EQ(scoring.CheckNewMultipliers(kBand7, {"K1", "", ""}).any, 0);
  scoring.RebuildMultiplierLists();
  EXPECT_EQ(List(BandMultiLists::kAllBands), (Strings{"K1"}));
}

TEST_F(MultiplierListsTest, DupesAndSwitchedOffModesAddNothing) {
  Contest(19);
  Log({"K1ABC", "59905", kModeCW, kBand14, "599", true});
  host.settings.freqModeLim.Switch[static_cast<std::size_t>(FreqModeLimModeIndex(kModeSSB))] = 0;
  Log({"DL1ABD", "5914", kModeSSB});
  EXPECT_TRUE(List(kBand14).empty());
  scoring.RebuildMultiplierLists();
  EXPECT_TRUE(List(kBand14).empty());
  // The pseudo calls of band-map rows never reach a list.
  Log({"CQ", "59905"});
  EXPECT_TRUE(List(kBand14).empty());
  Log({"K1ABC", "59905"});
  EXPECT_EQ(List(kBand14), (Strings{"K", "05"}));
}

TEST_F(MultiplierListsTest, EqualTextsOfOneQsoAreEachStored) {
  Contest(21);  // a locator whose fifth and sixth characters are equal
  Log({"JA3ABC", "599PM74AA"});
  EXPECT_EQ(List(kBand14), (Strings{"PM74", "A", "A"}));
}

TEST_F(MultiplierListsTest, AFullListTakesNoMore) {
  Contest(149);
  for (int i = 0; i < BandMultiLists::kCapacity + 5; ++i)
    Log({("K" + std::to_string(10000 + i)).c_str(), "599"});
  EXPECT_EQ(scoring.NewMultiLists().Count(BandMultiLists::kAllBands), BandMultiLists::kCapacity);
  // The rebuild's walk has room for 3,000 first texts; further ones are dropped.
  scoring.RebuildMultiplierLists();
  EXPECT_EQ(scoring.NewMultiLists().Count(BandMultiLists::kAllBands), 3000);
}

TEST_F(MultiplierListsTest, SpotCheckedRightAfterAQsoSeesItsTexts) {
  Contest(7);
  Log({"DL1ABC", "59914"});
  const MultiplierTexts spot = Texts(MakeQso({"DL2ABC", "59914"}), 1);
  EXPECT_EQ(scoring.CheckNewMultipliers(kBand14, spot).any, 0);
}

// Rebuilding from the log leaves each band's list with the texts logging QSO by QSO leaves.
struct RebuildCase {
  int contest;
  std::vector<QsoSpec> qsos;
};

class RebuildEqualsLogging : public MultiplierListsTest, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(RebuildEqualsLogging, EveryBandList) {
  const RebuildCase& c = GetParam();
  Contest(c.contest);
  for (const QsoSpec& s : c.qsos) Log(s);
  std::vector<std::set<std::string>> logged;
  for (int l = 0; l < BandMultiLists::kListCount; ++l) logged.push_back(Set(l));
  bool any = false;
  for (const auto& s : logged) any = any || !s.empty();
  EXPECT_TRUE(any) << "contest " << c.contest << " logged no text";
  scoring.RebuildMultiplierLists();
  for (int l = 0; l < BandMultiLists::kListCount; ++l) EXPECT_EQ(Set(l), logged[static_cast<std::size_t>(l)]) << "contest " << c.contest << " list " << l;
}

INSTANTIATE_TEST_SUITE_P(
    GoldenLogs, RebuildEqualsLogging,
    ::testing::Values(
        RebuildCase{7, {{"DL1ABC", "59914"}, {"DL2ABC", "59915"}, {"K1ABC", "59905", kModeCW, kBand21}}},
        RebuildCase{10, {{"K1ABC", "599001"}, {"K1ABD", "599002", kModeCW, kBand21}, {"DL1ABC", "599003"}}},
        RebuildCase{8, {{"HL1ABC", "59930"}, {"HL2ABC", "59931"}, {"BY1ABC", "59930"}}},
        RebuildCase{19, {{"DL1ABC", "59914"}, {"DL2ABC", "59915"}}},
        RebuildCase{21, {{"JA3ABC", "599PM74AB"}, {"JA3ABD", "599PM74CD"}, {"JA3ABE", "599PM75"}}},
        RebuildCase{133, {{"K1ABC", "599MA", kModeRTTY}, {"K1ABD", "599CT", kModeRTTY}, {"DL1ABC", "599001", kModeRTTY}}},
        RebuildCase{96, {{"K1ABC", "59905MA", kModeRTTY}, {"VE3ABC", "59904ON", kModeRTTY}, {"DL1ABC", "59914", kModeRTTY}}},
        RebuildCase{123, {{"K1ABC", "599MA"}, {"K1ABD", "599CT"}, {"DL1ABC", "599"}}},
        RebuildCase{201, {{"JA7ABC", "59903"}, {"JA7ABD", "59904"}}},
        RebuildCase{51, {{"JA3ABC", "5992501"}, {"JA3ABD", "5992502"}, {"JA1ABC", "59910"}}},
        RebuildCase{17, {{"DL1ABC", "59914"}, {"TA1ABC", "59920"}, {"DL2ABC", "59920"}}},
        // Bands taking turns: each band's list gets the texts again, whatever another band holds.
        RebuildCase{7, {{"DL1ABC", "59914"}, {"DL2ABC", "59914", kModeCW, kBand21}, {"DL3ABC", "59915"},
                        {"K1ABC", "59905", kModeCW, kBand21}, {"DL4ABC", "59915", kModeCW, kBand21}}},
        RebuildCase{2, {{"JA1ABC", "59910H", kModeCW, kBand144}, {"JA1ABD", "59910H", kModeCW, kBand2400},
                        {"JA1ABE", "5991001H", kModeCW, kBand144}, {"JA1ABF", "5991001H", kModeCW, kBand2400}}}));

TEST_F(MultiplierListsTest, RunStepsOfTheRebuildAndTheWriter) {
  Contest(7);
  MultiplierRun run;
  RunStep s = scoring.FlagNewMultipliersInRun(MakeQso({"DL1ABC", "59914"}), run);
  EXPECT_EQ(s.anyNew, 1);
  EXPECT_EQ(s.secondNew, 1);
  s = scoring.FlagNewMultipliersInRun(MakeQso({"DL2ABC", "59914"}), run);
  EXPECT_EQ(s.anyNew, 0);
  EXPECT_EQ(s.secondNew, 0);
  // The rebuild's room: a text 1 beyond it is dropped.
  Contest(149);
  MultiplierRun small;
  small.firstLimit = 1;
  EXPECT_EQ(scoring.FlagNewMultipliersInRun(MakeQso({"K1ABC", "599"}), small).newCount, 1);
  s = scoring.FlagNewMultipliersInRun(MakeQso({"K1ABD", "599"}), small);
  EXPECT_TRUE(s.firstDropped);
  EXPECT_EQ(s.anyNew, 0);

  // The writer's walk: 1 when the QSO added no first text; the second flag 0 when it added a
  // second text; 7 compares even an empty text 2 (once).
  Contest(7);
  MultiplierRun w;
  int second = 0, count = 0;
  const int type = scoring.SelectMultiplierType(kBand14);
  EXPECT_EQ(scoring.GetQsoMultiplierColumns(MakeQso({"DL1ABC", "599"}), type, w, second, count), 0);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(scoring.GetQsoMultiplierColumns(MakeQso({"DL2ABC", "599"}), type, w, second, count), 1);
  EXPECT_EQ(second, 1);
  // Contest 21: a known square's new sixth character still marks the second column.
  Contest(21);
  MultiplierRun g;
  const int gridType = scoring.SelectMultiplierType(kBand14);
  scoring.GetQsoMultiplierColumns(MakeQso({"JA3ABC", "599PM74AB"}), gridType, g, second, count);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(scoring.GetQsoMultiplierColumns(MakeQso({"JA3ABD", "599PM74AC"}), gridType, g, second, count), 1);
  EXPECT_EQ(second, 0);
  // The writer's walk has no pseudo-call test of its own.
  Contest(149);
  MultiplierRun p;
  EXPECT_EQ(scoring.GetQsoMultiplierColumns(MakeQso({"CQ", "599"}), 31, p, second, count), 0);
}

}  // namespace
}  // namespace qbx
