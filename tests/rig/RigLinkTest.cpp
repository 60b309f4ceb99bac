// The rig links against fake radios on pseudo-terminals (and in-memory ports for the modem
// lines): port set-up, start-up and shut-down commands, a shared CI-V bus, open errors, the
// reply flags and waits, and restarts while the radios keep talking.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "fakes/FakeRadio.h"
#include "fakes/FakeSerialPort.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "rig/RigLink.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr int kIc7300 = 65, kIc7610 = 67, kIc756Pro3 = 22, kFt847 = 47, kKenwood = 55, kKenwoodNew = 57,
              kJst245 = 43, kFt991 = 62;

struct Frame {
  int portRig;
  std::string bytes;
};

class RecordingSink : public IRigReplySink {
 public:
  bool OnRigFrame(int portRig, RigFamily, int, const std::string& frame) override {
    frames.push_back({portRig, frame});
    return true;
  }
  std::vector<Frame> frames;
};

// The link on the test thread as the GUI thread, with real ports or fake ones.
struct Harness {
  TempFolder dir;
  IniStore ini;
  TestMessageQueue queue;
  ManualClock clock;
  ManualTimerService timers{clock};
  ScriptedMessageBox box;
  RigModelTable models;
  std::unique_ptr<ISerialPortFactory> ports;
  std::unique_ptr<RigLink> link;
  RecordingSink sink;

  // settings: the lines of the settings file.
  explicit Harness(const std::string& settings, std::unique_ptr<ISerialPortFactory> factory = nullptr) {
    dir.Write("q.ini", settings);
    ini.SetPath(dir.File("q.ini"));
    ports = factory ? std::move(factory) : std::make_unique<TermiosPortFactory>(ini);
    link = std::make_unique<RigLink>(models, *ports, queue, timers, box);
    link->SetReplySink(&sink);
  }
  void Start() { link->Start(ReadRigLinkSettings(ini)); }
  // Delivers posted messages until the condition holds (at most timeoutMs of real time).
  bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    for (int i = 0; i < timeoutMs; ++i) {
      queue.Pump();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    queue.Pump();
    return done();
  }
};

std::string Rig(int n, int model, int com, int baud = 1) {
  return "[RIG" + std::to_string(n) + "]\r\nTX=" + std::to_string(model) + "\r\nCOM=" + std::to_string(com) +
         "\r\nBaud=" + std::to_string(baud) + "\r\n";
}
std::string Port(int com, const std::string& device) {
  return "[SerialPorts]\r\nCOM" + std::to_string(com) + "=" + device + "\r\n";
}

TEST(RigLink, KenwoodNewOpensWithItsLineSettingsAndSendsItsReportCommands) {
  test::FakeRadio radio;
  Harness h("[RIGCTL]\r\nONOFF=1\r\nKenwoodGet=0\r\n" + Rig(1, kKenwoodNew, 3, 2) + Port(3, radio.DevicePath()));
  h.Start();
  ASSERT_TRUE(h.link->IsOpen(1));
  EXPECT_TRUE(h.box.shown().empty());
  EXPECT_EQ(radio.Baud(), 4800);
  EXPECT_EQ(radio.StopBits(), 2);
  EXPECT_TRUE(radio.RtsCts());
  EXPECT_TRUE(radio.WaitFor("AI2;"));
  EXPECT_EQ(h.link->RunningReaderCount(), 1);
  h.link->Close();
  EXPECT_TRUE(radio.WaitFor("AI2;AI0;"));
  EXPECT_EQ(h.link->RunningReaderCount(), 0);
  EXPECT_EQ(h.link->OpenPortCount(), 0);
  EXPECT_FALSE(h.link->IsOpen(1));
}

std::vector<std::string> Writes(const std::shared_ptr<test::FakeSerialPort::Shared>& port) {
  std::lock_guard<std::mutex> g(port->lock);
  std::vector<std::string> out;
  for (const std::string& line : port->lines) {
    if (line.rfind("write ", 0) == 0) out.push_back(line.substr(6));
  }
  return out;
}

