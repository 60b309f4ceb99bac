// The Now-Call list: the last five calls found in the received text, each with its worked
// mark, filled by the word scan, marked before the UR message and shortened by a right click.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qbx {

class NowCallList {
 public:
  static constexpr int kPlaces = 5;

  struct Place {
    std::string call;
    bool marked = false;
  };

  // Every place emptied and unmarked.
  void Reset();
  // A (cleaned) word into the next free place; a word already shown is not added again; a
  // full list moves up one place (the first call goes, the new last place is unmarked).
  void Add(std::string_view word);
  // 1 when a place shows exactly the word (its first 19 bytes).
  bool Contains(std::string_view word) const;
  // The places after pos (0-4) move up one with their marks; the last filled one is emptied.
  // A position at or beyond the count changes nothing.
  void Remove(int pos);
  // Every place showing the call gets its worked mark; true when one did.
  bool Mark(std::string_view call);

  int Count() const { return count_; }
  const Place& At(int pos) const { return places_[static_cast<std::size_t>(pos)]; }

 private:
  std::array<Place, kPlaces> places_{};
  int count_ = 0;
};

// A left click on a place of the list, with the one-key sequence in state 0 (before its first
// CQ), 1 or 2: true when the call goes on to the sequence. State 0 and an empty place never
// do; in state 1 with [CurrentData] CQifnoCall on, neither does an empty Call box (nor "J"
// alone while [CurrentData] JMode is on).
bool ShouldTakeNowCall(int sequenceState, int cqIfNoCall, std::string_view callBox, int jMode,
                       std::string_view clicked);

}  // namespace qbx
