/*
 * Answers whether a call stands in the log, through the index's chain for the call's key when it
 * can, else by walking the QSOs; both ways apply the same Matches test.
 */
#include "dupe/CallInLog.h"

#include "dupe/DupeSearchCall.h"
#include "dupe/DupeSearchIndex.h"

namespace qbx {

namespace {
bool Matches(const CQsoData& q, std::string_view call) { return q.GetDupeFlag() != 1 && q.GetCall() == call; }
}  // namespace

int IsCallInLog(const QsoList& log, const DupeIndex* index, std::string_view call) {
  if (call.empty()) return 0;
  // The chain's entries lead to QSOs of the log itself, so an index out of step must not be
  // followed.
  if (index != nullptr && index->InStepWith(log)) {
    const DupeIndex::Chain chain = index->Candidates(CallIndexKey(call));
    for (std::uint32_t n = chain.first; n != DupeIndex::kNone; n = index->At(n).next)
      if (Matches(*index->At(n).pos, call)) return 1;
    return 0;
  }
  for (const CQsoData& q : log)
    if (Matches(q, call)) return 1;
  return 0;
}

}  // namespace qbx
