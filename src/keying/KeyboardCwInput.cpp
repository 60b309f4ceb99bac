#include "keying/KeyboardCwInput.h"

namespace qbx {

void KeyboardCwInput::Open() {
  line_.clear();
  collecting_ = false;
  prosign_.clear();
  keyer_.StartKeyboardCw();
}

void KeyboardCwInput::Close() { keyer_.StopKeyboardCw(); }

// The line holds at most kMaxLine characters; a further one takes the place of the last.
void KeyboardCwInput::Append(char c) {
  if (line_.size() >= kMaxLine) line_.back() = c;
  else line_ += c;
}

void KeyboardCwInput::TypeChar(unsigned char c) {
  if (c < 0x20 || c > 0x7E) return;
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');  // the box is upper case
  if (collecting_) {
    prosign_ += static_cast<char>(c);
    if (prosign_.size() < 2) return;
    collecting_ = false;
    for (char p : std::string("$j") + prosign_) Append(p);
    if (!lineMode_) {
      keyer_.QueueKeyboardCwProsign(static_cast<unsigned char>(prosign_[0]), static_cast<unsigned char>(prosign_[1]));
      line_.clear();
    }
    prosign_.clear();
    return;
  }
  if (c == '^') {
    collecting_ = true;
    prosign_.clear();
    return;
  }
  Append(static_cast<char>(c));
  if (!lineMode_) {
    keyer_.QueueKeyboardCwChar(c);
    line_.clear();
  }
}

void KeyboardCwInput::Backspace() {
  if (!line_.empty()) line_.pop_back();
}

void KeyboardCwInput::Enter() {
  if (!lineMode_ || line_.empty()) return;
  if (keyer_.IsKeyerReady() != 1) return;  // the line waits for a later Enter
  keyer_.SendCwWhenIdle(line_);
  line_.clear();
}

void KeyboardCwInput::Stop() {
  keyer_.StopKeyboardSending();
  line_.clear();
  collecting_ = false;
  prosign_.clear();
}

}  // namespace qbx
