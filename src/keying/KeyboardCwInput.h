// What the keyboard CW window does with the keys the operator types: in character mode each
// character (or prosign) goes into the keyer's keyboard ring as soon as it is typed; in line
// mode the characters collect in the window's line, and Enter sends the line as a message once
// the keyer is ready. '^' starts a prosign made of the next two characters.
#pragma once

#include <string>

#include "keying/CwKeyer.h"

namespace qbx {

class KeyboardCwInput {
 public:
  static constexpr std::size_t kMaxLine = 2047;

  explicit KeyboardCwInput(CwKeyer& keyer) : keyer_(keyer) {}

  // The window opened: the ring and the line are emptied and the keyer keys the ring.
  void Open();
  // The window went: the keyer stops reading the ring.
  void Close();
  // [Settings] cwkeyEnter: true sends on Enter.
  void SetLineMode(bool on) { lineMode_ = on; }
  bool LineMode() const { return lineMode_; }

  // A typed character 0x20-0x7E (others are ignored; letters count as upper case).
  void TypeChar(unsigned char c);
  void Backspace();
  void Enter();
  // The stop button and Esc: keying stops, the ring and the line are emptied.
  void Stop();

  const std::string& Line() const { return line_; }

 private:
  void Append(char c);

  CwKeyer& keyer_;
  bool lineMode_ = false;
  std::string line_;
  bool collecting_ = false;  // '^' typed: a prosign's two characters are collected
  std::string prosign_;
};

}  // namespace qbx
