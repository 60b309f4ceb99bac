/*
 * Runs a scoring rule for a registrar and passes on what the registrar makes of it: a multiplier
 * key or an error text. A rule is found by name through a per-thread cache, its exchanges are
 * prepared as its dispatch row asks, and its outputs go back to the caller, who picks the keys.
 * When the context carries lookupKeys, keys are collected there instead of entering the worked
 * list, and error reports are dropped. The remaining helpers derive city-number keys and the
 * field-day state from the QSO, the log and the host's settings.
 */
#include "scoring/registrars/RegistrarSupport.h"

#include <string>
#include <unordered_map>

#include "contest/ExchangeText.h"
#include "platform/Clock.h"
#include "scoring/ScoreDispatchTable.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"

namespace qbx::reg {

namespace {

// is_transparent, together with std::equal_to<>, lets the maps be searched with a string_view; a
// std::string is built only when a name is first stored.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The rules and their first scoring rows by name, remembered per thread: a recount asks for
// the same few names once per QSO.
struct RuleNames {
  std::string lastName;  // the name asked last and its rule
  EvaluatorFn lastRule = nullptr;
  std::unordered_map<std::string, EvaluatorFn, NameHash, std::equal_to<>> rules;
  std::unordered_map<std::string, const ScoreDispatchRow*, NameHash, std::equal_to<>> rows;
};

RuleNames& Names() {
  thread_local RuleNames names;
  return names;
}

const ScoreDispatchRow* FirstRowOfRule(std::string_view name) {
  auto& rows = Names().rows;
  if (auto it = rows.find(name); it != rows.end()) return it->second;
  const ScoreDispatchRow* found = nullptr;
  for (const ScoreDispatchRow& r : ScoreDispatchRows())
    if (r.evaluator && name == r.evaluator) {
      found = &r;
      break;
    }
  // A null is stored too, so a name without a row costs the full scan only once per thread.
  rows.emplace(std::string(name), found);
  return found;
}

// The contest's own row wins when it names this rule, because rows sharing a rule may prepare the
// exchanges differently.
const ScoreDispatchRow* RowOfRule(int contest, std::string_view name) {
  const ScoreDispatchRow* row = FindScoreDispatchRow(contest);
  if (row && row->evaluator && name == row->evaluator) return row;
  return FirstRowOfRule(name);
}

const QsoList* TheLog(IScoringHost& host) {
  if (const QsoList* log = host.LogRecords()) return log;
  return host.LoggedQsos();
}

}  // namespace

EvaluatorFn BuiltEvaluatorOf(std::string_view name) {
  RuleNames& names = Names();
  // An empty lastName means nothing has been asked yet, so an empty name must not match it.
  if (!names.lastName.empty() && name == names.lastName) return names.lastRule;
  EvaluatorFn fn = nullptr;
  if (auto it = names.rules.find(name); it != names.rules.end()) {
    fn = it->second;
  } else {
    fn = FindBuiltEvaluator(name);
    names.rules.emplace(std::string(name), fn);
  }
  names.lastName.assign(name);
  names.lastRule = fn;
  return fn;
}

bool RunEvaluator(RegistrarContext& ctx, const RegistrarInput& in, std::string_view name, EvaluatorOutput& out,
                  int band) {
  const EvaluatorFn fn = BuiltEvaluatorOf(name);
  if (!fn) return false;
  const ScoreDispatchRow* row = RowOfRule(in.contestNo, name);
  EvaluatorInput e;
  e.call = in.call;
  e.mode = in.mode;
  // A negative band keeps the QSO's own; contest 75 passes 6, which replaces it.
  e.band = band >= 0 ? static_cast<BandCode>(band) : in.band;
  e.rawRcvd = in.rcvd;
  e.rawSent = in.sent;
  e.contestNo = in.contestNo;
  PrepareExchange(row ? row->rcvd : ExchangeInput::kCopyNoReport, in.rcvd, in.mode, e.rcvd);
  PrepareExchange(row ? row->sent : ExchangeInput::kCopy, in.sent, in.mode, e.sent);
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals, nullptr, ctx.entities};
  fn(sc, e, out);
  return true;
}

void Report(RegistrarContext& ctx, const std::string& text, int error) {
  if (ctx.lookupKeys) return;
  if (ctx.host.BeepMode()) ctx.host.WarningBeep();
  ctx.host.SetMultiStatus(text, error < 0 ? ctx.host.MultiError() : error);
}

// The first QSO alone dates the whole log: 1997 counts as old, 1998 does not.
bool IsOldExchangeLog(RegistrarContext& ctx) {
  const QsoList* log = TheLog(ctx.host);
  if (!log || log->empty()) return false;
  const std::int64_t t = log->front().GetTime();
  if (t <= 0) return true;  // no readable date
  return LocalFields(t).year <= 1997;
}

// Drops the last three characters: "12345" becomes "12", while "12" becomes empty.
void CutOldExchangeTail(std::string& text) {
  if (text.size() < 3) text.clear();
  else text.resize(text.size() - 3);
}

FieldDayRuleState FieldDayStateOf(RegistrarContext& ctx, const RegistrarInput& in) {
  FieldDayRuleState state;
  state.contestNo = in.contestNo;
  state.oldRules = ctx.host.OldRuleFlag() != 0;
  state.pointTwice = ctx.pointTwice;
  state.fdayFixError = ctx.host.LoadedSettings().currentData.FdayFixError != 0;
  return state;
}

std::string CityNumberKey(RegistrarContext& ctx, const RegistrarInput& in, bool oldRule) {
  std::string key = in.rcvd;
  CutAfterLeadingDigits(key);
  StripReportFromExchange(key, in.mode);
  if (oldRule && IsOldExchangeLog(ctx)) CutOldExchangeTail(key);
  return key;
}

// In lookup mode even an empty or repeated key is appended, and the worked list stays untouched.
void Insert(RegistrarContext& ctx, const RegistrarInput& in, std::string_view key) {
  if (ctx.lookupKeys) {
    ctx.lookupKeys->emplace_back(key);
    return;
  }
  ctx.worked.list.InsertWorkedMulti(key, in.contestNo);
}

}  // namespace qbx::reg
