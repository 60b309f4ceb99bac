// The three questions built on the shared entity contest list answer, for every number (and
// the numbers just outside 0-254), what their own lists answered before they shared it.
#include <gtest/gtest.h>

#include <set>

#include "app/ContestIds.h"
#include "scoring/EntityContestLists.h"

namespace qbx {
namespace {

// Holds three contest predicates to literal sets of contest numbers, so a change to the list they
// share cannot quietly move the answer of one of them. Each case pairs a function pointer with its
// set, and one loop compares the two for every number. The sets overlap widely but differ: 21 is
// only in the column walk's, 8 only in the entity contests', and 252 in both of the others but not
// in the column walk's.
TEST(EntityContestLists, EachQuestionAnswersItsOwnContestList) {
  const struct {
    const char* what;
    bool (*ask)(int);
    std::set<int> contests;
  } cases[] = {
      {"run walk, text 2", RunWalkTakesSecondText,
       {7,   17,  24,  28,  29,  43,  73,  79,  80,  84,  85,  87,  88,  89,  91,  92,
        96,  97,  98,  100, 123, 127, 129, 133, 144, 146, 147, 150, 154, 155, 156, 160,
        161, 166, 169, 175, 176, 177, 178, 181, 183, 192, 196, 197, 200, 205, 206, 207,
        208, 209, 210, 215, 219, 225, 230, 232, 236, 237, 238, 243, 249, 252, 253}},
      {"column walk, text 2", ColumnWalkTakesSecondText,
       {7,   17,  21,  24,  28,  29,  42,  43,  51,  52,  73,  75,  80,  84,  85,  87,  88,
        89,  91,  92,  96,  97,  98,  100, 123, 127, 129, 133, 144, 146, 147, 150, 154, 155,
        156, 160, 161, 166, 169, 175, 176, 177, 178, 181, 182, 183, 189, 192, 196, 197, 200,
        201, 205, 206, 207, 208, 209, 210, 215, 219, 225, 230, 232, 237, 238, 243, 249, 253}},
      {"entity contest", IsEntityContest,
       {7,   8,   10,  17,  18,  19,  37,  39,  43,  44,  47,  53,  55,  56,  63,  65,
        68,  72,  73,  74,  75,  78,  79,  80,  84,  85,  86,  87,  88,  89,  91,  92,
        96,  97,  98,  100, 123, 127, 129, 132, 133, 141, 143, 146, 147, 150, 151, 154,
        155, 156, 158, 161, 164, 166, 168, 169, 170, 171, 172, 174, 175, 176, 177, 178,
        180, 181, 182, 183, 189, 192, 193, 196, 199, 200, 204, 205, 206, 207, 208, 209,
        210, 214, 215, 219, 223, 225, 230, 234, 236, 237, 238, 241, 252, 253}},
  };
  for (const auto& c : cases) {
    // Runs from -1 up to and including kContestCount, so one number on each side of the valid
    // range is asked too and must be answered false. A std::set counts 0 or 1, which makes the
    // comparison with 1 a plain membership test.
    for (int contest = -1; contest <= kContestCount; ++contest)
      EXPECT_EQ(c.ask(contest), c.contests.count(contest) == 1) << c.what << " " << contest;
  }
}

}  // namespace
}  // namespace qbx
