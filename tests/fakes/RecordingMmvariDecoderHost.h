// A modem host for the decoder windows: a recording modem, the default mode table, settable
// frequency display, base carrier and main mode, and the main modes it was asked to take.
#pragma once

#include <vector>

#include "digital/MmvariDecoderHost.h"
#include "fakes/RecordingMmvariControl.h"

namespace qbx {

class RecordingMmvariDecoderHost : public IMmvariDecoderHost {
 public:
  bool HostOpen() const override { return true; }
  IMmvariModem& Modem() override { return modem; }
  MmvariModeEntry ModeParams(int index) override { return DefaultMmvariMode(index); }
  int MainModeIndex() override { return mainMode; }
  int FrequencyDisplay() override { return display; }
  int BaseCarrier() override { return baseCarrier; }
  void SetMmvariMode(int index) override { mainModes.push_back(index); }

  RecordingMmvariModem modem;
  int mainMode = 0;
  int display = 2;
  int baseCarrier = 2210;
  std::vector<int> mainModes;
};

}  // namespace qbx
