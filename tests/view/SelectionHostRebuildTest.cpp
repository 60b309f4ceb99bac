// The contest selection's requests to recount, rewrite the caption, rebuild the new-multiplier
// lists and repaint wait until the view has taken the chosen contest, run once, and in the
// order that leaves the windows showing the new counts.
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

TEST_F(EntryViewTest, SelectionRepaintsTheWindowsOnlyAfterItsRecountAndCaption) {
  Make();
  CallLog& calls = rec.calls;
  calls.clear();
  EntryViewSelectionHost host(*view, nullptr, &rec.scoring);
  host.SetMultiCaptionWriter([this](BandCode band) { rec.multi.MultiCaptionDispatch(band); });
  int scoreRedraws = 0;
  host.SetScoreRedraw([&scoreRedraws] { ++scoreRedraws; });
  // The order in which the selection asks.
  host.RecalcBandPoints(2, kModeCW);
  host.MultiCaptionDispatch(2);
  host.RefreshAllWindows();
  host.RedrawScoreAndGraphWindows();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(scoreRedraws, 0);
  host.RunPendingRecounts();
  EXPECT_EQ(calls, (CallLog{"RecalcBandPoints(2)", "MultiCaptionDispatch(2)", "RefreshAllWindows()"}));
  EXPECT_EQ(scoreRedraws, 1);
  host.RunPendingRecounts();
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(scoreRedraws, 1);
}

// A contest counted per mode (the ARRL 10 m): each caption follows its own mode's recount.
TEST_F(EntryViewTest, SelectionKeepsEachCaptionAfterItsOwnRecount) {
  Make();
  CallLog& calls = rec.calls;
  calls.clear();
  EntryViewSelectionHost host(*view, nullptr, &rec.scoring);
  host.SetMultiCaptionWriter([this](BandCode band) { rec.multi.MultiCaptionDispatch(band); });
  for (ModeCode mode : {kModeCW, kModeSSB}) {
    host.RecalcBandPoints(8, mode);
    host.MultiCaptionDispatch(8);
  }
  host.RunPendingRecounts();
  EXPECT_EQ(calls, (CallLog{"RecalcBandPoints(8)", "MultiCaptionDispatch(8)", "RecalcBandPoints(8)",
                            "MultiCaptionDispatch(8)"}));
}

}  // namespace
}  // namespace qbx
