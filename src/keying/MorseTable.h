// The Morse element table: for every character code a string of element codes, looked up by
// the unsigned byte (CP932: half-width katakana are single bytes and take the Wabun rows).
#pragma once

#include <string_view>

namespace qbx {

// Element codes of the keyer's chain.
namespace cw_element {
inline constexpr char kDot = '1';
inline constexpr char kDash = '3';
inline constexpr char kLetterSpace = '4';
inline constexpr char kEnd = '5';
inline constexpr char kFastToggle = '6';
inline constexpr char kSlowToggle = '7';
inline constexpr char kShortPause = '8';
}  // namespace cw_element

// Marker characters inside a text to send.
inline constexpr unsigned char kProsignMarker = 0x1F;   // the joined prosign elements follow
inline constexpr unsigned char kCallCheckpoint = 0x60;  // the call box is read again here
inline constexpr char kEndOfMessage = '^';

struct MorseElementTable {
  // The elements of a character; codes below 0x20 (the prosign marker too: its elements come
  // from the keyer) are characters without a code and give a letter space only.
  static std::string_view Lookup(unsigned char c);
};

}  // namespace qbx
