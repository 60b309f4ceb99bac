// The byte work of a telnet session: the control-character filter of one received chunk, the
// line assembler that hands each whole line once, and the session's output text with its
// trimming from the top.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

// Received bytes are taken in chunks of at most this many bytes.
inline constexpr std::size_t kTelnetChunkBytes = 64;
// Lines shorter than this are shown but not handed to spot intake.
inline constexpr std::size_t kTelnetMinSpotLine = 33;
// Longer lines are handed cut to this length.
inline constexpr std::size_t kTelnetMaxSpotLine = 255;
// The output text's limit and the step of its trimming.
inline constexpr std::size_t kTelnetOutputLimit = 32767;
inline constexpr std::size_t kTelnetOutputTrim = 512;

// A line of the output text is broken after this many bytes without a line end.
inline constexpr std::size_t kTelnetShownLineMax = 1024;

// The display text of received chunks: BEL dropped (bells counted), BS steps back one character
// only when more than one character of this chunk is out, TAB a blank, FF CR LF, CR and LF
// kept, 32-127 kept. CP932 text stays: a double-byte character (also one split by a chunk
// edge) and a half-width kana are kept whole. Telnet commands (IAC and what it introduces) and
// every other byte are dropped. The text handed on never ends inside a character.
class TelnetTextFilter {
 public:
  std::string Filter(std::string_view chunk, int& bells);
  void Reset();

 private:
  enum class Command { kNone, kVerb, kOption, kSub, kSubIac };
  unsigned char lead_ = 0;  // a lead byte whose trail has not arrived yet
  Command command_ = Command::kNone;
};

// One chunk through a fresh filter (a lead byte at its end is dropped).
std::string FilterTelnetText(std::string_view chunk, int& bells);

// Breaks the shown text of a line that runs past kTelnetShownLineMax bytes without a line end
// (a CR LF goes in before the byte that would pass it, never inside a double-byte character),
// so that the output box never lays out a longer line again at every append. The text handed
// in is whole characters, as the filter hands it on.
class TelnetLineBreaker {
 public:
  std::string Break(std::string_view text);
  void Reset() { column_ = 0; }

 private:
  std::size_t column_ = 0;  // bytes since the last line end
};

// Frames filtered text into lines: a line ends at LF, CR LF or a lone CR, also when the CR and
// the LF arrive in different chunks. Lines of 33 bytes and more are handed on, cut to 255
// (never inside a double-byte character).
class TelnetLineAssembler {
 public:
  // Appends text; the whole lines it completes, in order.
  void Feed(std::string_view text, std::vector<std::string>& lines);
  // Forgets a partial line (at disconnect it is not handed on).
  void Reset();

 private:
  void EndLine(std::vector<std::string>& lines);
  std::string line_;       // at most 256 bytes are kept
  std::size_t length_ = 0;  // the whole line's length
  bool afterCr_ = false;
};

// The session's output text: appended to, trimmed 512 bytes from the top (a byte less where
// that would split a double-byte character) whenever the length plus 512 would exceed the limit.
class TelnetOutput {
 public:
  const std::string& text() const { return text_; }
  void Replace(std::string_view text);
  // Appends; the number of characters trimmed from the top.
  std::size_t Append(std::string_view text);
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace qbx
