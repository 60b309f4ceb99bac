// The contest service of the entry view on the contest catalogue alone: the report rules,
// the DX-contest test and the club-call test. Sent numbers, fillers and normalisers do
// nothing until the contest component takes over.
#pragma once

#include <functional>

#include "ports/NullServices.h"

namespace qbx {

class CatalogueContestService : public NullContestService {
 public:
  // contest: the view's current contest number.
  explicit CatalogueContestService(std::function<int()> contest) : contest_(std::move(contest)) {}
  int IsNoReportContest() override;
  int IsDxContest() override;
  int IsJaClubOrSpecialCall(const std::string& call) override;

 private:
  std::function<int()> contest_;
};

}  // namespace qbx
