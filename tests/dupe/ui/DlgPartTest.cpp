// The partial-check window gives the keyboard back to the entry form when the operator ends a
// move or a resize of it.
#include <QMoveEvent>
#include <QResizeEvent>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include "dupe/PartialWindowModel.h"
#include "dupe/ui/DlgPart.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "support/EventLoopWait.h"
#include "support/TempFolder.h"
#include "windows/ui/SizeMoveEnd.h"

namespace qbx::test {
namespace {

TEST(DlgPartTest, TheEndOfAMoveOrResizeGivesTheFocusBack) {
  TempFolder folder;
  IniStore ini(JoinPath(folder.path(), "quelbrix.ini"));
  PartialWindowState state([] {}, [] { return std::size_t{0}; });
  int refocused = 0;
  PartialWindowLinks links;
  links.ini = &ini;
  links.refocus = [&] { ++refocused; };
  CDlgPart window(state, links);
  auto* watch = window.findChild<SizeMoveEnd*>();
  ASSERT_NE(watch, nullptr);

  QMoveEvent moved(QPoint(40, 40), QPoint(10, 10));
  QResizeEvent resized(QSize(300, 200), QSize(200, 200));
  for (QEvent* e : {static_cast<QEvent*>(&moved), static_cast<QEvent*>(&resized)}) {
    QSpontaneKeyEvent::setSpontaneous(e);
    watch->eventFilter(&window, e);
  }
  EXPECT_TRUE(PumpUntil([&] { return refocused > 0; }, 2));
  PumpFor(100);
  EXPECT_EQ(refocused, 1);
}

}  // namespace
}  // namespace qbx::test
