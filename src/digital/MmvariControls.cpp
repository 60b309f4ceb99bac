/*
 * Works the modem through property writes and method calls, and turns the variant values it
 * returns into plain types. A value of an unexpected type becomes false, 0 or empty text instead
 * of an error. StartMmvari tests the handle before it touches anything, so a missing engine leaves
 * both controls unchanged.
 */
#include "digital/MmvariControls.h"

#include <limits>

#include "platform/Cp932.h"

namespace qbx {

std::string MmvariMissingText() { return J("MMVARI.OCXが見つかりません"); }

namespace {
// A double, a text or an empty value counts as false, even the double 1.0.
bool Truth(const MmvariValue& v) {
  if (const bool* b = std::get_if<bool>(&v)) return *b;
  if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) return *i != 0;
  return false;
}
}  // namespace

int MmvariValueInt(const MmvariValue& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  if (const auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (const auto* d = std::get_if<double>(&v)) {
    // Written as a negated test so that NaN also gives 0. Both limits are excluded; 3.9 passes and
    // is cut to 3.
    if (!(*d > std::numeric_limits<int>::min() && *d < std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(*d);
  }
  return 0;
}

double MmvariValueNumber(const MmvariValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  // Doubles were returned above with their fraction, so just whole numbers and flags (true is 1)
  // get a value here.
  return MmvariValueInt(v);
}

std::string MmvariValueText(const MmvariValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

bool MmvariHasHandle(IMmvariModem& modem) { return Truth(modem.Get(mmvari::kHandle)); }

bool StartMmvari(IMmvariModem& modem, IMmvariView& view) {
  if (!MmvariHasHandle(modem)) return false;
  view.Set(mmvari::kViewWidth, std::int32_t{3000});
  modem.Set(mmvari::kNotch, std::int32_t{1}, 0);
  modem.Set(mmvari::kActive, true);
  return true;
}

void MmvariTransmitText(IMmvariModem& modem, const std::string& text, int stored) {
  modem.Set(mmvari::kStoredText, std::int32_t{stored ? 1 : 0});
  // Switched on just when not yet transmitting, so a further text joins the running transmission.
  if (!MmvariTransmitting(modem)) modem.Call(mmvari::kTxControl, {std::int32_t{1}});
  modem.Call(mmvari::kSendText, {text});
}

void MmvariStopTransmit(IMmvariModem& modem) {
  modem.Set(mmvari::kTransmitting, false);
  modem.Set(mmvari::kTxStop, std::int32_t{0});
}

bool MmvariTransmitting(IMmvariModem& modem) { return Truth(modem.Get(mmvari::kTransmitting)); }

void MmvariSendCwCall(IMmvariModem& modem, int carrierHz, const std::string& ownCall) {
  modem.Set(mmvari::kTxCarrier, std::int32_t{carrierHz});
  modem.Set(mmvari::kCwSpeed, std::int32_t{20});
  modem.Call(mmvari::kSendCw, {ownCall});
  modem.Call(mmvari::kTxControl, {std::int32_t{2}});
  modem.Call(mmvari::kTxControl, {std::int32_t{3}});
}

}  // namespace qbx
