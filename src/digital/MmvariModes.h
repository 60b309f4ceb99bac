// The multi-mode modem's six modes (a button name, an engine mode text and a speed each, kept
// in [MMVARI]), the entry form's mode of an engine mode text, the speeds offered per mode, the
// display width and its left edge, and the texts of the engine's error codes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ModeCode.h"

namespace qbx {

class IniStore;

constexpr int kMmvariModeCount = 6;

// The [MMVARI] keys of one mode and the values shown when a key is absent.
struct MmvariModeKeys {
  const char* nameKey;
  const char* nameDefault;
  const char* modeKey;
  const char* modeDefault;
  const char* speedKey;
  const char* speedDefault;
};

struct MmvariModeParams {
  std::string name;
  std::string engineMode;
  double speed = 0;
};

// A stored mode index as the window uses it: one outside 0-5 (an edited settings file) is 0.
int SaneMmvariModeIndex(int index);
// The keys of a mode index (an index outside 0-5 gives mode 0's).
const MmvariModeKeys& MmvariModeKeysOf(int index);
// The stored name, engine mode and speed of a mode index (the speed text read as a number;
// an empty or non-numeric text is 0).
MmvariModeParams MmvariModeParamsOf(const IniStore& ini, int index);

// The entry form's mode of an engine mode text (exact, case-sensitive; any other text RTTY).
ModeCode MmvariModeTextToModeCode(std::string_view text);
// The speeds in baud an engine mode of this mode code offers (none for other codes).
std::vector<double> MmvariSpeedChoices(ModeCode code);

// The spectrum display for width index 0-3 around the receive carrier: its width, its left
// edge and the width button (0-3) shown pressed. Nothing for another index.
struct MmvariDisplayWidth {
  int width = 0;
  int left = 0;
  int button = 0;
};
std::optional<MmvariDisplayWidth> MmvariFftWidth(int index, int rxCarrier);

// The text of an engine error code.
std::string MmvariErrorText(int code);

// A number at the front of a text as the C library reads it (0 when there is none).
double MmvariNumber(std::string_view text);
int MmvariInteger(std::string_view text);

}  // namespace qbx
