#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/WorkedMultiList.h"
#include "scoring/ui/CheckListWindowsQt.h"
#include "support/TempFolder.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {
namespace {

// Supplies fixed surroundings: band code 2, which titles show as 7MHz, and CW. Contest, worked
// list and flags are open members that a test changes before opening a window.
class Host : public IMultiWindowHost {
 public:
  explicit Host(const std::string& folder) : folder_(folder + "/"), ini(JoinPath(folder, "quelbrix.ini")) {}
  int ContestNo() const override { return contest; }
  BandCode Band() const override { return 2; }
  ModeCode Mode() const override { return kModeCW; }
  bool Show18() const override { return false; }
  const WorkedMultiList* Worked() const override { return &worked; }
  const WorkedMultiFlags* Flags() const override { return &flags; }
  std::string ProgramFolder() const override { return folder_; }
  // Warnings arrive in code page 932 and are converted here, so tests can compare them with plain
  // UTF-8 literals.
  void ShowListWarning(const std::string& text) override { warnings.push_back(Cp932ToUtf8(text)); }
  std::optional<std::string> ReadListFile(const std::string& path) override {
    // Tries the name without regard to case, so TOKYO.md or PREF.MD is found on file systems that
    // distinguish case; without a match the path is used as given.
    return ReadWholeFile(FindFileNoCase(FolderOf(path), FileNameOf(path)).value_or(path));
  }
  IniStore& Ini() override { return ini; }
  MultiWindowSlots& Slots() override { return windowSlots; }

  std::string folder_;
  IniStore ini;
  MultiWindowSlots windowSlots;
  WorkedMultiList worked;
  WorkedMultiFlags flags;
  int contest = 13;
  std::vector<std::string> warnings;
};

class CheckListWindowsQt : public ::testing::Test {
 protected:
  CheckListWindowsQt() : host(folder.path()) {}
  ~CheckListWindowsQt() override {
    // Empty slots are skipped. The loop after this one asks for entry 0 again and again, so it
    // ends just because destroying a window also takes it out of the list.
    for (int s = 0; s < static_cast<int>(MultiWindowSlot::kCount); ++s)
      if (IMultiListWindow* w = host.windowSlots.Slot(static_cast<MultiWindowSlot>(s))) w->DestroyWindow();
    while (IMultiListWindow* w = host.windowSlots.ListEntry(0)) w->DestroyWindow();
    // No event loop runs here, so postponed deletions are carried out by hand, while the host the
    // windows refer to still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void Repaint(QWidget* w, int times) {
    // repaint() paints at once, whereas update() would merge requests. Twenty calls therefore
    // expose a warning raised on each paint.
    for (int i = 0; i < times; ++i) w->repaint();
    QApplication::processEvents();
  }

  // Declared before the host, which is built from its path, and so also destroyed after it.
  TempFolder folder;
  Host host;
};

TEST_F(CheckListWindowsQt, MissingListIsSaidOncePerOpening) {
  DlgTokyo* tokyo = OpenTokyoWindow(host);
  Repaint(tokyo, 20);
  EXPECT_EQ(host.warnings, (std::vector<std::string>{"Tokyo fileが開けません"}));
  EXPECT_EQ(tokyo->windowTitle(), QString::fromUtf8("東京CW/UHF 7MHz"));
  EXPECT_TRUE(tokyo->CurrentModel().cells.empty());

  host.warnings.clear();
  host.contest = 76;
  // The list path has to be set before opening. The warning expected below keeps the file name
  // just up to the hyphen.
  host.windowSlots.SetMultiListPath(JoinPath(folder.path(), "石狩後志-管外(点数付).md"));
  DlgUserTestPoint* points = OpenUserTestPointWindow(host);
  Repaint(points, 20);
  EXPECT_EQ(host.windowSlots.Slot(MultiWindowSlot::kUserTest), points);
  host.contest = 216;
  DlgJa0vhf* ja0 = OpenJa0vhfWindow(host);
  Repaint(ja0, 20);
  EXPECT_EQ(host.warnings, (std::vector<std::string>{"石狩後志fileが開けません", "JA0VHF fileが開けません"}));
  EXPECT_EQ(ja0->windowTitle(), QString::fromUtf8("JA0 VHF 7MHz"));

  // With the file there the window opens without a word.
  host.warnings.clear();
  // List files are read as code page 932, so the place name is converted before writing; opening
  // the window again picks the new file up.
  std::ofstream(JoinPath(folder.path(), "TOKYO.md"), std::ios::binary) << "1A " << Utf8ToCp932("大島") << "\r\n";
  host.contest = 13;
  tokyo = OpenTokyoWindow(host);
  EXPECT_TRUE(host.warnings.empty());
  EXPECT_EQ(tokyo->CurrentModel().cells.size(), 1u);
}

TEST_F(CheckListWindowsQt, PrefWindowSaysOnceThatPrefMdIsMissing) {
  host.contest = 3;
  DlgPref* w = OpenPrefWindow(host);
  Repaint(w, 20);
  EXPECT_EQ(host.warnings, (std::vector<std::string>{"ファイルPREF.MDが開けません"}));
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("県マルチ 7MHz"));
  std::ofstream(JoinPath(folder.path(), "PREF.MD"), std::ios::binary) << "a b c";
  Repaint(w, 1);
  // 63 cells are expected though the file holds three words, so the number of cells does not
  // follow the file's length.
  EXPECT_EQ(w->CurrentModel().cells.size(), 63u);
  EXPECT_EQ(host.windowSlots.Slot(MultiWindowSlot::kPref), w);
}

