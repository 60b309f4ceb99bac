/*
 * Turns a mode index, an engine mode text or a carrier into the values the modem windows work
 * with. A mode index selects a row of one key table, and the settings store supplies the texts
 * behind those keys. The speed text then goes through the same tolerant number reader that other
 * callers can use. The functions keep no state between calls, so they can be called in any order.
 */
#include "digital/MmvariModes.h"

#include <cmath>
#include <cstdlib>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// The position of a row is the mode index that settings such as MM_VARIMODE0 store and that
// kBulkModeOrder lists. Reordering rows would change the meaning of stored indexes, so the order
// must stay.
constexpr MmvariModeKeys kModes[kMmvariModeCount] = {
    {"MODE_RTTY_NAME", "RTTY", "MODE_RTTY", "rtty-L", "SPEED_RTTY", "45.45"},
    {"MODE_PSK31_NAME", "PSK31", "MODE_PSK31", "bpsk", "SPEED_PSK31", "31.25"},
    {"MODE_PSK63_NAME", "PSK63", "MODE_PSK63", "bpsk", "SPEED_PSK63", "62.5"},
    {"MODE_PSK125_NAME", "PSK125", "MODE_PSK125", "bpsk", "SPEED_PSK125", "125.0"},
    {"MODE_RTTY75_NAME", "RTTY75", "MODE_RTTY75", "rtty-L", "SPEED_RTTY75", "75"},
    {"MODE_QPSK63_NAME", "QPSK63", "MODE_QPSK63", "qpsk-L", "SPEED_QPSK63", "62.5"},
};

}  // namespace

int SaneMmvariModeIndex(int index) { return index >= 0 && index < kMmvariModeCount ? index : 0; }

const MmvariModeKeys& MmvariModeKeysOf(int index) { return kModes[SaneMmvariModeIndex(index)]; }

MmvariModeParams MmvariModeParamsOf(const IniStore& ini, int index) {
  const MmvariModeKeys& k = MmvariModeKeysOf(index);
  MmvariModeParams p;
  p.name = ReadTextSetting(ini, "MMVARI", k.nameKey);
  p.engineMode = ReadTextSetting(ini, "MMVARI", k.modeKey);
  p.speed = MmvariNumber(ReadTextSetting(ini, "MMVARI", k.speedKey));
  return p;
}

ModeCode MmvariModeTextToModeCode(std::string_view text) {
  struct Row {
    std::string_view text;
    ModeCode code;
  };
  static constexpr Row kRows[] = {
      {"GMSK", kModeGMSK},   {"FSK", kModeFSK},       {"FSK-W", kModeFSK},     {"BPSK", kModePSK},
      {"bpsk", kModePSK},    {"PSK", kModePSK},       {"rtty-L", kModeRTTY},   {"rtty-U", kModeRTTY},
      {"RTTY", kModeRTTY},   {"mfsk-L", kModeMFSK},   {"mfsk-U", kModeMFSK},   {"MFSK", kModeMFSK},
      {"qpsk-L", kModeQPSK}, {"qpsk-U", kModeQPSK},   {"QPSK", kModeQPSK},
  };
  for (const Row& r : kRows)
    if (r.text == text) return r.code;
  return kModeRTTY;
}

std::vector<double> MmvariSpeedChoices(ModeCode code) {
  if (code == kModeRTTY) return {45.45, 50, 56, 75, 100, 110, 150, 200};
  // This is a range test on enum values, so the codes it accepts depend on the order of the
  // constants in ModeCode.h. A constant added between these two gets this speed list as well.
  if (code >= kModePSK && code <= kModeFSK) return {15.625, 20, 31.25, 62.5, 93.75, 125, 250};
  return {};
}

std::optional<MmvariDisplayWidth> MmvariFftWidth(int index, int rxCarrier) {
  // The clamp looks at the left edge only: a left edge up to 3000 stays, so the display may
  // reach beyond 3000 Hz on its right.
  auto left = [rxCarrier](int half, int high) {
    // Centres the display on the carrier: at width index 0 a carrier of 1000 gives 750, one of 100
    // gives 0, and one of 3300 gives 3050, which is over the limit and becomes 2500.
    const int l = rxCarrier - half;
    if (l < 0) return 0;
    return l > 3000 ? high : l;
  };
  switch (index) {
    case 0: return MmvariDisplayWidth{500, left(250, 2500), 0};
    case 1: return MmvariDisplayWidth{1000, left(500, 2000), 1};
    case 2: return MmvariDisplayWidth{2000, left(1000, 1000), 2};
    case 3: return MmvariDisplayWidth{3000, 0, 3};
    default: return std::nullopt;
  }
}

std::string MmvariErrorText(int code) {
  switch (code) {
    case 1: return J("受信サウンドが欠落した");
    case 2: return J("送信サウンドが欠落した");
    case 3: return J("サウンドカードがオープンできなかった");
    case 4: return J("COM回線がオープンできなかった");
    default: return J("未定義のエラーが発生");
  }
}

double MmvariNumber(std::string_view text) {
  // strtod needs a terminated string and a string_view need not end in a null, hence the copy.
  const std::string s(text);
  const double v = std::strtod(s.c_str(), nullptr);
  // A text such as "1e999" or "nan" would otherwise carry an infinity or NaN into the modem's
  // speed.
  return std::isfinite(v) ? v : 0;
}

int MmvariInteger(std::string_view text) {
  const std::string s(text);
  const long v = std::strtol(s.c_str(), nullptr, 10);
  // These limits matter where long is 64 bits wide: "3000000000" then becomes 2147483647 instead
  // of wrapping in the cast. With a 32-bit long, strtol has already stopped at the same limits.
  if (v > 0x7fffffffL) return 0x7fffffff;
  if (v < -0x7fffffffL - 1) return -0x7fffffff - 1;
  return static_cast<int>(v);
}

}  // namespace qbx
