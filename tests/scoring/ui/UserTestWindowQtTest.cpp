/*
 * Opens the check list window over a fake host and drives it as a user would, by moving, closing,
 * minimising, turning the wheel and using the popup menu. The host holds what the window works
 * with: the ini file, the window slots and the worked list. Results are read from the paint model,
 * the stored keys, the slot and the host's counters. The last test works the column spacing dialog
 * directly on an ini file, where later steps build on values that earlier ones wrote.
 */
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "scoring/WorkedMultiList.h"
#include "scoring/ui/DlgUsertestxpitch.h"
#include "scoring/ui/MultiListWindowQt.h"
#include "scoring/windows/MultiWindowSlots.h"
#include "support/TempFolder.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {
namespace {

// Gives the window fixed answers for band and mode and counts the commands it sends back. The
// fields are public so that a test can change the contest or the worked list before or after the
// window opens.
class FakeHost : public IMultiWindowHost {
 public:
  explicit FakeHost(const std::string& folder) : ini(JoinPath(folder, "quelbrix.ini")) {}
  int ContestNo() const override { return contest; }
  BandCode Band() const override { return 2; }
  ModeCode Mode() const override { return kModeCW; }
  bool Show18() const override { return false; }
  const WorkedMultiList* Worked() const override { return &worked; }
  std::optional<std::string> ReadListFile(const std::string& path) override {
    // The list is looked up without regard to case; if nothing matches, the path is tried as given
    // and a failed read comes back as no value.
    const std::string found = FindFileNoCase(FolderOf(path), FileNameOf(path)).value_or(path);
    return ReadWholeFile(found);
  }
  IniStore& Ini() override { return ini; }
  MultiWindowSlots& Slots() override { return windowSlots; }
  void RefocusCurrentBox() override { ++refocused; }
  void OnFontMulti() override { ++fontCommands; }

  IniStore ini;
  MultiWindowSlots windowSlots;
  WorkedMultiList worked;
  int contest = 22;
  int refocused = 0;
  int fontCommands = 0;
};

// The spacing dialog answered by the test.
class ScriptedUserTest : public DlgUserTest {
 public:
  ScriptedUserTest(IMultiWindowHost& host, int answer) : DlgUserTest(host), answer_(answer) {}
  int paints = 0;

 protected:
  // Answer 0 plays a cancelled dialog. Otherwise the answer is written under the key that belongs
  // to the contest, whole spacing for 14 and an offset for the rest, because the window is
  // expected to read its spacing back from the ini file.
  bool RunSpacingDialog(int contest) override {
    if (answer_ == 0) return false;
    host().Ini().WriteInt("Settings", contest == 14 ? "usertestxpitch" : "usertestxpitchoffset", answer_);
    return true;
  }
  // Counts the paint and then passes it on, so the window still draws as usual.
  void paintEvent(QPaintEvent* e) override {
    ++paints;
    DlgUserTest::paintEvent(e);
  }

 private:
  int answer_;
};

class UserTestWindowQt : public ::testing::Test {
 protected:
  UserTestWindowQt() : host(folder.path()) {
    // The file is written in upper case while the slots name it in lower case, so on a
    // case-sensitive file system it is found only through the host's lookup.
    std::ofstream(JoinPath(folder.path(), "OSAKA.MD"), std::ios::binary)
        << Utf8ToCp932("01 北区\r\n02 都島区\r\n03 福島区\r\n");
    host.windowSlots.SetMultiListPath(JoinPath(folder.path(), "osaka.md"));
  }
  // A window left open refers to host, so it has to go before the members do. Deferred deletes are
  // sent by hand because no event loop runs here that would carry them out.
  ~UserTestWindowQt() override {
    if (IMultiListWindow* w = host.windowSlots.Slot(MultiWindowSlot::kUserTest)) w->DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TempFolder folder;
  FakeHost host;
};

TEST_F(UserTestWindowQt, TakesItsKeysAndStoresThemWhenClosed) {
  DlgUserTest* w = OpenUserTestWindow(host);
  EXPECT_EQ(host.windowSlots.Slot(MultiWindowSlot::kUserTest), w);
  // With no stored keys the window opens at 0,0 with its default size, 216 by 288.
  const WinRect r = WindowRectOf(w);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.Width(), 216);
  EXPECT_EQ(r.Height(), 288);

