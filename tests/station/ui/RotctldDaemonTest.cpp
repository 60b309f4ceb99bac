// The rotator daemon's link against the real rotctld (dummy rotator) on 127.0.0.1, over the
// program's Qt sockets and timers: a turn, a burst ending on the last bearing, and the daemon
// going away told once and reached again with the bearing that waited.
#include <QApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "platform/ui/ModuleNet.h"
#include "platform/ui/QtTimerService.h"
#include "station/RotctldLink.h"
#include "support/EventLoopWait.h"
#include "support/HamlibDaemon.h"

namespace qbx {
namespace {

TEST(RotctldDaemon, TurnsTheRotatorAndFindsTheDaemonAgain) {
  QBX_START_HAMLIB_DAEMON(daemon, "rotctld");
  ModuleTcpClientFactory sockets;
  QtTimerService timers;
  RotctldLink link(sockets, timers);
  std::vector<std::string> told;
  link.SetTroubleHandler([&](const std::string& text) { told.push_back(Cp932ToUtf8(text)); });
  link.SetEndpoint("127.0.0.1", daemon->Port());

  link.Turn(12);
  ASSERT_TRUE(test::PumpUntil([&] { return daemon->Azimuth() == 12; }, 20));
  for (std::uint32_t b : {30u, 40u, 20u, 15u}) link.Turn(b);
  ASSERT_TRUE(test::PumpUntil([&] { return daemon->Azimuth() == 15; }, 20));
  EXPECT_TRUE(told.empty());

  const int port = daemon->Port();
  daemon->Stop();
  link.Turn(9);
  ASSERT_TRUE(test::PumpUntil([&] { return !told.empty(); }));
  test::PumpFor(RotctldLink::kRetryMs + 500);
  EXPECT_EQ(told.size(), 1u) << told.back();
  std::string why;
  auto again = test::HamlibDaemon::Start("rotctld", why, port);
  ASSERT_TRUE(again) << why;
  ASSERT_TRUE(test::PumpUntil([&] { return again->Azimuth() == 9; }, 20));
  ASSERT_TRUE(test::PumpUntil([&] { return told.back().empty(); }));
}

}  // namespace
}  // namespace qbx
