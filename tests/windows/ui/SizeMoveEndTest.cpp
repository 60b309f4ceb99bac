#include <QApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include "support/EventLoopWait.h"
#include "windows/ui/SizeMoveEnd.h"

namespace qbx::test {
namespace {

// What the window system sends while the operator drags a window's frame (Qt sends such events
// only from its own event dispatch, so the test hands them to the watcher as Qt would).
void SendFromWindowSystem(SizeMoveEnd& watch, QWidget& w, QEvent& event) {
  QSpontaneKeyEvent::setSpontaneous(&event);
  watch.eventFilter(&w, &event);
}

struct Case {
  const char* name;
  int spontaneousMoves;
  int spontaneousResizes;
  int programmaticMoves;
  int expectedEnds;
};

TEST(SizeMoveEndTest, OneEndAfterTheOperatorsStreamOfMovesAndResizes) {
  const Case cases[] = {
      {"a drag of the title bar", 5, 0, 0, 1},
      {"a drag of the frame's corner", 2, 6, 0, 1},
      {"the program moves the window", 0, 0, 3, 0},
      {"nothing happens", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget w;
    int ends = 0;
    auto* watch = new SizeMoveEnd(&w, [&] { ++ends; }, 20);
    for (int i = 0; i < c.spontaneousMoves; ++i) {
      QMoveEvent e(QPoint(10 + i, 10), QPoint(10, 10));
      SendFromWindowSystem(*watch, w, e);
    }
    for (int i = 0; i < c.spontaneousResizes; ++i) {
      QResizeEvent e(QSize(100 + i, 80), QSize(100, 80));
      SendFromWindowSystem(*watch, w, e);
    }
    for (int i = 0; i < c.programmaticMoves; ++i) {
      QMoveEvent e(QPoint(20 + i, 20), QPoint(10, 10));
      QApplication::sendEvent(&w, &e);
      w.move(20 + i, 20);
    }
    // Long enough for the quiet time to pass several times over.
    PumpFor(150);
    EXPECT_EQ(ends, c.expectedEnds);
  }
}

TEST(SizeMoveEndTest, StopDropsTheEndStillWaiting) {
  QWidget w;
  int ends = 0;
  auto* watch = new SizeMoveEnd(&w, [&] { ++ends; }, 20);
  QMoveEvent e(QPoint(30, 30), QPoint(10, 10));
  SendFromWindowSystem(*watch, w, e);
  watch->Stop();
  PumpFor(100);
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace qbx::test
