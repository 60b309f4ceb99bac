// An index of the log by call (the part before the first "/"), kept in step with the log
// list, so that the dupe search looks only at the QSOs that can be the same station.
//
// Layout: one flat table of keys (open addressing, sized up front for the log) and one array
// of nodes, each a QSO's position linked to the previous and next QSO of the same key. Node
// numbers rise in log order. A rebuild is one pass over the log with no allocation per QSO;
// a QSO is found again through its call's key (a removal, a start position).
//
// Threads: the index, like the log list itself, is changed and read on the GUI thread only.
// Other threads ask the GUI thread (a posted message) or work on a copy of the log.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/QsoList.h"

namespace qbx {

class DupeIndex {
 public:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  struct Node {
    QsoPos pos;
    std::uint32_t prev;  // the QSO before this one with the same key, or kNone
    std::uint32_t next;  // the QSO after it, or kNone
  };
  // The QSOs of one key, oldest and newest (both kNone when there are none).
  struct Chain {
    std::uint32_t first = kNone;
    std::uint32_t last = kNone;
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
  // False once a change could not be followed (until Rebuild).
  bool Valid() const { return valid_; }

  // The QSOs whose call has this index key, in log order (an empty chain when none).
  Chain Candidates(std::string_view key) const;
  const Node& At(std::uint32_t node) const { return nodes_[node]; }
  // The node of an indexed QSO (found through its call as it is now); kNone when the
  // position is not indexed.
  std::uint32_t NodeOf(QsoPos pos) const;

 private:
  // A call is at most 19 bytes, so is its key; a longer typed key has no QSO.
  static constexpr std::size_t kKeyMax = 19;
  struct Group {
    char key[kKeyMax];
    std::uint8_t size;
    Chain chain;
  };
  struct Slot {
    std::uint32_t hash;
    std::uint32_t group;  // group number + 1; 0: the slot is free
  };

  // The group of a key, or kNone.
  std::uint32_t FindGroup(std::string_view key, std::uint32_t hash) const;
  // The group of a key, made when missing.
  std::uint32_t GroupFor(std::string_view key, std::uint32_t hash);
  void Place(std::uint32_t hash, std::uint32_t group);
  void Resize(std::size_t slots);
  void Append(QsoPos pos, std::string_view key, std::uint32_t hash);

  std::vector<Group> groups_;
  std::vector<Slot> slots_;  // a power of two, at most half full
  std::vector<Node> nodes_;
  std::size_t count_ = 0;
  bool valid_ = true;
};

}  // namespace qbx
