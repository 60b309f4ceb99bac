// Which stretch of a band a band-map window shows: the range choice by band and mode (or the
// whole-range display), the checks of a band's permitted edges that keep the window inside the
// band, and the CW segment the skimmer scan steps through. All values come from [BandMap].
#pragma once

#include <string_view>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "platform/IniStore.h"

namespace qbx {

// A window's displayed range, MHz.
struct BandMapRange {
  double low = 0;
  double high = 0;
};

// What the range choice of one window depends on. Window 0 (the main band map) follows the
// entry form's band and mode, windows 1-15 show their own.
struct BandMapWindowView {
  BandCode band = 0;
  ModeCode mode = 0;
  bool wide = false;  // the whole-range ("?") display is on
};
BandMapWindowView WindowView(int window, BandCode entryBand, ModeCode entryMode, BandCode ownBand,
                             ModeCode ownMode, bool wide);

// A range text as a number: the longest leading decimal number counts (leading blanks
// skipped), a text without one is 0. Independent of the process locale.
double BandMapNumber(std::string_view text);

// The highest frequency the whole-range display may show, MHz.
inline constexpr double kBandMapTopMhz = 500000;

// True for a range value a band map can show for the band: a finite number above 0 that is not
// far outside the band (from half its lowest permitted edge to twice its highest). kBandNone
// stands for the whole-range display, which takes anything above 0 up to kBandMapTopMhz.
// Larger values would make the scale draw millions of ticks; infinities none at all.
bool BandMapValueFits(BandCode band, double mhz);
// The same for a range text read as BandMapNumber reads it; an empty (or all blank) text holds
// no value and passes (a box the operator emptied is stored empty).
bool BandMapTextFits(BandCode band, std::string_view text);

// The column of a mode's lower edge (kColCwMin, kColSsbMin, kColRttyMin, kColFmMin or kColMin);
// the upper edge is the next column.
int ModeRangeColumn(ModeCode mode);

// CDlgBandMap::LoadFrequencyRange: sets the window's range. The wide display shows
// AllLimitmin-AllLimitmax; otherwise the mode's column pair of the band, or the whole range
// where the band has none. A band of 23 or more leaves the range unchanged. A stored value
// that is a number but does not fit the band (BandMapValueFits; a hand-edited ini) counts as
// the key's default, as do the limit checks and the skimmer's segment below; a text without a
// number stays 0.
void LoadFrequencyRange(const IniStore& ini, const BandMapWindowView& view, BandMapRange& range);

// CDlgBandMap::CheckUpperBandLimit: 0 with the band's Limitmax in `edge` when the frequency
// lies above it, else 1 (equal is within; a band outside 0-22 is always within).
int CheckUpperBandLimit(const IniStore& ini, BandCode band, double mhz, double& edge);
// CDlgBandMap::CheckLowerBandLimit: the same below Limitmin.
int CheckLowerBandLimit(const IniStore& ini, BandCode band, double mhz, double& edge);

// The CW segment of a band for the skimmer scan (the whole range on bands without CW keys);
// nothing is written for a band outside 0-22.
void GetBandMapCwRange(const IniStore& ini, BandCode band, double& low, double& high);

}  // namespace qbx
