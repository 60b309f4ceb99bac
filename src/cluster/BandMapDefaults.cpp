/*
 * Finds the default text of a range key for a given reader. The catalogue's window default comes
 * first and decides whether the key exists at all. A small table then replaces it for certain
 * readers, bands and columns. ReadBandMapText uses that result only while nothing is stored.
 */
#include "cluster/BandMapDefaults.h"

#include "settings/catalogue/BandMapRangeKeys.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// The keys whose default differs between readers; null: the reader takes the window's
// default (or does not read the key).
struct ReaderDefaults {
  BandCode band;
  int column;
  const char* allBands;
  const char* oneBand;
  const char* skimmer;
};

// Each row holds one band and column with up to three differing defaults. For kBand1R9 and kColMin
// the all-bands dialog gets "1.810", while the other readers fall back to the window's default.
constexpr ReaderDefaults kOtherReaders[] = {
    {kBand1R9, kColLimitMin, nullptr, "1.800", nullptr},
    {kBand1R9, kColMin, "1.810", nullptr, nullptr},
    {kBand1R9, kColCwMin, nullptr, nullptr, "1.810"},
    {kBand1R9, kColCwMax, nullptr, nullptr, "1.913"},
    {kBand3R5, kColMax, "3.580", nullptr, nullptr},
    {kBand3R5, kColRttyMin, "3.530", nullptr, nullptr},
    {kBand3R5, kColRttyMax, "3.535", nullptr, nullptr},
    {kBand7, kColCwMax, "7.040", nullptr, nullptr},
    {kBand7, kColSsbMin, "7.045", nullptr, nullptr},
    {kBand7, kColRttyMin, "7.040", nullptr, nullptr},
    {kBand7, kColRttyMax, "7.045", nullptr, nullptr},
    {kBand1200, kColSsbMin, "1274.100", "1274.100", nullptr},
    {kBand47G, kColMax, "47200.000", "47200.000", "47200.000"},
};

const char* OwnDefault(const ReaderDefaults& row, BandMapReader reader) {
  switch (reader) {
    case BandMapReader::kAllBandsDialog: return row.allBands;
    case BandMapReader::kOneBandDialog: return row.oneBand;
    case BandMapReader::kSkimmerScan: return row.skimmer;
    case BandMapReader::kWindow: return nullptr;
  }
  return nullptr;
}

}  // namespace

const char* BandMapDefault(BandMapReader reader, BandCode band, int column) {
  const char* window = BandMapWindowDefault(band, column);
  // A null here ends the search, so a table row cannot give a band a key that the catalogue lacks.
  if (window == nullptr || reader == BandMapReader::kWindow) return window;
  for (const ReaderDefaults& row : kOtherReaders) {
    // The first matching row decides, so the values of all readers for one key must share a row.
    if (row.band == band && row.column == column) {
      const char* own = OwnDefault(row, reader);
      return own != nullptr ? own : window;
    }
  }
  return window;
}

std::string ReadBandMapText(const IniStore& ini, BandMapReader reader, BandCode band, int column) {
  const char* def = BandMapDefault(reader, band, column);
  if (def == nullptr) return {};
  // A reader's own default stands while the key is absent.
  const std::string key = BandMapKey(band, column);
  // For kBand7 and kColCwMax the all-bands dialog reads "7.040" while the key is absent; once it
  // is stored, every reader gets the same text.
  return SettingStored(ini, kBandMapSection, key) ? ReadTextSetting(ini, kBandMapSection, key) : std::string(def);
}

}  // namespace qbx
