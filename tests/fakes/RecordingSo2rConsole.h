// An SO2R console stand-in with a settable open state and mode that records what the station
// tells it.
#pragma once

#include <utility>
#include <vector>

#include "station/StationWindows.h"

namespace qbx::test {

class RecordingSo2rConsole : public ISo2rConsole {
 public:
  bool IsOpen() const override { return open; }
  int So2rMode() const override { return open ? mode : -1; }
  void SetSo2rTransmitting(int on) override { transmitting.push_back(on); }
  void RefreshSo2rWindow() override { ++refreshes; }
  void ShowBandMode(int band, int m) override { bandModes.emplace_back(band, m); }

  bool open = false;
  int mode = 0;
  std::vector<int> transmitting;
  int refreshes = 0;
  std::vector<std::pair<int, int>> bandModes;
};

class RecordingSmeterPictures : public ISmeterPictures {
 public:
  void UpdateSmeterPictures() override { ++updates; }
  int updates = 0;
};

}  // namespace qbx::test
