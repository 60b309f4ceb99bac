// Rig control's reads, pollers and named frequency-list entries against radios on in-memory
// ports that answer scripted requests: the requests of each family, the pause between the
// frequency and the mode request, the VFO-row shortcut, a shared CI-V bus, ReadBusy, the
// retries of a silent radio and the run-mode rule.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "fakes/FakeSerialPort.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "rig/RigComponent.h"
#include "rig/RigReplyDispatcher.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"
#include "RigComponentHarness.h"

namespace qbx {
namespace {

using namespace rig_test;

// CI-V frames to the radio at address 94 from the controller at E0: 03 asks for the frequency, 04
// for the mode. The replies below carry the two addresses swapped.
const std::string kIcomFreq = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x03, 0xFD});
const std::string kIcomMode = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x04, 0xFD});
// The frequency is BCD with the lowest pair first: 00 50 02 14 00 reads backwards as 00 14 02 50
// 00, which is 14.025000 MHz.
const std::string kIcomFreqReply = Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x03, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD});
// After the command byte come the mode, 03 for CW, and the filter, 01.
const std::string kIcomModeReply = Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x04, 0x03, 0x01, 0xFD});

TEST(RigComponentRead, IcomAsksForTheFrequencyThenAfterThePauseForTheMode) {
  Harness h("ReadWait=100\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n");
  Harness::Reply(h.com3, kIcomFreq, kIcomFreqReply);
  Harness::Reply(h.com3, kIcomMode, kIcomModeReply);
  // The entry mode starts as SSB so that the CW in the radio's answer shows up as a change.
  h.view.mode = kModeSSB;
  bool done = false;
  h.rig->ReadRigFrequency([&] { done = true; });
  EXPECT_TRUE(h.rig->ReadBusy());
  // The frequency answer ends the wait; the mode request waits for the pause.
  ASSERT_TRUE(h.PumpUntil([&] { return h.Readout().FreqText == "14.025000"; }));
  h.queue.Pump();
  EXPECT_EQ(Harness::Writes(h.com3), std::vector<std::string>{kIcomFreq});
  // The pause is 100 ms: after 99 ms the frequency request is still the only write, and the next
  // millisecond sends the mode request.
  h.timers.Advance(99);
  EXPECT_EQ(Harness::Writes(h.com3).size(), 1u);
  h.timers.Advance(1);
  EXPECT_EQ(Harness::Writes(h.com3), (std::vector<std::string>{kIcomFreq, kIcomMode}));
  ASSERT_TRUE(h.Finish(done));
  EXPECT_FALSE(h.rig->ReadBusy());
  // The mode answer is applied by the parser: the entry mode and the VFO row.
  EXPECT_EQ(h.view.mode, kModeCW);
  EXPECT_EQ(h.list.GetVfoRow().mode, kModeCW);
  EXPECT_EQ(h.list.GetVfoRow().rig, 1);
}

TEST(RigComponentRead, AFreshVfoRowAnswersWithoutARequest) {
  Harness h("[RIG1]\r\nTX=65\r\nCOM=3\r\n");
  // The row holds 14.025 MHz for rig 1 and -1 for the mode, meaning that none is known. The
  // shortcut can therefore supply the frequency but not the mode.
  h.list.SetRow({14.025, -1, 1, 1402, 0});
  bool done = false;
  h.rig->ReadRigFrequency([&] { done = true; });
  // The frequency is there at once; the mode still has to be asked for (the row has none).
  EXPECT_EQ(h.Readout().FreqText, " 14.025000");
  EXPECT_EQ(Harness::Writes(h.com3), std::vector<std::string>{kIcomMode});

  h.list.SetRow({14.025, kModeSSB, 1, 1402, 0});
  Harness::Clear(h.com3);
  // The first read must be over before the second starts. A read begun while another runs also
  // ends at once with nothing sent, so the checks below would pass without the row being used.
  ASSERT_TRUE(h.Finish(done));
  done = false;
  h.rig->ReadRigFrequency([&] { done = true; });
  EXPECT_TRUE(done);  // nothing sent: the read ends at once
  EXPECT_TRUE(Harness::Writes(h.com3).empty());
  EXPECT_EQ(h.Readout().ModeText, "SSB");
  // A row of the other rig is no answer.
  h.list.SetRow({14.025, kModeSSB, 2, 1402, 0});
  // Rig 1 is active and the row belongs to rig 2, so the radio is asked although the row is
  // complete. The read also takes a null callback.
  h.rig->ReadRigFrequency(nullptr);
  EXPECT_EQ(Harness::Writes(h.com3), std::vector<std::string>{kIcomFreq});
}

