// What the registrars share: running a contest's scoring rule on a QSO as the scoring of a
// logged QSO hands it the texts, the reporting convention of the multiplier status box, and
// the old-exchange rule of the JA number contests.
#pragma once

#include <string>
#include <string_view>

#include "contest/TextChecks.h"
#include "scoring/Evaluator.h"
#include "scoring/Registrar.h"

namespace qbx::reg {

// The built rule of that name (nullptr when none), looked up once per name and thread.
EvaluatorFn BuiltEvaluatorOf(std::string_view name);

// Runs the named rule on the registrar's QSO: the exchanges prepared as the contest's scoring
// row prepares them for that rule (a copy without its report where no row names it). false
// when the rule is not built (out stays empty). band >= 0 replaces the QSO's band.
bool RunEvaluator(RegistrarContext& ctx, const RegistrarInput& in, std::string_view name, EvaluatorOutput& out,
                  int band = -1);

// The reporting convention: the beep when the beep mode is on, the text into the multiplier
// status box; error 1 draws it in the error colour, -1 leaves the box's error flag as it is.
void Report(RegistrarContext& ctx, const std::string& text, int error);

// The log counts as one of the old exchange: its first QSO is dated 1997 or earlier (or has
// no readable date). An empty log (or none) does not.
bool IsOldExchangeLog(RegistrarContext& ctx);

// The old-exchange cut: the last three characters go; a shorter text becomes empty.
void CutOldExchangeTail(std::string& text);

// The city-number key: the received exchange cut after its leading digits, report removed;
// with oldRule, the old-exchange cut when the log is one of the old exchange.
std::string CityNumberKey(RegistrarContext& ctx, const RegistrarInput& in, bool oldRule);
// The Field Day rules in force for this QSO's contest (old rules, doubled points, fixed stations).
FieldDayRuleState FieldDayStateOf(RegistrarContext& ctx, const RegistrarInput& in);

// The insertion step of the running contest.
void Insert(RegistrarContext& ctx, const RegistrarInput& in, std::string_view key);

// A text begins with the given byte.
inline bool Begins(std::string_view text, char c) { return !text.empty() && text.front() == c; }

}  // namespace qbx::reg
