// The pickers in the whole program, by keys only: Ctrl+M and a character pick the mode, Ctrl+F,
// Tab and Enter the band; the QSO logged after them carries both.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "platform/Cp932.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/ViewMessages.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "view/ui/PickerDialog.h"
#include "program/ProgramFixture.h"
#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "platform/WindowServices.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"

namespace qbx {
namespace {

using namespace test_keys;

class PickerEndToEnd : public ProgramFixture {
 protected:
  QString Text(int ctl) const { return qobject_cast<QLineEdit*>(program->Form().Control(ctl))->text(); }
  // Presses the keys on the entry form; `inPicker` runs once the modal picker is up.
  template <typename Dialog>
  void WithPicker(int key, const std::function<void(Dialog&)>& inPicker) {
    // The main window is active again, as the window system makes it after a dialog closed.
    program->Frame().activateWindow();
    QApplication::processEvents();
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      seen = true;
      inPicker(*dialog);
      if (dialog->isVisible()) dialog->done(2);
    });
    Key(key, Qt::ControlModifier);
    EXPECT_TRUE(seen);
  }
  static void Press(QWidget* w, int key, const QString& text) {
    ASSERT_NE(w, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
  }
};

TEST_F(PickerEndToEnd, CtrlMAndCtrlFPickModeAndBandForTheNextQso) {
  WriteSettings("[CurrentData]\r\nMode=0\r\nFrequency=9\r\nEnterKeyMode=0\r\n");
  StartProgram();
  ASSERT_EQ(Text(kCtlMode), "CW");
  ASSERT_EQ(QApplication::focusWidget(), program->Form().Control(kCtlCallBox)) << box.shown().size();

  WithPicker<CModeDlg>(Qt::Key_M, [](CModeDlg& d) {
    EXPECT_EQ(d.focusWidget(), d.Button(112));
    Press(d.focusWidget(), Qt::Key_S, "s");
  });
  EXPECT_EQ(Text(kCtlMode), "SSB");
  EXPECT_EQ(Text(kCtlNumberBox), "59");

  WithPicker<CFreqDlg>(Qt::Key_F, [](CFreqDlg& d) {
    EXPECT_EQ(d.focusWidget(), d.Button(127));
    Press(d.focusWidget(), Qt::Key_Tab, "\t");
    Press(d.focusWidget(), Qt::Key_Return, "\r");
  });
  EXPECT_EQ(Text(kCtlBand), "144MHz");

  program->Frame().activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), program->Form().Control(kCtlCallBox));
  LogQsoWithEnter("JA1ABC", "13");
  Key(Qt::Key_S, Qt::ControlModifier);
  const auto saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_STREQ(saved->front().GetCall(), "JA1ABC");
  EXPECT_EQ(saved->front().GetBand(), kBand144);
  EXPECT_EQ(saved->front().GetMode(), kModeSSB);
  EXPECT_STREQ(saved->front().GetRcvd(), "5913");
  EXPECT_EQ(ini->GetInt("CurrentData", "Frequency", 0), 10);
}

// The view's messages through the program's queue: a title refresh posted as the view timers
// post it, and a left click in the mode box.
TEST_F(PickerEndToEnd, TheViewsMessagesReachTheFrameAndThePicker) {
  WriteSettings("[CurrentData]\r\nMode=0\r\n");
  StartProgram();
  program->View().State().runMode = 1;  // changed without a title refresh
  ASSERT_FALSE(program->Frame().windowTitle().contains("running mode"));
  program->Queue().Post(PostedMessage{kEntryViewWindow, WM_REFRESH_FRAME_TITLE, 0, 0, {}});
  QApplication::processEvents();
  EXPECT_TRUE(program->Frame().windowTitle().contains("running mode")) << program->Frame().windowTitle().toStdString();

  // Answers the picker once the posted message has opened it.
  bool opened = false;
  std::function<void(int)> answer = [&](int triesLeft) {
    if (auto* dialog = qobject_cast<CModeDlg*>(QApplication::activeModalWidget())) {
      opened = true;
      dialog->Button(114)->click();
    } else if (triesLeft > 0) {
      QTimer::singleShot(10, [&, triesLeft] { answer(triesLeft - 1); });
    }
  };
  answer(100);
  program->Queue().Post(PostedMessage{kEntryViewWindow, WM_MODE_SELECT, 0, 0, {}});
  for (int i = 0; i < 100 && !opened; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(opened);
  EXPECT_EQ(program->View().State().mode, kModeSSB);
}

}  // namespace
}  // namespace qbx
