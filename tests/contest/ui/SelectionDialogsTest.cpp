// The contest selection dialogs on the offscreen platform: marks, captions, clicks, end
// codes, month highlighting, scrolling, the name chooser, and the contest button end to end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "contest/ContestCatalogue.h"
#include "contest/ContestSelectFakes.h"
#include "contest/ContestSelectFlow.h"
#include "contest/ContestSelectOfficialName.h"
#include "contest/ui/ContestRadioPanel.h"
#include "contest/ui/DlgContest.h"
#include "contest/ui/DlgOldContest.h"
#include "contest/ui/DlgSelCname.h"
#include "contest/ui/DlgSelRTTYContest.h"
#include "contest/ui/QtContestDialogs.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

using contest_test::RecordingSelectionHost;

// Finds a widget by its control number through the object name, so 562 looks up "c562". It returns
// null when the number is missing or the widget is of another class, and callers use the result
// unchecked.
template <typename T>
T* Child(QWidget& parent, int control) {
  return parent.findChild<T*>(QStringLiteral("c%1").arg(control));
}

class SelectionDialogsTest : public ::testing::Test {
 protected:
  // folder is declared before ini, so its path exists when the store is built from it.
  SelectionDialogsTest() : ini(folder.File("q.ini")) {}
  ContestDialogServices Services() {
    // The entity is read through a lambda on every call, so a test can change it while a dialog is
    // open and the next decision sees the new value. openWorks likewise sets the outcome of each
    // page opening.
    return {clock, ini, box, [this] { return entity; }, 13114910, 1,
            [this](const std::string& url) {
              opened.push_back(url);
              return openWorks;
            }};
  }

  TempFolder folder;
  IniStore ini;
  ScriptedMessageBox box;
  // A fixed local date keeps month highlighting and year rules independent of the day the tests
  // run. Tests that depend on another date set the clock before building the dialog.
  ManualClock clock{test::LocalAt(2024, 5, 15)};
  std::string entity = "JA";
  std::vector<std::string> opened;
  bool openWorks = true;
};

TEST_F(SelectionDialogsTest, ContestWithoutAButtonIsMarkedNowhereAndOkKeepsIt) {
  // No radio button stands for contest 133. OK then has no marked button to read and must hand
  // back the number it was given, not 0.
  CDlgContest dlg(133, Services());
  for (QRadioButton* r : dlg.findChildren<QRadioButton*>()) EXPECT_FALSE(r->isChecked());
  Child<QPushButton>(dlg, 1)->click();
  EXPECT_EQ(dlg.result(), 133);
}

TEST_F(SelectionDialogsTest, CancelAndEscapeReturn10000WhateverWasClicked) {
  // Contest 7 belongs to button 562. Clicking 556 first changes the selection, so a result of 7 or
  // of the clicked contest would both show that cancelling had leaked a choice.
  CDlgContest dlg(7, Services());
  EXPECT_TRUE(Child<QRadioButton>(dlg, 562)->isChecked());
  Child<QRadioButton>(dlg, 556)->click();
  Child<QPushButton>(dlg, 2)->click();
  EXPECT_EQ(dlg.result(), kContestDialogCancelled);

  CDlgContest esc(7, Services());
  Child<QRadioButton>(esc, 556)->click();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&esc, &key);
  EXPECT_EQ(esc.result(), kContestDialogCancelled);

  CDlgContest closed(7, Services());
  // The dialog is shown first because QDialog turns a close into a rejection only while it is
  // visible.
  closed.show();
  closed.close();
  EXPECT_EQ(closed.result(), kContestDialogCancelled);
}

TEST_F(SelectionDialogsTest, CodeButtonsEndTheDialog) {
  for (int code : {kContestDialogUserContest, kContestDialogDigital, kContestDialogOldRules}) {
    CDlgContest dlg(1, Services());
    // The digital and old-rules codes double as the control numbers of their buttons. The
    // user-contest code does not, so its button, 1893, is named separately.
    Child<QPushButton>(dlg, code == kContestDialogUserContest ? 1893 : code)->click();
    EXPECT_EQ(dlg.result(), code);
  }
}

TEST_F(SelectionDialogsTest, AllJa8FollowsTheYear) {
  clock.SetUtc(test::LocalAt(2023, 6, 15));
  // Button 561 stands for contest 231 in 2023 and for contest 6 in 2024. Opening with 6 in 2023
  // therefore leaves it unmarked, and clicking it selects 231.
  CDlgContest in2023(6, Services());
  QRadioButton* ja8 = Child<QRadioButton>(in2023, 561);
  EXPECT_EQ(ja8->text(), QString::fromUtf8("All JA8 2023年"));
  EXPECT_FALSE(ja8->isChecked());
  ja8->click();
  Child<QPushButton>(in2023, 1)->click();
  EXPECT_EQ(in2023.result(), 231);

  // The clock moves between two dialogs, and the second one is built afterwards, so its caption
  // has no year and the same button gives 6.
  clock.SetUtc(test::LocalAt(2024, 6, 15));
  CDlgContest in2024(0, Services());
  EXPECT_EQ(Child<QRadioButton>(in2024, 561)->text(), QStringLiteral("All JA8"));
  Child<QRadioButton>(in2024, 561)->click();
  Child<QPushButton>(in2024, 1)->click();
  EXPECT_EQ(in2024.result(), 6);
}

