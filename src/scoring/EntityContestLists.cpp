/*
 * Each question joins the shared second-text membership with the one of its own use, so a contest
 * is added in its record, not here.
 */
#include "scoring/EntityContestLists.h"

#include "contest/rules/ContestRecord.h"

namespace qbx {

bool RunWalkTakesSecondText(int contest) {
  return ContestIsMember(contest, kMemberEntitySecondText | kMemberRunWalkSecondText);
}

bool ColumnWalkTakesSecondText(int contest) {
  return ContestIsMember(contest, kMemberEntitySecondText | kMemberColumnWalkSecondText);
}

bool IsEntityContest(int contest) {
  return ContestIsMember(contest, kMemberEntitySecondText | kMemberEntityLookup);
}

}  // namespace qbx