TEST(RigComponentRead, SecondRigOnTheSameBusIsAskedThroughTheFirstRigsPort) {
  // Outlives the harness: the read still under way ends when the rig component goes.
  bool done = false;
  Harness h("[RIG1]\r\nTX=65\r\nCOM=3\r\n[RIG2]\r\nTX=67\r\nCOM=3\r\n", 2);
  // Rig 2's address is 98, and that address alone tells the two radios apart on the shared port.
  // Its reply decodes to 21.025000 MHz.
  const std::string request = Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x03, 0xFD});
  Harness::Reply(h.com3, request, Bytes({0xFE, 0xFE, 0xE0, 0x98, 0x03, 0x00, 0x50, 0x02, 0x21, 0x00, 0xFD}));
  h.rig->ReadRigFrequency([&] { done = true; });
  EXPECT_EQ(Harness::Writes(h.com3), std::vector<std::string>{request});
  // Rig 1's flags end the wait: the pause (and then the mode request) follows the answer.
  ASSERT_TRUE(h.PumpUntil([&] { return h.timers.NextDue().has_value(); }));
  h.timers.Advance(100);
  EXPECT_EQ(Harness::Writes(h.com3).back(), Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x04, 0xFD}));
  EXPECT_EQ(h.Readout().FreqText, "21.025000");
}

TEST(RigComponentRead, AsciiFamiliesAskInTheirOrder) {
  struct Case {
    const char* what;
    int model;
    std::vector<std::pair<std::string, std::string>> replies;
    std::vector<std::string> writes;
  };
  // The write lists are compared whole, so a superfluous request fails as well as a missing one. A
  // Kenwood's single IF answer holds both frequency and mode. On the K3 and the FT-450 the first
  // answer reports VFO B, so the frequency is asked for with FB instead of FA. The FT-991 is not
  // asked for its VFO and goes straight to FA.
  const Case cases[] = {
      {"Kenwood: IF carries the mode", kKenwood, {{"IF;", "IF00014025000     +00000000002000000 ;"}}, {"IF;"}},
      {"K3: VFO, then its frequency, then the mode", kK3, {{"FR;", "FR1;"}, {"FB;", "FB00014025000;"}, {"MD;", "MD3;"}},
       {"FR;", "FB;", "MD;"}},
      {"FT-450: VS first", kFt450, {{"VS;", "VS1;"}, {"FB;", "FB14025000;"}, {"MD0;", "MD03;"}}, {"VS;", "FB;", "MD0;"}},
      {"FT-991: no VS", kFt991, {{"FA;", "FA014025000;"}, {"MD0;", "MD03;"}}, {"FA;", "MD0;"}},
  };
  for (const Case& c : cases) {
    Harness h("[RIG1]\r\nTX=" + std::to_string(c.model) + "\r\nCOM=3\r\n");
    for (const auto& [request, reply] : c.replies) Harness::Reply(h.com3, request, reply);
    bool done = false;
    h.rig->ReadRigFrequency([&] { done = true; });
    // The read must come to its end by itself once the last answer is in; only then is the list of
    // writes complete.
    ASSERT_TRUE(h.Finish(done)) << c.what;
    EXPECT_EQ(Harness::Writes(h.com3), c.writes) << c.what;
  }
}

TEST(RigComponentRead, AReadWhileAnotherRunsSendsNothingAndEndsAtOnce) {
  Harness h("[RIG1]\r\nTX=65\r\nCOM=3\r\n");
  bool first = false, second = false;
  // No reply is scripted, so this read stays open for the rest of the test.
  h.rig->ReadRigFrequency([&] { first = true; });
  // A planted value: a second read that cleared or refilled the readout would change it.
  h.Readout().FreqText = "7.000000";
  h.rig->ReadRigFrequency([&] { second = true; });
  // The refused read still calls its callback, so a caller waiting on it is not left hanging.
  EXPECT_TRUE(second);
  EXPECT_FALSE(first);
  EXPECT_EQ(h.Readout().FreqText, "7.000000");
  EXPECT_EQ(Harness::Writes(h.com3).size(), 1u);
  // The pollers skip their tick meanwhile.
  h.rig->PollIcomRigs();
  EXPECT_EQ(Harness::Writes(h.com3).size(), 1u);
}

