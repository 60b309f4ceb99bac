// The shared dialogs and controls on screen: CDlgYesNo, CDlgInputGeneral, CDlgEditBoxGeneral,
// the folder picker, the entry form's button-like boxes and mode box, the splitter bar and the
// file-progress window.
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "fakes/MemoryLogDocument.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "support/TestKeys.h"
#include "view/EntryView.h"
#include "view/ViewMessages.h"
#include "view/LogDupeCheck.h"
#include "windows/ui/CommonDialogsQt.h"
#include "view/ui/ControlSplitter.h"
#include "view/ui/EntryForm.h"
#include "windows/ui/ProgressFileDialog.h"

namespace qbx {
namespace {

using test_keys::Press;

// Runs `act` on the modal dialog once it is up; a dialog left open is closed (999).
void WhenUp(const std::function<void(QWidget*)>& act) {
  // The zero timer fires in the event loop that the dialog starts, so WhenUp has to be called
  // before the blocking call that opens the dialog. Called afterwards, it would come too late to
  // close anything.
  QTimer::singleShot(0, [act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // The guarded pointer turns null if the dialog is destroyed once act has closed it, so the
    // second timer never touches a dead object.
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(modal);
    act(modal);
    // Ends a dialog that act did not close, which would otherwise block the test for good. The 999
    // then comes back as the dialog's result, and a case can expect it to show that its action
    // closed nothing.
    QTimer::singleShot(0, [dialog] {
      if (dialog && dialog->isVisible()) dialog->done(999);
    });
  });
}

// Searches all descendants by object name and gives null when the name or the type does not match.
// The callers use the result unchecked.
template <class T>
T* Child(QWidget* w, const char* name) { return w->findChild<T*>(name); }

TEST(CommonDialogsTest, YesNoResultsAndText) {
  struct Case {
    const char* name;
    int readOnly, noEnabled;
    std::function<void(QWidget*)> act;
    int result;
    std::string text;  // the request's text afterwards
  };
  const std::string question = J("記録しますか?");
  const std::string long300(300, 'x');
  // Each way out has its own result: 1 for Yes, 0 for No, -1 for the Cancel button and 2 for Esc,
  // so the last two can be told apart. In the disabled case the click has no effect and the 999 of
  // WhenUp comes back.
  const Case cases[] = {
      {"Yes, read-only", 1, 1, [](QWidget* d) { Child<QPushButton>(d, "ctl1258")->click(); }, 1, question},
      {"No", 0, 1, [](QWidget* d) { Child<QPushButton>(d, "ctl1259")->click(); }, 0, question},
      {"Cancel button", 0, 1, [](QWidget* d) { Child<QPushButton>(d, "ctl1260")->click(); }, -1, question},
      {"Esc", 0, 1, [](QWidget* d) { Press(d, Qt::Key_Escape); }, 2, question},
      {"No disabled", 0, 0,
       [](QWidget* d) {
         EXPECT_FALSE(Child<QPushButton>(d, "ctl1259")->isEnabled());
         Child<QPushButton>(d, "ctl1259")->click();  // does nothing
       },
       999, question},
      {"Yes with 300 bytes", 0, 1,
       [&long300](QWidget* d) {
         // The 300 one-byte characters come back as the first 255, so the accepted text is cut and
         // not refused.
         Child<QPlainTextEdit>(d, "ctl1257")->setPlainText(QString::fromStdString(long300));
         Child<QPushButton>(d, "ctl1258")->click();
       },
       1, std::string(255, 'x')},
  };
  QtCommonDialogs dialogs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    YesNoRequest r;
    r.title = J("確認");
    r.text = question;
    r.yesCaption = J("記録");
    r.noCaption = J("修正");
    r.cancelCaption = J("中止");
    r.textReadOnly = c.readOnly;
    r.noEnabled = c.noEnabled;
    // Capturing the case and the request by reference works because YesNo returns only after the
    // dialog has ended, so both outlive the callback.
    WhenUp([&c, &r](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), QString::fromUtf8("確認"));
      EXPECT_EQ(Child<QPushButton>(d, "ctl1258")->text(), QString::fromUtf8("記録"));
      EXPECT_EQ(Child<QPushButton>(d, "ctl1260")->text(), QString::fromUtf8("中止"));
      EXPECT_EQ(Child<QPlainTextEdit>(d, "ctl1257")->isReadOnly(), c.readOnly == 1);
      // The request holds CP932 bytes and the widget holds Unicode, so the shown text is converted
      // back before the two are compared.
      EXPECT_EQ(ToCp932(Child<QPlainTextEdit>(d, "ctl1257")->toPlainText()), r.text);
      c.act(d);
    });
    EXPECT_EQ(dialogs.YesNo(r), c.result);
    EXPECT_EQ(r.text, c.text);
  }
}

