// The selection dialogs' buttons and months against the dialogs as laid out (tests/data/
// contest/selection_dialogs.txt), and the decisions the dialogs make.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "contest/ContestCatalogue.h"
#include "contest/SelectionDialogTable.h"
#include "platform/Clock.h"
#include "support/DataFile.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Each row is split at its tabs, and its first field tells the kind: "button", "month" or
// "always". EXPECT is used because ASSERT cannot return from a function with a value, so after a
// failed read the tests go on with whatever lines were delivered.
std::vector<std::vector<std::string>> Fixture() {
  std::vector<std::string> lines;
  EXPECT_TRUE(test::ReadDataLines("contest/selection_dialogs.txt", lines));
  std::vector<std::vector<std::string>> out;
  for (const std::string& line : lines) out.push_back(test::SplitTabs(line));
  return out;
}

// The words are those of the data file, so renaming one here breaks the comparison with the button
// rows.
const char* DialogName(SelectionDialog d) {
  switch (d) {
    case SelectionDialog::kContest: return "contest";
    case SelectionDialog::kOldRules: return "old";
    case SelectionDialog::kDigital: return "digital";
  }
  return "";
}
const char* GroupName(SelectionGroup g) {
  switch (g) {
    case SelectionGroup::kJarl: return "jarl";
    case SelectionGroup::kDomestic: return "domestic";
    case SelectionGroup::kDx: return "dx";
    case SelectionGroup::kMain: return "main";
  }
  return "";
}

// Both sides are flattened to "dialog|group|column|control|caption|contest", so one comparison of
// the lists covers content, order and count.
TEST(SelectionDialogTable, ButtonsMatchTheDialogsInOrder) {
  std::vector<std::string> want, got;
  for (const auto& f : Fixture()) {
    if (f[0] == "button") want.push_back(f[1] + "|" + f[2] + "|" + f[3] + "|" + f[4] + "|" + f[5] + "|" + f[6]);
  }
  for (const SelectionButton& b : SelectionButtons()) {
    got.push_back(std::string(DialogName(b.dialog)) + "|" + GroupName(b.group) + "|" +
                  std::to_string(b.column) + "|" + std::to_string(b.control) + "|" + b.caption +
                  "|" + std::to_string(b.contest));
  }
  EXPECT_EQ(got, want);
}

TEST(SelectionDialogTable, MonthListsMatch) {
  for (const auto& f : Fixture()) {
    if (f[0] == "month") {
      // Any word other than "contest" is taken for the digital dialog.
      const SelectionDialog d = f[1] == "contest" ? SelectionDialog::kContest : SelectionDialog::kDigital;
      std::vector<int> want;
      std::stringstream ss(f[3]);
      int c;
      while (ss >> c) want.push_back(c);
      // The data row lists control ids separated by blanks, and the order counts as well as the
      // membership.
      const auto got = HighlightedControls(d, std::stoi(f[2]));
      EXPECT_EQ(std::vector<int>(got.begin(), got.end()), want) << f[1] << " " << f[2];
    } else if (f[0] == "always") {
      EXPECT_TRUE(IsHighlightedEveryMonth(SelectionDialog::kContest, std::stoi(f[2])));
    }
  }
  EXPECT_TRUE(HighlightedControls(SelectionDialog::kOldRules, 5).empty());
  // Every highlighted control is a button of its dialog.
  for (SelectionDialog d : {SelectionDialog::kContest, SelectionDialog::kDigital}) {
    std::set<int> controls;
    for (const auto* b : SelectionButtonsOf(d)) controls.insert(b->control);
    for (int m = 1; m <= 12; ++m) {
      for (int c : HighlightedControls(d, m)) EXPECT_TRUE(controls.count(c)) << c;
    }
  }
}

// The two ButtonContest calls pair an odd year with JA and an even year with KH6, so buttons whose
// contest depends on the year or the own entity deliver both of their contests. The sets must be
// equal: a new contest number without a button fails here, and so does a button for 14 or 16.
TEST(SelectionDialogTable, EveryContestButTheUserContestsCanBeChosen) {
  std::set<int> all;
  for (const SelectionButton& b : SelectionButtons()) {
    all.insert(b.contest);
    all.insert(ButtonContest(b, 2023, "JA"));
    all.insert(ButtonContest(b, 2024, "KH6"));
  }
  std::set<int> want;
  for (int n = 0; n < kContestCount; ++n) {
    if (n != 14 && n != 16) want.insert(n);
  }
  EXPECT_EQ(all, want);
  // Control ids are unique within a dialog.
  for (SelectionDialog d : {SelectionDialog::kContest, SelectionDialog::kOldRules, SelectionDialog::kDigital}) {
    std::set<int> ids;
    // insert reports false in second when the id is already there, which makes a duplicate fail.
    for (const auto* b : SelectionButtonsOf(d)) EXPECT_TRUE(ids.insert(b->control).second) << b->control;
  }
}

