/*
 * Gathers bytes into line_ and finished lines into block_, both kept between Feed calls, so a
 * reply may arrive in pieces of any size.
 */
#include "platform/HamlibReplyFramer.h"

namespace qbx {

std::vector<std::vector<std::string>> HamlibReplyFramer::Feed(std::string_view bytes, bool& garbage) {
  garbage = false;
  std::vector<std::vector<std::string>> done;
  for (char c : bytes) {
    if (c != '\n') {
      line_ += c;
      if (line_.size() > kHamlibMaxLine) {
        // Blocks completed earlier in this call are still returned, but the remaining input bytes
        // are dropped unread.
        garbage = true;
        Reset();
        return done;
      }
      continue;
    }
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    const bool last = line_.rfind("RPRT", 0) == 0;
    block_.push_back(std::move(line_));
    // A moved-from string has an unspecified value, so it is cleared before reuse.
    line_.clear();
    if (last) {
      done.push_back(std::move(block_));
      block_.clear();
    } else if (block_.size() >= kHamlibMaxLines) {
      garbage = true;
      Reset();
      return done;
    }
  }
  return done;
}

void HamlibReplyFramer::Reset() {
  line_.clear();
  block_.clear();
}

}  // namespace qbx
