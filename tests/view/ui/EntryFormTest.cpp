// The entry form on the offscreen platform: controls by object name, typing reaches the view,
// the view's focus requests move the widget focus.
#include <QApplication>
#include <QClipboard>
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
#include "platform/ui/QtConvert.h"
#include "view/EntryView.h"
#include "view/LogDupeCheck.h"
#include "view/ui/ElidingButton.h"
#include "view/ui/EntryForm.h"

namespace qbx {
namespace {

// Sends one KeyPress for each QChar, with key code 0, so that the line edit has just the event's
// text to act on. A character outside the basic plane would arrive as two events, one for each
// surrogate half. sendEvent runs the handlers before it returns, so the box can be read straight
// after the call.
void TypeKeys(QWidget* w, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
  }
}
// The counterpart of TypeKeys for keys that act by their code, such as Return; the text stays
// empty unless the caller passes one.
void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
}

// The order of the members matters. doc, clock and box stand before dupe because its initializer
// uses them, and form stands after view because it is built on *view and has to be destroyed
// first. The view gets pointers to these members, so they must outlive it.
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
    // QApplication::focusWidget() reports a widget only while its window is active, so the focus
    // checks below depend on this activation and on the events run after it.
    form->activateWindow();
    QApplication::processEvents();
  }
  // Gives nullptr both when no child has the name and when the child is of another type, so a null
  // check tests the two together.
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
  // A fresh form already shows a report of 599, the band and a count of zero; the Enter test below
  // starts from these values.
  EXPECT_EQ(Find<QLineEdit>("ctl108")->text(), "599");
  EXPECT_EQ(Find<QLineEdit>("ctl105")->text(), "50MHz");
  EXPECT_EQ(Find<QLineEdit>("ctl300")->text(), QString::fromUtf8("0局"));
}

TEST_F(EntryFormTest, TypingReachesTheViewAndTheViewMovesTheFocus) {
  QLineEdit* call = Find<QLineEdit>("ctl104");
  view->FocusCallBox();
  // Pending events run before the focus is read, so the check holds whether the focus moves at
  // once or through the event queue.
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), call);
  TypeKeys(call, "JA1ABC");
  EXPECT_EQ(view->BoxText(kCtlCallBox), "JA1ABC");
  view->FocusNumberBox();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("ctl108"));
  // The view keeps its own idea of the current box; it has to agree with the widget that really
  // has the focus.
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
  // The first Enter, in the call box, writes the result of the check to ctl109 and moves on to the
  // exchange; two Enters together make one record.
  PressKey(call, Qt::Key_Return);
  EXPECT_EQ(Find<QLineEdit>("ctl109")->text(), "OK! No QSO before.");
  QLineEdit* number = Find<QLineEdit>("ctl108");
  EXPECT_EQ(QApplication::focusWidget(), number);
  // The box starts out with 599, so selecting it lets the typed 59913 replace the old text instead
  // of joining it.
  number->selectAll();
  TypeKeys(number, "59913");
  PressKey(number, Qt::Key_Return);
  // An ASSERT, because front() on an empty log would be undefined behaviour.
  ASSERT_EQ(doc.log.size(), 1u);
  EXPECT_STREQ(doc.log.front().GetRcvd(), "59913");
  QAbstractItemModel* list = Find<QTableView>("ctl495")->model();
  ASSERT_EQ(list->rowCount(), 1);
  EXPECT_EQ(list->data(list->index(0, 3)).toString(), "JA1ABC");
  EXPECT_EQ(Find<QLineEdit>("ctl300")->text(), QString::fromUtf8("1局"));
  // Logging empties the call box and takes the focus back to it, ready for the next contact.
  EXPECT_EQ(call->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), call);
}

