#include "dupe/PartialCheckList.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <functional>
#include <unordered_set>

#include "dupe/EntityCallMatch.h"
#include "dupe/QsoCacheKey.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipBlanks(std::string_view s, std::size_t i) {
  while (i < s.size() && IsBlankOrTab(s[i])) ++i;
  return i;
}

std::size_t WordEnd(std::string_view s, std::size_t i) {
  while (i < s.size() && !IsBlankOrTab(s[i])) ++i;
  return i;
}

// Splits a text into lines (CRLF or LF; a last line without a line end counts).
template <class F>
void ForEachLine(std::string_view text, F&& f) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!f(line)) return;
    at = next;
  }
}

bool CallLess(const PartialEntry& a, const PartialEntry& b) { return a.call < b.call; }

}  // namespace

bool ParsePartialLine(std::string_view line, PartialEntry& entry) {
  if (line.size() > kPartialLineMax) line = line.substr(0, kPartialLineMax);
  if (line.size() < 3) return false;
  std::size_t i = SkipBlanks(line, 0);
  std::size_t end = WordEnd(line, i);
  if (end == i) return false;
  entry.call = CutCp932(line.substr(i, end - i), kPartialCallMax);
  i = SkipBlanks(line, end);
  end = WordEnd(line, i);
  const std::string_view exchange = line.substr(i, end - i);
  entry.exchange = exchange.starts_with('*') ? std::string() : CutCp932(exchange, kPartialExchangeMax);
  i = SkipBlanks(line, end);
  std::string remark(line.substr(i));
  std::replace(remark.begin(), remark.end(), '\t', ' ');
  entry.remark = CutCp932(remark, kPartialRemarkMax);
  return true;
}

std::string FormatPartialLine(const PartialEntry& entry) {
  if (!entry.remark.empty()) {
    return entry.call + ' ' + (entry.exchange.empty() ? std::string("*") : entry.exchange) + ' ' +
           entry.remark;
  }
  if (!entry.exchange.empty()) return entry.call + ' ' + entry.exchange;
  return entry.call;
}

std::string FormatPartialFile(const PartialEntries& entries) {
  std::string out;
  for (const PartialEntry& e : entries) {
    out += FormatPartialLine(e);
    out += "\r\n";
  }
  return out;
}

int FindCallInSortedList(std::string_view call, const PartialEntries& list, int last, int& index) {
  index = 0;
  if (last < 0 || list.empty()) return 0;
  last = std::min<int>(last, static_cast<int>(list.size()) - 1);
  const auto begin = list.begin(), end = list.begin() + last + 1;
  const auto it = std::lower_bound(begin, end, call,
                                   [](const PartialEntry& e, std::string_view c) { return e.call < c; });
  index = static_cast<int>(it - begin);
  return it != end && it->call == call ? 1 : 0;
}

int IsPortableCall(std::string_view call) {
  if (call.size() <= 3) return 0;
  if (call[call.size() - 2] == '/') return 1;
  return call.find('/') != std::string_view::npos && !call.ends_with("QRP") ? 1 : 0;
}

PartialFileKind PartialFileKindOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return PartialFileKind::Unknown;
  }
  const std::string ext = UpperCp932(path.substr(dot + 1));
  if (ext == "PCK" || ext == "SCP") return PartialFileKind::Text;
  if (ext == "DTA") return PartialFileKind::Binary;
  return PartialFileKind::Unknown;
}

PartialCheckList::PartialCheckList() : entries_(std::make_shared<const PartialEntries>()) {}

void PartialCheckList::Clear() { entries_ = std::make_shared<const PartialEntries>(); }

void PartialCheckList::Replace(PartialEntries entries) {
  entries_ = std::make_shared<const PartialEntries>(std::move(entries));
}

void PartialCheckList::Load(PartialFileKind kind, std::string_view contents, bool newList,
                            bool sameDatDel) {
  switch (kind) {
    case PartialFileKind::Text: LoadText(contents, newList, sameDatDel); break;
    case PartialFileKind::Binary: LoadDta(contents, newList); break;
    case PartialFileKind::Unknown:
      if (newList) Clear();
      break;
  }
}

namespace {

// Entries held elsewhere, found again by call and exchange (open addressing; the entries
// must stay where they are while the table is used).
class PairTable {
 public:
  explicit PairTable(std::size_t expected) {
    std::size_t size = 16;
    while (size < expected * 2) size <<= 1;
    slots_.assign(size, nullptr);
  }
  bool Contains(const PartialEntry& e) const { return slots_[Find(e)] != nullptr; }
  void Insert(const PartialEntry& e) {
    const std::size_t i = Find(e);
    if (!slots_[i]) slots_[i] = &e;
  }

 private:
  std::size_t Find(const PartialEntry& e) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = (std::hash<std::string_view>()(e.call) * 31 + std::hash<std::string_view>()(e.exchange)) & mask;
    while (slots_[i] && !(slots_[i]->call == e.call && slots_[i]->exchange == e.exchange)) i = (i + 1) & mask;
    return i;
  }
  std::vector<const PartialEntry*> slots_;
};

