// The entry form on the offscreen platform: controls by object name, typing reaches the view,
// the view's focus requests move the widget focus.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include "fakes/MemoryLogDocument.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "view/EntryView.h"
#include "view/services/LogDupeCheck.h"
#include "view/ui/EntryForm.h"

namespace qbx {
namespace {

void TypeKeys(QWidget* w, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
  }
}
void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
}

class EntryFormTest : public ::testing::Test {
 protected:
  EntryFormTest() {
    EntryServices s;
    s.doc = &doc;
    s.box = &box;
    s.clock = &clock;
    s.ini = &ini;
    s.dupe = &dupe;
    settings.remFreq = 0;
    view = std::make_unique<CEntryView>(s, settings);
    form = std::make_unique<CEntryForm>(*view);
    form->show();
    form->activateWindow();
    QApplication::processEvents();
  }
  template <class T>
  T* Find(const char* name) { return form->findChild<T*>(name); }

  IniStore ini;
  ManualClock clock{1700000000};
  ScriptedMessageBox box;
  MemoryLogDocument doc;
  LogDupeCheck dupe{doc, clock, box, [] { return DupeSettings{}; }};
  EntryViewSettings settings;
  std::unique_ptr<CEntryView> view;
  std::unique_ptr<CEntryForm> form;
};

TEST_F(EntryFormTest, ShowsTheControlsUnderTheirIds) {
  for (const char* name : {"ctl104", "ctl108", "ctl110", "ctl109", "ctl298", "ctl300", "ctl105", "ctl106", "ctl832"})
    EXPECT_NE(Find<QLineEdit>(name), nullptr) << name;
  for (const char* name : {"ctl101", "ctl102", "ctl134", "ctl347", "ctl556"})
    EXPECT_NE(Find<QPushButton>(name), nullptr) << name;
  EXPECT_NE(Find<QTableView>("ctl495"), nullptr);
  EXPECT_NE(form->findChild<QWidget*>("ctl683"), nullptr);
  EXPECT_EQ(Find<QLineEdit>("ctl108")->text(), "599");
  EXPECT_EQ(Find<QLineEdit>("ctl105")->text(), "50MHz");
  EXPECT_EQ(Find<QLineEdit>("ctl300")->text(), QString::fromUtf8("0局"));
}

TEST_F(EntryFormTest, TypingReachesTheViewAndTheViewMovesTheFocus) {
  QLineEdit* call = Find<QLineEdit>("ctl104");
  view->FocusCallBox();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), call);
  TypeKeys(call, "JA1ABC");
  EXPECT_EQ(view->BoxText(kCtlCallBox), "JA1ABC");
  view->FocusNumberBox();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("ctl108"));
  EXPECT_EQ(view->State().currentBox, kBoxNumber);
  view->FocusCallBox();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), call);
  EXPECT_EQ(view->State().currentBox, kBoxCall);
}

TEST_F(EntryFormTest, EnterChecksAndLogsAndTheListShowsTheRow) {
  QLineEdit* call = Find<QLineEdit>("ctl104");
  view->FocusCallBox();
  TypeKeys(call, "JA1ABC");
  PressKey(call, Qt::Key_Return);
  EXPECT_EQ(Find<QLineEdit>("ctl109")->text(), "OK! No QSO before.");
  QLineEdit* number = Find<QLineEdit>("ctl108");
  EXPECT_EQ(QApplication::focusWidget(), number);
  number->selectAll();
  TypeKeys(number, "59913");
  PressKey(number, Qt::Key_Return);
  ASSERT_EQ(doc.log.size(), 1u);
  EXPECT_STREQ(doc.log.front().GetRcvd(), "59913");
  QAbstractItemModel* list = Find<QTableView>("ctl495")->model();
  ASSERT_EQ(list->rowCount(), 1);
  EXPECT_EQ(list->data(list->index(0, 3)).toString(), "JA1ABC");
  EXPECT_EQ(Find<QLineEdit>("ctl300")->text(), QString::fromUtf8("1局"));
  EXPECT_EQ(call->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), call);
}

}  // namespace
}  // namespace qbx
