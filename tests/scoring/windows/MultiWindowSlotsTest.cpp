/*
 * Checks the bookkeeping of open multiplier windows: named slots holding one window each, an
 * ordered list of limited length, and a separate pointer to the JCC area window. The slots keep
 * plain pointers, so a window has to report its own destruction for them to be cleared. Adding a
 * window also tidies the list, dropping hidden windows and, when it is full, the oldest one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Cp932.h"
#include "scoring/windows/MultiWindowSlots.h"

namespace qbx {
namespace {

// A window that reports its destruction to the slots, as the real ones do.
class FakeWindow : public IMultiListWindow {
 public:
  FakeWindow(MultiWindowSlots& slots, bool visible = true) : slots_(slots), visible_(visible) {}
  bool IsWindowVisible() const override { return visible_; }
  void DestroyWindow() override {
    destroyed = true;
    slots_.OnWindowDestroyed(this);
  }
  void Invalidate() override { ++invalidated; }
  // Changes only what IsWindowVisible answers and does not tell the slots, so the window stays
  // listed until the next addition.
  void Hide() { visible_ = false; }

  bool destroyed = false;
  int invalidated = 0;

 private:
  MultiWindowSlots& slots_;
  bool visible_;
};

TEST(MultiWindowSlots, NewSlotsAreEmpty) {
  MultiWindowSlots slots;
  for (int i = 0; i < MultiWindowSlots::kListCapacity; ++i) EXPECT_EQ(slots.ListEntry(i), nullptr) << i;
  // kCount serves as the end of the enum, so a newly added slot is covered without changing the
  // loop.
  for (int s = 0; s < static_cast<int>(MultiWindowSlot::kCount); ++s)
    EXPECT_EQ(slots.Slot(static_cast<MultiWindowSlot>(s)), nullptr) << s;
  EXPECT_EQ(slots.JccAreaWindow(), nullptr);
  EXPECT_EQ(slots.MultiWindowsShown(), 0);
}

TEST(MultiWindowSlots, AddingDropsHiddenWindowsAndKeepsTheOrder) {
  MultiWindowSlots slots;
  FakeWindow a(slots), b(slots), c(slots), d(slots);
  slots.AddToOpenWindowList(&a);
  slots.AddToOpenWindowList(&b);
  slots.AddToOpenWindowList(&c);
  slots.SetJccAreaWindow(&b);
  b.Hide();
  // This addition triggers the clean-up: b is destroyed, c moves from index 2 to 1, and d follows
  // it. As b was also the area window, that pointer is cleared too.
  slots.AddToOpenWindowList(&d);
  EXPECT_EQ(slots.ListEntry(0), &a);
  EXPECT_EQ(slots.ListEntry(1), &c);
  EXPECT_EQ(slots.ListEntry(2), &d);
  for (int i = 3; i < MultiWindowSlots::kListCapacity; ++i) EXPECT_EQ(slots.ListEntry(i), nullptr);
  // The hidden window left the list and was destroyed; nothing refers to it any more.
  EXPECT_TRUE(b.destroyed);
  EXPECT_FALSE(a.destroyed || c.destroyed || d.destroyed);
  EXPECT_EQ(slots.JccAreaWindow(), nullptr);
}

TEST(MultiWindowSlots, FullListGivesUpItsOldestWindow) {
  MultiWindowSlots slots;
  std::vector<std::unique_ptr<FakeWindow>> windows;
  // Makes one window more than the list can hold, so the last addition has to push one out.
  for (int i = 0; i <= MultiWindowSlots::kListCapacity; ++i) windows.push_back(std::make_unique<FakeWindow>(slots));
  for (int i = 0; i < MultiWindowSlots::kListCapacity; ++i) slots.AddToOpenWindowList(windows[i].get());
  slots.AddToOpenWindowList(windows.back().get());
  EXPECT_TRUE(windows[0]->destroyed);
  EXPECT_EQ(slots.ListEntry(0), windows[1].get());
  EXPECT_EQ(slots.ListEntry(MultiWindowSlots::kListCapacity - 1), windows.back().get());
}

TEST(MultiWindowSlots, DestroyedWindowLeavesItsSlotAndTheList) {
  MultiWindowSlots slots;
  FakeWindow user(slots), jcc1(slots), jcc2(slots);
  slots.SetSlot(MultiWindowSlot::kUserTest, &user);
  slots.AddToOpenWindowList(&jcc1);
  slots.AddToOpenWindowList(&jcc2);
  // One refresh reaches windows in slots as well as those in the list.
  slots.RefreshAllWindows();
  EXPECT_EQ(user.invalidated, 1);
  EXPECT_EQ(jcc2.invalidated, 1);

  // Closing the first list entry closes the gap, so jcc2 moves to index 0.
  jcc1.DestroyWindow();
  user.DestroyWindow();
  EXPECT_EQ(slots.Slot(MultiWindowSlot::kUserTest), nullptr);
  EXPECT_EQ(slots.ListEntry(0), &jcc2);
  EXPECT_EQ(slots.ListEntry(1), nullptr);
  // A slot is emptied only by the window it holds.
  slots.SetSlot(MultiWindowSlot::kUserTestPoint, &jcc2);
  // The refused release leaves the slot as it was, which the successful one after it depends on.
  // Otherwise a late report from an old window could empty a slot that already holds its
  // successor.
  EXPECT_FALSE(slots.ReleaseSlot(MultiWindowSlot::kUserTestPoint, &user));
  EXPECT_TRUE(slots.ReleaseSlot(MultiWindowSlot::kUserTestPoint, &jcc2));
}

TEST(MultiWindowSlots, PrefectureNames) {
  EXPECT_EQ(PrefectureName(0), "");
  EXPECT_EQ(PrefectureName(1), J("北海道"));
  EXPECT_EQ(PrefectureName(10), J("東京"));
  EXPECT_EQ(PrefectureName(47), J("沖縄"));
  // Numbers outside 1 to 47 give an empty string, so callers may pass an unset 0 or a negative
  // value.
  EXPECT_EQ(PrefectureName(48), "");
  EXPECT_EQ(PrefectureName(-1), "");
  EXPECT_EQ(PrefectureName(49), "");
}

}  // namespace
}  // namespace qbx
