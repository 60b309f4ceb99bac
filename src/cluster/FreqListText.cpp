/*
 * Turns a frequency in MHz into display text with grouped digits, strips the groups again, and
 * decides whether two frequencies count as the same for a mode. The formatting works on decimal
 * text: the number is printed once, RigFrequencyNumber shortens it, and for kHz the decimal point
 * is moved within the string instead of multiplying.
 */
#include "cluster/FreqListText.h"

#include <cmath>
#include <cstdio>

#include "app/ModeCode.h"
#include "rig/RigFrequencyText.h"

namespace qbx {

namespace {

std::string Grouped(const std::string& digits) {
  std::string sign;
  std::string d = digits;
  // The sign is set aside so that it is not counted as a digit; "-123" would otherwise become
  // "-,123".
  if (!d.empty() && d[0] == '-') {
    sign = "-";
    d.erase(0, 1);
  }
  std::string out;
  const std::size_t n = d.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A comma goes in where the digits left are a multiple of three: in "14025" three are left at
    // index 2, giving "14,025".
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += d[i];
  }
  return sign + out;
}

std::string Joined(const std::string& integer, const std::string& fraction) {
  return fraction.empty() ? Grouped(integer) : Grouped(integer) + "." + fraction;
}

}  // namespace

std::string FormatFrequency(double mhz, bool khz, int freqDigit, int freqRound) {
  if (freqDigit < 0 || freqDigit > 5) freqDigit = 3;
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", mhz);
  if (!khz) {
    const std::string number = RigFrequencyNumber(text, freqDigit, freqRound);
    const std::size_t dot = number.find('.');
    if (dot == std::string::npos) return Grouped(number);
    return Joined(number.substr(0, dot), number.substr(dot + 1));
  }
  // kHz: the MHz number with 6, 5 or 4 decimals read with its point three places on; the
  // integer part of kHz from FreqDigit 3 up.
  const int digit = freqDigit >= 3 ? 0 : freqDigit;
  // Only FreqDigit 1 and 2 follow the caller's choice here; 0 always rounds and 3 or more always
  // cuts.
  const int round = freqDigit == 0 ? 1 : (freqDigit >= 3 ? 0 : freqRound);
  const std::string number = RigFrequencyNumber(text, digit, round);
  const std::size_t dot = number.find('.');
  if (dot == std::string::npos) return Grouped(number);
  // "14.025000" splits into "14025" and "000". At least three decimals are needed, or the second
  // substr throws.
  std::string integer = number.substr(0, dot) + number.substr(dot + 1, 3);
  std::string fraction = number.substr(dot + 4);
  const bool negative = !integer.empty() && integer[0] == '-';
  // Moving the point can leave leading zeros: "0.136000" gives "0136", shown as "136". The last
  // digit always stays.
  std::size_t start = negative ? 1 : 0;
  while (integer.size() > start + 1 && integer[start] == '0') integer.erase(start, 1);
  if (freqDigit >= 3) fraction.clear();
  return Joined(integer, fraction);
}

std::string StripCommas(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ',') out += c;
  return out;
}

bool IsOnSameFrequency(double a, double b, int modeCode) {
  const double d = std::fabs(a - b);
  switch (modeCode) {
    case kModeSSB:
    case kModeSSTV:
      return d < 0.0008;
    case kModeFM:
    case kModeATV:
    case kModeDSTAR:
    case kModeC4FM:
      return d < 0.01;
    case kModeAM:
      return d < 0.005;
    default:
      // A code outside 0 to 25, such as kFreqListNoMode, never matches, even for equal
      // frequencies.
      return modeCode >= 0 && modeCode <= 25 && d < 0.0001;
  }
}

}  // namespace qbx
