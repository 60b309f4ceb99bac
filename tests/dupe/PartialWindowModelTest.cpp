// What the partial-check window shows: title, row colours by mark, popup menu and its
// commands, column widths; and the window's state as the partial check reaches it.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "dupe/PartialWindowModel.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(PartialWindowModel, TitleGroupsTheCountAndNamesTheFile) {
  EXPECT_EQ(PartialWindowTitle(85458, "/home/op/MASTER.SCP"), "85,458局 /home/op/MASTER.SCP");
  // The space before the file name stays when the name is empty, so this title ends in a space.
  EXPECT_EQ(PartialWindowTitle(0, ""), "0局 ");
  EXPECT_EQ(PartialWindowTitle(1234567, "a.pck"), "1,234,567局 a.pck");
}

TEST(PartialWindowModel, ColumnsAndWidthKeysWithTheirDefaults) {
  TempFolder folder;
  IniStore ini(folder.File("q.ini"));
  const std::vector<std::string> titles = {"Dupe", "Call", "Number", "Freq", "Mode", "Date Time", "Rem"};
  for (int i = 0; i < kPartialColumnCount; ++i) EXPECT_EQ(PartialColumns()[static_cast<std::size_t>(i)].title, titles[static_cast<std::size_t>(i)]);
  // Nothing has been written to the new file yet, so these widths are the defaults.
  EXPECT_EQ(ReadPartialColumnWidths(ini), (PartialColumnWidths{20, 90, 40, 60, 60, 90, 90}));
  WritePartialColumnWidths(ini, {1, 2, 3, 4, 5, 6, 7});
  // The sixth width belongs to the column titled "Date Time" but is stored under the key "Time".
  // The keys are not the titles, and changing one would lose the widths a user has saved.
  EXPECT_EQ(ini.GetInt("PColumn", "Time", 0), 6);
  EXPECT_EQ(ReadPartialColumnWidths(ini), (PartialColumnWidths{1, 2, 3, 4, 5, 6, 7}));
}

TEST(PartialWindowModel, RowColoursByMark) {
  TempFolder folder;
  IniStore ini(folder.File("q.ini"));
  const PartialWindowColours c = PartialWindowColours::Read(ini);
  EXPECT_EQ(ToRgb(c.chr), (Rgb{255, 0, 0}));
  EXPECT_EQ(ToRgb(c.back), (Rgb{255, 255, 0}));
  const ColorRef text = kSystemWindowTextColour, window = kSystemWindowColour;
  struct Case {
    const char* mark;
    ColorRef text, back;
  };
  // The background tells where a call was worked and the text colour whether it is merely similar:
  // "++" shares the background of " *", and "+*" that of " +", while the marks of similar calls
  // all use 0xFA0000 for their text. Both overflow marks keep the plain window background.
  const Case cases[] = {
      {"", text, window},          {" *", c.chr, c.back},        {" +", text, 0xB3FFB3},
      {" #", 0x0000FF, window},    {"++", 0xFA0000, c.back},     {"+*", 0xFA0000, 0xB3FFB3},
      {"+", 0xFA0000, window},     {"+#", 0xFA0000, window},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(PartialRowColourOf(k.mark, false, c), (PartialRowColour{k.text, k.back, false})) << "[" << k.mark << "]";
    // Selected: the system's selection, or PckBack with the mark's text colour.
    EXPECT_TRUE(PartialRowColourOf(k.mark, true, c).systemSelection);
    // The flag is set on a copy, so the next mark is again checked first with the system's
    // selection.
    PartialWindowColours user = c;
    user.user = true;
    EXPECT_EQ(PartialRowColourOf(k.mark, true, user), (PartialRowColour{k.text, 0xFF9933, false})) << k.mark;
  }
}

