// The band the entry form is on once a contest is chosen: a test that checks or scores a QSO
// "on the form's band" takes this one, so that the QSO is on a band the contest uses.
#pragma once

#include "app/BandCode.h"
#include "contest/ContestSetupTable.h"

namespace qbx {

inline BandCode ContestBand(int contest, BandCode formBand = kBand7) {
  return ContestSetup(contest).band.Apply(formBand);
}

}  // namespace qbx
