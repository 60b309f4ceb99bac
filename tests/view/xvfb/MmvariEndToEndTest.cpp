// The multi-mode modem chosen on a real display with no modem installed: a click on the
// toolbar's "VARI" button opens the RTTY windows and the modem's window, which says once that
// the modem is missing; the program keeps running and a QSO typed afterwards is logged and
// saved.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include "digital/RttyTerminal.h"
#include "digital/ui/QtMmvariWindow.h"
#include "platform/Cp932.h"
#include "support/EventLoopWait.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/MainFrameLogic.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/DigitalWiring.h"
#include "digital/DigitalComponent.h"

namespace qbx {
namespace {

using namespace test_keys;
using test::PumpUntil;

class MmvariEndToEnd : public ProgramFixture {
 protected:
  // A left click at the middle of the widget, as the mouse gives it.
  static void Click(QWidget* w) {
    const QPointF at = QRectF(w->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }
};

TEST_F(MmvariEndToEnd, MissingModemIsReportedOnceAndTheEntryFormKeepsWorking) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\n[RTTY]\r\nRttyLog=0\r\n");
  StartProgram();
  QPushButton* vari = program->Frame().EmbeddedButton(frame_cmd::kMmvari);
  ASSERT_NE(vari, nullptr);
  EXPECT_EQ(vari->text(), "VARI");
  Click(vari);
  QApplication::processEvents();

  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("MMVARI.OCXが見つかりません"));
  EXPECT_TRUE(program->DigitalModes().Terminal().IsOpen());
  EXPECT_TRUE(program->Digital().MmvariInUse());
  QtMmvariWindow* modem = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = dynamic_cast<QtMmvariWindow*>(w)) modem = m;
  ASSERT_NE(modem, nullptr);
  EXPECT_TRUE(modem->isVisible());

  program->Frame().activateWindow();
  program->Form().Control(kCtlCallBox)->setFocus();
  ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == program->Form().Control(kCtlCallBox); }));
  Type("JA1ABC ");
  program->View().SetBoxText(kCtlNumberBox, "59913");
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  Key(Qt::Key_S, Qt::ControlModifier);
  const auto saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_STREQ(saved->front().GetCall(), "JA1ABC");
  EXPECT_EQ(box.shown().size(), 1u);
}

}  // namespace
}  // namespace qbx
