// The two-transmitter marks "TX:0" / "TX:1" in a QSO's remarks.
#pragma once

#include <string>

#include "app/QsoData.h"

namespace qbx {

// Adds "TX:<tx>" to a remarks text, after a blank unless it is empty or ends with one; the
// result is cut to 49 bytes (never inside a double-byte character).
std::string AppendTxMark(const std::string& remarks, int tx);

// Puts the mark of transmitter 0 or 1 into the QSO's remarks: nothing when its own mark is
// there, the other mark replaced, else added as above; cut to 49 bytes. Other transmitter
// numbers change nothing.
void SetTxMarkInRemarks(CQsoData& qso, int tx);

}  // namespace qbx
