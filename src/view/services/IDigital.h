// What the entry view uses of the RTTY and PSK windows.
#pragma once

#include <string>

namespace qbx {

class IDigital {
 public:
  virtual ~IDigital() = default;
  virtual void SyncRttyCallBox() = 0;
  virtual void SyncRttyRcvdBox() = 0;
  virtual void SyncRttySentBox() = 0;
  virtual void ClearRttyCallBoxes() = 0;
  // " <speed>bps " when the RTTY speed is not the standard one, else "".
  virtual std::string RttySpeedRemark() = 0;
  // 1 while the RTTY window is in use.
  virtual int RttyWindowInUse() = 0;
  virtual void SetSequenceState(int state) = 0;
};

}  // namespace qbx
