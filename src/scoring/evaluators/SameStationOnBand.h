// The log walks of the Yamanashi (101) and high-school (42) rules: was the station, on this
// band, worked in another mode? Answered from the call index when it is in step with the log,
// else by walking the log from its first QSO.
#pragma once

#include <string_view>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"

namespace qbx {

class DupeIndex;

// 1 when a QSO of the log on `band` with a call that CompareCall finds equal to `call`
// (the log's call as stored, this call as typed) was made in a mode other than `mode`, else 0.
// A null log has no QSOs; a null index, or one out of step, means the plain walk.
int WorkedInOtherModeOnBand(const QsoList* log, const DupeIndex* index, std::string_view call, BandCode band,
                            ModeCode mode);
// The plain walk from the log's first QSO (the reference the index must equal).
int WorkedInOtherModeOnBandWalk(const QsoList& log, std::string_view call, BandCode band, ModeCode mode);

}  // namespace qbx