TEST_F(SelectionDialogsTest, JapanIntlDxFollowsTheOwnEntity) {
  CDlgContest dlg(0, Services());
  Child<QRadioButton>(dlg, 572)->click();
  EXPECT_EQ(dlg.Model().Selected(), 17);
  // The same button maps to 17 for JA and to 142 for KH6. The second click has to ask for the
  // entity again instead of reusing the first answer.
  entity = "KH6";
  Child<QRadioButton>(dlg, 572)->click();
  EXPECT_EQ(dlg.Model().Selected(), 142);

  CDlgContest at17(17, Services());  // decided again on OK
  EXPECT_TRUE(Child<QRadioButton>(at17, 572)->isChecked());
  Child<QPushButton>(at17, 1)->click();
  EXPECT_EQ(at17.result(), 142);
}

TEST_F(SelectionDialogsTest, MonthButtonStepsAndHighlights) {
  clock.SetUtc(test::LocalAt(2024, 1, 10));
  CDlgContest dlg(0, Services());
  QPushButton* month = dlg.MonthButtonWidget();
  EXPECT_EQ(month->text(), QString::fromUtf8("1月"));
  EXPECT_TRUE(dlg.Panel().IsDrawnHighlighted(2058));
  // A right click reaches the button as a context menu event, so one is sent directly. It steps a
  // month back, and from January that wraps to December.
  QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(2, 2), month->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(month, &right);
  EXPECT_EQ(month->text(), QString::fromUtf8("12月"));
  EXPECT_TRUE(dlg.Panel().IsDrawnHighlighted(2091));   // ARRL 160m
  EXPECT_FALSE(dlg.Panel().IsDrawnHighlighted(2058));  // CQ WW 160m
  EXPECT_TRUE(dlg.Panel().IsDrawnHighlighted(2095));   // weekly, every month
  const QColor highlight = Child<QRadioButton>(dlg, 2091)->palette().color(QPalette::WindowText);
  EXPECT_EQ(highlight, QColor(30, 30, 200));
  // A left click steps forward, so December wraps to January and the caption is back where it
  // started.
  month->click();
  EXPECT_EQ(month->text(), QString::fromUtf8("1月"));

  clock.SetUtc(test::LocalAt(2024, 12, 15));
  // Contest 7 has no button in the digital dialog, so nothing is marked. This dialog starts in
  // December from its clock, and one forward step must swap December's highlights for January's.
  CDlgSelRTTYContest digital(7, clock, 13114910);
  EXPECT_EQ(digital.MonthButtonWidget()->text(), QString::fromUtf8("12月"));
  for (QRadioButton* r : digital.findChildren<QRadioButton*>()) EXPECT_FALSE(r->isChecked());
  digital.MonthButtonWidget()->click();
  EXPECT_TRUE(digital.Panel().IsDrawnHighlighted(785));  // January's list
  EXPECT_FALSE(digital.Panel().IsDrawnHighlighted(783));
}

TEST_F(SelectionDialogsTest, SubDialogsMarkAndSelect) {
  CDlgOldContest old(113, clock);
  EXPECT_TRUE(Child<QRadioButton>(old, 867)->isChecked());
  Child<QRadioButton>(old, 891)->click();
  // The old-contest dialog reports only Accepted as its result, so the chosen number is read from
  // Selected(). The main dialog instead returns the number itself.
  EXPECT_EQ(old.Selected(), 231);
  Child<QPushButton>(old, 1)->click();
  EXPECT_EQ(old.result(), QDialog::Accepted);

  CDlgSelRTTYContest digital(68, clock, 13114910);
  EXPECT_TRUE(Child<QRadioButton>(digital, 795)->isChecked());
  Child<QPushButton>(digital, 2)->click();
  EXPECT_EQ(digital.result(), QDialog::Rejected);
}

TEST_F(SelectionDialogsTest, DownloadPageSettingAndFailure) {
  CDlgContest dlg(0, Services());
  Child<QPushButton>(dlg, 1896)->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], kContestDownloadPage);
  // With no address stored, the first click uses the built-in page and also writes it to the ini,
  // where it can then be changed.
  EXPECT_EQ(ini.GetString("URL", "QQ7QQQ_DL"), kContestDownloadPage);
  ini.WriteString("URL", "QQ7QQQ_DL", "https://example.org/mine");
  openWorks = false;
  // The stored address now takes precedence over the built-in one. Opening fails this time, which
  // must give one message and leave the dialog running.
  Child<QPushButton>(dlg, 1896)->click();
  EXPECT_EQ(opened.back(), "https://example.org/mine");
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("QQ7QQQ D/Lﾍﾟｰｼﾞを開けませんでした"));
  EXPECT_EQ(dlg.result(), 0);  // still open
}

