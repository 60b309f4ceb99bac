/*
 * Holds the built-in spot ranges as one table per mode, indexed by band code, and the on/off
 * defaults for cluster modes and bands. The three range functions share one bounds-checked lookup
 * and differ only in the table they pass. The limits stay decimal texts because they serve as
 * default texts for the settings rows.
 */
#include "settings/catalogue/SpotRangeDefaults.h"

namespace qbx {

namespace {

struct RangeText {
  const char* low;
  const char* high;
};

constexpr int kBands = 23;

// Ranges may overlap those of kRtty: at band code 3, 10.145 lies in both 10.100-10.150 and
// 10.140-10.150, so the tables alone do not settle the mode.
constexpr RangeText kCw[kBands] = {
    {"1.800", "1.999"},         {"3.500", "3.530"},         {"7.000", "7.030"},
    {"10.100", "10.150"},       {"14.000", "14.070"},       {"18.068", "18.110"},
    {"21.000", "21.070"},       {"24.890", "24.920"},       {"28.000", "28.200"},
    {"50.000", "50.090"},       {"144.000", "144.100"},     {"430.000", "430.100"},
    {"1294.000", "1294.100"},   {"2424.000", "2424.100"},   {"5760.000", "5760.100"},
    {"10240.000", "10240.100"}, {"", ""},                   {"", ""},
    {"", ""},                   {"", ""},                   {"", ""},
    {"", ""},                   {"0.1357", "0.1378"},
};

constexpr RangeText kRtty[kBands] = {
    {"", ""},               {"", ""},               {"", ""},
    {"10.140", "10.150"},   {"14.070", "14.100"},   {"18.100", "18.110"},
    {"21.070", "21.125"},   {"24.920", "24.930"},   {"28.070", "28.150"},
    {"50.090", "50.100"},   {"", ""},               {"", ""},
    {"", ""},               {"", ""},               {"", ""},
    {"", ""},               {"", ""},               {"", ""},
    {"", ""},               {"", ""},               {"", ""},
    {"", ""},               {"", ""},
};

constexpr RangeText kFm[kBands] = {
    {"", ""},                 {"", ""},                 {"", ""},
    {"", ""},                 {"", ""},                 {"", ""},
    {"", ""},                 {"", ""},                 {"29.000", "29.700"},
    {"51.000", "52.000"},     {"144.500", "145.800"},   {"430.800", "440.000"},
    {"1294.600", "1300.000"}, {"", ""},                 {"", ""},
    {"", ""},                 {"", ""},                 {"", ""},
    {"", ""},                 {"", ""},                 {"", ""},
    {"", ""},                 {"", ""},
};

// The array reference fixes the length, so a table of another size does not compile. Both outputs
// are overwritten on either path, leaving no text from an earlier band.
void Lookup(const RangeText (&table)[kBands], int band, std::string& low, std::string& high) {
  if (band < 0 || band >= kBands) {
    low.clear();
    high.clear();
    return;
  }
  low = table[band].low;
  high = table[band].high;
}

}  // namespace

void DefaultCwSpotRange(int band, std::string& low, std::string& high) {
  Lookup(kCw, band, low, high);
}
void DefaultRttySpotRange(int band, std::string& low, std::string& high) {
  Lookup(kRtty, band, low, high);
}
void DefaultFmSpotRange(int band, std::string& low, std::string& high) {
  Lookup(kFm, band, low, high);
}

int DefaultTelnetModeEnabled(int mode) { return (mode == 0 || mode == 2) ? 1 : 0; }

// Codes 3, 5 and 7, whose CW ranges above start at 10.100, 18.068 and 24.890, are off by default,
// as is a code outside the table.
int DefaultTelnetBandEnabled(int band) {
  switch (band) {
    case 0: case 1: case 2: case 4: case 6: case 8: return 1;
    default: return 0;
  }
}

}  // namespace qbx
