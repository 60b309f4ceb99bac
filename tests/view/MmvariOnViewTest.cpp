// The multi-mode modem as the entry view meets it: while it is the chosen program a mode the
// rig reports leaves the entry form's mode, and the view's timer 21 clears its notice text.
#include <gtest/gtest.h>

#include "EntryViewFixture.h"

#include "app/ModeCode.h"
#include "rig/RigReplyDispatcher.h"
#include "support/ByteString.h"
#include "view/ViewRigReplyTarget.h"
#include "view/ViewTimers.h"

namespace qbx {
namespace {

// Stands in for the modem link. A notice is kept as its text, a slash and the clear argument, so
// clearing with an empty text reads "/1".
class ModemDigital : public NullDigital {
 public:
  bool MmvariInUse() const override { return inUse; }
  void SetMmvariNoticeText(const std::string& text, int clear) override {
    notices.push_back(text + "/" + std::to_string(clear));
  }
  bool inUse = true;
  std::vector<std::string> notices;
};

class MmvariOnView : public EntryViewTest {
 protected:
  // The rig and modem pointers are set before Make. The timers and the reply target come after it,
  // because they are built from parts of the finished view.
  void SetUp() override {
    activeRig = &rig;
    digital = &link;
    Make();
    viewTimers = std::make_unique<ViewTimers>(timers, clock, queue, box, view->State(), view->TenMinuteTimer(),
                                              timerState, view->TimerTarget());
    target = std::make_unique<ViewRigReplyTarget>(*view, rig, timerState, timers, box, [] { return 1; });
    target->SetDigital(&link);
    sink = std::make_unique<RigReplyDispatcher>(models, *target);
  }

  ModemDigital link;
  ActiveRig rig;
  ManualTimerService timers{clock};
  TestMessageQueue queue;
  ViewTimerState timerState;
  // These hold references to the members above and to each other, so they are declared last and
  // destroyed first, the dispatcher before its target.
  std::unique_ptr<ViewTimers> viewTimers;
  RigModelTable models;
  std::unique_ptr<ViewRigReplyTarget> target;
  std::unique_ptr<RigReplyDispatcher> sink;
};

TEST_F(MmvariOnView, RigModeReportsWaitWhileTheModemIsChosen) {
  rig.Set(1);
  // The model is looked up by name, so the test does not depend on its place in the table. The
  // index stays -1 if the name is missing.
  int model = -1;
  for (int i = 1; i < models.Count() && model < 0; ++i)
    if (models.Model(i) && models.Model(i)->name == "IC-7300") model = i;
  ASSERT_GT(model, 0);
  sink->Configure(RigReplySettings{}, {model, {}, models.Model(model)->address, 3}, {});
  view->State().mode = kModeRTTY;
  const auto usb = test::Bytes({0x00, 0x94, 0x01, 0x01, 0xFD});
  // The same frame is sent twice and only inUse changes in between, so the modem choice alone
  // decides whether the mode follows the rig.
  sink->OnRigFrame(1, RigFamily::kIcom, 0, usb);
  EXPECT_EQ(view->State().mode, kModeRTTY);
  link.inUse = false;  // MMTTY chosen
  sink->OnRigFrame(1, RigFamily::kIcom, 0, usb);
  EXPECT_EQ(view->State().mode, kModeSSB);
}

TEST_F(MmvariOnView, Timer21ClearsTheNotice) {
  timers.SetTimer(kTimerMmvariNotice, 3002);
  // One tick short of the interval nothing may happen; the next tick makes 3002.
  timers.Advance(3001);
  EXPECT_TRUE(link.notices.empty());
  timers.Advance(1);
  EXPECT_EQ(link.notices, std::vector<std::string>{"/1"});
}

}  // namespace
}  // namespace qbx
