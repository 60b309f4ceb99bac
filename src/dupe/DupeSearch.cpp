#include "dupe/DupeSearch.h"

#include <algorithm>
#include <iterator>

#include "dupe/DupeSearchCall.h"

namespace qbx {

QsoPos FindQsoWalk(QsoList& log, const DupeQuery& query, const DupeSettings& settings,
                   QsoPos start, bool backward) {
  if (log.empty()) return log.end();
  const DupeMatchFn match = DupeRuleForContest(query.contest).match;
  if (!backward) {
    for (QsoPos it = start == log.end() ? log.begin() : start; it != log.end(); ++it)
      if (match(*it, query, settings)) return it;
    return log.end();
  }
  QsoPos it = start == log.end() ? std::prev(log.end()) : start;
  for (;;) {
    if (match(*it, query, settings)) return it;
    if (it == log.begin()) return log.end();
    --it;
  }
}

QsoPos FindQso(QsoList& log, const DupeQuery& query, const DupeSettings& settings,
               QsoPos start, bool backward, const DupeIndex* index) {
  if (index == nullptr || !index->InStepWith(log))
    return FindQsoWalk(log, query, settings, start, backward);

  std::uint64_t startSeq = 0;
  if (start != log.end() && !index->SeqOf(start, startSeq))
    return FindQsoWalk(log, query, settings, start, backward);

  // Every rule asks for the same call, and calls that compare equal share the index key.
  const std::vector<DupeIndex::Node>* nodes = index->Candidates(CallIndexKey(query.call));
  if (nodes == nullptr) return log.end();
  const DupeMatchFn match = DupeRuleForContest(query.contest).match;
  auto bySeq = [](const DupeIndex::Node& n, std::uint64_t s) { return n.seq < s; };

  if (!backward) {
    auto it = start == log.end() ? nodes->begin()
                                 : std::lower_bound(nodes->begin(), nodes->end(), startSeq, bySeq);
    for (; it != nodes->end(); ++it)
      if (match(*it->pos, query, settings)) return it->pos;
    return log.end();
  }
  // Backward: the candidates at or before the start, newest first.
  auto end = start == log.end()
                 ? nodes->end()
                 : std::upper_bound(nodes->begin(), nodes->end(), startSeq,
                                    [](std::uint64_t s, const DupeIndex::Node& n) { return s < n.seq; });
  for (auto it = std::make_reverse_iterator(end); it != nodes->rend(); ++it)
    if (match(*it->pos, query, settings)) return it->pos;
  return log.end();
}

}  // namespace qbx
