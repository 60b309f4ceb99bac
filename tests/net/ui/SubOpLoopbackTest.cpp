// The two ends of the Sub OP link in one process over real sockets on 127.0.0.1: the main
// operator's server and the sub operator's client, each with a faked station.
#include <gtest/gtest.h>

#include <QApplication>

#include <random>

#include "fakes/RecordingSubOpViews.h"
#include "net/SubOpCodec.h"
#include "platform/Clock.h"
#include "platform/ui/ModuleNet.h"
#include "support/EventLoopWait.h"
#include "support/FakeClusterServer.h"
#include "support/TcpPeer.h"

namespace qbx {
namespace {

using test::PumpUntil;

CQsoData Qso(int n) {
  CQsoData q;
  q.SetCall("K" + std::to_string(n % 10) + "A" + std::string(1, static_cast<char>('A' + n % 26)) +
            std::to_string(n));
  q.SetSent("599");
  q.SetRcvd("59" + std::to_string(n % 100));
  q.SetMode(static_cast<unsigned>(n % 3));
  q.SetBand(static_cast<unsigned>(n % 7));
  // Pairs of QSOs share a second.
  q.SetTime(1700000000 + n / 2);
  q.SetOperator("OP" + std::to_string(n % 4));
  q.SetRemarks("R" + std::to_string(n));
  return q;
}

// The main station: logging a QSO appends it and sends it on, as the view's registration does.
struct MainStation {
  ModuleTcpListenerFactory sockets;
  RecordingSubOpServerView view;
  ManualClock clock;
  SubOpServer server{sockets, view, clock};

  MainStation() {
    server.Init();
    EXPECT_TRUE(server.ListenSubOpServer(0));
  }
  int Port() const { return server.ListeningPort(); }
  void Log(const CQsoData& q) {
    view.log.push_back(q);
    server.SendSubOpQso(q);
  }
};

struct SubStation {
  ModuleTcpClientFactory sockets;
  RecordingSubOpClientView view;
  SubOpClient client{sockets, view};

  void Connect(int port) {
    client.Init();
    client.ConnectSubOpClient("127.0.0.1", port);
  }
};

// Every QSO of the main's log is in the sub's exactly once, and nothing else.
void ExpectSameLog(const QsoList& main, const QsoList& sub) {
  ASSERT_EQ(sub.size(), main.size());
  std::vector<const CQsoData*> a, b;
  for (const CQsoData& q : main) a.push_back(&q);
  for (const CQsoData& q : sub) b.push_back(&q);
  auto byRemarks = [](const CQsoData* x, const CQsoData* y) { return std::string(x->GetRemarks()) < y->GetRemarks(); };
  std::sort(a.begin(), a.end(), byRemarks);
  std::sort(b.begin(), b.end(), byRemarks);
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(*a[i], *b[i]) << a[i]->GetRemarks() << " / " << b[i]->GetRemarks();
  }
}

TEST(SubOpLoopback, QueuedQsoFramesArriveWholeAndInOrderWhenTheReaderResumes) {
  MainStation main;
  SubStation sub;
  sub.Connect(main.Port());
  ASSERT_TRUE(PumpUntil([&] { return main.server.Connected() && sub.client.Connected(); }, 5));
  ASSERT_TRUE(PumpUntil([&] { return main.view.chat.size() > 0; }, 5));
  // No event loop runs while the main logs: the sub reads nothing meanwhile.
  for (int i = 0; i < 1000; ++i) {
    main.Log(Qso(i));
    if (i % 100 == 0) main.server.SendSubOpCall("JA" + std::to_string(i));
  }
  ASSERT_TRUE(PumpUntil([&] { return sub.view.log().size() == 1000; }, 5));
  std::size_t i = 0;
  for (const CQsoData& q : sub.view.log()) EXPECT_EQ(q, Qso(static_cast<int>(i++)));
  EXPECT_EQ(sub.view.callBox, "JA900");
}

// Sits between the two ends and cuts the connection after a chosen number of bytes from the
// main station, the last chunk cut there.
class CuttingRelay {
 public:
  explicit CuttingRelay(int target) : target_(target) {
    subs_.onClient = [this] { Join(); };
  }
  int Port() const { return subs_.port(); }
  // Bytes from the main station after which the current connection is cut (0: never).
  void CutAfter(long long bytes) {
    cutAt_ = bytes;
    forwarded_ = 0;
  }
  int cuts = 0;

 private:
  // Joins the sub operators that came in since the last call to the main station.
  void Join() {
    while (mains_.size() < subs_.clientCount()) {
      test::TcpPeer& sub = subs_.client(mains_.size());
      auto main = std::make_unique<test::TcpPeer>();
      test::TcpPeer& m = *main;
      mains_.push_back(std::move(main));
      if (!m.Connect(target_)) {
        sub.Close();
        continue;
      }
      m.Send(sub.received);
      sub.onBytes = [&m](std::string_view b) { m.Send(b); };
      sub.onEnd = [&m] { m.Close(); };
      m.onEnd = [&sub] { sub.Close(); };
      m.onBytes = [this, &m, &sub](std::string_view b) {
        const auto size = static_cast<long long>(b.size());
        if (cutAt_ > 0 && forwarded_ + size >= cutAt_) {
          sub.Send(b.substr(0, static_cast<std::size_t>(cutAt_ - forwarded_)));
          ++cuts;
          cutAt_ = 0;
          m.Close();
          sub.Close();
          return;
        }
        forwarded_ += size;
        sub.Send(b);
      };
    }
  }

