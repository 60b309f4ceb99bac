// Rigs served by OmniRig: connecting without a server, the events applied to the published rig
// state, the writes of frequency, mode, TX and RIT clear, the reads, the window toggle and the
// captions, against a scripted server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RigComponentHarness.h"
#include "rig/OmniRigLink.h"
#include "rig/OmniRigServer.h"

namespace qbx {
namespace {

using namespace rig_test;


// Puts an OmniRig link on top of the serial harness, with a scripted server behind it. A test sets
// the server's rigs (index 0 is OmniRig rig 1), fires an event or calls the component, pumps the
// queue, and then looks at the readout, the view or server.writes. The server is declared before
// the link, so the link that works on it is destroyed first.
struct OmniHarness : Harness {
  ScriptedOmniRigServer server;
  std::unique_ptr<OmniRigLink> omni;

  explicit OmniHarness(const std::string& lines, int activeRig = 1) : Harness(lines, activeRig) {
    omni = std::make_unique<OmniRigLink>(server, queue, box);
    rig->SetOmniRig(omni.get());
  }
  // The component belongs to the base and outlives omni, so its raw pointer is taken back before
  // the members go.
  ~OmniHarness() { rig->SetOmniRig(nullptr); }
  void Params(int omniRig, std::uint32_t params) {
    // Firing only queues the change; the readout follows when the queue is pumped, so the two
    // steps belong together.
    server.Fire(kOmniRigParamsChange, omniRig, params);
    queue.Pump();
  }
};

TEST(OmniRig, WithoutServerEachAttemptIsReportedOnceAndNothingIsSent) {
  OmniHarness h("TX3enable=1\r\n");
  h.server.available = false;
  h.rig->StartOmniRig();
  // An assertion and not an expectation, because the next lines index the first box.
  ASSERT_EQ(h.box.shown().size(), 1u);
  EXPECT_EQ(h.box.shown()[0].text, J("OmniRigに接続できませんでした"));
  EXPECT_EQ(h.box.shown()[0].caption, "Fatal Error");
  EXPECT_FALSE(h.omni->Connected());

  // Ctrl+T onto rig 3 does not connect; the read, a frequency, a mode, PTT and RIT go nowhere.
  h.active.Set(2);
  bool done = false;
  h.rig->CycleActiveRig([&] { done = true; });
  ASSERT_TRUE(h.Finish(done));
  EXPECT_EQ(h.active.Get(), 3);
  h.rig->SetRigFrequency(7.0255);
  h.rig->SetRigMode(kModeSSB, kBand14);
  h.rig->SetRigPtt(1, 0);
  h.rig->ClearRigRit();
  EXPECT_EQ(h.box.shown().size(), 1u);
  // Still one attempt and one box: the commands above neither try to connect again nor repeat the
  // message.
  EXPECT_EQ(h.server.connects, 1);
  EXPECT_TRUE(h.server.writes.empty());

  // Another attempt (the settings dialog's button) says so again.
  EXPECT_FALSE(h.omni->ConnectOmniRig());
  EXPECT_EQ(h.box.shown().size(), 2u);
}

TEST(OmniRig, StartConnectsOnlyWhenARigUsesOmniRig) {
  struct Case {
    const char* what;
    std::string lines;
    bool connects;
  };
  // One rig that goes through OmniRig is enough to connect: rig 3 or 4 by its switch, or a serial
  // rig with an OmniRig model, here 71 on rig 2.
  const Case cases[] = {
      {"no OmniRig rig", "", false},
      {"rig 3 on", "TX3enable=1\r\n", true},
      {"rig 4 on", "TX4enable=1\r\n", true},
      {"rig 2 an OmniRig model", "[RIG2]\r\nTX=71\r\n", true},
  };
  for (const Case& c : cases) {
    OmniHarness h(c.lines);
    h.rig->StartOmniRig();
    EXPECT_EQ(h.omni->Connected(), c.connects) << c.what;
    EXPECT_TRUE(h.box.shown().empty()) << c.what;
  }
  OmniHarness off("TX3enable=1\r\n");
  // The switch goes off after the component was built, so this holds only if StartOmniRig looks at
  // the settings when it is called.
  off.settings.station.rigctl.ONOFF = 0;
  off.rig->StartOmniRig();
  EXPECT_FALSE(off.omni->Connected());
}

TEST(OmniRig, ParamsChangeOfTheActiveRig) {
  OmniHarness h("TX3enable=1\r\n", 3);
  ASSERT_TRUE(h.omni->ConnectOmniRig());
  // Whatever connecting has queued is taken first, so that it cannot overwrite the band set next.
  h.queue.Pump();
  h.view.band = kBand7;

  h.server.rigs[0].hz = 0;  // the rig is off
  // A text is put in beforehand so that its clearing can be seen; 0 Hz empties the text and leaves
  // the band alone.
  h.Readout().FreqText = "7.000000";
  h.Params(1, 0x4);
  EXPECT_EQ(h.Readout().FreqText, "");
  EXPECT_EQ(h.view.band, kBand7);

  h.server.rigs[0].hz = 50000;  // shown, but no band
  h.Params(1, 0x4);
  EXPECT_EQ(h.Readout().FreqText, "0.050000");
  EXPECT_EQ(h.view.band, kBand7);

  h.server.rigs[0].hz = 21074000;
  h.Params(1, 0x4);
  EXPECT_EQ(h.Readout().FreqText, "21.074000");
  EXPECT_EQ(h.view.band, kBand21);
  // The row carries the program's rig number 3, not the number 1 that OmniRig gives the same rig.
  EXPECT_EQ(h.list.GetVfoRow().rig, 3);

  // Bits the program does not use change nothing.
  h.server.rigs[0].hz = 14000000;
  // The server now holds 14 MHz, so a frequency taken by mistake would show up as 14.000000 and
  // move the band.
  h.Readout().ModeText = "CW";
  for (std::uint32_t bits : {0x8000u, 0x80u}) {
    h.Params(1, bits);
    EXPECT_EQ(h.Readout().FreqText, "21.074000");
    EXPECT_EQ(h.Readout().ModeText, "CW");
    EXPECT_EQ(h.view.band, kBand21);
  }

  h.Params(1, omnirig_mode::kSsbUpper);
  EXPECT_EQ(h.Readout().ModeText, "USB");
  EXPECT_EQ(h.view.mode, kModeSSB);

  // A mode event of OmniRig rig 2, which serves no active rig, still names the mode.
  h.Params(2, omnirig_mode::kFm);
  EXPECT_EQ(h.Readout().ModeText, "FM");
  // Only the text follows that event; the view keeps the SSB it took from the active rig.
  EXPECT_EQ(h.view.mode, kModeSSB);
}

TEST(OmniRig, TransverterOffsetOfAnOmniRigModel) {
  OmniHarness h("[RIG1]\r\nTX=70\r\n", 1);
  // Only rig 1 gets the offset of 1000 MHz: 144100000 Hz is 144.1 MHz and is shown as 1144.100000.
  h.rig->SetTransverterSource([](int rig) { return rig == 1 ? RigTransverter{1, -1, 1000.0} : RigTransverter{}; });
  ASSERT_TRUE(h.omni->ConnectOmniRig());
  h.server.rigs[0].hz = 144100000;
  h.Params(1, 0x4);
  EXPECT_EQ(h.Readout().FreqText, "1144.100000");
}

TEST(OmniRig, RigTypeChangeTakesFrequencyAndCwAndRebuildsTheCaptions) {
  OmniHarness h("TX3enable=1\r\n[RIG1]\r\nTX=70\r\n", 1);
  h.server.rigs[0].type = "IC-7610";
  h.server.rigs[0].hz = 7025000;
  EXPECT_EQ(h.rig->GetRigCaption(1), "OmniRig1()");  // not connected yet
  ASSERT_TRUE(h.omni->ConnectOmniRig());
  // The test does not pump before these checks: the frequency and the mode text are in place when
  // ConnectOmniRig returns, although no mode was set on the server.
  EXPECT_EQ(h.Readout().FreqText, "7.025000");
  EXPECT_EQ(h.Readout().ModeText, "CW");
  EXPECT_EQ(h.rig->GetRigCaption(1), "OmniRig1(IC-7610)");
  // Rig 3 and the model 70 on rig 1 both lead to OmniRig rig 1 and so share its type; rig 4 leads
  // to OmniRig rig 2, whose type is empty here.
  EXPECT_EQ(h.rig->GetRigCaption(3), "OmniRig1(IC-7610)");
  EXPECT_EQ(h.rig->GetRigCaption(4), "OmniRig2()");
  // A rig that can no longer be obtained keeps the type last read.
  h.server.rigs[0].present = false;
  EXPECT_EQ(h.rig->GetRigCaption(1), "OmniRig1(IC-7610)");
  // Ending the link drops the remembered type, unlike a rig that merely cannot be obtained.
  h.omni->DisconnectOmniRigEvents();
  EXPECT_EQ(h.rig->GetRigCaption(1), "OmniRig1()");
}

TEST(OmniRig, WritesFrequencyModeTxAndRit) {
  struct Case {
    const char* what;
    std::string lines;
    int active;
    std::function<void(RigComponent&)> act;
    std::vector<std::string> writes;
  };
  // Without TX3enable rig 3 still takes a frequency and a RIT clear, but no mode. Those cases set
  // TX4enable instead, because StartOmniRig connects only when some rig uses OmniRig. For SSB the
  // band picks the value: 02000000 on 14 MHz, 04000000 on 7 MHz. 2.00004 MHz must give 2000040 Hz,
  // where cutting off an inexact product could lose a hertz.
  const Case cases[] = {
      {"rig 3 frequency", "TX3enable=1\r\n", 3, [](RigComponent& r) { r.SetRigFrequency(7.0255); }, {"rig1 freq 7025500"}},
      {"rounded to the hertz", "TX3enable=1\r\n", 3, [](RigComponent& r) { r.SetRigFrequency(2.00004); },
       {"rig1 freq 2000040"}},
      {"rig 3 frequency without TX3enable", "TX4enable=1\r\n", 3, [](RigComponent& r) { r.SetRigFrequency(7.0255); },
       {"rig1 freq 7025500"}},
      {"rig 4 frequency", "TX4enable=1\r\n", 4, [](RigComponent& r) { r.SetRigFrequency(14.2); }, {"rig2 freq 14200000"}},
      {"SSB on 14 MHz", "TX3enable=1\r\n", 3, [](RigComponent& r) { r.SetRigMode(kModeSSB, kBand14); },
       {"rig1 mode 02000000"}},
      {"SSB on 7 MHz", "TX3enable=1\r\n", 3, [](RigComponent& r) { r.SetRigMode(kModeSSB, kBand7); },
       {"rig1 mode 04000000"}},
      {"CW lower", "TX3enable=1\r\nRIG_OMNI_CW_RIG_USB_RIG1=0\r\n", 3,
       [](RigComponent& r) { r.SetRigMode(kModeCW, kBand7); }, {"rig1 mode 01000000"}},
      {"CW upper", "TX3enable=1\r\n", 3, [](RigComponent& r) { r.SetRigMode(kModeCW, kBand7); }, {"rig1 mode 00800000"}},
      {"mode on rig 3 without TX3enable", "TX4enable=1\r\n", 3,
       [](RigComponent& r) { r.SetRigMode(kModeSSB, kBand14); }, {}},
      {"OmniRig model on rig 1", "[RIG1]\r\nTX=71\r\n", 1, [](RigComponent& r) { r.SetRigFrequency(3.5); },
       {"rig2 freq 3500000"}},
      {"PTT on rig 3", "TX3enable=1\r\n[MMVARI]\r\nPTTCW=2\r\n", 3,
       [](RigComponent& r) {
         // Both calls end up in one list, so their order counts: 1 writes 00400000, then 0 writes
         // 00200000.
         r.SetRigPtt(1, 0);
         r.SetRigPtt(0, 0);
       },
       {"rig1 tx 00400000", "rig1 tx 00200000"}},
      {"RIT on rig 3 even without TX3enable", "RIG_RITclr=1\r\nTX4enable=1\r\n", 3,
       [](RigComponent& r) { r.ClearRigRit(); }, {"rig1 clearrit"}},
      {"RIT off", "TX3enable=1\r\n", 3, [](RigComponent& r) { r.ClearRigRit(); }, {}},
  };
  for (const Case& c : cases) {
    // Without automatic selection: the server's first reports do not take another rig.
    OmniHarness h("AUTO=0\r\n" + c.lines, c.active);
    h.rig->StartOmniRig();
    ASSERT_TRUE(h.omni->Connected()) << c.what;
    h.queue.Pump();
    // Anything written while connecting is dropped, so the exact comparison below sees the
    // action's own writes and also catches an extra one.
    h.server.writes.clear();
    c.act(*h.rig);
    EXPECT_EQ(h.server.writes, c.writes) << c.what;
  }
}

TEST(OmniRig, ReadOfAnOmniRigRigAndCycling) {
  OmniHarness h("AUTO=0\r\nTX3enable=1\r\n", 2);
  h.rig->StartOmniRig();
  // The rig's data is set after the start and no event is fired, so only the read made by the
  // cycle can bring it in.
  h.server.rigs[0].type = "IC-7610";
  h.server.rigs[0].hz = 21074000;
  h.server.rigs[0].mode = omnirig_mode::kSsbUpper;
  h.view.band = kBand7;
  h.view.mode = kModeCW;
  bool done = false;
  h.rig->CycleActiveRig([&] { done = true; });
  ASSERT_TRUE(h.Finish(done));
  EXPECT_EQ(h.active.Get(), 3);
  EXPECT_EQ(h.Readout().FreqText, "21.074000");
  EXPECT_EQ(h.Readout().ModeText, "USB");
  EXPECT_EQ(h.view.band, kBand21);
  EXPECT_EQ(h.view.mode, kModeSSB);
}

TEST(OmniRig, ToggleAlternatesTheServersWindowAndEndedLinkIgnoresEvents) {
  OmniHarness h("TX3enable=1\r\n", 3);
  ASSERT_TRUE(h.omni->ConnectOmniRig());
  h.server.writes.clear();
  h.omni->ToggleOmniRigDialog();
  // Pumped after each toggle, so that anything the first one queued is handled before the second.
  h.queue.Pump();
  h.omni->ToggleOmniRigDialog();
  h.queue.Pump();
  EXPECT_EQ(h.server.writes, (std::vector<std::string>{"visible 1", "visible 0"}));

  h.server.rigs[0].hz = 7000000;
  // Queued while the link is still connected but pumped after it has ended: the pending change
  // must be dropped then, not applied.
  h.server.Fire(kOmniRigParamsChange, 1, 0x4);
  h.omni->DisconnectOmniRigEvents();
  h.queue.Pump();
  EXPECT_NE(h.Readout().FreqText, "7.000000");
  h.omni->ToggleOmniRigDialog();
  // The count stays at two because a toggle after the end of the link writes nothing.
  EXPECT_EQ(h.server.writes.size(), 2u);
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

// An OmniRig report selects the rig it serves: rig 3 with TX3enable, else the serial rig whose
// model is bound to that OmniRig rig; the outputs follow every report; AUTO 0 takes nothing.
TEST(OmniRig, AReportTakesTheRigItServes) {
  struct Case {
    const char* what;
    std::string lines;
    int start, omniRig, taken;
  };
  // The three numbers are the active rig before, the OmniRig rig that reports and the active rig
  // after. With model 70 on rig 1, a report of OmniRig rig 1 moves the program from rig 2 to rig
  // 1.
  const Case cases[] = {
      {"rig 3 in use", "TX3enable=1\r\n", 1, 1, 3},
      {"rig 4 in use", "TX4enable=1\r\n", 1, 2, 4},
      {"rig 1's model is OmniRig rig 1", "[RIG1]\r\nTX=70\r\n", 2, 1, 1},
      {"no rig served", "", 1, 2, 1},
      {"AUTO 0", "AUTO=0\r\nTX3enable=1\r\n", 1, 1, 1},
  };
  for (const Case& c : cases) {
    OmniHarness h(c.lines, c.start);
    ASSERT_TRUE(h.omni->ConnectOmniRig()) << c.what;
    h.queue.Pump();
    // Reports made on connecting may already have moved the active rig, so it is put back and the
    // recorded calls are emptied before the report under test.
    h.active.Set(c.start);
    h.view.calls.clear();
    h.server.rigs[c.omniRig - 1].hz = 21074000;
    h.Params(c.omniRig, 0x4);
    EXPECT_EQ(h.active.Get(), c.taken) << c.what;
    const bool outputs = std::find(h.view.calls.begin(), h.view.calls.end(), "Outputs" + std::to_string(c.taken)) !=
                         h.view.calls.end();
    // The refresh is expected even when no rig is served and rig 1 simply stays active. The
    // exception is picked by the case's text, so renaming "AUTO 0" there means renaming it here.
    EXPECT_EQ(outputs, std::string(c.what) != "AUTO 0") << c.what;
  }
}

}  // namespace
}  // namespace qbx
