/*
 * Replaces a band that a contest does not allow by the one its rule names.
 */
#include "contest/rules/ContestSetupSpec.h"

namespace qbx {

// The fixed band is tested first and overrides both limits. A rule made by CapBandsAbove(8, 8)
// turns 136 kHz (code 22) into 28 MHz (code 8) and leaves code 3 alone; an empty rule returns the
// band unchanged.
BandCode BandRule::Apply(BandCode band) const {
  if (always >= 0) return static_cast<BandCode>(always);
  // The replacement is returned as it stands and not tested against the upper limit, so lowTo has
  // to be an allowed band itself.
  if (lowest >= 0 && band < lowest) return static_cast<BandCode>(lowTo);
  if (highest >= 0 && band > highest) return static_cast<BandCode>(highTo);
  return band;
}

}  // namespace qbx
