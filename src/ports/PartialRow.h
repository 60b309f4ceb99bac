// One row of the partial-check window, as the search fills it and the entry view reads it.
#pragma once

#include <string>

namespace qbx {

// One row of the window: mark, Call, Number, Freq, Mode, Date Time, Rem.
struct PartialRow {
  std::string mark, call, number, freq, mode, dateTime, remark;
  bool operator==(const PartialRow&) const = default;
};

}  // namespace qbx
