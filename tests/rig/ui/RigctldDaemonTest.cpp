// The rig daemon's link against the real rigctld (dummy rig) on 127.0.0.1, over the program's
// Qt sockets and timers: set and read back, a change made by another client reaching the link,
// a burst of sets ending on the last, and the daemon going away told once and found again.
#include <QApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "platform/ui/ModuleNet.h"
#include "platform/ui/QtTimerService.h"
#include "rig/RigctldLink.h"
#include "support/EventLoopWait.h"
#include "support/HamlibDaemon.h"

namespace qbx {
namespace {

struct Readings : IRigctldEvents {
  std::int64_t hz = 0;
  std::string mode;
  void OnRigctldFrequency(std::int64_t h) override { hz = h; }
  void OnRigctldMode(const std::string& m) override { mode = m; }
};

class RigctldDaemon : public ::testing::Test {
 protected:
  RigctldDaemon() {
    link.SetEventSink(&readings);
    link.SetTroubleHandler([this](const std::string& text) { told.push_back(Cp932ToUtf8(text)); });
  }
  ModuleTcpClientFactory sockets;
  QtTimerService timers;
  RigctldLink link{sockets, timers};
  Readings readings;
  std::vector<std::string> told;
};

TEST_F(RigctldDaemon, SetsReadsAndFollowsTheRig) {
  QBX_START_HAMLIB_DAEMON(daemon, "rigctld");
  link.Start("127.0.0.1", daemon->Port());
  // The dummy rig starts at 145 MHz FM.
  ASSERT_TRUE(test::PumpUntil([&] { return readings.hz == 145000000 && readings.mode == "FM"; }));

  link.SetFrequency(7.0255);
  link.SetMode("CW");
  ASSERT_TRUE(test::PumpUntil([&] { return readings.hz == 7025500 && readings.mode == "CW"; }));
  EXPECT_EQ(test::HamlibDaemon::Value(daemon->Ask("+f"), "Frequency"), "7025500");

  // Another client moves the rig: the poll brings it.
  const std::vector<std::string> moved = daemon->Ask("+F 14074000");
  ASSERT_FALSE(moved.empty()) << "no reply from the daemon";
  ASSERT_EQ(moved.back(), "RPRT 0");
  ASSERT_TRUE(test::PumpUntil([&] { return readings.hz == 14074000; }));

  // A burst of sets: the rig ends on the last one.
  for (double mhz : {3.5, 3.51, 3.52, 3.53, 3.534}) link.SetFrequency(mhz);
  ASSERT_TRUE(test::PumpUntil([&] { return readings.hz == 3534000; }));
  EXPECT_EQ(test::HamlibDaemon::Value(daemon->Ask("+f"), "Frequency"), "3534000");
  EXPECT_TRUE(told.empty()) << told.front();
}

TEST_F(RigctldDaemon, TheDaemonGoneIsToldOnceAndFoundAgain) {
  QBX_START_HAMLIB_DAEMON(daemon, "rigctld");
  const int port = daemon->Port();
  link.Start("127.0.0.1", port);
  ASSERT_TRUE(test::PumpUntil([&] { return readings.hz == 145000000; }));
  daemon->Stop();
  ASSERT_TRUE(test::PumpUntil([&] { return !told.empty(); }));
  test::PumpFor(3 * RigctldLink::kPollMs);  // several retries, all refused
  EXPECT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("127.0.0.1:" + std::to_string(port)), std::string::npos) << told[0];
  link.SetFrequency(21.0);  // waits for the daemon

  std::string why;
  auto again = test::HamlibDaemon::Start("rigctld", why, port);
  ASSERT_TRUE(again) << why;
  ASSERT_TRUE(test::PumpUntil([&] { return readings.hz == 21000000; }));
  EXPECT_EQ(told.back(), "");  // the line is cleared
}

TEST_F(RigctldDaemon, NoDaemonOnThePortIsToldOnce) {
  std::string why;
  // A port nothing listens on: a daemon started and stopped again.
  QBX_START_HAMLIB_DAEMON(daemon, "rigctld");
  const int port = daemon->Port();
  daemon->Stop();
  link.Start("127.0.0.1", port);
  ASSERT_TRUE(test::PumpUntil([&] { return !told.empty(); }));
  test::PumpFor(2 * RigctldLink::kPollMs);
  EXPECT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("接続できません"), std::string::npos) << told[0];
}

}  // namespace
}  // namespace qbx
