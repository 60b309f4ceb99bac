// The call check on a 100,000-QSO log while the call index is rebuilt from the message queue:
// a check typed right after a change answers from the log as it is now, whether the rebuild
// the change queued has run or not.
#include "EntryViewFixture.h"

namespace qbx {
namespace {

constexpr int kLogSize = 100000;
constexpr std::int64_t kStart = 1699990000;
// JR5XYZ is worked twice on 7 MHz CW: early in the log with the latest time of all, and last
// of all with the earliest time. In log order the first is the late one; in time order the
// early one.
constexpr std::int64_t kLate = kStart + kLogSize * 10;
constexpr std::int64_t kEarly = kStart - 600;

// Parameter: the queued rebuild runs before the call is typed.
class BigLogDupeCheckTest : public EntryViewTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    settings.band = kBand7;
    settings.remFreq = 0;
    for (int i = 0; i < kLogSize - 1; ++i) {
      std::string call = "JA" + std::to_string(i % 10);
      for (int n = i / 10, k = 0; k < 4; ++k, n /= 26) call += static_cast<char>('A' + n % 26);
      doc.log.push_back(Qso(i == 7 ? "JR5XYZ" : call.c_str(), kBand7, kModeCW, i == 7 ? kLate : kStart + i * 10));
    }
    doc.log.push_back(Qso("JR5XYZ", kBand7, kModeCW, kEarly));
    Make();
    dupe->RebuildThroughQueue(queue);
    queue.Pump();
    view->List().FillQsoList();
  }
  // The dupe check goes before the queue it is registered with.
  void TearDown() override {
    view.reset();
    dupe.reset();
  }
  // Types the call, Enter; the time of the QSO the check found (0: none).
  std::int64_t Check(const std::string& call) {
    Type(kCtlCallBox, call);
    view->OnEnterKey({});
    if (win.texts[kCtlStatus].find(J("QSO済")) == std::string::npos) return 0;
    return dupe->LastFound().qso.GetTime();
  }

  TestMessageQueue queue;
};

TEST_P(BigLogDupeCheckTest, ACallTypedAfterTheLogSortIsCheckedAgainstTheSortedLog) {
  ASSERT_TRUE(dupe->IndexInStep());
  ASSERT_EQ(Check("JR5XYZ"), kLate);

  // A header sort reorders the list only: the index stays as it is.
  view->List().Model().OnQsoListColumnClick(3);
  EXPECT_EQ(queue.Pending(), 0u);
  EXPECT_EQ(Check("JR5XYZ/P"), kLate);

  view->List().OnSortLogByTime();
  ASSERT_EQ(doc.log.front().GetTime(), kEarly);
  EXPECT_FALSE(dupe->IndexInStep());
  EXPECT_EQ(queue.Pending(), 1u);
  if (GetParam()) {
    queue.Pump();
    EXPECT_TRUE(dupe->IndexInStep());
  }
  EXPECT_EQ(Check("JR5XYZ"), kEarly);
  EXPECT_EQ(Check("JR5XYY"), 0);
  queue.Pump();
  EXPECT_TRUE(dupe->IndexInStep());
  EXPECT_EQ(Check("JR5XYZ"), kEarly);
}

INSTANTIATE_TEST_SUITE_P(RebuildOrder, BigLogDupeCheckTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "RebuildThenCheck" : "CheckThenRebuild";
                         });

// The queue's side of the dupe check: an index that lost step unnoticed heals itself, and a
// rebuild still waiting when the dupe check goes does nothing.
TEST(LogDupeCheckQueue, AnIndexOutOfStepIsRebuiltAndAGoneCheckIgnoresItsMessage) {
  MemoryLogDocument doc;
  ManualClock clock{kStart};
  ScriptedMessageBox box;
  TestMessageQueue queue;
  CQsoData q;
  q.SetCall("JA1ABC");
  q.SetBand(kBand7);
  doc.log.push_back(q);
  DupeLookup lookup;
  lookup.call = "JA2DEF";
  lookup.band = kBand7;
  {
    LogDupeCheck dupe(doc, clock, box, [] { return DupeSettings{}; });
    dupe.RebuildThroughQueue(queue);
    EXPECT_EQ(queue.Pump(), 1);
    ASSERT_TRUE(dupe.IndexInStep());

    // A QSO the index was not told of: the check walks, finds it and asks for a rebuild.
    q.SetCall("JA2DEF");
    doc.log.push_back(q);
    EXPECT_TRUE(dupe.FindQso(lookup));
    EXPECT_TRUE(dupe.FindQso(lookup));
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Pump();
    EXPECT_TRUE(dupe.IndexInStep());
    EXPECT_TRUE(dupe.FindQso(lookup));

    dupe.OnLogReplaced();
    EXPECT_EQ(queue.Pending(), 1u);
  }
  EXPECT_EQ(queue.Pump(), 1);  // delivered to no one
}

}  // namespace
}  // namespace qbx