  // Set to 1 first, so that the 0 found after closing is the window's doing.
  host.windowSlots.SetMultiWindowsShown(1);
  w->move(w->pos() + QPoint(40, 50));
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(host.ini.GetInt("Settings", "usertestleft", -1), 40);
  EXPECT_EQ(host.ini.GetInt("Settings", "usertesttop", -1), 50);
  // Right and bottom are stored as edges, not as sizes: 40 + 216 = 256 and 50 + 288 = 338.
  EXPECT_EQ(host.ini.GetInt("Settings", "usertestright", -1), 256);
  EXPECT_EQ(host.ini.GetInt("Settings", "usertestbottom", -1), 338);
  EXPECT_EQ(host.windowSlots.MultiWindowsShown(), 0);
  EXPECT_EQ(host.windowSlots.Slot(MultiWindowSlot::kUserTest), nullptr);

  // The next window opens where the last one was.
  DlgUserTest* again = OpenUserTestWindow(host);
  EXPECT_EQ(WindowRectOf(again).left, 40);
  EXPECT_EQ(WindowRectOf(again).top, 50);
}

TEST_F(UserTestWindowQt, MinimisedWindowStoresNothing) {
  DlgUserTest* w = OpenUserTestWindow(host);
  // The minimised state must have arrived before close(), since it decides whether the position is
  // stored; hence the event round and the ASSERT.
  w->showMinimized();
  QApplication::processEvents();
  ASSERT_TRUE(w->isMinimized());
  w->close();
  QApplication::processEvents();
  EXPECT_FALSE(host.ini.HasKey("Settings", "usertestleft"));
  EXPECT_EQ(host.windowSlots.Slot(MultiWindowSlot::kUserTest), nullptr);
}

TEST_F(UserTestWindowQt, ReopeningReplacesTheWindowInItsSlot) {
  DlgUserTest* first = OpenUserTestWindow(host);
  // QPointer turns null when the widget is deleted, so the test can ask about the first window
  // without touching a dead pointer.
  QPointer<QWidget> firstWidget(first);
  DlgUserTest* second = OpenUserTestWindow(host);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(firstWidget.isNull());
  EXPECT_EQ(host.windowSlots.Slot(MultiWindowSlot::kUserTest), second);
}

TEST_F(UserTestWindowQt, RegisteredCodeIsDrawnWorkedAtTheNextPaint) {
  DlgUserTest* w = OpenUserTestWindow(host);
  // The model is built on request, so its cells can be checked without waiting for a paint.
  PaintModel m = w->CurrentModel();
  ASSERT_EQ(m.cells.size(), 3u);
  EXPECT_EQ(m.cells[1].colour, CellColour::kNormal);
  EXPECT_EQ(m.caption, J("大阪コンテスト 7MHz"));

  // Code 02 stands on the second line of the list, hence cell 1.
  host.worked.AddWorkedMulti("02");
  host.windowSlots.RefreshAllWindows();
  m = w->CurrentModel();
  EXPECT_EQ(m.cells[1].colour, CellColour::kWorked);
  // In CP932 the code is padded to 7 bytes and the name to 10; the three characters of this name
  // take 6, so four spaces follow.
  EXPECT_EQ(m.cells[1].text, J("02     都島区    "));
  // The title is checked only after the events have run, because it follows the paint and not the
  // refresh call.
  QApplication::processEvents();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("大阪コンテスト 7MHz"));
}

TEST_F(UserTestWindowQt, WheelMovesOneLineAndTheEndOfAMoveRefocuses) {
  std::string list;
  // 200 entries make the list taller than the window, so there is something to scroll; the ASSERT
  // on the bar's maximum makes sure of it.
  for (int i = 0; i < 200; ++i) list += std::to_string(100 + i) + " n\n";
  std::ofstream(JoinPath(folder.path(), "osaka.md"), std::ios::binary) << list;
  DlgUserTest* w = OpenUserTestWindow(host);
  QApplication::processEvents();
  w->Recount();
  ASSERT_GT(w->Bar().max, 1);
  QWheelEvent down(QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -360), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &down);
  EXPECT_EQ(w->Scroll().firstLine, 2);
  EXPECT_EQ(w->CurrentModel().cells[0].y, -w->LineHeight());
  w->OnExitSizeMove();
  EXPECT_EQ(host.refocused, 1);
}

