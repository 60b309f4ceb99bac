/*
 * Formats frequencies in MHz for display and takes such a text off the end of a remark, in
 * independent functions without shared state.
 */
#include "rig/RigFrequencyText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace qbx {

std::string StripTrailingFrequency(std::string_view text) {
  if (text.size() < 5) return std::string(text);
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  if (end < 3 || text.substr(end - 3, 3) != "MHz") return std::string(text);
  std::size_t start = end - 3;
  while (start > 0 && ((text[start - 1] >= '0' && text[start - 1] <= '9') || text[start - 1] == '.')) --start;
  return std::string(text.substr(0, start));
}

std::string RigFrequencyNumber(const std::string& freqText, int freqDigit, int freqRound) {
  if (freqText.empty() || freqDigit < 0 || freqDigit > 5) return {};
  const double mhz = std::atof(freqText.c_str());
  const int decimals = 6 - freqDigit;
  char buf[64];
  const long long hz = std::llround(mhz * 1e6);
  // Negative values go this way too, since the remainders below would come out negative.
  if (freqRound == 1 || hz < 0) {
    std::snprintf(buf, sizeof buf, "%.*f", decimals, mhz);
    return buf;
  }
  long long unit = 1;
  for (int i = 0; i < freqDigit; ++i) unit *= 10;
  // 14.025678 MHz with freqDigit 3 has unit 1000, so 14025678 is cut to 14025000. The fraction 25
  // is padded to "025", giving "14.025" where rounding gives "14.026".
  const long long cut = hz - hz % unit;
  std::string fraction = std::to_string((cut % 1000000) / unit);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return std::to_string(cut / 1000000) + "." + fraction;
}

std::string VfoRowFrequencyText(double mhz) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "% 3.6f", mhz);
  return buf;
}

}  // namespace qbx