TEST(PartialWindowModel, TheListBackgroundFollowsTheDialogColourWithoutTheSystemColours) {
  TempFolder folder;
  IniStore ini(folder.File("q.ini"));
  // With System at 0 the Dialog value takes the place of the window colour. It is checked on an
  // unmarked row and on the overflow row, two marks without a background of their own.
  ini.WriteInt("QSOWinColor", "System", 0);
  ini.WriteInt("QSOWinColor", "Dialog", 0x123456);
  const PartialWindowColours c = PartialWindowColours::Read(ini);
  EXPECT_EQ(PartialRowColourOf("", false, c).back, 0x123456u);
  EXPECT_EQ(PartialRowColourOf(" #", false, c).back, 0x123456u);
}

TEST(PartialWindowModel, PopupMenuPositionsMarksAndTheGreyedSimilarColourItem) {
  // The state combines a greyed item with a checked one: dispSimilar is off while dispSimilarQso
  // is on, so item 15 is disabled but keeps its check mark.
  PartialMenuState s;
  s.filterMode = 2;
  s.qsoOnly = true;
  s.header = false;
  s.dispSimilar = false;
  s.dispSimilarQso = true;
  const std::vector<PartialMenuItem> m = PartialPopupMenu(s);
  ASSERT_EQ(m.size(), 19u);
  std::vector<int> separators, commands;
  // Command 0 marks a separator. The conditional yields a reference to one of the two vectors, so
  // each position is stored in the right one, and 4 separators with 15 commands account for the 19
  // items.
  for (const PartialMenuItem& i : m) (i.command == 0 ? separators : commands).push_back(i.position);
  EXPECT_EQ(separators, (std::vector<int>{2, 6, 10, 16}));
  EXPECT_EQ(commands.size(), 15u);
  EXPECT_EQ(m[15].text, "1文字違いのQSO済み局を色分け表示");
  EXPECT_FALSE(m[15].enabled);
  EXPECT_TRUE(m[15].checked);
  EXPECT_FALSE(m[3].checked);
  EXPECT_TRUE(m[4].checked);
  EXPECT_FALSE(m[5].checked);
  // Items 11 and 12 are a pair for qsoOnly: the first is checked while it is on, the second while
  // it is off, as the second menu shows.
  EXPECT_TRUE(m[11].checked);
  EXPECT_FALSE(m[12].checked);
  EXPECT_FALSE(m[13].checked);
  EXPECT_FALSE(m[14].checked);
  s.dispSimilar = true;
  s.qsoOnly = false;
  // A filterMode of 0 moves the check mark to item 5, where 2 had put it on item 4; the menu does
  // not list the modes in numeric order.
  s.filterMode = 0;
  const std::vector<PartialMenuItem> m2 = PartialPopupMenu(s);
  EXPECT_TRUE(m2[15].enabled);
  EXPECT_TRUE(m2[12].checked);
  EXPECT_TRUE(m2[5].checked);
}

TEST(PartialWindowModel, EveryListCommandEndsWithANewSearch) {
  std::vector<std::string> calls;
  // The setters below record their argument without changing this state, so each command starts
  // from the same defaults and the order of the map does not matter.
  PartialMenuState state;
  PartialPopupLinks l;
  l.viewCommand = [&](int c) { calls.push_back("view " + std::to_string(c)); };
  l.state = [&] { return state; };
  l.setQsoOnly = [&](bool on) { calls.push_back(on ? "qso 1" : "qso 0"); };
  l.setDispSimilar = [&](bool on) { calls.push_back(on ? "sim 1" : "sim 0"); };
  l.setDispSimilarQso = [&](bool on) { calls.push_back(on ? "simqso 1" : "simqso 0"); };
  l.setHeader = [&](bool on) { calls.push_back(on ? "header 1" : "header 0"); };
  // Setters and search write to the same list, so the comparison also proves the order: a search
  // run before its setter would use the old setting.
  l.search = [&] { calls.push_back("search"); };
  // 33170 and 33172 set qsoOnly to a fixed value, one on and one off. 33389 is the exception among
  // these commands: it changes the header and the rows stay valid, so no search follows.
  const std::map<int, std::vector<std::string>> expected = {
      {33114, {"view 33114", "search"}}, {33166, {"view 33166", "search"}}, {33398, {"view 33398", "search"}},
      {33170, {"qso 1", "search"}},      {33172, {"qso 0", "search"}},      {33392, {"sim 0", "search"}},
      {33415, {"simqso 1", "search"}},   {33389, {"header 0"}},
  };
  for (const auto& [command, want] : expected) {
    calls.clear();
    EXPECT_TRUE(RunPartialPopupCommand(command, l));
    EXPECT_EQ(calls, want) << command;
  }
  // A command that the popup does not handle is reported as false.
  EXPECT_FALSE(RunPartialPopupCommand(32833, l));
}

