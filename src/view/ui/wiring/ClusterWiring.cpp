/*
 * Creates the frequency list with default settings; the clock is held by reference and must
 * outlive the list.
 */
#include "view/ui/wiring/ClusterWiring.h"

#include "cluster/FreqListComponent.h"
#include "platform/Clock.h"

namespace qbx {

std::unique_ptr<FreqListComponent> MakeFreqList(const IClock& clock) {
  return std::make_unique<FreqListComponent>([&clock] { return clock.NowUtc(); }, FreqListSettings{});
}

}  // namespace qbx
