/*
 * Turns keyer settings, the active rig, element times and message text into command bytes, and
 * decodes the bytes the keyer sends back. WinKeyerApplySettings joins the single-command builders
 * into one block; output selection and pin configuration share the helper for the sidetone and PTT
 * bits. ClassifyWinKeyerByte sorts incoming bytes, and the status, pushbutton and knob functions
 * read their details. Nothing is kept between calls.
 */
#include "keying/WinKeyerProtocol.h"

#include <algorithm>

#include "keying/CwSpeed.h"

namespace qbx {
namespace {

// Out-of-range values stop at the limits instead of wrapping: 300 becomes 255, where a bare cast
// would give 44.
std::uint8_t Byte(long long v) { return static_cast<std::uint8_t>(std::clamp<long long>(v, 0, 255)); }

// WINKEY_OUT outside 0-2 selects Key1, as 0 does.
int OutOf(const WinKeyerSettings& s) { return (s.out >= 0 && s.out <= 2) ? s.out : 0; }

// A first-generation keyer whose pin 5 is not the second key output keys on pin 3 only.
bool SingleKeyOutput(const WinKeyerSettings& s, int version) { return version < 20 && s.wk1Pin5 != 2; }

// Before version 20, pin 5 has one job, so at most one bit is set: wk1Pin5 1 allows sidetone (2),
// 0 allows PTT (1), 2 neither.
int SidetoneAndPttBits(const WinKeyerSettings& s, int version) {
  int bits = 0;
  if (s.beep == 1 && (version >= 20 || s.wk1Pin5 == 1)) bits |= 2;
  if (s.pttCtl == 1 && (version >= 20 || s.wk1Pin5 == 0)) bits |= 1;
  return bits;
}

void Append(WinKeyerBytes& to, const WinKeyerBytes& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

int Wpm(int dotMs) { return dotMs > 0 ? 1200 / dotMs : 99; }

}  // namespace

WinKeyerBytes WinKeyerEchoTest() { return {0x13, 0x13, 0x13, 0x00, 0x04, 0x55}; }
WinKeyerBytes WinKeyerHostOpen() { return {0x00, 0x02}; }
WinKeyerBytes WinKeyerHostClose() { return {0x00, 0x03}; }
WinKeyerBytes WinKeyerWk2Mode() { return {0x00, 0x0B}; }
WinKeyerBytes WinKeyerOpenKnobRange() { return {0x05, 0x0C, 0x30, 0xFF}; }
WinKeyerBytes WinKeyerSetMode() { return {0x0E, 0x44}; }

WinKeyerBytes WinKeyerSelectOutput(const WinKeyerSettings& s, int version, int activeRig) {
  const int out = OutOf(s);
  // Rigs 3 and 4 count as no rig here. With version 20 and the default settings, 8 for Key2 joins
  // 3 for sidetone and PTT, giving 09 0B.
  if (out == 2 && activeRig != 1 && activeRig != 2) {
    int nn = SingleKeyOutput(s, version) ? 4 : 0;
    nn |= SidetoneAndPttBits(s, version);
    if (s.outNoRig == 0) nn |= 4;
    if (s.outNoRig == 1) nn |= 8;
    return {0x09, Byte(nn)};
  }
  int nn = out == 1 ? 1 : 0;
  if (out == 2) nn = activeRig == 2 ? 1 : 0;
  return {0x1D, Byte(nn)};
}

WinKeyerBytes WinKeyerPinConfig(const WinKeyerSettings& s, int version, int activeRig) {
  const int k2 = (version >= 20 || s.wk1Pin5 == 2) ? 8 : 4;
  int key = 0;
  switch (OutOf(s)) {
    case 0: key = 4; break;
    case 1: key = k2; break;
    default:
      if (activeRig == 1) key = 4;
      else if (activeRig == 2) key = k2;
      else if (s.outNoRig == 0) key = 4;
      else if (s.outNoRig == 1) key = k2;
      else if (s.outNoRig == 2) key = SingleKeyOutput(s, version) ? 4 : 0;
      break;
  }
  return {0x09, Byte(key | SidetoneAndPttBits(s, version))};
}

WinKeyerBytes WinKeyerSpeed(const WinKeyerSettings& s, int dotMs) {
  const int w = std::min(Wpm(dotMs), 99);
  // With limits 12 and 60, 50 ms gives 24, 10 ms gives 60 and 200 ms gives 12.
  const int sent = w > s.speedH ? s.speedH : std::max(w, s.speedL);
  return {0x02, Byte(sent)};
}

WinKeyerBytes WinKeyerSpeedPot(const WinKeyerSettings& s) {
  // The third byte is the width of the range, not its top: 12 to 60 sends 0C 30. Reversed limits
  // send width 0.
  return {0x05, Byte(s.speedL), Byte(std::max<long long>(static_cast<long long>(s.speedH) - s.speedL, 0)), 0xFF};
}

WinKeyerBytes WinKeyerApplySettings(const WinKeyerSettings& s, int version, int activeRig, int dotMs) {
  WinKeyerBytes b;
  Append(b, WinKeyerSelectOutput(s, version, activeRig));
  Append(b, {0x10, Byte(s.firstExt)});
  Append(b, {0x01, Byte(((s.monFreq + 1LL) & 0x7F) | (s.beep == 1 ? 0 : 0x80))});
  Append(b, WinKeyerSpeedPot(s));
  Append(b, WinKeyerSpeed(s, dotMs));
  // The division truncates, so a pitch of 0 to 6 sends 50 and 25 sends 54.
  Append(b, {0x17, Byte(50 + static_cast<long long>(s.pitch) * 16 / 100)});
  Append(b, WinKeyerPinConfig(s, version, activeRig));
  Append(b, {0x04, Byte(s.pttCtl == 1 ? s.txDelay : 0), Byte(s.pttCtl == 1 ? s.pttDelay : 0)});
  return b;
}

WinKeyerBytes EncodeWinKeyerText(const std::string& text, const WinKeyerTextSpeeds& speeds) {
  constexpr std::size_t kMaxCharacters = 256;
  const int base = speeds.baseDotMs > 0 ? speeds.baseDotMs : 50;
  const int normal = speeds.normalDotMs > 0 ? speeds.normalDotMs : base;
  const int percent = speeds.speedChange > 0 ? speeds.speedChange : 100;
  int dot = speeds.dotMs > 0 ? speeds.dotMs : normal;
  bool fast = false, slow = false;
  WinKeyerBytes b;
  // dot is captured by reference, so it must be updated before the call. At 50 ms, 1200 units give
  // 24 and 2400 give 48, which shortens the space for '_'.
  auto speed = [&](int units) {
    b.push_back(0x1C);
    b.push_back(Byte(units / std::max(dot, 1)));
  };
  auto upper = [](char c) {
    const auto u = static_cast<std::uint8_t>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<std::uint8_t>(u - 'a' + 'A') : u;
  };
  std::size_t i = 0;
  for (std::size_t taken = 0; taken < kMaxCharacters; ++taken) {
    // Reading past the end yields NUL, so unterminated text closes below too, and empty text still
    // produces one speed command.
    const char c = i < text.size() ? text[i] : '\0';
    ++i;
    if (c == '\0' || c == '^') {
      if (fast || slow) dot = normal;
      speed(1200);
      return b;
    }
    if (c == '\x1F') {
      b.push_back(0x1B);
      // A pair counts as one character towards the limit; its letters are not checked for control
      // signs, and a missing one becomes a space.
      for (int k = 0; k < 2; ++k, ++i) b.push_back(upper(i < text.size() ? text[i] : ' '));
    } else if (c == '\'') {
      if (!fast) {
        dot = normal == base ? std::max(FastDotOf(base, percent), 1) : base;
      } else {
        dot = normal;
      }
      fast = !fast;
      speed(1200);
    } else if (c == '&') {
      dot = slow ? normal : std::max(SlowDotOf(dot, percent), 1);
      slow = !slow;
      speed(1200);
    } else if (c == '_') {
      speed(2400);
      b.push_back(0x20);
      speed(1200);
    } else {
      b.push_back(upper(c));
    }
  }
  return b;
}

WinKeyerByteKind ClassifyWinKeyerByte(std::uint8_t b) {
  // Must come first, since 0xC6 also falls in the status range.
  if (b == 0xC6) return WinKeyerByteKind::kBreakIn;
  if (b >= 0xC0) return WinKeyerByteKind::kStatus;
  if (b >= 0x80) return WinKeyerByteKind::kSpeedKnob;
  if (b >= 0x20 && b <= 0x7E) return WinKeyerByteKind::kEcho;
  return WinKeyerByteKind::kOther;
}

bool WinKeyerStatusIdle(std::uint8_t b, int version) {
  // From version 20 on, bit 0x08 marks a pushbutton byte, so C8 is idle for an older keyer only.
  const std::uint8_t mask = version < 20 ? 0xE0 : 0xE8;
  return (b & mask) == 0xC0 && (b & 0x04) == 0;
}

int WinKeyerPushbutton(std::uint8_t b, int version) {
  if (version < 20 || (b & 0x08) == 0) return -1;
  switch (b) {
    case 0xC9: return 0;
    case 0xCA: return 1;
    case 0xCC: return 2;
    case 0xD8: return 3;
    default: return -1;
  }
}

int WinKeyerKnobDotMs(std::uint8_t b, int speedL) {
  // The low six bits count up from speedL: 8C with 12 makes 24, hence 50 ms.
  const long long wpm = (b & 0x3F) + static_cast<long long>(speedL);
  return wpm > 0 ? static_cast<int>(std::max<long long>(1200 / wpm, 1)) : 0;
}

}  // namespace qbx
