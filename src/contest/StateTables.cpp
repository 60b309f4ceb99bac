/*
 * Recognizes state and province codes and their alternative spellings by linear search over
 * constant tables. Each of the three code tables has its own alias table, whose entries hold row
 * numbers of that code table, so the two must be changed together. The lookups search aliases only
 * and hand back the canonical row, while the tests try the codes first and the aliases second.
 * Matching is exact and case-sensitive. The returned spans view constant data that lives as long
 * as the program.
 */
#include "contest/StateTables.h"

#include <array>

#include "contest/TextChecks.h"

namespace qbx {
namespace {

// Row positions are data: inserting or removing a row shifts every later one, and the alias rows
// below must then be renumbered. New codes may not end in a digit or '*', or IsHeading takes them
// for headings.
constexpr std::array<const char*, 87> kWveStateTable = {{
    "W1", "CT", "MA", "ME", "NH", "RI", "VT", "W2", "NY", "NJ", "W3", "DE", "PA", "MD", "DC",
    "W4", "AL", "GA", "KY", "NC", "FL", "SC", "TN", "VA", "W5", "AR", "LA", "MS", "NM", "TX",
    "OK", "W6", "CA", "W7", "AZ", "ID", "MT", "NV", "OR", "UT", "WA", "WY", "W8", "MI", "OH",
    "WV", "W9", "IL", "IN", "WI", "W0", "CO", "IA", "KS", "MN", "MO", "NE", "ND", "SD", "VE1",
    "NS", "VE2", "QC", "VE3", "ON", "VE4", "MB", "VE5", "SK", "VE6", "AB", "VE7", "BC", "VE8",
    "NT", "VE9", "NB", "VO*", "NF", "VY1", "YT", "VY2", "PE", "VY0", "NU", "VO2", "LB",
}};

// Rows 0-58 match the W/VE table. KH6, HI, KL7 and AK then take rows 59-62, so the Canadian rows
// stand 4 higher than there: QC is row 62 in the W/VE table and 66 here.
constexpr std::array<const char*, 130> kNaStateTable = {{
    "W1", "CT", "MA", "ME", "NH", "RI", "VT", "W2", "NY", "NJ", "W3", "DE", "PA", "MD", "DC",
    "W4", "AL", "GA", "KY", "NC", "FL", "SC", "TN", "VA", "W5", "AR", "LA", "MS", "NM", "TX",
    "OK", "W6", "CA", "W7", "AZ", "ID", "MT", "NV", "OR", "UT", "WA", "WY", "W8", "MI", "OH",
    "WV", "W9", "IL", "IN", "WI", "W0", "CO", "IA", "KS", "MN", "MO", "NE", "ND", "SD", "KH6",
    "HI", "KL7", "AK", "VE1", "NS", "VE2", "QC", "VE3", "ON", "VE4", "MB", "VE5", "SK", "VE6",
    "AB", "VE7", "BC", "VE8", "NT", "VE9", "NB", "VO*", "NF", "VY1", "YT", "VY2", "PE", "VY0",
    "NU", "VO2", "LB", "XE1", "CMX", "COL", "EMX", "GTO", "HGO", "JAL", "MIC", "MOR", "NAY",
    "PUE", "QRO", "TLX", "VER", "XE2", "AGS", "BAC", "BCS", "CHH", "COA", "DGO", "NLE", "SLP",
    "SIN", "SON", "TAM", "ZAC", "XE3", "CAM", "CHI", "GRO", "OAX", "QUI", "TAB", "YUC", "***",
    "R1", "R2", "R3",
}};

// Some Canadian codes are spelled differently from the other two tables, such as QUE for QC and
// ONT for ON, so a row number or code from one table must not be used with another.
constexpr std::array<const char*, 63> kNaqpStateTable = {{
    "CT", "MA", "ME", "NH", "RI", "VT", "NY", "NJ", "DE", "PA", "MD", "AL", "GA", "KY", "NC",
    "FL", "SC", "TN", "VA", "AR", "LA", "MS", "NM", "TX", "OK", "CA", "HI", "AK", "AZ", "ID",
    "MT", "NV", "OR", "UT", "WA", "WY", "MI", "OH", "WV", "IL", "IN", "WI", "CO", "IA", "KS",
    "MN", "MO", "NE", "ND", "SD", "NS", "QUE", "ONT", "MAN", "SAS", "ALB", "BC", "NWT", "YUK",
    "NB", "PEI", "LAB", "NU",
}};

constexpr std::array<StateAlias, 28> kWveStateAliasTable = {{
    {"CN", 1},  // CT
    {"CON", 1},  // CT
    {"MAI", 3},  // ME
    {"DL", 11},  // DE
    {"PEN", 12},  // PA
    {"WDC", 14},  // DC
    {"KTY", 18},  // KY
    {"TEN", 22},  // TN
    {"LOU", 26},  // LA
    {"MIS", 27},  // MS
    {"TEX", 29},  // TX
    {"ARI", 34},  // AZ
    {"MON", 36},  // MT
    {"NEV", 37},  // NV
    {"WS", 49},  // WI
    {"IO", 52},  // IA
    {"KA", 53},  // KS
    {"MIN", 54},  // MN
    {"PEI", 82},  // PE
    {"LAB", 86},  // LB
    {"PQ", 62},  // QC
    {"QU", 62},  // QC
    {"MAN", 66},  // MB
    {"SA", 68},  // SK
    {"ALT", 70},  // AB
    {"ALB", 70},  // AB
    {"NWT", 74},  // NT
    {"YU", 80},  // YT
}};

// Repeats the W/VE aliases with the Canadian rows moved up by 4, such as PEI from 82 to 86, and
// adds spellings for CMX and R1-R3.
constexpr std::array<StateAlias, 33> kNaStateAliasTable = {{
    {"CN", 1},  // CT
    {"CON", 1},  // CT
    {"MAI", 3},  // ME
    {"DL", 11},  // DE
    {"PEN", 12},  // PA
    {"WDC", 14},  // DC
    {"KTY", 18},  // KY
    {"TEN", 22},  // TN
    {"LOU", 26},  // LA
    {"MIS", 27},  // MS
    {"TEX", 29},  // TX
    {"ARI", 34},  // AZ
    {"MON", 36},  // MT
    {"NEV", 37},  // NV
    {"WS", 49},  // WI
    {"IO", 52},  // IA
    {"KA", 53},  // KS
    {"MIN", 54},  // MN
    {"PEI", 86},  // PE
    {"LAB", 90},  // LB
    {"PQ", 66},  // QC
    {"QU", 66},  // QC
    {"MAN", 70},  // MB
    {"SA", 72},  // SK
    {"ALT", 74},  // AB
    {"ALB", 74},  // AB
    {"NWT", 78},  // NT
    {"YU", 84},  // YT
    {"DFE", 92},  // CMX
    {"DF", 92},  // CMX
    {"REG1", 127},  // R1
    {"REG2", 128},  // R2
    {"REG3", 129},  // R3
}};

// Here the short forms are the aliases: QC leads to QUE (row 51) and PE to PEI (row 60), the
// reverse of PEI leading to PE in the other tables. NF shares row 61 with LAB, although it has a
// row of its own in those tables.
constexpr std::array<StateAlias, 33> kNaqpStateAliasTable = {{
    {"CN", 0},  // CT
    {"CON", 0},  // CT
    {"MAI", 2},  // ME
    {"DL", 8},  // DE
    {"PEN", 9},  // PA
    {"KTY", 13},  // KY
    {"TEN", 17},  // TN
    {"LOU", 20},  // LA
    {"MIS", 21},  // MS
    {"TEX", 23},  // TX
    {"ARI", 28},  // AZ
    {"MON", 30},  // MT
    {"NEV", 31},  // NV
    {"WS", 41},  // WI
    {"IO", 43},  // IA
    {"KA", 44},  // KS
    {"MIN", 45},  // MN
    {"PE", 60},  // PEI
    {"LB", 61},  // LAB
    {"PQ", 51},  // QUE
    {"QU", 51},  // QUE
    {"QC", 51},  // QUE
    {"ON", 52},  // ONT
    {"MB", 53},  // MAN
    {"SA", 54},  // SAS
    {"SK", 54},  // SAS
    {"ALT", 55},  // ALB
    {"AB", 55},  // ALB
    {"NT", 57},  // NWT
    {"YU", 58},  // YUK
    {"PE", 60},  // PEI
    {"LB", 61},  // LAB
    {"NF", 61},  // LAB
}};
template <std::size_t N>
int FindRow(const std::array<const char*, N>& table, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (text == table[i]) return static_cast<int>(i);
  }
  return -1;
}

// The first match wins, so a repeated alias is harmless only while its entries name the same row.
template <std::size_t N>
int FindAlias(const std::array<StateAlias, N>& table, std::string_view text) {
  for (const auto& a : table) {
    if (text == a.alias) return a.row;
  }
  return -1;
}

// Needs a non-empty code, because back() is undefined on an empty one. Callers meet this by asking
// only after FindRow has matched a table row, and no row is empty.
bool IsHeading(std::string_view code) {
  const char last = code.back();
  return (last >= '0' && last <= '9') || last == '*';
}

}  // namespace

