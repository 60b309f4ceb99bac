// Value encodings shared by the CAT commands: frequency fields of every family, the CI-V
// keyer-speed value, OmniRig mode flags, the digital-mode index rule and the hexadecimal
// command texts the operator types. Pure functions.
//
// Frequencies: the number of units (Hz, or 10 Hz for the Yaesu binary families) is the
// product in double rounded half away from zero, so a tie gives the same bytes on every
// runtime. A frequency whose units do not fit the form's digits is not sendable: the encoders
// answer false and the writer sends nothing (more digits would break the frame, fewer would
// tune the radio elsewhere).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/BandCode.h"
#include "rig/RigModels.h"

namespace qbx {

using RigBytes = std::vector<std::uint8_t>;
// The bytes of a command text.
inline RigBytes RigBytesOf(std::string_view text) { return RigBytes(text.begin(), text.end()); }

// Units of a frequency in MHz (unitsPerMhz 1e6 for Hz, 1e5 for 10 Hz) when they fit `digits`
// decimal digits; false for negative, non-finite or too large values.
bool FrequencyUnits(double mhz, double unitsPerMhz, int digits, long long& units);

// Units printed with leading zeros to exactly `digits` digits ("%0*.0f" of the product);
// false when not sendable (out untouched).
bool FormatFrequencyDigits(double mhz, double unitsPerMhz, int digits, std::string& out);

// CI-V: Hz as 10 decimal digits packed two per byte, least significant pair first.
bool EncodeIcomFrequency5(double mhz, std::array<std::uint8_t, 5>& out);
// CI-V: Hz as 12 digits in six bytes (IC-905 from 10 GHz up).
bool EncodeIcomFrequency6(double mhz, std::array<std::uint8_t, 6>& out);
// CI-V: Hz as 8 digits in four bytes (IC-731).
bool EncodeIcomFrequency4(double mhz, std::array<std::uint8_t, 4>& out);
// The frequency field of a CI-V set-frequency command for a rig of the given width.
bool EncodeIcomFrequency(double mhz, IcomFrequencyWidth width, RigBytes& out);

// Yaesu binary families: 10-Hz units as 8 digits packed two per byte.
enum class DigitOrder { kMostSignificantFirst, kLeastSignificantFirst };
bool EncodeYaesuTenHzFrequency(double mhz, DigitOrder order, std::array<std::uint8_t, 4>& out);

// OmniRig's frequency property: whole Hz in a signed 32-bit integer (below 2147.483648 MHz).
bool OmniRigFrequencyHz(double mhz, std::int32_t& hz);

// The CI-V keyer-speed value: speed = 1200 / element length (ms), limited to the range
// [ICOMkeyerSpeedmin, ICOMkeyerSpeedmax] and scaled to 0-255; hundreds (0-2) and the other
// two digits in BCD. With max not above min the value is 0.
struct IcomKeyerSpeedBcd {
  std::uint8_t hundreds = 0;
  std::uint8_t bcd = 0;
};
IcomKeyerSpeedBcd GetIcomKeyerSpeedBcd(int elementMs, int speedMin, int speedMax);

// Words per minute of a keyer element length (1200 / ms); 0 for a length that is not positive.
int KeyerSpeedWpm(int elementMs);

// OmniRig mode flags.
namespace omnirig_mode {
constexpr std::uint32_t kCwUpper = 0x00800000;
constexpr std::uint32_t kCwLower = 0x01000000;
constexpr std::uint32_t kSsbUpper = 0x02000000;
constexpr std::uint32_t kSsbLower = 0x04000000;
constexpr std::uint32_t kDataUpper = 0x08000000;
constexpr std::uint32_t kDataLower = 0x10000000;
constexpr std::uint32_t kAm = 0x20000000;
constexpr std::uint32_t kFm = 0x40000000;
}  // namespace omnirig_mode

// [RIGCTL] RIG_OMNI_CW_RIG_USB_RIG1 / _RIG2: CW is set as CW upper (1) or CW lower.
struct OmniRigCwSides {
  int cwUpperRig1 = 1;
  int cwUpperRig2 = 1;
};

// The OmniRig mode flag for a rig mode code (0-25, 50 LSB, 51 USB, 52-57 data modes, FFFF
// none) on a band, for rig 1 or 2.
std::uint32_t ModeToOmniRigMode(int modeCode, BandCode band, int rig, const OmniRigCwSides& cw);
// The mode text of OmniRig flags ("CW", "USB", "LSB", "FM", "AM", "RTTY"; empty for none).
std::string OmniRigModeToText(std::uint32_t flags);

// Index of the digital-mode settings lists: 0-25 the mode codes, 26-33 the rig modes 50-57.
int DigitalModeIndexToCode(int index);

// True for an empty text or an even number of hexadecimal digits.
bool IsHexText(std::string_view text);
// The bytes of a hex text (pairs, high digit first); empty when the text is not hex.
RigBytes HexTextToBytes(std::string_view text);

// A user command text split into at most five words at blanks and commas (each word at most
// 255 characters); count is the position of the last non-empty word.
struct CommandWords {
  std::array<std::string, 5> words;
  int count = 0;
};
CommandWords SplitCommandWords(std::string_view text);

}  // namespace qbx
