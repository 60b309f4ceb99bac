// The scoring dispatch table against the rows extracted once into
// tests/data/scoring/score_dispatch.tsv: every contest 0-254 has exactly one row or takes the
// default, and each row names its rule and hands the exchanges as the fixture says.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "scoring/ScoreDispatchTable.h"
#include "support/DataFile.h"

namespace qbx {
namespace {

// The words are the spellings of the fixture's third and fourth columns, so a row of the table can
// be compared with its line as plain text. A value outside the four cases leaves the switch and
// gives "?".
const char* InputName(ExchangeInput in) {
  switch (in) {
    case ExchangeInput::kNone: return "none";
    case ExchangeInput::kCopy: return "copy";
    case ExchangeInput::kCopyNoReport: return "copy-no-report";
    case ExchangeInput::kCaller: return "caller";
  }
  return "?";
}

TEST(ScoreDispatchTable, EqualsTheExtractedRowsAndCoversEveryContestOnce) {
  std::vector<std::string> lines;
  ASSERT_TRUE(test::ReadDataLines("scoring/score_dispatch.tsv", lines));
  std::map<int, std::vector<std::string>> expected;
  std::set<int> expectedDefault;
  for (const std::string& line : lines) {
    const std::vector<std::string> f = test::SplitTabs(line);
    if (f.at(0) == "default") {
      // The default line keeps its contest numbers in one field, separated by blanks; the loop
      // ends at the first token that is not a number.
      std::istringstream numbers(f.at(1));
      for (int n; numbers >> n;) expectedDefault.insert(n);
      continue;
    }
    // The count is asserted before the fields are used: the number becomes the key and the other
    // four the value. emplace reports false when the contest already has a line, so a repeated
    // number stops the test.
    ASSERT_EQ(f.size(), 5u) << line;
    ASSERT_TRUE(expected.emplace(std::stoi(f[0]), std::vector<std::string>(f.begin() + 1, f.end())).second) << line;
  }
  // 191 contests with a row and 64 on the default make 255, the numbers 0 to 254.
  EXPECT_EQ(expected.size(), 191u);
  EXPECT_EQ(expectedDefault.size(), 64u);

  // The code's rows, one per contest number.
  std::map<int, std::vector<std::string>> actual;
  for (const ScoreDispatchRow& row : ScoreDispatchRows()) {
    for (int c : row.contests) {
      const std::vector<std::string> fields{row.evaluator, InputName(row.rcvd), InputName(row.sent),
                                            row.copyOut ? "yes" : "no"};
      EXPECT_TRUE(actual.emplace(c, fields).second) << "contest " << c << " has two rows";
    }
  }
  EXPECT_EQ(actual, expected);
  const std::vector<int>& defaults = DefaultScoreContests();
  EXPECT_EQ(std::set<int>(defaults.begin(), defaults.end()), expectedDefault);

  // The two checks together want the contest in exactly one of the sets: one listed in both fails
  // the second check when it has a row, and one listed in neither fails it when it has none.
  for (int c = 0; c < kContestCount; ++c) {
    const ScoreDispatchRow* row = FindScoreDispatchRow(c);
    EXPECT_EQ(row != nullptr, expected.count(c) == 1) << c;
    EXPECT_NE(row != nullptr, expectedDefault.count(c) == 1) << c;
    if (row) EXPECT_EQ(row->evaluator, expected[c][0]) << c;
  }
  EXPECT_EQ(FindScoreDispatchRow(-1), nullptr);
  EXPECT_EQ(FindScoreDispatchRow(255), nullptr);
  EXPECT_EQ(FindScoreDispatchRow(164)->kind, ScoreRowKind::kWaeMultiplierText);
}

}  // namespace
}  // namespace qbx
