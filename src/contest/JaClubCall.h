// Japanese club and special-event calls (marked in the QSOs of some domestic contests).
#pragma once

#include <string_view>

namespace qbx {

// 1 when the call (read through its dupe key, so JA1YAA/1 counts as JA1YAA) is a special
// event station (8J..., 8N...), a league station (JA + digit + RL) or a club station (the
// suffix after the area digit starts with Y or Z and has three characters or more); else 0.
int IsJaClubOrSpecialCall(std::string_view call);

}  // namespace qbx
