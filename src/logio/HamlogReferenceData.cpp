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

// The record lines of a dump, each handed to visit (without its line end) until visit
// returns false.
template <typename Visit>
void ForEachRecordLine(std::string_view dump, Visit&& visit) {
  std::size_t at = dump.find('\n');
  if (at == std::string_view::npos) return;
  const std::string_view first = dump.substr(0, at + 1);
  std::string name, code, qth, grid, frequency, mode, qsl;
  ParseHamlogCsvLine(first, name, code, qth, grid, frequency, mode, qsl);
  const long long count = std::strtoll(name.c_str(), nullptr, 10);
  ++at;
  for (long long read = 0; read < count && at < dump.size(); ++read) {
    std::size_t end = dump.find('\n', at);
    if (end == std::string_view::npos) end = dump.size();
    if (!visit(StripLineEnd(dump.substr(at, end - at)))) return;
    at = end + 1;
  }
}

constexpr std::uint32_t kNone = 0xFFFFFFFFu;

// One entry of the partial-check list: the records its code, name and locator come from
// (kNone: empty), and the next entry of the same call (kNone after its last).
struct PckSlot {
  std::uint32_t code, name, locator, next;
};

// A call met in the dump: the record its text comes from, whether it is Japanese (asked
// once), and its first entry in list order (its run of the sorted list), kNone while none.
struct PckCall {
  std::uint32_t record;
  std::uint32_t head;
  bool japanese;
};

// The calls by text: an open-addressing table of indexes into the list of calls.
class PckCallTable {
 public:
  PckCallTable(const HamlogPckRecords& records, std::size_t expected) : records_(records) {
    std::size_t size = 1024;
    while (size < expected + expected / 2) size *= 2;
    cells_.assign(size, Cell{});
    calls_.reserve(expected);
  }
  // The call's index; a call not met before is added from the record (inserted true).
  std::uint32_t Find(std::string_view call, std::uint32_t record, bool& inserted) {
    if ((calls_.size() + 1) * 4 > cells_.size() * 3) Grow();
    const std::size_t hash = std::hash<std::string_view>{}(call);
    const std::uint32_t tag = Tag(hash);
    const std::size_t mask = cells_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      Cell& cell = cells_[i];
      if (cell.tag == 0) {
        cell = {tag, static_cast<std::uint32_t>(calls_.size())};
        calls_.push_back({record, kNone, false});
        inserted = true;
        return cell.index;
      }
      if (cell.tag == tag && records_[calls_[cell.index].record].call == call) {
        inserted = false;
        return cell.index;
      }
    }
  }
  std::vector<PckCall>& Calls() { return calls_; }

 private:
  struct Cell {
    std::uint32_t tag = 0;  // 0 empty, else the hash's high half made odd
    std::uint32_t index = 0;
  };
  static std::uint32_t Tag(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32) | 1u; }
  void Grow() {
    std::vector<Cell> old(cells_.size() * 2);
    old.swap(cells_);
    const std::size_t mask = cells_.size() - 1;
    for (const Cell& c : old) {
      if (c.tag == 0) continue;
      std::size_t i = std::hash<std::string_view>{}(records_[calls_[c.index].record].call) & mask;
      while (cells_[i].tag != 0) i = (i + 1) & mask;
      cells_[i] = c;
    }
  }
  const HamlogPckRecords& records_;
  std::vector<Cell> cells_;
  std::vector<PckCall> calls_;
};

}  // namespace

std::vector<std::string_view> HamlogDumpRecordLines(std::string_view dump) {
  std::vector<std::string_view> lines;
  ForEachRecordLine(dump, [&lines](std::string_view line) {
    lines.push_back(line);
    return true;
  });
  return lines;
}

