/*
 * Checks how a received exchange is brought into its standard form, first by calling each
 * normalizer directly and then through the dispatch by contest number. The normalizers edit the
 * text in place and, apart from the NAQP one, take the mode, because it decides whether two or
 * three characters of report come before the exchange. The table of contests is compared with a
 * data file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "contest/ExchangeNormalizers.h"
#include "support/DataFile.h"

namespace qbx {
namespace {

constexpr ModeCode kCw = kModeCW;
constexpr ModeCode kSsb = kModeSSB;

struct Case {
  const char* text;
  ModeCode mode;
  const char* want;
};

// Runs one normalizer over its cases, each on a fresh copy of the text because the function
// changes its argument.
void Expect(void (*normalize)(std::string&, ModeCode), const char* fn, std::initializer_list<Case> cases) {
  for (const auto& c : cases) {
    std::string text = c.text;
    normalize(text, c.mode);
    EXPECT_EQ(text, c.want) << fn << "(\"" << c.text << "\", mode " << c.mode << ")";
  }
}

TEST(ExchangeNormalizers, PadAreaNumber) {
  // Only the number after the report is touched: "7H" becomes "07H" and "007" becomes "07". A lone
  // 0, a three-digit 100 and a text starting with a letter stay as they are.
  Expect(PadAreaNumber, "PadAreaNumber",
         {{"5997H", kCw, "59907H"}, {"59912H", kCw, "59912H"}, {"599", kCw, "599"},
          {"59907H", kCw, "59907H"}, {"5990", kCw, "5990"}, {"5991", kCw, "59901"},
          {"597M", kSsb, "5907M"},   {"59", kCw, "59"},       {"599100", kCw, "599100"},
          {"599007", kCw, "59907"},  {"599X7", kCw, "599X7"}});
}

TEST(ExchangeNormalizers, NormalizeZoneNumber) {
  // A bare report gets zone "00", and whatever follows the zone is dropped. A text shorter than
  // the CW report and one of 15 characters are left alone.
  Expect(NormalizeZoneNumber, "NormalizeZoneNumber",
         {{"5993", kCw, "59903"},   {"599", kCw, "59900"},   {"59925", kCw, "59925"},
          {"5993AB", kCw, "59903"}, {"593", kSsb, "5903"},   {"599 3", kCw, "59903"},
          {"59", kCw, "59"},        {"599123456789012", kCw, "599123456789012"}});
}

TEST(ExchangeNormalizers, StateAliases) {
  Expect(NormalizeStateAliasWve, "NormalizeStateAliasWve",
         {{"599QU", kCw, "599QC"}, {"59PEI", kSsb, "59PE"}, {"599DF", kCw, "599DF"},
          {"599CA", kCw, "599CA"}, {"599QU ", kCw, "599QU "}});
  // Unlike the list above, this one also turns DF into CMX.
  Expect(NormalizeStateAliasNa, "NormalizeStateAliasNa",
         {{"599QU", kCw, "599QC"}, {"599DF", kCw, "599CMX"}, {"599REG2", kCw, "599R2"},
          {"599100", kCw, "599100"}});
}

TEST(ExchangeNormalizers, NormalizeZoneAndState) {
  // The zone is padded and the state behind it goes through the aliases: "5CON" gives "05CT". A
  // space or hyphen after the zone drops the rest.
  Expect(NormalizeZoneAndState, "NormalizeZoneAndState",
         {{"5995CA", kCw, "59905CA"},  {"5995CON", kCw, "59905CT"}, {"5995 CA", kCw, "59905"},
          {"59905", kCw, "59905"},     {"599CA", kCw, "59900CA"},   {"595QU", kSsb, "5905QC"},
          {"5995-X", kCw, "59905"}});
}

TEST(ExchangeNormalizers, NormalizeNaqpExchange) {
  struct NaqpCase { const char* text; const char* want; };
  // No mode is passed, since this exchange has no report. A name alone gains a trailing space, and
  // a dot becomes the space between name and state.
  for (const NaqpCase& c : {NaqpCase{"BOB QU", "BOB QUE"}, NaqpCase{"BOB", "BOB "},
                            NaqpCase{"BOB CA", "BOB CA"}, NaqpCase{"BOB.NF", "BOB LAB"},
                            NaqpCase{"BOB QUE", "BOB QUE"}}) {
    std::string text = c.text;
    NormalizeNaqpExchange(text);
    EXPECT_EQ(text, c.want) << c.text;
  }
}

TEST(ExchangeNormalizers, TableEqualsTheListedContests) {
  std::vector<std::string> lines;
  ASSERT_TRUE(test::ReadDataLines("contest/exchange_normalizers.txt", lines));
  const std::map<std::string, std::set<int>> want = test::NamedNumberSets(lines);
  std::map<std::string, std::set<int>> have;
  for (const auto& row : ExchangeNormalizerTable()) {
    // Rows with the same name are merged, so the comparison does not depend on how the table
    // splits them.
    have[row.name].insert(row.contests.begin(), row.contests.end());
  }
  EXPECT_EQ(have, want);
  // Every contest resolves to at most one row, the one that lists it.
  for (int n = 0; n < 255; ++n) {
    const ExchangeNormalizerRow* row = FindExchangeNormalizer(n);
    int listed = 0;
    for (const auto& [name, contests] : want) listed += static_cast<int>(contests.count(n));
    ASSERT_LE(listed, 1) << n;
    // Checked in both directions: an unlisted contest must find no row.
    EXPECT_EQ(row != nullptr, listed == 1) << n;
    if (row != nullptr) {
      EXPECT_EQ(want.at(row->name).count(n), 1u) << n;
    }
  }
}

TEST(ExchangeNormalizers, DispatchByContest) {
  struct DispatchCase { int contest; const char* text; bool ja; bool dupe; const char* want; };
  // Contest 211 pads only when one of the two flags is set; contests 10 and 0 have no normalizer
  // and return the text unchanged.
  const DispatchCase cases[] = {
      {1, "5997H", false, false, "59907H"},
      {211, "5997H", false, false, "5997H"},  // a foreign station on a new QSO
      {211, "5997H", true, false, "59907H"},
      {211, "5997H", false, true, "59907H"},
      {7, "5993", false, false, "59903"},
      {78, "BOB QU", false, false, "BOB QUE"},
      {10, "5993", false, false, "5993"},
      {0, "5997H", false, false, "5997H"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    NormalizeReceivedExchange(c.contest, text, kCw, c.ja, c.dupe);
    EXPECT_EQ(text, c.want) << c.contest;
  }
}

}  // namespace
}  // namespace qbx
