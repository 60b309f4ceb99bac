// The rotator link in the whole program (offscreen) against a controller listening on
// 127.0.0.1 at the port the settings name: a checked call turns the rotator, checks in a burst
// arrive in order, a controller that went away is reached again, the map commands go the same
// way, and with no controller the plot says so.
#include <QApplication>
#include <gtest/gtest.h>

#include <string>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/TcpCompanionWindows.h"
#include "station/RotatorCommands.h"
#include "station/RotatorLink.h"
#include "station/StationGeography.h"
#include "support/EventLoopWait.h"
#include "support/FakeClusterServer.h"
#include "support/TestKeys.h"
#include "view/EntryView.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/StationGeoWiring.h"

namespace qbx {
namespace {

using namespace std::string_literals;
using namespace test_keys;

class ProgramRotatorLink : public ProgramFixture {
 protected:
  // A checking program: the entity file it ships with, two calls with locators, the bearing
  // sent on a check; the first controller on the test's port.
  void Start(int port, int port2 = 0) {
    WriteSettings("[CurrentData]\r\nMulti=0\r\nSpaceKeyMode=1\r\nrotator=1\r\n[MYLOC]\r\nGL=PM95VQ\r\n"
                  "[Rotator]\r\nControllerPort=" + std::to_string(port) + "\r\nControllerPort2=" +
                  std::to_string(port2) + "\r\n");
    const std::optional<std::string> dxcc = ReadWholeFile(std::string(QBX_RES_DIR) + "/DXCC.md");
    ASSERT_TRUE(dxcc.has_value());
    ASSERT_TRUE(WriteFileAtomic(folder.File("dxcc.md"), *dxcc));
    ASSERT_TRUE(WriteFileAtomic(folder.File("quelbrMy.gl"), "K1ABC FN42\r\nVK2XYZ QF56\r\n"));
    StartProgram();
  }
  // Types the call and a space (the check), then F3 clears the form.
  void Check(const char* call) {
    program->View().FocusCallBox();
    Type(QString::fromLatin1(call) + " ");
    Key(Qt::Key_F3);
  }
  // The R and D messages (with their NULs) for the locator, as the program's geography gives them.
  std::string Turn(const char* locator) {
    std::string grid = locator;
    std::uint32_t bearing = 0;
    double distance = 0;
    EXPECT_TRUE(program->StationGeo().Geography().GridBearingDistance(grid, bearing, distance));
    return RotatorTurnText(bearing) + '\0' + RotatorDistanceText(distance) + '\0';
  }
  // The program's end of the first controller's connection is up.
  bool ControllerUp() {
    return test::PumpUntil([&] { return program->StationGeo().Rotator().Transport().Exists(kRotatorWindowClass, 0); }, 10);
  }
  bool Received(test::FakeClusterServer& server, const std::string& bytes, std::size_t client = 0) {
    return test::PumpUntil([&] { return server.clientCount() > client && server.client(client).received == bytes; }, 10);
  }
};

TEST_F(ProgramRotatorLink, CheckedCallsTurnTheRotatorOnTheControllersPort) {
  test::FakeClusterServer controller;
  ASSERT_TRUE(controller.listening());
  Start(controller.port());
  ASSERT_TRUE(ControllerUp());
  EXPECT_EQ(controller.clientCount(), 1u);
  // The program's transport is the TCP one, not the null stand-in.
  EXPECT_NE(dynamic_cast<TcpCompanionWindows*>(&program->StationGeo().Rotator().Transport()), nullptr);

  // One check at a time.
  Check("K1ABC");
  EXPECT_EQ(Turn("FN42"), "R:22\0D:107752\0"s);
  EXPECT_TRUE(Received(controller, "R:22\0D:107752\0"s)) << controller.client().received;
  // A burst of checks, each group whole and in order.
  controller.client().received.clear();
  for (const char* call : {"VK2XYZ", "K1ABC", "VK2XYZ"}) Check(call);
  EXPECT_TRUE(Received(controller, Turn("QF56") + Turn("FN42") + Turn("QF56"))) << controller.client().received;

  // The controller goes away: the next check finds none and reaches out again; the one after
  // is sent on the new connection.
  controller.Close();
  auto* transport = dynamic_cast<TcpCompanionWindows*>(&program->StationGeo().Rotator().Transport());
  ASSERT_NE(transport, nullptr);
  ASSERT_TRUE(test::PumpUntil([&] { return !transport->Connected(kRotatorWindowClass, 0); }, 10));
  Check("K1ABC");
  ASSERT_TRUE(test::PumpUntil([&] { return controller.clientCount() == 2; }, 10));
  ASSERT_TRUE(ControllerUp());
  Check("K1ABC");
  EXPECT_TRUE(Received(controller, "R:22\0D:107752\0"s, 1)) << controller.client(1).received;

  // The map commands of the window menu go the same way.
  program->Frame().MenuAction(rotator_cmd::kClearMap)->trigger();
  EXPECT_TRUE(Received(controller, "R:22\0D:107752\0C:\0"s, 1)) << controller.client(1).received;
}

TEST_F(ProgramRotatorLink, WithoutAControllerThePlotSaysSoAndNothingConnects) {
  test::FakeClusterServer other;  // listening, but not named by the settings
  Start(0);
  Check("K1ABC");
  program->Frame().MenuAction(rotator_cmd::kPlotFromGl)->trigger();
  QApplication::processEvents();
  ASSERT_FALSE(box.shown().empty());
  EXPECT_EQ(box.shown().back().text, J("Rotator Controllerが起動していません"));
  test::PumpFor(50);
  EXPECT_EQ(other.clientCount(), 0u);
}

}  // namespace
}  // namespace qbx
