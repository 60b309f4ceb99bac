// The MMVARI modem engine's four controls (modem, spectrum view, level meter, push button):
// properties read and written by dispatch id (with a channel 0-24 where the property is
// indexed), methods called by dispatch id, and events by number. The operations the digital
// windows run on them: start, transmit, stop and the CW identification.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace qbx {

using MmvariValue = std::variant<std::monostate, bool, std::int32_t, double, std::string>;
using MmvariEventHandler = std::function<void(int event, const std::vector<MmvariValue>& args)>;

constexpr int kMmvariChannels = 25;  // 0 the main channel, 1-24 the extra ones
constexpr int kMmvariNotIndexed = -1;

class IMmvariControl {
 public:
  virtual ~IMmvariControl() = default;
  virtual MmvariValue Get(int dispid, int channel = kMmvariNotIndexed) = 0;
  virtual void Set(int dispid, const MmvariValue& value, int channel = kMmvariNotIndexed) = 0;
  virtual MmvariValue Call(int dispid, const std::vector<MmvariValue>& args) = 0;
  virtual void SetEventHandler(MmvariEventHandler handler) = 0;
};

class IMmvariModem : public IMmvariControl {};
class IMmvariView : public IMmvariControl {};
class IMmvariLevel : public IMmvariControl {};
class IMmvariButton : public IMmvariControl {};

// A value read as a number (0 for text or none), as an int (also 0 for a number outside int's
// range) and as a text (empty for a number or none).
double MmvariValueNumber(const MmvariValue& v);
int MmvariValueInt(const MmvariValue& v);
std::string MmvariValueText(const MmvariValue& v);

// Dispatch ids the program uses.
namespace mmvari {
// modem properties
constexpr int kEngineModeCount = 19, kEngineModeName = 80;  // the engine's mode list: its length, a name
constexpr int kTxCarrier = 2, kActive = 4, kTransmitting = 14, kStoredText = 20, kHandle = 27,
              kVersionText = 28, kTxStop = 35, kCwSpeed = 41, kNotch = 88, kEngineMode = 81,
              kBaud = 82, kRxCarrier = 83, kChannelOn = 84;
// modem methods
constexpr int kTxControl = 61, kSendText = 62, kSendCw = 63;
// view properties
constexpr int kViewFrequency = 1, kViewRigScale = 2, kViewWidth = 4;
// modem events
constexpr int kEventTxState = 4, kEventSpeed = 7, kEventTxCarrier = 10, kEventRxCarrier = 11,
              kEventNet = 12, kEventMode = 13, kEventRxText = 14, kEventError = 15;
}  // namespace mmvari

// The text shown when the engine is missing.
std::string MmvariMissingText();

// The modem's engine is there (its handle is not 0); an engine that went away has none.
bool MmvariHasHandle(IMmvariModem& modem);
// Start: false (the engine is missing) when the modem has no handle; else the view and modem
// are set going.
bool StartMmvari(IMmvariModem& modem, IMmvariView& view);
// Transmits a text: `stored` 1 for a message, 0 for typed text.
void MmvariTransmitText(IMmvariModem& modem, const std::string& text, int stored);
void MmvariStopTransmit(IMmvariModem& modem);
bool MmvariTransmitting(IMmvariModem& modem);
// Sends the own call in CW at the carrier.
void MmvariSendCwCall(IMmvariModem& modem, int carrierHz, const std::string& ownCall);

// A control with no engine behind it: every property reads empty (the modem's handle 0, so a
// start reports the engine missing).
class MissingMmvariModem : public IMmvariModem {
 public:
  MmvariValue Get(int, int) override { return std::int32_t{0}; }
  void Set(int, const MmvariValue&, int) override {}
  MmvariValue Call(int, const std::vector<MmvariValue>&) override { return {}; }
  void SetEventHandler(MmvariEventHandler) override {}
};

}  // namespace qbx