TEST_F(CheckListWindowsQt, JccWindowsScrollOnTheirOwnAndHideOnClose) {
  for (int p = 2; p <= 9; ++p) {
    if (p == 5) continue;  // 05jccg.md is missing
    std::ofstream out(JoinPath(folder.path(), JccFileName(p)), std::ios::binary);
    // Each file gets 40 numbers starting at a hundred times its prefecture, such as 600 to 639 for
    // 6.
    for (int i = 0; i < 40; ++i) out << p * 100 + i << " x\r\n";
  }
  DlgJcc* area = OpenJccAreaWindow(host, "7area");
  EXPECT_EQ(host.warnings, (std::vector<std::string>{"JCC fileが開けません"}));
  Repaint(area, 5);
  EXPECT_EQ(host.warnings.size(), 1u);
  // The area covers prefectures 2 to 7. Without the missing 5, five files of 40 numbers remain.
  EXPECT_EQ(area->CurrentModel().cells.size(), 5u * 40u);
  DlgJcc* other = OpenJccPrefectureWindow(host, 8);
  EXPECT_EQ(host.windowSlots.ListEntry(0), area);
  EXPECT_EQ(host.windowSlots.ListEntry(1), other);
  EXPECT_EQ(host.windowSlots.JccAreaWindow(), area);
  area->Recount();
  other->Recount();

  // A contest-4 QSO scrolls the area window to its number; the other window stays.
  host.contest = 4;
  ShowExchangeInJccWindow(host.windowSlots, "599610M", kModeCW);
  // Repeats the window's column layout, with at least one column, because the line height depends
  // on the font in use.
  const int columns = std::max(1, area->Geometry().clientWidth / (10 * area->LineHeight() - 5));
  // Files 2, 3 and 4 put 120 cells before file 6, and 610 is the eleventh there, index 130. Lines
  // count from 1: with four columns, 130 / 4 + 1 = 33.
  EXPECT_EQ(area->Scroll().firstLine, (3 * 40 + 10) / columns + 1);  // 610 is cell 130
  EXPECT_EQ(other->Scroll().firstLine, 1);
  other->VScroll(ScrollCode::kLineDown);
  EXPECT_EQ(area->Scroll().firstLine, (3 * 40 + 10) / columns + 1);

  // The close box only hides; the next addition drops the hidden window.
  other->close();
  QApplication::processEvents();
  EXPECT_FALSE(other->isVisible());
  EXPECT_EQ(host.windowSlots.ListEntry(1), other);
  // A QPointer turns null when its widget is deleted, so the deletion can be checked without
  // touching a dead object.
  QPointer<QWidget> otherWidget(other);
  DlgJcc* third = OpenJccPrefectureWindow(host, 9);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(otherWidget.isNull());
  // The hidden window has left the list, so the new one moves up into its place instead of
  // becoming a third entry.
  EXPECT_EQ(host.windowSlots.ListEntry(1), third);
  EXPECT_EQ(host.windowSlots.ListEntry(2), nullptr);
}

