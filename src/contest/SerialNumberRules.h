// The per-contest layouts of serial-numbered exchanges: where the serial stands in the sent
// and received boxes, what follows it, and the first exchange of a new log. One row per
// contest number; contests without a row of their own use the generic layout (report, then
// the serial, nothing after it).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/ModeCode.h"

namespace qbx {

enum class SerialLayout {
  kGeneric,        // report + serial
  kJa0Vhf,         // 15, 99: report + three-digit serial + tail
  kKcwa,           // 25: report + two-character code + serial, per band
  kTokaiMarathon,  // 70: report + serial, per band
  kIota,           // 38, 145: report + serial + IOTA reference
  kBartgHf,        // 89: report + serial, blank, second word
  kWae,            // 141, 164: report + serial, QTC-only records keep the serial
  kCwOpenOld,      // 149: report + serial + tail from the first letter
  kBartgSprint,    // 150: the serial alone
  kCwOpen,         // 162: serial + tail from the first letter
  kVolta,          // 168: report + serial + zone (" 25")
  kUkraine,        // 222: two letters + serial
  kJagX,           // 224, 239: report + "X" + serial
  kJag233,         // 233: report + serial; a text ending "M" carries no serial
};

// The layout of a contest (numbers outside 0-254 get the generic one).
SerialLayout SerialLayoutOf(int contestNo);

// The first sent exchange of a new log in a serial contest (the box empty). The report is
// empty in contests without one. Contests 25 and 70 number per band and are not served here.
std::string FirstSerialExchange(int contestNo, ModeCode mode, bool noReport);

// "%03d" of a serial: at least three digits with leading zeros, larger numbers in full.
std::string FormatSerial(std::int64_t number);
// The leading decimal digits of a text as a number (0 when there are none); very long digit
// runs are held to a large bound instead of overflowing.
std::int64_t ReadLeadingSerial(std::string_view text);

}  // namespace qbx
