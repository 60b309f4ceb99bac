// Small builders for dupe tests: QSO records, and local and UTC instants (support/TestTime.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "app/QsoList.h"
#include "support/TestTime.h"

namespace qbx::test {

inline CQsoData MakeQso(std::string_view call, BandCode band, ModeCode mode, std::int64_t time,
                        std::string_view rcvd = "", std::string_view remarks = "") {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(band);
  q.SetMode(mode);
  q.SetTime(time);
  q.SetRcvd(rcvd);
  q.SetRemarks(remarks);
  return q;
}

}  // namespace qbx::test
