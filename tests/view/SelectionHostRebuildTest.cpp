// The contest selection's request to rebuild the new-multiplier lists waits, like its
// recounts, until the view has taken the chosen contest, and runs once.
#include <gtest/gtest.h>

#include "EntryViewFixture.h"
#include "view/EntryViewSelectionHost.h"

namespace qbx {
namespace {

TEST_F(EntryViewTest, SelectionRebuildsTheMultiplierListsOnceTheViewHasTheContest) {
  Make();
  CallLog calls;
  RecordingScoring lists(calls);
  EntryViewSelectionHost host(*view, nullptr, &lists);
  host.RebuildMultiplierLists();
  EXPECT_TRUE(calls.empty());
  host.RunPendingRecounts();
  EXPECT_EQ(calls, (CallLog{"RebuildMultiplierLists()"}));
  host.RunPendingRecounts();
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace qbx
