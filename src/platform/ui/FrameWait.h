// Pacing a window's updates by frames: what is left of the frame that began with the last
// update. A change after a quiet frame waits for nothing.
#pragma once

#include <QElapsedTimer>

#include <algorithm>

namespace qbx {

// 0 when the last update (timed by sinceLast, not started before the first) lies a frame or
// more back.
inline int FrameWait(const QElapsedTimer& sinceLast, int frameMs) {
  const qint64 since = sinceLast.isValid() ? sinceLast.elapsed() : frameMs;
  return static_cast<int>(std::max<qint64>(0, frameMs - since));
}

}  // namespace qbx
