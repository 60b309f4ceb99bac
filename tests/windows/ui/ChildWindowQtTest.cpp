/*
 * Runs the window manager with real Qt windows to check what a fake factory cannot: where a window
 * really lands and which place it reports when it goes away. The tests write edges to the settings
 * file, open a window, move, maximise or minimise it, and then read the file again after closing
 * or destroying it. Qt handles part of this through its event loop, so processEvents is called
 * before such results are read.
 */
#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "view/ViewStartupFixture.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx::test {
namespace {

class ChildWindowQtTest : public ::testing::Test {
 protected:
  // The factory and the window manager need each other. The manager takes the factory when it is
  // built, and SetWindows then completes the link, so no window may be opened before that call.
  ChildWindowQtTest() : ini(JoinPath(folder.path(), "quelbrix.ini")), factory(ini), windows(ini, factory, host) {
    factory.SetWindows(&windows);
  }
  // Returns the first visible placeholder window, or null when there is none. It suits tests with
  // one window open; with several, which one comes back is not fixed.
  QWidget* Shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && dynamic_cast<ChildPlaceholderWindow*>(w)) return w;
    return nullptr;
  }

  TempFolder folder;
  IniStore ini;
  FakeChildWindowHost host;
  QtChildWindowFactory factory;
  ChildWindows windows;
};

TEST_F(ChildWindowQtTest, WindowGoesWhereItsKeysSayAndStoresItsPlaceWhenClosed) {
  ini.WriteInt("Settings", "subdupeleft", 50);
  ini.WriteInt("Settings", "subdupetop", 60);
  windows.OnShowSubDupe();
  QWidget* w = Shown();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(WindowRectOf(w).left, 50);
  EXPECT_EQ(WindowRectOf(w).top, 60);

  // The move by 20 and 10 takes the window from 50, 60 to 70, 70, which is the place the close
  // must store.
  w->move(w->pos() + QPoint(20, 10));
  w->close();
  QApplication::processEvents();
  EXPECT_FALSE(windows.IsOpen(ChildWindowId::kSubDupe));
  EXPECT_EQ(ini.GetInt("Settings", "subdupeleft", 0), 70);
  EXPECT_EQ(ini.GetInt("Settings", "subdupetop", 0), 70);
  windows.WriteClosedWindowKeys();
  EXPECT_EQ(ini.GetInt("Window", "SubDupe", -1), 0);
}

TEST_F(ChildWindowQtTest, OffScreenWindowIsFittedUnlessWindowAutoFitIsZero) {
  // No WindowAutoFit key: the default 1 fits the window.
  const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
  // The left edge lies 300 pixels past the right side of the screen, so the fit must bring the
  // window back until its right edge meets the screen edge.
  ini.WriteInt("Settings", "subdupeleft", screen.width() + 300);
  windows.OnShowSubDupe();
  QApplication::processEvents();
  QWidget* w = Shown();
  ASSERT_NE(w, nullptr);
  const WinRect fitted = WindowRectOf(w);
  EXPECT_EQ(fitted.right, screen.width());
  EXPECT_EQ(fitted.left, screen.width() - fitted.Width());

  ini.WriteInt("Settings", "WindowAutoFit", 0);
  ini.WriteInt("Settings", "so2rleft", screen.width() + 300);
  windows.OnShowSo2r();
  QApplication::processEvents();
  bool found = false;
  // The first window is still open, so Shown could return the wrong one. The loop looks for the
  // title instead, and the flag makes the test fail if no window matches.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == "so2r") {
      EXPECT_EQ(WindowRectOf(top).left, screen.width() + 300);
      found = true;
    }
  }
  EXPECT_TRUE(found);
  windows.DestroyAllWindows();
  QApplication::processEvents();
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_TRUE(windows.IsOpen(ChildWindowId::kSo2r));  // it stays 1 for the next start
}

TEST_F(ChildWindowQtTest, MaximisedWindowStoresItsRestoredPlaceAndAMinimisedOneNothing) {
  ini.WriteInt("Settings", "subdupeleft", 100);
  ini.WriteInt("Settings", "subdupetop", 100);
  ini.WriteInt("Settings", "subduperight", 400);
  ini.WriteInt("Settings", "subdupebottom", 300);
  windows.OnShowSubDupe();
  QApplication::processEvents();
  QWidget* w = Shown();
  ASSERT_NE(w, nullptr);
  w->showMaximized();
  QApplication::processEvents();
  // Overwrites the stored edge, so that finding 100 again proves the destroy wrote the place from
  // before maximising.
  ini.WriteInt("Settings", "subdupeleft", -1);
  windows.DestroyAllWindows();
  QApplication::processEvents();
  EXPECT_EQ(windows.StoredRect(ChildWindowId::kSubDupe), (WinRect{100, 100, 400, 300}));

  ini.WriteInt("Settings", "subdupeleft", 120);
  windows.OnShowSubDupe();
  QApplication::processEvents();
  w = Shown();
  ASSERT_NE(w, nullptr);
  w->showMinimized();
  QApplication::processEvents();
  // A marker value: if destroying the minimised window stored any left edge, the 7 would be
  // replaced.
  ini.WriteInt("Settings", "subdupeleft", 7);
  windows.DestroyAllWindows();
  QApplication::processEvents();
  EXPECT_EQ(ini.GetInt("Settings", "subdupeleft", 0), 7);  // nothing written
}

}  // namespace
}  // namespace qbx::test
