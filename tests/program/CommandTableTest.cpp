// The frame's command table on its own: one owner per id, the fallback for the rest.
#include <gtest/gtest.h>

#include <vector>

#include "program/wiring/CommandTable.h"

namespace qbx {
namespace {

// Keeps one "who:command" entry per handled command, in the order they ran. The handlers hold a
// pointer to this object, so it has to outlive the table's use of them.
struct Calls {
  std::vector<std::string> seen;
  CommandTable::Handler Takes(const char* who) {
    return [this, who](int command) {
      seen.push_back(std::string(who) + ":" + std::to_string(command));
      return true;
    };
  }
};

TEST(CommandTable, AnIdGoesToItsFirstOwnerAndAnIdAddedAgainIsRefused) {
  Calls calls;
  CommandTable table;
  table.SetFallback([&calls](int command) { calls.seen.push_back("other:" + std::to_string(command)); });
  EXPECT_TRUE(table.Add(10, "first", calls.Takes("first")));
  EXPECT_FALSE(table.Add(10, "second", calls.Takes("second")));
  // The taken id stands in the middle, which shows that AddAll goes on after a refusal: 11 and 12
  // still get their owner although the call returns false.
  const int set[] = {11, 10, 12};
  EXPECT_FALSE(table.AddAll(set, "third", calls.Takes("third")));
  // 10 is listed twice, once for Add and once for AddAll.
  EXPECT_EQ(table.Refused(), (std::vector<int>{10, 10}));
  EXPECT_EQ(table.OwnerOf(10), "first");
  EXPECT_EQ(table.OwnerOf(12), "third");
  EXPECT_EQ(table.OwnerOf(13), "");

  for (int command : {10, 11, 12, 13}) table.Run(command);
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"first:10", "third:11", "third:12", "other:13"}));
}

TEST(CommandTable, AnOwnerThatDeclinesHandsTheCommandToTheFallback) {
  std::vector<int> fallback;
  CommandTable table;
  table.Add(20, "declines", [](int) { return false; });
  table.Run(20);  // no fallback set yet: nothing happens
  table.SetFallback([&fallback](int command) { fallback.push_back(command); });
  table.Run(20);
  // The first run is not kept for later; only the second one reaches the fallback.
  EXPECT_EQ(fallback, std::vector<int>{20});
}

}  // namespace
}  // namespace qbx
