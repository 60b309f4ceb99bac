// The serial keying path on fake ports (a pseudo-terminal carries no modem lines): the line
// logic by DTR and Polarity, PTT only in phone with SerialPTTPhoneOnly, the port of the
// active rig, the break mark of rig 2 and a port that refuses its lines.
#include "keying/SerialKeyPath.h"

#include <gtest/gtest.h>

#include "fakes/FakeRadio.h"
#include "fakes/FakeSerialPort.h"
#include "platform/SerialPort.h"
#include "ports/ActiveRig.h"

namespace qbx {
namespace {

using test::FakePortFactory;

std::string Log(const std::shared_ptr<test::FakeSerialPort::Shared>& port) {
  std::string s;
  for (const std::string& line : port->lines) s += (s.empty() ? "" : ", ") + line;
  return s;
}

struct LineCase {
  const char* name;
  int polarity, dtr, pttPhoneOnly;
  bool phone;
  const char* open;   // the idle lines when the port opens
  const char* keyed;  // PTT on, key down, key up, PTT off
};

class SerialLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(SerialLines, KeyAndPttFollowDtrAndPolarity) {
  const LineCase& c = GetParam();
  FakePortFactory ports;
  auto com3 = ports.Add("COM3");
  ActiveRig active;
  SerialKeySettings set;
  set.polarity = c.polarity;
  set.dtr = c.dtr;
  set.pttPhoneOnly = c.pttPhoneOnly;
  set.com = {3, 0, 0, 0};
  SerialKeyPath path(ports, active, set, [] { return false; }, [&] { return c.phone; });
  ASSERT_TRUE(path.OpenCwPort(1));
  EXPECT_EQ(Log(com3), c.open);
  com3->lines.clear();
  path.Ptt(true);
  path.Key(true);
  path.Key(false);
  path.Ptt(false);
  EXPECT_EQ(Log(com3), c.keyed);
  EXPECT_TRUE(path.Usable());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SerialLines,
    ::testing::Values(
        LineCase{"PositiveKeyOnDtr", 1, 1, 0, false, "purge, configure 9600 1, rts 0, dtr 0, break 0",
                 "rts 1, dtr 1, dtr 0, rts 0"},
        LineCase{"NegativeKeyOnDtr", 0, 1, 0, false, "purge, configure 9600 1, rts 1, dtr 1, break 0",
                 "rts 0, dtr 0, dtr 1, rts 1"},
        LineCase{"PositiveKeyOnRts", 1, 0, 0, false, "purge, configure 9600 1, rts 0, dtr 0, break 0",
                 "dtr 1, rts 1, rts 0, dtr 0"},
        LineCase{"PttPhoneOnlyInCw", 1, 1, 1, false, "purge, configure 9600 1, rts 0, dtr 0, break 0",
                 "dtr 1, dtr 0, rts 0"},
        LineCase{"PttPhoneOnlyInPhone", 1, 1, 1, true, "purge, configure 9600 1, rts 0, dtr 0, break 0",
                 "rts 1, dtr 1, dtr 0, rts 0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Rigs {
  Rigs() {
    com3 = ports.Add("COM3");
    com4 = ports.Add("COM4");
    set.serialTx2 = 1;
    set.serialTxDRig = 1;
    set.com = {3, 4, 0, 0};
  }
  FakePortFactory ports;
  std::shared_ptr<test::FakeSerialPort::Shared> com3, com4;
  ActiveRig active;
  SerialKeySettings set;
  bool rigOn = true;
};

TEST(SerialKeyPath, TheActiveRigsPortIsKeyed) {
  struct Case {
    const char* name;
    bool rigOn;
    int activeRig;
    const char* com3;
    const char* com4;
  } cases[] = {
      {"NoActiveRig", true, 0, "", ""},
      {"RigControlOff", false, 2, "dtr 1", ""},
      {"Rig2", true, 2, "", "dtr 1"},
      {"Rig1", true, 1, "dtr 1", ""},
      {"Rig3WithoutPort", true, 3, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigs r;
    r.rigOn = c.rigOn;
    SerialKeyPath path(r.ports, r.active, r.set, [&] { return r.rigOn; }, [] { return false; });
    ASSERT_TRUE(path.OpenCwPort(1));
    ASSERT_TRUE(path.OpenCwPort(2));
    r.com3->lines.clear();
    r.com4->lines.clear();
    r.active.Set(c.activeRig);
    path.Key(true);
    EXPECT_EQ(Log(r.com3), c.com3);
    EXPECT_EQ(Log(r.com4), c.com4);
  }
}

TEST(SerialKeyPath, Rig1sPortMarksRig2WithItsBreak) {
  Rigs r;
  SerialKeyPath path(r.ports, r.active, r.set, [&] { return r.rigOn; }, [] { return false; });
  ASSERT_TRUE(path.OpenCwPort(1));
  r.com3->lines.clear();
  for (int rig : {2, 3, 1, 4, 0}) {
    r.active.Set(rig);
    path.SetRig2SelectBreakLine(1);
  }
  EXPECT_EQ(Log(r.com3), "break 1, break 0, break 1");
  r.com3->lines.clear();
  path.SetRig2SelectBreakLine(0);  // no rig, NONTXRIG1 0
  r.rigOn = false;
  r.active.Set(2);
  path.SetRig2SelectBreakLine(0);  // rig control off: nothing
  EXPECT_EQ(Log(r.com3), "break 0");
}

TEST(SerialKeyPath, PortsThatDoNotOpenOrRefuseTheirLines) {
  Rigs r;
  r.set.com = {3, 9, 0, 0};
  SerialKeyPath path(r.ports, r.active, r.set, [] { return false; }, [] { return false; });
  EXPECT_FALSE(path.OpenCwPort(2));  // COM9 is not there
  EXPECT_FALSE(path.OpenCwPort(3));  // no port set
  EXPECT_FALSE(path.IsOpen(2));
  r.com3->refuseModemLines = true;
  ASSERT_TRUE(path.OpenCwPort(1));
  EXPECT_FALSE(path.Usable());
  path.Key(true);  // still no crash, nothing worse
  path.CloseCwPort(1);
  EXPECT_FALSE(path.IsOpen(1));
  EXPECT_EQ(r.com3->lines.back(), "close");
}

// A pseudo-terminal has no modem lines: the termios port refuses them, the path says it is
// unusable, and keying, PTT and the paddle go on doing nothing.
TEST(SerialKeyPath, ThePortOfAPseudoTerminalMakesThePathUnusable) {
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  struct PtyFactory : ISerialPortFactory {
    std::string device;
    std::unique_ptr<ISerialPort> Open(const std::string& name) override {
      return name == "COM3" ? OpenTermiosPort(device) : nullptr;
    }
    std::vector<std::string> ListSerialPortNames() override { return {"COM3"}; }
  } ports;
  ports.device = radio.DevicePath();
  ActiveRig active;
  SerialKeySettings set;
  set.com = {3, 0, 0, 0};
  SerialKeyPath path(ports, active, set, [] { return false; }, [] { return false; });
  ASSERT_TRUE(path.OpenCwPort(1));
  EXPECT_FALSE(path.Usable());
  path.Ptt(true);
  path.Key(true);
  path.Key(false);
  path.Ptt(false);
  bool cts = false, dsr = false;
  EXPECT_FALSE(path.ReadPaddle(cts, dsr));
  path.CloseCwPort(1);
  EXPECT_FALSE(path.IsOpen(1));
}

}  // namespace
}  // namespace qbx
