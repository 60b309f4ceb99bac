// Every row of the settings catalogue in reading order, with everything that decides how it is
// read, compared with the list in tests/data/settings/catalogue-rows.tsv. LoadSettings walks the
// rows in this order and a key's read-if condition looks at the values read before it, so the
// order is part of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "settings/catalogue/SettingsTable.h"
#include "support/DataFile.h"

namespace qbx {
namespace {

const char* TypeName(SettingType t) {
  switch (t) {
    case SettingType::Int: return "int";
    case SettingType::Text: return "text";
    case SettingType::Number: return "number";
    case SettingType::Colour: return "colour";
    case SettingType::Binary: return "binary";
    case SettingType::Reset: return "reset";
  }
  return "?";
}

// One row as the list writes it: section, key, type, default, rule, flags, index, target.
std::string RowLine(const SettingDef& d) {
  std::string def;
  if (d.ComputedDefault()) def = "(computed)";
  else if (d.type == SettingType::Text || d.type == SettingType::Number) def = d.TextDefaultSource();
  else if (d.type != SettingType::Binary) def = std::to_string(d.intDefault);

  std::string rule;
  const SettingRange& r = d.range;
  if (r.lo != 0 || r.hi != 0 || r.replace || r.clamp) {
    rule = std::to_string(r.lo) + ".." + std::to_string(r.hi);
    if (r.replace) rule += " else " + std::to_string(r.replacement);
    if (r.clamp) rule += " clamp";
  }
  if (d.maxBytes != 0) rule += (rule.empty() ? "" : " ") + std::string("max ") + std::to_string(d.maxBytes);

  std::string flags;
  if (d.writtenBack) flags += 'W';
  if (d.firstRunOnly) flags += 'F';
  if (d.emptyIsDefault) flags += 'E';
  if (d.upperCase) flags += 'U';
  if (d.HasReadCondition()) flags += 'R';

  return std::string(d.Section()) + '\t' + std::string(d.Key()) + '\t' + TypeName(d.type) + '\t' + def + '\t' + rule + '\t' +
         flags + '\t' + std::to_string(d.index) + '\t' + (d.InViewSettings() ? "view" : "own");
}

TEST(SettingsTable, RowsInReadingOrder) {
  std::vector<std::string> expected;
  ASSERT_TRUE(test::ReadDataLines("settings/catalogue-rows.tsv", expected));
  const std::span<const SettingDef> table = SettingsTable();
  const std::size_t n = std::min(expected.size(), table.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Trailing empty columns are dropped from the list's lines.
    std::string line = RowLine(table[i]);
    while (!line.empty() && line.back() == '\t') line.pop_back();
    std::string want = expected[i];
    while (!want.empty() && want.back() == '\t') want.pop_back();
    ASSERT_EQ(line, want) << "row " << i;
  }
  EXPECT_EQ(table.size(), expected.size());
}

}  // namespace
}  // namespace qbx
