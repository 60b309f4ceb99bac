// Which scoring rule each contest number takes when a QSO is logged, and what the rule is
// handed: the received exchange (none, a copy as typed, a copy without its report, the logged
// text), the sent exchange, and whether the rule's main text goes back to the caller. Phone
// and other QSOs take the same row; only the total they are credited to differs. A contest
// without a row earns the band's point value per QSO. The rows are built from the contest
// records: one per rule, its contests in number order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/ContestIds.h"
#include "contest/rules/ScoreDispatchSpec.h"
#include "scoring/Evaluator.h"

namespace qbx {

struct ScoreDispatchRow {
  const char* evaluator;  // the rule's name
  std::vector<int> contests;
  ExchangeInput rcvd;
  ExchangeInput sent;
  bool copyOut;           // the main text goes to the caller
  ScoreRowKind kind = ScoreRowKind::kEvaluator;
};

// The rows, in the order of the rule groups.
const std::vector<ScoreDispatchRow>& ScoreDispatchRows();
// The contests 0-254 without a row (the band's point value per QSO).
const std::vector<int>& DefaultScoreContests();
// The row of a contest, or nullptr for the default (every number outside 0-254 too).
const ScoreDispatchRow* FindScoreDispatchRow(int contest);

// The rules that are built, by name; nullptr for a rule still to come (its contests then earn
// the band's point value, as the default does, and give no text). The rule issues fill in
// ScoreEvaluators.cpp.
EvaluatorFn FindBuiltEvaluator(std::string_view name);

// The exchange a row hands its rule: nothing (emptied), the text as typed, or the text
// without its report.
void PrepareExchange(ExchangeInput how, const std::string& text, ModeCode mode, std::string& out);

}  // namespace qbx
