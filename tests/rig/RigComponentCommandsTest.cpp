// The active rig's small commands through the component: which rig and port each reaches,
// the switches that keep them back, the VFO change's read-back, the pauses between the CI-V
// frames of a user command and the voice memories' rig 1 / rig 2 rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RigComponentHarness.h"

namespace qbx {
namespace {

using namespace rig_test;

using Writes = std::vector<std::string>;

// Both ports are compared in each case, so a command that reaches the other rig's radio fails as
// surely as a missing one. PTTCW 1 sends nothing, 2 sends the model's own command.
TEST(RigComponentCommands, PttOnlyWithCatPttAndOnTheRigsOwnPort) {
  struct Case {
    const char* what;
    std::string lines;
    int activeRig;
    Writes com3, com4;
  };
  const Case cases[] = {
      {"PTTCW 1", "[MMVARI]\r\nPTTCW=1\r\n[RIG1]\r\nTX=57\r\nCOM=3\r\n", 1, {}, {}},
      {"Kenwood(new)", "[MMVARI]\r\nPTTCW=2\r\n[RIG1]\r\nTX=57\r\nCOM=3\r\n", 1, {"TX1;"}, {}},
      {"JRC as rig 2", "[MMVARI]\r\nPTTCW=2\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n[RIG2]\r\nTX=43\r\nCOM=4\r\n", 2, {},
       {"H1\rX1\rH0\rI1\r"}},
      // PTT has no path over a shared CI-V bus.
      {"rig 2 on rig 1's bus", "[MMVARI]\r\nPTTCW=2\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n[RIG2]\r\nTX=67\r\nCOM=3\r\n", 2,
       {}, {}},
      {"rig control off", "[MMVARI]\r\nPTTCW=2\r\n[RIG1]\r\nTX=57\r\nCOM=3\r\n", 1, {}, {}},
  };
  for (const Case& c : cases) {
    Harness h(c.lines, c.activeRig);
    // Matched by the case's text. The harness always writes ONOFF=1, so the switch has to be
    // turned off in the loaded settings.
    if (std::string(c.what) == "rig control off") h.settings.station.rigctl.ONOFF = 0;
    h.rig->SetRigPtt(1, 1);
    EXPECT_EQ(Harness::Writes(h.com3), c.com3) << c.what;
    EXPECT_EQ(Harness::Writes(h.com4), c.com4) << c.what;
  }
}

TEST(RigComponentCommands, VfoChangeEmptiesTheRowThenReadsTheRig) {
  struct Case {
    const char* what;
    int model;
    int vfo;
    std::string command;  // empty: none
  };
  // VFO 1 becomes the last data byte 01 of the ICOM frame and the digit in FR1; for the Kenwood.
  // The FT-991 gets no command but is read all the same.
  const Case cases[] = {
      {"IC-7300 B", 65, 1, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x07, 0x01, 0xFD})},
      {"Kenwood(new) B", 57, 1, "FR1;"},
      {"FT-991 sends nothing", kFt991, 0, ""},
  };
  for (const Case& c : cases) {
    Harness h("[RIG1]\r\nTX=" + std::to_string(c.model) + "\r\nCOM=3\r\n");
    // Starts with a real frequency, so that the emptied row can be told from one that was never
    // filled.
    h.list.SetRow({14.025, kModeCW, 1, 1402, 0});
    bool done = false;
    h.rig->SetRigVfo(c.vfo, [&] { done = true; });
    // Checked before any pump or timer step: the row is emptied and the command written inside
    // SetRigVfo itself, while the read follows later.
    EXPECT_EQ(h.list.GetVfoRow().mhz, 0) << c.what;
    // An empty command must compare with an empty list; a list holding one empty string would
    // stand for a write of nothing.
    EXPECT_EQ(Harness::Writes(h.com3), c.command.empty() ? Writes{} : Writes{c.command}) << c.what;
    ASSERT_TRUE(h.Finish(done)) << c.what;
    // The read: the row was emptied, so the rig is asked.
    EXPECT_GT(Harness::Writes(h.com3).size(), c.command.empty() ? 0u : 1u) << c.what;
    // The row is shown as the last step, after the read, so the list does not stay on the emptied
    // one.
    EXPECT_EQ(h.view.calls.back(), "ShowVfoRow") << c.what;
  }
}

TEST(RigComponentCommands, Ft817SwapsItsVfosAndIsReadTwoHundredMillisecondsLater) {
  // The command can only swap, so VFO 0 and VFO 1 send the same five bytes.
  for (int vfo : {0, 1}) {
    Harness h("[RIG1]\r\nTX=" + std::to_string(kFt817) + "\r\nCOM=3\r\n");
    h.rig->SetRigVfo(vfo);
    const std::string swap = Bytes({0, 0, 0, 0, 0x81});
    EXPECT_EQ(Harness::Writes(h.com3), Writes{swap}) << vfo;
    // One millisecond short of the pause, with the queue pumped, still only the swap is on the
    // line; the next millisecond releases the read.
    h.timers.Advance(199);
    h.queue.Pump();
    EXPECT_EQ(Harness::Writes(h.com3).size(), 1u) << vfo;
    h.timers.Advance(1);
    // The read: its request goes out once the line is quiet.
    EXPECT_TRUE(h.PumpUntil([&] { return Harness::Writes(h.com3).size() == 2; })) << vfo;
  }
}

