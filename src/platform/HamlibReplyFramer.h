// Hamlib's daemons (rigctld, rotctld) answer each command in the extended form ("+" before the
// command letter) with a block of lines closed by one that starts "RPRT". This cuts their byte
// stream into such blocks: lines end at LF (a CR before it dropped). A line longer than
// kHamlibMaxLine, or a block of more than kHamlibMaxLines lines without RPRT, is garbage: Feed
// says so and drops what it holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

inline constexpr std::size_t kHamlibMaxLine = 256;
inline constexpr std::size_t kHamlibMaxLines = 16;

class HamlibReplyFramer {
 public:
  // The blocks completed by these bytes; `garbage` set when the stream could not be framed.
  std::vector<std::vector<std::string>> Feed(std::string_view bytes, bool& garbage);
  void Reset();

 private:
  std::string line_;
  std::vector<std::string> block_;
};

}  // namespace qbx
