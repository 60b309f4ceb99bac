// The per-contest setup table against the rules as written down (tests/data/contest/
// contest_setup.txt): every rule line names its contests, and every other contest gets the
// defaults (band and mode kept, no serial, dupe mode 0, points 1, factor 1).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "contest/ContestCatalogue.h"
#include "contest/ContestSetupTable.h"
#include "support/DataFile.h"

namespace qbx {
namespace {

using test::SplitTabs;

// Gives the tab-split lines whose first field equals kind, with that field kept, so the payload
// starts at f[1]. The checks are EXPECT because gtest's ASSERT needs a function returning void. An
// empty result is a failure too: without it a misspelled kind would leave the caller's map empty
// and every contest would be compared with the defaults.
std::vector<std::vector<std::string>> FixtureLines(const std::string& kind) {
  std::vector<std::string> lines;
  EXPECT_TRUE(test::ReadDataLines("contest/contest_setup.txt", lines));
  std::vector<std::vector<std::string>> out;
  for (const std::string& line : lines) {
    auto f = SplitTabs(line);
    if (f[0] == kind) out.push_back(f);
  }
  EXPECT_FALSE(out.empty()) << kind;
  return out;
}

// Turns a band text of the rule file into its band number. The text comes by value because both
// ends are trimmed here: the pieces cut out around a colon still carry their spaces. An unknown
// text fails the test and gives -1.
int BandOfText(std::string text) {
  static const std::map<std::string, int> kBands = {
      {"1.9 MHz", 0},  {"3.5 MHz", 1},  {"7 MHz", 2},    {"10 MHz", 3},  {"14 MHz", 4},
      {"18 MHz", 5},   {"21 MHz", 6},   {"24 MHz", 7},   {"28 MHz", 8},  {"50 MHz", 9},
      {"144 MHz", 10}, {"430 MHz", 11}, {"1200 MHz", 12}, {"2.4 GHz", 13}};
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  auto it = kBands.find(text);
  EXPECT_NE(it, kBands.end()) << text;
  return it == kBands.end() ? -1 : it->second;
}

// Expected band after a rule text such as "below 7 MHz: 7 MHz; above 430 MHz: 430 MHz".
int ExpectedBand(const std::string& rule, int band) {
  // The parts are tried in order and the first that applies decides. With "below 7 MHz: 7 MHz;
  // above 430 MHz: 430 MHz", band 1 is below limit 2 and gives 2; band 12 passes the first part,
  // is above limit 11 and gives 11; band 4 meets neither and comes back unchanged.
  std::stringstream ss(rule);
  std::string part;
  while (std::getline(ss, part, ';')) {
    while (!part.empty() && part.front() == ' ') part.erase(0, 1);
    if (part.rfind("always ", 0) == 0) return BandOfText(part.substr(7));
    const auto colon = part.find(':');
    const bool above = part.rfind("above ", 0) == 0;
    // "above " and "below " are both six characters long, so one offset serves both. A part that
    // begins with neither "always " nor "above " is read as a "below" rule.
    const int limit = BandOfText(part.substr(6, colon - 6));
    const int to = BandOfText(part.substr(colon + 1));
    // The comparison is strict, so a band equal to the limit stays where it is.
    if (above ? band > limit : band < limit) return to;
  }
  return band;
}

int ModeOfText(const std::string& text) {
  static const std::map<std::string, int> kModes = {{"CW", kModeCW},   {"RTTY", kModeRTTY},
                                                    {"SSB", kModeSSB}, {"PSK", kModePSK},
                                                    {"FT8", kModeFT8}, {"FT4", kModeFT4}};
  // at() throws on a name outside the map, so a new mode in the rule file stops the test instead
  // of being compared with a made-up number.
  return kModes.at(text);
}

PointValues Values(const std::string& text) {
  // Zeroed first, so a text with fewer numbers than the array leaves the remaining entries 0;
  // surplus numbers are ignored.
  PointValues v{};
  std::stringstream ss(text);
  for (int& x : v) ss >> x;
  return v;
}

TEST(ContestSetupTable, EveryNumberHasOneRowAndNoRuleNamesANumberTwice) {
  EXPECT_TRUE(ContestSetupConflicts().empty());
  // ASSERT rather than EXPECT, because the loop below indexes the table up to kContestCount and
  // must not run on a shorter one.
  ASSERT_EQ(ContestSetupTable().size(), static_cast<std::size_t>(kContestCount));
  for (int n = 0; n < kContestCount; ++n) EXPECT_EQ(ContestSetupTable()[n].contest, n);
}

TEST(ContestSetupTable, BandRulesMatchTheRuleLines) {
  std::map<int, std::string> rules;
  for (const auto& f : FixtureLines("band")) {
    for (int n : ParseContestList(f[1])) {
      // emplace reports false when the contest already has a rule, so a number listed by two band
      // lines fails here instead of silently keeping the first.
      EXPECT_TRUE(rules.emplace(n, f[2]).second) << n;
    }
  }
  for (int n = 0; n < kContestCount; ++n) {
    const auto it = rules.find(n);
    for (int band = 0; band < kBandCount; ++band) {
      const int expected = it == rules.end() ? band : ExpectedBand(it->second, band);
      EXPECT_EQ(ContestSetup(n).band.Apply(static_cast<BandCode>(band)), expected)
          << "contest " << n << " band " << band;
    }
  }
}

TEST(ContestSetupTable, ForcedModesSerialKindsDupeModesFactorsAndZonesMatch) {
  // One map for each setting, from contest number to expected value. Only contests named in the
  // rule file get an entry; the rest are filled in by get() below.
  std::map<int, int> mode, serial, dupe, twice, zone;
  for (const auto& f : FixtureLines("mode"))
    for (int n : ParseContestList(f[2])) mode[n] = ModeOfText(f[1]);
  for (const auto& f : FixtureLines("serial"))
    for (int n : ParseContestList(f[2])) serial[n] = std::stoi(f[1]);
  // The word "user" stands where a number would: the value is then expected to be the
  // kSettingFromUserFile marker.
  for (const auto& f : FixtureLines("dupe"))
    for (int n : ParseContestList(f[2])) dupe[n] = f[1] == "user" ? kSettingFromUserFile : std::stoi(f[1]);
  for (const auto& f : FixtureLines("factor"))
    for (int n : ParseContestList(f[2])) twice[n] = f[1] == "user" ? kSettingFromUserFile : std::stoi(f[1]);
  for (const auto& f : FixtureLines("zone"))
    for (int n : ParseContestList(f[2])) zone[n] = std::stoi(f[1]);
  // Looks up with find, so a missing contest gives the caller's default and the map, which is
  // const here, is not extended.
  auto get = [](const std::map<int, int>& m, int n, int dflt) {
    auto it = m.find(n);
    return it == m.end() ? dflt : it->second;
  };
  for (int n = 0; n < kContestCount; ++n) {
    const ContestSetupRow& row = ContestSetup(n);
    EXPECT_EQ(row.forcedMode, get(mode, n, -1)) << n;
    EXPECT_EQ(row.serialKind, get(serial, n, 0)) << n;
    EXPECT_EQ(row.dupeMode, get(dupe, n, 0)) << n;
    EXPECT_EQ(row.pointTwice, get(twice, n, 0)) << n;
    // The defaults differ by setting: -1 for no forced mode, 0 for serial, dupe and factor, and
    // kSettingUnchanged for the zone.
    EXPECT_EQ(row.zoneMode, get(zone, n, kSettingUnchanged)) << n;
  }
}

TEST(ContestSetupTable, PointTablesMatch) {
  std::map<int, PointTables> points;
  std::set<int> user;
  for (const auto& f : FixtureLines("points")) {
    for (int n : ParseContestList(f[1])) {
      if (f[2] == "user") {
        // Such a contest gets no entry in points, so its row is still compared with all ones
        // further down, and in addition must carry kEffectUserFile.
        user.insert(n);
        continue;
      }
      // Fields 3 and 5 hold the phone and the other values; the size is asserted before they are
      // read.
      ASSERT_EQ(f.size(), 6u);
      points[n] = PointTables{Values(f[3]), Values(f[5])};
    }
  }
  const PointTables ones = UniformPointTables(1);
  for (int n = 0; n < kContestCount; ++n) {
    const ContestSetupRow& row = ContestSetup(n);
    // A null points pointer in a row stands for one point on each band, so it is compared as if it
    // held the uniform table.
    const PointTables& got = row.points ? *row.points : ones;
    const auto it = points.find(n);
    const PointTables& want = it == points.end() ? ones : it->second;
    EXPECT_EQ(got.phone, want.phone) << n;
    EXPECT_EQ(got.other, want.other) << n;
    if (user.count(n)) {
      EXPECT_TRUE(row.effects & kEffectUserFile) << n;
    }
  }
}

TEST(ContestSetupTable, SentExchangeAndOtherEffectsMatch) {
  std::map<int, SentExchangeRule> sent;
  for (const auto& f : FixtureLines("sent")) {
    for (int n : ParseContestList(f[2])) {
      // Any word other than "cq-zone" is taken as the ITU zone.
      sent[n] = f[1] == "cq-zone" ? SentExchangeRule::kOwnCqZone : SentExchangeRule::kOwnItuZone;
    }
  }
  const std::map<std::string, std::uint32_t> kEffectNames = {
      {"recount-each-mode", kEffectRecountEachMode}, {"reset-name-table", kEffectResetNameTable},
      {"sent-599", kEffectSent599},                  {"grid-square", kEffectGridSquare},
      {"clear-boxes", kEffectClearBoxes},            {"user-file", kEffectUserFile}};
  std::map<int, std::uint32_t> effects;
  for (const auto& f : FixtureLines("effect")) {
    // A new map entry starts at 0, so a contest named on several effect lines collects all their
    // bits.
    for (int n : ParseContestList(f[2])) effects[n] |= kEffectNames.at(f[1]);
  }
  for (int n = 0; n < kContestCount; ++n) {
    const ContestSetupRow& row = ContestSetup(n);
    const auto s = sent.find(n);
    EXPECT_EQ(row.sent, s == sent.end() ? SentExchangeRule::kNone : s->second) << n;
    const auto e = effects.find(n);
    // The whole mask is compared, so a bit too many fails just like a missing one.
    EXPECT_EQ(row.effects, e == effects.end() ? 0u : e->second) << n;
  }
  // The rows that carry a step of their own name the operation that does it.
  EXPECT_STREQ(ContestSetup(7).function, "WriteSentNumberAllBands");
  EXPECT_STREQ(ContestSetup(14).function, "ReadUserContestPoints");
  EXPECT_STREQ(ContestSetup(16).function, "ReadUserContestSettings");
  EXPECT_STREQ(ContestSetup(18).function, "RecalcBandPoints");
}

// The selection tables as sets, with the values the operator meets most.
TEST(ContestSetupTable, SetsOfTheSelectionTables) {
  // Collects the contests whose row satisfies the predicate. Comparing whole sets finds both a
  // contest that lost a setting and one that gained it by mistake.
  auto numbers = [](auto pred) {
    std::set<int> s;
    for (const auto& row : ContestSetupTable()) {
      if (pred(row)) s.insert(row.contest);
    }
    return s;
  };
  // Expands a list with ranges: "177-183, 197" becomes eight numbers.
  auto set = [](const char* list) {
    auto v = ParseContestList(list);
    return std::set<int>(v.begin(), v.end());
  };
  EXPECT_EQ(numbers([](const ContestSetupRow& r) { return r.forcedMode == kModeFT4; }),
            set("212, 251"));
  EXPECT_EQ(numbers([](const ContestSetupRow& r) { return r.forcedMode == kModeSSB; }),
            set("200, 253"));
  EXPECT_EQ(numbers([](const ContestSetupRow& r) { return r.forcedMode == kModePSK; }),
            set("177-183, 197"));
  EXPECT_EQ(numbers([](const ContestSetupRow& r) { return r.serialKind == 2; }),
            set("18, 40, 43, 47, 48, 54-56, 65, 66, 69, 71, 75, 79, 81, 85, 88, 92, 129, 133, "
                "144, 147, 154-156, 161, 166, 169, 176-178, 181-183, 190, 207-209, 214, 215, 238"));
  // The pointer is tested first, since rows without a table of their own have nothing to read.
  EXPECT_EQ(numbers([](const ContestSetupRow& r) { return r.points && r.points->phone[0] == 0; }),
            set("0, 115, 250"));
  const PointTables& p8 = *ContestSetup(8).points;
  EXPECT_EQ(p8.phone[kBand1R9], 3);
  EXPECT_EQ(p8.other[kBand1R9], 9);
  EXPECT_EQ(ContestSetup(36).points->phone[kBand1R9], 20);
  EXPECT_EQ(ContestSetup(36).points->other[kBand1R9], 20);
  for (int b = 0; b < kBandCount; ++b) {
    EXPECT_EQ(ContestSetup(213).points->phone[b], 2);
    EXPECT_EQ(ContestSetup(213).points->other[b], 2);
  }
  // Contests whose earlier behaviour was left open get the defaults like every other one.
  for (int n : {2, 11, 21, 28, 29, 64}) EXPECT_EQ(ContestSetup(n).pointTwice, 0) << n;
  EXPECT_EQ(ContestSetup(5).dupeMode, 0);
  // Null, not a table of ones: the contest relies on the default points.
  EXPECT_EQ(ContestSetup(79).points, nullptr);
}

}  // namespace
}  // namespace qbx