TEST(RigComponentCommands, RitClearAfterAQso) {
  struct Case {
    const char* what;
    std::string lines;
    Writes com3;
  };
  // Opens its own section, so it has to come last: the keys put in front of it stay in [RIGCTL],
  // where the harness starts the file.
  const std::string ic = "[RIG1]\r\nTX=65\r\nCOM=3\r\n";
  // The ICOM text is read as pairs of hex digits and put between the frame's head and its end
  // byte: 1A0600 becomes 1A 06 00. Five digits do not make whole bytes, so 1A060 sends nothing.
  const Case cases[] = {
      {"default ICOM text", "RIG_RITclr=1\r\n" + ic,
       {Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x21, 0x00, 0x00, 0x00, 0x00, 0xFD})}},
      {"old ICOM text", "RIG_RITclr=1\r\nRITclearICOMRig1=1A0600\r\n" + ic,
       {Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x1A, 0x06, 0x00, 0xFD})}},
      {"odd text", "RIG_RITclr=1\r\nRITclearICOMRig1=1A060\r\n" + ic, {}},
      {"switch off", "RIG_RITclr=0\r\n" + ic, {}},
      {"Kenwood", "RIG_RITclr=1\r\n[RIG1]\r\nTX=57\r\nCOM=3\r\n", {"RC;"}},
  };
  for (const Case& c : cases) {
    Harness h(c.lines);
    h.rig->ClearRigRit();
    EXPECT_EQ(Harness::Writes(h.com3), c.com3) << c.what;
    // The call box gets the focus exactly once, also when the switch or an odd text keeps the
    // command back.
    EXPECT_EQ(h.view.focused, 1) << c.what;
  }
}

TEST(RigComponentCommands, KeyerSpeedFollowsTheKeyersElement) {
  struct Case {
    const char* what;
    std::string lines;
    int elementMs;
    Writes com3;
  };
  // The speed is 1200 divided by the element in milliseconds: 20 ms gives 60 words a minute and
  // KS060;, 48 ms gives 25, sent to the ICOM as the level 01 15. With min equal to max the range
  // is zero and cannot be divided by, so the level is 00 00.
  const Case cases[] = {
      {"Kenwood 20 ms", "KeyerSpeed=1\r\n[RIG1]\r\nTX=57\r\nCOM=3\r\n", 20, {"KS060;"}},
      {"ICOM 48 ms", "KeyerSpeed=1\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n", 48,
       {Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x14, 0x0C, 0x01, 0x15, 0xFD})}},
      {"ICOM min = max", "KeyerSpeed=1\r\nICOMkeyerSpeedmin=20\r\nICOMkeyerSpeedmax=20\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n",
       60, {Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x14, 0x0C, 0x00, 0x00, 0xFD})}},
      {"switch off", "KeyerSpeed=0\r\n[RIG1]\r\nTX=57\r\nCOM=3\r\n", 20, {}},
  };
  for (const Case& c : cases) {
    Harness h(c.lines);
    h.rig->SetKeyerElementSource([&] { return c.elementMs; });
    h.rig->SetRigKeyerSpeed();
    EXPECT_EQ(Harness::Writes(h.com3), c.com3) << c.what;
  }
}

// Rig 2 is active and the file sets no command text, so command 11 sends its default frames. They
// must leave on rig 2's port, at least the 3 ms of RigCommandICOMwait apart.
TEST(RigComponentCommands, IcomUserCommandFramesGoOutTheWaitApart) {
  Harness h("RigCommandEnableRig2=1\r\nRigCommandICOMwait=3\r\n[RIG1]\r\nTX=57\r\nCOM=3\r\n[RIG2]\r\nTX=67\r\nCOM=4\r\n",
            2);
  bool done = false;
  h.rig->SendUserRigCommand(11, [&] { done = true; });
  std::vector<std::int64_t> at;
  // Steps the clock by single milliseconds and notes the time of each new frame. Two frames sent
  // in the same step get the same time and fail the gap check below. The limit of 100 steps ends
  // the loop if the command never finishes.
  for (int ms = 0; ms < 100 && !done; ++ms) {
    while (at.size() < Harness::Writes(h.com4).size()) at.push_back(h.clock.NowMs());
    h.timers.Advance(1);
  }
  ASSERT_TRUE(done);
  const Writes expected = {Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x07, 0x00, 0xFD}),
                           Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x27, 0x14, 0x00, 0x01, 0xFD}),
                           Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x27, 0x16, 0x00, 0x01, 0xFD}),
                           Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x03, 0xFD}), Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x04, 0xFD})};
  EXPECT_EQ(Harness::Writes(h.com4), expected);
  while (at.size() < Harness::Writes(h.com4).size()) at.push_back(h.clock.NowMs());
  // The last frame may go out in the very step that ends the loop, so the times are completed just
  // before this check.
  ASSERT_EQ(at.size(), 5u);
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 3) << i;
  EXPECT_TRUE(Harness::Writes(h.com3).empty());
}

