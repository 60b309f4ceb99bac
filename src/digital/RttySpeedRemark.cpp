#include "digital/RttySpeedRemark.h"

#include <cmath>
#include <cstdio>

#include "platform/Cp932.h"

namespace qbx {

std::string StripSpeedFromRemark(std::string_view remarks) {
  std::string text(remarks);
  if (text.size() < 5) return text;
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  const std::size_t bps = std::string_view(text).substr(0, end).rfind("bps");
  if (bps == std::string_view::npos) return text;
  std::size_t start = bps;
  while (start > 0 && ((text[start - 1] >= '0' && text[start - 1] <= '9') || text[start - 1] == '.')) --start;
  // A note that ended the text takes its trailing blanks along, so a note written again
  // does not push one more blank in front of itself each time.
  text.erase(start, (bps + 3 == end ? text.size() : bps + 3) - start);
  return text;
}

std::string AppendRttySpeedToRemark(std::string_view remarks, double baud) {
  std::string text = StripSpeedFromRemark(remarks);
  if (!text.empty() && text.back() != ' ') text += ' ';
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2fbps ", baud);
  text += buf;
  return CutCp932(text, kRemarksMax);
}

std::optional<double> RttyRemarkSpeed(int engine, ModeCode mode, int mmttySpeed100, bool mmvariWindow,
                                      double mmvariBaud) {
  if (engine == 1 && mode == kModeRTTY) {
    // No report yet (0) names no speed either.
    if (mmttySpeed100 == 4545 || mmttySpeed100 <= 0) return std::nullopt;
    return mmttySpeed100 / 100.0;
  }
  if (engine == 2 && mmvariWindow) {
    if (mode == kModeRTTY && std::fabs(mmvariBaud - 45.45) <= 0.001) return std::nullopt;
    if (!(mmvariBaud > 0)) return std::nullopt;
    return mmvariBaud;
  }
  return std::nullopt;
}

}  // namespace qbx