// Each box holds what the record keeps, counted in CP932 bytes, and no character CP932 cannot
// hold: what the operator sees is what is logged.
TEST_F(EntryFormTest, BoxesHoldWhatTheRecordKeeps) {
  // The letters run on with the position, from D at index 3, so a cut in the wrong place shows up
  // in the text: the first 19 characters are JA1DEFGHIJKLMNOPQRS.
  QString longCall = "JA1";
  while (longCall.size() < 300) longCall += QChar(static_cast<char16_t>('A' + longCall.size() % 26));
  const QString kana30 = QString::fromUtf8("あ").repeated(30);
  enum How { kType, kPaste };
  struct Case {
    const char* what;
    int ctl;
    QString before;   // the box's text first, the cursor at its end
    int cursor;       // then the cursor moved here (-1: stays at the end)
    How how;
    QString input;
    QString expected;
  };
  // The expected texts follow from byte limits. Remarks take 49 bytes: 24 kana make 48 and a 25th
  // would need 50, while "a" and 24 kana make exactly 49. In the Call box, JA1ABC leaves 19 - 6 =
  // 13 places, so 0123456789ABC goes in after JA1 and the tail ABC stays.
  const Case cases[] = {
      {"300 characters typed into the Call box", kCtlCallBox, "", -1, kType, longCall, longCall.left(19)},
      {"300 characters pasted into the Call box", kCtlCallBox, "", -1, kPaste, longCall, longCall.left(19)},
      {"Hangul pasted into the exchange", kCtlNumberBox, "", -1, kPaste, QString::fromUtf8("한글12"), "12"},
      {"Hangul typed into the exchange", kCtlNumberBox, "", -1, kType, QString::fromUtf8("한글12"), "12"},
      {"an emoji pasted into the remarks", kCtlRemarks, "", -1, kPaste, QString::fromUtf8("ok😀ok"), "okok"},
      {"double-byte remarks never split", kCtlRemarks, "", -1, kPaste, kana30, kana30.left(24)},
      {"odd byte count before double-byte remarks", kCtlRemarks, "a", -1, kPaste, kana30, "a" + kana30.left(24)},
      {"half-width kana count one byte each", kCtlSentBox, "", -1, kPaste, QString::fromUtf8("ｱ").repeated(40),
       QString::fromUtf8("ｱ").repeated(29)},
      {"a paste into the middle of a full box keeps what was there", kCtlCallBox, longCall.left(19), 3, kPaste,
       "XYZ", longCall.left(19)},
      {"a paste into the middle keeps the tail and cuts the pasted text", kCtlCallBox, "JA1ABC", 3, kPaste,
       "0123456789ABCDEFGHIJ", "JA10123456789ABCABC"},
      {"Japanese that fits is kept", kCtlRemarks, "", -1, kPaste, QString::fromUtf8("東京都 599"),
       QString::fromUtf8("東京都 599")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* edit = Find<QLineEdit>(QString("ctl%1").arg(c.ctl).toLatin1().constData());
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // One form serves the whole table, so this also wipes what the case before left. The view
    // takes CP932 bytes, hence the conversion.
    view->SetBoxText(c.ctl, ToCp932(c.before));
    // Has to follow SetBoxText, since setting the text moves the cursor.
    if (c.cursor >= 0) edit->setCursorPosition(c.cursor);
    if (c.how == kType) {
      TypeKeys(edit, c.input);
    } else {
      QGuiApplication::clipboard()->setText(c.input);
      edit->paste();
    }
    EXPECT_EQ(edit->text().toStdString(), c.expected.toStdString());
    // The view's copy must match the widget after the cut too, otherwise the logged text would
    // differ from the shown one.
    EXPECT_EQ(view->BoxText(c.ctl), ToCp932(edit->text()));
  }
}

TEST_F(EntryFormTest, TheLoggedCallIsTheCallBox) {
  QLineEdit* call = Find<QLineEdit>("ctl104");
  view->FocusCallBox();
  TypeKeys(call, QString("JA1XYZ").repeated(50));
  ASSERT_EQ(call->text().size(), 19);
  // Taken before Enter, because logging the contact clears the call box.
  const std::string shown = call->text().toStdString();
  PressKey(call, Qt::Key_Return);
  QLineEdit* number = Find<QLineEdit>("ctl108");
  number->selectAll();
  TypeKeys(number, "59913");
  PressKey(number, Qt::Key_Return);
  ASSERT_EQ(doc.log.size(), 1u);
  EXPECT_EQ(doc.log.front().GetCall(), shown);
}

// A long contest caption (a user-contest file's name) is shown cut to the button; it never
// widens the form, and the button keeps the whole caption.
TEST_F(EntryFormTest, ALongContestCaptionNeverWidensTheForm) {
  auto* button = Find<ElidingButton>("ctl556");
  ASSERT_NE(button, nullptr);
  view->SetBoxText(kCtlContestName, std::string(40, 'A'));
  // The sizes with a 40-character caption are the baseline; the far longer caption below must
  // leave both hints exactly equal.
  const QSize hint = form->sizeHint();
  const QSize minimum = form->minimumSizeHint();
  const std::string caption = J("ﾕｰｻﾞ定義 ") + std::string(300, 'x');
  view->SetBoxText(kCtlContestName, caption);
  EXPECT_EQ(form->sizeHint(), hint);
  EXPECT_EQ(form->minimumSizeHint(), minimum);
  // The button's own text stays whole; the cut is made in ShownText alone, which ends in the
  // ellipsis U+2026.
  EXPECT_EQ(ToCp932(button->text()), caption);
  EXPECT_LT(button->ShownText().size(), button->text().size());
  EXPECT_TRUE(button->ShownText().endsWith(QChar(0x2026))) << button->ShownText().toStdString();
}

}  // namespace
}  // namespace qbx
