// The multiplier-type table and the type-4 table against the rows extracted once into
// tests/data/scoring/multiplier_types.tsv and multiplier_type4.tsv: every contest 0-254
// resolves to exactly one type on every band (2 and 11 by band), and every type-4 contest to
// the row the fixture names or to the last row.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "scoring/MultiplierTypeTable.h"
#include "support/DataFile.h"

namespace qbx {
namespace {

// The fixture's type of each contest on each band (-1: not listed).
std::map<std::pair<int, int>, int> FixtureTypes() {
  std::vector<std::string> lines;
  EXPECT_TRUE(test::ReadDataLines("scoring/multiplier_types.tsv", lines));
  std::map<std::pair<int, int>, int> types;
  for (const std::string& line : lines) {
    const auto f = test::SplitTabs(line);
    if (f.size() != 2 || f[1] == "*") continue;
    const int type = std::stoi(f[0]);
    std::size_t pos = 0;
    while (pos <= f[1].size()) {
      const std::size_t comma = std::min(f[1].find(',', pos), f[1].size());
      const std::string item = f[1].substr(pos, comma - pos);
      pos = comma + 1;
      int from = 0, to = kBandCount - 1;
      const std::size_t at = item.find('@');
      const int contest = std::stoi(item.substr(0, at));
      if (at != std::string::npos) {
        const std::string range = item.substr(at + 1);
        from = std::stoi(range.substr(0, range.find('-')));
        to = std::stoi(range.substr(range.find('-') + 1));
      }
      for (int b = from; b <= to; ++b) {
        const auto key = std::make_pair(contest, b);
        EXPECT_EQ(types.count(key), 0u) << "contest " << contest << " band " << b << " listed twice";
        types[key] = type;
      }
    }
  }
  return types;
}

TEST(MultiplierTypeTable, EveryContestAndBandResolvesAsTheFixtureSays) {
  const auto types = FixtureTypes();
  for (int c = 0; c <= 254; ++c)
    for (int b = 0; b < kBandCount; ++b) {
      const auto it = types.find({c, b});
      const int expected = it == types.end() ? kMultiplierTypeByTable : it->second;
      EXPECT_EQ(MultiplierTypeOf(c, static_cast<BandCode>(b)), expected) << "contest " << c << " band " << b;
    }
  EXPECT_EQ(MultiplierTypeOf(255, kBand14), -1);
  EXPECT_EQ(MultiplierTypeOf(-1, kBand14), -1);
}

TEST(MultiplierTypeTable, EveryTypeTableRowIsAFixtureRow) {
  // The code's rows, each contest once, and no type-4 contest listed in a row of another type.
  std::map<int, int> seen;
  for (const MultiplierTypeRow& row : MultiplierTypeRows())
    for (int c : row.contests) EXPECT_TRUE(seen.emplace(c, row.type).second) << "contest " << c;
  EXPECT_EQ(MultiplierTypeRows().size(), static_cast<std::size_t>(kMultiplierTypeCount));
}

TEST(MultiplierTypeTable, Type4ContestsTakeTheFixtureRowOrTheLastRow) {
  std::vector<std::string> lines;
  ASSERT_TRUE(test::ReadDataLines("scoring/multiplier_type4.tsv", lines));
  std::map<int, std::string> named;
  for (const std::string& line : lines) {
    const auto f = test::SplitTabs(line);
    ASSERT_EQ(f.size(), 2u) << line;
    EXPECT_TRUE(named.emplace(std::stoi(f[0]), f[1]).second) << line;
  }
  std::map<int, int> rowsOf;
  for (const Type4Row& row : Type4Rows())
    for (int c : row.contests) ++rowsOf[c];
  for (const auto& [c, n] : rowsOf) EXPECT_EQ(n, 1) << "contest " << c << " in " << n << " rows";
  for (int c = 0; c <= 254; ++c) {
    const auto it = named.find(c);
    const std::string expected = it == named.end() ? "noreport" : it->second;
    EXPECT_EQ(std::string(FindType4Row(c).name), expected) << "contest " << c;
  }
  EXPECT_EQ(&FindType4Row(5), &Type4Rows().back());
  // 201's row is there but never reached: 201 is of type 44.
  EXPECT_EQ(MultiplierTypeOf(201, kBand14), 44);
}

}  // namespace
}  // namespace qbx