TEST(RigLink, StartupAndShutdownCommandsPerFamilyAndSwitch) {
  struct Case {
    const char* what;
    std::string settings;
    std::string configure;  // the line settings chosen
    std::vector<std::string> atStart;
    std::vector<std::string> atEnd;  // everything written, shut-down included
  };
  const Case cases[] = {
      {"IC-756PRO III", Rig(1, kIc756Pro3, 4), "configure 1200 1",
       {std::string("\xFE\xFE\x6E\xE0\x1A\x05\x42\x01\xFD", 9)}, {std::string("\xFE\xFE\x6E\xE0\x1A\x05\x42\x01\xFD", 9)}},
      {"IC-756PRO III polled", "IcomGet=1\r\n" + Rig(1, kIc756Pro3, 4), "configure 1200 1", {}, {}},
      {"IC-7300", Rig(1, kIc7300, 4, 2), "configure 4800 1", {}, {}},
      {"FT-847", Rig(1, kFt847, 4, 2), "configure 4800 2", {std::string(5, '\0')}, {std::string(5, '\0')}},
      {"Kenwood", Rig(1, kKenwood, 4, 2), "configure 4800 2 rtscts", {"AI1;"}, {"AI1;", "AI0;"}},
      {"Kenwood polled", "KenwoodGet=1\r\n" + Rig(1, kKenwoodNew, 4, 3), "configure 9600 1 rtscts", {}, {"AI0;"}},
      {"JST-245", Rig(1, kJst245, 4, 5), "configure 4800 1", {"I1\r"}, {"I1\r", "H0\r"}},
      {"FT-991", Rig(1, kFt991, 4, 2), "configure 4800 2 rtscts", {"AI1;"}, {"AI1;", "AI0;"}},
  };
  for (const Case& c : cases) {
    auto factory = std::make_unique<test::FakePortFactory>();
    auto port = factory->Add("COM4");
    Harness h("[RIGCTL]\r\nONOFF=1\r\n" + c.settings, std::move(factory));
    h.Start();
    ASSERT_TRUE(h.link->IsOpen(1)) << c.what;
    {
      std::lock_guard<std::mutex> g(port->lock);
      ASSERT_FALSE(port->lines.empty()) << c.what;
      EXPECT_EQ(port->lines.front(), c.configure) << c.what;
    }
    EXPECT_EQ(Writes(port), c.atStart) << c.what;
    h.link->Close();
    EXPECT_EQ(Writes(port), c.atEnd) << c.what;
  }
}

TEST(RigLink, RigControlOffOpensNothing) {
  auto factory = std::make_unique<test::FakePortFactory>();
  factory->Add("COM4");
  auto* f = factory.get();
  Harness h("[RIGCTL]\r\nONOFF=0\r\n" + Rig(1, kKenwood, 4, 2), std::move(factory));
  h.Start();
  EXPECT_FALSE(h.link->IsOpen(1));
  EXPECT_TRUE(f->opened.empty());
  h.link->Close();
}

TEST(RigLink, SecondRigOnTheSameBusSharesThePortAndItsReader) {
  test::FakeRadio radio;
  Harness h("[RIGCTL]\r\nONOFF=1\r\n" + Rig(1, kIc7300, 3, 2) + Rig(2, kIc7610, 3, 2) + Port(3, radio.DevicePath()));
  h.Start();
  EXPECT_TRUE(h.box.shown().empty());
  EXPECT_EQ(h.link->OpenPortCount(), 1);
  EXPECT_EQ(h.link->RunningReaderCount(), 1);
  EXPECT_TRUE(h.link->IsOpen(2));
  EXPECT_FALSE(h.link->HasOwnPort(2));
  // A request for rig 2 goes out on rig 1's port with rig 2's address ...
  EXPECT_EQ(h.link->IcomAddress(1, false), 0x98);
  EXPECT_TRUE(h.link->Write(1, IcomReadFrequencyRequest(h.link->IcomAddress(1, false))));
  EXPECT_FALSE(h.link->Write(2, IcomReadFrequencyRequest(0x98)));  // rig 2's own port: none
  EXPECT_TRUE(radio.WaitFor(std::string("\xFE\xFE\x98\xE0\x03\xFD", 6)));
  // ... and its reply comes back through rig 1's reader, from rig 2's address.
  radio.Send(std::string("\xFE\xFE\xE0\x98\x03\x00\x50\x02\x14\x00\xFD", 11));
  ASSERT_TRUE(h.PumpUntil([&] { return !h.sink.frames.empty(); }));
  EXPECT_EQ(h.sink.frames[0].portRig, 1);
  EXPECT_EQ(h.sink.frames[0].bytes, std::string("\xE0\x98\x03\x00\x50\x02\x14\x00\xFD", 9));
  h.link->Close();
}

