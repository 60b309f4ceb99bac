#include "dupe/PartialCheckList.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>

#include "contest/BaseCall.h"
#include "dupe/EntityCallMatch.h"
#include "platform/Cp932.h"
#include "platform/LargeBlocks.h"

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

// The parts of one text line, already cut to their limits; they point into the line, and the
// remark still holds its tabs (a tab and a blank cut the same way).
struct PartialLineParts {
  std::string_view call, exchange, remark;
};

bool SplitPartialLine(std::string_view line, PartialLineParts& parts) {
  if (line.size() > kPartialLineMax) line = line.substr(0, kPartialLineMax);
  if (line.size() < 3) return false;
  std::size_t i = SkipBlanks(line, 0);
  std::size_t end = WordEnd(line, i);
  if (end == i) return false;
  const std::string_view call = line.substr(i, end - i);
  parts.call = call.substr(0, SjisSafeCutLength(call, kPartialCallMax));
  i = SkipBlanks(line, end);
  end = WordEnd(line, i);
  const std::string_view exchange = line.substr(i, end - i);
  parts.exchange = exchange.starts_with('*')
                       ? std::string_view()
                       : exchange.substr(0, SjisSafeCutLength(exchange, kPartialExchangeMax));
  i = SkipBlanks(line, end);
  const std::string_view remark = line.substr(i);
  parts.remark = remark.substr(0, SjisSafeCutLength(remark, kPartialRemarkMax));
  return true;
}

void AssignRemark(std::string& out, std::string_view remark) {
  out.assign(remark);
  std::replace(out.begin(), out.end(), '\t', ' ');
}

}  // namespace

bool ParsePartialLine(std::string_view line, PartialEntry& entry) {
  PartialLineParts parts;
  if (!SplitPartialLine(line, parts)) return false;
  entry.call.assign(parts.call);
  entry.exchange.assign(parts.exchange);
  AssignRemark(entry.remark, parts.remark);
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

// A line of the text being loaded: where its parts lie (the text outlives the load).
struct TextLine {
  const char* call;
  const char* exchange;
  const char* remark;
  std::uint8_t callSize, exchangeSize, remarkSize;
  std::string_view Call() const { return {call, callSize}; }
  std::string_view Exchange() const { return {exchange, exchangeSize}; }
  std::string_view Remark() const { return {remark, remarkSize}; }
};

// The pairs of call and exchange already listed: ids 0.. are the old entries, then the new
// lines in the order they were taken (open addressing over ids, with a part of the hash kept
// beside each id so most probes need no string compare).
class PairTable {
 public:
  PairTable(const PartialEntries& old, const std::vector<TextLine>& added, std::size_t expected)
      : old_(old), added_(added) {
    std::size_t size = 16;
    while (size < expected * 2) size <<= 1;
    ReserveLarge(slots_, size);
    slots_.assign(size, Slot{0, 0});
  }
  // The pair's hash, with its first slot fetched ahead of the check that needs it.
  std::uint64_t HashAndFetch(std::string_view call, std::string_view exchange) const {
    const std::uint64_t h = Hash(call, exchange);
    __builtin_prefetch(&slots_[static_cast<std::size_t>(h) & (slots_.size() - 1)]);
    return h;
  }
  // True when the pair was listed already; otherwise it is listed now under the id.
  bool InsertOrFound(std::string_view call, std::string_view exchange, std::uint32_t id) {
    return InsertOrFound(call, exchange, Hash(call, exchange), id);
  }
  bool InsertOrFound(std::string_view call, std::string_view exchange, std::uint64_t h, std::uint32_t id) {
    const std::uint32_t tag = static_cast<std::uint32_t>(h >> 32);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(h) & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.idPlusOne == 0) {
        slot = Slot{tag, id + 1};
        return false;
      }
      if (slot.tag == tag && Same(slot.idPlusOne - 1, call, exchange)) return true;
    }
  }

 private:
  struct Slot {
    std::uint32_t tag, idPlusOne;
  };
  static std::uint64_t Hash(std::string_view call, std::string_view exchange) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : call) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    h = (h ^ 0x100) * 0x100000001b3ull;  // no byte: keeps "AB"+"C" apart from "A"+"BC"
    for (const char c : exchange) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    h ^= h >> 31;
    h *= 0x9e3779b97f4a7c15ull;
    return h ^ (h >> 29);
  }
  bool Same(std::uint32_t id, std::string_view call, std::string_view exchange) const {
    if (id < old_.size()) return old_[id].call == call && old_[id].exchange == exchange;
    const TextLine& l = added_[id - old_.size()];
    return l.Call() == call && l.Exchange() == exchange;
  }
  const PartialEntries& old_;
  const std::vector<TextLine>& added_;
  std::vector<Slot> slots_;
};

