/*
 * Checks, with fixed tables and no connection, when a list of interface states counts as a running
 * wired network and which texts are read as an IPv4 address.
 */
#include "platform/TcpClient.h"

#include <gtest/gtest.h>

namespace qbx {
namespace {

TEST(TcpClientTest, EthernetCountsOnlyWhenUpAndRunning) {
  using K = NetworkInterfaceKind;
  struct Case {
    const char* name;
    std::vector<NetworkInterfaceState> list;
    bool expected;
  } cases[] = {
      {"eth0 up", {{"lo", K::kLoopback, true, true}, {"eth0", K::kEthernet, true, true}}, true},
      {"wireless only", {{"lo", K::kLoopback, true, true}, {"wlan0", K::kWireless, true, true}}, false},
      {"loopback only", {{"lo", K::kLoopback, true, true}}, false},
      {"eth0 down", {{"eth0", K::kEthernet, false, false}}, false},
      {"eth0 up, no carrier", {{"eth0", K::kEthernet, true, false}}, false},
      {"nothing readable", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnyEthernetRunning(c.list), c.expected);
  }
}

TEST(TcpClientTest, DottedAddresses) {
  EXPECT_EQ(ParseDottedIpv4("127.0.0.1"), 0x7f000001u);
  EXPECT_EQ(ParseDottedIpv4("255.255.255.255"), 0xffffffffu);
  for (const char* bad : {"1.2.3x", "1.2.3", "1.2.3.256", "1.2.3.4.", "1..2.3", "", "1.2.3.4 ", "0001.2.3.4"}) {
    EXPECT_FALSE(ParseDottedIpv4(bad)) << bad;
  }
}

}  // namespace
}  // namespace qbx
