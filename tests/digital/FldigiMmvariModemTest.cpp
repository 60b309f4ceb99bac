// The multi-mode host's modem on fldigi, against scripted XML-RPC replies: the host's engine
// modes as fldigi's modems, the carriers, transmitting and stopping through the host's own
// operations, received text as one event per character, and fldigi going away mid-call.
#include "digital/FldigiMmvariModem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fakes/ScriptedTcpClient.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "support/FldigiReplies.h"

namespace qbx {
namespace {

using test::FldigiBase64Reply;
using test::FldigiHttpReply;
using test::FldigiIntReply;
using test::FldigiStringReply;

constexpr int kTimer = 3;
const std::string kOk = FldigiHttpReply("<value></value>");

struct Event {
  int id;
  std::vector<MmvariValue> args;
};

class FldigiMmvariModemTest : public ::testing::Test {
 protected:
  FldigiMmvariModemTest() : timers(clock), link(sockets, timers, kTimer, clock), modem(link) {
    timers.SetHandler([this](int id) {
      if (id == kTimer) link.OnTimer();
    });
    modem.SetEventHandler([this](int e, const std::vector<MmvariValue>& a) { events.push_back({e, a}); });
    FldigiMmvariLinks l;
    l.lost = [this](const std::string& why) { lost.push_back(why); };
    l.report = [this](const std::string& text) { reports.push_back(text); };
    modem.SetLinks(l);
  }

  ScriptedTcpConnection& Conn() { return sockets.last(); }
  std::vector<std::string> NewCalls() { return test::FldigiMethodsSent(Conn().sent, seen_); }
  void NewConnection() { seen_ = 0; }
  // The request bytes sent since `from` (to look for a call's parameter).
  std::string SentSince(std::size_t from) { return Conn().sent.substr(from); }
  // Starts the modem and plays fldigi answering; its first poll's backlog is passed.
  void StartReady() {
    modem.Start("127.0.0.1", 7362);
    NewConnection();
    Conn().Accept();
    ASSERT_EQ(NewCalls(), std::vector<std::string>{"fldigi.version"});
    Conn().Receive(FldigiStringReply("4.1.23"));
    ASSERT_TRUE(link.Ready());
    Poll("OLD ");
    events.clear();
  }
  // One poll: fldigi's transmit state, its text and its carrier.
  void Poll(const std::string& utf8, const std::string& trx = "RX", int carrier = 1500) {
    timers.Advance(kFldigiPollMs);
    ASSERT_EQ(NewCalls(), std::vector<std::string>{"main.get_trx_state"});
    Conn().Receive(FldigiStringReply(trx));
    ASSERT_EQ(NewCalls(), std::vector<std::string>{"rxtx.get_data"});
    Conn().Receive(FldigiBase64Reply(utf8));
    ASSERT_EQ(NewCalls(), std::vector<std::string>{"modem.get_carrier"});
    Conn().Receive(FldigiIntReply(carrier));
  }
  // Answers each call fldigi was sent; their names in order.
  std::vector<std::string> AnswerAll() {
    std::vector<std::string> all;
    for (std::vector<std::string> calls = NewCalls(); !calls.empty(); calls = NewCalls()) {
      all.insert(all.end(), calls.begin(), calls.end());
      Conn().Receive(kOk);
    }
    return all;
  }
  std::vector<Event> EventsOf(int id) const {
    std::vector<Event> out;
    for (const Event& e : events)
      if (e.id == id) out.push_back(e);
    return out;
  }
  std::string ReceivedText() const {
    std::string all;
    for (const Event& e : EventsOf(mmvari::kEventRxText)) {
      EXPECT_EQ(std::get<std::int32_t>(e.args[0]), 0);
      all += std::get<std::string>(e.args[1]) + "|";
    }
    return all;
  }

  ManualClock clock;
  ManualTimerService timers;
  ScriptedTcpClientFactory sockets;
  FldigiLink link;
  FldigiMmvariModem modem;
  std::vector<Event> events;
  std::vector<std::string> lost;
  std::vector<std::string> reports;

