/*
 * Checks whether a call counts as already logged, with a search index and without one. The first
 * test gives fixed answers for both ways; the second compares the indexed answer with a plain walk
 * over random logs, including logs that the index no longer matches.
 */
#include "dupe/CallInLog.h"

#include <gtest/gtest.h>

#include <random>

#include "dupe/DupeSearchIndex.h"

namespace qbx {
namespace {

CQsoData Qso(const std::string& call, int dupe = 0) {
  CQsoData q;
  q.SetCall(call);
  q.SetDupeFlag(dupe);
  return q;
}

TEST(CallInLogTest, ExactCallWithoutTheDupeMark) {
  QsoList log{Qso("QQ9ZZ"), Qso("QQ8YY", 1), Qso("QQ7XX/1")};
  DupeIndex index;
  index.Rebuild(log);
  const DupeIndex* const indexes[] = {nullptr, &index};
  for (const DupeIndex* ix : indexes) {
    EXPECT_EQ(IsCallInLog(log, ix, "QQ9ZZ"), 1);
    EXPECT_EQ(IsCallInLog(log, ix, "QQ8YY"), 0);  // only a zero-point QSO
    EXPECT_EQ(IsCallInLog(log, ix, "QQ7XX"), 0);  // exactly the call
    EXPECT_EQ(IsCallInLog(log, ix, "QQ7XX/1"), 1);
    EXPECT_EQ(IsCallInLog(log, ix, "QQ9Z"), 0);
    EXPECT_EQ(IsCallInLog(log, ix, ""), 0);
  }
}

// The index answers as the walk does, in step or not.
TEST(CallInLogTest, IndexAnswersAsTheWalk) {
  // The fixed seed repeats the same logs on each run, so a failure can be reproduced from the
  // round number in its message.
  std::mt19937 rng(104);
  const char* stems[] = {"QQ1A", "QQ1AB", "QQ2A", "QQ1A/1", "QQ1A/P", "QQ3ZZ", "7/QQ1A"};
  for (int round = 0; round < 40; ++round) {
    QsoList log;
    const int n = static_cast<int>(rng() % 30);
    for (int i = 0; i < n; ++i) log.push_back(Qso(stems[rng() % 7], rng() % 4 == 0 ? 1 : 0));
    DupeIndex index;
    index.Rebuild(log);
    // The index was built before this QSO, so it is one short, and a call that occurs just here
    // must still be found.
    if (round % 3 == 1) log.push_back(Qso(stems[rng() % 7]));  // out of step: one more QSO
    if (round % 3 == 2) index.Invalidate();
    for (const char* call : stems) {
      int walk = 0;
      for (const CQsoData& q : log)
        if (q.GetDupeFlag() != 1 && std::string(q.GetCall()) == call) walk = 1;
      EXPECT_EQ(IsCallInLog(log, &index, call), walk) << round << " " << call;
    }
  }
}

}  // namespace
}  // namespace qbx
