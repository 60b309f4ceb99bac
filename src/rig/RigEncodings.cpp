/*
 * Converts frequencies, keyer speeds, modes and hex text into the forms that rigs and OmniRig
 * take, and OmniRig flags back into mode text. Frequencies pass through one chain: FrequencyUnits
 * rounds and checks the range, FormatFrequencyDigits pads to a fixed width, and EncodeLeastFirst
 * packs the digits as BCD. The Icom and Yaesu encoders only choose unit, byte count and order on
 * top of it. A refusal at the bottom travels up as false, so callers must test the result before
 * using the output.
 */
#include "rig/RigEncodings.h"

#include <algorithm>
#include <cmath>

namespace qbx {
namespace {

// Fits a long long for the at most 18 digits that FrequencyUnits lets through.
long long PowerOfTen(int digits) {
  long long p = 1;
  for (int i = 0; i < digits; ++i) p *= 10;
  return p;
}

// The decimal digits of `units`, `digits` of them, most significant first.
std::string Digits(long long units, int digits) {
  // Starting from all zeros supplies the leading zeros. Units with more than `digits` digits would
  // silently lose the high ones, so the caller checks the range first.
  std::string s(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0 && units > 0; --i) {
    s[static_cast<std::size_t>(i)] = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  return s;
}

// Both arguments must be decimal digit characters: '1' and '4' give 0x14.
std::uint8_t PackPair(char high, char low) {
  return static_cast<std::uint8_t>(((high - '0') << 4) | (low - '0'));
}

// BCD bytes of a digit string, least significant pair first.
template <std::size_t N>
bool EncodeLeastFirst(double mhz, double unitsPerMhz, std::array<std::uint8_t, N>& out) {
  std::string d;
  if (!FormatFrequencyDigits(mhz, unitsPerMhz, static_cast<int>(N * 2), d)) return false;
  for (std::size_t i = 0; i < N; ++i) {
    // Walks the pairs from the end: 14.025 MHz in Hz over five bytes is "0014025000", which
    // becomes 00 50 02 14 00.
    const std::size_t pos = d.size() - 2 * (i + 1);
    out[i] = PackPair(d[pos], d[pos + 1]);
  }
  return true;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool FrequencyUnits(double mhz, double unitsPerMhz, int digits, long long& units) {
  if (digits <= 0 || digits > 18) return false;
  const double product = mhz * unitsPerMhz;
  // Tested before rounding, because llround has no defined result for NaN, infinity or values
  // beyond long long.
  if (!std::isfinite(product) || product < 0 || product >= 1e18) return false;
  const long long u = std::llround(product);
  // Tested after rounding, which can add a digit: 99.9999996 MHz in Hz rounds to 100000000 and no
  // longer fits eight digits.
  if (u >= PowerOfTen(digits)) return false;
  units = u;
  return true;
}

bool FormatFrequencyDigits(double mhz, double unitsPerMhz, int digits, std::string& out) {
  long long units = 0;
  if (!FrequencyUnits(mhz, unitsPerMhz, digits, units)) return false;
  out = Digits(units, digits);
  return true;
}

bool EncodeIcomFrequency5(double mhz, std::array<std::uint8_t, 5>& out) {
  return EncodeLeastFirst(mhz, 1e6, out);
}

bool EncodeIcomFrequency6(double mhz, std::array<std::uint8_t, 6>& out) {
  return EncodeLeastFirst(mhz, 1e6, out);
}

bool EncodeIcomFrequency4(double mhz, std::array<std::uint8_t, 4>& out) {
  return EncodeLeastFirst(mhz, 1e6, out);
}

bool EncodeIcomFrequency(double mhz, IcomFrequencyWidth width, RigBytes& out) {
  if (width == IcomFrequencyWidth::kFourBytes) {
    std::array<std::uint8_t, 4> b{};
    if (!EncodeIcomFrequency4(mhz, b)) return false;
    out.assign(b.begin(), b.end());
    return true;
  }
  // 10000 MHz is 10000000000 Hz, eleven digits, one more than five bytes hold.
  if (width == IcomFrequencyWidth::kSixBytesAbove10GHz && mhz >= 10000.0) {
    std::array<std::uint8_t, 6> b{};
    if (!EncodeIcomFrequency6(mhz, b)) return false;
    out.assign(b.begin(), b.end());
    return true;
  }
  std::array<std::uint8_t, 5> b{};
  if (!EncodeIcomFrequency5(mhz, b)) return false;
  out.assign(b.begin(), b.end());
  return true;
}

bool EncodeYaesuTenHzFrequency(double mhz, DigitOrder order, std::array<std::uint8_t, 4>& out) {
  if (!EncodeLeastFirst(mhz, 1e5, out)) return false;
  // The pairs are swapped, not the digits within a byte: 14.025 MHz is 00 25 40 01 least
  // significant first and 01 40 25 00 after the reversal.
  if (order == DigitOrder::kMostSignificantFirst) std::reverse(out.begin(), out.end());
  return true;
}

bool OmniRigFrequencyHz(double mhz, std::int32_t& hz) {
  long long units = 0;
  // Ten digits reach 9999999999, so the signed 32-bit limit needs its own test.
  if (!FrequencyUnits(mhz, 1e6, 10, units) || units > 2147483647LL) return false;
  hz = static_cast<std::int32_t>(units);
  return true;
}

int KeyerSpeedWpm(int elementMs) { return elementMs > 0 ? 1200 / elementMs : 0; }

IcomKeyerSpeedBcd GetIcomKeyerSpeedBcd(int elementMs, int speedMin, int speedMax) {
  IcomKeyerSpeedBcd r;
  if (speedMax <= speedMin) return r;
  int speed = KeyerSpeedWpm(elementMs);
  // Limiting the speed before scaling keeps the value within 0-255. For a 60 ms element and a
  // range of 6 to 48, the speed is 20 and the value 14 * 255 / 42 = 85, giving hundreds 0 and bcd
  // 0x85.
  if (speed > speedMax) speed = speedMax;
  if (speed < speedMin) speed = speedMin;
  const long long value = static_cast<long long>(speed - speedMin) * 255 / (speedMax - speedMin);
  r.hundreds = static_cast<std::uint8_t>(value / 100);
  const int rest = static_cast<int>(value % 100);
  r.bcd = static_cast<std::uint8_t>(((rest / 10) << 4) | (rest % 10));
  return r;
}

std::uint32_t ModeToOmniRigMode(int modeCode, BandCode band, int rig, const OmniRigCwSides& cw) {
  using namespace omnirig_mode;
  switch (modeCode) {
    case 0: {
      const int upper = rig == 2 ? cw.cwUpperRig2 : cw.cwUpperRig1;
      return upper == 1 ? kCwUpper : kCwLower;
    }
    case 1:
    case 7:
      return kDataLower;
    case 2:
    case 6:
      // The sideband follows the band's place in the enumeration: bands before kBand14 take the
      // lower one, kBand14 and later the upper.
      return band < kBand14 ? kSsbLower : kSsbUpper;
    case 3:
    case 5:
    case 12:
    case 13:
      return kFm;
    case 4:
      return kAm;
    case 50:
      return kSsbLower;
    case 51:
      return kSsbUpper;
    default:
      break;
  }
  if ((modeCode >= 8 && modeCode <= 11) || (modeCode >= 14 && modeCode <= 25)) return kDataUpper;
  return kCwUpper;
}

std::string OmniRigModeToText(std::uint32_t flags) {
  using namespace omnirig_mode;
  // The order decides when several flags are set: the first match wins, so a sideband flag beats
  // kCwUpper but not kCwLower.
  if (flags & kCwLower) return "CW";
  if (flags & kSsbUpper) return "USB";
  if (flags & kSsbLower) return "LSB";
  if (flags & kFm) return "FM";
  if (flags & kAm) return "AM";
  if (flags & kCwUpper) return "CW";
  if (flags & (kDataUpper | kDataLower)) return "RTTY";
  return {};
}

int DigitalModeIndexToCode(int index) {
  // Index 26 becomes code 50 and 33 becomes 57; other values pass through unchecked.
  if (index >= 26 && index <= 33) return index - 26 + 50;
  return index;
}

bool IsHexText(std::string_view text) {
  if (text.size() % 2 != 0) return false;
  for (char c : text) {
    if (HexDigitValue(c) < 0) return false;
  }
  return true;
}

RigBytes HexTextToBytes(std::string_view text) {
  RigBytes out;
  // This check keeps HexDigitValue from returning -1 in the loop below. An empty result can mean
  // either empty or malformed text; IsHexText tells them apart.
  if (!IsHexText(text)) return out;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>((HexDigitValue(text[i]) << 4) | HexDigitValue(text[i + 1])));
  }
  return out;
}

CommandWords SplitCommandWords(std::string_view text) {
  CommandWords r;
  constexpr std::size_t kMaxWord = 255;
  std::size_t i = 0;
  int n = 0;
  auto blank = [](char c) { return c == ' ' || c == ',' || c == '\t'; };
  while (i < text.size() && n < 5) {
    while (i < text.size() && blank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !blank(text[i])) ++i;
    // Runs of separators produce no empty words, so "a,,b" gives two. The part of a word beyond
    // kMaxWord is dropped, not carried into the next word, since i already stands past it.
    if (i > start) r.words[static_cast<std::size_t>(n++)] = std::string(text.substr(start, std::min(i - start, kMaxWord)));
  }
  r.count = n;
  return r;
}

}  // namespace qbx
