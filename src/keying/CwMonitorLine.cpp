#include "keying/CwMonitorLine.h"

namespace qbx {

void CwMonitorLine::MarkCwMonitorMessage(const std::string& text) {
  if (!IsCwMonitorOpen()) return;
  if (text.empty()) {
    line_.clear();
  } else {
    if (!line_.empty()) {
      if (winKeyer_ && winKeyer_()) line_ += ']';
      line_ += ' ';
    }
    line_ += '[';
  }
  FitAndShow();
}

void CwMonitorLine::AppendCwMonitorChar(char c) {
  if (!IsCwMonitorOpen()) return;
  if (c == '^') c = ']';
  else if (c == '_' || c == '`') c = ' ';
  line_ += c;
  FitAndShow();
}

// The newest characters stay: the line is cut from the left to its longest length, then until
// it is narrower than the box less 10 pixels.
void CwMonitorLine::FitAndShow() {
  if (line_.size() > kMaxLine) line_.erase(0, line_.size() - kMaxLine);
  if (window_.measure) {
    while (!line_.empty() && window_.measure(line_) >= boxWidth_ - 10) line_.erase(0, 1);
  }
  window_.show(line_);
}

}  // namespace qbx