// Counts the notifications, so a test can tell a missing call from a repeated one.
class CountingView : public IPartialListView {
 public:
  void RowsChanged() override { ++rows; }
  void SelectionChanged() override { ++selections; }
  void TitleChanged() override { ++titles; }
  void FitColumns() override { ++fits; }
  int rows = 0, selections = 0, titles = 0, fits = 0;
};

TEST(PartialWindowModel, TheStateExistsWhileAWindowIsAttached) {
  int opened = 0;
  // The first callback opens a window and the second supplies the station count for the title. The
  // count is fixed at 3 here to show that the title does not use the number of rows, which is two
  // below.
  PartialWindowState state([&] { ++opened; }, [] { return std::size_t{3}; });
  EXPECT_FALSE(state.Exists());
  state.Recreate("club.pck");
  // Recreate asks for a window through the callback and remembers the file name. The state exists
  // once a view has been attached, which this test does itself.
  EXPECT_EQ(opened, 1);
  CountingView first, second;
  state.Attach(&first);
  EXPECT_TRUE(state.Exists());
  state.SetRows({PartialRow{" *", "JA1ABC", "", "", "", "", ""}, PartialRow{"", "JA1ABD", "", "", "", "", ""}});
  state.SelectRow(1);
  EXPECT_EQ(first.rows, 1);
  EXPECT_EQ(first.selections, 1);
  EXPECT_EQ(state.Title(), "3局 club.pck");
  // A new window replaces the old one, whose late destruction leaves the new one in place.
  state.Attach(&second);
  state.Detach(&first);
  EXPECT_TRUE(state.Exists());
  state.Detach(&second);
  EXPECT_FALSE(state.Exists());
  // Rows can be set with no view attached, and the selection ends at -1 although row 1 was
  // selected earlier.
  state.SetRows({});
  EXPECT_EQ(state.SelectedRow(), -1);
}

// A lookup program's result goes at the end of the rows the search left, the selection stays;
// the window is told to fit its columns.
TEST(PartialWindowModel, AnAppendedRowKeepsTheRowsAndTheSelection) {
  PartialWindowState state([] {}, [] { return std::size_t{0}; });
  CountingView view;
  state.Attach(&view);
  state.SetRows({PartialRow{"", "JA1ABC", "", "", "", "", ""}, PartialRow{"", "JA1ABD", "", "", "", "", ""}});
  state.SelectRow(1);
  // The result has a number and a remark but no call, so it could not be placed by call among the
  // others.
  state.AppendRow(PartialRow{"", "", "1234", "", "", "", "Tessmark  TOKYO"});
  ASSERT_EQ(state.Rows().size(), 3u);
  EXPECT_EQ(state.Rows()[2].number, "1234");
  EXPECT_EQ(state.SelectedRow(), 1);
  // One notification comes from SetRows and one from AppendRow.
  EXPECT_EQ(view.rows, 2);
  state.FitColumnWidths();
  EXPECT_EQ(view.fits, 1);
}

}  // namespace
}  // namespace qbx