std::span<const char* const> WveStateTable() { return kWveStateTable; }
std::span<const char* const> NaStateTable() { return kNaStateTable; }
std::span<const char* const> NaqpStateTable() { return kNaqpStateTable; }
std::span<const StateAlias> WveStateAliasTable() { return kWveStateAliasTable; }
std::span<const StateAlias> NaStateAliasTable() { return kNaStateAliasTable; }
std::span<const StateAlias> NaqpStateAliasTable() { return kNaqpStateAliasTable; }

// A canonical code is not an alias: "PQ" gives 1 with row 62, but "QC" itself gives -1.
int LookupWveStateAlias(std::string_view text, int& row) {
  const int found = FindAlias(kWveStateAliasTable, text);
  row = found < 0 ? 0 : found;
  return found < 0 ? -1 : 1;
}

// Row 0 is also a real row, so only the result tells a hit from a miss. An empty text gives -1 and
// not 0, because IsAllDigits rejects it.
int LookupNaStateAlias(std::string_view text, int& row) {
  const int found = FindAlias(kNaStateAliasTable, text);
  if (found >= 0) {
    row = found;
    return 1;
  }
  row = 0;
  return IsAllDigits(text) == 1 ? 0 : -1;
}

// Unlike the other two lookups, a miss returns 0 and leaves the caller's row as it was, so the row
// may be read only after a result of 1.
int LookupNaqpStateAlias(std::string_view text, int& row) {
  const int found = FindAlias(kNaqpStateAliasTable, text);
  if (found < 0) return 0;
  row = found;
  return 1;
}

int IsNorthAmericaStateCode(std::string_view text) {
  const int row = FindRow(kNaStateTable, text);
  if (row >= 0) {
    // Must come before the heading test, which would reject R1-R3 for their final digit. RI also
    // leaves here, with the same result it would get below.
    if (text[0] == 'R') return 1;  // R1-R3
    return IsHeading(text) ? 0 : 1;
  }
  return FindAlias(kNaStateAliasTable, text) >= 0 ? 1 : 0;
}

// "ON" and its like give 1, the heading "VE3" gives 0, and "HI" and "AK" give 0 because this table
// has no row for them.
int IsUsCanadaStateCode(std::string_view text) {
  const int row = FindRow(kWveStateTable, text);
  if (row >= 0) return IsHeading(text) ? 0 : 1;
  return FindAlias(kWveStateAliasTable, text) >= 0 ? 1 : 0;
}

// No heading test is needed, as every row of this table is a code.
int IsStateCodeLong(std::string_view text) {
  return FindRow(kNaqpStateTable, text) >= 0 || FindAlias(kNaqpStateAliasTable, text) >= 0 ? 1 : 0;
}

}  // namespace qbx
