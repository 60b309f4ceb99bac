/*
 * Keeps received calls packed at the front of a fixed array, oldest first, with count_ telling how
 * many places are filled. Words are cut to the same length when stored and when compared, so an
 * overlong call still matches its entry. A separate test decides whether a clicked call goes on to
 * the sequence.
 */
#include "digital/NowCallList.h"

#include <algorithm>

#include "digital/RttyWords.h"

namespace qbx {

namespace {
std::string_view First19(std::string_view s) { return s.substr(0, std::min(s.size(), kRttyWordMax)); }
}  // namespace

void NowCallList::Reset() {
  places_ = {};
  count_ = 0;
}

void NowCallList::Add(std::string_view word) {
  const std::string w(First19(word));
  if (count_ == 0) {
    places_[0] = {w, false};
    count_ = 1;
    return;
  }
  // A repeated call keeps its place and its mark instead of moving to the end.
  if (Contains(w)) return;
  if (count_ < kPlaces) {
    places_[static_cast<std::size_t>(count_)] = {w, false};
    ++count_;
    return;
  }
  for (std::size_t i = 0; i + 1 < places_.size(); ++i) places_[i] = places_[i + 1];
  places_.back() = {w, false};
}

bool NowCallList::Contains(std::string_view word) const {
  const std::string_view w = First19(word);
  for (int i = 0; i < count_; ++i)
    if (First19(places_[static_cast<std::size_t>(i)].call) == w) return true;
  return false;
}

void NowCallList::Remove(int pos) {
  if (pos < 0 || pos >= count_) return;
  for (int i = pos; i + 1 < count_; ++i) places_[static_cast<std::size_t>(i)] = places_[static_cast<std::size_t>(i + 1)];
  // The shift leaves the last call standing twice; without this, Mark, which walks all places,
  // would still find the stale copy.
  places_[static_cast<std::size_t>(count_ - 1)] = {};
  --count_;
}

bool NowCallList::Mark(std::string_view call) {
  const std::string_view c = First19(call);
  bool any = false;
  for (Place& p : places_) {
    // Unused places hold empty text, so an empty call would otherwise mark them.
    if (!p.call.empty() && First19(p.call) == c) {
      p.marked = true;
      any = true;
    }
  }
  return any;
}

bool ShouldTakeNowCall(int sequenceState, int cqIfNoCall, std::string_view callBox, int jMode,
                       std::string_view clicked) {
  if (cqIfNoCall == 1 && sequenceState == 1) {
    const std::string_view call = callBox.substr(0, std::min<std::size_t>(callBox.size(), 18));
    if (call.empty() || (call == "J" && jMode == 1)) return false;
  }
  return !clicked.empty() && sequenceState != 0;
}

}  // namespace qbx
