#include "logio/HamlogReferenceData.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "contest/TextChecks.h"
#include "logio/HamlogCsv.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

constexpr std::size_t kCallMax = 19;
constexpr std::size_t kPckCallMax = 31;
constexpr std::size_t kPckCodeMax = 31;
constexpr std::size_t kPckTextMax = 63;
constexpr std::size_t kCodeWindow = 9;
constexpr std::size_t kWholeListBelow = 200;

std::string_view StripLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  return line;
}

// IsNewCodeForCall over the run of one call, found at its first entry: below 200 entries
// in the list every entry of the call is looked at, from 200 on the first ten of its run
// (the entries before the run are of other calls).
bool NewCodeInRun(const std::vector<std::uint32_t>& run, const std::vector<std::string>& codes, std::string_view code,
                  std::size_t entries) {
  const std::size_t look = entries < kWholeListBelow ? run.size() : std::min(run.size(), kCodeWindow + 1);
  for (std::size_t i = 0; i < look; ++i)
    if (codes[run[i]] == code) return false;
  return true;
}

}  // namespace

std::vector<std::string_view> HamlogDumpRecordLines(std::string_view dump) {
  std::vector<std::string_view> lines;
  std::size_t at = dump.find('\n');
  if (at == std::string_view::npos) return lines;
  const std::string_view first = dump.substr(0, at + 1);
  std::string name, code, qth, grid, frequency, mode, qsl;
  ParseHamlogCsvLine(first, name, code, qth, grid, frequency, mode, qsl);
  const long long count = std::strtoll(name.c_str(), nullptr, 10);
  if (count <= 0) return lines;
  lines.reserve(static_cast<std::size_t>(std::min<long long>(count, 1 << 20)));
  ++at;
  while (at < dump.size() && static_cast<long long>(lines.size()) < count) {
    std::size_t end = dump.find('\n', at);
    if (end == std::string_view::npos) end = dump.size();
    lines.push_back(StripLineEnd(dump.substr(at, end - at)));
    at = end + 1;
  }
  return lines;
}

GridLocatorRows CollectHamlogLocators(std::string_view dump) {
  GridLocatorRows rows;
  std::unordered_map<std::string, std::size_t> where;
  std::string call, skip, locator;
  for (const std::string_view line : HamlogDumpRecordLines(dump)) {
    std::size_t at = 0;
    ReadCsvField(line, at, call);
    for (int i = 0; i < 3; ++i) ReadCsvField(line, at, skip);
    ReadCsvField(line, at, locator);
    call = UpperCp932(CutCp932(call, kCallMax));
    locator = UpperCp932(locator);
    if (call.empty() || (IsGridLocator4(locator) != 1 && IsGridLocator6(locator) != 1)) continue;
    const auto found = where.find(call);
    if (found != where.end()) {
      rows[found->second].locator = locator;
      continue;
    }
    if (rows.size() >= kHamlogReferenceMax) break;
    where.emplace(call, rows.size());
    rows.push_back({call, locator});
  }
  return rows;
}

std::string HamlogLocatorReport(int added, int replaced) {
  std::string text = added > 0 ? std::to_string(added) + J("個のGrid Locatorデータを追加しました")
                               : J("新しいGrid Locatorデータはありません");
  if (replaced > 0) text += "\r\n" + std::to_string(replaced) + J("個のデータを上書きしました");
  return text;
}

std::vector<HamlogPckRecord> ReadHamlogPckRecords(std::string_view dump) {
  std::vector<HamlogPckRecord> records;
  const std::vector<std::string_view> lines = HamlogDumpRecordLines(dump);
  records.reserve(lines.size());
  std::string call, name, code, qth, grid, frequency, mode, qsl;
  for (const std::string_view line : lines) {
    ReadFirstCsvField(line, call);
    if (call.empty()) continue;
    ParseHamlogCsvLine(line, name, code, qth, grid, frequency, mode, qsl);
    records.push_back({CutCp932(call, kPckCallMax), CutCp932(code, kPckCodeMax), CutCp932(name, kPckTextMax),
                       CutCp932(grid, kPckTextMax)});
  }
  return records;
}

