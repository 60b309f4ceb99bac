/*
 * Turns the fields of a radio's reply into display texts. Each frequency decoder brings its field
 * to a number in MHz, either by building a decimal text that LeadingNumber parses or by scaling a
 * binary integer, and ends in FormatRigFrequency, the one place where the transverter shift is
 * applied. Failure travels as an empty text; the two status decoders also report through ok
 * whether the block was long enough. The mode tables are independent lookups, with CommonAsciiMode
 * as the shared fallback of the ASCII ones.
 */
#include "rig/RigReplyDecoding.h"

#include <charconv>
#include <cstdio>

#include "app/BandCode.h"

namespace qbx {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number of a text (digits with at most one point); false when it has no digit.
bool LeadingNumber(std::string_view text, double& value) {
  std::size_t end = 0;
  bool point = false, digit = false;
  for (; end < text.size(); ++end) {
    const char c = text[end];
    if (IsDigit(c)) {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // A lone point passes the scan above but is no number. Signs and spaces end the scan at once, so
  // a text that starts with one fails here too.
  if (!digit) return false;
  const auto r = std::from_chars(text.data(), text.data() + end, value);
  return r.ec == std::errc();
}

char HexDigit(unsigned v) { return "0123456789abcdef"[v & 15]; }

// BCD bytes hold decimal digits only: a field with any other digit is no frequency.
bool IsBcd(std::span<const std::uint8_t> bytes) {
  for (std::uint8_t b : bytes) {
    if ((b >> 4) > 9 || (b & 15) > 9) return false;
  }
  return true;
}

std::string DecodeFromNumberText(std::string_view text, double scale, const RigTransverter& trv) {
  double f = 0.0;
  if (!LeadingNumber(text, f)) return {};
  return FormatRigFrequency(f * scale, trv);
}

// The caller must have checked that from + count lies inside the block. More than four bytes would
// push the first ones out of the 32-bit result.
std::uint32_t BigEndian(std::span<const std::uint8_t> b, std::size_t from, std::size_t count) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < count; ++i) v = (v << 8) | b[from + i];
  return v;
}

}  // namespace