TEST_F(UserTestWindowQt, PopupRunsTheFontAndSpacingCommands) {
  host.contest = 14;
  auto* w = new ScriptedUserTest(host, 12);
  // The test fills the slot itself because it needs its own subclass; the fixture's destructor
  // later finds the window there and destroys it.
  host.windowSlots.SetSlot(MultiWindowSlot::kUserTest, w);
  w->Create();
  std::unique_ptr<QMenu> menu(w->BuildPopupMenu());
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), QString::fromUtf8("ﾌｫﾝﾄ変更"));
  EXPECT_EQ(actions[1]->text(), QString::fromUtf8("文字色変更"));
  EXPECT_EQ(actions[2]->text(), QString::fromUtf8("表示間隔変更"));
  actions[0]->trigger();
  EXPECT_EQ(host.fontCommands, 1);
  EXPECT_EQ(w->Pitch(), 8);
  // Contest 14 uses a whole spacing, so the answer 12 replaces the default 8 and the offset stays
  // 0.
  actions[2]->trigger();
  EXPECT_EQ(w->Pitch(), 12);
  EXPECT_EQ(w->PitchOffset(), 0);
}

TEST_F(UserTestWindowQt, CancelledSpacingChangesNothingAndDoesNotRepaint) {
  auto* w = new ScriptedUserTest(host, 0);
  host.windowSlots.SetSlot(MultiWindowSlot::kUserTest, w);
  w->Create();
  QApplication::processEvents();
  // Taken after the opening paints are done, so that any later increase would come from the
  // cancelled command.
  const int paints = w->paints;
  w->OnSpacingChange();
  QApplication::processEvents();
  EXPECT_EQ(w->paints, paints);
  EXPECT_EQ(w->PitchOffset(), 0);
  EXPECT_FALSE(host.ini.HasKey("Settings", "usertestxpitchoffset"));
}

TEST(ColumnSpacingDialog, ShowsTheContestsNumberAndWritesItOnOk) {
  TempFolder folder;
  IniStore ini(JoinPath(folder.path(), "quelbrix.ini"));
  struct Case {
    int contest;
    int shown, min, max;
    const char* key;
    const char* label;
  };
  // Contests 14 and 16 edit a whole spacing from 3 to 30, each under its own key, while 22 edits a
  // correction from -5 to 5 around 0. The shown values are defaults, since none of the three keys
  // has been written yet when its dialog opens.
  for (const Case& c : {Case{14, 8, 3, 30, "usertestxpitch", "水平方向のマルチ表示間隔(文字数)"},
                        Case{16, 11, 3, 30, "usertestpointxpitch", "水平方向のマルチ表示間隔(文字数)"},
                        Case{22, 0, -5, 5, "usertestxpitchoffset", "水平方向のマルチ表示間隔補正値(文字数)"}}) {
    DlgUsertestxpitch dialog(ini, c.contest);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("表示間隔設定"));
    EXPECT_EQ(dialog.Label()->text(), QString::fromUtf8(c.label));
    EXPECT_EQ(dialog.Value()->value(), c.shown) << c.contest;
    EXPECT_EQ(dialog.Value()->minimum(), c.min);
    EXPECT_EQ(dialog.Value()->maximum(), c.max);
    dialog.Value()->setValue(c.min);
    dialog.accept();
    EXPECT_EQ(ini.GetInt("Settings", c.key, 99), c.min) << c.contest;
  }
  // A negative offset is kept as written.
  DlgUsertestxpitch offset(ini, 67);
  // Contest 67 shares its key with 22, so it opens with the -5 that the loop stored.
  EXPECT_EQ(offset.Value()->value(), -5);
  offset.Value()->setValue(-3);
  offset.accept();
  DlgUsertestxpitch again(ini, 67);
  EXPECT_EQ(again.Value()->value(), -3);
  // Cancel writes nothing.
  DlgUsertestxpitch cancelled(ini, 14);
  cancelled.Value()->setValue(20);
  for (QPushButton* b : cancelled.findChildren<QPushButton*>())
    if (b->text() == QString::fromUtf8("キャンセル")) b->click();
  // The 3 was stored by the loop's contest 14 case; the 20 typed before Cancel is not.
  EXPECT_EQ(ini.GetInt("Settings", "usertestxpitch", 0), 3);
}

}  // namespace
}  // namespace qbx
