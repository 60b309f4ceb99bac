/*
 * Builds the whole text in one string, in a single pass that numbers each QSO by its place in the
 * log.
 */
#include "logio/LogText.h"

#include <cstdio>

namespace qbx {

std::string LogTextOf(const QsoList& log, bool withRemarks, bool show18) {
  std::string out;
  // Only an estimate that saves regrowth, at 80 or 120 bytes per QSO; longer lines still fit.
  out.reserve(32 + log.size() * (withRemarks ? 120 : 80));
  char number[32];
  std::snprintf(number, sizeof number, "Worked %4zu stations\n\n", log.size());
  out += number;
  std::size_t n = 0;
  for (const CQsoData& q : log) {
    std::snprintf(number, sizeof number, "%4zu ", ++n);
    out += number;
    out += q.FormatQsoLine(false, true, show18);
    if (withRemarks) {
      out += ' ';
      out += q.GetRemarks();
    }
    out += '\n';
  }
  return out;
}

}  // namespace qbx