TEST(RigComponentRead, Ft817IsReadAgainAfterItsPause) {
  Harness h("YaesuGet=1\r\n[RIG1]\r\nTX=" + std::to_string(kFt817) + "\r\nCOM=3\r\n");
  // The row is complete, with frequency and mode, so once the pause is over the read ends without
  // an exchange with the radio.
  h.list.SetRow({7.0255, kModeCW, 1, 702, 0});
  bool done = false;
  h.rig->RereadFt817Frequency([&] { done = true; });
  // The old frequency is cleared when the reread is requested, not when the pause ends, so nothing
  // stale is shown in between.
  EXPECT_TRUE(h.Readout().FreqText.empty());
  // The pause is 200 ms: the read has not ended after 199 ms and has ended one millisecond later.
  h.timers.Advance(199);
  EXPECT_FALSE(done);
  h.timers.Advance(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(h.Readout().FreqText, " 7.025500");
  EXPECT_EQ(h.Readout().ModeText, "CW");
}

std::vector<std::string> Requests(const std::shared_ptr<test::FakeSerialPort::Shared>& port) {
  return Harness::Writes(port);
}

TEST(RigComponentPoll, KenwoodRigsTakeTurnsUnlessOnlyOneIsKenwood) {
  {
    Harness h("KenwoodGet=1\r\n[RIG1]\r\nTX=55\r\nCOM=3\r\n[RIG2]\r\nTX=55\r\nCOM=4\r\n");
    // Two Kenwood rigs alternate, starting with rig 1: ticks go to rig 1, rig 2, rig 1, giving two
    // requests on COM3 and one on COM4.
    for (int tick = 0; tick < 3; ++tick) h.rig->PollKenwoodRigs();
    EXPECT_EQ(Requests(h.com3), (std::vector<std::string>{"IF;", "IF;"}));
    EXPECT_EQ(Requests(h.com4), (std::vector<std::string>{"IF;"}));
  }
  {
    Harness h("KenwoodGet=1\r\n[RIG1]\r\nTX=55\r\nCOM=3\r\n[RIG2]\r\nTX=65\r\nCOM=4\r\n");
    // With an ICOM as rig 2 no turn is wasted on it: all three ticks go to rig 1.
    for (int tick = 0; tick < 3; ++tick) h.rig->PollKenwoodRigs();
    EXPECT_EQ(Requests(h.com3), (std::vector<std::string>{"IF;", "IF;", "IF;"}));
    EXPECT_TRUE(Requests(h.com4).empty());
  }
}

TEST(RigComponentPoll, IcomAsksFrequencyThenModeFiftyMillisecondsLater) {
  Harness h("IcomGet=1\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n[RIG2]\r\nTX=67\r\nCOM=4\r\n");
  // One tick serves both rigs in sequence: rig 1's frequency at 0 ms, rig 1's mode together with
  // rig 2's frequency at 50 ms, and rig 2's mode at 100 ms.
  h.rig->PollIcomRigs();
  EXPECT_EQ(Requests(h.com3), std::vector<std::string>{kIcomFreq});
  EXPECT_TRUE(Requests(h.com4).empty());
  h.timers.Advance(50);
  EXPECT_EQ(Requests(h.com3), (std::vector<std::string>{kIcomFreq, kIcomMode}));
  EXPECT_EQ(Requests(h.com4), std::vector<std::string>{Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x03, 0xFD})});
  h.timers.Advance(50);
  EXPECT_EQ(Requests(h.com4).back(), Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x04, 0xFD}));
}

TEST(RigComponentPoll, NothingIsPolledWithRigControlOff) {
  Harness h("IcomGet=1\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n");
  // The switch is cleared after the component was built, so the poller must look at the current
  // setting and not at a copy made at the start.
  h.settings.station.rigctl.ONOFF = 0;
  h.rig->PollIcomRigs();
  EXPECT_TRUE(Requests(h.com3).empty());
}

