// The log text: "Worked %4d stations", an empty line, then every QSO of the log numbered
// from 1 in its list line (local time, sent exchange first), with or without its remarks.
#pragma once

#include <string>

#include "app/QsoList.h"

namespace qbx {

// The text with "\n" line ends (the text writer makes them CR LF).
std::string LogTextOf(const QsoList& log, bool withRemarks, bool show18);

}  // namespace qbx
