/*
 * Answers, for a band and a column, what the frequency-range key is called and what its default
 * is, all from two constant tables. The table of defaults also decides which keys exist: a null
 * cell means that the band has no such key. BandMapWindowDefault does the checked lookup,
 * BandMapHasKey tests its result for null, and BandMapKey asks BandMapHasKey before it joins the
 * band's prefix to the column name. BandOfPlanLine stands apart and turns a band-plan line number
 * into the band code that the others take. Nothing here keeps state or reads the settings file.
 */
#include "settings/catalogue/BandMapRangeKeys.h"

namespace qbx {

namespace {

// Indexed by BandMapColumn, so the order has to follow that enum. The strings are the endings of
// the keys in the settings file; changing one makes BandMapKey look for a different key.
constexpr const char* kColumnNames[kBandMapColumnCount] = {
    "Limitmin", "Limitmax", "CWmin", "CWmax", "SSBmin", "SSBmax",
    "RTTYmin",  "RTTYmax",  "FMmin", "FMmax", "min",    "max"};

// The window's defaults by band code; null where the band has no key.
// Columns: Limitmin Limitmax CWmin CWmax SSBmin SSBmax RTTYmin RTTYmax FMmin FMmax min max.
constexpr const char* kWindowDefaults[kBandCount][kBandMapColumnCount] = {
    /* 1.9 MHz */ {"1.810", "1.913", "1.801", "1.820", "1.850", "1.875", "1.830", "1.875", nullptr, nullptr,
                   "1.800", "1.913"},
    /* 3.5 MHz */ {"3.500", "3.810", "3.510", "3.530", "3.530", "3.805", "3.520", "3.530", nullptr, nullptr,
                   "3.500", "3.575"},
    /* 7 MHz */ {"7.000", "7.200", "7.000", "7.030", "7.030", "7.200", "7.025", "7.040", nullptr, nullptr, "7.000",
                 "7.200"},
    /* 10 MHz */ {"10.100", "10.150", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  "10.100", "10.150"},
    /* 14 MHz */ {"14.000", "14.350", "14.000", "14.070", "14.100", "14.350", "14.070", "14.120", nullptr, nullptr,
                  "14.000", "14.350"},
    /* 18 MHz */ {"18.068", "18.168", "18.068", "18.110", "18.110", "18.170", nullptr, nullptr, nullptr, nullptr,
                  "18.068", "18.170"},
    /* 21 MHz */ {"21.000", "21.450", "21.000", "21.070", "21.150", "21.450", "21.070", "21.150", nullptr, nullptr,
                  "21.000", "21.450"},
    /* 24 MHz */ {"24.890", "24.990", "24.890", "24.930", "24.930", "24.990", nullptr, nullptr, nullptr, nullptr,
                  "24.890", "24.990"},
    /* 28 MHz */ {"28.000", "29.700", "28.000", "28.070", "28.200", "28.600", "28.070", "28.150", "29.000", "29.700",
                  "28.000", "29.700"},
    /* 50 MHz */ {"50.000", "54.000", "50.050", "50.090", "50.350", "51.000", nullptr, nullptr, "51.000", "52.000",
                  "50.000", "52.000"},
    /* 144 MHz */ {"144.000", "146.000", "144.050", "144.090", "144.100", "144.300", nullptr, nullptr, "144.600",
                   "145.600", "144.000", "146.000"},
    /* 430 MHz */ {"430.000", "440.000", "430.050", "430.090", "430.250", "430.700", nullptr, nullptr, "432.100",
                   "434.000", "430.000", "434.000"},
    /* 1200 MHz */ {"1260.000", "1300.000", "1294.050", "1294.100", "1294.100", "1294.500", nullptr, nullptr,
                    "1294.900", "1295.800", "1260.000", "1299.000"},
    /* 2400 MHz */ {"2400.000", "2450.000", "2424.050", "2424.100", "2424.250", "2424.500", nullptr, nullptr,
                    "2427.000", "2450.000", "2424.000", "2450.000"},
    /* 5600 MHz */ {"5650.000", "5850.000", "5760.050", "5760.100", "5760.250", "5762.000", nullptr, nullptr,
                    "5757.000", "5760.000", "5650.000", "5850.000"},
    /* 10 GHz */ {"10000.000", "10500.000", "10240.050", "10240.100", "10240.250", "10242.000", nullptr, nullptr,
                  "10237.000", "10240.000", "10450.000", "10500.000"},
    /* 24 GHz */ {"24000.000", "24050.000", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  "24000.000", "24050.000"},
    /* 47 GHz */ {"47000.000", "47200.000", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  "47000.000", "47100.000"},
    /* 75 GHz */ {"75500.000", "76000.000", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  "75500.000", "76000.000"},
    /* 77 GHz */ {"77500.000", "78000.000", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  "77500.000", "78000.000"},
    /* 135 GHz */ {"134000.000", "136000.000", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, "134000.000", "136000.000"},
    /* 248 GHz */ {"248000.000", "250000.000", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, "248000.000", "250000.000"},
    /* 136 kHz */ {"0.1357", "0.1378", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   "0.1357", "0.1378"},
};

// Column numbers arrive as plain ints, so both ends are tested before one is used as an array
// index.
bool ValidColumn(int column) { return column >= 0 && column < kBandMapColumnCount; }

}  // namespace

// An empty name marks a column outside the range.
std::string_view BandMapColumnName(int column) { return ValidColumn(column) ? kColumnNames[column] : ""; }

BandCode BandOfPlanLine(int line) {
  if (line == 0) return kBand136K;
  return static_cast<BandCode>(line - 1);
}

// Null stands both for a band or column out of range and for an empty cell. For example, 7 MHz
// with kColCwMin gives "7.000", while 10 MHz with the same column gives null.
const char* BandMapWindowDefault(BandCode band, int column) {
  if (band >= kBandCount || !ValidColumn(column)) return nullptr;
  return kWindowDefaults[band][column];
}

// Filling a null cell in the table creates a key and clearing one removes it, so
// kBandMapRangeKeyCount must change with it: 23*4 + 15*4 + 6*2 + 8*2 = 180.
bool BandMapHasKey(BandCode band, int column) { return BandMapWindowDefault(band, column) != nullptr; }

std::string BandMapKey(BandCode band, int column) {
  // Testing first also keeps a band code of kBandCount or more away from BandIniKey.
  if (!BandMapHasKey(band, column)) return {};
  return std::string(BandIniKey(band)) + std::string(BandMapColumnName(column));
}

}  // namespace qbx
