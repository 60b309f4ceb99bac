// The termios port on a pseudo-terminal (line settings read back from the far end, reads,
// writes, the wake-up, modem lines refused), COM names and the port lists.
#include <gtest/gtest.h>

#include <thread>

#include "fakes/FakeRadio.h"
#include "fakes/FakeSerialPort.h"
#include "platform/IniStore.h"
#include "platform/SerialPort.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// One open port is reconfigured case after case, so each accepted setting must replace the whole
// of the one before: flow control goes on with the first case and must be off again in the second,
// and two stop bits must go back to one.
TEST(SerialPort, LineSettingsReachTheDevice) {
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  auto port = OpenTermiosPort(radio.DevicePath());
  ASSERT_NE(port, nullptr);
  struct Case {
    SerialSettings settings;
    bool accepted;
  };
  const Case cases[] = {
      {{4800, 2, true}, true},
      {{9600, 1, false}, true},
      {{300, 1, false}, true},
      {{230400, 2, false}, true},
      {{1234, 1, false}, false},
      {{9600, 3, false}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(port->Configure(c.settings), c.accepted) << c.settings.baud << " " << c.settings.stopBits;
    // Only the refusal itself is checked here. What the line keeps after a refused Configure is
    // left open, so nothing is read back.
    if (!c.accepted) continue;
    EXPECT_EQ(radio.Baud(), c.settings.baud);
    EXPECT_EQ(radio.StopBits(), c.settings.stopBits);
    EXPECT_EQ(radio.RtsCts(), c.settings.rtsCts) << c.settings.baud;
  }
}

TEST(SerialPort, BytesBothWaysAndAWaitingReadEndsOnWake) {
  test::FakeRadio radio;
  auto port = OpenTermiosPort(radio.DevicePath());
  ASSERT_NE(port, nullptr);
  ASSERT_TRUE(port->Configure({4800, 1, false}));
  const std::uint8_t request[] = {'I', 'F', ';', 0x00, 0xFE};
  ASSERT_TRUE(port->Write(request));
  // The length is given because a string made from a plain literal would end at the NUL and expect
  // only "IF;". The last two bytes check that binary data gets through unchanged.
  EXPECT_TRUE(radio.WaitFor(std::string("IF;\0\xFE", 5)));

  std::array<std::uint8_t, 8> buf{};
  EXPECT_EQ(port->Read(buf, 1), 0);  // nothing waiting
  radio.Send("FA;");
  std::string got;
  // The answer may arrive in pieces, so they are gathered until all three bytes are there. Zero
  // means nothing has come yet and is tried again; a negative count is a failure. The count of
  // 2000 short waits bounds the loop.
  for (int i = 0; i < 2000 && got.size() < 3; ++i) {
    const int n = port->Read(buf, 1);
    ASSERT_GE(n, 0);
    got.append(buf.begin(), buf.begin() + n);
  }
  EXPECT_EQ(got, "FA;");

  // Nothing orders the two threads, so the wake may come before the read has begun. It must then
  // still end that read, or the test would sit out the full wait.
  std::thread waker([&] { port->WakeReader(); });
  EXPECT_EQ(port->Read(buf, 60000), 0);  // returns on the wake, not after a minute
  waker.join();
}

// Purge and Drain come after the four refused calls, so they also show that a refusal leaves the
// port usable.
TEST(SerialPort, ModemLinesOfAPseudoTerminalReportFailure) {
  test::FakeRadio radio;
  auto port = OpenTermiosPort(radio.DevicePath());
  ASSERT_NE(port, nullptr);
  bool on = true;
  EXPECT_FALSE(port->SetDtr(true));
  EXPECT_FALSE(port->SetRts(false));
  EXPECT_FALSE(port->GetCts(on));
  EXPECT_FALSE(port->GetDsr(on));
  EXPECT_TRUE(port->Purge());
  EXPECT_TRUE(port->Drain());
}

TEST(SerialPort, OpenRefusesWhatIsNoTerminal) {
  TempFolder dir;
  dir.Write("plain", "x");
  EXPECT_EQ(OpenTermiosPort(dir.File("plain")), nullptr);
  EXPECT_EQ(OpenTermiosPort(dir.File("missing")), nullptr);
  // The null device can be opened like any other, so a successful open alone is not enough to
  // accept a path.
  EXPECT_EQ(OpenTermiosPort("/dev/null"), nullptr);
}

TEST(SerialPort, ComNamesAndDevices) {
  // Zero means "not a COM name", which is why COM0 gives it too. The match is exact: lower case or
  // a trailing space is enough to fail.
  const std::pair<const char*, int> names[] = {
      {"COM1", 1}, {"COM10", 10}, {"COM256", 256}, {"COM0", 0}, {"COM", 0},
      {"com3", 0}, {"COM3 ", 0}, {"COMX", 0}, {"LPT1", 0},
  };
  for (const auto& [name, n] : names) EXPECT_EQ(ComPortNumber(name), n) << name;

  TempFolder dir;
  dir.Write("q.ini", "[SerialPorts]\r\nCOM3=/dev/pts/77\r\n");
  const IniStore ini(dir.File("q.ini"));
  EXPECT_EQ(ComPortDevice(ini, 3), "/dev/pts/77");
  EXPECT_EQ(ComPortDevice(ini, 1), "/dev/ttyUSB0");
  // Without an entry in the file the device is derived from the number, one lower because ttyUSB
  // counts from 0: COM12 gives ttyUSB11.
  EXPECT_EQ(ComPortDevice(ini, 12), "/dev/ttyUSB11");
  EXPECT_EQ(ComPortDevice(ini, 0), "");
}

TEST(SerialPort, ConfiguredDevicesAreListedOpenedAndFoundPresent) {
  test::FakeRadio radio;
  TempFolder dir;
  // COM7 leads to a live pseudo-terminal and COM2 to a path that is never made, so being
  // configured is not enough to be listed.
  dir.Write("q.ini", "[SerialPorts]\r\nCOM7=" + radio.DevicePath() + "\r\nCOM2=" + dir.File("gone") + "\r\n");
  const IniStore ini(dir.File("q.ini"));
  TermiosPortFactory factory(ini);
  const std::vector<std::string> names = factory.ListSerialPortNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "COM7"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "COM2"), names.end());
  EXPECT_TRUE(IsComPortPresent(factory, "COM7"));
  EXPECT_FALSE(IsComPortPresent(factory, "COM2"));
  EXPECT_FALSE(IsComPortPresent(factory, "com7"));
  EXPECT_NE(factory.Open("COM7"), nullptr);
  EXPECT_EQ(factory.Open("COM2"), nullptr);
  EXPECT_EQ(factory.Open("PORT7"), nullptr);
}

TEST(SerialPort, EnumComPortsIsAscendingAndStopsAt256) {
  test::FakePortFactory factory;
  // Added from the highest down, so an ascending result cannot come from the order of adding. Of
  // the 301 names, 44 numbers above 256 and LPT1 must drop out.
  for (int n = 300; n >= 1; --n) factory.Add("COM" + std::to_string(n));
  factory.Add("LPT1");
  const std::vector<int> numbers = EnumComPorts(factory);
  ASSERT_EQ(numbers.size(), 256u);
  EXPECT_EQ(numbers.front(), 1);
  EXPECT_EQ(numbers.back(), 256);
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
}

}  // namespace
}  // namespace qbx
