// The CI-V, TenTec and Kenwood reply parsers: published state and effects per frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "rig/RigReplyParsers.h"

namespace qbx {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Context of two Icoms sharing one bus, read through the reader of rig 1, with only the active rig
// left to the caller. The view stands on 14 MHz SSB, so a band or mode effect appears only when a
// frame really reports something else.
RigReplyContext IcomBus(int active) {
  RigReplyContext c;
  c.rig = 1;
  c.activeRig = active;
  c.currentBand = kBand14;
  c.currentMode = kModeSSB;
  c.model = "IC-7300";
  c.icomAddress[0] = 0x94;
  c.icomAddress[1] = 0x98;
  c.sharedIcomBus = true;
  return c;
}

TEST(RigReplyParsers, IcomSharedBusSelectsTheReportingRig) {
  RigReplySettings s;
  RigReadout r;
  // Rig 2's transceive report through rig 1's reader: rig 2 becomes active, the VFO row and
  // the published frequency follow rig 2.
  const Bytes report{0x00, 0x98, 0x00, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD};
  RigReplyEffects e = ParseIcomFrame(report, s, IcomBus(1), r);
  EXPECT_EQ(e.selectRig, 2);
  // A report with only a frequency leaves the mode of the newly selected rig unknown, so it has to
  // be asked for.
  EXPECT_EQ(e.queryIcomModeRig, 2);
  EXPECT_EQ(e.vfoRows, (std::vector<VfoRowUpdate>{{"14.025000", "", "", 2}}));
  EXPECT_EQ(r.FreqText, "14.025000");
  // The report lies on 14 MHz, where the view already is, so there is no band change to pass on.
  EXPECT_FALSE(e.band.has_value());
  // Again, with rig 2 now active: no selection.
  e = ParseIcomFrame(report, s, IcomBus(2), r);
  EXPECT_EQ(e.selectRig, 0);
  EXPECT_EQ(e.vfoRows.size(), 1u);
  // AUTO 0: rig 2's report only reaches the other rig's display.
  s.AUTO = 0;
  e = ParseIcomFrame(report, s, IcomBus(1), r);
  EXPECT_EQ(e.selectRig, 0);
  EXPECT_TRUE(e.vfoRows.empty());
  ASSERT_TRUE(e.otherRig.has_value());
  // The -1 stands for the mode, which this frame does not contain; band and frequency are passed
  // on for the other rig's display.
  EXPECT_EQ(*e.otherRig, (OtherRigChange{kBand14, -1, 14.025, 2}));
}

TEST(RigReplyParsers, IcomCommandsAndErrors) {
  struct Case { Bytes frame; int errorDisp; std::string error; std::optional<int> band, mode; bool seen; };
  // Commands 0x00 and 0x01 are reports the rig sends by itself and leave frameSeen false, while
  // the 0x04 reply sets it, even when its mode byte is unknown. 0xFA is a refusal and gives an
  // error; 0xFB is an acceptance and gives none. The unknown command 0x0C appears twice to show
  // that RIG_ERRORDISP 0 suppresses the message.
  const Case cases[] = {
      {{0x00, 0x94, 0x00, 0x00, 0x50, 0x02, 0x07, 0x00, 0xFD}, 1, "", kBand7, std::nullopt, false},
      {{0x00, 0x94, 0x01, 0x03, 0xFD}, 1, "", std::nullopt, kModeCW, false},
      {{0x00, 0x94, 0x04, 0x03, 0x01, 0xFD}, 1, "", std::nullopt, kModeCW, true},
      {{0x00, 0x94, 0x04, 0x06, 0x01, 0xFD}, 1, "ICOM rig Mode read error!", std::nullopt, std::nullopt, true},
      {{0xE0, 0x94, 0x0C, 0x01, 0xFD}, 1, "ICOM rig Unknown data received!! [e0 94 0c 01 fd ]", std::nullopt, std::nullopt, false},
      {{0xE0, 0x94, 0x0C, 0x01, 0xFD}, 0, "", std::nullopt, std::nullopt, false},
      {{0xE0, 0x94, 0xFA, 0xFD}, 1, "ICOM rig Unsupported frequency was set!!", std::nullopt, std::nullopt, false},
      {{0xE0, 0x94, 0xFB, 0xFD}, 1, "", std::nullopt, std::nullopt, false},
      {{0xE0, 0x94, 0x14, 0x0A, 0x01, 0x28, 0xFD}, 1, "", std::nullopt, std::nullopt, false},
  };
  for (const Case& k : cases) {
    RigReplySettings s;
    s.RIG_ERRORDISP = k.errorDisp;
    RigReadout r;
    // Filled in beforehand so that the last check proves the text is cleared by each of these
    // frames, including the ones that end in an error.
    r.VfoText = "1";
    const RigReplyEffects e = ParseIcomFrame(k.frame, s, IcomBus(1), r);
    EXPECT_EQ(e.errorText, k.error);
    EXPECT_EQ(e.band, k.band) << e.errorText;
    EXPECT_EQ(e.mode, k.mode) << e.errorText;
    EXPECT_EQ(e.frameSeen, k.seen);
    EXPECT_EQ(r.VfoText, "");
  }
}

// Polled moves compare in Hz against FreqSame for every family.
TEST(RigReplyParsers, PolledMovesSelectTheRigBeyondFreqSame) {
  struct Case { double last; std::string reply; bool selects; };
  // The stored value is 7.025000, so the replies are 200, 50 and 0 Hz away from it; only the first
  // exceeds the limit of 100 Hz.
  const Case cases[] = {
      {7.025000, "@AF07025200\r", true},
      {7.025000, "@AF07025050\r", false},
      {7.025000, "@AF07025000\r", false},
  };
  for (const Case& k : cases) {
    RigReplySettings s;
    s.TentecGet = 1;
    RigReplyContext c;
    c.rig = 2;
    // The other rig is active, so a detected move becomes visible as a selection of rig 2.
    c.activeRig = 1;
    c.currentBand = kBand7;
    RigReadout r;
    r.lastTenTec[1] = k.last;
    const RigReplyEffects e = ParseTentecReply(k.reply, s, c, r);
    EXPECT_EQ(e.selectRig, k.selects ? 2 : 0) << k.reply;
    // A move that is too small also writes no VFO row, so the display stays with the active rig.
    EXPECT_EQ(e.vfoRows.empty(), !k.selects) << k.reply;
    // The newest frequency is stored whether or not the rig was selected, so the next reply is
    // compared with this one and not with the last that caused a selection.
    EXPECT_DOUBLE_EQ(r.lastTenTec[1], RigFrequencyValue(k.reply.substr(3, 2) + "." + k.reply.substr(5, 6)));
  }
  EXPECT_TRUE(RigFrequencyMoved(14.0252, 14.0250, 100));
  EXPECT_FALSE(RigFrequencyMoved(14.02505, 14.0250, 100));
}

TEST(RigReplyParsers, TenTecModeAndErrors) {
  RigReplySettings s;
  RigReplyContext c;
  c.currentMode = kModeSSB;
  RigReadout r;
  RigReplyEffects e = ParseTentecReply("@RMM2\r", s, c, r);
  EXPECT_EQ(r.ModeText, "CW");
  EXPECT_EQ(e.mode, std::optional<int>(kModeCW));
  e = ParseTentecReply("@RMM9\r", s, c, r);
  // An unknown mode digit clears the CW left by the previous reply but requests no mode change, so
  // the view keeps the mode it has.
  EXPECT_EQ(r.ModeText, "");
  EXPECT_FALSE(e.mode.has_value());
  e = ParseTentecReply("Z1\r", s, c, r);
  EXPECT_EQ(e.errorText, "TENTEC rig error data received!! [Z1]");
  // A reply that is not understood does not count as an answer from the rig.
  EXPECT_FALSE(e.frameSeen);
}

TEST(RigReplyParsers, Kenwood) {
  RigReplySettings s;
  s.dataModes.kenwoodLsb[0] = "RTTY";
  RigReplyContext c;
  // The view starts on 7 MHz CW, so a reply of 14.025 MHz USB has to produce both a band and a
  // mode change.
  c.currentBand = kBand7;
  c.currentMode = kModeCW;
  c.model = "Kenwood(new)";
  RigReadout r;
  // The eleven digits after IF are the frequency in Hz, and the lone 2 further on is the mode
  // digit for USB.
  const std::string ifReply = "IF000140250000000+0000000000020000000;";
  s.KenwoodGet = 1;
  RigReplyEffects e = ParseKenwoodReply(ifReply, s, c, r);
  EXPECT_EQ(r.FreqText, "14.025000");
  EXPECT_EQ(r.ModeText, "USB");
  EXPECT_EQ(r.VfoText, "0");
  EXPECT_EQ(e.band, std::optional<int>(kBand14));
  EXPECT_EQ(e.mode, std::optional<int>(kModeSSB));
  // The same report again, the view now on 14 MHz USB: nothing changes.
  c.currentBand = kBand14;
  c.currentMode = kModeSSB;
  // The mode shown in the VFO row has to agree too before the repeated report counts as unchanged;
  // r still holds the frequency from the first one.
  c.vfoRowMode = "USB";
  e = ParseKenwoodReply(ifReply, s, c, r);
  EXPECT_TRUE(e.vfoRows.empty());
  EXPECT_FALSE(e.band || e.mode || e.selectRig);

  // FA: ignored from the old "Kenwood" model, applied from a K3.
  c.model = "Kenwood";
  // Emptied so that an ignored reply cannot pass by finding the frequency of an earlier one.
  r = RigReadout{};
  e = ParseKenwoodReply("FA00007025000;", s, c, r);
  EXPECT_EQ(r.FreqText, "");
  // The reply is not applied but still counts as seen, so ignoring its content is kept apart from
  // getting no answer.
  EXPECT_TRUE(e.frameSeen);
  c.model = "K3";
  e = ParseKenwoodReply("FA00007025000;", s, c, r);
  EXPECT_EQ(r.FreqText, "7.025000");
  EXPECT_EQ(e.band, std::optional<int>(kBand7));

  // TS-990 data mode key; XV switches the transverter; meters only when shown.
  c.model = "TS-990";
  // 'C' stands for a data mode slot, so the result comes from the text set for kenwoodLsb[0] at
  // the top of this test.
  e = ParseKenwoodReply("OM0C;", s, c, r);
  EXPECT_EQ(r.ModeText, "RTTY");
  EXPECT_EQ(e.mode, std::optional<int>(kModeRTTY));
  EXPECT_EQ(ParseKenwoodReply("XV1;", s, c, r).transverterOn, 1);
  EXPECT_FALSE(ParseKenwoodReply("SM00012;", s, c, r).smeterLevel.has_value());
  s.SmeterV = 1;
  EXPECT_EQ(ParseKenwoodReply("SM00012;", s, c, r).smeterLevel, std::optional<int>(12));
  // The meters are switched on by now, so it is the letter among the digits that makes the power
  // unknown.
  EXPECT_FALSE(ParseKenwoodReply("PC1x0;", s, c, r).smeterPower.has_value());
  ParseKenwoodReply("TX;", s, c, r);
  // The flags are indexed from 0, so rig 1 has entry 0.
  EXPECT_EQ(r.txFlag[0], 1);
}

TEST(RigReplyParsers, JrcStatusReports) {
  RigReplySettings s;
  RigReplyContext c;
  c.currentBand = kBand7;
  c.currentMode = kModeCW;
  struct Case { std::string frame; bool latch; bool applied; };
  // The first frame has its CR at index 13; the second lacks one digit, which moves the CR to 12
  // and makes the report invalid. In the fourth frame the same report follows a longer prefix and
  // is accepted.
  const Case cases[] = {
      {"IA02140250000\r", false, true},
      {"IA0214025000\r", false, false},   // CR not at 13
      {"IA02140250000\r", true, false},   // within the 250 ms latch
      {"IMxxA02140250000\r", false, true},
  };
  for (const Case& k : cases) {
    c.jrcReplyWait = k.latch;
    RigReadout r;
    const RigReplyEffects e = ParseJrcReply(k.frame, s, c, r);
    // Only a report that was applied starts the latch, so the reports ignored during it do not
    // prolong it.
    EXPECT_EQ(e.startJrcLatch, k.applied) << k.frame;
    EXPECT_EQ(e.band == std::optional<int>(kBand14), k.applied) << k.frame;
    EXPECT_EQ(e.mode == std::optional<int>(kModeSSB), k.applied) << k.frame;
    EXPECT_FALSE(e.frameSeen);
  }
  RigReadout r;
  RigReplyEffects e = ParseJrcReply("LA10214025000\r", s, c, r);
  // The row shows "1" while the readout holds "A": this frame fills the two VFO texts differently.
  EXPECT_EQ(e.vfoRows, (std::vector<VfoRowUpdate>{{"14.025000", "USB", "1", 1}}));
  EXPECT_EQ(r.VfoText, "A");
  e = ParseJrcReply("Q1\r", s, c, r);
  EXPECT_EQ(e.errorText, "JRC rig Unknown data received!! [Q1]");
  // The frequency left by the previous frame is gone after an unknown one, so an old value is not
  // taken for a current one.
  EXPECT_EQ(r.FreqText, "");
}

TEST(RigReplyParsers, YaesuAsciiHoldOffAndModeIndex) {
  RigReplySettings s;
  RigReplyContext c;
  c.model = "FT-450";
  c.currentBand = kBand14;
  RigReadout r;
  // Applied: starts the hold-off while not polling; a reply inside it is ignored.
  RigReplyEffects e = ParseYaesuAsciiReply("FA07025000;", s, c, r);
  // The 100 ms belong to the case where the program is not polling; the parser only reports the
  // time and the caller has to start the timer.
  EXPECT_EQ(e.startYaesuHoldOffMs, 100);
  EXPECT_EQ(e.band, std::optional<int>(kBand7));
  c.yaesuReadWait = true;
  // A fresh readout shows that the reply inside the hold-off wrote nothing, although it still
  // counts as seen.
  r = RigReadout{};
  e = ParseYaesuAsciiReply("FA07025000;", s, c, r);
  EXPECT_EQ(r.FreqText, "");
  EXPECT_TRUE(e.frameSeen);
  // Polling: no hold-off is started.
  c.yaesuReadWait = false;
  s.YaesuGet = 1;
  EXPECT_EQ(ParseYaesuAsciiReply("FA07025000;", s, c, r).startYaesuHoldOffMs, 0);
  // IF: the mode at 20 (FT-450) or 21 (FT-991), 9 or 10 frequency characters from 5.
  ParseYaesuAsciiReply("IF00107025000+000000300000;", s, c, r);
  EXPECT_EQ(r.FreqText, "7.025000");
  EXPECT_EQ(r.ModeText, "CW");
  c.model = "FT-991";
  ParseYaesuAsciiReply("IF001007025000+000000C0000;", s, c, r);
  EXPECT_EQ(r.FreqText, "7.025000");
  // No data mode text was set in this test, so FT8 is the default the settings give for the letter
  // 'C'.
  EXPECT_EQ(r.ModeText, "FT8");
}

TEST(RigReplyParsers, YaesuBinaryPolledMovesAndStaleBlocks) {
  RigReplySettings s;
  s.YaesuGet = 1;
  RigReplyContext c;
  c.rig = 2;
  c.activeRig = 1;
  c.model = "FT-817";
  struct Case { std::uint8_t low; bool selects; };  // 10-Hz digits after 7.0250
  // The fourth byte holds the last BCD digits: 0x20 makes 7.02520, a move of 200 Hz, and 0x05
  // makes 7.02505, only 50 Hz and within the limit.
  const Case cases[] = {{0x20, true}, {0x05, false}};
  for (const Case& k : cases) {
    RigReadout r;
    r.lastYaesuBinary[1] = 7.025;
    const Bytes block{0x00, 0x70, 0x25, k.low, 0x01};
    EXPECT_EQ(ParseYaesuStatus(block, s, c, r).selectRig, k.selects ? 2 : 0);
  }
  c.model = "FT-100";
  // Rig 2 is active from here on, so whether a row appears depends on the outstanding request and
  // not on automatic selection.
  c.activeRig = 2;
  RigReadout r;
  Bytes block(16, 0);
  block[2] = 0x55; block[3] = 0xC1; block[4] = 0x20; block[5] = 0x02;
  // A complete, well-formed block is still dropped when no request is waiting for it; the same
  // bytes are accepted once yaesuRequestKind is 1.
  EXPECT_TRUE(ParseYaesuOldStatus(block, s, c, r).vfoRows.empty());  // no request out
  c.yaesuRequestKind = 1;
  EXPECT_FALSE(ParseYaesuOldStatus(block, s, c, r).vfoRows.empty());
  EXPECT_EQ(r.FreqText, "7.025000");
}

}  // namespace
}  // namespace qbx
