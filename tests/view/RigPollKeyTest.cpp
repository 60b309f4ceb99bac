// Ctrl+P in the entry view turns the polling of every family whose switch is on over: the
// view's polling flag and the family's poll timer.
#include "EntryViewFixture.h"
#include "view/ViewTimers.h"

namespace qbx {
namespace {

class RigPollKeyTest : public EntryViewTest {};

TEST_F(RigPollKeyTest, CtrlPStopsAndRestartsThePollingOfTheSwitchedOnFamilies) {
  folder.Write("quelbrix.ini", "[RIGCTL]\r\nONOFF=1\r\nIcomGet=1\r\nIcomTime=10\r\nKenwoodGet=0\r\n");
  Make();
  view->State().rigControl = 1;
  ManualTimerService timers{clock};
  ViewTimerState state;
  state.pollIcom = 1;  // as the start-up left it
  view->SetTimerService(&timers);
  view->Keys().SetRigPollFlags(&state.pollYaesu, &state.pollIcom, &state.pollTenTec, &state.pollKenwood);
  auto ctrlP = [&] { return view->Keys().PreTranslateKey({KeyMessage::KeyDown, 'P', kModCtrl, 0, 0}, KeyFocus::CallBox); };

  EXPECT_TRUE(ctrlP());
  EXPECT_EQ(state.pollIcom, 0);
  EXPECT_FALSE(timers.IsRunning(kTimerPollIcom));
  EXPECT_TRUE(ctrlP());
  EXPECT_EQ(state.pollIcom, 1);
  ASSERT_TRUE(timers.IsRunning(kTimerPollIcom));
  EXPECT_EQ(*timers.NextDue(), clock.NowMs() + 1000);
  EXPECT_EQ(state.pollKenwood, 0);
  EXPECT_FALSE(timers.IsRunning(kTimerPollKenwood));
  view->SetTimerService(nullptr);
  view->Keys().SetRigPollFlags(nullptr, nullptr, nullptr, nullptr);
}

}  // namespace
}  // namespace qbx
