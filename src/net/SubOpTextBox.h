// The text of a Sub OP box that only grows by appending (the main station's chat box, the sub
// operator's receive box): appended texts in order, each plain or highlighted, never with a
// line break added. The box keeps itself under the control's text limit: while the limit is
// less than its length plus 512, its first 512 characters go (a double-byte character counts
// as one). Texts are CP932.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace qbx {

class SubOpTextBox {
 public:
  static constexpr std::size_t kLimit = 32767;  // characters
  static constexpr std::size_t kTrim = 512;

  struct Run {
    std::string text;
    bool highlight = false;
  };

  void Append(const std::string& text, bool highlight = false);
  void Clear();
  // The whole text, the runs joined.
  std::string Text() const;
  const std::deque<Run>& Runs() const { return runs_; }
  std::size_t Characters() const { return characters_; }
  // Moves on with every change (a window redraws when it differs).
  std::uint64_t Version() const { return version_; }

 private:
  // Drops the first n characters.
  void DropFront(std::size_t n);

  std::deque<Run> runs_;
  std::size_t characters_ = 0;
  std::uint64_t version_ = 0;
};

// Characters of a CP932 text, a double-byte character counted as one.
std::size_t Cp932Characters(const std::string& text);

}  // namespace qbx
