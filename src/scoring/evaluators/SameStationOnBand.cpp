/*
 * Tells whether a station was already worked on a band in another mode. Both routes put the same
 * test to a QSO; the call index only narrows which QSOs are tried.
 */
#include "scoring/evaluators/SameStationOnBand.h"

#include "dupe/DupeSearchCall.h"
#include "dupe/DupeSearchIndex.h"

namespace qbx {

namespace {

bool OtherModeSameStation(const CQsoData& q, std::string_view call, BandCode band, ModeCode mode) {
  return q.GetBand() == band && q.GetMode() != mode && CompareCall(q.GetCall(), call) == 0;
}

}  // namespace

int WorkedInOtherModeOnBandWalk(const QsoList& log, std::string_view call, BandCode band, ModeCode mode) {
  for (const CQsoData& q : log)
    if (OtherModeSameStation(q, call, band, mode)) return 1;
  return 0;
}

int WorkedInOtherModeOnBand(const QsoList* log, const DupeIndex* index, std::string_view call, BandCode band,
                            ModeCode mode) {
  if (log == nullptr) return 0;
  // An index out of step may not match the log's QSOs, so the slower walk answers instead.
  if (index == nullptr || !index->InStepWith(*log)) return WorkedInOtherModeOnBandWalk(*log, call, band, mode);
  // Calls that CompareCall finds equal share the index key.
  const DupeIndex::Chain chain = index->Candidates(CallIndexKey(call));
  // A shared key does not prove equal calls, so the full test still runs.
  for (std::uint32_t n = chain.first; n != DupeIndex::kNone; n = index->At(n).next)
    if (OtherModeSameStation(*index->At(n).pos, call, band, mode)) return 1;
  return 0;
}

}  // namespace qbx
