/*
 * Tells where a contest's serial stands in its exchange, supplies the first exchange of a new log,
 * and converts serials between text and number. Layouts are found by indexing a table that is
 * filled at compile time from a short list of rows. First exchanges are searched for in a second
 * list, and the mode and the report setting decide only when no row matches. Nothing here changes
 * at run time.
 */
#include "contest/SerialNumberRules.h"

#include <array>
#include <cstdio>

#include "app/ContestIds.h"

namespace qbx {
namespace {

// Small enough that one more digit step, at most ten times this plus 9, still fits in 64 bits.
constexpr std::int64_t kSerialBound = 999999999999LL;

struct LayoutRow {
  int contestNo;
  SerialLayout layout;
};

constexpr LayoutRow kLayoutRows[] = {
    {kContestJa0VhfUntil2005, SerialLayout::kJa0Vhf},
    {kContestJa0Vhf2006To2012, SerialLayout::kJa0Vhf},
    {kContestKcwaCw, SerialLayout::kKcwa},
    {kContestTokaiMarathon, SerialLayout::kTokaiMarathon},
    {kContestRsgbIotaOld, SerialLayout::kIota},
    {kContestRsgbIota, SerialLayout::kIota},
    {kContestBartgHfRtty, SerialLayout::kBartgHf},
    {kContestWaeDx, SerialLayout::kWae},
    {kContestWaeDxRtty, SerialLayout::kWae},
    {kContestCwOpenOld, SerialLayout::kCwOpenOld},
    {kContestBartgSprint, SerialLayout::kBartgSprint},
    {kContestCwOpen, SerialLayout::kCwOpen},
    {kContestVoltaRtty, SerialLayout::kVolta},
    {kContestOpenUkraineRtty, SerialLayout::kUkraine},
    {kContestJag2021To2022, SerialLayout::kJagX},
    {kContestJag2024To2025, SerialLayout::kJagX},
    {kContestJag, SerialLayout::kJag233},
};

// Runs at compile time, so a row whose contest number lies outside the table stops the build.
constexpr std::array<SerialLayout, kContestCount> BuildLayoutTable() {
  std::array<SerialLayout, kContestCount> table{};
  for (auto& entry : table) entry = SerialLayout::kGeneric;
  for (const auto& row : kLayoutRows) table[row.contestNo] = row.layout;
  return table;
}

constexpr auto kLayoutTable = BuildLayoutTable();

struct FirstExchangeRow {
  int contestNo;
  const char* nonPhone;
  const char* phone;
};

constexpr FirstExchangeRow kFirstExchangeRows[] = {
    {kContestBartgSprint, "001", "001"},
    {kContestVoltaRtty, "599001 25", "599001 25"},
    {kContestUbaPsk63PrefixUntil2016, "5991001", "5991001"},
    {kContestOpenUkraineRtty, "TK001", "TK001"},
    {kContestJag2024To2025, "599X001", "59X001"},
};

}  // namespace

SerialLayout SerialLayoutOf(int contestNo) {
  if (contestNo < 0 || contestNo >= static_cast<int>(kLayoutTable.size())) return SerialLayout::kGeneric;
  return kLayoutTable[contestNo];
}

// A matching row wins before noReport is looked at, so its text must already hold any report:
// kContestJag2024To2025 gives "59X001" on phone whatever noReport says.
std::string FirstSerialExchange(int contestNo, ModeCode mode, bool noReport) {
  const bool phone = IsPhoneMode(mode);
  for (const auto& row : kFirstExchangeRows) {
    if (row.contestNo == contestNo) return phone ? row.phone : row.nonPhone;
  }
  if (noReport) return "001";
  return phone ? "59001" : "599001";
}

std::string FormatSerial(std::int64_t number) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%03lld", static_cast<long long>(number));
  return buffer;
}

// "012M" gives 12 and "M12" gives 0. The bound is applied after each digit, since a check after
// the loop would come too late to prevent overflow.
std::int64_t ReadLeadingSerial(std::string_view text) {
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > kSerialBound) value = kSerialBound;
  }
  return value;
}

}  // namespace qbx