TEST(CommonDialogsTest, InputAndEditBoxes) {
  QtCommonDialogs dialogs;
  std::string text = "old";
  WhenUp([](QWidget* d) {
    // The prompt is a line edit as well, so this makes sure that typing starts in the answer field
    // and not in the prompt.
    EXPECT_EQ(d->focusWidget(), Child<QLineEdit>(d, "ctl1902"));
    EXPECT_EQ(Child<QLineEdit>(d, "ctl1901")->text(), QString::fromUtf8("名前を入力してください"));
    Child<QLineEdit>(d, "ctl1902")->setText("ANT-A");
    Child<QPushButton>(d, "ctl1")->click();
  });
  EXPECT_EQ(dialogs.InputGeneral(J("アンテナの名称入力"), J("名前を入力してください"), text), 1);
  EXPECT_EQ(text, "ANT-A");
  WhenUp([](QWidget* d) {
    Child<QLineEdit>(d, "ctl1902")->setText("changed");
    Press(d, Qt::Key_Escape);
  });
  // Esc gives 2 and leaves the caller's string alone: the field held "changed", yet text is still
  // "ANT-A" from the accepted run before.
  EXPECT_EQ(dialogs.InputGeneral("t", "p", text), 2);
  EXPECT_EQ(text, "ANT-A");

  WhenUp([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("コールサインを訂正してください"));
    Child<QLineEdit>(d, "ctl1862")->setText("JA1XYZ");
    Child<QPushButton>(d, "ctl1")->click();
  });
  text = "JA1XY";
  EXPECT_EQ(dialogs.EditBoxGeneral(J("コールサインを訂正してください"), text), 1);
  EXPECT_EQ(text, "JA1XYZ");
  WhenUp([](QWidget* d) { Child<QPushButton>(d, "ctl2")->click(); });
  EXPECT_EQ(dialogs.EditBoxGeneral("t", text), 2);
  EXPECT_EQ(text, "JA1XYZ");
}

TEST(CommonDialogsTest, FolderPickerCancelledGivesTwoAndAnEmptyPath) {
  QtCommonDialogs dialogs;
  for (int kind : {1, 0}) {
    // The path starts filled so that the check below proves the cancel clears it, unlike the input
    // boxes, which keep the caller's text on a cancel.
    std::string path = "/some/where";
    WhenUp([kind](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), FromCp932(BrowseForFolderPrompt(kind)));
      qobject_cast<QDialog*>(d)->reject();
    });
    EXPECT_EQ(dialogs.BrowseForFolder("", path, kind), 2);
    EXPECT_TRUE(path.empty());
  }
}