TEST(RigComponentPoll, YaesuAsciiEveryTickBinaryRigsTakeTurns) {
  Harness h("YaesuGet=1\r\n[RIG1]\r\nTX=46\r\nCOM=3\r\n[RIG2]\r\nTX=46\r\nCOM=4\r\n");
  // Two radios of the binary kind share the ticks: three ticks make two requests for rig 1 and one
  // for rig 2.
  h.rig->PollYaesuRigs();
  h.rig->PollYaesuRigs();
  h.rig->PollYaesuRigs();
  EXPECT_EQ(Requests(h.com3).size(), 2u);
  EXPECT_EQ(Requests(h.com4).size(), 1u);

  Harness a("YaesuGet=1\r\n[RIG1]\r\nTX=62\r\nCOM=3\r\n");
  a.rig->PollYaesuRigs();
  // The mode request follows the frequency request by 50 ms, so the clock has to move before the
  // next tick for the pairs to come out in order.
  a.timers.Advance(50);
  a.rig->PollYaesuRigs();
  a.timers.Advance(50);
  EXPECT_EQ(Requests(a.com3), (std::vector<std::string>{"FA;", "MD0;", "FA;", "MD0;"}));
}

TEST(RigComponentNamedEntry, SilentRadioIsRetriedThreeTimesAndAddsNothing) {
  Harness h("ReadWait=1\r\n[RIG1]\r\nTX=55\r\nCOM=3\r\n");
  // No reply is scripted. Each of the three requests runs out and shows a retry box, and the
  // fourth box gives up, so waiting for four boxes means waiting for the end of the whole attempt.
  h.rig->AddRigFreqToFreqList("JA1ABC", 1, "599");
  ASSERT_TRUE(h.RunUntil([&] { return h.box.shown().size() == 4; }));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(h.box.shown()[static_cast<std::size_t>(i)].text, J("ERROR! 周波数読取 失敗 retry中"));
  EXPECT_EQ(h.box.shown()[3].text, J("ERROR! 周波数読取ができません(retry 3回)"));
  // One beep for the whole failure, not one for each retry.
  EXPECT_EQ(h.view.beeps, 1);
  EXPECT_TRUE(h.list.added.empty());
  EXPECT_EQ(Requests(h.com3), (std::vector<std::string>{"IF;", "IF;", "IF;"}));
}

TEST(RigComponentNamedEntry, RunModeKeepsOnlyTheMarkers) {
  struct Case {
    bool run;
    const char* name;
    bool added;
  };
  // In run mode an ordinary call is not added, but the two CQ marker names are. Outside run mode
  // the call is added too.
  const Case cases[] = {{false, "JA1ABC", true}, {true, "JA1ABC", false}, {true, "CQ Freq", true}, {true, "CQ2 Freq", true}};
  for (const Case& c : cases) {
    Harness h("[RIG1]\r\nTX=65\r\nCOM=3\r\n[MYLOC]\r\nCALL=JA1ZZZ\r\n");
    h.view.runMode = c.run;
    // A complete row for rig 1 answers the read at once, so the result can be checked without
    // running the queue or the clock.
    h.list.SetRow({21.074, kModeSSB, 1, 2107, 0});
    h.rig->AddRigFreqToFreqList(c.name, 1, "59");
    ASSERT_EQ(h.list.added.size(), c.added ? 1u : 0u) << c.name;
    // Band and mode follow the rig even when run mode keeps the entry out of the list, hence the
    // check outside the branch below.
    EXPECT_EQ(h.view.band, kBand21) << c.name;
    EXPECT_EQ(h.view.mode, kModeSSB) << c.name;
    if (c.added) {
      const FreqListAdd& e = h.list.added[0];
      EXPECT_EQ(e.call, c.name);
      EXPECT_EQ(e.freqText, " 21.074000");
      EXPECT_EQ(e.modeText, "SSB");
      EXPECT_EQ(e.report, "59");
      EXPECT_EQ(e.rig, 1);
      EXPECT_EQ(e.telnet, -1);
      // The station's own call from [MYLOC] travels in this field, while the name passed in goes
      // into the call field.
      EXPECT_EQ(e.extra, "JA1ZZZ");
      EXPECT_EQ(h.list.rebuilds, 1);
    }
    EXPECT_TRUE(h.box.shown().empty());
  }
}

