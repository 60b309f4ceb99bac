// The rig settings dialog in the real program (offscreen): the command dialog behind it sends
// its test through the running rig control and switches the rig with Ctrl+T; the S-meter
// dialog opens its windows at once; a poll switch ticked and cancelled is stored but leaves
// the poll timer alone.
#include <chrono>
#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "fakes/FakeRadio.h"
#include "rig/ui/DlgRigCommand.h"
#include "rig/ui/DlgRigSet.h"
#include "rig/ui/DlgSmeterSet.h"
#include "support/EventLoopWait.h"
#include "windows/ChildWindows.h"
#include "view/ViewTimers.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "platform/WindowServices.h"
#include "ports/ActiveRig.h"
#include "settings/catalogue/ViewSettings.h"
#include "windows/ChildWindowSlots.h"

namespace qbx {
namespace {

class RigSettingsProgram : public ProgramFixture {
 protected:
  QAction* Menu() {
    for (QAction* a : program->Frame().findChildren<QAction*>()) {
      if (a->text() == QString::fromUtf8("リグコントロール設定")) return a;
    }
    return nullptr;
  }
  // Runs the rig settings dialog from the menu with `act` on it once it is up.
  bool RunDialog(const std::function<void(CDlgRigSet&)>& act) {
    QAction* menu = Menu();
    if (menu == nullptr) return false;
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<CDlgRigSet*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      seen = true;
      act(*dialog);
    });
    menu->trigger();
    return seen;
  }
};

using test::PumpUntil;

// Runs `act` on the next modal dialog of type T that comes up (a sub-dialog).
template <typename T>
void WhenModal(std::function<void(T&)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    timer->stop();
    timer->deleteLater();
    act(*dialog);
  });
  timer->start();
}

TEST_F(RigSettingsProgram, CommandDialogTestsThroughTheRigAndSwitchesRigsWithCtrlT) {
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=1\r\nReadWait=20\r\nRigCommandEnableRig2=1\r\n[RIG2]\r\nTX=65\r\nCOM=4\r\n"
                "Baud=4\r\n[SerialPorts]\r\nCOM4=" +
                radio.DevicePath() + "\r\n");
  StartProgram();
  ASSERT_EQ(program->CurrentRig().Get(), 1);
  std::string shown;
  bool sent = false;
  const std::string frames = std::string("\xFE\xFE\x94\xE0\x07\x00\xFD", 7) +
                             std::string("\xFE\xFE\x94\xE0\x27\x14\x00\x01\xFD", 9) +
                             std::string("\xFE\xFE\x94\xE0\x27\x16\x00\x01\xFD", 9) +
                             std::string("\xFE\xFE\x94\xE0\x03\xFD", 6) + std::string("\xFE\xFE\x94\xE0\x04\xFD", 6);
  ASSERT_TRUE(RunDialog([&](CDlgRigSet& d) {
    WhenModal<CDlgRigCommand>([&](CDlgRigCommand& c) {
      QKeyEvent ctrlT(QEvent::KeyPress, Qt::Key_T, Qt::ControlModifier, "t");
      QApplication::sendEvent(&c, &ctrlT);
      shown = c.Edit(2034)->text().toStdString();
      radio.ClearReceived();
      qobject_cast<QAbstractButton*>(c.Control(2031))->click();  // rig 2, Shift+F11
      sent = PumpUntil([&] { return radio.AllReceived().find(frames) != std::string::npos; });
      c.reject();
    });
    d.Button(1914)->click();
    qobject_cast<QAbstractButton*>(d.Control(2))->click();
  }));
  EXPECT_EQ(shown, "Rig 2 ( IC-7300 )");
  EXPECT_EQ(program->CurrentRig().Get(), 2);
  EXPECT_TRUE(sent) << radio.AllReceived().size();
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(RigSettingsProgram, SmeterBoxesOpenTheWindowsAndOkStoresThem) {
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nSmeterV=0\r\nSmeterA=0\r\n");
  StartProgram();
  ChildWindows& windows = program->Windows();
  ASSERT_TRUE(RunDialog([&](CDlgRigSet& d) {
    WhenModal<CDlgSmeterSet>([&](CDlgSmeterSet& s) {
      s.Check(926)->click();
      qobject_cast<QAbstractButton*>(s.findChild<QWidget*>("ctl1"))->click();
    });
    d.Button(1764)->click();
    qobject_cast<QAbstractButton*>(d.Control(2))->click();
  }));
  // The window came at once and stays after the settings dialog's Cancel.
  EXPECT_TRUE(windows.IsOpen(ChildWindowId::kSmeterA));
  EXPECT_EQ(ini->GetInt("Window", "SmeterA", -1), 1);
  EXPECT_EQ(ini->GetInt("RIGCTL", "SmeterA", -1), 1);
  EXPECT_EQ(ini->GetInt("RIGCTL", "SmeterV", -1), 0);
  EXPECT_EQ(program->Settings().station.rigctl.SmeterA, 1);

  // Switching rig control off closes the meter in use.
  ASSERT_TRUE(RunDialog([&](CDlgRigSet& d) {
    d.Button(919)->click();
    qobject_cast<QAbstractButton*>(d.Control(1))->click();
  }));
  EXPECT_FALSE(windows.IsOpen(ChildWindowId::kSmeterA));
  EXPECT_EQ(ini->GetInt("Window", "SmeterA", -1), 0);
  EXPECT_EQ(ini->GetInt("RIGCTL", "ONOFF", -1), 0);
}

TEST_F(RigSettingsProgram, PollSwitchTickedAndCancelledLeavesTheTimerUntilOk) {
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nYaesuGet=0\r\n");
  StartProgram();
  ITimerService& timers = program->Timers();
  ASSERT_FALSE(timers.IsRunning(kTimerPollYaesu));
  ASSERT_TRUE(RunDialog([&](CDlgRigSet& d) {
    d.Button(931)->click();
    qobject_cast<QAbstractButton*>(d.Control(2))->click();
  }));
  EXPECT_EQ(ini->GetInt("RIGCTL", "YaesuGet", -1), 1);
  EXPECT_FALSE(timers.IsRunning(kTimerPollYaesu));
  ASSERT_TRUE(RunDialog([&](CDlgRigSet& d) { qobject_cast<QAbstractButton*>(d.Control(1))->click(); }));
  EXPECT_TRUE(timers.IsRunning(kTimerPollYaesu));
}

}  // namespace
}  // namespace qbx
