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
  ChildWindowQtTest() : ini(JoinPath(folder.path(), "quelbrix.ini")), factory(ini), windows(ini, factory, host) {
    factory.SetWindows(&windows);
  }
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

  w->move(w->pos() + QPoint(20, 10));
  w->close();
  QApplication::processEvents();
  EXPECT_FALSE(windows.IsOpen(ChildWindowId::kSubDupe));
  EXPECT_EQ(ini.GetInt("Settings", "subdupeleft", 0), 70);
  EXPECT_EQ(ini.GetInt("Settings", "subdupetop", 0), 70);
  windows.WriteClosedWindowKeys();
  EXPECT_EQ(ini.GetInt("Window", "SubDupe", -1), 0);
}

TEST_F(ChildWindowQtTest, OffScreenWindowIsBroughtBackOnlyWithWindowAutoFit) {
  const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
  ini.WriteInt("Settings", "so2rleft", screen.width() + 100);
  windows.OnShowSo2r();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(WindowRectOf(Shown()).left, screen.width() + 100);

  ini.WriteInt("Settings", "WindowAutoFit", 1);
  windows.OnShowSo2r();
  QApplication::processEvents();
  QWidget* w = Shown();
  ASSERT_NE(w, nullptr);
  EXPECT_LE(WindowRectOf(w).right, screen.width());
  windows.DestroyAllWindows();
  QApplication::processEvents();
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_TRUE(windows.IsOpen(ChildWindowId::kSo2r));  // it stays 1 for the next start
}

}  // namespace
}  // namespace qbx::test
