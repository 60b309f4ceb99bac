#include "digital/MmvariDecoderText.h"

#include <cmath>
#include <cstdlib>

#include "contest/ExchangeText.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

// The first whole character at or after byte `from`: a cut there never leaves the trail byte
// of a two-byte character at the front.
std::size_t CharBoundaryFrom(std::string_view text, std::size_t from) {
  std::size_t i = 0;
  while (i < text.size() && i < from) i += IsSjisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  return i < text.size() ? i : text.size();
}

}  // namespace

void AppendDecoderText(std::string& box, std::string_view text) {
  text = std::string_view(text).substr(0, SjisSafeCutLength(text, kDecoderTextLimit));
  if (box.size() > 252) {
    const std::string kept = CutCp932(box, 255);
    box = kept.substr(CharBoundaryFrom(kept, 16));
  }
  box += text;
  // A text longer than the room left drops more of the oldest bytes.
  if (box.size() > kDecoderTextLimit) box.erase(0, CharBoundaryFrom(box, box.size() - kDecoderTextLimit));
}

std::int64_t DecoderFrequencyHz(int display, double rigMhz, int carrierHz, int baseCarrierHz) {
  if (!(rigMhz > 0) || !(rigMhz < 1e6)) return carrierHz;
  // The rig's frequency in whole hertz.
  const std::int64_t rigHz = std::llround(rigMhz * 1000000.0);
  switch (display) {
    case 1: return rigHz + carrierHz;
    case 2: return rigHz - carrierHz + baseCarrierHz;
    default: return carrierHz;
  }
}

std::string DecoderFrequencyText(int display, double rigMhz, int carrierHz, int baseCarrierHz) {
  std::string out;
  InsertThousandsSeparators(std::to_string(DecoderFrequencyHz(display, rigMhz, carrierHz, baseCarrierHz)), out);
  return out;
}

double DecoderFrequencyMhz(std::string_view boxText) {
  std::string digits;
  for (char c : boxText.substr(0, 63))
    if (c != ',') digits += c;
  const double hz = std::strtod(digits.c_str(), nullptr);
  return std::isfinite(hz) ? hz / 1000000.0 : 0;
}

}  // namespace qbx
