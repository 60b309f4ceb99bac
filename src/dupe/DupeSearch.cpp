/*
 * Answers a dupe query by walking the log or, with an index in step, just the chain of QSOs that
 * share the call's key. Both ways apply the match function of the contest's rule in the same
 * direction, so they stop at the same QSO. FindQso falls back to the walk when the index cannot
 * answer for the log or for the start.
 */
#include "dupe/DupeSearch.h"

#include <cstdint>
#include <iterator>

#include "dupe/DupeSearchCall.h"

namespace qbx {

QsoPos FindQsoWalk(QsoList& log, const DupeQuery& query, const DupeSettings& settings,
                   QsoPos start, bool backward, const CQsoData* skip) {
  if (log.empty()) return log.end();
  const DupeMatchFn rule = DupeRuleForContest(query.contest).match;
  const auto match = [rule, skip](const CQsoData& q, const DupeQuery& d, const DupeSettings& s) {
    // The skipped QSO is recognised by address, so the pointer must be to the element in the log,
    // not to a copy.
    return &q != skip && rule(q, d, s);
  };
  if (!backward) {
    for (QsoPos it = start == log.end() ? log.begin() : start; it != log.end(); ++it)
      if (match(*it, query, settings)) return it;
    return log.end();
  }
  QsoPos it = start == log.end() ? std::prev(log.end()) : start;
  for (;;) {
    if (match(*it, query, settings)) return it;
    // The first QSO is examined before this test, and the iterator is not moved back past begin().
    if (it == log.begin()) return log.end();
    --it;
  }
}

QsoPos FindQso(QsoList& log, const DupeQuery& query, const DupeSettings& settings,
               QsoPos start, bool backward, const DupeIndex* index, const CQsoData* skip) {
  if (index == nullptr || !index->InStepWith(log))
    return FindQsoWalk(log, query, settings, start, backward, skip);

  constexpr std::uint32_t kNone = DupeIndex::kNone;
  std::uint32_t startNode = kNone;
  if (start != log.end()) {
    startNode = index->NodeOf(start);
    if (startNode == kNone) return FindQsoWalk(log, query, settings, start, backward, skip);
  }

  // Every rule asks for the same call, and calls that compare equal share the index key.
  // Node numbers rise in log order: the start cuts the chain there.
  const DupeIndex::Chain chain = index->Candidates(CallIndexKey(query.call));
  const DupeMatchFn rule = DupeRuleForContest(query.contest).match;
  const auto match = [rule, skip](const CQsoData& q, const DupeQuery& d, const DupeSettings& s) {
    return &q != skip && rule(q, d, s);
  };
  if (!backward) {
    for (std::uint32_t n = chain.first; n != kNone; n = index->At(n).next) {
      // With nodes 2, 5 and 9 and a start at 5, forward examines 5 and 9, backward 5 and 2.
      if (startNode != kNone && n < startNode) continue;
      if (match(*index->At(n).pos, query, settings)) return index->At(n).pos;
    }
    return log.end();
  }
  // Backward: the candidates at or before the start, newest first.
  for (std::uint32_t n = chain.last; n != kNone; n = index->At(n).prev) {
    if (startNode != kNone && n > startNode) continue;
    if (match(*index->At(n).pos, query, settings)) return index->At(n).pos;
  }
  return log.end();
}

}  // namespace qbx
