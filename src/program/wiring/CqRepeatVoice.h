// The rig voice-memory play time a repeated CQ waits for in the program now (tenths of a
// second): the end timer's and the SO2R console's countdowns add it to the interval.
#pragma once

namespace qbx {

struct ProgramParts;

int CqRepeatVoiceTenthsNow(const ProgramParts& p);

}  // namespace qbx
