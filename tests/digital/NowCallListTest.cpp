/*
 * Checks the short list of calls on show and the rule that decides whether a clicked call is
 * taken. The list has five places filled from the front; calls move up together with their marks
 * when one is removed or when a new one comes to a full list. The rule is a separate function that
 * needs no list.
 */
#include "digital/NowCallList.h"

#include <gtest/gtest.h>

#include <vector>

namespace qbx {
namespace {

// Reads all the places rather than Count() of them, so that a call left behind the end would show
// up. A marked call gets a star.
std::vector<std::string> Calls(const NowCallList& l) {
  std::vector<std::string> out;
  for (int i = 0; i < NowCallList::kPlaces; ++i) out.push_back(l.At(i).call + (l.At(i).marked ? "*" : ""));
  return out;
}

TEST(NowCallListTest, AddWithoutDuplicatesAndMoveUpWhenFull) {
  NowCallList l;
  l.Add("QQ9ZZ");
  l.Add("QQ9ZZ");
  EXPECT_EQ(Calls(l), (std::vector<std::string>{"QQ9ZZ", "", "", "", ""}));
  for (const char* c : {"B", "C", "D", "E"}) l.Add(c);
  l.Mark("B");
  l.Mark("E");
  EXPECT_EQ(l.Count(), 5);
  // The duplicate has to be found before room is made; otherwise adding C to the full list would
  // push out QQ9ZZ.
  l.Add("C");  // already shown
  EXPECT_EQ(Calls(l), (std::vector<std::string>{"QQ9ZZ", "B*", "C", "D", "E*"}));
  l.Add("F");
  EXPECT_EQ(Calls(l), (std::vector<std::string>{"B*", "C", "D", "E*", "F"}));
  l.Add("");  // nothing to show
  EXPECT_EQ(l.Count(), 5);
  l.Reset();
  EXPECT_EQ(Calls(l), (std::vector<std::string>{"", "", "", "", ""}));
  EXPECT_EQ(l.Count(), 0);
}

TEST(NowCallListTest, RemoveShiftsWithMarks) {
  NowCallList l;
  for (const char* c : {"A", "B", "C", "D", "E"}) l.Add(c);
  l.Mark("D");
  l.Mark("E");
  // Taking out C moves D and E up one place, and their marks go with them.
  l.Remove(2);
  EXPECT_EQ(Calls(l), (std::vector<std::string>{"A", "B", "D*", "E*", ""}));
  EXPECT_EQ(l.Count(), 4);
  l.Remove(4);  // beyond the count: nothing
  l.Remove(-1);
  EXPECT_EQ(l.Count(), 4);
  l.Remove(3);
  EXPECT_EQ(Calls(l), (std::vector<std::string>{"A", "B", "D*", "", ""}));
  // F lands in the place that E* has just left and must not take over its mark.
  l.Add("F");
  EXPECT_EQ(Calls(l), (std::vector<std::string>{"A", "B", "D*", "F", ""}));
  EXPECT_FALSE(l.Mark("ZZ"));
  EXPECT_TRUE(l.Contains("A"));
  // The empty places hold empty calls, yet an empty call does not count as contained.
  EXPECT_FALSE(l.Contains(""));
}

TEST(NowCallListTest, TakeByTheSequenceState) {
  struct Case { int state; int cqIfNoCall; const char* callBox; int jMode; const char* clicked; bool take; };
  // State 0 never takes the call, and neither does an empty click. In state 1 an empty call box
  // blocks it while cqIfNoCall is 1, and a lone J counts as empty when jMode is 1. State 2 takes
  // the call even with an empty box.
  const Case cases[] = {
      {0, 0, "", 0, "QQ9ZZ", false},    {1, 1, "", 0, "QQ9ZZ", false},   {1, 1, "J", 1, "QQ9ZZ", false},
      {1, 1, "J", 0, "QQ9ZZ", true},    {1, 0, "", 0, "QQ9ZZ", true},    {1, 1, "QQ8YY", 0, "QQ9ZZ", true},
      {2, 1, "", 0, "QQ9ZZ", true},     {2, 0, "", 0, "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShouldTakeNowCall(c.state, c.cqIfNoCall, c.callBox, c.jMode, c.clicked), c.take)
        << c.state << " " << c.cqIfNoCall << " '" << c.callBox << "'";
}

}  // namespace
}  // namespace qbx
