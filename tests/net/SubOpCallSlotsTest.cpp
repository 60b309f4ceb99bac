/*
 * Exercises the table behind the eight call buttons, which keeps its entries in order of arrival
 * without gaps. An entry has a call, an id and the time it was added; it leaves by position, by
 * id, by age, or when a ninth arrives.
 */
#include <gtest/gtest.h>

#include "net/SubOpCallSlots.h"

namespace qbx {
namespace {

// Reads all positions, including those past the last entry, whose caption is empty.
std::vector<std::string> Captions(const CallSlotTable& t) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < CallSlotTable::kSlots; ++i) out.push_back(t.Caption(i));
  return out;
}

TEST(CallSlotTable, EightFillTheButtonsAndANinthDropsTheOldest) {
  CallSlotTable t;
  for (int i = 0; i < 8; ++i) t.AddCallSlot("C" + std::to_string(i), i, 1000 + i);
  EXPECT_EQ(Captions(t), (std::vector<std::string>{"C0", "C1", "C2", "C3", "C4", "C5", "C6", "C7"}));
  t.AddCallSlot("C8", 8, 2000);
  EXPECT_EQ(Captions(t), (std::vector<std::string>{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"}));
  // An existing id takes the new call in place and keeps its age.
  t.AddCallSlot("NEW", 3, 5000);
  // Dropping C0 moved the others down by one, so id 3 now stands at position 2.
  EXPECT_EQ(t.Caption(2), "NEW");
  EXPECT_EQ(t.Slots()[2].added, 1003);
}

// TakeCallSlot goes by position and RemoveCallSlotById by id. An empty position or an unknown id
// changes nothing.
TEST(CallSlotTable, TakingARemovingMovesTheLaterSlotsDown) {
  CallSlotTable t;
  for (int i = 0; i < 5; ++i) t.AddCallSlot("C" + std::to_string(i), i, 0);
  EXPECT_EQ(t.TakeCallSlot(2), "C2");
  EXPECT_EQ(Captions(t), (std::vector<std::string>{"C0", "C1", "C3", "C4", "", "", "", ""}));
  EXPECT_EQ(t.TakeCallSlot(6), std::nullopt);
  EXPECT_FALSE(t.RemoveCallSlotById(42));
  EXPECT_EQ(t.Slots().size(), 4u);
  EXPECT_TRUE(t.RemoveCallSlotById(0));
  EXPECT_EQ(t.Caption(0), "C1");
}

// The limit is 900 seconds: ages 1000 and 950 go, 100 stays, and a time in the future stays too. A
// call of 25 characters is cut to 19.
TEST(CallSlotTable, PurgeDropsSlotsOlderThanFifteenMinutesAndLongCallsAreCut) {
  CallSlotTable t;
  const std::int64_t now = 100000;
  t.AddCallSlot("OLD1", 1, now - 1000);
  t.AddCallSlot("OLD2", 2, now - 950);
  t.AddCallSlot("NEWER", 3, now - 100);
  t.AddCallSlot("FUTURE", 4, now + 500);
  t.AddCallSlot(std::string(25, 'X'), 5, now);
  t.PurgeOldCallSlots(now);
  EXPECT_EQ(Captions(t), (std::vector<std::string>{"NEWER", "FUTURE", std::string(19, 'X'), "", "", "", "", ""}));
}

}  // namespace
}  // namespace qbx