int IsNewCodeForCall(std::string_view call, std::string_view code, std::span<const std::string> calls,
                     std::span<const std::string> codes, std::span<const std::uint32_t> order, std::size_t count,
                     std::size_t p) {
  count = std::min(count, order.size());
  const auto same = [&](std::size_t position) {
    const std::uint32_t slot = order[position];
    return calls[slot] == call && codes[slot] == code;
  };
  if (count < kWholeListBelow) {
    for (std::size_t i = 0; i < count; ++i)
      if (same(i)) return 0;
    return 1;
  }
  for (std::size_t i = p; i < count && i <= p + kCodeWindow; ++i) {
    if (calls[order[i]] != call) break;
    if (codes[order[i]] == code) return 0;
  }
  for (std::size_t k = 1; k <= kCodeWindow && k <= p; ++k) {
    const std::size_t i = p - k;
    if (i >= count || calls[order[i]] != call) break;
    if (codes[order[i]] == code) return 0;
  }
  return 1;
}

std::string BuildHamlogPckText(const std::vector<HamlogPckRecord>& records, const HamlogPckRules& rules,
                               const std::function<bool(std::string_view call)>& isJapanese) {
  // The slots, and per call the slot numbers of its entries in list order (the call's run of
  // the sorted order). The run is found by a hash; the runs are sorted by call at the end.
  std::vector<std::string> calls, codes, names, locators;
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> runs;
  std::unordered_map<std::string_view, bool> japanese;
  std::size_t entries = 0;
  calls.reserve(records.size());
  codes.reserve(records.size());
  names.reserve(records.size());
  locators.reserve(records.size());
  runs.reserve(records.size());
  for (const HamlogPckRecord& r : records) {
    auto known = japanese.find(r.call);
    if (known == japanese.end()) known = japanese.emplace(r.call, isJapanese && isJapanese(r.call)).first;
    const bool ja = known->second;
    if (rules.ja != 1 && !ja) continue;
    const std::string code = ja ? r.code : std::string();
    const std::string name = rules.name == 1 ? r.name : std::string();
    const std::string locator = rules.gl == 1 ? r.locator : std::string();
    auto run = runs.find(r.call);
    const auto newSlot = [&] {
      const auto slot = static_cast<std::uint32_t>(calls.size());
      calls.push_back(r.call);
      codes.push_back(code);
      names.push_back(name);
      locators.push_back(locator);
      ++entries;
      return slot;
    };
    if (run == runs.end()) {
      runs.emplace(known->first, std::vector<std::uint32_t>{newSlot()});
    } else if (ja && NewCodeInRun(run->second, codes, code, entries)) {
      const bool portable = r.call.find('/') != std::string::npos && !r.call.ends_with("/QRP");
      const int rule = portable ? rules.mobLatest : rules.fixLatest;
      if (rule == 0) {
        const std::uint32_t slot = run->second.front();
        if (codes[slot].empty() && !code.empty()) codes[slot] = code;
        if (names[slot].empty() && rules.name == 1 && !name.empty()) names[slot] = name;
        if (locators[slot].empty() && rules.gl == 1 && !locator.empty()) locators[slot] = locator;
      } else if (rule == 1) {
        const std::uint32_t slot = newSlot();
        run->second.insert(run->second.begin(), slot);
      }
    }
    if (entries >= kHamlogReferenceMax) break;
  }
  std::vector<std::string_view> keys;
  keys.reserve(runs.size());
  for (const auto& [call, slots] : runs) keys.push_back(call);
  std::sort(keys.begin(), keys.end());
  std::string text;
  text.reserve(entries * 32);
  for (const std::string_view call : keys) {
    for (const std::uint32_t slot : runs[call]) {
      std::string third = locators[slot];
      if (!third.empty()) third += ' ';
      third += names[slot];
      const std::string& code = codes[slot];
      text += calls[slot];
      text += ' ';
      text += code.empty() && !third.empty() ? "*" : code;
      text += ' ';
      text += third;
      text += '\n';
    }
  }
  return text;
}

}  // namespace qbx