TEST(RigLink, OpenErrorsAreShownAndTheOtherRigKeepsRunning) {
  struct Case {
    std::string cw;  // [CW] lines
    std::string text;
  };
  const Case cases[] = {
      {"", "リグ 1 COM5 port open error"},
      {"[CW]\r\nCW_PORT=1\r\nCOM=5\r\n", "リグ 1 COM5 port open error\r\nCW用にCOMポートが使われています"},
      {"[CW]\r\nCW_PORT=3\r\nCOM=5\r\n", "リグ 1 COM5 port open error\r\nCW用にCOMポートが使われています"},
      {"[CW]\r\nCW_PORT=2\r\nCOM=5\r\n", "リグ 1 COM5 port open error"},
      {"[CW]\r\nCW_PORT=1\r\nCOM=6\r\n", "リグ 1 COM5 port open error"},
  };
  for (const Case& c : cases) {
    auto factory = std::make_unique<test::FakePortFactory>();
    factory->Add("COM6");
    auto* f = factory.get();
    Harness h("[RIGCTL]\r\nONOFF=1\r\n" + Rig(1, kKenwood, 5, 2) + Rig(2, kKenwood, 6, 2) + c.cw, std::move(factory));
    h.Start();
    ASSERT_EQ(h.box.shown().size(), 1u) << c.cw;
    EXPECT_EQ(h.box.shown()[0].text, J(c.text)) << c.cw;
    EXPECT_EQ(h.box.shown()[0].caption, "Error");
    // A port the system does not list is not even tried.
    EXPECT_EQ(f->opened, std::vector<std::string>{"COM6"}) << c.cw;
    EXPECT_FALSE(h.link->IsOpen(1));
    EXPECT_TRUE(h.link->IsOpen(2));
    EXPECT_FALSE(h.link->Write(1, KenwoodInfoRequest()));
    EXPECT_TRUE(h.link->Write(2, KenwoodInfoRequest()));
    h.link->Close();
  }
}

TEST(RigLink, APortThatGoesAwayIsClosedToldOnceAndReopenedOnRequest) {
  auto factory = std::make_unique<test::FakePortFactory>();
  auto port = factory->Add("COM3");
  Harness h("[RIGCTL]\r\nONOFF=1\r\n" + Rig(1, kKenwood, 3, 2) + Rig(2, kKenwood, 3, 2), std::move(factory));
  std::vector<std::pair<int, int>> lost;
  h.link->SetPortLostHandler([&](int rig, int com) { lost.emplace_back(rig, com); });
  h.Start();
  ASSERT_TRUE(h.link->IsOpen(1));
  ASSERT_TRUE(h.link->IsOpen(2));  // on rig 1's bus
  EXPECT_FALSE(h.link->IsLost(1));

  port->gone = true;
  ASSERT_TRUE(h.PumpUntil([&] { return !lost.empty(); }, 2000));
  EXPECT_EQ(lost, (std::vector<std::pair<int, int>>{{1, 3}}));
  EXPECT_FALSE(h.link->IsOpen(1));
  EXPECT_FALSE(h.link->IsOpen(2));
  EXPECT_EQ(h.link->LostCom(1), 3);
  EXPECT_EQ(h.link->RunningReaderCount(), 0);
  EXPECT_TRUE(h.box.shown().empty());  // no modal box
  EXPECT_FALSE(h.link->Write(1, KenwoodInfoRequest()));
  for (int i = 0; i < 50; ++i) h.queue.Pump();
  EXPECT_EQ(lost.size(), 1u);  // said once

  // Back again: Ctrl+P opens it, with its start-up command.
  port->gone = false;
  EXPECT_TRUE(h.link->ReopenLostRigs());
  EXPECT_TRUE(h.link->IsOpen(1));
  EXPECT_TRUE(h.link->IsOpen(2));
  EXPECT_FALSE(h.link->IsLost(1));
  EXPECT_FALSE(h.link->IsLost(2));
  EXPECT_EQ(h.link->RunningReaderCount(), 1);
  EXPECT_TRUE(h.link->Write(1, KenwoodInfoRequest()));
  EXPECT_FALSE(h.link->ReopenLostRigs());  // nothing lost now
  EXPECT_TRUE(h.box.shown().empty());
  h.link->Close();
}

