// What choosing a contest sets up: the band range the entry is forced into, a forced mode,
// the received-serial kind, the dupe mode, the point values per band, the score factor, the
// sent exchange written for all bands, the lookup window's zone mode and the few
// contest-specific steps (a contest record's set-up part).
#pragma once

#include <array>
#include <cstdint>

#include "app/BandCode.h"

namespace qbx {

// A band outside the allowed range is replaced: below `lowest` by `lowTo`, above `highest`
// by `highTo`; `always` replaces every band. -1 marks an unused limit. "Above" and "below"
// follow the band-code order, so 136 kHz (code 22) is above every other band.
struct BandRule {
  int lowest = -1;
  int lowTo = -1;
  int highest = -1;
  int highTo = -1;
  int always = -1;

  BandCode Apply(BandCode band) const;
  bool Empty() const { return lowest < 0 && highest < 0 && always < 0; }
};

using PointValues = std::array<int, kBandCount>;  // band-code order
struct PointTables {
  PointValues phone{};  // per QSO in a phone mode (IsPhoneMode)
  PointValues other{};  // per QSO in any other mode
};

enum class SentExchangeRule : std::uint8_t {
  kNone,
  kOwnCqZone,   // [MYLOC] WWZONE as "%d" to [UrCnum] of every band
  kOwnItuZone,  // [MYLOC] ITUZONE as "%d"
};

// Contest-specific steps of the setup.
enum ContestSetupEffect : std::uint32_t {
  kEffectRecountEachMode = 1u << 0,  // recount 28 MHz once per mode CW, RTTY, SSB, FM, AM
  kEffectResetNameTable = 1u << 1,   // the loaded multiplier name table is read again
  kEffectSent599 = 1u << 2,          // the sent box shows "599"
  kEffectGridSquare = 1u << 3,       // sent box gets the own grid square, a bare report is
                                     // removed from the received box
  kEffectClearBoxes = 1u << 4,       // both exchange boxes are emptied
  kEffectUserFile = 1u << 5,         // a user-defined contest: its file is chosen and read
};

constexpr int kSettingFromUserFile = -2;  // dupe mode and score factor of 14 and 16
constexpr int kSettingUnchanged = -1;     // zone mode of most contests

// A band rule replacing the bands above `highest` by `to`.
constexpr BandRule CapBandsAbove(int highest, int to) { return {-1, -1, highest, to, -1}; }
// A band rule replacing the bands below `lowest` by `to`.
constexpr BandRule RaiseBandsBelow(int lowest, int to) { return {lowest, to, -1, -1, -1}; }
// A band rule replacing every band by `band`.
constexpr BandRule AlwaysBand(int band) { return {-1, -1, -1, -1, band}; }

struct ContestSetupSpec {
  BandRule band{};
  int forcedMode = -1;  // ModeCode, -1 none
  int serialKind = 0;   // 0 none, 1 serial, 2 serial when the text is all digits (SMode 1)
  int dupeMode = 0;     // 0, 1 or kSettingFromUserFile
  // Point values; null means 1 everywhere (user contests: 1, then the file's directives).
  const PointTables* points = nullptr;
  int pointTwice = 0;  // [Point] twice (score factor minus one) or kSettingFromUserFile
  SentExchangeRule sent = SentExchangeRule::kNone;
  int zoneMode = kSettingUnchanged;  // [CurrentData] QRZQBXWW
  std::uint32_t effects = 0;         // ContestSetupEffect bits
  // The operation that carries the contest's own step, or null (WriteSentNumberAllBands,
  // RecalcBandPoints, ReadUserContestPoints ...).
  const char* function = nullptr;
};

}  // namespace qbx
