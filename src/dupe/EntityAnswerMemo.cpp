/*
 * Remembers the answers of an entity lookup between Begin and End. A call text leads through a
 * hash table to its entry, which holds the number of an answer for fold 0 and for fold 1; equal
 * answers are stored once and shared. Everything is dropped when the lookup reports another
 * generation, and questions that cannot be kept go straight to the lookup.
 */
#include "dupe/EntityAnswerMemo.h"

#include <algorithm>
#include <cstring>

namespace qbx {
namespace {

// Both sizes must be powers of two, as size - 1 serves as a bit mask; Grow only doubles.
constexpr std::size_t kFirstSlots = 4096;
constexpr std::size_t kAnswerHeads = 1024;

std::uint32_t HashOf(std::string_view text) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

// End leaves the pointer set for calls passed on later, so the lookup must outlive those too.
void EntityAnswerMemo::Begin(IEntityLookup& lookup) {
  lookup_ = &lookup;
  active_ = true;
  generation_ = lookup.AnswerGeneration();
  Clear();
}

void EntityAnswerMemo::End() {
  active_ = false;
  lastEntry_ = kNone;
}

// Slots hold entry numbers and entries hold answer numbers, so all are emptied together.
void EntityAnswerMemo::Clear() {
  entries_.clear();
  std::fill(slots_.begin(), slots_.end(), 0);
  answers_.clear();
  answerChain_.clear();
  answerHeads_.assign(kAnswerHeads, kNone);
  lastEntry_ = kNone;
}

// A used slot holds the hash in its upper 32 bits and the entry number + 1 in the lower, so 0
// means free. The stored hash is enough to place it again.
void EntityAnswerMemo::Grow() {
  std::vector<std::uint64_t> old = std::move(slots_);
  slots_.assign(std::max(kFirstSlots, old.size() * 2), 0);
  const std::size_t mask = slots_.size() - 1;
  for (std::uint64_t s : old) {
    if (s == 0) continue;
    std::size_t i = static_cast<std::size_t>(s >> 32) & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

std::int32_t EntityAnswerMemo::EntryOf(std::string_view call) {
  if (call.empty() || call.size() > kKeyBytes) return kNone;
  // Keeps at least half the slots free, so the search below ends. With 2048 entries in 4096 slots,
  // 2049 * 2 = 4098 makes it double.
  if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
  const std::uint32_t hash = HashOf(call);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint64_t s = slots_[i];
    if (s == 0) {
      Entry e;
      std::memcpy(e.key.data(), call.data(), call.size());
      e.length = static_cast<std::uint8_t>(call.size());
      entries_.push_back(e);
      slots_[i] = (std::uint64_t{hash} << 32) | entries_.size();
      return static_cast<std::int32_t>(entries_.size() - 1);
    }
    if (static_cast<std::uint32_t>(s >> 32) != hash) continue;
    const auto index = static_cast<std::int32_t>((s & 0xffffffffu) - 1);
    const Entry& e = entries_[static_cast<std::size_t>(index)];
    if (e.length == call.size() && std::memcmp(e.key.data(), call.data(), call.size()) == 0) return index;
  }
}

// The prefix only picks the chain; result and info must both agree for an answer to be shared.
std::int32_t EntityAnswerMemo::Keep(int result, const EntityInfo& info) {
  const std::size_t head = HashOf(info.prefix) & (kAnswerHeads - 1);
  for (std::int32_t i = answerHeads_[head]; i != kNone; i = answerChain_[static_cast<std::size_t>(i)]) {
    const Answer& a = answers_[static_cast<std::size_t>(i)];
    if (a.result == result && a.info == info) return i;
  }
  answers_.push_back({result, info});
  answerChain_.push_back(answerHeads_[head]);
  answerHeads_[head] = static_cast<std::int32_t>(answers_.size() - 1);
  return answerHeads_[head];
}

int EntityAnswerMemo::PassOn(std::string_view call, int fold, EntityInfo& out) {
  ++passedOn_;
  return lookup_ ? lookup_->LookupEntity(call, fold, out) : (out.Clear(), -1);
}

int EntityAnswerMemo::LookupEntity(std::string_view call, int fold, EntityInfo& out) {
  if (!active_ || (fold != 0 && fold != 1)) return PassOn(call, fold, out);
  // Checked before lastEntry_ is used, because Clear makes old entry numbers invalid.
  const std::uint64_t generation = lookup_->AnswerGeneration();
  if (generation != generation_) {
    Clear();
    generation_ = generation;
  }
  std::int32_t index = lastEntry_;
  if (index == kNone || entries_[static_cast<std::size_t>(index)].length != call.size() ||
      std::memcmp(entries_[static_cast<std::size_t>(index)].key.data(), call.data(), call.size()) != 0)
    index = EntryOf(call);
  if (index == kNone) return PassOn(call, fold, out);
  lastEntry_ = index;
  const auto f = static_cast<std::size_t>(fold);
  const std::int32_t kept = entries_[static_cast<std::size_t>(index)].answer[f];
  if (kept != kNone) {
    const Answer& a = answers_[static_cast<std::size_t>(kept)];
    out = a.info;
    return a.result;
  }
  const int result = PassOn(call, fold, out);
  // An answer given while the tables changed under the lookup is not kept.
  if (lookup_->AnswerGeneration() != generation_) return result;
  Entry& e = entries_[static_cast<std::size_t>(index)];
  // The first asking only counts, the second stores the answer, and the third is served from
  // memory.
  if (++e.asked[f] >= 2) e.answer[f] = Keep(result, out);
  return result;
}

int EntityAnswerMemo::LookupEntityInfo(std::string_view call, EntityInfo& out) {
  ++passedOn_;
  // Without a lookup this returns 1, where PassOn returns -1.
  return lookup_ ? lookup_->LookupEntityInfo(call, out) : (out.Clear(), 1);
}

}  // namespace qbx
