// The WinKeyer link against a simulated WinKeyer on a pseudo-terminal: the handshake per
// firmware, the settings after it, the received bytes, the idle poll, PTT and the close.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "fakes/FakeWinKeyer.h"
#include "keying/WinKeyerLink.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "support/ByteString.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

using test::Bytes;

// Notes the link's events in order. Echoed characters are kept apart because the tests use them as
// a marker: received bytes are handled in order, so once an echo has arrived, everything sent
// before it has been dealt with.
struct RecordingEvents : IWinKeyerEvents {
  void OnWinKeyerBreakIn() override { seen.push_back("break-in"); }
  void OnWinKeyerButton(int action) override { seen.push_back("button " + std::to_string(action)); }
  void OnWinKeyerKnob(int dot) override { seen.push_back("knob " + std::to_string(dot)); }
  void OnWinKeyerEcho(char c) override { echo.push_back(c); }
  std::vector<std::string> seen;
  std::string echo;
};

// The link on the test thread as the GUI thread.
struct Harness {
  test::FakeWinKeyer keyer;
  TempFolder dir;
  IniStore ini;
  // Nothing queued runs until Pump is called and no timer fires until Advance, so a test decides
  // when the link moves on. The keyer and the link's reader run in real time beside it.
  TestMessageQueue queue;
  ManualClock clock;
  ManualTimerService timers{clock};
  ScriptedMessageBox box;
  // Created in the constructor's body, since the factory needs the ini and the ini gets its path
  // only there.
  std::unique_ptr<TermiosPortFactory> ports;
  std::unique_ptr<WinKeyerLink> link;
  RecordingEvents events;
  int rig = 1;

  Harness() {
    // COM4 is mapped to the simulated keyer's device path, which is new for each keyer.
    dir.Write("q.ini", "[SerialPorts]\r\nCOM4=" + keyer.DevicePath() + "\r\n");
    ini.SetPath(dir.File("q.ini"));
    ports = std::make_unique<TermiosPortFactory>(ini);
    link = std::make_unique<WinKeyerLink>(*ports, queue, timers, box);
    link->SetEvents(&events);
    link->SetActiveRigSource([this] { return rig; });
    link->SetDotSource([] { return 50; });
  }
  // events and rig are declared after link and so are destroyed before it. Closing here stops the
  // reader while they still exist.
  ~Harness() { link->CloseWinKeyer(); }
  // The start-up's order: port, handshake, settings at once; then the settle passes.
  bool Open() {
    if (!link->OpenWinKeyerPort("COM4")) return false;
    link->OpenWinKeyer();
    // The settings are asked for before the handshake is through and must reach the keyer after
    // it.
    link->WinKeyerApplySettings();
    timers.Advance(100);
    // A failed handshake closes the port, so waiting for Ready alone would run to the time-out.
    // The last test tells the two outcomes apart.
    return PumpUntil([&] { return link->Ready() || !link->IsOpen(); }) && link->Ready();
  }
  bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
    for (int i = 0; i < timeoutMs; ++i) {
      queue.Pump();
      if (done()) return true;
      // A real sleep, as the bytes travel through a real terminal and a reader thread that the
      // manual clock does not move.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    queue.Pump();
    return done();
  }
  // The commands after the handshake, once `bytes` has arrived.
  std::string After(const std::string& bytes) {
    EXPECT_TRUE(keyer.WaitFor(bytes, 15000));
    const std::string all = keyer.CommandBytes();
    const std::string open = Bytes({0x00, 0x04, 0x55, 0x00, 0x02});  // the nulls are left out
    // The handshake is cut off only if it is there. After ClearReceived the bytes have no such
    // prefix and come back whole.
    return all.rfind(open, 0) == 0 ? all.substr(open.size()) : all;
  }
};

const std::string kApplyRig1 = Bytes(
    {0x1D, 0x00, 0x10, 0x05, 0x01, 0x05, 0x05, 0x0C, 0x30, 0xFF, 0x02, 0x18, 0x17, 0x32, 0x09, 0x07, 0x04, 0x05, 0x14});

