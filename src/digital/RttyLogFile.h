// The daily received-text log of the RTTY window, in the program folder.
#pragma once

#include <string>

#include "platform/Clock.h"

namespace qbx {

// "rtty%04d%02d%02d.txt" of the local date: rtty20240315.txt.
std::string RttyLogFileName(const TimeFields& local);

}  // namespace qbx
