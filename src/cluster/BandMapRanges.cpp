/*
 * Turns the band map's stored frequency texts into numbers and picks the pair of edges a window or
 * the skimmer scan uses. Each stored value passes through one plausibility check against the
 * band's default limits, and a misfit is replaced by the default of its key. Range loading, limit
 * checks and the CW segment share this path, so they treat a damaged ini alike. Nothing is cached:
 * each call reads the settings again.
 */
#include "cluster/BandMapRanges.h"

#include <cmath>

#include "cluster/BandMapDefaults.h"
#include "platform/Format.h"
#include "settings/catalogue/BandMapRangeKeys.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// A stored number that does not fit the band is read as `fallback` (text without a number: 0).
double Fitting(BandCode band, double value, const char* fallback) {
  // Zero is let through before the check, which would reject it; otherwise a text without a number
  // would turn into the default.
  if (value == 0 || BandMapValueFits(band, value)) return value;
  return fallback ? BandMapNumber(fallback) : 0;
}

// The default is looked up for the same reader as the text, so a replaced value matches what that
// reader would use.
double ReadNumber(const IniStore& ini, BandMapReader reader, BandCode band, int column) {
  return Fitting(band, BandMapNumber(ReadBandMapText(ini, reader, band, column)),
                 BandMapDefault(reader, band, column));
}

}  // namespace

BandMapWindowView WindowView(int window, BandCode entryBand, ModeCode entryMode, BandCode ownBand,
                             ModeCode ownMode, bool wide) {
  if (window == 0) return {entryBand, entryMode, wide};
  return {ownBand, ownMode, wide};
}

double BandMapNumber(std::string_view text) { return ParseDecimal(text); }

bool BandMapValueFits(BandCode band, double mhz) {
  if (!std::isfinite(mhz) || mhz <= 0) return false;
  if (band >= kBandCount) return mhz <= kBandMapTopMhz;
  const char* low = BandMapWindowDefault(band, kColLimitMin);
  const char* high = BandMapWindowDefault(band, kColLimitMax);
  if (!low || !high) return false;
  // The check uses the built-in limits, not the stored ones, so a bad ini can't widen it. Limits
  // of 7.0 and 7.2, for example, would admit 3.5 to 14.4.
  return mhz >= BandMapNumber(low) / 2 && mhz <= BandMapNumber(high) * 2;
}

bool BandMapTextFits(BandCode band, std::string_view text) {
  // Blank text must be caught first, since it reads as 0 and would fail the value check.
  if (text.find_first_not_of(" \t") == std::string_view::npos) return true;
  return BandMapValueFits(band, BandMapNumber(text));
}

int ModeRangeColumn(ModeCode mode) {
  switch (mode) {
    case kModeCW: return kColCwMin;
    case kModeSSB:
    case kModeAM: return kColSsbMin;
    case kModeRTTY:
    case kModePSK:
    case kModeMFSK:
    case kModeQPSK: return kColRttyMin;
    case kModeFM:
    case kModeDSTAR:
    case kModeC4FM: return kColFmMin;
    default: break;
  }
  // Relies on the mode codes from JT65 to FT2 being contiguous.
  if (mode >= kModeJT65 && mode <= kModeFT2) return kColRttyMin;
  return kColMin;  // ATV, SSTV, GMSK, FSK
}

void LoadFrequencyRange(const IniStore& ini, const BandMapWindowView& view, BandMapRange& range) {
  if (view.wide) {
    range.low = Fitting(kBandNone, BandMapNumber(ReadTextSetting(ini, kBandMapSection, kAllLimitMinKey)),
                        kAllLimitMinDefault);
    range.high = Fitting(kBandNone, BandMapNumber(ReadTextSetting(ini, kBandMapSection, kAllLimitMaxKey)),
                         kAllLimitMaxDefault);
    return;
  }
  if (view.band >= kBandCount) return;
  int column = ModeRangeColumn(view.mode);
  // The fallback is chosen before either edge is read, so both come from the same pair.
  if (!BandMapHasKey(view.band, column)) column = kColMin;
  range.low = ReadNumber(ini, BandMapReader::kWindow, view.band, column);
  range.high = ReadNumber(ini, BandMapReader::kWindow, view.band, column + 1);
}

int CheckUpperBandLimit(const IniStore& ini, BandCode band, double mhz, double& edge) {
  if (band >= kBandCount) return 1;
  const double limit = ReadNumber(ini, BandMapReader::kWindow, band, kColLimitMax);
  // The edge is written only when the limit is exceeded; otherwise the caller's value stays.
  if (mhz > limit) {
    edge = limit;
    return 0;
  }
  return 1;
}

int CheckLowerBandLimit(const IniStore& ini, BandCode band, double mhz, double& edge) {
  if (band >= kBandCount) return 1;
  const double limit = ReadNumber(ini, BandMapReader::kWindow, band, kColLimitMin);
  if (mhz < limit) {
    edge = limit;
    return 0;
  }
  return 1;
}

void GetBandMapCwRange(const IniStore& ini, BandCode band, double& low, double& high) {
  if (band >= kBandCount) return;
  // Bands without a CW pair use the whole-range pair, with the upper edge again one column after
  // the lower.
  const int column = BandMapHasKey(band, kColCwMin) ? kColCwMin : kColMin;
  low = ReadNumber(ini, BandMapReader::kSkimmerScan, band, column);
  high = ReadNumber(ini, BandMapReader::kSkimmerScan, band, column + 1);
}

}  // namespace qbx
