// The generic list window's tables compared row by row with their fixtures.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "scoring/windows/UserTestWindowModel.h"
#include "support/DataFile.h"

namespace qbx {
namespace {

// The contests of a fixture row; "other" stands for every contest no row names.
struct ContestSet {
  // Contests named by number, kept in the order of the field; duplicates are not removed here but
  // reported by ForEachContest.
  std::vector<int> listed;
  bool other = false;
};

ContestSet ParseContests(const std::string& field) {
  ContestSet set;
  std::istringstream in(field);
  std::string word;
  while (in >> word) {
    if (word == "other") set.other = true;
    else set.listed.push_back(std::stoi(word));
  }
  return set;
}

// Every contest of the fixture rows, each with the row's value, the "other" row's value for the
// rest of 0-254.
template <typename Check>
void ForEachContest(const std::string& fixture, std::size_t columns, std::size_t contestColumn, Check check) {
  std::vector<std::string> lines;
  // A failed ASSERT leaves only this helper, not the test that called it; that works because the
  // helper returns nothing.
  ASSERT_TRUE(test::ReadDataLines(fixture, lines)) << fixture;
  std::set<int> named;
  std::vector<std::string> otherRow;
  for (const std::string& line : lines) {
    std::vector<std::string> f = test::SplitTabs(line);
    // Pads a row with missing last columns with empty strings, so the checks can index every
    // column.
    f.resize(columns);
    const ContestSet set = ParseContests(f[contestColumn]);
    for (int c : set.listed) {
      // A contest in two rows is reported, yet still checked against both.
      EXPECT_TRUE(named.insert(c).second) << fixture << ": contest " << c << " twice";
      check(c, f);
    }
    if (set.other) otherRow = f;
  }
  // The row was resized to the column count, so it is empty only when no line of the fixture named
  // "other".
  ASSERT_FALSE(otherRow.empty()) << fixture;
  for (int c = 0; c < 255; ++c)
    if (!named.count(c)) check(c, otherRow);
}

TEST(UserTestTables, ColumnWidthsByContest) {
  ForEachContest("scoring/usertest_columns.tsv", 2, 1, [](int contest, const std::vector<std::string>& f) {
    EXPECT_EQ(UserTestColumnChars(contest), std::stoi(f[0])) << contest;
  });
}

TEST(UserTestTables, TitlesByContest) {
  ForEachContest("scoring/usertest_titles.tsv", 2, 1, [](int contest, const std::vector<std::string>& f) {
    // A contest without a title of its own may only stand in an "other" row. Its caption is then
    // the fixture's text, the file name and the band, where band 3 reads 10MHz.
    if (f[1].find("other") != std::string::npos && UserTestTitleUtf8(contest) == nullptr) {
      EXPECT_EQ(UserTestCaption(contest, "/x.md", 3, false), J(f[0]) + "/x.md 10MHz") << contest;
      return;
    }
    ASSERT_NE(UserTestTitleUtf8(contest), nullptr) << contest;
    EXPECT_EQ(std::string(UserTestTitleUtf8(contest)), f[0]) << contest;
  });
}

// The words are those of the fixture, so renaming one here means changing the fixture too. "?" is
// left for a value without a case.
const char* FormName(UserTestForm form) {
  switch (form) {
    case UserTestForm::kGeneric: return "generic";
    case UserTestForm::kPairs: return "pairs";
    case UserTestForm::kTriples: return "triples";
    case UserTestForm::kWords: return "words";
    case UserTestForm::kShortLines: return "shortlines";
    case UserTestForm::kLines: return "lines";
    case UserTestForm::kNamedLines: return "namedlines";
    case UserTestForm::kHeadings: return "headings";
  }
  return "?";
}

// Describes how the key is formed in the fixture's notation, so the two can be compared as text.
const char* KeyName(UserTestKey key) {
  switch (key) {
    case UserTestKey::kCode: return "code";
    case UserTestKey::kCodeBlank: return "code+blank";
    case UserTestKey::kPhoneLetter: return "code+s/c";
    case UserTestKey::kPhoneUnderscore: return "code+_s/_c";
    case UserTestKey::kModeUnderscore: return "code+_c/_s/alone";
    case UserTestKey::kSuffix: return "suffix";
    case UserTestKey::kAnyModeSuffix: return "any-mode";
  }
  return "?";
}

// The returned texts must match the fixture letter for letter, and "-" stands for no heading rule.
const char* HeadingName(HeadingRule rule) {
  switch (rule) {
    case HeadingRule::kNone: return "-";
    case HeadingRule::kDigitEndsIn1: return "last<=9 except end 1";
    case HeadingRule::kDigitEndsInI1: return "last<=9 except end I1";
    case HeadingRule::kDigitEndsIn2: return "last<=9 except end 2";
    case HeadingRule::kDigitOrStarK1: return "last<=9 or * except 2-3 K1";
    case HeadingRule::kStarN: return "last * except 2-3 N*";
    case HeadingRule::kStarOE: return "last * except begins OE";
  }
  return "?";
}

TEST(UserTestTables, ReadingByContest) {
  ForEachContest("scoring/usertest_reading.tsv", 6, 0, [](int contest, const std::vector<std::string>& f) {
    const UserTestReading r = UserTestReadingOf(contest);
    // The extras are added in a fixed order, cut40, headinglines, then the name length, and the
    // fixture has to use the same one. Pairs with a name cut of 12 would read "pairs name12".
    std::string form = FormName(r.form);
    if (r.cutName40) form += " cut40";
    if (r.headingLines) form += " headinglines";
    if (r.nameCut > 0) form += " name" + std::to_string(r.nameCut);
    EXPECT_EQ(form, f[1]) << contest;
    std::string format = r.format;
    // The marker is appended to the format so that one fixture column covers both the format and
    // the separate treatment of digits.
    if (r.digitsAlone) format += "|digits:%-4s";
    EXPECT_EQ(format, f[2]) << contest;
    // Compares the characters; a plain equality on these two would compare pointers.
    EXPECT_STREQ(KeyName(r.key), f[3].c_str()) << contest;
    EXPECT_EQ(r.minCode, std::stoi(f[4])) << contest;
    EXPECT_STREQ(HeadingName(r.heading), f[5].c_str()) << contest;
  });
}

}  // namespace
}  // namespace qbx
