// The one-line edit in the whole program: two QSOs typed, the second double-clicked in the
// QSO list, its call changed in the edit dialog and confirmed with F1, the log saved.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include <iterator>

#include "platform/Cp932.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/ui/DlgEdit.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"
#include "view/EntryControls.h"

namespace qbx {
namespace {

using namespace test_keys;

// Plays a user's correction of a logged QSO with synthetic mouse and key events, from the list
// through the modal dialog to the saved file. The double click opens a dialog with its own event
// loop, so the steps inside it are queued on a timer beforehand, and a flag tells afterwards
// whether they ran through. The document, the list on screen and the file are then checked one by
// one.
void Mouse(QWidget* w, QEvent::Type type, QPoint at) {
  // Qt's buttons() holds the state after the event, so a release carries no held button although
  // button() still names the left one.
  QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void Click(QWidget* w, QPoint at) {
  Mouse(w, QEvent::MouseButtonPress, at);
  Mouse(w, QEvent::MouseButtonRelease, at);
}

class EditQsoEndToEnd : public ProgramFixture {};

TEST_F(EditQsoEndToEnd, DoubleClickedRowEditedWithF1AndSaved) {
  WriteSettings("");
  ASSERT_FALSE(HasFatalFailure());
  StartProgram();
  LogQsoWithEnter("JA1ABC", "13");
  LogQsoWithEnter("JA1XYZ", "14");
  QsoList& log = program->Doc().GetQsoList();
  ASSERT_EQ(log.size(), 2u);
  const std::int64_t timeBefore = std::next(log.begin())->GetTime();

  auto* list = program->Form().findChild<QTableView*>("ctl495");
  ASSERT_NE(list, nullptr);
  // The row is found by the number in column 0, so the test does not depend on the order in which
  // the list shows its QSOs.
  int row = -1;
  for (int r = 0; r < list->model()->rowCount(); ++r)
    if (list->model()->index(r, 0).data().toString() == "2") row = r;
  ASSERT_GE(row, 0);

  bool edited = false;
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<CDlgEdit*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    auto* call = dlg->findChild<QLineEdit*>("ctl104");
    QApplication::setActiveWindow(dlg);
    Click(call, call->rect().center());
    if (QApplication::focusWidget() != call) call->setFocus();  // no window manager to activate it
    ASSERT_EQ(QApplication::focusWidget(), call);
    // Ctrl+A selects the old call so that the typed one replaces it.
    Key(Qt::Key_A, Qt::ControlModifier);
    Type("JA1ABD");
    Key(Qt::Key_F1);
    edited = true;
    if (dlg->isVisible()) dlg->reject();  // a failure above must not leave the loop running
  });
  // visualRect gives viewport coordinates, so the events below go to the viewport and not to the
  // table itself.
  const QPoint at = list->visualRect(list->model()->index(row, 3)).center();
  QWidget* viewport = list->viewport();
  Mouse(viewport, QEvent::MouseButtonPress, at);
  Mouse(viewport, QEvent::MouseButtonRelease, at);
  Mouse(viewport, QEvent::MouseButtonDblClick, at);
  Mouse(viewport, QEvent::MouseButtonRelease, at);
  QApplication::processEvents();
  ASSERT_TRUE(edited);

  EXPECT_TRUE(box.shown().empty());
  EXPECT_STREQ(std::next(log.begin())->GetCall(), "JA1ABD");
  for (int r = 0; r < list->model()->rowCount(); ++r) {
    if (list->model()->index(r, 0).data().toString() == "2") {
      EXPECT_EQ(list->model()->index(r, 3).data().toString(), "JA1ABD");
    }
  }

  QApplication::setActiveWindow(&program->Frame());
  // The main window needs the focus back after the dialog, since the key helper names no widget to
  // send Ctrl+S to.
  program->Form().Control(kCtlCallBox)->setFocus();
  Key(Qt::Key_S, Qt::ControlModifier);
  const auto saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 2u);
  const CQsoData& second = *std::next(saved->begin());
  EXPECT_STREQ(second.GetCall(), "JA1ABD");
  // The report 599 and the typed 14, like the time, must survive a change of the call alone.
  EXPECT_STREQ(second.GetRcvd(), "59914");
  EXPECT_EQ(second.GetTime(), timeBefore);
}

}  // namespace
}  // namespace qbx
