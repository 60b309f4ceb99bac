#include "logio/LogCabrilloScoring.h"

#include <cstring>

namespace qbx {

std::int64_t LogCabrilloScoring::CountValidQsos() {
  std::int64_t n = 0;
  for (const CQsoData& q : log_()) n += q.GetDupeFlag() == 1 ? 0 : 1;
  return n;
}

std::int64_t LogCabrilloScoring::CountQtcs() {
  std::int64_t n = 0;
  for (const CQsoData& q : log_()) n += std::strstr(q.GetRemarks(), "[QTC") != nullptr ? 1 : 0;
  return n;
}

}  // namespace qbx
