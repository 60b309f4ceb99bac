// An index of the log by call (the part before the first "/"), kept in step with the log
// list, so that the dupe search looks only at the QSOs that can be the same station.
//
// Threads: the index, like the log list itself, is changed and read on the GUI thread only.
// Other threads ask the GUI thread (a posted message) or work on a copy of the log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/QsoList.h"

namespace qbx {

class DupeIndex {
 public:
  struct Node {
    std::uint64_t seq;  // rises in log order
    QsoPos pos;
  };

  // Indexes every QSO of the log in log order. Run after a load, an edit of a call, a sort
  // or an insertion anywhere but the end.
  void Rebuild(QsoList& log);
  void Clear();
  // The QSO at pos was just appended at the end of the log.
  void OnAppended(QsoPos pos);
  // The QSO at pos (anywhere in the log) is about to be erased; its call must be the one it
  // was indexed with.
  void OnRemoving(QsoPos pos);
  // The log was changed in a way the index cannot follow: the search walks until Rebuild.
  void Invalidate() { valid_ = false; }

  // True when the index can answer for this log (nothing went out of step, same count).
  bool InStepWith(const QsoList& log) const { return valid_ && count_ == log.size(); }

  // The QSOs whose call has this index key, in log order (null when none).
  const std::vector<Node>* Candidates(std::string_view key) const;
  // The order number of an indexed QSO; false when the position is not indexed.
  bool SeqOf(QsoPos pos, std::uint64_t& seq) const;

 private:
  std::unordered_map<std::string, std::vector<Node>> byKey_;
  std::unordered_map<const CQsoData*, std::uint64_t> seqOf_;
  std::uint64_t nextSeq_ = 0;
  std::size_t count_ = 0;
  bool valid_ = true;
};

}  // namespace qbx