// Sorts by call in place; entries of one call keep their order. The order is found on
// indices and then applied by following its cycles, so no second list is needed.
void SortByCall(PartialEntries& entries) {
  if (std::is_sorted(entries.begin(), entries.end(), CallLess)) return;
  // The calls (at most 19 bytes) padded with NULs compare as the strings do once equal
  // padded texts are told apart by length; the index keeps entries of one call in order.
  struct Key {
    std::array<char, kPartialCallMax + 1> call;
    std::uint8_t length;
    std::uint32_t index;
  };
  std::vector<Key> keys(entries.size());
  for (std::uint32_t i = 0; i < keys.size(); ++i) {
    Key& k = keys[i];
    k.call.fill('\0');
    const std::string& c = entries[i].call;
    std::memcpy(k.call.data(), c.data(), std::min(c.size(), k.call.size()));
    k.length = static_cast<std::uint8_t>(std::min<std::size_t>(c.size(), 255));
    k.index = i;
  }
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    const int c = std::memcmp(a.call.data(), b.call.data(), a.call.size());
    if (c != 0) return c < 0;
    if (a.length != b.length) return a.length < b.length;
    return a.index < b.index;
  });
  std::vector<std::uint32_t> order(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].index;
  keys.clear();
  keys.shrink_to_fit();
  // Slot k takes the entry now at order[k].
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start] == start) continue;
    PartialEntry held = std::move(entries[start]);
    std::size_t k = start;
    while (order[k] != start) {
      const std::size_t from = order[k];
      entries[k] = std::move(entries[from]);
      order[k] = static_cast<std::uint32_t>(k);
      k = from;
    }
    entries[k] = std::move(held);
    order[k] = static_cast<std::uint32_t>(k);
  }
}

}  // namespace

// The result equals inserting the lines one at a time into the sorted list: the new lines are
// sorted by call on their own (later lines of a call first without sameDatDel) and merged
// with the old list, the old entries of a call first with sameDatDel and last without.
void PartialCheckList::LoadText(std::string_view text, bool newList, bool sameDatDel) {
  const PartialEntries empty;
  const PartialEntries& old = newList ? empty : *entries_;
  PartialEntries added;
  added.reserve(std::min<std::size_t>(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1,
                                      kPartialCapacity));
  PairTable listed(sameDatDel ? old.size() + added.capacity() : 0);
  if (sameDatDel) {
    for (const PartialEntry& e : old) listed.Insert(e);
  }
  std::size_t count = old.size();
  PartialEntry entry;
  ForEachLine(text, [&](std::string_view line) {
    if (count >= kPartialCapacity) return false;
    if (!ParsePartialLine(line, entry)) return true;
    if (sameDatDel && listed.Contains(entry)) return true;
    added.push_back(std::move(entry));  // never reallocates: reserved for every line
    if (sameDatDel) listed.Insert(added.back());
    ++count;
    return true;
  });
  if (!sameDatDel) std::reverse(added.begin(), added.end());
  SortByCall(added);
  if (old.empty()) return Replace(std::move(added));
  PartialEntries merged;
  merged.reserve(old.size() + added.size());
  if (sameDatDel) {
    std::merge(old.begin(), old.end(), std::make_move_iterator(added.begin()),
               std::make_move_iterator(added.end()), std::back_inserter(merged), CallLess);
  } else {
    std::merge(std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
               old.begin(), old.end(), std::back_inserter(merged), CallLess);
  }
  Replace(std::move(merged));
}

void PartialCheckList::LoadDta(std::string_view bytes, bool newList) {
  const PartialEntries empty;
  const PartialEntries& old = newList ? empty : *entries_;
  PartialEntries added;
  if (bytes.size() >= 4) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::int32_t offset = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
        static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
    if (offset >= 0 && static_cast<std::size_t>(offset) <= bytes.size()) {
      std::unordered_set<std::string> listed;
      for (const PartialEntry& e : old) listed.insert(e.call);
      std::size_t count = old.size();
      std::string call;
      for (std::size_t i = static_cast<std::size_t>(offset); i < bytes.size() && count < kPartialCapacity; ++i) {
        const char c = bytes[i];
        if (c != '\0') {
          call += c;
          if (call.size() > kPartialCallMax) break;  // 20 bytes without their NUL
          continue;
        }
        if (!call.empty() && listed.insert(call).second) {
          added.push_back({call, {}, {}});
          ++count;
        }
        call.clear();
      }
    }
  }
  SortByCall(added);
  if (old.empty()) return Replace(std::move(added));
  PartialEntries merged;
  merged.reserve(old.size() + added.size());
  std::merge(old.begin(), old.end(), std::make_move_iterator(added.begin()),
             std::make_move_iterator(added.end()), std::back_inserter(merged), CallLess);
  Replace(std::move(merged));
}

void PartialCheckList::DeleteDupes() {
  PartialEntries kept;
  for (const PartialEntry& e : *entries_) {
    if (kept.empty() ? e.call.empty() : e.call == kept.back().call) continue;
    kept.push_back({e.call, {}, {}});
  }
  Replace(std::move(kept));
}

void PartialCheckList::MergeDupes() {
  PartialEntries kept;
  for (const PartialEntry& e : *entries_) {
    if (!kept.empty() && e.call == kept.back().call) {
      if (!e.exchange.empty()) kept.back().exchange = e.exchange;
      if (!e.remark.empty()) kept.back().remark = e.remark;
      continue;
    }
    if (kept.empty() && e.call.empty()) continue;
    kept.push_back(e);
  }
  Replace(std::move(kept));
}

void PartialCheckList::DeletePortables() {
  PartialEntries kept;
  std::string lastKey;
  for (const PartialEntry& e : *entries_) {
    if (!IsPortableCall(e.call)) {
      kept.push_back(e);
      lastKey = e.call;
      continue;
    }
    const std::string base = GetBaseCall(e.call);
    if (base == lastKey) continue;
    kept.push_back(e);
    lastKey = base;
  }
  Replace(std::move(kept));
}

void PartialCheckList::KeepJapanese(bool japanese) {
  PartialEntries kept;
  for (const PartialEntry& e : *entries_) {
    if ((IsJaCall(e.call, 0) == 1) == japanese) kept.push_back(e);
  }
  Replace(std::move(kept));
}

}  // namespace qbx
