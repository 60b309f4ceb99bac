// The band maps in the real program: the menu opens them with their stored band and mode, the
// Sub items tell them, the close box survives a restart, Ctrl+W reaches Main, and the view's
// refreshes give each open window one paint.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPointer>

#include "cluster/BandMapWindows.h"
#include "cluster/ui/DlgBandMap.h"
#include "support/EventLoopWait.h"
#include "view/EntryView.h"
#include "view/KeyRouter.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/BandMapWiring.h"

namespace qbx {
namespace {

using test::PumpFor;
using test::PumpUntil;

class ProgramBandMap : public ProgramFixture {
 protected:
  BandMapWindows& Maps() { return program->BandMaps().Maps(); }
  void Trigger(int command) {
    QAction* a = program->Frame().MenuAction(command);
    ASSERT_NE(a, nullptr) << command;
    a->trigger();
    PumpFor(50);
  }
  CDlgBandMap* WindowOf(int n) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* map = dynamic_cast<CDlgBandMap*>(w);
      if (map && map->LinksAlive() && map->Index() == n && map->State()) return map;
    }
    return nullptr;
  }
  void Press(int vk, int modifiers) {
    KeyEvent key;
    key.vk = vk;
    key.modifiers = modifiers;
    program->View().Keys().PreTranslateKey(key, KeyFocus::CallBox);
  }
};

TEST_F(ProgramBandMap, SubWindowsOpenOnTheirDefaultsAndTheMenuTellsThem) {
  WriteSettings("");
  StartProgram();
  QAction* sub11 = program->Frame().MenuAction(kCmdBandMapSub[10]);
  ASSERT_NE(sub11, nullptr);
  EXPECT_EQ(sub11->text(), QString("Sub11 3.5MHz SSB"));
  Trigger(kCmdBandMapSub[10]);
  const BandMapWindow* w = Maps().Window(11);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->dispBand, kBand3R5);
  EXPECT_EQ(w->dispMode, kModeSSB);
  ASSERT_NE(WindowOf(11), nullptr);
  EXPECT_EQ(WindowOf(11)->windowTitle(), "Band Map Sub11");
  EXPECT_EQ(ini->GetInt("Window", "bandmapdisp11", 0), 1);
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(ProgramBandMap, ClosedWindowStaysClosedAfterARestartAndOpenOneReopens) {
  WriteSettings("");
  StartProgram();
  Trigger(kCmdBandMapMain);
  Trigger(kCmdBandMapSub[2]);
  CDlgBandMap* sub3 = WindowOf(3);
  ASSERT_NE(sub3, nullptr);
  sub3->close();
  PumpFor(50);
  EXPECT_TRUE(Maps().Exists(3)) << "closing hides the window";
  EXPECT_TRUE(program->Frame().close());
  StopProgram();
  IniStore saved(folder.File("quelbrix.ini"));
  EXPECT_EQ(saved.GetInt("Window", "bandmapdisp3", -1), 0);
  EXPECT_EQ(saved.GetInt("Window", "bandmapdisp", -1), 1);
  StartProgram();
  EXPECT_TRUE(PumpUntil([&] { return WindowOf(0) != nullptr; }));
  EXPECT_FALSE(Maps().Exists(3));
}

TEST_F(ProgramBandMap, CtrlWGivesMainTheFocusWhileItIsShown) {
  WriteSettings("");
  StartProgram();
  Press('W', kModCtrl);  // no band map: nothing happens
  Trigger(kCmdBandMapMain);
  CDlgBandMap* main = WindowOf(0);
  ASSERT_NE(main, nullptr);
  program->Frame().activateWindow();
  PumpFor(50);
  Press('W', kModCtrl);
  EXPECT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == main; }));
}

// Input still queued for a band map when the program goes reaches no part of the gone program.
TEST_F(ProgramBandMap, InputQueuedAtTheEndIsDropped) {
  WriteSettings("");
  StartProgram();
  Trigger(kCmdBandMapMain);
  QPointer<CDlgBandMap> main = WindowOf(0);
  ASSERT_NE(main, nullptr);
  const QPointF at(main->width() / 2.0, main->height() / 2.0);
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton})
    QCoreApplication::postEvent(main, new QMouseEvent(QEvent::MouseButtonPress, at, main->mapToGlobal(at), button,
                                                      button, Qt::NoModifier));
  QCoreApplication::postEvent(main, new QMouseEvent(QEvent::MouseMove, at, main->mapToGlobal(at), Qt::NoButton,
                                                    Qt::NoButton, Qt::NoModifier));
  program.reset();  // the program object goes first, its windows are deleted later
  ini.reset();
  QApplication::processEvents();  // the queued input meets a window whose program is gone
  QApplication::processEvents();
}

TEST_F(ProgramBandMap, TheViewsRefreshesGiveEveryOpenWindowOnePaint) {
  WriteSettings("");
  StartProgram();
  Trigger(kCmdBandMapMain);
  Trigger(kCmdBandMapSub[0]);
  PumpFor(100);
  BandMapWindow* main = Maps().Window(0);
  BandMapWindow* sub1 = Maps().Window(1);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(sub1, nullptr);
  const int mainBefore = main->paints, subBefore = sub1->paints;
  program->View().RefreshAllWindows();
  program->View().RefreshAllWindows();
  PumpFor(100);
  EXPECT_EQ(main->paints, mainBefore + 1);
  EXPECT_EQ(sub1->paints, subBefore + 1);
  // A band change reloads Main's range.
  const double lo = main->lo;
  const BandCode old = program->View().State().band;
  program->View().State().band = old == kBand7 ? kBand14 : kBand7;
  program->View().BandChanged(old, 1);
  PumpFor(100);
  EXPECT_NE(main->lo, lo);
}

}  // namespace
}  // namespace qbx
