// Decoding of what the radios report: the frequency fields of every family, the transverter
// rule and the mode tables. Pure functions on the bytes of one frame; the parsers build on
// them. A field that holds no number decodes to the empty text (unknown frequency).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rig/RigModels.h"

namespace qbx {

// A rig's transverter: when on, a report on `band` (or on any band when `band` is -1) is
// shifted by `offsetMhz`.
struct RigTransverter {
  int on = 0;
  int band = -1;
  double offsetMhz = 0.0;
};

// The transverter rule applied to f (MHz), formatted "%5.6f". The band is judged on the
// reported frequency.
std::string FormatRigFrequency(double mhz, const RigTransverter& trv);

// The frequency of a CI-V frame (to-address, from-address, command, BCD bytes least
// significant pair first, FD). Four bytes for the IC-731, six for the IC-905 from 10 GHz.
// Empty when the frame holds no frequency bytes or they are no number.
std::string DecodeIcomFrequency(std::span<const std::uint8_t> frame, IcomFrequencyWidth width,
                                const RigTransverter& trv);

// An ASCII frequency field: `chars` characters from `start`, a point after `mhzDigits` of
// them, cut at the first character that is not part of a number.
struct AsciiFrequencyForm {
  int chars;
  int mhzDigits;
};
inline constexpr AsciiFrequencyForm kJrcFrequency{9, 2};
inline constexpr AsciiFrequencyForm kTenTecFrequency{9, 2};
inline constexpr AsciiFrequencyForm kKenwoodFrequency{12, 5};
inline constexpr AsciiFrequencyForm kYaesu8DigitFrequency{9, 2};
inline constexpr AsciiFrequencyForm kFt991Frequency{10, 3};
std::string DecodeAsciiFrequency(std::string_view text, std::size_t start, AsciiFrequencyForm form,
                                 const RigTransverter& trv);

// The value of a frequency text (0 for the empty text).
double RigFrequencyValue(std::string_view text);

// The texts the operator gives the data modes of the TS-990 and the Yaesu ASCII rigs.
struct RigDataModeTexts {
  std::string kenwoodLsb[3] = {"PSK", "PSK", "PSK"};
  std::string kenwoodUsb[3] = {"FT8", "FT8", "FT8"};
  std::string yaesuLsb = "PSK";
  std::string yaesuUsb = "FT8";
};

// Mode tables; the empty text for a code they do not know.
std::string IcomModeToText(std::uint8_t code);
std::string JrcModeToText(char code);
std::string TenTecModeToText(char code);
std::string KenwoodModeToText(char code);
std::string Ts990ModeToText(char code, const RigDataModeTexts& texts);
std::string YaesuModeToText(char code, const RigDataModeTexts& texts);

// A status block of the Yaesu binary rigs: frequency text (transverter applied) and mode.
struct YaesuStatusReadout {
  bool ok = false;  // false: the block is too short for the model
  std::string freqText;
  std::string modeText;
  std::string vfoText;  // "0" for the FT-1000 and FT-1021
};
// 5-byte family: the FT-1000MP's 16-byte block, else the 5-byte reply (10-Hz BCD + mode).
// digRtty non-zero reads the data mode as "PSK".
YaesuStatusReadout DecodeYaesuStatus(std::span<const std::uint8_t> block, std::string_view model,
                                     int digRtty, const RigTransverter& trv);
// Old 5-byte family: FT-100, FT-920, FT-1000/FT-1021, else the FT-900 layout.
YaesuStatusReadout DecodeYaesuOldStatus(std::span<const std::uint8_t> block, std::string_view model,
                                        const RigTransverter& trv);

// The bytes of a frame as "%02x " each, at most 15 (the unknown-data boxes).
std::string RigBytesForBox(std::span<const std::uint8_t> frame);

}  // namespace qbx