std::string FormatRigFrequency(double mhz, const RigTransverter& trv) {
  // Only the value 1 switches the shift on. With an offset of 116, a report of 28.5 on the
  // matching band becomes 144.500000.
  if (trv.on == 1 && (trv.band == -1 || trv.band == static_cast<int>(FrequencyToBand(mhz)))) {
    mhz += trv.offsetMhz;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%5.6f", mhz);
  return buf;
}

std::string DecodeIcomFrequency(std::span<const std::uint8_t> frame, IcomFrequencyWidth width,
                                const RigTransverter& trv) {
  // Frequency bytes: index 3 up to the byte before FD.
  if (frame.size() < 5) return {};
  // The last frequency byte sits just before FD, so bytes 3 to last are last - 2 bytes. The size
  // check above guarantees at least one.
  const std::size_t last = frame.size() - 2;
  if (!IsBcd(frame.subspan(3, last - 2))) return {};
  std::string text;
  // The most significant pair comes last in the frame, so the loop runs backwards. Bytes 00 40 07
  // 14 00 become 0014.074000. It ends at index 3, so the unsigned index cannot wrap.
  for (std::size_t i = last, written = 0; i >= 3; --i) {
    text += HexDigit(frame[i] >> 4);
    text += HexDigit(frame[i]);
    if (++written == 2 && i > 3) text += '.';
  }
  // The point is always put after four digits, which is right for five bytes only. Four bytes 00
  // 40 07 14 read 1407.4000 and need 0.01; six bytes for 10368.1 MHz read 0103.68100000 and need
  // 100. A six-byte frame is 3 + 6 + 1 = 10 bytes long.
  double scale = 1.0;
  if (width == IcomFrequencyWidth::kFourBytes) {
    scale = 0.01;
  } else if (width == IcomFrequencyWidth::kSixBytesAbove10GHz && frame.size() == 10) {
    scale = 100.0;
  }
  return DecodeFromNumberText(text, scale, trv);
}

std::string DecodeAsciiFrequency(std::string_view text, std::size_t start, AsciiFrequencyForm form,
                                 const RigTransverter& trv) {
  // This check also keeps substr from throwing when start lies beyond the end.
  if (start >= text.size()) return {};
  std::string field(text.substr(start, static_cast<std::size_t>(form.chars)));
  // With the Kenwood form, the field 00014074000; becomes 00014.074000; and the semicolon ends the
  // number, giving 14.074. A field no longer than the MHz digits gets no point and is read as
  // whole MHz.
  if (field.size() > static_cast<std::size_t>(form.mhzDigits)) {
    field.insert(static_cast<std::size_t>(form.mhzDigits), 1, '.');
  }
  return DecodeFromNumberText(field, 1.0, trv);
}

// Leading spaces are dropped first because LeadingNumber would stop at them and find no digit.
double RigFrequencyValue(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  double f = 0.0;
  return LeadingNumber(text, f) ? f : 0.0;
}

std::string IcomModeToText(std::uint8_t code) {
  switch (code) {
    case 0x00: return "LSB";
    case 0x01: return "USB";
    case 0x02: return "AM";
    case 0x03: return "CW";
    case 0x04: case 0x08: return "RTTY";
    case 0x05: return "FM";
    case 0x07: return "CW-R";
    case 0x12: case 0x13: return "PSK";
    case 0x17: return "D-STAR";
    case 0x23: return "ATV";
    default: return {};
  }
}

std::string JrcModeToText(char code) {
  switch (code) {
    case '0': return "RTTY";
    case '1': return "CW";
    case '2': return "USB";
    case '3': return "LSB";
    case '4': return "AM";
    case '5': return "FM";
    default: return {};
  }
}

std::string TenTecModeToText(char code) {
  switch (code) {
    case '0': return "USB";
    case '1': return "LSB";
    case '2': case '3': return "CW";
    case '4': return "AM";
    case '5': return "FM";
    default: return {};
  }
}

namespace {
// The characters 1-7 and 9, alike in the three ASCII families.
std::string CommonAsciiMode(char code) {
  switch (code) {
    case '1': return "LSB";
    case '2': return "USB";
    case '3': case '7': return "CW";
    case '4': return "FM";
    case '5': return "AM";
    case '6': case '9': return "RTTY";
    default: return {};
  }
}
}  // namespace

std::string KenwoodModeToText(char code) { return CommonAsciiMode(code); }

// The letter pairs C/D, G/H and K/L pick the operator's LSB and USB texts 0, 1 and 2; any other
// code but A and B falls through to the common table.
std::string Ts990ModeToText(char code, const RigDataModeTexts& texts) {
  switch (code) {
    case 'A': case 'B': return "PSK";
    case 'C': return texts.kenwoodLsb[0];
    case 'D': return texts.kenwoodUsb[0];
    case 'G': return texts.kenwoodLsb[1];
    case 'H': return texts.kenwoodUsb[1];
    case 'K': return texts.kenwoodLsb[2];
    case 'L': return texts.kenwoodUsb[2];
    default: return CommonAsciiMode(code);
  }
}

std::string YaesuModeToText(char code, const RigDataModeTexts& texts) {
  switch (code) {
    // The common table has no entry for 8, so the code gets its meaning here.
    case '8': return texts.yaesuLsb;
    case 'B': return "FM";
    case 'C': return texts.yaesuUsb;
    case 'D': return "AM";
    case 'E': return "C4FM";
    default: return CommonAsciiMode(code);
  }
}

YaesuStatusReadout DecodeYaesuStatus(std::span<const std::uint8_t> block, std::string_view model,
                                     int digRtty, const RigTransverter& trv) {
  YaesuStatusReadout out;
  if (model == rig_model::kFt1000Mp) {
    if (block.size() < 8) return out;
    // The top 28 bits count 10 Hz steps: bytes 01 57 9A 80 give 0x1579A8 = 1407400, which is
    // 14.074 MHz.
    const double f = static_cast<double>(BigEndian(block, 1, 4) >> 4) / 100000.0;
    static const char* const kModes[8] = {"LSB", "USB", "CW", "AM", "FM", "RTTY", "PSK", ""};
    out.freqText = FormatRigFrequency(f, trv);
    // The mask keeps the index inside the eight entries; value 7 yields the empty text.
    out.modeText = kModes[block[7] & 7];
    out.ok = true;
    return out;
  }
  if (block.size() < 5) return out;
  out.ok = true;
  // The length was right, so ok stays true while both texts are left empty. Callers must check the
  // texts as well as ok.
  if (!IsBcd(block.first(4))) return out;  // mode and frequency unknown
  std::string text;
  // The point goes after three digits, in the middle of the second byte: 01 40 74 00 becomes
  // 014.07400.
  text += HexDigit(block[0] >> 4);
  text += HexDigit(block[0]);
  text += HexDigit(block[1] >> 4);
  text += '.';
  text += HexDigit(block[1]);
  for (int i = 2; i < 4; ++i) {
    text += HexDigit(block[i] >> 4);
    text += HexDigit(block[i]);
  }
  out.freqText = DecodeFromNumberText(text, 1.0, trv);
  // A code not listed leaves the mode empty, although the frequency stands and ok is true.
  switch (block[4]) {
    case 0x00: out.modeText = "LSB"; break;
    case 0x01: out.modeText = "USB"; break;
    case 0x02: case 0x82: out.modeText = "CW"; break;
    case 0x03: case 0x83: out.modeText = "CW-R"; break;
    case 0x04: case 0x84: out.modeText = "AM"; break;
    case 0x06: case 0x08: case 0x88: out.modeText = "FM"; break;
    case 0x0A: out.modeText = digRtty != 0 ? "PSK" : "RTTY"; break;
    default: break;
  }
  out.ok = true;
  return out;
}

YaesuStatusReadout DecodeYaesuOldStatus(std::span<const std::uint8_t> block, std::string_view model,
                                        const RigTransverter& trv) {
  YaesuStatusReadout out;
  if (block.size() < 8) return out;
  double f = 0.0;
  if (model == rig_model::kFt100) {
    // The top 28 bits count 20 Hz steps, hence the doubling: bytes 00 AB CD 40 give 703700,
    // doubled 1407400, which is 14.074 MHz.
    f = static_cast<double>((BigEndian(block, 1, 4) >> 4) * 2ull) / 100000.0;
    static const char* const kModes[8] = {"LSB", "USB", "CW", "CW", "AM", "RTTY", "FM", "FM"};
    out.modeText = kModes[block[5] & 7];
  } else if (model == rig_model::kFt920) {
    // Here all four bytes are a count of Hz, so the divisor is a million.
    f = static_cast<double>(BigEndian(block, 1, 4)) / 1000000.0;
    static const char* const kModes[8] = {"SSB", "CW", "AM", "FM", "RTTY", "RTTY", "FM", ""};
    out.modeText = kModes[block[7] & 7];
  } else if (model == rig_model::kFt1000 || model == rig_model::kFt1021) {
    // Three bytes count 10 Hz steps: 15 79 A8 is 1407400, or 14.074 MHz.
    f = static_cast<double>(BigEndian(block, 1, 3)) / 100000.0;
    static const char* const kModes[8] = {"LSB", "USB", "CW", "AM", "FM", "RTTY", "PSK", ""};
    out.modeText = kModes[block[7] & 7];
    out.vfoText = "0";
  } else {
    // The same 10 Hz count as above, but starting one byte later.
    f = static_cast<double>(BigEndian(block, 2, 3)) / 100000.0;
    static const char* const kModes[5] = {"LSB", "USB", "CW", "AM", "FM"};
    // The byte is compared, not masked, because the table has only five names; a larger value
    // leaves the mode empty.
    if (block[7] < 5) out.modeText = kModes[block[7]];
  }
  out.freqText = FormatRigFrequency(f, trv);
  out.ok = true;
  return out;
}

std::string RigBytesForBox(std::span<const std::uint8_t> frame) {
  std::string text;
  // Longer frames are cut without a mark, and the text keeps its final space.
  for (std::size_t i = 0; i < frame.size() && i < 15; ++i) {
    text += HexDigit(frame[i] >> 4);
    text += HexDigit(frame[i]);
    text += ' ';
  }
  return text;
}

}  // namespace qbx
