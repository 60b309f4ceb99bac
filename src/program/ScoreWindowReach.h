// What the multiplier windows ask of the score windows, which are built after them: the score
// window recounted and made anew, every score window repainted, and whether the score window is
// there.
#pragma once

namespace qbx {

class IScoreWindowReach {
 public:
  virtual ~IScoreWindowReach() = default;
  virtual void OnViewPoints(bool onlyIfOpen) = 0;
  virtual void RefreshWindows() = 0;
  virtual bool PointWindowExists() const = 0;
};

}  // namespace qbx
