/*
 * Translates band codes to and from the texts of the display, settings keys, ADIF and Cabrillo,
 * and finds the band of a frequency. One table indexed by band code serves both directions: texts
 * are read by index, codes by a linear search. Frequencies go through a per-MHz table below 500
 * and a list of upper bounds above it.
 */
#include "app/BandCode.h"

#include <cctype>
#include <cmath>
#include <string>

namespace qbx {
namespace {

struct BandRow {
  const char* display;
  const char* iniKey;
  const char* adif;
  const char* cabrillo;
  const char* mhz;
};

// The row position is the band code, so rows must keep the order of the kBand constants.
constexpr BandRow kBands[kBandCount] = {
    {"1.9MHz", "1R9M", "160m", "1800", "1.8"},
    {"3.5MHz", "3R5M", "80m", "3500", "3.5"},
    {"7MHz", "7M", "40m", "7000", "7"},
    {"10MHz", "10M", "30m", "10000", "10"},
    {"14MHz", "14M", "20m", "14000", "14"},
    {"18MHz", "18M", "17m", "18000", "18"},
    {"21MHz", "21M", "15m", "21000", "21"},
    {"24MHz", "24M", "12m", "24000", "24"},
    {"28MHz", "28M", "10m", "28000", "28"},
    {"50MHz", "50M", "6m", "50", "50"},
    {"144MHz", "144M", "2m", "144", "144"},
    {"430MHz", "430M", "70cm", "432", "432"},
    {"1200MHz", "1200M", "23cm", "1.2G", "1200"},
    {"2400MHz", "2400M", "13cm", "2.3G", "2300"},
    {"5600MHz", "5600M", "6cm", "5.7G", "5700"},
    {"10GHz", "10G", "3cm", "10G", "10000"},
    {"24GHz", "24G", "1.25cm", "24G", "24000"},
    {"47GHz", "47G", "6mm", "47G", "47000"},
    {"75GHz", "75G", "4mm", "75G", "75000"},
    {"77GHz", "77G", "4mm", "77G", "77000"},
    {"135GHz", "135G", "2mm", "142G", "142000"},
    {"248GHz", "248G", "1mm", "241G", "241000"},
    {"136kHz", "136K", "2200m", "136", "0.136"},
};

// BandCode is unsigned, so one comparison is enough; kBandNone (23) falls outside.
bool InTable(BandCode band) { return band < kBandCount; }

// Band of each whole MHz below 500.
struct FreqTable {
  BandCode band[500];
  // Entries start at 0, the code of 1.9 MHz, so a gap between spans would silently read as that
  // band.
  constexpr FreqTable() : band() {
    struct Span { int from, to; BandCode code; };
    constexpr Span spans[] = {{0, 0, 22},   {1, 1, 0},     {2, 5, 1},     {6, 8, 2},    {9, 12, 3},
                              {13, 16, 4},  {17, 19, 5},   {20, 22, 6},   {23, 26, 7},  {27, 48, 8},
                              {49, 142, 9}, {143, 419, 10}, {420, 499, 11}};
    for (const auto& s : spans)
      for (int m = s.from; m <= s.to; ++m) band[m] = s.code;
  }
};
constexpr FreqTable kFreqToBand;

}  // namespace

const char* BandText(BandCode band, bool show18) {
  if (!InTable(band)) return "?Freq.";
  if (band == kBand1R9 && show18) return "1.8MHz";
  return kBands[band].display;
}

const char* BandIniKey(BandCode band) { return InTable(band) ? kBands[band].iniKey : "?Freq."; }
const char* AdifBandText(BandCode band) { return InTable(band) ? kBands[band].adif : "?Band"; }
const char* CabrilloBandText(BandCode band) { return InTable(band) ? kBands[band].cabrillo : "?"; }
const char* BandMhzText(BandCode band) { return InTable(band) ? kBands[band].mhz : "?"; }

BandCode BandTextToCode(std::string_view text) {
  if (text == "1.8MHz") return kBand1R9;
  for (int b = 0; b < kBandCount; ++b)
    if (text == kBands[b].display) return static_cast<BandCode>(b);
  return kBand50;
}

BandCode AdifBandToCode(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The table writes this band as "2200m", so the other name needs its own test.
  if (lower == "2190m") return kBand136K;
  for (int b = 0; b < kBandCount; ++b)
    if (lower == kBands[b].adif) return static_cast<BandCode>(b);  // "4mm" finds 75 GHz first
  // An unknown name gives the same code as a real "6m"; callers can't tell them apart.
  return kBand50;
}

BandCode FrequencyToBand(double mhz) {
  // Must come before the cast below, which is undefined for NaN and would index before the table
  // for -1.
  if (!(mhz >= 0.0)) return kBandNone;  // negative or NaN
  // The fraction is dropped: 7.074 reads entry 7 (code 2), 0.136 reads entry 0 (code 22).
  if (mhz < 500.0) return kFreqToBand.band[static_cast<int>(mhz)];
  struct Bound { double below; BandCode code; };
  // Exclusive upper bounds in ascending order, first match wins: 1296 is not below 1190 but is
  // below 2300, giving 12.
  constexpr Bound bounds[] = {{1190, 11},  {2300, 12},  {5500, 13},   {9000, 14},
                              {20000, 15}, {40000, 16}, {70000, 17},  {76900, 18},
                              {130000, 19}, {200000, 20}, {300000, 21}};
  for (const auto& b : bounds)
    if (mhz < b.below) return b.code;
  return kBandNone;
}

}  // namespace qbx
