// The iambic paddle on rig 1's serial CW port (a fake port: CTS the dot contact, DSR the dash
// contact), sampled every 20 ms on a virtual clock, keyed through the software keyer: the
// element timing, the alternation of both contacts, the latched dot during a dash, the PTT
// lead, and the decoding for the CW monitor.
#include "keying/SerialPaddle.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "fakes/FakeSerialPort.h"
#include "keying/KeyerRig.h"
#include "keying/SerialKeyPath.h"
#include "ports/ActiveRig.h"

namespace qbx {
namespace {

struct PaddleRig {
  explicit PaddleRig(int txDelay = 0, bool monitorOpen = true) {
    com3 = ports.Add("COM3");
    SerialKeySettings set;
    set.com = {3, 0, 0, 0};
    serial = std::make_unique<SerialKeyPath>(ports, active, set, [] { return false; }, [] { return false; });
    serial->OpenCwPort(1);
    CwKeyerSettings ks = PlainKeyerSettings();
    ks.txDelay = txDelay;
    keyer.Make(ks);
    paddle = std::make_unique<SerialPaddle>(keyer.timers, keyer.queue, *keyer.keyer,
                                            [this](bool& cts, bool& dsr) { return serial->ReadPaddle(cts, dsr); });
    paddle->SetSettings(PaddleSettings{true, 5, txDelay, 1});
    paddle->SetMonitorOpen(monitorOpen);
    paddle->SetGuiTargets([this] { ++touches; },
                          [this](const std::string& text) { shown[keyer.clock.NowMs() - origin] += text; }, {});
    origin = keyer.clock.NowMs();
    keyer.path.Start();
    paddle->StartPaddlePolling();
  }
  ~PaddleRig() { paddle.reset(); }
  // Runs the clock to `t` ms after the start, a millisecond at a time, the GUI thread along.
  void RunTo(std::int64_t t) {
    while (keyer.clock.NowMs() - origin < t) {
      keyer.timers.Advance(1);
      keyer.queue.Pump();
    }
  }
  // The contacts from `t` on.
  void Contacts(std::int64_t t, bool dot, bool dash) {
    RunTo(t);
    com3->cts = dot;
    com3->dsr = dash;
  }
  std::string Keys() const {
    std::string s;
    for (char c : keyer.path.Trace())
      if (c != 'P') s += c;
    return s;
  }

  test::FakePortFactory ports;
  std::shared_ptr<test::FakeSerialPort::Shared> com3;
  ActiveRig active;
  std::unique_ptr<SerialKeyPath> serial;
  KeyerRig keyer;
  std::unique_ptr<SerialPaddle> paddle;
  std::int64_t origin = 0;
  int touches = 0;
  std::map<std::int64_t, std::string> shown;  // what the monitor was given, by time
};

TEST(SerialPaddle, DotThenDashKeysAAndTheMonitorShowsItAndABlank) {
  PaddleRig r;
  r.Contacts(0, true, false);
  r.Contacts(30, false, true);  // the dot is on its way: the dash is latched
  r.Contacts(150, false, false);
  r.RunTo(1000);
  // Dot 50 down, 50 up, dash 3 × 50 + 50 × 5 / 100 = 152 down, 50 up.
  std::string trace = r.keyer.path.Trace();
  EXPECT_EQ(trace.rfind("K+20 P+20 K-70 K+120 K-272", 0), 0u) << trace;
  // The letter 3 × D after the last key up, a blank 3 × D later; PTT after its tail.
  EXPECT_EQ(r.shown, (std::map<std::int64_t, std::string>{{422, "A"}, {572, " "}}));
  EXPECT_NE(trace.find("P-622"), std::string::npos) << trace;
  EXPECT_EQ(r.touches, 1);
}

TEST(SerialPaddle, BothContactsAlternateAndALatchedDotFollowsTheDash) {
  {
    PaddleRig r;
    r.Contacts(0, true, true);
    r.Contacts(410, false, false);
    r.RunTo(1000);
    // Dot, dash, dot, dash: the dash latched during the last dot is sent.
    EXPECT_EQ(r.Keys(), "K+20 +20 K-70 K+120 K-272 K+322 K-372 K+422 K-574 -924") << r.keyer.path.Trace();
  }
  {
    PaddleRig r;
    r.Contacts(0, false, true);
    r.Contacts(100, true, false);  // a dot touched during the dash
    r.Contacts(130, false, false);
    r.RunTo(1000);
    EXPECT_EQ(r.Keys().rfind("K+20 +20 K-172 K+222 K-272", 0), 0u) << r.keyer.path.Trace();
    EXPECT_EQ(r.shown.begin()->second, "N");
  }
}

TEST(SerialPaddle, PttLeadAndLettersThatDecodeToNothing) {
  {
    PaddleRig r(5);  // TXDELAY 5: PTT 50 ms before the first element
    r.Contacts(0, true, false);
    r.Contacts(30, false, false);
    r.RunTo(1000);
    EXPECT_EQ(r.keyer.path.Trace().rfind("P+20 K+70 K-120", 0), 0u) << r.keyer.path.Trace();
    EXPECT_EQ(r.shown.begin()->second, "E");
  }
  {
    PaddleRig r;  // seven dots match no character: only the word space follows
    r.Contacts(0, true, false);
    r.Contacts(650, false, false);
    r.RunTo(2000);
    EXPECT_EQ(r.shown, (std::map<std::int64_t, std::string>{{970, " "}}));
  }
  {
    PaddleRig r(0, false);  // the monitor is closed: nothing is decoded
    r.Contacts(0, true, false);
    r.Contacts(30, false, false);
    r.RunTo(1000);
    EXPECT_EQ(r.keyer.path.Trace().rfind("K+20 P+20 K-70", 0), 0u);
    EXPECT_TRUE(r.shown.empty());
    EXPECT_EQ(r.paddle->DecodeBuffer(), "");
  }
}

TEST(SerialPaddle, ATouchStopsTheMessageBeingSentAndAnUnreadableStatusStopsTheKeyer) {
  PaddleRig r;
  r.keyer.keyer->StartCwSend("TEST", 0);
  r.Contacts(5, true, false);
  r.Contacts(30, false, false);
  r.RunTo(400);
  EXPECT_EQ(r.keyer.keyer->IsSending(), 0);
  EXPECT_EQ(r.touches, 1);
  // The message's T (key down at 0) is cut at the paddle's dot.
  EXPECT_EQ(r.Keys().rfind("K+0 +0 K-20 K+20 K-70", 0), 0u) << r.keyer.path.Trace();
  r.com3->refuseModemLines = true;
  r.RunTo(600);  // each poll stops the keyer; nothing crashes
  EXPECT_EQ(r.keyer.keyer->IsSending(), 0);
}

}  // namespace
}  // namespace qbx
