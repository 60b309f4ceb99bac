/*
 * Runs a contest's scoring rule on the QSO under check and hands back its output. The dispatch row
 * supplies the rule and the way each exchange is prepared; RunRuleWith then fills the rule's input
 * and calls it.
 */
#include "scoring/ContestRuleRun.h"

#include "scoring/ScoreDispatchTable.h"

namespace qbx {

EvaluatorOutput RunRuleWith(CheckContext& ctx, const CheckInput& in, EvaluatorFn rule, std::string rcvd,
                            std::string sent) {
  EvaluatorOutput out;
  // A null rule leaves the output empty, so callers can pass a lookup result straight in.
  if (!rule) return out;
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals};
  EvaluatorInput ein;
  ein.call = in.call;
  ein.mode = in.mode;
  ein.band = in.band;
  ein.rcvd = std::move(rcvd);
  ein.sent = std::move(sent);
  // The rule sees the typed texts beside the prepared ones.
  ein.rawRcvd = in.rcvd;
  ein.rawSent = in.sent;
  ein.contestNo = in.contest;
  rule(sc, ein, out);
  return out;
}

EvaluatorOutput RunContestRule(CheckContext& ctx, const CheckInput& in) {
  const ScoreDispatchRow* row = FindScoreDispatchRow(in.contest);
  if (!row || row->kind != ScoreRowKind::kEvaluator) return {};
  std::string rcvd;
  std::string sent;
  PrepareExchange(row->rcvd, std::string(in.rcvd), in.mode, rcvd);
  PrepareExchange(row->sent, std::string(in.sent), in.mode, sent);
  return RunRuleWith(ctx, in, FindBuiltEvaluator(row->evaluator), std::move(rcvd), std::move(sent));
}

}  // namespace qbx
