// The band plans of the band maps: the loaders the view's start-up and the contest selection
// call, on the program folder and the settings file; their band maps are the view's.
#pragma once

#include <memory>

namespace qbx {

struct ProgramParts;
class BandPlans;
class EntryViewSelectionHost;

class BandPlanWiring {
 public:
  // After the view: the band maps reload through the view's cluster.
  explicit BandPlanWiring(ProgramParts& parts);
  ~BandPlanWiring();
  BandPlanWiring(const BandPlanWiring&) = delete;
  BandPlanWiring& operator=(const BandPlanWiring&) = delete;

  BandPlans& Plans() { return *plans_; }
  // The contest selection's band-plan request loads through these plans, for the contest the
  // selection has just stored.
  void WireSelectionHost(EntryViewSelectionHost& host);

 private:
  ProgramParts& p_;
  std::unique_ptr<BandPlans> plans_;
};

}  // namespace qbx