TEST(WinKeyerLink, HandshakeAndSettingsPerFirmware) {
  struct Case {
    int version;
    std::string afterOpen;
  };
  // Version 23 gets 00 0B before the knob range and 0E 44 after it; version 10 gets the range
  // alone. The settings then differ in one byte, 07 against 05 behind the last 09.
  const Case cases[] = {
      {23, Bytes({0x00, 0x0B, 0x05, 0x0C, 0x30, 0xFF, 0x0E, 0x44}) + kApplyRig1},
      {10, Bytes({0x05, 0x0C, 0x30, 0xFF}) + Bytes({0x1D, 0x00, 0x10, 0x05, 0x01, 0x05, 0x05, 0x0C, 0x30, 0xFF, 0x02,
                                                    0x18, 0x17, 0x32, 0x09, 0x05, 0x04, 0x05, 0x14})},
  };
  for (const Case& c : cases) {
    Harness h;
    ASSERT_TRUE(h.keyer.ok());
    h.keyer.SetVersion(static_cast<std::uint8_t>(c.version));
    ASSERT_TRUE(h.Open()) << c.version;
    EXPECT_EQ(h.link->Version(), c.version);
    // 04 05 14 closes the settings for both versions, so waiting for it means that the whole
    // sequence has arrived.
    EXPECT_EQ(h.After(Bytes({0x04, 0x05, 0x14})), c.afterOpen) << c.version;
    // Three null commands, the echo test with 55, then the host open. The open follows only when
    // 55 has come back.
    EXPECT_EQ(h.keyer.AllReceived().substr(0, 8), Bytes({0x13, 0x13, 0x13, 0x00, 0x04, 0x55, 0x00, 0x02}));
    EXPECT_TRUE(h.box.shown().empty());
  }
}

TEST(WinKeyerLink, NoWinKeyerAnswersClosesThePortWithItsMessage) {
  // 0x54 is one off the 0x55 that was sent, so any answer at all is not enough.
  for (int echo : {-1, 0x54}) {  // silence, a wrong answer
    Harness h;
    if (echo < 0) h.keyer.SetAnswering(false);
    else h.keyer.SetEchoAnswer(echo);
    EXPECT_FALSE(h.Open());
    EXPECT_FALSE(h.link->IsOpen());
    EXPECT_EQ(h.link->RunningReaderCount(), 0);
    ASSERT_EQ(h.box.shown().size(), 1u);
    EXPECT_EQ(h.box.shown()[0].text, J("Winkeyerが見つかりません"));
    EXPECT_EQ(h.box.shown()[0].flags, MB_OK | MB_ICONEXCLAMATION);
  }
}

TEST(WinKeyerLink, AnUnpluggedKeyerIsClosedAndToldOnce) {
  Harness h;
  ASSERT_TRUE(h.Open());
  std::vector<std::string> lost;
  h.link->SetPortLostHandler([&](const std::string& com) { lost.push_back(com); });
  h.keyer.Unplug();
  ASSERT_TRUE(h.PumpUntil([&] { return !lost.empty(); }, 5000));
  EXPECT_EQ(lost, std::vector<std::string>{"COM4"});
  EXPECT_FALSE(h.link->IsOpen());
  EXPECT_EQ(h.link->RunningReaderCount(), 0);
  EXPECT_TRUE(h.box.shown().empty());  // no modal box
  // No more polling: a wait for the idle keyer ends at once.
  bool idle = false;
  // The callback must still come when there is no keyer to ask, or a sender waiting for it would
  // hang.
  h.link->PollKeyerIdle([&] { idle = true; });
  EXPECT_TRUE(idle);
  // Extra passes give a second loss notice the chance to show up before the count is checked.
  for (int i = 0; i < 20; ++i) h.queue.Pump();
  EXPECT_EQ(lost.size(), 1u);
}

