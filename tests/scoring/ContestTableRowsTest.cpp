// The contest tables row by row, as they are written in the code (each row's contests in the
// order given, row after row), against tests/data/scoring/contest_table_rows.txt. The other
// table tests check what each contest resolves to; this one also holds the grouping, so that a
// table rewritten in other words (names for numbers) stays the same table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "contest/ContestCatalogue.h"
#include "contest/ContestSetupTable.h"
#include "scoring/ExchangeCheckTable.h"
#include "scoring/MultiplierTypeTable.h"
#include "scoring/RegistrationTable.h"
#include "scoring/ScoreDispatchTable.h"
#include "support/DataFile.h"

namespace qbx {
namespace {

std::string Numbers(const std::vector<int>& contests) {
  std::string out;
  for (int c : contests) out += (out.empty() ? "" : " ") + std::to_string(c);
  return out;
}

std::string BandText(const BandRule& b) {
  std::ostringstream s;
  s << b.lowest << ',' << b.lowTo << ',' << b.highest << ',' << b.highTo << ',' << b.always;
  return s.str();
}

std::string PointsText(const PointTables* p) {
  if (p == nullptr) return "-";
  std::string out;
  for (int v : p->phone) out += std::to_string(v) + ",";
  out += "/";
  for (int v : p->other) out += std::to_string(v) + ",";
  return out;
}

std::vector<std::string> TableRows() {
  std::vector<std::string> out;
  const auto& reg = RegistrationRows();
  for (std::size_t i = 0; i < reg.size(); ++i)
    out.push_back("registration\t" + std::to_string(i) + "\t" + Numbers(reg[i].contests));
  for (const ScoreDispatchRow& row : ScoreDispatchRows())
    out.push_back(std::string("score_dispatch\t") + row.evaluator + "\t" + Numbers(row.contests));
  for (const MultiplierTypeRow& row : MultiplierTypeRows())
    out.push_back("multiplier_type\t" + std::to_string(row.type) + "\t" + Numbers(row.contests));
  for (const Type4Row& row : Type4Rows())
    out.push_back("type4\t" + std::string(row.name) + "\t" + Numbers(row.contests));
  for (int c = 0; c < kContestCount; ++c) {
    out.push_back("exchange_check\t" + std::to_string(c) + "\t" + ExchangeCheckRowOf(c).name);
    const ContestInfo& info = ContestCatalogue()[static_cast<std::size_t>(c)];
    out.push_back("catalogue\t" + std::to_string(c) + "\t" + std::to_string(info.number) + " " +
                  std::to_string(info.sets));
    const ContestSetupRow& s = ContestSetup(c);
    std::ostringstream setup;
    setup << "setup\t" << c << '\t' << s.contest << ' ' << BandText(s.band) << ' ' << s.forcedMode << ' '
          << s.serialKind << ' ' << s.dupeMode << ' ' << PointsText(s.points) << ' ' << s.pointTwice << ' '
          << static_cast<int>(s.sent) << ' ' << s.zoneMode << ' ' << s.effects << ' '
          << (s.function ? s.function : "-");
    out.push_back(setup.str());
  }
  return out;
}

TEST(ContestTableRows, EveryTableKeepsItsRowsAndTheirContests) {
  std::vector<std::string> expected;
  ASSERT_TRUE(test::ReadDataLines("scoring/contest_table_rows.txt", expected));
  const std::vector<std::string> actual = TableRows();
  if (actual != expected) {
    // The tables as they now stand, to compare with the data file line by line.
    const std::string written = ::testing::TempDir() + "contest_table_rows.txt";
    std::ofstream(written) << [&] {
      std::string all;
      for (const std::string& line : actual) all += line + "\n";
      return all;
    }();
    ADD_FAILURE() << "the tables differ from the data file; they are written to " << written;
  }
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_EQ(actual[i], expected[i]);
}

}  // namespace
}  // namespace qbx