// An entry form on in-memory services. Clicks are sent straight to its controls, and the messages
// these post wait in the queue until a test pumps it, when the handler notes their numbers in
// posted.
class EntryFormMouseTest : public ::testing::Test {
 protected:
  EntryFormMouseTest() {
    EntryServices s;
    s.doc = &doc;
    s.box = &box;
    s.clock = &clock;
    s.ini = &ini;
    s.dupe = &dupe;
    view = std::make_unique<CEntryView>(s, settings);
    form = std::make_unique<CEntryForm>(*view);
    form->SetMessageQueue(&queue);
    queue.SetHandler(kEntryViewWindow, [this](const PostedMessage& m) { posted.push_back(m.message); });
    form->show();
    QApplication::processEvents();
  }
  // Sends a press and a release as Qt would report them: the set of held buttons includes the
  // button on the press and is empty on the release. The events bypass the window system, so the
  // real pointer plays no part.
  void Click(int ctl, Qt::MouseButton button) {
    QWidget* w = form->Control(ctl);
    ASSERT_NE(w, nullptr) << ctl;
    const QPointF at(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }

  IniStore ini;
  ManualClock clock{1700000000};
  ScriptedMessageBox box;
  MemoryLogDocument doc;
  // Built from references to doc, clock and box, so it has to be declared after them: members are
  // constructed in the order of their declaration.
  LogDupeCheck dupe{doc, clock, box, [] { return DupeSettings{}; }};
  EntryViewSettings settings;
  std::unique_ptr<CEntryView> view;
  std::unique_ptr<CEntryForm> form;
  TestMessageQueue queue;
  std::vector<unsigned> posted;
};

TEST_F(EntryFormMouseTest, ButtonLikeBoxesPostTheirMessagesAndShowNoMenu) {
  struct Case { int ctl; Qt::MouseButton button; std::vector<unsigned> posted; };
  const Case cases[] = {
      {kCtlEndTimerField, Qt::RightButton, {WM_TOGGLE_DUPE_UTC}},
      {kCtlPartialFileBox, Qt::RightButton, {WM_ADD_PARTIAL_FILE}},
      {kCtlMultiBox, Qt::RightButton, {}},
      {kCtlSmallBox487, Qt::RightButton, {}},
      {kCtlSentNumberBox, Qt::RightButton, {}},
      {kCtlRemarkSetBox, Qt::RightButton, {}},
      {kCtlBand, Qt::RightButton, {}},
      {kCtlCount, Qt::RightButton, {}},
      {kCtlMode, Qt::LeftButton, {WM_MODE_SELECT}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ctl);
    // The cases share one form, so messages of the case before must not count for this one.
    posted.clear();
    Click(c.ctl, c.button);
    // The clicks only post, so nothing reaches the handler before the pump.
    queue.Pump();
    EXPECT_EQ(posted, c.posted);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Mouse events sent straight to a widget raise no context-menu event, so the policy is checked
    // as well. With PreventContextMenu the right button goes to the widget itself and is not
    // passed to its parent as a menu request.
    if (c.button == Qt::RightButton) EXPECT_EQ(form->Control(c.ctl)->contextMenuPolicy(), Qt::PreventContextMenu);
  }
  // The cases above compare by name and would still pass if the messages were renumbered, so the
  // values are pinned here.
  EXPECT_EQ(WM_TOGGLE_DUPE_UTC, 1038u);
  EXPECT_EQ(WM_ADD_PARTIAL_FILE, 1036u);
  EXPECT_EQ(WM_MODE_SELECT, 1050u);
}

TEST(ControlSplitterTest, ReleaseReportsThePointInTheBarsCoordinates) {
  QWidget owner;
  owner.resize(200, 200);
  auto* bar = new CControlSplitter(&owner);
  bar->setGeometry(0, 100, 200, 6);
  bar->SetOrientation(2);
  EXPECT_EQ(bar->Orientation(), 2);
  owner.show();
  QApplication::processEvents();
  CControlSplitter* from = nullptr;
  std::int64_t lParam = 0;
  int reports = 0;
  bar->SetMovedHandler([&](CControlSplitter* b, std::int64_t l) {
    from = b;
    lParam = l;
    ++reports;
  });
  const QRect before = bar->geometry();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 2), bar->mapToGlobal(QPointF(10, 2)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &press);
  // The grab lets the bar receive the release even when the pointer has left it, as it has in the
  // release below at y -30.
  EXPECT_EQ(QWidget::mouseGrabber(), bar);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(12, -30), bar->mapToGlobal(QPointF(12, -30)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &release);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(from, bar);
  // The point is packed with x in the low 16 bits and y in the next 16. Here x is 12, and y is
  // -30, stored as 65536 - 30 = 65506 = 0xFFE2. A reader has to cast each half to a signed 16-bit
  // value to get negative coordinates back.
  EXPECT_EQ(lParam & 0xFFFF, 12);
  EXPECT_EQ((lParam >> 16) & 0xFFFF, 0xFFE2);
  EXPECT_EQ(static_cast<std::int16_t>((lParam >> 16) & 0xFFFF), -30);
  EXPECT_EQ(bar->geometry(), before);  // the bar does not move itself
  // A negative x must not spill into y: -1 fills only the low half with 0xFFFF, and 5 stays intact
  // above it.
  EXPECT_EQ(CControlSplitter::PackPoint(-1, 5), 0x0005FFFF);
}

TEST(ProgressFileDialogTest, EscClosesTheWindowAndLaterStepsSkipIt) {
  QtProgressWindowFactory factory;
  ProgressWindowHolder holder(&factory);
  IProgressWindow* w = holder.Open(J("CSVファイルを出力中"));
  ASSERT_NE(w, nullptr);
  holder.SetRange(0, 100);
  holder.SetPosition(10);
  QApplication::processEvents();
  // The holder hands out only the window interface, so the real dialog is looked up among the
  // top-level widgets.
  CDlgProgressFile* dialog = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<CDlgProgressFile*>(top); d && d->isVisible()) dialog = d;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("CSVファイルを出力中"));
  EXPECT_EQ(dialog->Progress()->objectName(), "ctl1159");
  Press(dialog, Qt::Key_Escape);
  EXPECT_EQ(holder.Window(), nullptr);
  holder.SetPosition(50);  // skipped
  QApplication::processEvents();
  // processEvents() does not carry out deferred deletions, so they are forced here. Otherwise the
  // closed window could still be listed in the check below.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  holder.Close();  // the shut-down skips it too
  for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<CDlgProgressFile*>(top), nullptr);

  // A second window replaces the first.
  holder.Open("a");
  holder.Open("b");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Counts every existing progress window, hidden ones too, so a first window that was merely
  // hidden would make it 2.
  int shown = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<CDlgProgressFile*>(top)) ++shown;
  EXPECT_EQ(shown, 1);
  holder.Close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace qbx
