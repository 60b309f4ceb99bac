#include "program/wiring/BandPlanWiring.h"

#include "cluster/BandPlans.h"
#include "view/EntryView.h"
#include "view/EntryViewSelectionHost.h"
#include "program/wiring/ProgramParts.h"

namespace qbx {

BandPlanWiring::BandPlanWiring(ProgramParts& p)
    : p_(p), plans_(std::make_unique<BandPlans>(p.ini, p.box, p.folder, *p.view->Services().cluster)) {}

BandPlanWiring::~BandPlanWiring() = default;

void BandPlanWiring::WireSelectionHost(EntryViewSelectionHost& host) {
  // The selection stores the chosen contest in [CurrentData] Multi before it asks for the plan;
  // the view takes the contest only after the selection has finished.
  host.SetBandPlanLoaders([this] { return plans_->LoadContestBandPlan(p_.ini.GetInt("CurrentData", "Multi", 0)); },
                          [this] { plans_->LoadDxBandPlan(); }, [this] { plans_->LoadJaBandPlan(); });
}

}  // namespace qbx
