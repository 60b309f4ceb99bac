// The offline continuous entry in the whole program: opened from the その他 menu on a log of
// one QSO, one QSO typed with keys only and confirmed with F1, the series ended without
// sorting and the log saved.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <iterator>

#include "app/LogFile.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/ui/DlgInput.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"
#include "platform/WindowServices.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"

namespace qbx {
namespace {

using namespace test_keys;

// 2024-03-05 12:34:56 JST.
constexpr std::int64_t kFirstQso = 1709609696;

class OfflineEntryEndToEnd : public ProgramFixture {};

QString BoxText(QWidget* dlg, int id) {
  auto* e = dlg->findChild<QLineEdit*>(QString("ctl%1").arg(id));
  return e ? e->text() : QString("<none>");
}

TEST_F(OfflineEntryEndToEnd, OneQsoTypedConfirmedWithF1AndSaved) {
  WriteSettings("");
  ASSERT_FALSE(HasFatalFailure());
  QsoList log;
  CQsoData q;
  q.SetCall("JA1ABC");
  q.SetBand(kBand7);
  q.SetMode(kModeCW);
  q.SetRcvd("59913");
  q.SetSent("599");
  q.SetTime(kFirstQso);
  log.push_back(q);
  ASSERT_TRUE(WriteLogFile(folder.File("one.lg8"), log));
  StartProgram(folder.File("one.lg8"));
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);

  QAction* offline = program->Frame().MenuAction(kCmdOfflineEntry);
  ASSERT_NE(offline, nullptr);
  EXPECT_EQ(offline->text().toStdString(), "連続データ入力(OFFLINE)");

  int firstShown = 0, secondShown = 0;
  // Queued before trigger() so that it fires inside the modal dialog's event loop. An ASSERT in
  // here leaves only the lambda, which is why firstShown and secondShown are checked once
  // trigger() has returned.
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<CDlgInput*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    // focusWidget() answers for the active window only, so the dialog has to be active before the
    // focus check and the typed keys.
    QApplication::setActiveWindow(dlg);
    firstShown = 1;
    EXPECT_EQ(BoxText(dlg, 136), "2024");
    EXPECT_EQ(BoxText(dlg, 137), "3");
    EXPECT_EQ(BoxText(dlg, 138), "5");
    EXPECT_EQ(BoxText(dlg, 146), "12");
    EXPECT_EQ(BoxText(dlg, 147), "34");
    EXPECT_TRUE(dlg->findChild<QRadioButton*>("ctl1617")->isChecked());
    // The logged QSO was received as 59913, but the new entry starts from 599: the 13 isn't
    // carried over.
    EXPECT_EQ(BoxText(dlg, 141), "599");
    EXPECT_EQ(BoxText(dlg, 142), "599");
    EXPECT_EQ(QApplication::focusWidget(), dlg->findChild<QLineEdit*>("ctl147"));

    // The second showing, after the confirmation below: a new dialog once the first is gone.
    auto* poll = new QTimer;
    poll->setInterval(5);
    // Turns null when the first dialog is destroyed. It and poll are captured by copy because this
    // callback can return before a later timeout fires; what is captured by reference lives as
    // long as the test body.
    QPointer<CDlgInput> first(dlg);
    QObject::connect(poll, &QTimer::timeout, [&, poll, first] {
      auto* again = qobject_cast<CDlgInput*>(QApplication::activeModalWidget());
      if (again == nullptr || first) return;
      poll->stop();
      poll->deleteLater();
      secondShown = 1;
      EXPECT_EQ(BoxText(again, 146), "12");
      EXPECT_EQ(BoxText(again, 147), "40");
      EXPECT_EQ(BoxText(again, 104), "");
      EXPECT_EQ(program->View().List().Model().RowCount(), 2);
      // Has to be set before the click, which ends the series and brings up the question.
      box.Answer(IDNO);  // "データをソートしますか?"
      again->findChild<QPushButton*>("ctl500")->click();
    });
    poll->start();
    // Focus starts in the minute box, so 40 replaces 34; Enter moves on to the call and then to
    // the received box, where 13 is added to 599.
    Type("40");
    Key(Qt::Key_Return, Qt::NoModifier, "\r");
    Type("JA1XYZ");
    Key(Qt::Key_Return, Qt::NoModifier, "\r");
    Type("13");
    Key(Qt::Key_F1);
    // If F1 left the dialog open, closing it lets trigger() return, and the test fails on
    // secondShown instead of hanging.
    if (dlg->isVisible() && !secondShown) dlg->reject();
  });
  offline->trigger();
  QApplication::processEvents();
  ASSERT_EQ(firstShown, 1);
  ASSERT_EQ(secondShown, 1);
  ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
  ASSERT_FALSE(box.shown().empty());
  EXPECT_EQ(box.shown().back().text, J("データをソートしますか?"));

  QApplication::setActiveWindow(&program->Frame());
  program->Form().Control(kCtlCallBox)->setFocus();
  Key(Qt::Key_S, Qt::ControlModifier);
  const auto saved = SavedQsos(folder.File("one.lg8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 2u);
  const CQsoData& second = *std::next(saved->begin());
  EXPECT_STREQ(second.GetCall(), "JA1XYZ");
  EXPECT_EQ(second.GetBand(), kBand7);
  EXPECT_EQ(second.GetMode(), kModeCW);
  EXPECT_STREQ(second.GetRcvd(), "59913");
  EXPECT_STREQ(second.GetSent(), "599");
  // 304 seconds after the first QSO: 12:34:56 becomes 12:40:00, with the seconds at zero.
  EXPECT_EQ(second.GetTime(), 1709610000);  // 2024-03-05 12:40:00 JST
  EXPECT_EQ(second.GetDupeFlag(), 0);
  EXPECT_STREQ(second.GetOperator(), "");
  EXPECT_STREQ(second.GetRemarks(), "");
}

}  // namespace
}  // namespace qbx