 private:
  std::size_t seen_ = 0;
};

struct ModeCase {
  const char* engineMode;
  double baud;
  const char* modem;  // "": none sent
  double speed;       // the speed event's value (0: none)
  const char* told;   // a part of the report ("": none)
};

class FldigiMmvariModes : public FldigiMmvariModemTest, public ::testing::WithParamInterface<ModeCase> {};

// The host sets the mode text, then the speed: the pair picks fldigi's modem.
TEST_P(FldigiMmvariModes, TheHostsModeBecomesFldigisModem) {
  const ModeCase& c = GetParam();
  StartReady();
  const std::size_t from = Conn().sent.size();
  modem.Set(mmvari::kEngineMode, std::string(c.engineMode), 0);
  modem.Set(mmvari::kBaud, c.baud, 0);
  const std::vector<std::string> calls = AnswerAll();
  if (*c.modem) {
    EXPECT_EQ(calls, std::vector<std::string>{"modem.set_by_name"});
    EXPECT_NE(SentSince(from).find("<string>" + std::string(c.modem) + "</string>"), std::string::npos);
  } else {
    EXPECT_TRUE(calls.empty());
  }
  const auto speeds = EventsOf(mmvari::kEventSpeed);
  if (c.speed > 0) {
    ASSERT_EQ(speeds.size(), 1u);
    EXPECT_EQ(std::get<double>(speeds[0].args[1]), c.speed);
  } else {
    EXPECT_TRUE(speeds.empty());
  }
  if (*c.told) {
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(c.told), std::string::npos) << reports[0];
  } else {
    EXPECT_TRUE(reports.empty()) << reports[0];
  }
  // What the host set reads back as set.
  EXPECT_EQ(std::get<std::string>(modem.Get(mmvari::kEngineMode, 0)), c.engineMode);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FldigiMmvariModes,
    ::testing::Values(ModeCase{"rtty-L", 45.45, "RTTY", 0, ""}, ModeCase{"rtty-U", 75, "RTTY", 0, "75 baud"},
                      ModeCase{"bpsk", 31.25, "BPSK31", 31.25, ""}, ModeCase{"bpsk", 62.5, "BPSK63", 62.5, ""},
                      ModeCase{"bpsk", 125, "BPSK125", 125, ""}, ModeCase{"qpsk-L", 62.5, "QPSK63", 62.5, ""},
                      ModeCase{"qpsk-U", 31.25, "QPSK31", 31.25, ""}, ModeCase{"mfsk-U", 15.625, "MFSK16", 15.625, ""},
                      ModeCase{"bpsk", 20, "", 0, "no modem for bpsk 20 baud"},
                      ModeCase{"GMSK", 31.25, "", 0, "no modem for GMSK"},
                      ModeCase{"FSK-W", 93.75, "", 0, "no modem for FSK-W"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(FldigiMmvariModemTest, TheModeAndCarrierAreGivenAgainWhenFldigiComesBack) {
  modem.Start("127.0.0.1", 7362);
  // Set before fldigi answered: kept for it.
  modem.Set(mmvari::kEngineMode, std::string("bpsk"), 0);
  modem.Set(mmvari::kBaud, 62.5, 0);
  modem.Set(mmvari::kRxCarrier, std::int32_t{1200}, 0);
  modem.Set(mmvari::kTxCarrier, std::int32_t{1200});
  EXPECT_EQ(std::get<std::int32_t>(modem.Get(mmvari::kRxCarrier, 0)), 1200);
  Conn().Accept();
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"fldigi.version"});
  Conn().Receive(FldigiStringReply("4.1.23"));
  EXPECT_EQ(AnswerAll(), (std::vector<std::string>{"modem.set_by_name", "modem.set_carrier"}));
  EXPECT_NE(Conn().sent.find("<string>BPSK63</string>"), std::string::npos);
  EXPECT_NE(Conn().sent.find("<i4>1200</i4>"), std::string::npos);
}

// The receive and transmit carriers are fldigi's one carrier; a carrier fldigi moved to on
// its own comes back as both carriers' events.
TEST_F(FldigiMmvariModemTest, CarriersAreFldigisCarrier) {
  StartReady();
  modem.Set(mmvari::kRxCarrier, std::int32_t{1000}, 0);
  modem.Set(mmvari::kTxCarrier, std::int32_t{1000});  // the same: not sent again
  EXPECT_EQ(AnswerAll(), std::vector<std::string>{"modem.set_carrier"});
  EXPECT_EQ(std::get<std::int32_t>(modem.Get(mmvari::kTxCarrier)), 1000);
  Poll("", "RX", 1000);
  EXPECT_TRUE(EventsOf(mmvari::kEventRxCarrier).empty());
  Poll("", "RX", 1013);  // AFC
  const auto rx = EventsOf(mmvari::kEventRxCarrier);
  ASSERT_EQ(rx.size(), 1u);
  EXPECT_EQ(std::get<std::int32_t>(rx[0].args[0]), 0);
  EXPECT_EQ(std::get<std::int32_t>(rx[0].args[1]), 1013);
  ASSERT_EQ(EventsOf(mmvari::kEventTxCarrier).size(), 1u);
  EXPECT_EQ(std::get<std::int32_t>(modem.Get(mmvari::kRxCarrier, 0)), 1013);
  // An extra channel's carrier stays with the host.
  modem.Set(mmvari::kRxCarrier, std::int32_t{700}, 3);
  EXPECT_TRUE(NewCalls().empty());
  EXPECT_EQ(std::get<std::int32_t>(modem.Get(mmvari::kRxCarrier, 3)), 700);
}

// The host's own transmit and stop operations: the text with its end mark into fldigi's
// buffer and fldigi switched to transmit; the two stop properties stop fldigi once.
TEST_F(FldigiMmvariModemTest, TheHostsTransmitAndStopReachFldigi) {
  StartReady();
  EXPECT_FALSE(MmvariTransmitting(modem));
  MmvariTransmitText(modem, "CQ TEST\\", 1);
  EXPECT_TRUE(MmvariTransmitting(modem));  // ours waits to go out
  EXPECT_EQ(AnswerAll(), (std::vector<std::string>{"text.add_tx", "main.tx"}));
  EXPECT_NE(Conn().sent.find("<string>CQ TEST^r</string>"), std::string::npos);
  Poll("CQ", "TX");
  ASSERT_EQ(EventsOf(mmvari::kEventTxState).size(), 1u);
  EXPECT_EQ(std::get<std::int32_t>(EventsOf(mmvari::kEventTxState)[0].args[0]), 1);
  MmvariStopTransmit(modem);
  EXPECT_EQ(AnswerAll(), (std::vector<std::string>{"main.abort", "text.clear_tx"}));
  Poll("", "RX");
  EXPECT_FALSE(MmvariTransmitting(modem));
  // The start key without text switches fldigi to transmit.
  modem.Set(mmvari::kTransmitting, true);
  EXPECT_EQ(AnswerAll(), std::vector<std::string>{"main.tx"});
  // fldigi has no CW identification: only the carrier moves to where it was asked.
  MmvariSendCwCall(modem, 800, "JA1ZZZ");
  EXPECT_EQ(AnswerAll(), std::vector<std::string>{"modem.set_carrier"});
  EXPECT_EQ(std::get<std::int32_t>(modem.Get(mmvari::kCwSpeed)), 20);
}

// Received and echoed text reaches the host one character per event; a double-byte
// character whose bytes come in two polls arrives whole.
TEST_F(FldigiMmvariModemTest, ReceivedTextArrivesOneCharacterAtATime) {
  StartReady();
  const std::string kana = "\xE3\x81\x82";
  Poll("CQ " + kana.substr(0, 1));
  EXPECT_EQ(ReceivedText(), "C|Q| |");
  Poll(kana.substr(1) + "A");
  EXPECT_EQ(ReceivedText(), "C|Q| |" + J("あ") + "|A|");
}

// fldigi goes away mid-call: the operator is told once, the handle is 0 and texts are refused
// until fldigi answers again.
TEST_F(FldigiMmvariModemTest, FldigiGoneMidCallIsToldOnceAndSendingIsRefused) {
  StartReady();
  EXPECT_TRUE(MmvariHasHandle(modem));
  EXPECT_EQ(std::get<std::string>(modem.Get(mmvari::kVersionText)), "fldigi 4.1.23");
  timers.Advance(kFldigiPollMs);
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"main.get_trx_state"});
  Conn().Receive("HTTP/1.1 200 OK\r\nContent-length: 300\r\n\r\n<?xml");
  Conn().PeerClose();
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_NE(lost[0].find("went away"), std::string::npos) << lost[0];
  EXPECT_FALSE(MmvariHasHandle(modem));
  EXPECT_FALSE(std::get<bool>(modem.Call(mmvari::kSendText, {std::string("LOST")})));
  // Retried, refused again: not told twice.
  timers.Advance(kFldigiRetryMs);
  Conn().Refuse();
  timers.Advance(kFldigiRetryMs);
  EXPECT_EQ(lost.size(), 1u);
  // fldigi is back.
  NewConnection();
  Conn().Accept();
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"fldigi.version"});
  Conn().Receive(FldigiStringReply("4.1.23"));
  EXPECT_TRUE(MmvariHasHandle(modem));
  EXPECT_TRUE(std::get<bool>(modem.Call(mmvari::kSendText, {std::string("BACK")})));
}

// A link that was never answered: the host opening on it runs, then learns fldigi is missing.
TEST_F(FldigiMmvariModemTest, AStartedLinkHasAHandleUntilFldigiIsFoundMissing) {
  EXPECT_FALSE(MmvariHasHandle(modem));
  modem.Start("127.0.0.1", 7362);
  EXPECT_TRUE(MmvariHasHandle(modem));
  Conn().Refuse();
  EXPECT_FALSE(MmvariHasHandle(modem));
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_NE(lost[0].find("not reachable at 127.0.0.1:7362"), std::string::npos) << lost[0];
  modem.Stop();
  EXPECT_FALSE(MmvariHasHandle(modem));
}

}  // namespace
}  // namespace qbx
