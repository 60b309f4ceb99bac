// The whole program (offscreen) with the CW keying path on a simulated WinKeyer behind a
// pseudo-terminal: the start-up opens and configures it, F5 hands it the CQ message, the
// menu's quit closes it with the host close.
#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "fakes/FakeWinKeyer.h"
#include "keying/WinKeyerLink.h"
#include "support/ByteString.h"
#include "support/EventLoopWait.h"
#include "support/TestKeys.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"

namespace qbx {
namespace {

using namespace test_keys;

using test::Bytes;
using test::PumpUntil;

class WinKeyerProgram : public ProgramFixture {};

TEST_F(WinKeyerProgram, StartupConfiguresF5SendsTheCqTextAndQuitClosesTheKeyer) {
  test::FakeWinKeyer keyer;
  ASSERT_TRUE(keyer.ok());
  WriteSettings("[CW]\r\nCW_PORT=3\r\nCOM=4\r\n[SerialPorts]\r\nCOM4=" + keyer.DevicePath() + "\r\n");
  StartProgram();
  ASSERT_TRUE(PumpUntil([&] { return program->WinKeyer().Ready(); }, 15));
  const std::string apply = Bytes({0x04, 0x05, 0x14});
  ASSERT_TRUE(PumpUntil([&] { return keyer.CommandBytes().find(apply) != std::string::npos; }, 15));
  EXPECT_TRUE(box.shown().empty());
  // No rig control: no rig 1 or 2 is active, so Key2 by WINKEY_OUT_NORIG 1.
  EXPECT_EQ(keyer.CommandBytes(),
            Bytes({0x00, 0x04, 0x55, 0x00, 0x02, 0x00, 0x0B, 0x05, 0x0C, 0x30, 0xFF, 0x0E, 0x44, 0x09, 0x0B, 0x10,
                   0x05, 0x01, 0x05, 0x05, 0x0C, 0x30, 0xFF, 0x02, 0x18, 0x17, 0x32, 0x09, 0x0B, 0x04, 0x05, 0x14}));

  keyer.ClearReceived();
  Key(Qt::Key_F5);
  ASSERT_TRUE(keyer.WaitFor(Bytes({0x1C, 0x18})));
  const std::string sent = keyer.CommandBytes();
  ASSERT_EQ(sent.rfind(Bytes({0x0A, 0x10, 0x05}) + "CQ ", 0), 0u) << sent;
  const std::size_t end = sent.find(Bytes({0x1C, 0x18}));
  const std::string text = sent.substr(3, end - 3);
  for (char c : text) EXPECT_FALSE(c >= 'a' && c <= 'z') << text;
  // The keyer is asked whether it is still sending.
  EXPECT_TRUE(keyer.WaitFor(Bytes({0x15})));

  keyer.ClearReceived();
  for (QAction* a : program->Frame().findChildren<QAction*>()) {
    if (a->text() == QString::fromUtf8("アプリケーションの終了(&X)")) {
      a->trigger();
      break;
    }
  }
  EXPECT_TRUE(keyer.WaitFor(Bytes({0x00, 0x03})));
  EXPECT_FALSE(program->WinKeyer().IsOpen());
}

// The PTT hot key (Ctrl+X with [CW] PTT_Key_CtrlX 0) through the view: PTT on takes the
// keyer's PTT control away first, PTT off gives it back. No rig is active: the output is
// Key2 (WINKEY_OUT_NORIG 1).
TEST_F(WinKeyerProgram, ThePttKeyTurnsTheWinKeyersPttOnAndOff) {
  test::FakeWinKeyer keyer;
  ASSERT_TRUE(keyer.ok());
  WriteSettings("[CW]\r\nCW_PORT=3\r\nCOM=4\r\n[SerialPorts]\r\nCOM4=" + keyer.DevicePath() + "\r\n");
  StartProgram();
  ASSERT_TRUE(PumpUntil([&] { return program->WinKeyer().Ready(); }, 15));
  ASSERT_TRUE(PumpUntil([&] { return keyer.CommandBytes().find(Bytes({0x04, 0x05, 0x14})) != std::string::npos; }, 15));
  keyer.ClearReceived();
  Key(Qt::Key_X, Qt::ControlModifier);
  ASSERT_TRUE(keyer.WaitFor(Bytes({0x18, 0x01})));
  EXPECT_EQ(program->WinKeyer().PttCtl(), 0);
  Key(Qt::Key_X, Qt::ControlModifier);
  ASSERT_TRUE(keyer.WaitFor(Bytes({0x09, 0x0B})));
  EXPECT_EQ(keyer.CommandBytes(), Bytes({0x09, 0x0A, 0x18, 0x01, 0x18, 0x00, 0x09, 0x0B}));
  EXPECT_EQ(program->WinKeyer().PttCtl(), 1);
}

}  // namespace
}  // namespace qbx