TEST_F(SelectionDialogsTest, SmallerDialogScrollsAndTheWheelMovesByAPage) {
  CDlgContest dlg(0, Services());
  dlg.show();
  const QSize full = dlg.size();
  dlg.resize(full.width(), full.height() / 2);
  // Lets the resize reach the layout, since the scroll range checked next is worked out from the
  // new viewport height.
  QApplication::processEvents();
  QScrollBar* bar = dlg.ScrollArea()->verticalScrollBar();
  EXPECT_GT(bar->maximum(), 0);
  const int before = bar->value();
  // An angle of -120 is one wheel notch downwards. It goes to the viewport, where a scroll area
  // receives its wheel events, and must move the bar by exactly 20.
  QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(dlg.ScrollArea()->viewport(), &wheel);
  EXPECT_EQ(bar->value(), before + 20);
  // The dialog may not grow beyond its full content: the cap is the full height plus the width of
  // one scroll bar and 2 pixels.
  EXPECT_LE(dlg.maximumHeight(), full.height() + dlg.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
}

TEST_F(SelectionDialogsTest, NameChooserOpensWithTheFirstCandidate) {
  CDlgSelCname dlg({J("第一"), J("第二")});
  EXPECT_EQ(dlg.Count(), 2);
  EXPECT_EQ(dlg.List()->currentIndex(), 0);
  EXPECT_EQ(dlg.List()->currentText(), QString::fromUtf8("第一"));
  EXPECT_EQ(dlg.ChosenIndex(), 0);
  dlg.List()->setCurrentIndex(1);
  EXPECT_EQ(dlg.ChosenIndex(), 1);

  // Cancel takes the first; one candidate needs no chooser.
  EXPECT_EQ(ChooseOfficialContestName({"A", "B"}, [](const auto&) { return std::optional<int>(); }), "A");
  // An index from the chooser picks that candidate, so 1 gives B. With one candidate or none the
  // chooser is never called, which is why the next two cases can pass nullptr.
  EXPECT_EQ(ChooseOfficialContestName({"A", "B"}, [](const auto&) { return std::optional<int>(1); }), "B");
  EXPECT_EQ(ChooseOfficialContestName({"A"}, nullptr), "A");
  EXPECT_EQ(ChooseOfficialContestName({}, nullptr), "");
}

// Clicks in the modal dialog once it is up.
void WhenModal(std::function<void(QWidget&)> act) {
  // The timer polls every 5 ms because the dialog does not exist yet when this is called. It has
  // no parent, so it deletes itself after its one use; until a modal widget appears it simply
  // tries again.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      // Stopped before act runs, because act may open another modal dialog whose event loop would
      // fire this timer a second time.
      timer->stop();
      timer->deleteLater();
      act(*w);
    }
  });
  timer->start();
}

TEST_F(SelectionDialogsTest, ContestButtonEndToEndThroughTheDialogs) {
  RecordingSelectionHost host;
  ContestSetupEnv env{ini, box, {}};
  QtContestDialogs dialogs(Services(), nullptr, {});
  ContestSelectFlow flow(dialogs, host, env, "/prog/");
  ContestSetupState state;
  // Starts away from 21 MHz, so the check below shows that choosing the contest really moved the
  // band.
  state.band = kBand144;

  // Armed before OnContestButton, which blocks in the modal dialog until something clicks in it.
  WhenModal([](QWidget& w) {
    Child<QRadioButton>(w, 562)->click();  // CQ WW DX
    Child<QPushButton>(w, 1)->click();
  });
  flow.OnContestButton(state);
  EXPECT_EQ(state.contestNo, 7);
  EXPECT_EQ(state.band, kBand21);
  EXPECT_EQ(host.button, GetContestName(7));
  EXPECT_EQ(ini.GetInt("CurrentData", "Multi", -1), 7);
  EXPECT_EQ(ini.GetInt("CurrentData", "Frequency", -1), kBand21);

  // Through the digital-mode dialog.
  WhenModal([](QWidget& w) {
    // This click ends the first dialog, and only then is the second waiter armed. In the opposite
    // order it could only be told apart from the digital dialog by timing.
    Child<QPushButton>(w, 774)->click();
    WhenModal([](QWidget& d) {
      Child<QRadioButton>(d, 782)->click();  // JARL WW RTTY
      Child<QPushButton>(d, 1)->click();
    });
  });
  flow.OnContestButton(state);
  EXPECT_EQ(state.contestNo, 97);
  EXPECT_EQ(state.mode, kModeRTTY);
  // The choice made in the second dialog sets the mode as well as the contest, and both the state
  // and the ini must carry it.
  EXPECT_EQ(ini.GetInt("CurrentData", "Mode", -1), kModeRTTY);

  // Cancelled: nothing changes.
  WhenModal([](QWidget& w) { Child<QPushButton>(w, 2)->click(); });
  flow.OnContestButton(state);
  // The state still holds 97 from the digital round, so a cancel that reset or reselected the
  // contest would show here.
  EXPECT_EQ(state.contestNo, 97);
}

}  // namespace
}  // namespace qbx
