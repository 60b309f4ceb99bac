// The sixteen highlighted-call slots: filling, replacing the oldest unlocked slot, locks, and
// what is stored.
#include "cluster/HighlightCalls.h"

#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

std::string Letter(int i) { return std::string(1, static_cast<char>('A' + i)); }

// Leaves slot i holding the i-th letter, with A the oldest and P the newest. The tests rely on
// this when they name the slot that a letter sits in.
HighlightCallList FilledAToP() {
  HighlightCallList list;
  for (int i = 0; i < kHighlightSlots; ++i) EXPECT_EQ(list.Add(Letter(i)), i);
  return list;
}

TEST(HighlightCalls, AddFillsInOrderThenReplacesTheOldestUnlocked) {
  HighlightCallList list = FilledAToP();
  EXPECT_EQ(list.Add("Q"), 0);  // replaces A
  EXPECT_EQ(list.calls[0], "Q");
  // Q took slot 0 with a fresh stamp, so B in slot 1 is now the oldest. The lock makes Add pass
  // over it to slot 2.
  list.locks[1] = true;         // B
  EXPECT_EQ(list.Add("R"), 2);  // replaces C
  EXPECT_EQ(list.calls[1], "B");
  EXPECT_EQ(list.calls[2], "R");
  // An emptied slot is filled first.
  EXPECT_EQ(list.Remove("H"), HighlightRemoval::kRemoved);
  // H sat at index 7. The oldest unlocked call is D in slot 3, so a result of 7 shows that the
  // empty slot wins over age.
  EXPECT_EQ(list.Add("S"), 7);
  // Equal stamps (a freshly loaded list) go to the lowest unlocked slot.
  HighlightCallList loaded;
  for (int i = 0; i < kHighlightSlots; ++i) loaded.calls[static_cast<std::size_t>(i)] = Letter(i);
  loaded.locks[0] = true;
  EXPECT_EQ(loaded.Add("Z"), 1);
}

TEST(HighlightCalls, AllLockedIgnoresAdditions) {
  HighlightCallList list = FilledAToP();
  list.locks.fill(true);
  EXPECT_EQ(list.Add("Q"), -1);
  for (int i = 0; i < kHighlightSlots; ++i) EXPECT_EQ(list.calls[static_cast<std::size_t>(i)], Letter(i));
}

TEST(HighlightCalls, RemoveKeepsLockedCalls) {
  HighlightCallList list = FilledAToP();
  list.locks[3] = true;
  EXPECT_EQ(list.Remove("D"), HighlightRemoval::kLocked);
  EXPECT_EQ(list.calls[3], "D");
  EXPECT_EQ(list.Remove("E"), HighlightRemoval::kRemoved);
  EXPECT_TRUE(list.calls[4].empty());
  EXPECT_EQ(list.Remove("NOPE"), HighlightRemoval::kAbsent);
  // Slot 4 is empty by now, and an empty call must not match it.
  EXPECT_EQ(list.Remove(""), HighlightRemoval::kAbsent);
}

TEST(HighlightCalls, OnlyLockedSlotsAreStoredAndLoadedBack) {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  HighlightCallList list;
  // 4 + 16 bytes: a cut at 19 would split the last character.
  const std::string longCall = "QQ12" + J("あいうえおかきく");
  // A kana takes two bytes in code page 932, so 4 + 7 x 2 = 18 bytes is the longest run of whole
  // characters within 19.
  const std::string cut = "QQ12" + J("あいうえおかき");
  SaveHighlightSlot(ini, list, 0, "QQ1ABC", true);
  SaveHighlightSlot(ini, list, 1, "QQ2DEF", false);
  SaveHighlightSlot(ini, list, 2, longCall, true);
  EXPECT_EQ(list.calls[1], "QQ2DEF");
  EXPECT_EQ(ini.GetString("BandMap", "BoldCall0", "?"), "QQ1ABC");
  // The default "?" would come back if the key did not exist, so an empty result shows that the
  // unlocked slot was written as empty text.
  EXPECT_EQ(ini.GetString("BandMap", "BoldCall1", "?"), "");
  EXPECT_EQ(ini.GetString("BandMap", "BoldCall2", "?"), cut);
  ini.WriteInt("BandMap", "BoldCallMode", 1);

  HighlightCallList loaded;
  loaded.Load(ini);
  EXPECT_TRUE(loaded.enabled);
  EXPECT_EQ(loaded.calls[0], "QQ1ABC");
  EXPECT_TRUE(loaded.locks[0]);
  EXPECT_TRUE(loaded.calls[1].empty());
  EXPECT_FALSE(loaded.locks[1]);
  EXPECT_EQ(loaded.calls[2], cut);
}

}  // namespace
}  // namespace qbx