TEST(RigComponentNamedEntry, VirtualRigSetsItsBand) {
  // With no active rig and the virtual rig switched on, its stored band number is applied to the
  // entry. No frequency is read, so nothing is listed and no error is shown.
  Harness h("ChkVirRigNo=1\r\nFreqVirRigNo=4\r\n", 0);
  h.rig->AddRigFreqToFreqList("JA1ABC", 1, "599");
  EXPECT_EQ(h.view.band, 4);
  EXPECT_TRUE(h.list.added.empty());
  EXPECT_TRUE(h.box.shown().empty());
}

// Builds a 38-character IF answer for 7.025 MHz. Padding to 29 puts the mode digit (3, CW) at
// index 29 and the VFO digit at index 30; padding to 37 leaves the closing semicolon as the last
// character. A change to either length would shift the fields the parser looks at.
std::string KenwoodInfo(char vfo) {
  std::string f = "IF00007025000";
  f.resize(29, '0');
  f += '3';
  f += vfo;
  f.resize(37, '0');
  return f + ";";
}

TEST(RigComponentSet, RigsThatAnswerWithTheirVfoAreAskedFirst) {
  struct Case {
    const char* what;
    int model;
    double mhz;
    std::vector<std::pair<std::string, std::string>> replies;
    std::vector<std::string> writes;
  };
  // The VFO reported decides between FA and FB, and a Kenwood that stays silent is still set,
  // through FA. The digit count differs by family: 7.025 MHz is sent with eleven digits to the
  // Kenwood and the K3, eight to the FT-450 and nine to the FT-991. The JRC gets its whole command
  // sequence as one write.
  const Case cases[] = {
      {"Kenwood(new) on VFO B", 57, 7.025, {{"IF;", KenwoodInfo('1')}}, {"IF;", "FB00007025000;"}},
      {"Kenwood(new) silent", 57, 7.025, {}, {"IF;", "FA00007025000;"}},
      {"K3", kK3, 7.025, {{"FR;", "FR0;"}}, {"FR;", "FA00007025000;"}},
      {"FT-450 on VFO B", kFt450, 7.025, {{"VS;", "VS1;"}}, {"VS;", "FB07025000;"}},
      {"FT-991 is not asked", kFt991, 7.025, {}, {"FA007025000;"}},
      {"JRC is read first", 43, 14.025, {}, {"L\r", "H1\rF14025000A\rH0\rI1\r"}},
  };
  for (const Case& c : cases) {
    Harness h("ReadWait=1\r\n[RIG1]\r\nTX=" + std::to_string(c.model) + "\r\nCOM=3\r\n");
    for (const auto& [request, reply] : c.replies) Harness::Reply(h.com3, request, reply);
    // The readout starts on VFO 0, the value that FR0 reports for VFO A. The silent case gets no
    // answer to replace it and expects FA.
    h.Readout().VfoText = "0";
    bool done = false;
    h.rig->SetRigFrequency(c.mhz, [&] { done = true; });
    ASSERT_TRUE(h.Finish(done)) << c.what;
    EXPECT_EQ(Harness::Writes(h.com3), c.writes) << c.what;
    EXPECT_EQ(h.view.focused, 1) << c.what;
  }
}

TEST(RigComponentSet, TransverterOffsetAndSharedBus) {
  // Lowest BCD pair first again: 00 00 10 44 01 is 144.100000 MHz and 00 00 10 96 12 is
  // 1296.100000 MHz.
  const std::string to144 = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x05, 0x00, 0x00, 0x10, 0x44, 0x01, 0xFD});
  const std::string to1296 = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x05, 0x00, 0x00, 0x10, 0x96, 0x12, 0xFD});
  for (int on = 0; on <= 1; ++on) {
    Harness h("[RIG1]\r\nTX=65\r\nCOM=3\r\n");
    RigTransverter t;
    t.on = on;
    // With the transverter on, the rig is sent the wanted frequency less the offset: 1296.1 - 1152
    // = 144.1 MHz. The band given here is that of the lower frequency, the one the rig itself is
    // tuned to.
    t.band = static_cast<int>(FrequencyToBand(144.1));
    t.offsetMhz = 1152;
    h.rig->SetTransverterSource([&](int) { return t; });
    h.rig->SetRigFrequency(1296.1);
    EXPECT_EQ(Harness::Writes(h.com3), std::vector<std::string>{on ? to144 : to1296}) << on;
  }
  Harness h("[RIG1]\r\nTX=65\r\nCOM=3\r\n[RIG2]\r\nTX=67\r\nCOM=3\r\n", 2);
  // Rig 2 has no port of its own here, so the frame leaves through rig 1's port with rig 2's
  // address, 98.
  h.rig->SetRigFrequency(14.025);
  EXPECT_EQ(Harness::Writes(h.com3),
            std::vector<std::string>{Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x05, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD})});
}