TEST(SelectionDialogModel, AllJa8FollowsTheYearAndJapanIntlTheOwnEntity) {
  std::string entity = "JA";
  ManualClock clock(test::LocalAt(2023, 6, 15));
  // The callback captures entity by reference, so later assignments to it reach models that
  // already exist.
  SelectionDialogModel m2023(SelectionDialog::kContest, 6, clock, [&] { return entity; });
  const SelectionButton* ja8 = m2023.Find(561);
  ASSERT_NE(ja8, nullptr);
  EXPECT_EQ(m2023.Caption(*ja8), "All JA8 2023年");
  EXPECT_EQ(m2023.InitiallyMarked(), nullptr);  // 6 has no mark in 2023
  m2023.Click(561);
  // The dialog was opened at contest 6, but button 561 stands for 231 in 2023, so the click
  // replaces the choice.
  EXPECT_EQ(m2023.Ok(), 231);

  // In 2024 the same button stands for 6. Its caption loses the year, and a model opened at 6 now
  // finds its mark.
  clock.SetUtc(test::LocalAt(2024, 1, 15));
  SelectionDialogModel m2024(SelectionDialog::kContest, 6, clock, [&] { return entity; });
  EXPECT_EQ(m2024.Caption(*m2024.Find(561)), "All JA8");
  EXPECT_EQ(m2024.InitiallyMarked(), m2024.Find(561));
  m2024.Click(572);
  EXPECT_EQ(m2024.Selected(), 17);
  // The second click on 572 asks for the entity again and moves from 17 to 142.
  entity = "KH6";
  m2024.Click(572);
  EXPECT_EQ(m2024.Selected(), 142);
  // OK decides again.
  SelectionDialogModel at17(SelectionDialog::kContest, 17, clock, [&] { return entity; });
  EXPECT_EQ(at17.InitiallyMarked(), at17.Find(572));
  // No click happened: the marked button alone, with the entity still KH6, turns 17 into 142.
  EXPECT_EQ(at17.Ok(), 142);
  // "JD/o" is treated like JA here and gives 17 again.
  entity = "JD/o";
  EXPECT_EQ(at17.Ok(), 17);
}

// Contest 133 has no button in this dialog, so nothing is marked and OK without a click hands back
// the number it was opened with.
TEST(SelectionDialogModel, ContestsWithoutAButtonAreKeptAndMonthsWrap) {
  ManualClock clock(test::LocalAt(2024, 1, 1));
  SelectionDialogModel m(SelectionDialog::kContest, 133, clock, [] { return std::string("JA"); });
  EXPECT_EQ(m.InitiallyMarked(), nullptr);
  EXPECT_EQ(m.Ok(), 133);
  EXPECT_EQ(m.Month(), 1);
  EXPECT_EQ(m.MonthCaption(), "1月");
  m.PreviousMonth();
  EXPECT_EQ(m.MonthCaption(), "12月");
  EXPECT_TRUE(m.IsHighlighted(2091));   // ARRL 160m in December
  EXPECT_FALSE(m.IsHighlighted(2058));  // CQ WW 160m is January's
  EXPECT_TRUE(m.IsHighlighted(2095));   // weekly
  // Two steps from December pass January and end at 2.
  m.NextMonth();
  m.NextMonth();
  EXPECT_EQ(m.Month(), 2);

  SelectionDialogModel old(SelectionDialog::kOldRules, 113, clock, {});
  EXPECT_EQ(old.InitiallyMarked(), old.Find(867));
  // The old-rules dialog has separate buttons for 6 and 231. The clock still stands in 2024 and
  // 891 gives 231 all the same, so the year does not decide here.
  old.Click(890);
  EXPECT_EQ(old.Ok(), 6);
  old.Click(891);
  EXPECT_EQ(old.Ok(), 231);
  SelectionDialogModel digital(SelectionDialog::kDigital, 7, clock, {});
  EXPECT_EQ(digital.InitiallyMarked(), nullptr);
  EXPECT_EQ(digital.Ok(), 7);
  // The clock is moved before the model is built, since the dialog opens on the clock's month.
  clock.SetUtc(test::LocalAt(2024, 10, 15));
  SelectionDialogModel october(SelectionDialog::kDigital, 7, clock, {});
  EXPECT_TRUE(october.IsHighlighted(782));
  EXPECT_TRUE(october.IsHighlighted(817));
}

}  // namespace
}  // namespace qbx
