// What the entry view uses of the multiplier and score windows.
#pragma once

#include <string>

#include "app/BandCode.h"

namespace qbx {

class IMultiWindows {
 public:
  virtual ~IMultiWindows() = default;
  // Writes the band's multiplier-count caption into the entry form.
  virtual void MultiCaptionDispatch(BandCode band) = 0;
  // Repaints every open multiplier, score, list and analysis window and the band maps.
  virtual void RefreshAllWindows() = 0;
  // Recounts and shows the points window; only while it is open when onlyIfOpen.
  virtual void OnViewPoints(bool onlyIfOpen) = 0;
  virtual int IsOtherBandWindowOpen() = 0;
  virtual void ShowExchangeInJccWindow(const std::string& rcvd) = 0;
};

}  // namespace qbx
