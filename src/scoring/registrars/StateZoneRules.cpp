/*
 * Scores a received QSO for three contests and, in the same pass, marks the zone, state or
 * province it brings. Each rule looks up the entity of the call for the points, takes the exchange
 * without its report, and hands the text from its first letter on to the shared state step, which
 * works on the worked flags. Those flags are the state that carries over from one QSO to the next,
 * so the order in which QSOs are scored decides which one counts as new.
 */
#include "scoring/registrars/StateZoneRules.h"

#include <cstdio>
#include <cstdlib>

#include "contest/ExchangeText.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/evaluators/DxRuleSupport.h"
#include "scoring/registrars/FixedSetSteps.h"

namespace qbx {

namespace {

// The text from its first character of 'A' to 0x7F (bytes of 0x80 and above do not count)
// among its first `limit` characters; the whole text when none is found and whole is set,
// else empty.
std::string FromFirstLetter(const std::string& text, std::size_t limit, bool whole) {
  const std::size_t n = std::min(text.size(), limit);
  // The range holds capitals, small letters and some signs, so "05CA" gives "CA". Digits, blanks
  // and high bytes are skipped.
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x41 && c <= 0x7F) return text.substr(i);
  }
  return whole ? text : std::string();
}

// Without worked state the reference binds to the object's own scratch flags and checkOnly is
// forced on. Do not copy a Flags: the copy would still refer to the scratch of the first one.
struct Flags {
  WorkedMultiFlags scratch;  // no worked state handed: nothing is kept
  WorkedMultiFlags& flags;
  bool checkOnly;
  explicit Flags(const ScoringContext& ctx, const EvaluatorInput& in)
      : flags(ctx.worked ? ctx.worked->flags : scratch), checkOnly(in.registerOption == 0 || !ctx.worked) {}
};

bool IsKOrVe(const dx::Entity& e) { return e.result >= 0 && e.IsAny({"K", "VE"}); }

}  // namespace

void ScoreQsoCqWwRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const dx::Entity e = dx::Lookup(ctx, in.call, 0);
  static constexpr std::int64_t kByClass[] = {1, 2, 0, 3};
  // The class is used as an index, so it is checked first. Class 3 gives 3 points, class 2 or an
  // entity not found gives 0.
  out.points = e.result >= 0 && e.cls() >= 0 && e.cls() <= 3 ? kByClass[e.cls()] : 0;
  Flags f(ctx, in);
  std::string exchange(in.rawRcvd.empty() ? std::string_view(in.rcvd) : in.rawRcvd);
  const std::string after = reg::ExchangeAfterReport(exchange, in.mode);
  // The zone: the leading digits of the text after the report.
  const int z = std::atoi(after.c_str()) - 1;
  // Exchange text "05" gives z = 4 as flag index and 5 for display. Text without leading digits
  // gives z = -1 and takes the error branch.
  out.secondText = dx::TwoDigits(z + 1);
  int zoneResult = -1;
  if (z < 0 || z >= WorkedMultiFlags::kZoneCount) {
    if (!f.checkOnly) {
      char text[64];
      std::snprintf(text, sizeof text, "Error! Can't find zone multi %d", z + 1);
      if (ctx.host.BeepMode()) ctx.host.WarningBeep();
      ctx.host.SetMultiStatus(text, ctx.host.MultiError());
    }
  } else {
    std::uint8_t& flag = f.flags.zoneWorked[static_cast<std::size_t>(z)];
    // A flag still set means a new zone and gives 0; a cleared one gives 1. The result must be
    // taken before the flag is cleared.
    zoneResult = flag == 0 ? 1 : 0;
    if (flag == 1 && !f.checkOnly) flag = 0;
  }
  if (!IsKOrVe(e)) {
    out.result = zoneResult;
    return;
  }
  bool digitsOnly = true;
  // An empty text also counts as digits only, and the state is then empty.
  for (char c : after) digitsOnly = digitsOnly && dx::Digit(c);
  const std::string state = digitsOnly ? std::string() : FromFirstLetter(after, 30, false);
  // For K and VE the result of the state replaces that of the zone.
  out.result = reg::RegisterUsVeState(ctx.host, f.flags, state, out.mainText, {f.checkOnly, true});
}

void ScoreQsoCqWw160(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const dx::Entity e = dx::Lookup(ctx, in.call, 0);
  static constexpr std::int64_t kByClass[] = {2, 5, 0, 10};
  out.points = e.result >= 0 && e.cls() >= 0 && e.cls() <= 3 ? kByClass[e.cls()] : 0;
  // Runs after the class table so that it overrides it, even for an entity not found.
  if (in.call.size() > 3 && in.call.ends_with("/MM")) out.points = 5;
  if (!IsKOrVe(e)) return;
  Flags f(ctx, in);
  std::string text(in.rawRcvd.empty() ? std::string_view(in.rcvd) : in.rawRcvd);
  StripReportFromExchange(text, in.mode);
  const bool silent = in.registerOption == 2;
  // Unlike contest 96, a text without letters is passed on whole.
  out.result = reg::RegisterUsVeState(ctx.host, f.flags, FromFirstLetter(text, text.size(), true), out.mainText,
                                      {f.checkOnly, !silent});
}

void ScoreQsoArrlRttyRoundup(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  // Set before the lookup, so a call outside K and VE keeps its point on the early return.
  out.points = 1;
  const dx::Entity e = dx::Lookup(ctx, in.call, 1);
  if (!IsKOrVe(e)) return;
  Flags f(ctx, in);
  std::string text(in.rawRcvd.empty() ? std::string_view(in.rcvd) : in.rawRcvd);
  StripReportFromExchange(text, in.mode);
  out.result = reg::RegisterUsVeState(ctx.host, f.flags, FromFirstLetter(text, text.size(), true), out.mainText,
                                      {f.checkOnly, true});
}

}  // namespace qbx
