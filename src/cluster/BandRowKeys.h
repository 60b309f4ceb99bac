// One band's range dialog without its window: the heading, the six rows (permitted range, CW,
// SSB/AM, RTTY/PSK, FM, the whole range) with the keys each row reads and writes, which rows
// are enabled, and the store of the edited texts. The same dialog edits the range of the
// whole-range ("?") display.
#pragma once

#include <array>
#include <string>

#include "app/BandCode.h"
#include "platform/IniStore.h"

namespace qbx {

enum BandRangeRowIndex : int {
  kRowPermitted = 0,  // "許可範囲": always enabled
  kRowCw,
  kRowSsb,  // "SSB/AM"
  kRowRtty,  // "RTTY/PSK"
  kRowFm,
  kRowOther,  // "その他": the whole display range
};
inline constexpr int kBandRangeRowCount = 6;

struct BandRangeRow {
  bool enabled = false;
  std::string minKey, maxKey;  // the [BandMap] keys; empty for a disabled row
  std::string minText, maxText;  // CP932
};

struct BandRangeRows {
  std::string heading;  // CP932
  BandCode band = kBandNone;  // the band edited; kBandNone for the whole-range display
  std::array<BandRangeRow, kBandRangeRowCount> rows;
};

// The longest text a row stores.
inline constexpr std::size_t kBandRangeTextBytes = 16;

// This band's ranges (the band map's band settings): heading "%sの周波数設定" with the band's text, the
// rows of the columns the band has, each read with this dialog's defaults. A band outside 0-22 has
// no enabled row.
BandRangeRows LoadBandRangeRows(const IniStore& ini, BandCode band, bool show18);
// The range of the whole-range display (its menu item): only the permitted row, AllLimitmin
// and AllLimitmax.
BandRangeRows LoadWideRangeRows(const IniStore& ini);
// The operator's message (CP932) for the first enabled text that its band cannot show
// (BandMapTextFits); empty when every text fits.
std::string BandRangeRowsFault(const BandRangeRows& rows);
// "OK": every enabled row's texts, cut to 16 bytes, written to the keys they were read from.
void StoreBandRangeRows(IniStore& ini, const BandRangeRows& rows);

}  // namespace qbx