// Sort key of a call of at most 19 bytes: its bytes big-endian in three words (padded with
// NULs, the length in the last byte, so the words compare as the strings do), then the order
// the entries of one call keep.
struct CallKey {
  std::uint64_t high, middle;
  std::uint32_t low, order;
  static CallKey Of(std::string_view call, std::uint32_t order) {
    std::array<unsigned char, 20> b{};
    std::memcpy(b.data(), call.data(), std::min<std::size_t>(call.size(), kPartialCallMax));
    b[19] = static_cast<unsigned char>(call.size());
    auto word = [&](std::size_t at, std::size_t n) {
      std::uint64_t w = 0;
      for (std::size_t i = 0; i < n; ++i) w = w << 8 | b[at + i];
      return w;
    };
    return {word(0, 8), word(8, 8), static_cast<std::uint32_t>(word(16, 4)), order};
  }
  bool operator<(const CallKey& o) const {
    if (high != o.high) return high < o.high;
    if (middle != o.middle) return middle < o.middle;
    if (low != o.low) return low < o.low;
    return order < o.order;
  }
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

// Sorts the keys (all different). Files are often sorted but for a few lines: those lines
// are taken out, sorted on their own and merged back.
void SortKeys(std::vector<CallKey>& keys) {
  std::size_t stray = 0;
  for (std::size_t i = 1, top = 0; i < keys.size(); ++i) {
    if (keys[i] < keys[top]) {
      ++stray;
    } else {
      top = i;
    }
  }
  if (stray == 0) return;
  if (stray > keys.size() / 8) return std::sort(keys.begin(), keys.end());
  std::vector<CallKey> strays;
  strays.reserve(stray);
  std::size_t kept = 1;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (keys[i] < keys[kept - 1]) {
      strays.push_back(keys[i]);
    } else {
      keys[kept++] = keys[i];
    }
  }
  std::sort(strays.begin(), strays.end());
  std::copy(strays.begin(), strays.end(), keys.begin() + static_cast<std::ptrdiff_t>(kept));
  std::inplace_merge(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(kept), keys.end());
}

}  // namespace

// The result equals inserting the lines one at a time into the sorted list: the new lines are
// sorted by call on their own (later lines of a call first without sameDatDel) and merged
// with the old list, the old entries of a call first with sameDatDel and last without. The
// lines are split in place and sorted as small keys; each entry is built once, in its place.
void PartialCheckList::LoadText(std::string_view text, bool newList, bool sameDatDel) {
  const PartialEntries empty;
  const PartialEntries& old = newList ? empty : *entries_;
  const std::size_t room = kPartialCapacity - std::min(old.size(), kPartialCapacity);
  std::vector<TextLine> lines;
  ReserveLarge(lines, std::min<std::size_t>(
                         static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1, room));
  std::optional<PairTable> listed;
  if (sameDatDel) {
    listed.emplace(old, lines, old.size() + lines.capacity());
    for (std::size_t i = 0; i < old.size(); ++i) {
      listed->InsertOrFound(old[i].call, old[i].exchange, static_cast<std::uint32_t>(i));
    }
  }
  // A line is checked against the listed pairs a few lines after it was split, so the
  // table's slot for it is already fetched; the lines are still taken in file order.
  constexpr std::size_t kAhead = 8;
  struct Pending {
    PartialLineParts parts;
    std::uint64_t hash;
  };
  std::array<Pending, kAhead> pending;
  std::size_t pendingFirst = 0, pendingCount = 0;
  bool full = false;
  auto take = [&](const Pending& p) {
    if (lines.size() >= room) {
      full = true;
      return;
    }
    if (listed && listed->InsertOrFound(p.parts.call, p.parts.exchange, p.hash,
                                        static_cast<std::uint32_t>(old.size() + lines.size()))) {
      return;
    }
    lines.push_back({p.parts.call.data(), p.parts.exchange.data(), p.parts.remark.data(),
                     static_cast<std::uint8_t>(p.parts.call.size()),
                     static_cast<std::uint8_t>(p.parts.exchange.size()),
                     static_cast<std::uint8_t>(p.parts.remark.size())});
  };
  auto takeFirst = [&]() {
    take(pending[pendingFirst]);
    pendingFirst = (pendingFirst + 1) % kAhead;
    --pendingCount;
  };
  PartialLineParts parts;
  ForEachLine(text, [&](std::string_view line) {
    if (full) return false;
    if (!SplitPartialLine(line, parts)) return true;
    const std::uint64_t hash = listed ? listed->HashAndFetch(parts.call, parts.exchange) : 0;
    if (pendingCount == kAhead) takeFirst();
    pending[(pendingFirst + pendingCount) % kAhead] = {parts, hash};
    ++pendingCount;
    return true;
  });
  while (pendingCount > 0 && !full) takeFirst();
  listed.reset();

  const std::size_t n = lines.size();
  std::vector<CallKey> keys;
  ReserveLarge(keys, n);
  for (std::size_t i = 0; i < n; ++i) {
    keys.push_back(CallKey::Of(lines[i].Call(), static_cast<std::uint32_t>(sameDatDel ? i : n - 1 - i)));
  }
  SortKeys(keys);

  PartialEntries merged;
  ReserveLarge(merged, old.size() + n);
  auto oldAt = old.begin();
  auto lineOf = [&](const CallKey& key) -> const TextLine& {
    return lines[sameDatDel ? key.order : n - 1 - key.order];
  };
  // The lines are read in call order, all over the text: each one and its exchange are
  // fetched a few entries ahead.
  constexpr std::size_t kLineAhead = 16, kTextAhead = 8;
  for (std::size_t k = 0; k < n; ++k) {
    if (k + kLineAhead < n) __builtin_prefetch(&lineOf(keys[k + kLineAhead]));
    if (k + kTextAhead < n) __builtin_prefetch(lineOf(keys[k + kTextAhead]).exchange);
    const TextLine& line = lineOf(keys[k]);
    const std::string_view call = line.Call();
    // With sameDatDel the old entries of a call go first, without it the new ones.
    while (oldAt != old.end() && (sameDatDel ? std::string_view(oldAt->call) <= call
                                             : std::string_view(oldAt->call) < call)) {
      merged.push_back(*oldAt++);
    }
    PartialEntry& e = merged.emplace_back();
    e.call.assign(call);
    e.exchange.assign(line.Exchange());
    AssignRemark(e.remark, line.Remark());
  }
  merged.insert(merged.end(), oldAt, old.end());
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
