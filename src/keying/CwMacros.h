// The message macros: a stored CW message with its $-macros turned into the text the keyer
// sends (at most 255 characters, the last of them the one end marker '^'), with the markers
// the keyer acts on: the call checkpoint after the call, the prosign marker, the end marker.
// A pure function of the message, the view's boxes and state at send time, the settings and
// the countdowns that live from one message to the next.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/ModeCode.h"

namespace qbx {

// [CW] keys and texts the macros read.
struct CwMacroSettings {
  int zeroCode = 0;         // 0CODE: '0' inside numbers: 0 "0", 1 "T", 2 "O"
  int leadingZeroCode = 0;  // 001_0CODE: leading zeros of a serial: 0 "0", 1 left out, 2 "T", 3 "O"
  int oneToA = 0;           // 1toA_conv
  int nineToN = 0;          // 9toN_conv
  int spaceAdd = 0;         // SPACE_ADD
  int spaceHalf = 0;        // SPACE_HALF: the separator is '_' (short pause), else a space
  int gm = 0, ga = 12, ge = 18;  // GM, GA, GE: local hours of the greetings
  int daNumMax = 2;         // DA_NUM_MAX
  int dbNumMax = 5;         // DB_NUM_MAX
  std::string daText;       // the $a text (CW_DA)
  std::string dbText;       // the $b text (CW_DB)
  std::string eText;        // the $e text (CW_DE)
  bool winKeyer = false;    // the WinKeyer takes a prosign as marker and both characters
};

// What the macros read of the view when the message starts (CP932 texts).
struct CwMacroView {
  std::string call;   // Call box
  std::string rcvd;   // received-exchange box
  std::string sent;   // sent-exchange box
  std::string ownCall;
  int contest = 0;
  ModeCode mode = 0;
  int serialMode = 0;
  int localHour = -1;            // -1 unknown
  std::string workedBeforeCall;  // the call the dupe check left pending
  int callConfirmed = 1;         // 0 when the CQ sequence found the call corrected
  // $e: true when the exchange check of the boxes fails.
  std::function<bool()> exchangeInvalid;
};

// Kept from one message to the next.
struct CwMacroState {
  int daCountdown = 2;
  int dbCountdown = 5;
  int workedBeforeSent = 0;
};

struct CwExpansion {
  std::string text;        // ends in '^'
  std::string callAtSend;  // the call $c or $f sent
  std::string prosign;     // the elements of the $j prosign
};

inline constexpr std::size_t kMaxCwText = 255;  // with the end marker

CwExpansion ExpandCwMacros(std::string_view message, const CwMacroView& view, const CwMacroSettings& settings,
                           CwMacroState& state);

// A QTC line with the cut-zero rule: unless the line starts with 'Q', every '0' among its
// first four characters and of its last word follows 0CODE (no macros are involved).
std::string CutZerosOfQtcLine(std::string text, int zeroCode);

// Deletes the first "$d" of a text of three or more characters, and a space after it.
std::string RemoveDupeMacro(std::string text);

}  // namespace qbx