// Ctrl+P after an unplug: nothing while the keyer is still away, then the start-up's steps
// once it is back on the same port name; a reset forgets the loss.
TEST(WinKeyerLink, ALostPortOpensAgainWhenTheKeyerIsBack) {
  Harness h;
  EXPECT_FALSE(h.link->ReopenLostPort());  // nothing lost
  ASSERT_TRUE(h.Open());
  h.keyer.Unplug();
  ASSERT_TRUE(h.PumpUntil([&] { return h.link->IsLost(); }, 5000));
  h.dir.Write("q.ini", "[SerialPorts]\r\nCOM4=/nonexistent/tty\r\n");
  // The file was rewritten without going through the store, so the path is set again before the
  // port is looked up.
  h.ini.SetPath(h.dir.File("q.ini"));
  EXPECT_FALSE(h.link->ReopenLostPort());
  // A failed attempt keeps the loss remembered, so the operator can try again later.
  EXPECT_TRUE(h.link->IsLost());

  test::FakeWinKeyer back;
  h.dir.Write("q.ini", "[SerialPorts]\r\nCOM4=" + back.DevicePath() + "\r\n");
  h.ini.SetPath(h.dir.File("q.ini"));
  // This one call repeats port, handshake and settings; the test adds only the settle time and the
  // pumping.
  ASSERT_TRUE(h.link->ReopenLostPort());
  EXPECT_FALSE(h.link->IsLost());
  h.timers.Advance(100);
  ASSERT_TRUE(h.PumpUntil([&] { return h.link->Ready(); }));
  EXPECT_EQ(h.link->RunningReaderCount(), 1);
  EXPECT_TRUE(h.box.shown().empty());
  // back is declared after h and is destroyed first, so the link is closed while its keyer still
  // exists.
  h.link->CloseWinKeyer();
}

TEST(WinKeyerLink, UnlistedPortDoesNotOpen) {
  Harness h;
  EXPECT_FALSE(h.link->OpenWinKeyerPort("COM9"));
  EXPECT_FALSE(h.link->IsOpen());
}

TEST(WinKeyerLink, ReceivedBytesPerFirmware) {
  for (int version : {23, 10}) {
    Harness h;
    h.keyer.SetVersion(static_cast<std::uint8_t>(version));
    WinKeyerSettings s;
    s.buttons[0] = kWkButtonCq;
    s.buttons[3] = kWkButtonTu;
    s.speedChange = 1;
    s.speedL = 10;
    h.link->SetSettings(s);
    ASSERT_TRUE(h.Open());
    h.After(Bytes({0x04, 0x05, 0x14}));
    // In order: break-in, two pushbuttons, the knob and two echoes. The knob value is 10 above
    // speedL 10, so 20 WPM, and 1200 / 20 = 60 ms. Version 10 has no pushbutton reports and passes
    // over C9 and D8.
    h.keyer.Send(Bytes({0xC6, 0xC9, 0xD8, 0x8A}) + "CQ");
    ASSERT_TRUE(h.PumpUntil([&] { return h.events.echo == "CQ"; }));
    const std::vector<std::string> wk2 = {"break-in", "button 4", "button 9", "knob 60"};
    const std::vector<std::string> wk1 = {"break-in", "knob 60"};
    EXPECT_EQ(h.events.seen, version >= 20 ? wk2 : wk1) << version;
  }
}

TEST(WinKeyerLink, KnobFollowsOnlyWithSpeedChangeAndAUsableValue) {
  Harness h;
  WinKeyerSettings s;
  s.speedChange = 1;
  s.speedL = 0;
  h.link->SetSettings(s);
  ASSERT_TRUE(h.Open());
  // Knob value 0 on a lowest speed of 0 gives no usable speed. The second half sends a usable
  // value with speedChange off. X and Y show that each knob byte was really handled.
  h.keyer.Send(Bytes({0x80}) + "X");
  ASSERT_TRUE(h.PumpUntil([&] { return h.events.echo == "X"; }));
  s.speedChange = 0;
  h.link->SetSettings(s);
  h.keyer.Send(Bytes({0x8A}) + "Y");
  ASSERT_TRUE(h.PumpUntil([&] { return h.events.echo == "XY"; }));
  EXPECT_TRUE(h.events.seen.empty());
}