TEST(RigComponentMode, ModeGoesToTheActiveRigOnItsOwnPort) {
  struct Case {
    const char* what;
    std::string lines;
    int activeRig;
    ModeCode mode;
    std::vector<std::string> com3, com4;
  };
  const std::string icomCw = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x03, 0xFD});
  // ICOMfil=2 appends the filter byte 01; without the key the frame ends after the mode. Only a
  // CI-V radio can be addressed on rig 1's port, so a Kenwood as rig 2 there gets nothing, and
  // neither does rig 3. Both ports are compared in each case, so a command sent to the wrong radio
  // is caught.
  const Case cases[] = {
      {"ICOM CW", "[RIG1]\r\nTX=65\r\nCOM=3\r\n", 1, kModeCW, {icomCw}, {}},
      {"filter byte", "ICOMfil=2\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n", 1, kModeCW,
       {Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x03, 0x01, 0xFD})}, {}},
      {"RTTY as USB data 1", "RigRTTY=53\r\n[RIG1]\r\nTX=55\r\nCOM=3\r\n", 1, kModeRTTY, {"MD9;"}, {}},
      {"rig 2 on its port", "[RIG1]\r\nTX=65\r\nCOM=3\r\n[RIG2]\r\nTX=55\r\nCOM=4\r\n", 2, kModeSSB, {},
       {"MD2;"}},
      // Two ICOM radios on one CI-V bus: rig 2's address on rig 1's port.
      {"rig 2 on rig 1's bus", "[RIG1]\r\nTX=65\r\nCOM=3\r\n[RIG2]\r\nTX=67\r\nCOM=3\r\n", 2, kModeCW,
       {Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x06, 0x03, 0xFD})}, {}},
      {"a Kenwood rig 2 on rig 1's port", "[RIG1]\r\nTX=65\r\nCOM=3\r\n[RIG2]\r\nTX=55\r\nCOM=3\r\n", 2,
       kModeCW, {}, {}},
      {"rig 3", "[RIG1]\r\nTX=65\r\nCOM=3\r\n", 3, kModeCW, {}, {}},
  };
  for (const Case& c : cases) {
    Harness h(c.lines, c.activeRig);
    h.rig->SetRigMode(c.mode, kBand14);
    EXPECT_EQ(Harness::Writes(h.com3), c.com3) << c.what;
    EXPECT_EQ(Harness::Writes(h.com4), c.com4) << c.what;
    // Focus is returned once even in the cases where nothing could be sent.
    EXPECT_EQ(h.view.focused, 1) << c.what;
  }
}

TEST(RigComponentSet, JrcAntennaInputs) {
  struct Case {
    const char* what;
    std::string lines;
    int antenna;
    std::vector<std::string> com3;
  };
  // Inputs 2 and 3 are sent inside the same H1 ... H0, I1 sequence that frequency setting uses.
  // Input 4 sends nothing, and neither does a rig that is not a JRC.
  const Case cases[] = {
      {"JRC antenna 2", "[RIG1]\r\nTX=43\r\nCOM=3\r\n", 2, {"H1\rA2\rH0\rI1\r"}},
      {"JRC antenna 3", "[RIG1]\r\nTX=43\r\nCOM=3\r\n", 3, {"H1\rA3\rH0\rI1\r"}},
      {"JRC antenna 4", "[RIG1]\r\nTX=43\r\nCOM=3\r\n", 4, {}},
      {"not a JRC", "[RIG1]\r\nTX=65\r\nCOM=3\r\n", 1, {}},
  };
  for (const Case& c : cases) {
    Harness h(c.lines);
    h.rig->SelectJrcAntenna(c.antenna);
    EXPECT_EQ(Harness::Writes(h.com3), c.com3) << c.what;
    EXPECT_EQ(h.view.focused, 1) << c.what;
  }
}

