/*
 * Writes the command lines for Hamlib's rigctld, reads its replies and maps modes both ways,
 * without keeping state. The leading "+" asks for the extended reply, in which values come as
 * "Key: value" lines closed by an RPRT line. ParseRigctldReply keeps two failures apart: a
 * negative result is a command the daemon refused, while a problem text means the reply could not
 * be understood.
 */
#include "rig/RigctldReplies.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/Format.h"

namespace qbx {
namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// A whole decimal integer (optional sign); false for anything else.
bool ParseInt(std::string_view text, std::int64_t& value) {
  text = TrimBlanks(text);
  // std::from_chars takes a minus sign but no plus sign, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// A frequency in Hz: an integer, or a decimal number as some daemons print it ("7025000.000000").
bool ParseHz(std::string_view text, std::int64_t& hz) {
  text = TrimBlanks(text);
  // The integer form is tried first because it is exact. "7025000.000000" fails there at the point
  // and is read as a decimal below.
  if (ParseInt(text, hz)) return hz >= 0;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Written as !(value >= 0), the test also refuses NaN, and the upper limit keeps llround within
  // the integer's range.
  if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0) || value > 1e12) return false;
  hz = static_cast<std::int64_t>(std::llround(value));
  return true;
}

}  // namespace

std::string RigctldGetFrequencyCommand() { return "+f\n"; }
std::string RigctldGetModeCommand() { return "+m\n"; }

std::string RigctldSetFrequencyCommand(double mhz) {
  if (!(mhz > 0) || mhz > 1e6) return {};
  // Rounding matters because a product such as 7.025 * 1e6 may fall just under the whole number,
  // and cutting it would lose 1 Hz. A tiny value such as 0.0000001 MHz rounds to 0 and gives no
  // command.
  const long long hz = std::llround(mhz * 1e6);
  if (hz <= 0) return {};
  return "+F " + std::to_string(hz) + "\n";
}

std::string RigctldSetModeCommand(std::string_view hamlibMode) {
  if (hamlibMode.empty()) return {};
  // The 0 is the passband, which leaves Hamlib to use the mode's normal width.
  return "+M " + std::string(hamlibMode) + " 0\n";
}

std::string RigctldSetVfoCommand(int vfo) { return vfo == 1 ? "+V VFOB\n" : "+V VFOA\n"; }
std::string RigctldSetPttCommand(bool transmit) { return transmit ? "+T 1\n" : "+T 0\n"; }

RigctldEffects ParseRigctldReply(const std::vector<std::string>& lines) {
  RigctldEffects e;
  bool closed = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = TrimBlanks(lines[i]);
    if (StartsWith(line, "RPRT")) {
      std::int64_t n = 0;
      // The result must be the last line, with one number from -1000 to 0 after a blank. The size
      // is tested before line[4] is read.
      if (i + 1 != lines.size() || line.size() < 5 || line[4] != ' ' || !ParseInt(line.substr(5), n) ||
          n > 0 || n < -1000) {
        e.problem = "unreadable result \"" + std::string(line) + "\"";
        return e;
      }
      e.result = static_cast<int>(n);
      closed = true;
      continue;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
      e.problem = "unexpected line \"" + std::string(line) + "\"";
      return e;
    }
    const std::string_view key = TrimBlanks(line.substr(0, colon));
    const std::string_view value = TrimBlanks(line.substr(colon + 1));
    // Only the first line can be the echo, known by an underscore and no blank in its key. A first
    // line "Frequency: 7025000" has no underscore and is read as a value.
    if (i == 0 && key.find(' ') == std::string_view::npos && key.find('_') != std::string_view::npos) {
      continue;  // the echo of the command ("get_freq:", "set_freq: 7025000")
    }
    if (key == "Frequency") {
      std::int64_t hz = 0;
      if (!ParseHz(value, hz)) {
        e.problem = "unreadable frequency \"" + std::string(value) + "\"";
        return e;
      }
      e.frequencyHz = hz;
    } else if (key == "Mode") {
      if (value.empty()) {
        e.problem = "empty mode";
        return e;
      }
      e.mode = std::string(value);
    }
    // Other values (Passband, VFO ...) change nothing here.
  }
  // Values read before a problem may still be set, so the caller must test problem before using
  // them.
  if (!closed) e.problem = "reply without result";
  if (e.result != 0) {
    // A failed command's values are not taken.
    e.frequencyHz.reset();
    e.mode.reset();
  }
  return e;
}

std::string RigctldModeToText(std::string_view m) {
  if (m == "CW" || m == "CWR") return "CW";
  if (m == "USB") return "USB";
  if (m == "LSB") return "LSB";
  if (m == "FM" || m == "WFM" || m == "FMN" || m == "PKTFM") return "FM";
  if (m == "AM" || m == "SAM" || m == "AMN" || m == "PKTAM") return "AM";
  if (m == "RTTY" || m == "RTTYR" || m == "PKTUSB" || m == "PKTLSB") return "RTTY";
  return {};
}

std::string ModeToRigctldMode(int modeCode, BandCode band) {
  switch (modeCode) {
    case 0: return "CW";
    case 1: return "RTTY";
    case 2:
    // Codes 2 and 6 name no sideband, so the band decides: LSB below kBand14, USB from there up.
    case 6: return band < kBand14 ? "LSB" : "USB";
    case 3:
    case 5:
    case 12:
    case 13: return "FM";
    case 4: return "AM";
    case 50: return "LSB";
    case 51: return "USB";
    default: break;
  }
  // These codes share one Hamlib mode, which RigctldModeToText reads back as "RTTY", so the exact
  // code cannot be recovered from the daemon's reply.
  if (modeCode == 7 || (modeCode >= 8 && modeCode <= 11) || (modeCode >= 14 && modeCode <= 25)) return "PKTUSB";
  return "CW";
}

}  // namespace qbx
