// The rig-select output and the headphone switcher: every pattern on the fake port, in order.
#include <gtest/gtest.h>

#include "fakes/RecordingSo2rConsole.h"
#include "station/RigSelectLines.h"
#include "station/RigOutKeyLine.h"
#include "station/StationFixture.h"

namespace qbx {
namespace {

using test::Lines;
using Strings = std::vector<std::string>;

// Drives RigSelectLines against fake serial ports and compares the recorded line levels, order
// included. A test writes its settings as ini text, adds the ports that may be opened, opens one,
// clears the record, sets the active rig and then calls the operation under test. Two ports are
// covered: the rig-select output with its key line, and the headphone switcher, which also follows
// the two-radio console's mode. The counters and flags here are shared with the callbacks, so a
// test can switch rig control off or count hook calls midway.
struct Rig {
  test::StationIni s;
  test::FakePortFactory ports;
  ActiveRig active;
  test::RecordingSo2rConsole so2r;
  int cwHooks = 0;
  std::vector<int> altCq;
  bool rigOn = true;
  RigSelectLines lines;
  // The lambdas capture this and the constructor takes the other members, so lines is declared
  // last and a Rig must not be copied or moved. rigOn is asked at each call, which lets a test
  // change it later.
  explicit Rig(const std::string& settings)
      : s(settings),
        lines(s.ini, ports, active, so2r,
              {[this] { return rigOn; }, [this] { ++cwHooks; }, [this](int t) { altCq.push_back(t); }}) {}
};

// Rig minus 1 is a two-bit code with inverted levels: the low bit goes to the select line, the
// high bit to break. Rig 3 gives binary 10, so rts 1 and break 0. HIGH=1 inverts both lines. Rig 0
// is sent as rig 1, or as rig 2 when NONTXRIG1 is 1.
TEST(RigSelectLines, SelectCodeFollowsTheActiveRigWithTheSelectLineFirstThenBreak) {
  struct Case {
    int rig, high, nonTx, rtsKey;
    Strings opened;  // the first levels right after the open
    Strings code;
  };
  const Case cases[] = {
      {1, 0, 0, 0, {"rts 1", "dtr 1", "break 1"}, {"rts 1", "break 1"}},
      {2, 0, 0, 0, {"rts 1", "dtr 1", "break 1"}, {"rts 0", "break 1"}},
      {3, 0, 0, 0, {"rts 1", "dtr 1", "break 1"}, {"rts 1", "break 0"}},
      {4, 0, 0, 0, {"rts 1", "dtr 1", "break 1"}, {"rts 0", "break 0"}},
      {0, 0, 0, 0, {"rts 1", "dtr 1", "break 1"}, {"rts 1", "break 1"}},
      {0, 0, 1, 0, {"rts 1", "dtr 1", "break 1"}, {"rts 0", "break 1"}},
      {1, 1, 0, 0, {"rts 0", "dtr 0", "break 0"}, {"rts 0", "break 0"}},
      {2, 1, 0, 0, {"rts 0", "dtr 0", "break 0"}, {"rts 1", "break 0"}},
      {3, 1, 0, 0, {"rts 0", "dtr 0", "break 0"}, {"rts 0", "break 1"}},
      {4, 1, 0, 0, {"rts 0", "dtr 0", "break 0"}, {"rts 1", "break 1"}},
      {0, 1, 0, 0, {"rts 0", "dtr 0", "break 0"}, {"rts 0", "break 0"}},
      {0, 1, 1, 0, {"rts 0", "dtr 0", "break 0"}, {"rts 1", "break 0"}},
      // [RIGOUT] RTS 1: the select line is DTR.
      {2, 0, 0, 1, {"rts 1", "dtr 1", "break 1"}, {"dtr 0", "break 1"}},
      {0, 1, 1, 1, {"rts 0", "dtr 0", "break 0"}, {"dtr 1", "break 0"}},
  };
  for (const Case& c : cases) {
    const std::string where = "rig " + std::to_string(c.rig) + " HIGH " + std::to_string(c.high) + " NONTXRIG1 " +
                              std::to_string(c.nonTx) + " RTS " + std::to_string(c.rtsKey);
    Rig r("[RIGOUT]\r\nCOM=5\r\nHIGH=" + std::to_string(c.high) + "\r\nNONTXRIG1=" + std::to_string(c.nonTx) +
          "\r\nRTS=" + std::to_string(c.rtsKey) + "\r\n");
    // Only a port added to the factory can be opened, so this has to come before OpenRigOutPort.
    auto port = r.ports.Add("COM5");
    ASSERT_TRUE(r.lines.OpenRigOutPort()) << where;
    // Purge and configure are read from the raw record because Lines returns only the level
    // changes.
    EXPECT_EQ(port->lines.front(), "purge") << where;
    EXPECT_EQ(port->lines.at(1), "configure 9600 1") << where;
    EXPECT_EQ(Lines(*port), c.opened) << where;
    // Without clearing, the levels set by the open would stand in front of the code compared
    // below.
    test::Clear(*port);
    r.active.Set(c.rig);
    r.lines.UpdateRigSelectOutput();
    EXPECT_EQ(Lines(*port), c.code) << where;
    // Exactly one call: opening the port must not run the hook, the update must.
    EXPECT_EQ(r.cwHooks, 1) << where;
  }
}

TEST(RigSelectLines, InitSetsBreakOffTheKeyLineThenTheCodeAndTheCwHookRunsWithoutAPort) {
  Rig r("[RIGOUT]\r\nCOM=5\r\nRTSTOGGLE=1\r\n");
  auto port = r.ports.Add("COM5");
  ASSERT_TRUE(r.lines.OpenRigOutPort());
  test::Clear(*port);
  r.active.Set(2);
  r.lines.InitRigSelectOutput();
  // The first two entries come from the initialisation, the last two are rig 2's normal code. The
  // order matters, as the code sets break again after it was switched off.
  EXPECT_EQ(Lines(*port), (Strings{"break 0", "dtr 1", "rts 0", "break 1"}));

  Rig none("");
  none.lines.InitRigSelectOutput();
  none.lines.UpdateRigSelectOutput();
  // One call from the init and one from the update, though no port is set.
  EXPECT_EQ(none.cwHooks, 2);
  EXPECT_TRUE(none.ports.opened.empty());
}

TEST(RigSelectLines, RigOutOnARigsPortOpensNothingAndMovesTheRigsLines) {
  Rig r("[RIGOUT]\r\nCOM=4\r\n");
  auto cat = r.ports.Add("COM4");
  auto catPort = r.ports.Open("COM4");  // the rig's CAT port, opened by rig control
  // The test opened the CAT port itself; clearing the list leaves only what RigSelectLines might
  // open.
  r.ports.opened.clear();
  // Only a raw pointer is handed over: catPort keeps the ownership and must live as long as the
  // lines are used.
  r.lines.ShareRigOutPort(catPort.get());
  r.active.Set(3);
  r.lines.UpdateRigSelectOutput();
  EXPECT_TRUE(r.ports.opened.empty());
  EXPECT_EQ(Lines(*cat), (Strings{"rts 1", "break 0"}));
  r.lines.CloseRigOutPort();  // the rig's port is not closed by the accessory
  // The last entry is still the level from the update, so closing recorded nothing on the shared
  // port.
  EXPECT_EQ(cat->lines.back(), "break 0");
}

TEST(RigSelectLines, KeyLineToggledTwiceComesBackAndDoesNothingWithoutAKeyPortOrRigControl) {
  Rig r("[RIGOUT]\r\nCOM=5\r\nRTSKEY=1\r\n");
  auto port = r.ports.Add("COM5");
  ASSERT_TRUE(r.lines.OpenRigOutPort());
  test::Clear(*port);
  int level = 0, repaints = 0;
  // This flag answers the key line alone; the one in Rig stays true and answers RigSelectLines.
  bool rigOn = true;
  RigOutKeyLine key(r.s.ini, level, {[&] { return r.lines.RigOutPort(); }, [&] { return rigOn; }, [&] { ++repaints; }});
  key.ToggleRigOutRts();
  key.ToggleRigOutRts();
  EXPECT_EQ(Lines(*port), (Strings{"dtr 1", "dtr 0"}));
  EXPECT_EQ(level, 0);
  EXPECT_EQ(repaints, 2);
  rigOn = false;
  key.ToggleRigOutRts();
  EXPECT_EQ(Lines(*port).size(), 2u);
}

// Headphone patterns: So2rMode x active rig x transmit/receive, as {rts, dtr} after the
// receive pattern of the rig; "-" where a line is not touched.
TEST(RigSelectLines, HeadphonePatternsFollowTheSo2rModeTheRigAndTransmitOrReceive) {
  struct Case {
    int mode, rig, tx;
    Strings lines;
    int side;
  };
  const Case cases[] = {
      {-1, 1, 1, {"rts 0", "dtr 0"}, 0}, {-1, 2, 1, {"rts 0", "dtr 1"}, 1},
      {0, 1, 1, {"rts 0", "dtr 0"}, 0},  {0, 1, 0, {"rts 0", "dtr 0"}, 0},
      {0, 2, 1, {"rts 0", "dtr 1"}, 1},  {0, 2, 0, {"rts 0", "dtr 1"}, 1},
      {1, 1, 1, {"rts 0", "dtr 1"}, 1},  {1, 1, 0, {"rts 0", "dtr 0"}, 0},
      {1, 2, 1, {"rts 0", "dtr 0"}, 0},  {1, 2, 0, {"rts 0", "dtr 1"}, 1},
      {2, 1, 1, {"rts 0", "dtr 1"}, 1},  {2, 2, 0, {"rts 0", "dtr 1"}, 1},
      {3, 1, 1, {"rts 0", "dtr 1"}, 1},  {3, 1, 0, {"rts 1", "dtr 0"}, 2},
      {3, 2, 1, {"rts 0", "dtr 0"}, 0},  {3, 2, 0, {"rts 1", "dtr 1"}, 2},
      {3, 3, 1, {}, -1},                 {3, 3, 0, {}, -1},
      {1, 3, 1, {"rts 0"}, -1},          {0, 0, 0, {"rts 0"}, -1},
  };
  for (int rev = 0; rev <= 1; ++rev) {
    for (const Case& c : cases) {
      const std::string where = "mode " + std::to_string(c.mode) + " rig " + std::to_string(c.rig) + " tx " +
                                std::to_string(c.tx) + " LOGIC_REV " + std::to_string(rev);
      // A new Rig for each case keeps the recorded calls down to those of a single switch.
      Rig r("[HEADPHONE]\r\nCOM=3\r\nLOGIC_REV=" + std::to_string(rev) + "\r\n");
      auto port = r.ports.Add("COM3");
      r.so2r.open = c.mode >= 0;
      r.so2r.mode = c.mode;
      ASSERT_TRUE(r.lines.OpenHeadphonePort()) << where;
      const std::string off = rev ? " 1" : " 0";
      EXPECT_EQ(Lines(*port), (Strings{"rts" + off, "dtr" + off, "break" + off})) << where;
      test::Clear(*port);
      r.active.Set(c.rig);
      const int sideBefore = r.lines.HeadphoneSide();
      r.lines.SwitchHeadphoneForTx(c.tx);
      Strings expected = c.lines;
      if (rev == 1) {
        // LOGIC_REV=1 inverts the levels but not the order, so flipping the last character turns
        // "rts 0" into "rts 1" and one table serves both.
        for (std::string& l : expected) l.back() = l.back() == '1' ? '0' : '1';
      }
      EXPECT_EQ(Lines(*port), expected) << where;
      EXPECT_EQ(r.lines.HeadphoneSide(), c.side < 0 ? sideBefore : c.side) << where;
      EXPECT_EQ(r.altCq, std::vector<int>{c.tx}) << where;
      // The console is told the real state for rigs 1 and 2. For other rigs it gets 0 from mode 1
      // up, even with tx 1, and nothing below that.
      if (c.rig == 1 || c.rig == 2) {
        EXPECT_EQ(r.so2r.transmitting, std::vector<int>{c.tx}) << where;
      } else if (c.mode >= 1) {
        EXPECT_EQ(r.so2r.transmitting, std::vector<int>{0}) << where;
      } else {
        EXPECT_TRUE(r.so2r.transmitting.empty()) << where;
      }
    }
  }
}

// With DSR on, the update adds a break level that follows the rig: 0 for rig 1, 1 for rig 2. The
// init puts break 0 first and leaves DSR out of account. Rig 4 moves rts only, whatever DSR says.
TEST(RigSelectLines, ReceivePatternSetsBreakByDsrAndInitStartsWithBreakOff) {
  struct Case {
    int rig;
    bool dsr;
    Strings update, init;
  };
  const Case cases[] = {
      {1, false, {"rts 0", "dtr 0"}, {"break 0", "rts 0", "dtr 0"}},
      {2, false, {"rts 0", "dtr 1"}, {"break 0", "rts 0", "dtr 1"}},
      {1, true, {"rts 0", "dtr 0", "break 0"}, {"break 0", "rts 0", "dtr 0"}},
      {2, true, {"rts 0", "dtr 1", "break 1"}, {"break 0", "rts 0", "dtr 1"}},
      {4, true, {"rts 0"}, {"break 0", "rts 0"}},
  };
  for (const Case& c : cases) {
    Rig r("[HEADPHONE]\r\nCOM=3\r\n");
    auto port = r.ports.Add("COM3");
    port->dsr = c.dsr;
    ASSERT_TRUE(r.lines.OpenHeadphonePort());
    r.active.Set(c.rig);
    test::Clear(*port);
    r.lines.UpdateHeadphoneLines();
    EXPECT_EQ(Lines(*port), c.update) << c.rig << " " << c.dsr;
    test::Clear(*port);
    r.lines.InitHeadphoneLines();
    EXPECT_EQ(Lines(*port), c.init) << c.rig << " " << c.dsr;
  }
}

TEST(RigSelectLines, MixButtonWorksOnlyWithDsrOffAndNoLinesMoveWithoutRigControl) {
  Rig r("[HEADPHONE]\r\nCOM=3\r\n");
  auto port = r.ports.Add("COM3");
  ASSERT_TRUE(r.lines.OpenHeadphonePort());
  r.so2r.open = true;
  test::Clear(*port);
  r.lines.ToggleHeadphoneMix();
  r.lines.ToggleHeadphoneMix();
  EXPECT_EQ(Lines(*port), (Strings{"break 1", "break 0"}));
  EXPECT_EQ(r.lines.GetHeadphoneDsrState(), 3);
  port->dsr = true;
  // Both empty checks that follow rely on this clear.
  test::Clear(*port);
  r.lines.ToggleHeadphoneMix();
  EXPECT_TRUE(Lines(*port).empty());
  EXPECT_EQ(r.lines.GetHeadphoneDsrState(), 4);

  // The port stays open, so it is the missing rig control alone that keeps the lines still.
  r.rigOn = false;
  r.active.Set(2);
  r.lines.UpdateHeadphoneLines();
  r.lines.SelectHeadphone(3);
  EXPECT_TRUE(Lines(*port).empty());
}

TEST(RigSelectLines, APortTheFactoryDoesNotListOrRefusesIsNotOpened) {
  Rig r("[RIGOUT]\r\nCOM=5\r\n[HEADPHONE]\r\nCOM=3\r\n");
  // No port was added, so both opens fail although the settings name COM5 and COM3.
  EXPECT_FALSE(r.lines.OpenRigOutPort());
  EXPECT_FALSE(r.lines.OpenHeadphonePort());
  EXPECT_TRUE(r.ports.opened.empty());  // not listed: not even tried
  // Line operations without ports are skipped; the alternate-CQ flag still follows.
  r.active.Set(1);
  r.lines.SwitchHeadphoneForTx(1);
  EXPECT_EQ(r.altCq, std::vector<int>{1});
}

}  // namespace
}  // namespace qbx
