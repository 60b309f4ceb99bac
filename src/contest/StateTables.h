// Built-in tables of North American state and province codes with their aliases, the alias
// lookups of the ARRL, CQ WW and NAQP rules, and the state-code tests. In the W/VE and NA
// tables, rows ending in a digit or '*' are call-area headings (W1, VE3, VO*, "***") that share
// the numbering with the codes; the NAQP table has none.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qbx {

struct StateAlias {
  const char* alias;
  int row;  // row of the canonical code in the table the alias belongs to
};

// W/VE table, 87 rows (W1 row 0 .. LB row 86).
std::span<const char* const> WveStateTable();
// North America table, 130 rows: W/VE rows 0-58, KH6/KL7, VE/VO/VY, XE1-XE3 states, "***", R1-R3.
std::span<const char* const> NaStateTable();
// NAQP table, 63 rows (CT row 0 .. NU row 62).
std::span<const char* const> NaqpStateTable();
std::span<const StateAlias> WveStateAliasTable();    // 28 aliases
std::span<const StateAlias> NaStateAliasTable();     // 33 aliases
std::span<const StateAlias> NaqpStateAliasTable();   // 33 aliases (PE and LB twice, same rows)

// 1 with the row when the text equals an alias (first match); -1 and row 0 otherwise.
int LookupWveStateAlias(std::string_view text, int& row);
// 1 with the row when the text equals an alias; 0 and row 0 for a text of digits only;
// -1 and row 0 otherwise.
int LookupNaStateAlias(std::string_view text, int& row);
// 1 with the row when the text equals an alias; 0 otherwise with the row left untouched.
int LookupNaqpStateAlias(std::string_view text, int& row);

// 1 for a code of the NA table (not a heading) including R1-R3, or an alias of the NA alias
// table; 0 for a heading and anything else.
int IsNorthAmericaStateCode(std::string_view text);
// The same over the W/VE table and its aliases.
int IsUsCanadaStateCode(std::string_view text);
// 1 for a row or an alias of the NAQP tables, else 0.
int IsStateCodeLong(std::string_view text);

// The same tables under the names the multiplier registrars, captions and windows use: their
// positions index the name flags of the worked state.
inline std::span<const char* const> UsVeStateNameTable() { return WveStateTable(); }
inline std::span<const char* const> Arrl10mStateNameTable() { return NaStateTable(); }
inline std::span<const char* const> NaqpStateNameTable() { return NaqpStateTable(); }
inline int LookupUsVeStateAlias(std::string_view text, int& row) { return LookupWveStateAlias(text, row); }
inline int LookupArrl10mStateAlias(std::string_view text, int& row) { return LookupNaStateAlias(text, row); }

}  // namespace qbx