TEST(RigLink, FlagsFollowFramesIdleNoticesAndWrites) {
  test::FakeRadio radio;
  Harness h("[RIGCTL]\r\nONOFF=1\r\nKenwoodGet=1\r\n" + Rig(1, kKenwood, 3, 2) + Port(3, radio.DevicePath()));
  h.Start();
  ASSERT_TRUE(h.link->IsOpen(1));

  // No answer: about 300 quiet reads end the wait on idle.
  std::vector<RigWaitEnd> ends;
  h.link->Write(1, KenwoodInfoRequest());
  h.link->WaitForRig(1, [&](RigWaitEnd why) { ends.push_back(why); });
  ASSERT_TRUE(h.PumpUntil([&] { return !ends.empty(); }));
  EXPECT_EQ(ends, std::vector<RigWaitEnd>{RigWaitEnd::kIdle});
  EXPECT_TRUE(h.link->IdleFlag(1));
  EXPECT_FALSE(h.link->FrameFlag(1));

  // A flag already set ends a new wait at once; a writer clears both.
  ends.clear();
  h.link->WaitForRig(1, [&](RigWaitEnd why) { ends.push_back(why); });
  EXPECT_EQ(ends, std::vector<RigWaitEnd>{RigWaitEnd::kIdle});
  h.link->Write(1, KenwoodInfoRequest());
  EXPECT_FALSE(h.link->IdleFlag(1));
  EXPECT_FALSE(h.link->FrameFlag(1));

  // An idle notice queued before the write does not end the wait; the answer does.
  h.queue.Pump();
  for (int i = 0; i < 10000 && h.queue.Pending() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_GT(h.queue.Pending(), 0u);  // the quiet line's notice waits in the queue
  radio.OnRequest("FA;", "FA00014025000;");
  ends.clear();
  h.link->Write(1, VfoFrequencyRequest("0"));
  h.link->WaitForRig(1, [&](RigWaitEnd why) { ends.push_back(why); });
  ASSERT_TRUE(h.PumpUntil([&] { return !ends.empty(); }));
  EXPECT_EQ(ends, std::vector<RigWaitEnd>{RigWaitEnd::kFrame});
  EXPECT_TRUE(h.link->FrameFlag(1));
  ASSERT_FALSE(h.sink.frames.empty());
  EXPECT_EQ(h.sink.frames.back().bytes, "FA00014025000;");

  // Closing ends a wait that is still open.
  h.link->Write(1, KenwoodInfoRequest());
  ends.clear();
  h.link->WaitForRig(1, [&](RigWaitEnd why) { ends.push_back(why); });
  h.link->Close();
  EXPECT_EQ(ends, std::vector<RigWaitEnd>{RigWaitEnd::kClosed});
}

TEST(RigLink, YaesuBinaryRepliesAreFramedOnlyAfterTheirRequest) {
  test::FakeRadio radio;
  Harness h("[RIGCTL]\r\nONOFF=1\r\n" + Rig(1, 46, 3, 2) + Port(3, radio.DevicePath()));  // FT-817
  h.Start();
  ASSERT_TRUE(h.link->IsOpen(1));
  // Bytes before any request are dropped (the idle notice shows the reader has read them).
  radio.Send("\x01\x02\x03");
  ASSERT_TRUE(h.PumpUntil([&] { return h.link->IdleFlag(1); }));
  EXPECT_TRUE(h.sink.frames.empty());

  const RigRequest request = YaesuBinaryRequest(*h.link->Model(1));
  const std::string wire(request.bytes.begin(), request.bytes.end());
  radio.OnRequest(wire, std::string("\x00\x70\x25\x50\x01\x99", 6));
  for (int round = 0; round < 2; ++round) {
    std::vector<RigWaitEnd> ends;
    h.link->Write(1, request);
    h.link->WaitForRig(1, [&](RigWaitEnd why) { ends.push_back(why); });
    ASSERT_TRUE(h.PumpUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector<RigWaitEnd>{RigWaitEnd::kFrame});
    ASSERT_EQ(h.sink.frames.size(), static_cast<std::size_t>(round + 1));
    // Five bytes; the sixth came while the frame was handed over and is ignored.
    EXPECT_EQ(h.sink.frames.back().bytes, std::string("\x00\x70\x25\x50\x01", 5));
    // The line goes quiet after the sixth byte: the reader has read (and ignored) it before
    // the next request, which would otherwise take a byte still on its way as its first.
    ASSERT_TRUE(h.PumpUntil([&] { return h.link->IdleFlag(1); }));
  }
  h.link->Close();
}

TEST(RigLink, PausesRunOnTheLinksOwnTimers) {
  Harness h("[RIGCTL]\r\nONOFF=0\r\n");
  std::vector<int> ran;
  h.link->After(100, [&] { ran.push_back(1); });
  h.link->After(5, [&] { ran.push_back(2); });
  h.timers.Advance(10);
  EXPECT_EQ(ran, std::vector<int>{2});
  h.timers.Advance(100);
  EXPECT_EQ(ran, (std::vector<int>{2, 1}));
  h.timers.Advance(1000);
  EXPECT_EQ(ran.size(), 2u);  // one shot each
}

TEST(RigLink, PortWithoutModemLinesStillCarriesCat) {
  auto factory = std::make_unique<test::FakePortFactory>();
  auto port = factory->Add("COM4");
  port->refuseModemLines = true;
  Harness h("[RIGCTL]\r\nONOFF=1\r\nFlowControl=1\r\nRIG_DTR_ON1=1\r\n" + Rig(1, kFt991, 4, 2), std::move(factory));
  h.Start();
  ASSERT_TRUE(h.link->IsOpen(1));
  {
    std::lock_guard<std::mutex> g(port->lock);
    EXPECT_EQ(port->lines[0], "configure 4800 2");  // FlowControl 1: no handshake
    EXPECT_NE(std::find(port->lines.begin(), port->lines.end(), "dtr refused"), port->lines.end());
  }
  EXPECT_EQ(Writes(port), std::vector<std::string>{"AI1;"});
  bool cts = false;
  EXPECT_FALSE(h.link->Port(1)->SetDtr(true));
  EXPECT_FALSE(h.link->Port(1)->GetCts(cts));
  h.link->Close();

  // With the lines there, DTR and RTS follow RIG_DTR_ON1.
  auto factory2 = std::make_unique<test::FakePortFactory>();
  auto port2 = factory2->Add("COM4");
  Harness h2("[RIGCTL]\r\nONOFF=1\r\nFlowControl=1\r\nRIG_DTR_ON1=1\r\n" + Rig(1, kFt991, 4, 2), std::move(factory2));
  h2.Start();
  {
    std::lock_guard<std::mutex> g(port2->lock);
    EXPECT_NE(std::find(port2->lines.begin(), port2->lines.end(), "dtr 1"), port2->lines.end());
    EXPECT_NE(std::find(port2->lines.begin(), port2->lines.end(), "rts 1"), port2->lines.end());
  }
  h2.link->Close();
}

TEST(RigLink, RestartsAndShutdownsWhileTheRadiosKeepTalking) {
  test::FakeRadio radioA, radioB;
  Harness h("[RIGCTL]\r\nONOFF=1\r\nKenwoodGet=1\r\n" + Rig(1, kKenwood, 3, 2) + Rig(2, kKenwood, 4, 2) +
            Port(3, radioA.DevicePath()) + "COM4=" + radioB.DevicePath() + "\r\n");
  radioA.StartStreaming("FA00014025000;", 1);
  radioB.StartStreaming("FB00007025000;", 1);
  for (int round = 0; round < 50; ++round) {
    h.Start();
    ASSERT_EQ(h.link->RunningReaderCount(), 2) << round;
    h.PumpUntil([&] { return h.sink.frames.size() > static_cast<std::size_t>(round); }, 200);
    h.link->RestartTransceive(round % 2 + 1);
    h.queue.Pump();
    h.link->Close();
    EXPECT_EQ(h.link->RunningReaderCount(), 0) << round;
    EXPECT_EQ(h.link->OpenPortCount(), 0) << round;
    h.queue.Pump();  // what the old readers posted is dropped
  }
  radioA.StopStreaming();
  radioB.StopStreaming();
  EXPECT_FALSE(h.sink.frames.empty());
  for (const Frame& f : h.sink.frames) {
    EXPECT_EQ(f.bytes, f.portRig == 1 ? "FA00014025000;" : "FB00007025000;");
  }
}

}  // namespace
}  // namespace qbx
