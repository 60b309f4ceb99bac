// Walk order and start positions of the dupe search, with and without the call index.
#include <gtest/gtest.h>

#include <iterator>

#include "dupe/DupeSearch.h"
#include "DupeTestLog.h"

namespace qbx {
namespace {

using test::LocalAt;
using test::MakeQso;

class FindQsoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // JA1ABC on 7 MHz three times (positions 1, 3, 4), other calls between.
    log_.push_back(MakeQso("JA2XYZ", kBand7, kModeCW, LocalAt(2024, 1, 5, 9)));
    log_.push_back(MakeQso("JA1ABC", kBand7, kModeCW, LocalAt(2024, 1, 5, 10)));
    log_.push_back(MakeQso("JA1ABC", kBand14, kModeCW, LocalAt(2024, 1, 5, 11)));
    log_.push_back(MakeQso("JA1ABC/1", kBand7, kModeCW, LocalAt(2024, 1, 5, 12)));
    log_.push_back(MakeQso("JA1ABC/P", kBand7, kModeCW, LocalAt(2024, 1, 5, 13)));
    log_.push_back(MakeQso("JA3DEF", kBand7, kModeCW, LocalAt(2024, 1, 5, 14)));
    index_.Rebuild(log_);
    query_.call = "JA1ABC";
    query_.band = kBand7;
    query_.mode = kModeCW;
    query_.contest = 1;
    query_.time = LocalAt(2024, 1, 5, 15);
  }
  QsoPos At(int i) { return std::next(log_.begin(), i); }
  // Both searches, checked to agree.
  QsoPos Find(QsoPos start, bool backward, const CQsoData* skip = nullptr) {
    const QsoPos walked = FindQsoWalk(log_, query_, settings_, start, backward, skip);
    EXPECT_EQ(FindQso(log_, query_, settings_, start, backward, &index_, skip), walked);
    return walked;
  }

  QsoList log_;
  DupeIndex index_;
  DupeQuery query_;
  DupeSettings settings_;
};

TEST_F(FindQsoTest, DirectionAndStartPosition) {
  EXPECT_EQ(Find(log_.end(), false), At(1));  // forward from null: the oldest
  EXPECT_EQ(Find(log_.end(), true), At(4));   // backward from null: the newest
  EXPECT_EQ(Find(std::prev(log_.end()), true), At(4));
  EXPECT_EQ(Find(At(1), false), At(1));       // the start itself is examined
  EXPECT_EQ(Find(At(2), false), At(3));
  EXPECT_EQ(Find(At(3), true), At(3));
  EXPECT_EQ(Find(At(2), true), At(1));
  EXPECT_EQ(Find(At(5), false), log_.end());
  EXPECT_EQ(Find(At(0), true), log_.end());
}

TEST_F(FindQsoTest, TheSkippedQsoIsNeverTheAnswer) {
  // An edited QSO searched for with its own data finds the others, never itself.
  const struct {
    int skip;
    QsoPos start;
    bool backward;
    int want;  // -1: none
  } cases[] = {
      {1, log_.end(), false, 3}, {4, log_.end(), false, 1}, {4, log_.end(), true, 3},
      {1, log_.end(), true, 4},  {1, At(2), true, -1},      {3, At(1), false, 1},
  };
  for (const auto& c : cases) {
    const QsoPos found = Find(c.start, c.backward, &*At(c.skip));
    EXPECT_EQ(found, c.want < 0 ? log_.end() : At(c.want)) << c.skip << c.backward;
  }
  // The only match skipped: no dupe.
  At(3)->SetCall("JA7QQQ");
  At(4)->SetCall("JA7QQQ");
  index_.Rebuild(log_);
  EXPECT_EQ(Find(log_.end(), false, &*At(1)), log_.end());
}

TEST_F(FindQsoTest, IndexFollowsAppendsAndRemovals) {
  log_.push_back(MakeQso("JA1ABC", kBand7, kModeCW, LocalAt(2024, 1, 5, 16)));
  index_.OnAppended(std::prev(log_.end()));
  EXPECT_TRUE(index_.InStepWith(log_));
  EXPECT_EQ(Find(log_.end(), true), At(6));

  index_.OnRemoving(At(1));  // a removal in the middle
  log_.erase(At(1));
  EXPECT_TRUE(index_.InStepWith(log_));
  EXPECT_EQ(Find(log_.end(), false), At(2));  // was JA1ABC/1 at 3
}

TEST_F(FindQsoTest, OutOfStepIndexFallsBackToTheWalk) {
  // Appended without telling the index: the search walks and still finds it.
  log_.push_front(MakeQso("JA1ABC", kBand7, kModeCW, LocalAt(2024, 1, 4, 16)));
  EXPECT_FALSE(index_.InStepWith(log_));
  EXPECT_EQ(FindQso(log_, query_, settings_, log_.end(), false, &index_), log_.begin());

  // An edited call: the index is told it cannot follow.
  index_.Rebuild(log_);
  At(4)->SetCall("JA9ZZZ");  // was JA1ABC/1 on 7 MHz
  index_.Invalidate();
  query_.call = "JA9ZZZ";
  EXPECT_EQ(FindQso(log_, query_, settings_, log_.end(), false, &index_), At(4));
  index_.Rebuild(log_);
  EXPECT_EQ(FindQso(log_, query_, settings_, log_.end(), false, &index_), At(4));

  // A start position of another list is unknown to the index: the walk answers.
  QsoList other;
  other.push_back(MakeQso("JA9ZZZ", kBand7, kModeCW, 0));
  EXPECT_EQ(FindQso(other, query_, settings_, other.begin(), false, &index_), other.begin());
}

}  // namespace
}  // namespace qbx