TEST(RigComponentCommands, UserCommandSwitchesAndTexts) {
  struct Case {
    const char* what;
    std::string lines;
    int n;
    Writes com3;
  };
  const std::string kw = "[RIG1]\r\nTX=57\r\nCOM=3\r\n";
  const std::string ic = "[RIG1]\r\nTX=65\r\nCOM=3\r\n";
  // A text of several commands is split at the commas, and a word that is not hex costs only
  // itself: 0700,XYZ,03 still sends 07 00 and 03. An ICOM rig also needs RigCommandICOMRig1,
  // without which a filled text is kept back.
  const Case cases[] = {
      {"Kenwood Shift+F12", "RigCommandEnableRig1=1\r\n" + kw, 12, {"AI2;"}},
      {"switch off", "RigCommandEnableRig1=0\r\n" + kw, 12, {}},
      {"empty text", "RigCommandEnableRig1=1\r\n" + kw, 9, {}},
      {"ICOM form off", "RigCommandEnableRig1=1\r\nRigCommandF09Rig1=0700\r\n" + ic, 9, {}},
      {"a bad word is skipped", "RigCommandEnableRig1=1\r\nRigCommandICOMRig1=1\r\nRigCommandF09Rig1=0700,XYZ,03\r\n" + ic,
       9, {Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x07, 0x00, 0xFD}), Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x03, 0xFD})}},
  };
  for (const Case& c : cases) {
    Harness h(c.lines);
    bool done = false;
    h.rig->SendUserRigCommand(c.n, [&] { done = true; });
    // The callback has to run even when nothing is sent, or a caller waiting for the command would
    // hang.
    ASSERT_TRUE(h.Finish(done)) << c.what;
    EXPECT_EQ(Harness::Writes(h.com3), c.com3) << c.what;
  }
}

TEST(RigComponentCommands, VoiceMemories) {
  struct Case {
    const char* what;
    std::string lines;
    int activeRig;
    int mode;
    int slot;
    Writes com3, com4;
    std::vector<std::string> calls;
  };
  const std::string kw1 = "RigVoiceEnableRig1=1\r\n[RIG1]\r\nTX=57\r\nCOM=3\r\n";
  const std::string ic2 = "RigVoiceEnableRig2=1\r\n[RIG1]\r\nTX=57\r\nCOM=3\r\n[RIG2]\r\nTX=67\r\nCOM=4\r\n";
  // Slot 6 is F6, 0 the CQ and -1 Esc. An empty or disabled memory still ends the CQ repeat, while
  // CW does nothing at all. With F05 empty the CQ starts the program's own voice CQ on rig 1 but
  // not on rig 2. For the ICOM, F6 goes out as 28 00 02 and Esc as 28 00 00.
  const Case cases[] = {
      {"rig 1 F6", kw1, 1, kModeSSB, 6, {"PB01;PB125;"}, {}, {"EndCqRepeat"}},
      {"rig 1 Esc", kw1, 1, kModeSSB, -1, {"PB110;PB00;"}, {}, {"Headphone0"}},
      {"rig 1 CW", kw1, 1, kModeCW, 6, {}, {}, {}},
      {"rig 1 CQ with F05 empty", "RigVoiceF05Rig1=\r\n" + kw1, 1, kModeFM, 0, {}, {}, {"StartRigVoiceCq"}},
      {"rig 1 F8 empty", kw1, 1, kModeSSB, 8, {}, {}, {"EndCqRepeat"}},
      {"rig 1 memories off", "[RIG1]\r\nTX=57\r\nCOM=3\r\n", 1, kModeSSB, 6, {}, {}, {"EndCqRepeat"}},
      {"rig 2 F6", ic2, 2, kModeSSB, 6, {}, {Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x28, 0x00, 0x02, 0xFD})}, {"EndCqRepeat"}},
      {"rig 2 Esc", ic2, 2, kModeSSB, -1, {}, {Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x28, 0x00, 0x00, 0xFD})},
       {"Headphone0"}},
      {"rig 2 CQ with F05 empty", "RigVoiceF05Rig2=\r\n" + ic2, 2, kModeSSB, 0, {}, {}, {}},
      {"rig 2 F8 empty", ic2, 2, kModeSSB, 8, {}, {}, {"EndCqRepeat"}},
  };
  for (const Case& c : cases) {
    Harness h(c.lines, c.activeRig);
    h.view.mode = c.mode;
    h.rig->PlayRigVoiceMemory(c.slot);
    EXPECT_EQ(Harness::Writes(h.com3), c.com3) << c.what;
    EXPECT_EQ(Harness::Writes(h.com4), c.com4) << c.what;
    // The whole list is compared, so an additional view call fails the case as well.
    EXPECT_EQ(h.view.calls, c.calls) << c.what;
  }
}

}  // namespace
}  // namespace qbx
