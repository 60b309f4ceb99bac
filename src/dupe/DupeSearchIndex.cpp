/*
 * Keeps the QSOs of each call key in a doubly linked chain in log order. A key's hash leads to a
 * slot, the slot to a group, and the group to both ends of a chain through the node array. Rebuild
 * fills all of this from the log; after it, appends must be reported once done and removals before
 * the erase. A change that cannot be matched to a node makes the index invalid, and searches then
 * walk the log until a rebuild.
 */
#include "dupe/DupeSearchIndex.h"

#include <cstring>

#include "dupe/DupeSearchCall.h"

namespace qbx {

namespace {

std::string_view RecordKey(const CQsoData& q) { return CallIndexKey(q.GetCall()); }

// FNV-1a over the key's bytes.
std::uint32_t HashKey(std::string_view key) {
  std::uint32_t h = 2166136261u;
  for (const char c : key) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

// Twice the keys, rounded up to a power of two and at least 64: 100 keys give 256 slots. The power
// of two lets a mask pick the slot.
std::size_t SlotsFor(std::size_t keys) {
  std::size_t n = 64;
  while (n < keys * 2) n *= 2;
  return n;
}

}  // namespace

void DupeIndex::Clear() {
  groups_.clear();
  slots_.clear();
  nodes_.clear();
  count_ = 0;
  valid_ = true;
}

// A slot's position depends on the table size, so the groups are placed anew; their numbers and
// chains stay as they were.
void DupeIndex::Resize(std::size_t slots) {
  slots_.assign(slots, Slot{0, 0});
  for (std::uint32_t g = 0; g < groups_.size(); ++g) {
    const Group& group = groups_[g];
    Place(HashKey(std::string_view(group.key, group.size)), g);
  }
}

// Takes the first free slot from the hash onwards. The loop ends only because a slot is free, and
// the key must not be in the table yet.
void DupeIndex::Place(std::uint32_t hash, std::uint32_t group) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i].group != 0) i = (i + 1) & mask;
  slots_[i] = Slot{hash, group + 1};
}

std::uint32_t DupeIndex::FindGroup(std::string_view key, std::uint32_t hash) const {
  // An empty table has no slot to probe, and its size minus one would wrap round to a huge mask.
  if (slots_.empty() || key.size() > kKeyMax) return kNone;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask; slots_[i].group != 0; i = (i + 1) & mask) {
    if (slots_[i].hash != hash) continue;
    const Group& g = groups_[slots_[i].group - 1];
    if (g.size == key.size() && std::memcmp(g.key, key.data(), key.size()) == 0) return slots_[i].group - 1;
  }
  return kNone;
}

std::uint32_t DupeIndex::GroupFor(std::string_view key, std::uint32_t hash) {
  const std::uint32_t found = FindGroup(key, hash);
  if (found != kNone) return found;
  // Growing comes before placing and keeps half the slots free: with 64 slots, the 33rd group
  // brings 128.
  if ((groups_.size() + 1) * 2 > slots_.size()) Resize(SlotsFor(groups_.size() + 1));
  Group g{};
  std::memcpy(g.key, key.data(), key.size());
  g.size = static_cast<std::uint8_t>(key.size());
  groups_.push_back(g);
  const auto number = static_cast<std::uint32_t>(groups_.size() - 1);
  Place(hash, number);
  return number;
}

// The new node gets the highest number, which matches log order only if pos lies after the QSOs
// indexed so far.
void DupeIndex::Append(QsoPos pos, std::string_view key, std::uint32_t hash) {
  Chain& chain = groups_[GroupFor(key, hash)].chain;
  const auto node = static_cast<std::uint32_t>(nodes_.size());
  nodes_.push_back(Node{pos, chain.last, kNone});
  if (chain.last != kNone) nodes_[chain.last].next = node;
  else chain.first = node;
  chain.last = node;
  ++count_;
}

void DupeIndex::Rebuild(QsoList& log) {
  Clear();
  // Sized for a log of distinct calls: no growth during the pass.
  groups_.reserve(log.size());
  nodes_.reserve(log.size());
  slots_.assign(SlotsFor(log.size()), Slot{0, 0});
  for (QsoPos it = log.begin(); it != log.end(); ++it) {
    const std::string_view key = RecordKey(*it);
    Append(it, key, HashKey(key));
  }
}

void DupeIndex::OnAppended(QsoPos pos) {
  if (NodeOf(pos) != kNone) {
    valid_ = false;  // indexed twice: the caller lost track
    return;
  }
  const std::string_view key = RecordKey(*pos);
  Append(pos, key, HashKey(key));
}

// Reads the call through pos, which must therefore point at a QSO and not at the end of the log.
std::uint32_t DupeIndex::NodeOf(QsoPos pos) const {
  const std::string_view key = RecordKey(*pos);
  const std::uint32_t group = FindGroup(key, HashKey(key));
  if (group == kNone) return kNone;
  // Newest first: a take-back asks for the last QSO.
  for (std::uint32_t n = groups_[group].chain.last; n != kNone; n = nodes_[n].prev)
    if (nodes_[n].pos == pos) return n;
  return kNone;
}

// A group whose last QSO goes stays in the table with an empty chain: freeing its slot would cut
// the probe path to keys placed behind it.
void DupeIndex::OnRemoving(QsoPos pos) {
  const std::string_view key = RecordKey(*pos);
  const std::uint32_t group = FindGroup(key, HashKey(key));
  std::uint32_t node = kNone;
  if (group != kNone) node = NodeOf(pos);
  if (node == kNone) {
    valid_ = false;  // never indexed, or its call was edited since
    return;
  }
  Chain& chain = groups_[group].chain;
  const Node n = nodes_[node];
  if (n.prev != kNone) nodes_[n.prev].next = n.next;
  else chain.first = n.next;
  if (n.next != kNone) nodes_[n.next].prev = n.prev;
  else chain.last = n.prev;
  --count_;
  // The newest node goes with its QSO (a take-back), so appends and take-backs don't grow
  // the array; an older one stays, unlinked, until the next rebuild.
  if (node + 1 == nodes_.size()) nodes_.pop_back();
}

DupeIndex::Chain DupeIndex::Candidates(std::string_view key) const {
  const std::uint32_t group = FindGroup(key, HashKey(key));
  return group == kNone ? Chain{} : groups_[group].chain;
}

}  // namespace qbx
