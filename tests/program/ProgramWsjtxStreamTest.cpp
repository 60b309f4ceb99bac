// The whole program receiving WSJT-X's logged QSOs on 127.0.0.1 as a contest evening brings
// them: one at a time, each waited for, with a heartbeat before the first and noise between
// them; and the same in one burst. Every QSO is logged, in order, the worked-before one marked
// as a dupe, and the noise logs nothing. A QSO in a mode the program lacks is never CW.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"
#include "support/EventLoopWait.h"
#include "view/EntryView.h"
#include "program/ProgramFixture.h"
#include "program/ProgramWsjtxPeer.h"

namespace qbx {
namespace {

using test::Box298;
using test::PumpFor;
using test::PumpUntil;
using test::WsjtxQso;

// Thirty QSOs of an evening: 20 m FT8, a band change to 40 m, FT4 and Q65 (both filed under
// MFSK by WSJT-X), and one station worked again on 20 m FT8 (the dupe, number 12).
std::vector<WsjtxQso> Evening() {
  std::vector<WsjtxQso> out;
  for (int n = 0; n < 30; ++n) {
    WsjtxQso q;
    q.call = "JA" + std::to_string(n % 10) + std::string(1, static_cast<char>('A' + n / 10)) + "X" +
             std::string(1, static_cast<char>('A' + n % 26));
    char time[7];
    std::snprintf(time, sizeof time, "01%02d%02d", n, n % 60);
    q.time = time;
    if (n >= 20) {
      q.band = "40m";
      q.freq = "7.041500";
    }
    if (n >= 25) q.modeFields = "<mode:4>MFSK <submode:3>FT4";
    if (n == 29) q.modeFields = "<mode:4>MFSK <submode:3>Q65";
    out.push_back(q);
  }
  out[12].call = out[3].call;  // worked before on the same band and mode
  return out;
}

// What else reaches the port between the QSOs: none of it is a QSO.
std::vector<std::string> Noise() {
  return {test::WsjtxHeartbeat(), "hello", "", std::string("\0\0\0\0", 4), "<eoh>", "garbage <<<>>> :: <call:5>",
          std::string(5000, 'x')};
}

class ProgramWsjtxStream : public ProgramFixture {
 protected:
  void Start() {
    port = test::FreeUdpPort();
    ASSERT_NE(port, 0);
    WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nMode=0\r\nFrequency=2\r\n[ADIFin]\r\nWSJTX_datain_auto=1\r\n"
                  "WSJTX_datain_autosel=0\r\nWSJTX_datain_ip=127.0.0.1\r\nWSJTX_datain_port=" +
                  std::to_string(port) + "\r\n");
    if (HasFatalFailure()) return;
    StartProgram();
    ASSERT_TRUE(PumpUntil([&] { return Box298(*program) == "WSJT-X log connected"; }, 5)) << Box298(*program);
    wsjtx = std::make_unique<test::WsjtxSender>(port);
  }
  std::size_t Logged() { return program->Doc().GetQsoList().size(); }
  // The log as the evening's QSOs should stand in it: calls, dupe flags, modes, bands.
  void ExpectTheEvening(const std::vector<WsjtxQso>& sent) {
    const QsoList& log = program->Doc().GetQsoList();
    ASSERT_EQ(log.size(), sent.size());
    std::size_t i = 0;
    for (const CQsoData& q : log) {
      SCOPED_TRACE(i);
      EXPECT_EQ(std::string(q.GetCall()), sent[i].call);
      EXPECT_EQ(q.GetDupeFlag(), i == 12 ? 1 : 0);
      EXPECT_EQ(q.GetMode(), i == 29 ? kModeMFSK : i >= 25 ? kModeFT4 : kModeFT8);
      EXPECT_EQ(q.GetBand(), i >= 20 ? kBand7 : kBand14);
      ++i;
    }
    EXPECT_EQ(Box298(*program).rfind("Error:", 0), std::string::npos) << Box298(*program);
  }

  int port = 0;
  std::unique_ptr<test::WsjtxSender> wsjtx;
};

TEST_F(ProgramWsjtxStream, QsosSentOneByOneAreAllLoggedInOrder) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<WsjtxQso> evening = Evening();
  const std::vector<std::string> noise = Noise();
  // WSJT-X's heartbeat comes before its first QSO.
  wsjtx->Send(test::WsjtxHeartbeat());
  PumpFor(50);
  for (std::size_t n = 0; n < evening.size(); ++n) {
    wsjtx->Send(test::WsjtxLoggedAdif(evening[n]));
    ASSERT_TRUE(PumpUntil([&] { return Logged() == n + 1; }, 5)) << "QSO " << n << " never logged";
    // Noise between QSOs: the event loop takes it, and it logs nothing.
    if (n % 4 == 1) {
      wsjtx->Send(noise[(n / 4) % noise.size()]);
      PumpFor(30);
      ASSERT_EQ(Logged(), n + 1);
    }
  }
  ExpectTheEvening(evening);
}

TEST_F(ProgramWsjtxStream, ABurstWithNoiseIsAllLoggedInOrder) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<WsjtxQso> evening = Evening();
  const std::vector<std::string> noise = Noise();
  for (std::size_t n = 0; n < evening.size(); ++n) {
    wsjtx->Send(noise[n % noise.size()]);
    wsjtx->Send(test::WsjtxLoggedAdif(evening[n]));
  }
  ASSERT_TRUE(PumpUntil([&] { return Logged() >= evening.size(); }, 10)) << Logged();
  PumpFor(50);
  ExpectTheEvening(evening);
}

// A QSO in a mode that maps to nothing is told in the notice box and not logged (never as CW); the
// next QSO still lands.
TEST_F(ProgramWsjtxStream, AQsoInAModeThatMapsToNothingIsToldAndNotLogged) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  WsjtxQso olivia{"K1OLV", "010000"};
  olivia.modeFields = "<mode:6>OLIVIA <submode:12>OLIVIA 8/250";
  wsjtx->Send(test::WsjtxLoggedAdif(olivia));
  ASSERT_TRUE(PumpUntil([&] { return Box298(*program).find("K1OLV") != std::string::npos; }, 5)) << Box298(*program);
  EXPECT_NE(Box298(*program).find("OLIVIA"), std::string::npos) << Box298(*program);
  EXPECT_EQ(Logged(), 0u);

  WsjtxQso q65{"K2Q65", "010100"};
  q65.modeFields = "<mode:4>MFSK <submode:3>Q65";
  wsjtx->Send(test::WsjtxLoggedAdif(q65));
  ASSERT_TRUE(PumpUntil([&] { return Logged() == 1; }, 5));
  EXPECT_EQ(program->Doc().GetQsoList().front().GetMode(), kModeMFSK);
  EXPECT_EQ(program->View().State().mode, kModeMFSK);
}

}  // namespace
}  // namespace qbx
