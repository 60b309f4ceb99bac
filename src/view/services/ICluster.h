// What the entry view uses of the DX cluster, the frequency list and the band maps.
#pragma once

#include <string>

#include "app/BandCode.h"

namespace qbx {

class ICluster {
 public:
  virtual ~ICluster() = default;
  // 1 when the frequency-list window is open with a row selected.
  virtual int HasFreqListSelection() = 0;
  virtual void TakeFreqListSelection() = 0;
  virtual void TakeCopiedBandmapCall(int flag) = 0;
  virtual void ClearCopyBar() = 0;
  virtual void UpdateSpotWorkedStatus() = 0;
  virtual void RebuildFreqList() = 0;
  // Every open band map reloads its frequency range and the first one is refreshed.
  virtual void ReloadBandMaps() = 0;
  virtual void UpdateSkimmerSameBandLine(int line) = 0;
  virtual void SkipSkimmerScanOnMyBand() = 0;
  virtual void SendTelnetBandChangeCommand(BandCode band) = 0;
};

}  // namespace qbx
