#include "dupe/DupeSearchIndex.h"

#include <algorithm>

#include "dupe/DupeSearchCall.h"

namespace qbx {

namespace {

std::string_view RecordKey(const CQsoData& q) { return CallIndexKey(q.GetCall()); }

}  // namespace

void DupeIndex::Clear() {
  byKey_.clear();
  seqOf_.clear();
  nextSeq_ = 0;
  count_ = 0;
  valid_ = true;
}

void DupeIndex::Rebuild(QsoList& log) {
  Clear();
  seqOf_.reserve(log.size());
  for (QsoPos it = log.begin(); it != log.end(); ++it) OnAppended(it);
}

void DupeIndex::OnAppended(QsoPos pos) {
  const std::uint64_t seq = nextSeq_++;
  if (!seqOf_.emplace(&*pos, seq).second) {
    valid_ = false;  // indexed twice: the caller lost track
    return;
  }
  byKey_[std::string(RecordKey(*pos))].push_back(Node{seq, pos});
  ++count_;
}

void DupeIndex::OnRemoving(QsoPos pos) {
  const auto found = seqOf_.find(&*pos);
  if (found == seqOf_.end()) {
    valid_ = false;
    return;
  }
  const std::uint64_t seq = found->second;
  seqOf_.erase(found);
  --count_;
  const auto bucket = byKey_.find(std::string(RecordKey(*pos)));
  if (bucket == byKey_.end()) {
    valid_ = false;  // the call was edited since it was indexed
    return;
  }
  std::vector<Node>& nodes = bucket->second;
  const auto at = std::lower_bound(nodes.begin(), nodes.end(), seq,
                                   [](const Node& n, std::uint64_t s) { return n.seq < s; });
  if (at == nodes.end() || at->seq != seq) {
    valid_ = false;
    return;
  }
  nodes.erase(at);
  if (nodes.empty()) byKey_.erase(bucket);
}

const std::vector<DupeIndex::Node>* DupeIndex::Candidates(std::string_view key) const {
  const auto found = byKey_.find(std::string(key));
  return found == byKey_.end() ? nullptr : &found->second;
}

bool DupeIndex::SeqOf(QsoPos pos, std::uint64_t& seq) const {
  const auto found = seqOf_.find(&*pos);
  if (found == seqOf_.end()) return false;
  seq = found->second;
  return true;
}

}  // namespace qbx
