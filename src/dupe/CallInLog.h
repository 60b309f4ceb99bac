// Whether a call was logged at all (any band, any mode), leaving out zero-point QSOs: the
// received-text scan asks it for every call-like word, so the call index answers while it is
// in step with the log, and the log is walked only when it is not.
#pragma once

#include <string_view>

#include "app/QsoList.h"

namespace qbx {

class DupeIndex;

// 1 when a QSO without the dupe mark has exactly this call (bytes compared as they are),
// else 0. index may be null or out of step (then the log is walked).
int IsCallInLog(const QsoList& log, const DupeIndex* index, std::string_view call);

}  // namespace qbx