std::size_t HamlogDumpRecordCount(std::string_view dump) {
  std::size_t count = 0;
  ForEachRecordLine(dump, [&count](std::string_view) {
    ++count;
    return true;
  });
  return count;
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

void HamlogPckRecords::Reserve(std::size_t records, std::size_t bytes) {
  entries_.reserve(records);
  bytes_.reserve(bytes);
}

bool HamlogPckRecords::Add(std::string_view call, std::string_view code, std::string_view name,
                           std::string_view locator) {
  Entry e;
  e.call = static_cast<std::uint8_t>(SjisSafeCutLength(call, kPckCallMax));
  e.code = static_cast<std::uint8_t>(SjisSafeCutLength(code, kPckCodeMax));
  e.name = static_cast<std::uint8_t>(SjisSafeCutLength(name, kPckTextMax));
  e.locator = static_cast<std::uint8_t>(SjisSafeCutLength(locator, kPckTextMax));
  const std::size_t length = std::size_t{e.call} + e.code + e.name + e.locator;
  if (bytes_.size() + length > kNone) return false;
  e.at = static_cast<std::uint32_t>(bytes_.size());
  bytes_.append(call.data(), e.call);
  bytes_.append(code.data(), e.code);
  bytes_.append(name.data(), e.name);
  bytes_.append(locator.data(), e.locator);
  entries_.push_back(e);
  return true;
}

HamlogPckRecords ReadHamlogPckRecords(std::string_view dump) {
  HamlogPckRecords records;
  // A record line holds at least its eight quoted fields; no record is longer than its line.
  records.Reserve(dump.size() / 24, dump.size());
  std::string call, name, code, qth, grid, frequency, mode, qsl;
  ForEachRecordLine(dump, [&](std::string_view line) {
    ReadFirstCsvField(line, call);
    if (call.empty()) return true;
    ParseHamlogCsvLine(line, name, code, qth, grid, frequency, mode, qsl);
    return records.Add(call, code, name, grid);
  });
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

std::string BuildHamlogPckText(const HamlogPckRecords& records, const HamlogPckRules& rules,
                               const std::function<bool(std::string_view call)>& isJapanese) {
  // The entries, and per call its run in list order as a chain from its first entry. The
  // calls are found by a hash; the ones with entries are sorted at the end.
  const auto code = [&records](std::uint32_t r) { return r == kNone ? std::string_view() : records[r].code; };
  const auto name = [&records](std::uint32_t r) { return r == kNone ? std::string_view() : records[r].name; };
  const auto locator = [&records](std::uint32_t r) {
    return r == kNone ? std::string_view() : records[r].locator;
  };
  PckCallTable table(records, std::min<std::size_t>(records.size(), kHamlogReferenceMax));
  std::vector<PckSlot> slots;
  slots.reserve(std::min<std::size_t>(records.size(), kHamlogReferenceMax));
  const std::size_t count = std::min<std::size_t>(records.size(), kNone);
  for (std::uint32_t i = 0; i < count; ++i) {
    const HamlogPckRecords::Record r = records[i];
    bool inserted = false;
    PckCall& known = table.Calls()[table.Find(r.call, i, inserted)];
    if (inserted) known.japanese = isJapanese && isJapanese(r.call);
    const bool ja = known.japanese;
    if (rules.ja != 1 && !ja) continue;
    const PckSlot mine{ja ? i : kNone, rules.name == 1 ? i : kNone, rules.gl == 1 ? i : kNone, kNone};
    const std::string_view myCode = code(mine.code);
    if (known.head == kNone) {
      known.head = static_cast<std::uint32_t>(slots.size());
      slots.push_back(mine);
    } else if (ja) {
      // IsNewCodeForCall over the call's run from its first entry: below 200 entries every
      // entry of the call is looked at, from 200 on the first ten of its run (the entries
      // before the run are of other calls).
      std::size_t look = slots.size() < kWholeListBelow ? slots.size() : kCodeWindow + 1;
      bool isNew = true;
      for (std::uint32_t s = known.head; s != kNone && look > 0 && isNew; s = slots[s].next, --look)
        isNew = code(slots[s].code) != myCode;
      if (isNew) {
        const bool portable = r.call.find('/') != std::string_view::npos && !r.call.ends_with("/QRP");
        const int rule = portable ? rules.mobLatest : rules.fixLatest;
        if (rule == 0) {
          PckSlot& first = slots[known.head];
          if (code(first.code).empty() && !myCode.empty()) first.code = mine.code;
          if (name(first.name).empty() && !name(mine.name).empty()) first.name = mine.name;
          if (locator(first.locator).empty() && !locator(mine.locator).empty()) first.locator = mine.locator;
        } else if (rule == 1) {
          slots.push_back(mine);
          slots.back().next = known.head;
          known.head = static_cast<std::uint32_t>(slots.size() - 1);
        }
      }
    }
    if (slots.size() >= kHamlogReferenceMax) break;
  }

  struct Run {
    std::string_view call;
    std::uint32_t head;
  };
  std::vector<Run> runs;
  runs.reserve(table.Calls().size());
  std::size_t size = 0;
  for (const PckCall& c : table.Calls()) {
    if (c.head == kNone) continue;
    runs.push_back({records[c.record].call, c.head});
    for (std::uint32_t s = c.head; s != kNone; s = slots[s].next)
      size += runs.back().call.size() + code(slots[s].code).size() + name(slots[s].name).size() +
              locator(slots[s].locator).size() + 5;
  }
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.call < b.call; });

  // "call code locator name": an entry without code but with a locator or name shows "*".
  std::string text;
  text.reserve(size);
  for (const Run& run : runs) {
    for (std::uint32_t s = run.head; s != kNone; s = slots[s].next) {
      const std::string_view c = code(slots[s].code), n = name(slots[s].name), l = locator(slots[s].locator);
      text += run.call;
      text += ' ';
      text += c.empty() && !(l.empty() && n.empty()) ? std::string_view("*") : c;
      text += ' ';
      if (!l.empty()) {
        text += l;
        text += ' ';
      }
      text += n;
      text += '\n';
    }
  }
  return text;
}

}  // namespace qbx