TEST_F(CheckListWindowsQt, PointsWindowOfContest16HasItsOwnSlot) {
  host.contest = 16;
  DlgUserTestPoint* w = OpenUserTestPointWindow(host);
  EXPECT_EQ(host.windowSlots.Slot(MultiWindowSlot::kUserTestPoint), w);
  EXPECT_EQ(host.windowSlots.Slot(MultiWindowSlot::kUserTest), nullptr);
  EXPECT_EQ(w->Pitch(), 11);
  w->close();
  QApplication::processEvents();
  // Unlike the JCC windows, closing this one frees its slot, and its position is stored in the
  // settings.
  EXPECT_EQ(host.windowSlots.Slot(MultiWindowSlot::kUserTestPoint), nullptr);
  EXPECT_TRUE(host.ini.HasKey("Settings", "usertestpointleft"));
}

TEST_F(CheckListWindowsQt, DxccCopiesWhatItDrewAndHasItsPopup) {
  host.contest = 7;
  host.worked.AddWorkedMulti("JA");
  host.worked.AddWorkedMulti("W");
  DlgDxcc* w = OpenDxccWindow(host);
  const WinRect r = WindowRectOf(w);
  EXPECT_EQ(r.Width(), 206);
  EXPECT_EQ(r.Height(), 164);
  // The text copy takes what was last drawn, so one paint must come before the menu action.
  Repaint(w, 1);
  std::unique_ptr<QMenu> menu(w->BuildPopupMenu());
  QStringList texts;
  for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(texts, (QStringList{QString::fromUtf8("ﾌｫﾝﾄ変更"), QString::fromUtf8("文字色変更"), "-",
                                QString::fromUtf8("画像コピー"), QString::fromUtf8("文字コピー")}));
  menu->actions().back()->trigger();
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith(" JA    \t W     \t"));
  EXPECT_TRUE(QApplication::clipboard()->text().endsWith(" Worked 2 entities\r\n"));
}

TEST_F(CheckListWindowsQt, ZoneWindowsShareTheirKeysAndDoNotScroll) {
  host.contest = 7;
  // 0 marks a worked zone. Index 24 is the 25th entry, which the later window of contest 21 shows
  // as the letter Y.
  host.flags.zoneWorked[24] = 0;
  DlgWW* zone = OpenZoneWindow(host);
  EXPECT_EQ(WindowRectOf(zone).Width(), 152);
  EXPECT_EQ(zone->CurrentModel().cells.back().text, "Worked 1 zone");
  zone->move(zone->pos() + QPoint(30, 20));
  zone->close();
  QApplication::processEvents();
  host.contest = 21;
  DlgJa3vhf* ja3 = OpenJa3vhfWindow(host);
  // The zone window was moved 30 pixels to the right and closed; the other window opens at that
  // stored position because both use the same settings keys.
  EXPECT_EQ(WindowRectOf(ja3).left, 30);
  EXPECT_EQ(ja3->CurrentModel().cells.back().text, "Worked 1 2nd multi");  // the letter Y
}

TEST_F(CheckListWindowsQt, CanadaLineBreakItemFollowsTheSwitchAndTheContest) {
  // Relies on the Canada entry being the last one in the menu.
  auto canadaItem = [](QMenu* menu) { return menu->actions().back(); };
  host.contest = 9;
  DlgArrl* w = OpenArrlWindow(host);
  EXPECT_EQ(WindowRectOf(w).Width(), 177);
  std::unique_ptr<QMenu> menu(w->BuildPopupMenu());
  QAction* canada = canadaItem(menu.get());
  EXPECT_EQ(canada->text(), QString::fromUtf8("カナダ改行"));
  EXPECT_TRUE(canada->isChecked());
  EXPECT_TRUE(canada->isEnabled());
  canada->trigger();
  EXPECT_FALSE(w->CanadaLineBreak());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(host.ini.GetInt("CurrentData", "ARRTret", -1), 0);
  // The check mark is set when a menu is built, so a fresh menu is needed. The reset deletes the
  // old one, and the earlier action pointer must not be used after it.
  menu.reset(w->BuildPopupMenu());
  EXPECT_FALSE(canadaItem(menu.get())->isChecked());

  for (int contest : {43, 78, 146, 147}) {
    host.contest = contest;
    // The window stays open while the contest changes, so the item's state has to come from the
    // contest running when the menu is built.
    menu.reset(w->BuildPopupMenu());
    EXPECT_FALSE(canadaItem(menu.get())->isEnabled()) << contest;
  }
}

}  // namespace
}  // namespace qbx
