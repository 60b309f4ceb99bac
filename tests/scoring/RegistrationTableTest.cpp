// The registration table against the rows extracted once into
// tests/data/scoring/registration.tsv: every contest 1-254 resolves to exactly one row and the
// row names the registrars, fields, tally and points the fixture gives; 0 and 255 have none.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "scoring/RegistrationTable.h"
#include "support/DataFile.h"

namespace qbx {
namespace {

// Turns every row of the registration table into the tab-separated text form of the fixture and
// compares the two as strings. One helper writes each kind of column, with RuleCall lists sharing
// a single format, and the test joins the columns in the fixture's order. The fixture is read
// first into a map by contest number; the rows are then walked and counted per contest, and last
// the lookup by number is checked against the same rows.
std::string FieldsText(unsigned f) {
  static const std::pair<unsigned, const char*> kNames[] = {
      {qso_field::kExchange, "exchange"}, {qso_field::kExchangeNoReport, "exchange-no-report"},
      {qso_field::kCall, "call"},         {qso_field::kSent, "sent"},
      {qso_field::kSentNoReport, "sent-no-report"}, {qso_field::kMode, "mode"},
      {qso_field::kBand, "band"},         {qso_field::kTime, "time"}};
  std::string out;
  // Names come out in the order of kNames, whatever the bit values: a mask of kBand and kCall
  // gives "call,band".
  for (const auto& [bit, name] : kNames)
    if (f & bit) out += (out.empty() ? "" : ",") + std::string(name);
  return out;
}

std::string CallsText(const std::vector<RuleCall>& calls) {
  // An empty list is written as "-", so the column is never blank. Two calls A and B would read
  // "A(call);B(mode,band)".
  if (calls.empty()) return "-";
  std::string out;
  for (const RuleCall& c : calls) out += (out.empty() ? "" : ";") + std::string(c.name) + "(" + FieldsText(c.fields) + ")";
  return out;
}

std::string RuleText(const RegistrationRow& row) {
  switch (row.rule) {
    case RegistrationRule::kUsual: return "usual";
    // The band number is part of the text, so a row that splits at another band fails the
    // comparison: splitBand 5 gives "split-5".
    case RegistrationRule::kBandSplit: return "split-" + std::to_string(row.splitBand);
    case RegistrationRule::kNumberThenCity: return "number-then-city";
    case RegistrationRule::kNumberAndCity: return "number-and-city";
    case RegistrationRule::kCityOrNumber: return "city-or-number";
    case RegistrationRule::kEmptyCallOnLogging: return "empty-call-on-logging";
    case RegistrationRule::kJaCallOnly: return "ja-call-only";
    case RegistrationRule::kCountZero: return "count-0";
    case RegistrationRule::kCountOne: return "count-1";
    case RegistrationRule::kEvaluatorCountOne: return "evaluator-count-1";
    case RegistrationRule::kBandTally: return "band-tally";
    case RegistrationRule::kNothing: return "nothing";
  }
  // Reached when the value matches none of the cases. The same holds for the other switches here,
  // which have no default branch either.
  return "?";
}

const char* TallyText(TallyKind t) {
  switch (t) {
    case TallyKind::kUsual: return "usual";
    case TallyKind::kAllLog: return "all-log";
    case TallyKind::kAllBandCounted: return "all-band";
    case TallyKind::kCallAsKey: return "call-key";
    case TallyKind::kTwoPasses: return "two-pass";
    case TallyKind::kTwoPassesEntryMode: return "two-pass-entry-mode";
    case TallyKind::kFieldDay: return "field-day";
    case TallyKind::kWelcomeMarks: return "welcome-marks";
    case TallyKind::kNone: return "none";
  }
  return "?";
}

std::string PointsText(const RegistrationRow& row) {
  switch (row.points) {
    case PointsFrom::kRegistrar: return "registrar";
    case PointsFrom::kBandValue: return "band value";
    // The single evaluator is wrapped in a list to get the same name(fields) form as the steps.
    case PointsFrom::kEvaluator: return CallsText({row.evaluator});
    case PointsFrom::kOnePoint: return "one point";
    case PointsFrom::kCallDigitZero: return "call digit zero";
    case PointsFrom::kExchangeLetter: return "exchange letter";
    case PointsFrom::kBandClass: return "band class";
    case PointsFrom::kSpecialStationList: return "XPOstn.md";
    case PointsFrom::kNone: return "none";
  }
  return "?";
}

const char* AfterText(AfterStep a) {
  switch (a) {
    case AfterStep::kNone: return "-";
    case AfterStep::kCountOperatingDays: return "CountOperatingDays";
    case AfterStep::kCountOperatingDaysUtc: return "CountOperatingDaysUtc";
  }
  return "?";
}

TEST(RegistrationTable, EqualsTheExtractedRowsAndResolvesEveryContestOnce) {
  std::vector<std::string> lines;
  ASSERT_TRUE(test::ReadDataLines("scoring/registration.tsv", lines));
  std::map<int, std::string> expected;
  for (const std::string& line : lines) {
    const std::vector<std::string> f = test::SplitTabs(line);
    // The columns are contest number, rule, steps, tally, second pass, points and after step.
    ASSERT_EQ(f.size(), 7u) << line;
    std::string rest;
    // Joins columns 1 to 6 again, so one string comparison covers the whole row.
    for (std::size_t i = 1; i < f.size(); ++i) rest += (i > 1 ? "\t" : "") + f[i];
    // emplace reports false for a key already present, so a contest listed twice in the fixture
    // stops the test.
    ASSERT_TRUE(expected.emplace(std::stoi(f[0]), rest).second) << line;
  }
  ASSERT_EQ(expected.size(), 254u);

  std::map<int, int> rowsOf;
  for (const RegistrationRow& row : RegistrationRows()) {
    for (int c : row.contests) {
      // A contest named by two rows, or twice by one row, ends at 2 and fails the check for
      // exactly 1 below.
      ++rowsOf[c];
      const std::string actual = RuleText(row) + "\t" + CallsText(row.steps) + "\t" + TallyText(row.tally) + "\t" +
                                 CallsText(row.secondPass) + "\t" + PointsText(row) + "\t" + AfterText(row.after);
      // For a contest the fixture lacks, operator[] yields an empty string, so the row is reported
      // as a mismatch.
      EXPECT_EQ(actual, expected[c]) << "contest " << c;
    }
  }
  for (int c = 1; c <= 254; ++c) {
    // A contest that no row names reads as 0 here and fails as well.
    EXPECT_EQ(rowsOf[c], 1) << "contest " << c;
    const RegistrationRow* row = FindRegistrationRow(c);
    ASSERT_NE(row, nullptr) << c;
    // A non-null result is not enough: the row found has to list the contest itself.
    EXPECT_NE(std::find(row->contests.begin(), row->contests.end(), c), row->contests.end()) << c;
  }
  for (int c : {-1, 0, 255, 1000}) EXPECT_EQ(FindRegistrationRow(c), nullptr) << c;
}

}  // namespace
}  // namespace qbx
