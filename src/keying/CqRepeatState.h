// CQ repeat: the state the run sequence starts, re-arms and stops, and the view's timer that
// steps it (the timer's id is one of the entry view's timer ids).
#pragma once

#include <cstdint>

namespace qbx {

// The entry view's timer that steps CQ repeat.
inline constexpr int kCqRepeatTimerId = 5;

// CQ repeat (the keyer's state; the timer steps it).
struct CqRepeatState {
  int on = 0;
  int repeatsLeft = -1;  // [CurrentData] CQREPEATN − 1 when CQ repeat starts
  int passCounter = 0;   // alternate CQ
  int currentSide = 1;   // 1 or 2
  int pause = 50;        // 0.1 s, [CurrentData] CQREPEAT10, read when CQ repeat starts
  std::int64_t armedAtMs = -1;  // when the pause was last armed (steady ms); -1 never
};

}  // namespace qbx