// [RIGCTL] keys of a test, read as the QSY runs.
std::function<bool(const std::string&, std::string&)> Keys(std::map<std::string, std::string> keys) {
  // The map is moved into the closure, so the reader stays valid after this function returns. For
  // an absent key it returns false and leaves the value untouched.
  return [keys = std::move(keys)](const std::string& key, std::string& value) {
    auto it = keys.find(key);
    if (it == keys.end()) return false;
    value = it->second;
    return true;
  };
}

TEST(RigComponentQsy, ChoosesTheRigThenSetsModeBeforeFrequency) {
  const std::string cwFrame = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x03, 0xFD});
  const std::string freqFrame = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x05, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD});
  {
    Harness h("ReadWait=5\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n");
    bool done = false;
    // No key names a rig here, so the rig number passed in, 1, is the one selected.
    h.rig->QsyRig("14.025", "CW", 1, [&] { done = true; });
    ASSERT_TRUE(h.Finish(done));
    const std::vector<std::string> w = Harness::Writes(h.com3);
    // The count has to be asserted before the indexing below. It is a lower bound because the
    // number of requests in the read-back is not the point here.
    ASSERT_GE(w.size(), 3u);  // the mode, the frequency, the read-back
    EXPECT_EQ(w[0], cwFrame);
    EXPECT_EQ(w[1], freqFrame);
    // The rig is selected before mode and band change; CW is mode 0 and 14 MHz is band 4.
    EXPECT_EQ(h.view.calls, (std::vector<std::string>{"SelectRig1", "ChangeMode0", "ChangeBand4"}));
    EXPECT_EQ(h.list.GetVfoRow().rig, 1);
  }
  {
    // SSB on 14 MHz has no key of its own: mode 0 of the band names rig 2.
    Harness h("ReadWait=5\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n");
    h.rig->SetRigKeyReader(Keys({{"RIGF04M00", "2"}}));
    bool done = false;
    h.rig->QsyRig("14.200", "SSB", 0, [&] { done = true; });
    ASSERT_TRUE(h.Finish(done));
    EXPECT_EQ(h.view.calls.front(), "SelectRig2");
  }
  {
    Harness h("ReadWait=5\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n");
    h.rig->SetRigKeyReader(Keys({{"RIGF04M00", "5"}}));
    bool done = false;
    // The key is used ahead of the rig 1 passed in. Its 5 is beyond the four rigs, so no rig is
    // selected, the callback runs at once and nothing is written.
    h.rig->QsyRig("14.025", "CW", 1, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(h.view.calls, std::vector<std::string>{"SelectNoRig"});
    EXPECT_EQ(h.active.Get(), 0);
    EXPECT_TRUE(Harness::Writes(h.com3).empty());
  }
  {
    Harness h("ONOFF=0\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n");
    h.settings.station.rigctl.ONOFF = 0;
    h.rig->QsyRig("14.025", "CW", 1);
    EXPECT_TRUE(h.view.calls.empty());
  }
}

