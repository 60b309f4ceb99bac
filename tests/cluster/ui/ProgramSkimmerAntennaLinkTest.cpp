// The skimmer's antennas on the antenna-switch server in the whole program (offscreen): with
// the network choice and only 7 MHz scanned, connecting link 0 sends that band's pattern.
#include <gtest/gtest.h>

#include <string>

#include "station/AntennaServerLinks.h"
#include "support/EventLoopWait.h"
#include "support/FakeClusterServer.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "program/ProgramFixture.h"
#include "program/wiring/StationConsoleWiring.h"

namespace qbx {
namespace {

class ProgramSkimmerAntennaLink : public ProgramFixture {};

TEST_F(ProgramSkimmerAntennaLink, ConnectingSendsTheFirstScanBandsPattern) {
  test::FakeClusterServer server;
  ASSERT_TRUE(server.listening());
  WriteSettings("[TelnetSetting]\r\nSKimmerScanNetIP0=127.0.0.1\r\nSKimmerScanNetport0=" + std::to_string(server.port()) +
                "\r\nSKimmerScanANT0=1\r\nSKimmerScanComP0=31\r\nSKimmerScanLogicH0=1\r\nSKimmerScanBand020=1\r\n"
                "SKimmerScanRTS020=1\r\nSKimmerScanDTR020=0\r\nSKimmerScanTXD020=0\r\n");
  StartProgram();
  program->StationConsoles().AntennaServer().ConnectAntSwSocket(0);
  ASSERT_TRUE(test::PumpUntil([&] { return program->View().BoxText(kCtlStatus2) == "ANT SW 0 connected"; }, 5))
      << program->View().BoxText(kCtlStatus2);
  ASSERT_TRUE(test::PumpUntil([&] { return server.clientCount() == 1; }, 5));
  ASSERT_TRUE(test::PumpUntil([&] { return server.client().received == "SETRTS\nCLRDTR\nCLRBREAK\n"; }, 5))
      << server.client().received;
}

}  // namespace
}  // namespace qbx