TEST(WinKeyerLink, MessageBytesAndIdlePoll) {
  Harness h;
  ASSERT_TRUE(h.Open());
  h.After(Bytes({0x04, 0x05, 0x14}));
  h.keyer.ClearReceived();
  h.keyer.SetBusy(true);
  h.link->ClearBuffer();
  h.link->SendMessage("cq test^", 5, WinKeyerTextSpeeds{50, 50, 50, 70});
  int idle = 0;
  h.link->PollKeyerIdle([&] { ++idle; });
  ASSERT_TRUE(h.keyer.WaitFor(Bytes({0x15})));
  // Busy (and the echoes) keep the request going.
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    h.queue.Pump();
    // The next status request hangs on a timer, so the manual clock has to move or the poll would
    // stand still and the check would prove nothing.
    h.timers.Advance(10);
  }
  EXPECT_EQ(idle, 0);
  h.keyer.SetBusy(false);
  ASSERT_TRUE(h.PumpUntil([&] {
    h.timers.Advance(10);
    return idle == 1;
  }));
  const std::string sent = h.keyer.CommandBytes();
  // 0A clears the buffer, 10 05 carries the 5 passed to SendMessage, 1C 18 comes from the ^ and 15
  // is the first status request. Only 13 bytes are compared because the number of later requests
  // varies.
  EXPECT_EQ(sent.substr(0, 13), Bytes({0x0A, 0x10, 0x05}) + "CQ TEST" + Bytes({0x1C, 0x18, 0x15}));
}

TEST(WinKeyerLink, UnansweredStatusRequestAsksAgainAfterTheTimeOut) {
  Harness h;
  ASSERT_TRUE(h.Open());
  h.After(Bytes({0x04, 0x05, 0x14}));
  h.keyer.SetAnswerStatus(false);
  h.keyer.ClearReceived();
  int idle = 0;
  h.link->PollKeyerIdle([&] { ++idle; });
  ASSERT_TRUE(h.keyer.WaitFor(Bytes({0x15})));
  // The reader's time-out notice, then 100 ms later the next request.
  ASSERT_TRUE(h.PumpUntil([&] { return h.timers.NextDue().has_value(); }));
  h.keyer.SetAnswerStatus(true);
  h.timers.Advance(100);
  ASSERT_TRUE(h.PumpUntil([&] { return idle == 1; }));
}

TEST(WinKeyerLink, PttForVoiceAndTheCloseAtShutDown) {
  Harness h;
  ASSERT_TRUE(h.Open());
  h.After(Bytes({0x04, 0x05, 0x14}));
  h.keyer.ClearReceived();
  h.link->ExternalPttOn();
  EXPECT_EQ(h.link->PttCtl(), 0);
  h.link->ExternalPttOff(1);
  EXPECT_EQ(h.link->PttCtl(), 1);
  // Voice PTT takes the lowest bit out of the pin setting, 07 to 06, before keying with 18 01.
  // Releasing goes the other way round: 18 00 first, then 07 again.
  EXPECT_EQ(h.After(Bytes({0x18, 0x00, 0x09, 0x07})), Bytes({0x09, 0x06, 0x18, 0x01, 0x18, 0x00, 0x09, 0x07}));
  h.keyer.ClearReceived();
  h.link->CloseWinKeyer();
  EXPECT_FALSE(h.link->IsOpen());
  EXPECT_EQ(h.link->RunningReaderCount(), 0);
  EXPECT_TRUE(h.keyer.WaitFor(Bytes({0x00, 0x03})));
}

TEST(WinKeyerLink, SendersWaitForTheHandshakeAndTheCloseEndsWaits) {
  // The test never pumps or advances, so the handshake stays unfinished throughout.
  Harness h;
  ASSERT_TRUE(h.link->OpenWinKeyerPort("COM4"));
  h.link->OpenWinKeyer();
  int idle = 0;
  h.link->PollKeyerIdle([&] { ++idle; });
  h.link->ClearBuffer();  // before the handshake: nothing
  h.link->CloseWinKeyer();
  EXPECT_EQ(idle, 1);
  EXPECT_TRUE(h.keyer.WaitFor(Bytes({0x00, 0x03})));
  // Only the host close went out: the early ClearBuffer left no 0A, and the pending wait was ended
  // by the close and not by an answer.
  EXPECT_EQ(h.keyer.AllReceived(), Bytes({0x00, 0x03}));
}

}  // namespace
}  // namespace qbx
