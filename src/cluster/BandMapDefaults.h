// The default of a [BandMap] range key for each of its readers. The band-map window (and the
// limit checks) read the catalogue's defaults; the all-bands dialog, the one-band dialog and
// the skimmer scan's CW segment carry their own for thirteen keys, until a key is stored.
#pragma once

#include <string>

#include "app/BandCode.h"
#include "platform/IniStore.h"

namespace qbx {

enum class BandMapReader {
  kWindow,          // the band-map window's range choice and its limit checks
  kAllBandsDialog,  // the all-bands range dialog
  kOneBandDialog,   // one band's range dialog
  kSkimmerScan,     // the CW segment the skimmer scan steps through
};

// The reader's default of the band's column; null when the band has no key for the column.
const char* BandMapDefault(BandMapReader reader, BandCode band, int column);
// The key's text as the reader reads it: the stored text (also when empty), else its default.
// Empty when the band has no key for the column.
std::string ReadBandMapText(const IniStore& ini, BandMapReader reader, BandCode band, int column);

}  // namespace qbx
