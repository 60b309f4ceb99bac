// The serial key path keyed from another thread (as the keyer's timer thread does) while the
// GUI thread switches the active rig, rig control, the mode and the keying path: the path
// reads only the GUI thread's copy of that state, so the two threads share nothing unguarded
// (the ThreadSanitizer build runs this test).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "fakes/FakeSerialPort.h"
#include "keying/KeyPathSwitch.h"
#include "keying/KeyingGuiState.h"
#include "keying/SerialKeyPath.h"
#include "platform/SerialPort.h"
#include "ports/ActiveRig.h"

namespace qbx {
namespace {

TEST(KeyingThreads, TimerThreadKeysWhileGuiThreadChangesRigModeAndPath) {
  test::FakePortFactory ports;
  auto com3 = ports.Add("COM3");
  auto com4 = ports.Add("COM4");
  ActiveRig active;
  active.Set(1);
  KeyingGuiState gui;
  gui.Update(true, false, kCwPortSerial);
  SerialKeySettings set;
  set.serialTx2 = 1;
  set.pttPhoneOnly = 1;
  set.serialTxDRig = 1;
  set.com = {3, 4, 0, 0};
  SerialKeyPath serial(ports, active, set, [&] { return gui.RigOn(); }, [&] { return gui.PhoneMode(); });
  NullKeyPath usb, winKeyer;
  KeyPathSwitch path([&] { return gui.CwPort(); }, serial, usb, winKeyer);
  ASSERT_TRUE(serial.OpenCwPort(1));
  ASSERT_TRUE(serial.OpenCwPort(2));

  std::atomic<bool> stop{false};
  std::atomic<int> keyed{0};
  std::thread timer([&] {
    while (!stop.load()) {
      path.Ptt(true);
      path.Key(true);
      path.Key(false);
      path.Ptt(false);
      keyed.fetch_add(1);
    }
  });
  // The GUI thread changes the state for as long as the timer thread keys (at least a while).
  for (int n = 0; n < 2000 || keyed.load() < 200; ++n) {
    active.Set(1 + n % 2);
    serial.SetRig2SelectBreakLine(0);
    gui.Update(n % 3 != 0, n % 5 == 0, n % 7 == 0 ? kCwPortNone : kCwPortSerial);
  }
  stop = true;
  timer.join();

  // Afterwards the path keys what the state says: rig 2's port.
  active.Set(2);
  gui.Update(true, false, kCwPortSerial);
  {
    std::lock_guard<std::mutex> g(com4->lock);
    com4->lines.clear();
  }
  path.Key(true);
  EXPECT_TRUE(serial.Usable());
  std::lock_guard<std::mutex> g(com4->lock);
  ASSERT_EQ(com4->lines.size(), 1u);
  EXPECT_EQ(com4->lines[0], "dtr 1");
}

}  // namespace
}  // namespace qbx
