// The calls of a list of QSOs in order, for comparing a log with the calls expected in it.
#pragma once

#include <string>
#include <vector>

#include "app/QsoList.h"

namespace qbx::test {

inline std::vector<std::string> CallsOf(const QsoList& list) {
  std::vector<std::string> out;
  for (const CQsoData& q : list) out.emplace_back(q.GetCall());
  return out;
}

}  // namespace qbx::test
