#include "contest/SerialNumberRules.h"

#include <array>
#include <cstdio>

#include "app/ContestIds.h"

namespace qbx {
namespace {

constexpr std::int64_t kSerialBound = 999999999999LL;

struct LayoutRow {
  int contestNo;
  SerialLayout layout;
};

constexpr LayoutRow kLayoutRows[] = {
    {15, SerialLayout::kJa0Vhf},       {99, SerialLayout::kJa0Vhf},
    {25, SerialLayout::kKcwa},         {70, SerialLayout::kTokaiMarathon},
    {38, SerialLayout::kIota},         {145, SerialLayout::kIota},
    {89, SerialLayout::kBartgHf},      {141, SerialLayout::kWae},
    {164, SerialLayout::kWae},         {149, SerialLayout::kCwOpenOld},
    {150, SerialLayout::kBartgSprint}, {162, SerialLayout::kCwOpen},
    {168, SerialLayout::kVolta},       {222, SerialLayout::kUkraine},
    {224, SerialLayout::kJagX},        {239, SerialLayout::kJagX},
    {233, SerialLayout::kJag233},
};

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
    {150, "001", "001"},
    {168, "599001 25", "599001 25"},
    {179, "5991001", "5991001"},
    {222, "TK001", "TK001"},
    {239, "599X001", "59X001"},
};

}  // namespace

SerialLayout SerialLayoutOf(int contestNo) {
  if (contestNo < 0 || contestNo >= static_cast<int>(kLayoutTable.size())) return SerialLayout::kGeneric;
  return kLayoutTable[contestNo];
}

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
