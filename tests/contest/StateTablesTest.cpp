/*
 * Compares the library's state code and alias tables with rows listed in a data file, then runs
 * the state code tests and alias lookups on fixed inputs. LoadFixture sorts the file's lines by
 * table name into two maps, while Codes and Aliases copy the library's spans into the same vector
 * types. One EXPECT_EQ per table can then check length, order and content together. The lookup
 * tests also pin what happens to the output row on a miss, which differs between tables.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "contest/StateTables.h"
#include "support/DataFile.h"

namespace qbx {
namespace {

struct AliasRow {
  std::string alias;
  int row;
  std::string canonical;
  // Vector equality in the tests needs this; it compares alias, row and canonical code together.
  bool operator==(const AliasRow&) const = default;
};

struct StateFixture {
  std::map<std::string, std::vector<std::string>> codes;
  std::map<std::string, std::vector<AliasRow>> aliases;
};

StateFixture LoadFixture() {
  StateFixture f;
  std::vector<std::string> lines;
  // A function that returns a value cannot use ASSERT_TRUE, so a failed read is recorded and the
  // maps stay empty. The at() calls in the test then throw, which also fails it.
  EXPECT_TRUE(test::ReadDataLines("contest/state_tables.txt", lines));
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    // The first word picks the map. An alias line holds one row, so file order becomes vector
    // order; any other line may list several codes, and further lines with the same name append to
    // them.
    if (name.ends_with("AliasTable")) {
      AliasRow r;
      words >> r.alias >> r.row >> r.canonical;
      f.aliases[name].push_back(r);
    } else {
      std::string code;
      while (words >> code) f.codes[name].push_back(code);
    }
  }
  return f;
}

std::vector<std::string> Codes(std::span<const char* const> table) {
  return {table.begin(), table.end()};
}

std::vector<AliasRow> Aliases(std::span<const StateAlias> aliases, std::span<const char* const> codes) {
  std::vector<AliasRow> out;
  // The canonical code is looked up through the row, so a.row must be a valid index into codes:
  // the span does not check it.
  for (const auto& a : aliases) out.push_back({a.alias, a.row, codes[a.row]});
  return out;
}

TEST(StateTables, EqualTheListedRows) {
  const StateFixture f = LoadFixture();
  EXPECT_EQ(Codes(WveStateTable()), f.codes.at("WveStateTable"));
  EXPECT_EQ(Codes(NaStateTable()), f.codes.at("NaStateTable"));
  EXPECT_EQ(Codes(NaqpStateTable()), f.codes.at("NaqpStateTable"));
  // The alias rows are matched in order (first match wins), so the order is part of the table;
  // the canonical code checks that each row number points at the right code.
  EXPECT_EQ(Aliases(WveStateAliasTable(), WveStateTable()), f.aliases.at("WveStateAliasTable"));
  EXPECT_EQ(Aliases(NaStateAliasTable(), NaStateTable()), f.aliases.at("NaStateAliasTable"));
  EXPECT_EQ(Aliases(NaqpStateAliasTable(), NaqpStateTable()), f.aliases.at("NaqpStateAliasTable"));
}

TEST(StateTables, StateCodeTests) {
  // The three tests share one signature, so a plain function pointer will do; fn is just the label
  // for the failure message.
  struct Case { const char* fn; int (*test)(std::string_view); const char* text; int want; };
  const Case cases[] = {
      {"NA", IsNorthAmericaStateCode, "W1", 0},   {"NA", IsNorthAmericaStateCode, "VE3", 0},
      {"NA", IsNorthAmericaStateCode, "VO*", 0},  {"NA", IsNorthAmericaStateCode, "***", 0},
      {"NA", IsNorthAmericaStateCode, "R2", 1},   {"NA", IsNorthAmericaStateCode, "DF", 1},
      {"NA", IsNorthAmericaStateCode, "REG1", 1}, {"NA", IsNorthAmericaStateCode, "", 0},
      {"NA", IsNorthAmericaStateCode, "CMX", 1},  {"NA", IsNorthAmericaStateCode, "QC", 1},
      {"NA", IsNorthAmericaStateCode, "ZZ", 0},   {"NA", IsNorthAmericaStateCode, "ca", 0},
      {"WVE", IsUsCanadaStateCode, "QU", 1},      {"WVE", IsUsCanadaStateCode, "DF", 0},
      {"WVE", IsUsCanadaStateCode, "CA", 1},      {"WVE", IsUsCanadaStateCode, "W6", 0},
      {"WVE", IsUsCanadaStateCode, "R1", 0},      {"WVE", IsUsCanadaStateCode, "CMX", 0},
      {"WVE", IsUsCanadaStateCode, "", 0},
      {"NAQP", IsStateCodeLong, "QUE", 1},        {"NAQP", IsStateCodeLong, "QC", 1},
      {"NAQP", IsStateCodeLong, "NF", 1},         {"NAQP", IsStateCodeLong, "W1", 0},
      {"NAQP", IsStateCodeLong, "", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.test(c.text), c.want) << c.fn << " \"" << c.text << "\"";
}

TEST(StateTables, AliasLookups) {
  // The -5 is set again before each call to show whether the lookup wrote to row: a miss here
  // returns -1 and sets row to 0.
  int row = -5;
  EXPECT_EQ(LookupNaStateAlias("123", row), 0);
  EXPECT_EQ(row, 0);
  row = -5;
  EXPECT_EQ(LookupNaStateAlias("QU", row), 1);
  EXPECT_EQ(row, 66);
  row = -5;
  EXPECT_EQ(LookupNaStateAlias("QC", row), -1);  // a code, not an alias
  EXPECT_EQ(row, 0);
  row = -5;
  EXPECT_EQ(LookupNaStateAlias("", row), -1);
  EXPECT_EQ(row, 0);

  row = -5;
  // The same alias gives row 62 here and 66 in the NA lookup, so a row number is meaningful only
  // with its own table.
  EXPECT_EQ(LookupWveStateAlias("QU", row), 1);
  EXPECT_EQ(row, 62);
  row = -5;
  EXPECT_EQ(LookupWveStateAlias("123", row), -1);
  EXPECT_EQ(row, 0);

  row = -5;
  EXPECT_EQ(LookupNaqpStateAlias("PE", row), 1);
  EXPECT_EQ(row, 60);
  row = -5;
  EXPECT_EQ(LookupNaqpStateAlias("QUE", row), 0);  // not in the alias table: row untouched
  EXPECT_EQ(row, -5);
}

}  // namespace
}  // namespace qbx
