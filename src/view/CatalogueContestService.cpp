/*
 * Asks for the contest number at every query, so a changed contest counts from the next call.
 */
#include "view/CatalogueContestService.h"

#include "contest/ContestCatalogue.h"
#include "contest/JaClubCall.h"

namespace qbx {

// Without qbx:: the member would hide the free function.
int CatalogueContestService::IsNoReportContest() { return qbx::IsNoReportContest(contest_()); }
int CatalogueContestService::IsDxContest() { return qbx::IsDxContest(contest_()); }
int CatalogueContestService::IsJaClubOrSpecialCall(const std::string& call) {
  return qbx::IsJaClubOrSpecialCall(call);
}

}  // namespace qbx
