// What the wirings tell each other: an event's handlers in the order they came, a wiring that
// goes takes only its own handlers with it, and a question no one answers yet has its default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/wiring/ProgramEvents.h"

namespace qbx {
namespace {

TEST(ProgramEvents, AWiringThatLeavesTakesOnlyItsOwnHandlers) {
  ProgramEvent<int> event;
  std::vector<std::string> seen;
  const int first = 0, second = 0;
  event.Subscribe([&seen](int n) { seen.push_back("first:" + std::to_string(n)); }, &first);
  event.Subscribe([&seen](int n) { seen.push_back("second:" + std::to_string(n)); }, &second);
  event.Subscribe([&seen](int n) { seen.push_back("first again:" + std::to_string(n)); }, &first);
  event(1);
  event.Leave(&first);
  event(2);
  event.Leave(&second);
  event(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"first:1", "second:1", "first again:1", "second:2"}));
  EXPECT_TRUE(event.Empty());
}

TEST(ProgramEvents, AQuestionHasItsDefaultAnswerUntilAndAfterItsAnswererIsThere) {
  ProgramHook<bool(int n, double& low, double& high)> range;
  double low = 1.0, high = 2.0;
  EXPECT_FALSE(range(3, low, high));

  range.Answer([](int n, double& l, double& h) {
    l = n * 10.0;
    h = n * 10.0 + 5.0;
    return true;
  });
  EXPECT_TRUE(range(3, low, high));
  EXPECT_EQ(low, 30.0);
  EXPECT_EQ(high, 35.0);

  range.Answer(nullptr);
  EXPECT_FALSE(range(4, low, high));
  EXPECT_EQ(low, 30.0);
}

}  // namespace
}  // namespace qbx
