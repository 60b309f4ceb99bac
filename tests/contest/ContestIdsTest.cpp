#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"

namespace qbx {
namespace {

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Every line of the header names one catalogue row: the number is a row, the trailing
// comment is that row's name, and neither a name nor a number comes twice.
TEST(ContestIds, EachNameIsOneCatalogueRow) {
  std::ifstream in(std::string(QBX_TEST_DATA_DIR) + "/../../src/app/ContestIds.h");
  ASSERT_TRUE(in.good());
  const std::regex line(R"(inline constexpr int (kContest\w+) = (\d+);  // (.*))");
  const auto catalogue = ContestCatalogue();
  std::set<std::string> names;
  std::set<int> numbers;
  std::string text;
  std::smatch m;
  while (std::getline(in, text)) {
    if (!std::regex_match(text, m, line)) continue;
    const int number = std::stoi(m[2]);
    ASSERT_LT(number, kContestCount) << m[1];
    EXPECT_EQ(m[3].str(), Trimmed(catalogue[number].name)) << m[1];
    EXPECT_TRUE(names.insert(m[1]).second) << m[1];
    EXPECT_TRUE(numbers.insert(number).second) << m[1] << " " << number;
  }
  EXPECT_EQ(numbers.size(), catalogue.size());
}

// The compiled values agree with the catalogue for the contests the code asks most.
TEST(ContestIds, CompiledValuesMatchTheCatalogue) {
  const struct {
    int id;
    const char* name;
  } rows[] = {
      {kContestNoMultiCheck, "マルチチェック無し"},
      {kContestAllJa, "All JA"},
      {kContestUserDefined, "ﾕｰｻﾞ定義ﾏﾙﾁのｺﾝﾃｽﾄ"},
      {kContestUserDefinedWithPoints, "ﾕｰｻﾞ定義ﾏﾙﾁのｺﾝﾃｽﾄ(点数付)"},
      {kContestCqWwDx, "CQ WW DX contest"},
      {kContestFieldDay, "Field day contest"},
      {kContestCqWwRttyDx, "CQ WW RTTY DX contest"},
      {kContestWaeDxRtty, "Worked All Europe DX RTTY Contest"},
      {kContestJagDigital, "JAGコンテスト デジタル部門"},
      {kContestNewcomerHamtteWelcome, "ニューカマー&&HAMtteウェルカムQSOパーティ"},
  };
  for (const auto& row : rows) EXPECT_STREQ(ContestCatalogue()[row.id].name, row.name) << row.id;
}

}  // namespace
}  // namespace qbx