  test::FakeClusterServer subs_;
  std::vector<std::unique_ptr<test::TcpPeer>> mains_;
  int target_;
  long long cutAt_ = 0;
  long long forwarded_ = 0;
};

TEST(SubOpLoopback, CutsAnywhereNeitherLoseNorDoubleAQso) {
  MainStation main;
  SubStation sub;
  CuttingRelay relay(main.Port());
  std::mt19937 random(12345);
  const int kQsos = 10000;
  const int kCuts = 20;
  int logged = 0;
  for (int cut = 0; cut < kCuts; ++cut) {
    // The first cut falls inside the greeting's head; the others anywhere in the stream,
    // mostly inside QS frames of the whole-log reply or of QSOs logged meanwhile.
    relay.CutAfter(cut == 0 ? 3 : 200 + static_cast<long long>(random() % 60000));
    sub.Connect(relay.Port());
    while (relay.cuts == cut && logged < kQsos) {
      main.Log(Qso(logged++));
      if (logged % 20 == 0) QApplication::processEvents();
    }
    ASSERT_TRUE(PumpUntil([&] { return relay.cuts > cut; }, 5)) << cut;
    ASSERT_TRUE(PumpUntil([&] { return !sub.client.Connected() && !main.server.Connected(); }, 5)) << cut;
  }
  while (logged < kQsos) main.Log(Qso(logged++));
  relay.CutAfter(0);
  sub.Connect(relay.Port());
  ASSERT_TRUE(PumpUntil([&] { return sub.view.log().size() >= main.view.log.size(); }, 5));
  test::PumpFor(50);
  ExpectSameLog(main.view.log, sub.view.log());
}

TEST(SubOpLoopback, ASubRebuiltOnItsSavedLogGetsWhatTheMainLoggedMeanwhile) {
  MainStation main;
  QsoList saved;
  {
    SubStation sub;
    sub.Connect(main.Port());
    ASSERT_TRUE(PumpUntil([&] { return sub.client.Connected(); }, 5));
    for (int i = 0; i < 30; ++i) main.Log(Qso(i));
    ASSERT_TRUE(PumpUntil([&] { return sub.view.log().size() == 30; }, 5));
    saved = sub.view.log();
  }
  ASSERT_TRUE(PumpUntil([&] { return !main.server.Connected(); }, 5));
  for (int i = 30; i < 80; ++i) main.Log(Qso(i));
  SubStation again;
  again.view.memory.log = saved;
  again.Connect(main.Port());
  ASSERT_TRUE(PumpUntil([&] { return again.view.log().size() == 80; }, 5));
  test::PumpFor(50);
  ExpectSameLog(main.view.log, again.view.log());
}

TEST(SubOpLoopback, AHostilePeerNeitherCrashesNorBlocksTheNextSubOperator) {
  MainStation main;
  std::mt19937 random(7);
  // Random bytes: the link closes with a message.
  {
    test::TcpPeer peer;
    ASSERT_TRUE(peer.Connect(main.Port()));
    ASSERT_TRUE(PumpUntil([&] { return main.server.Connected(); }, 5));
    std::string junk;
    for (int i = 0; i < 5000; ++i) junk.push_back(static_cast<char>(random()));
    peer.Send(junk);
    ASSERT_TRUE(PumpUntil([&] { return !main.server.Connected(); }, 5));
  }
  // A flood of chat frames, then a head that announces 9999 bytes and never completes: the
  // link stays in step (the frame after the flood is handled) and ends at the read time-out.
  {
    test::TcpPeer peer;
    ASSERT_TRUE(peer.Connect(main.Port()));
    ASSERT_TRUE(PumpUntil([&] { return main.server.Connected(); }, 5));
    std::string flood;
    while (flood.size() < 100000) flood += BuildSubOpChat(false, "flood ");
    flood += BuildSubOpText("MI", "END");
    peer.Send(flood);
    peer.Send("TC:9999");
    ASSERT_TRUE(PumpUntil([&] { return main.view.barMyRst == "END" && main.server.Backlog() == 7; }, 5));
    EXPECT_TRUE(main.server.Connected());
    main.clock.AdvanceMs(kSubOpReadTimeoutMs);
    main.server.Tick();
    EXPECT_FALSE(main.server.Connected());
  }
  SubStation sub;
  sub.Connect(main.Port());
  ASSERT_TRUE(PumpUntil([&] { return sub.client.Connected(); }, 5));
  main.Log(Qso(1));
  ASSERT_TRUE(PumpUntil([&] { return sub.view.log().size() == 1; }, 5));
}

}  // namespace
}  // namespace qbx
