// What the decoder windows use of the modem's host window: its modem control, its table of
// the six operating modes, the frequency display and base carrier of its settings, and its
// main mode. NoMmvariDecoderHost stands in while no host window exists: no modem behind it
// and the settings' defaults.
#pragma once

#include <string>

#include "digital/MmvariControls.h"
#include "digital/MmvariModes.h"

namespace qbx {

// One row of the mode table: the button's name, the engine's mode text and the speed (baud).
using MmvariModeEntry = MmvariModeParams;

// The table as an empty settings file gives it (0 RTTY ... 5 QPSK63).
MmvariModeEntry DefaultMmvariMode(int index);

class IMmvariDecoderHost {
 public:
  virtual ~IMmvariDecoderHost() = default;
  // True while the host window exists.
  virtual bool HostOpen() const = 0;
  virtual IMmvariModem& Modem() = 0;
  // Row `index` (0-5) of the mode table as the settings give it now.
  virtual MmvariModeEntry ModeParams(int index) = 0;
  // [MMVARI] MODE, 0-5.
  virtual int MainModeIndex() = 0;
  // [MMVARI] FDISP: 0 the carrier, 1 rig + carrier, 2 rig - carrier + base carrier.
  virtual int FrequencyDisplay() = 0;
  // [MMVARI] BASE_CAR, Hz.
  virtual int BaseCarrier() = 0;
  // The main channel takes mode `index`: the host applies it and stores it as [MMVARI] MODE.
  virtual void SetMmvariMode(int index) = 0;
};

class NoMmvariDecoderHost : public IMmvariDecoderHost {
 public:
  bool HostOpen() const override { return false; }
  IMmvariModem& Modem() override { return modem_; }
  MmvariModeEntry ModeParams(int index) override { return DefaultMmvariMode(index); }
  int MainModeIndex() override { return 0; }
  int FrequencyDisplay() override { return 2; }
  int BaseCarrier() override { return 2210; }
  void SetMmvariMode(int) override {}

 private:
  MissingMmvariModem modem_;
};

}  // namespace qbx
