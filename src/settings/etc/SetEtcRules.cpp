#include "settings/etc/SetEtcRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/ContestIds.h"

namespace qbx {

namespace {

// A key is taken by another group, or by the PTT keys and the RTTY transfer.
bool KeyBlocked(const SecondKeyState& s, KeyGroup group, SecondKey key) {
  for (int g = 0; g < 3; ++g) {
    if (g != static_cast<int>(group) && s.codes[g] == static_cast<int>(key)) return true;
  }
  switch (key) {
    case SecondKey::Backslash: return s.pttKeyCtrlX == 2 || s.rtsKey == 2;
    case SecondKey::Home: return s.pttKeyCtrlX == 1 || s.rtsKey == 1;
    case SecondKey::Muhenkan: return s.pttKeyCtrlX == 3 || s.rtsKey == 3 || s.xferRun == 1;
    default: return false;
  }
}

// Tolerance for the binary fraction of a decimal text (x * 10 of "2.3" is 22.999...).
constexpr double kEpsilon = 1e-9;

}  // namespace

bool SecondKeyOptionEnabled(const SecondKeyState& state, KeyGroup group, SecondKey key) {
  if (key == SecondKey::None) return true;
  if (key == SecondKey::Henkan) return group == KeyGroup::Cancel && state.pttKeyCtrlX != 4;
  return !KeyBlocked(state, group, key);
}

bool DupeOnceOptionsEnabled(int contest) {
  return contest == kContestNoMultiCheck || contest == kContestUserDefined || contest == kContestUserDefinedWithPoints;
}

double ReadTimeText(std::string_view text) {
  text = text.substr(0, std::min<std::size_t>(text.size(), 15));
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && text[i] == '+') ++i;
  double x = 0;
  const auto res = std::from_chars(text.data() + i, text.data() + text.size(), x,
                                   std::chars_format::fixed);
  if (res.ec != std::errc() || !std::isfinite(x)) return 0;
  return x;
}

int TimeTextToTenths(std::string_view text, int loTenths, int hiTenths) {
  const double x = ReadTimeText(text) * 10.0;
  if (x <= loTenths) return loTenths;
  if (x >= hiTenths) return hiTenths;
  return std::clamp(static_cast<int>(std::floor(x + kEpsilon)), loTenths, hiTenths);
}

SpinResult SpinTimeField(std::string_view text, SpinField field, bool up) {
  const double x = ReadTimeText(text);
  const double h = std::trunc(2 * x + (x >= 0 ? kEpsilon : -kEpsilon)) / 2;
  double v = 0;
  if (up) {
    v = h + 0.5;
  } else {
    v = std::fabs(h - x) < kEpsilon ? h - 0.5 : std::trunc(x);
  }
  const double lo = field == SpinField::RepeatInterval ? 0.5 : 1.0;
  v = std::clamp(v, lo, 60.0);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return {buf, static_cast<int>(std::floor(v * 10 + kEpsilon))};
}

int ClampRepeatInterval(std::string_view text) { return TimeTextToTenths(text, 5, 600); }
int ClampRigVoiceTime(std::string_view text) { return TimeTextToTenths(text, 10, 600); }

int ClampCq2Width(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  long long n = 0;
  const auto res = std::from_chars(text.data() + i, text.data() + text.size(), n);
  if (res.ec == std::errc::result_out_of_range) return text[i] == '-' ? 0 : 100;
  if (res.ec != std::errc()) return 0;
  return static_cast<int>(std::clamp<long long>(n, 0, 100));
}

int ResolveRepeatCount(int upDownPosition, int keptCount) {
  if (upDownPosition >= 2 && upDownPosition <= 99) return upDownPosition;
  return (keptCount >= 2 && keptCount <= 99) ? keptCount : 10;
}

}  // namespace qbx
