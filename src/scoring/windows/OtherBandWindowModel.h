// What the other-band multiplier window draws, without Qt: for the Japanese contests whose
// multiplier is a prefecture, city or area number, one row per shown band with a mark telling
// whether the exchange last compared was logged on that band; the per-contest band lists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "scoring/windows/ListWindowFrame.h"

namespace qbx {

// The most bands the window shows.
inline constexpr int kOtherBandMaxBands = 24;

// True for the contests the window marks bands for.
bool OtherBandWindowSupports(int contest);

// The contest's band list in display order into `bands`; a contest without a list of its own
// leaves `bands` as it is (false).
bool SetupOtherBandList(int contest, std::vector<BandCode>& bands);

// The bands ticked in the band settings (23 flags by band code) as the window's list, in band
// code order.
std::vector<BandCode> OtherBandListOfFlags(const std::vector<int>& flags);
// The flags of a list (23, by band code).
std::vector<int> OtherBandFlagsOfList(const std::vector<BandCode>& bands);

struct OtherBandPaintInput {
  int contest = 0;
  int h = 13;               // line height in pixels
  bool show18 = false;      // the 1.8-MHz band name
  std::string exchange;     // the compared exchange of the heading (CP932)
  std::vector<BandCode> bands;
  std::function<int(BandCode)> worked;  // 1 when the exchange was logged on the band
};

// Heading at y 0 ("  Freq." at x 0, "ﾏﾙﾁ%s QSO有無" at x = 6 h); then either a row per band
// (band text "%8s" and "   0" in the worked colour, or "   X" in the normal one) or, for a
// contest the window does not support, the two lines that say so.
PaintModel PaintOtherBandWindow(const OtherBandPaintInput& in);

}  // namespace qbx

namespace qbx {

class IniStore;

// What the other-band window needs of the entry view.
class IOtherBandWindowHost {
 public:
  virtual ~IOtherBandWindowHost() = default;
  virtual IniStore& Ini() = 0;
  // Vertical pixels per inch of the screen / 96.
  virtual double ScreenScale() const { return 1.0; }
  // The system window colour, or [QSOWinColor] Dialog when [QSOWinColor] System is 0.
  virtual ColorRef Background() const { return kSystemWindowColour; }
  virtual int ContestNo() const = 0;
  virtual bool Show18() const = 0;
  // The exchange the last marking compared (CP932).
  virtual std::string ExchangeText() const = 0;
  // 1 when the exchange was logged on the band.
  virtual int WorkedOnBand(BandCode band) const = 0;
  // The band settings (the band filter dialog without modes) on 23 flags by band code; true
  // after OK with the flags as ticked.
  virtual bool RunBandSettings(std::vector<int>& bandFlags) = 0;
  virtual void OnFontMulti() {}
  virtual void OnColorSettings() {}
};

}  // namespace qbx
