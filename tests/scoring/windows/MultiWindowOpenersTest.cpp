/*
 * Checks which multiplier windows a contest opens, in what order, and what happens to windows
 * already open. OpenMultiWindows gets the contest, band, list folder and user file, and calls back
 * into FakeOpeners, which creates fake windows, registers them in MultiWindowSlots and logs their
 * names. Windows of a fixed kind replace the one in their slot, while JCC windows add up in the
 * open-window list. The prefecture chooser is replaced by preset answers, so no dialog is needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "scoring/windows/MultiWindowOpeners.h"
#include "scoring/windows/MultiWindowSlots.h"

namespace qbx {
namespace {

using K = MultiWindowKind;

// Destroying it only sets a flag and tells the slots to drop their pointers. The object itself
// lives on, so tests can look at it afterwards.
class FakeWindow : public IMultiListWindow {
 public:
  FakeWindow(MultiWindowSlots& slots, std::string name) : name(std::move(name)), slots_(slots) {}
  bool IsWindowVisible() const override { return true; }
  void DestroyWindow() override {
    destroyed = true;
    slots_.OnWindowDestroyed(this);
  }
  void Invalidate() override {}

  std::string name;
  bool destroyed = false;

 private:
  MultiWindowSlots& slots_;
};

MultiWindowSlot SlotOf(K kind, int contest) {
  switch (kind) {
    case K::kPref: return MultiWindowSlot::kPref;
    case K::kDxcc: return MultiWindowSlot::kDxcc;
    case K::kZone: return MultiWindowSlot::kZone;
    case K::kArrl: return MultiWindowSlot::kArrl;
    case K::kTokyo: return MultiWindowSlot::kTokyo;
    case K::kJa0vhf: return MultiWindowSlot::kJa0vhf;
    case K::kJa3vhf: return MultiWindowSlot::kJa3vhf;
    // Only contest 16 has a slot of its own for the point list. For other contests the point
    // window shares the user-test slot and so replaces a plain user-test window.
    case K::kUserTestPoint: return contest == 16 ? MultiWindowSlot::kUserTestPoint : MultiWindowSlot::kUserTest;
    default: return MultiWindowSlot::kUserTest;
  }
}

const char* NameOf(K kind) {
  switch (kind) {
    case K::kPref: return "Pref";
    case K::kDxcc: return "Dxcc";
    case K::kZone: return "WW";
    case K::kArrl: return "Arrl";
    case K::kTokyo: return "Tokyo";
    case K::kJa0vhf: return "Ja0vhf";
    case K::kJa3vhf: return "Ja3vhf";
    case K::kUserTest: return "UserTest";
    case K::kUserTestPoint: return "UserTestPoint";
    default: return "?";
  }
}

// Makes fake windows as the Qt openers make the real ones and records what it made.
class FakeOpeners : public IMultiWindowOpeners {
 public:
  explicit FakeOpeners(MultiWindowSlots& slots) : slots_(slots) {}
  void Open(K kind) override {
    const MultiWindowSlot slot = SlotOf(kind, contest);
    // The old window goes before the new one is stored. If it went later, clearing the slot would
    // remove the new pointer.
    if (IMultiListWindow* old = slots_.Slot(slot)) {
      old->DestroyWindow();
      slots_.SetSlot(slot, nullptr);
    }
    std::string name = NameOf(kind);
    // The path is read from the slots at this moment, so the opened name also proves that the list
    // path was set before Open was called.
    if (kind == K::kUserTest || kind == K::kUserTestPoint) name += " " + slots_.MultiListPath();
    windows.push_back(std::make_unique<FakeWindow>(slots_, name));
    slots_.SetSlot(slot, windows.back().get());
    opened.push_back(name);
  }
  // JCC windows have no slot and therefore replace nothing. Only one opened with area set also
  // becomes the area window. The selector is turned back into UTF-8 to match the literals in the
  // expected names.
  void OpenJcc(const std::string& path, const std::string& selector, bool area) override {
    windows.push_back(std::make_unique<FakeWindow>(slots_, "Jcc " + path + " " + Cp932ToUtf8(selector)));
    slots_.AddToOpenWindowList(windows.back().get());
    if (area) slots_.SetJccAreaWindow(windows.back().get());
    opened.push_back(windows.back()->name);
  }
  int RunPrefectureChooser(int& prefecture) override {
    ++chooserRuns;
    prefecture = chosenPrefecture;
    return chooserResult;
  }
  void FocusCallBox() override { ++focused; }

  int contest = 0;
  // 2 is IDCANCEL, so by default the chooser picks nothing.
  int chooserResult = 2;
  int chosenPrefecture = 10;
  int chooserRuns = 0;
  int focused = 0;
  std::vector<std::string> opened;
  // Owns every window made, including replaced ones. The slots hold plain pointers, so this list
  // keeps them valid for the whole test.
  std::vector<std::unique_ptr<FakeWindow>> windows;

 private:
  MultiWindowSlots& slots_;
};

// One row of the table: the inputs of a run, the window names in opening order, and whether the
// call box gets the focus. Contest 119 shows that the focus can move although no window opens.
struct OpenCase {
  int contest;
  BandCode band;
  int chooserResult;  // what the prefecture chooser answers (IDOK with prefecture 44)
  std::vector<std::string> opened;
  bool focused;
};

class MultiWindowOpeners : public ::testing::TestWithParam<OpenCase> {};

TEST_P(MultiWindowOpeners, OpensTheContestsWindowsInOrder) {
  const OpenCase& c = GetParam();
  MultiWindowSlots slots;
  FakeOpeners openers(slots);
  openers.contest = c.contest;
  openers.chooserResult = c.chooserResult;
  openers.chosenPrefecture = 44;
  // The two paths tell the sources apart: contests 14 and 16 take the user's file under /u/, while
  // fixed lists are joined to the folder /p/.
  OpenMultiWindows(openers, slots, {c.contest, c.band, "/p/", "/u/my.md"});
  EXPECT_EQ(openers.opened, c.opened) << "contest " << c.contest;
  EXPECT_EQ(openers.focused > 0, c.focused) << "contest " << c.contest;
}

INSTANTIATE_TEST_SUITE_P(
    Contests, MultiWindowOpeners,
    ::testing::Values(
        OpenCase{0, 0, 2, {}, false}, OpenCase{115, 0, 2, {}, false}, OpenCase{250, 0, 2, {}, false},
        OpenCase{255, 0, 2, {}, false}, OpenCase{119, 0, 2, {}, true},
        OpenCase{17, 0, 2, {"Dxcc", "WW"}, true}, OpenCase{10, 0, 2, {"Dxcc"}, true},
        OpenCase{19, 0, 2, {"Dxcc"}, true}, OpenCase{253, 0, 2, {"Dxcc"}, true},
        OpenCase{96, 0, 2, {"Dxcc", "Arrl", "WW"}, true}, OpenCase{123, 0, 2, {"Arrl", "Dxcc"}, true},
        OpenCase{21, 0, 2, {"Ja3vhf", "Dxcc"}, true}, OpenCase{120, 0, 2, {"Tokyo"}, true},
        OpenCase{217, 0, 2, {"Ja0vhf"}, true},
        OpenCase{14, 0, 2, {"UserTest /u/my.md"}, true},
        OpenCase{16, 0, 2, {"UserTestPoint /u/my.md"}, true},
        OpenCase{76, 0, 2, {"UserTestPoint /p/石狩後志-管外(点数付).md"}, true},
        OpenCase{116, 0, 2, {"UserTestPoint /p/愛_地球博記念_点数付.md"}, true},
        OpenCase{22, 0, 2, {"UserTest /p/osaka.md"}, true},
        OpenCase{49, 0, 2, {"UserTest /p/HB9.md"}, true},
        OpenCase{210, 0, 2, {"UserTest /p/HB9.md", "Dxcc"}, true},
        OpenCase{234, 0, 2, {"UserTest /p/CROATIA.md", "Dxcc"}, true},
        // Band splits: 2 and 64 ask from band 13, 11 from band 12; band 22 (136 kHz) does not.
        OpenCase{2, 12, 2, {"Pref"}, true}, OpenCase{2, 13, 2, {"Dxcc"}, true},
        OpenCase{2, 22, 2, {"Pref"}, true}, OpenCase{64, 21, 2, {"Dxcc"}, true},
        OpenCase{11, 12, 2, {"Dxcc"}, true}, OpenCase{11, 11, 2, {"Pref"}, true},
        OpenCase{11, 22, 2, {"Pref"}, true},
        // The chooser's answers.
        OpenCase{4, 0, 1, {"Jcc /p/44jccg.md 大分", "Dxcc"}, true},
        OpenCase{59, 0, 1, {"Jcc /p/oita.md 大分", "Dxcc"}, true},
        OpenCase{4, 0, 306, {"Jcc /p/ 7area", "Dxcc"}, true},
        OpenCase{4, 0, 298, {"Jcc /p/ ", "Dxcc"}, true},
        OpenCase{4, 0, 307, {"Jcc /p/01jccg.md 北海道", "Dxcc"}, true},
        OpenCase{4, 0, 301, {"Dxcc"}, true},
        OpenCase{12, 0, 1, {"Jcc /p/44jccg.md 大分", "Dxcc", "Pref"}, true},
        OpenCase{51, 0, 2, {"Jcc /p/23jccg.md 滋賀", "Pref"}, true}),
    [](const ::testing::TestParamInfo<OpenCase>& info) {
      // GoogleTest needs unique names made of letters, digits and underscores; the index keeps
      // rows apart even if their other values agree.
      return "Contest" + std::to_string(info.param.contest) + "Band" + std::to_string(info.param.band) + "Answer" +
             std::to_string(info.param.chooserResult) + "_" + std::to_string(info.index);
    });

TEST(MultiWindowOpenerTable, EveryContestHasOneRowAndEveryListFileOneName) {
  // Contests that open a user-test window name its list file; no other does.
  for (int contest = 1; contest <= 254; ++contest) {
    const ContestWindowPlan plan = ContestMultiWindows(contest, 0);
    bool listWindow = false;
    for (K k : plan.windows) listWindow = listWindow || k == K::kUserTest || k == K::kUserTestPoint;
    // Checks both directions: a list window without a file would have nothing to show, and a file
    // without a list window would go unused. The plans are taken for band 0 only.
    EXPECT_EQ(listWindow, !plan.listFile.empty() || plan.userContestFile) << "contest " << contest;
  }
}

TEST(MultiWindowOpenerArea, SevenAreaBecomesTheAreaWindowAndEightAreaLeavesIt) {
  MultiWindowSlots slots;
  FakeOpeners openers(slots);
  openers.chooserResult = 306;
  OpenMultiWindows(openers, slots, {4, 0, "/p/", ""});
  IMultiListWindow* area = slots.JccAreaWindow();
  ASSERT_NE(area, nullptr);
  openers.chooserResult = 307;
  OpenMultiWindows(openers, slots, {4, 0, "/p/", ""});
  // Answer 307 opens an ordinary JCC window, so the area pointer still names the first run's
  // window while the list grows to two entries.
  EXPECT_EQ(slots.JccAreaWindow(), area);
  EXPECT_NE(slots.ListEntry(1), nullptr);
  // The second run's CDlgDxcc replaced the first's.
  EXPECT_TRUE(openers.windows[1]->destroyed);
}

TEST(MultiWindowOpenerArea, ShigaWindowsAddUpAndTheReopenDestroysEveryWindow) {
  MultiWindowSlots slots;
  FakeOpeners openers(slots);
  OpenMultiWindows(openers, slots, {51, 0, "/p/", ""});
  // The second run adds another JCC window to the list but replaces the one in the kPref slot.
  // Four windows have been made by then, three of them still open.
  OpenMultiWindows(openers, slots, {51, 0, "/p/", ""});
  ASSERT_NE(slots.ListEntry(0), nullptr);
  ASSERT_NE(slots.ListEntry(1), nullptr);
  EXPECT_TRUE(DestroyMultiWindows(slots));
  for (const auto& w : openers.windows) EXPECT_TRUE(w->destroyed) << w->name;
  EXPECT_EQ(slots.ListEntry(0), nullptr);
  EXPECT_EQ(slots.Slot(MultiWindowSlot::kPref), nullptr);
  // The result tells whether there was anything to destroy, so a repeated call returns false.
  EXPECT_FALSE(DestroyMultiWindows(slots));
}

}  // namespace
}  // namespace qbx