TEST(RigComponentQsy, OffsetAndStepMoveFromTheVfoRow) {
  // Wraps five BCD bytes, lowest pair first, into a CI-V set-frequency frame for the radio at
  // address 94.
  const auto freq = [](std::initializer_list<int> bcd) {
    std::string s = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x05});
    for (int b : bcd) s.push_back(static_cast<char>(b));
    s.push_back(static_cast<char>(0xFD));
    return s;
  };
  struct Case {
    const char* what;
    double row;
    int mode;
    std::map<std::string, std::string> keys;
    std::function<bool(RigComponent&)> act;
    std::string first;  // the first frame written; empty: nothing
  };
  // Worked results: 14.025 MHz + 500 Hz = 14.025500, sent as 00 55 02 14 00; one step up of the
  // default 1 kHz gives 14.026000. For FT8 the argument 0 steps down by PSK_step, 14.074 - 0.0005
  // = 14.073500, and CW_step is set to 3 to show that it is not used. The step lambdas end in ",
  // true" so that they return a bool like the offset ones.
  const Case cases[] = {
      {"offset without a VFO row", 0, kModeCW, {}, [](RigComponent& r) { return !r.QsyByOffset(500); }, ""},
      {"offset +500 Hz", 14.025, kModeCW, {}, [](RigComponent& r) { return r.QsyByOffset(500); },
       freq({0x00, 0x55, 0x02, 0x14, 0x00})},
      {"CW step absent: 1 kHz", 14.025, kModeCW, {},
       [](RigComponent& r) { return r.StepRigFrequency(1), true; }, freq({0x00, 0x60, 0x02, 0x14, 0x00})},
      {"FT8 steps by PSK_step", 14.074, kModeFT8, {{"PSK_step", "0.5"}, {"CW_step", "3"}},
       [](RigComponent& r) { return r.StepRigFrequency(0), true; }, freq({0x00, 0x35, 0x07, 0x14, 0x00})},
  };
  for (const Case& c : cases) {
    Harness h("ReadWait=5\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n");
    h.rig->SetRigKeyReader(Keys(c.keys));
    h.view.mode = c.mode;
    h.view.band = kBand14;
    // A row value of 0 stands for no row at all: the offset then has no starting point and must
    // report failure.
    if (c.row != 0) h.list.SetRow({c.row, c.mode, 1, 0, 0});
    EXPECT_TRUE(c.act(*h.rig)) << c.what;
    // When nothing is expected, time has to pass first, or a delayed write would go unnoticed.
    // Otherwise the first write is enough.
    if (c.first.empty())
      h.RunFor(200);
    else
      h.RunUntil([&] { return !Harness::Writes(h.com3).empty(); });
    const std::vector<std::string> w = Harness::Writes(h.com3);
    // The emptiness check comes first because front() on an empty vector is undefined.
    EXPECT_EQ(w.empty() ? std::string() : w.front(), c.first) << c.what;
    EXPECT_EQ(h.view.mode, c.mode) << c.what;  // no mode is set
  }
}

TEST(RigComponentRead, OtherRigIsAlwaysAskedOnItsOwnPort) {
  Harness h("[RIG1]\r\nTX=65\r\nCOM=3\r\n[RIG2]\r\nTX=55\r\nCOM=4\r\n", 1);
  h.list.SetRow({7.025, kModeCW, 2, 702, 0});  // a fresh row of rig 2 answers no other-rig read
  // Rig 1 is active, so the other rig is rig 2. The same row would have answered a plain read of
  // rig 2 without a request.
  h.rig->ReadOtherRigFrequency(nullptr);
  EXPECT_EQ(Harness::Writes(h.com4), std::vector<std::string>{"IF;"});
  EXPECT_TRUE(Harness::Writes(h.com3).empty());
}

TEST(RigComponentRemarks, AQsoLoggedWhileItsEntryIsReadKeepsTheFrequencyKnownBefore) {
  Harness h("FREQROUND=0\r\n[RIG1]\r\nTX=55\r\nCOM=3\r\n");
  h.Readout().FreqText = "14.025000";
  h.rig->AddRigFreqToFreqList("JA1ABC", 1, "599");
  // Starting the read clears the readout, yet a remark asked for meanwhile still gives the
  // frequency known before it.
  EXPECT_TRUE(h.Readout().FreqText.empty());
  EXPECT_EQ(h.rig->FrequencyRemark(true), "14.025MHz ");
  // The fourth box marks the end of the failed read. From then on the earlier frequency no longer
  // counts, and the remark is empty.
  ASSERT_TRUE(h.RunUntil([&] { return h.box.shown().size() == 4; }));
  EXPECT_EQ(h.rig->FrequencyRemark(true), "");
}

TEST(RigComponentRemarks, FrequencyForTheNetworkOutput) {
  Harness h("");
  // -1 means that no frequency is known. It is also returned with rig control off, even though the
  // readout still holds 14.025.
  EXPECT_EQ(h.rig->GetRigFrequencyMHz(), -1);
  h.Readout().FreqText = "14.025000";
  EXPECT_DOUBLE_EQ(h.rig->GetRigFrequencyMHz(), 14.025);
  h.settings.station.rigctl.ONOFF = 0;
  EXPECT_EQ(h.rig->GetRigFrequencyMHz(), -1);
}

}  // namespace
}  // namespace qbx
