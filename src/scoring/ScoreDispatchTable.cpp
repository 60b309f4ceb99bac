#include "scoring/ScoreDispatchTable.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "contest/ExchangeText.h"
#include "contest/rules/ContestRecord.h"

namespace qbx {

namespace {

// The rows come grouped by what the rule is handed: the received exchange (none, a copy, a
// copy without its report, the caller's text), then the sent exchange (none, the caller's
// text, a copy without its report), then whether the main text goes back; the rows of the
// WAE multiplier text come last. Within a group, the rows in the order of their first contest.
int InputRank(ExchangeInput in) { return static_cast<int>(in); }
int SentRank(ExchangeInput in) {
  switch (in) {
    case ExchangeInput::kNone: return 0;
    case ExchangeInput::kCaller: return 1;
    case ExchangeInput::kCopyNoReport: return 2;
    case ExchangeInput::kCopy: return 3;
  }
  return 4;
}

std::vector<ScoreDispatchRow> MakeRows() {
  std::vector<ScoreDispatchRow> rows;
  for (const ContestRecord& record : ContestRecords()) {
    if (!record.scoreDispatch) continue;
    const ScoreDispatchSpec& spec = *record.scoreDispatch;
    auto row = std::find_if(rows.begin(), rows.end(), [&](const ScoreDispatchRow& r) {
      return std::string_view(r.evaluator) == spec.evaluator;
    });
    if (row == rows.end()) {
      rows.push_back({spec.evaluator, {}, spec.rcvd, spec.sent, spec.copyOut, spec.kind});
      row = rows.end() - 1;
    }
    row->contests.push_back(record.id);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const ScoreDispatchRow& a, const ScoreDispatchRow& b) {
    auto key = [](const ScoreDispatchRow& r) {
      return std::make_tuple(static_cast<int>(r.kind), InputRank(r.rcvd), SentRank(r.sent), r.copyOut,
                             r.contests.front());
    };
    return key(a) < key(b);
  });
  return rows;
}

}  // namespace

const std::vector<ScoreDispatchRow>& ScoreDispatchRows() {
  static const std::vector<ScoreDispatchRow> rows = MakeRows();
  return rows;
}

const std::vector<int>& DefaultScoreContests() {
  static const std::vector<int> numbers = [] {
    std::array<bool, kContestCount> hasRow{};
    for (const ScoreDispatchRow& row : ScoreDispatchRows())
      for (int c : row.contests) hasRow[static_cast<std::size_t>(c)] = true;
    std::vector<int> v;
    for (int c = 0; c < kContestCount; ++c)
      if (!hasRow[static_cast<std::size_t>(c)]) v.push_back(c);
    return v;
  }();
  return numbers;
}

const ScoreDispatchRow* FindScoreDispatchRow(int contest) {
  static const std::array<const ScoreDispatchRow*, kContestCount> byContest = [] {
    std::array<const ScoreDispatchRow*, kContestCount> a{};
    for (const ScoreDispatchRow& row : ScoreDispatchRows())
      for (int c : row.contests)
        if (!a[static_cast<std::size_t>(c)]) a[static_cast<std::size_t>(c)] = &row;
    return a;
  }();
  if (contest < 0 || contest >= kContestCount) return nullptr;
  return byContest[static_cast<std::size_t>(contest)];
}

void PrepareExchange(ExchangeInput how, const std::string& text, ModeCode mode, std::string& out) {
  switch (how) {
    case ExchangeInput::kNone:
      out.clear();
      break;
    case ExchangeInput::kCopy:
    case ExchangeInput::kCaller:
      out = text;
      break;
    case ExchangeInput::kCopyNoReport:
      out = text;
      StripReportFromExchange(out, mode);
      break;
  }
}

}  // namespace qbx
