/*
 * Builds the multiplier key straight from the call or the received exchange, without running a
 * contest's scoring rule. Six of the eight checks pass their key and a text to ApplyKeyPattern and
 * return its result; where the exchange has the wrong form, the key goes there empty. The CW Open
 * check does its own worked test instead, and the Aegean check clears the status and returns 1.
 */
#include "scoring/InternationalKeyChecks.h"

#include <string>

#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "scoring/CallPrefix.h"
#include "scoring/ScoringHost.h"
#include "scoring/evaluators/GridDistanceRules.h"

namespace qbx {
namespace {

bool AllDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  // An empty text also gives true, so callers must check the length themselves.
  return true;
}

// The words of a text split at blanks.
std::string WordAt(std::string_view text, int index) {
  std::size_t pos = 0;
  for (int i = 0;; ++i) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    // An index past the last word ends here with an empty text: "25 ABC" has words 0 and 1, and
    // index 2 gives nothing.
    if (pos >= text.size()) return {};
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    if (i == index) return std::string(text.substr(pos, end - pos));
    pos = end;
  }
}

}  // namespace

int CheckMultiCwOpen(CheckContext& ctx, const CheckInput& in) {
  // Without a blank, find gives npos and the whole call is taken; a leading blank gives an empty
  // key.
  std::string key(in.call.substr(0, in.call.find(' ')));
  if (key.size() > 19) key.resize(19);
  if (key.empty()) return 1;  // no call, no key: nothing to judge yet
  if (IsKeyWorked(ctx, key)) {
    ShowWorkedMulti(ctx, key);
    return 1;
  }
  // Every station is a new multiplier, but the count is kept by the registration alone.
  ctx.host.SetMultiStatus(J("NEW ﾏﾙﾁ ") + key + J("です"), 0);
  return 0;
}

int CheckMultiSccRtty(CheckContext& ctx, const CheckInput& in) {
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  const std::string key = s.size() == 4 && AllDigits(s) ? s : std::string();
  return ApplyKeyPattern(ctx, in.band, key, s);
}

int CheckMultiUbaPsk63Old(CheckContext& ctx, const CheckInput& in) {
  const std::string key = GetWpxCallPrefix(in.call, 1);
  // A call without a prefix brings no multiplier and is not refused.
  if (key.empty()) return 1;
  return ApplyKeyPattern(ctx, in.band, key, key);
}

int CheckMultiTaraSkirmish(CheckContext& ctx, const CheckInput& in) {
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  return ApplyKeyPattern(ctx, in.band, WordAt(s, 1), s);
}

int CheckMultiCqWwVhf(CheckContext& ctx, const CheckInput& in) {
  const std::string key = IsGridLocator4(in.rcvd) == 1 ? std::string(in.rcvd) : std::string();
  return ApplyKeyPattern(ctx, in.band, key, in.rcvd);
}

int CheckMultiAegeanRtty(CheckContext& ctx, const CheckInput&) {
  ctx.host.SetMultiStatus("", 0);
  return 1;
}

int CheckMultiYota(CheckContext& ctx, const CheckInput& in) {
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  // One to three digits pass, so "7" and "100" become keys, while "1000" and "2A" leave the key
  // empty.
  const std::string key = !s.empty() && s.size() <= 3 && AllDigits(s) ? s : std::string();
  return ApplyKeyPattern(ctx, in.band, key, s);
}

int CheckMultiHamSpirit(CheckContext& ctx, const CheckInput& in) {
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  std::string key;
  HamSpiritGridKey(s, key, in.mode);
  KeyPatternOptions o;
  o.notFoundSuffix = "が不正です";
  return ApplyKeyPattern(ctx, in.band, key, s, o);
}

}  // namespace qbx
