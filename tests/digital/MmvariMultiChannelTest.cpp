/*
 * Checks the model behind the multi-channel decoder window, together with the helpers that trim
 * its text and format its frequencies. The model writes each channel's mode, speed and carrier to
 * the modem and keeps a row of text, call and frequency per channel. Decoded text collects in a
 * row, is searched for a CQ at intervals, and a hit becomes a call in the row and a spot passed to
 * a link. The rig object supplies the links and records what they receive, so no window is
 * involved.
 */
#include "digital/MmvariMultiChannel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "digital/MmvariDecoderText.h"
#include "fakes/RecordingMmvariDecoderHost.h"

namespace qbx {
namespace {

struct Spot {
  std::string call, mode;
  double mhz;
};

// The links capture this and read or fill the fields when called, so a test may change the rig
// frequency after construction. A copied object would still report to the original.
struct ChannelRig {
  RecordingMmvariDecoderHost host;
  double rig = 14.080;
  std::vector<Spot> spots;
  std::vector<std::string> picked;
  int starts = 0, stops = 0;
  MmvariMultiChannel model{host, Links()};

  MmvariMultiChannelLinks Links() {
    MmvariMultiChannelLinks l;
    l.rigMhz = [this] { return rig; };
    l.addSpot = [this](const std::string& c, const std::string& m, double f) { spots.push_back({c, m, f}); };
    l.pickCall = [this](const std::string& c) { picked.push_back(c); };
    l.startScan = [this] { ++starts; };
    l.stopScan = [this] { ++stops; };
    return l;
  }
  std::string Prop(int id, int ch) { return MmvariText(host.modem.Get(id, ch)); }
};

TEST(MmvariMultiChannelTest, OpeningPresetsEveryChannelInTheMainMode) {
  ChannelRig r;
  r.host.mainMode = 1;
  r.model.Open();
  EXPECT_EQ(r.model.ActiveChannels(), 24);
  for (int ch = 1; ch <= 24; ++ch) {
    EXPECT_EQ(r.Prop(mmvari::kChannelOn, ch), "1") << ch;
    EXPECT_EQ(r.Prop(mmvari::kEngineMode, ch), "bpsk") << ch;
    EXPECT_EQ(r.Prop(mmvari::kBaud, ch), std::to_string(31.25)) << ch;
    // The spacing is 2630 divided by one more than the number of channels, in integers: 2630 / 25
    // = 105. Channel 1 gets 275 and channel 24 gets 2690.
    EXPECT_EQ(r.Prop(mmvari::kRxCarrier, ch), std::to_string(105 * ch + 170)) << ch;
    EXPECT_EQ(r.model.Row(ch).received, 0);
    EXPECT_EQ(r.model.Row(ch).modeName, "PSK31");
  }
  EXPECT_EQ(r.Prop(mmvari::kRxCarrier, 24), "2690");
  // The main mode's box is the one checked: PSK31 is the third box.
  for (int box = 0; box < 6; ++box) EXPECT_EQ(r.model.BulkChecked(box), box == 2) << box;
  // The boxes have their own order: RTTY75 is the second box, although it is entry 4 among the
  // host's mode buttons.
  EXPECT_EQ(r.model.BulkCaption(1), "RTTY75");
}

TEST(MmvariMultiChannelTest, BulkModesRowsAndSpread) {
  ChannelRig r;
  r.model.Open();
  r.model.SetActiveChannels(5);
  for (int box = 0; box < 6; ++box) r.model.SetBulkChecked(box, box == 0 || box == 2);  // RTTY, PSK31
  r.model.AssignModes();
  // The checked modes are dealt out in turn over the active channels. Boxes 0 and 2 stand for
  // modes 0 and 1, so five channels get 0, 1, 0, 1, 0.
  const int want[] = {0, 1, 0, 1, 0};
  for (int ch = 1; ch <= 5; ++ch) EXPECT_EQ(r.model.Row(ch).mode, want[ch - 1]) << ch;
  EXPECT_EQ(r.Prop(mmvari::kEngineMode, 2), "bpsk");
  EXPECT_EQ(r.Prop(mmvari::kEngineMode, 3), "rtty-L");

  // Nothing checked: nothing changes.
  for (int box = 0; box < 6; ++box) r.model.SetBulkChecked(box, false);
  r.model.AssignModes();
  EXPECT_EQ(r.model.Row(2).mode, 1);

  for (int ch = 1; ch <= 24; ++ch) r.model.ShowChannelFrequency(ch, 1000);
  // Going from 5 to 10 channels switches 6-10 on and keeps their frequency text; the rows above 10
  // are switched off and lose theirs.
  r.model.SetActiveChannels(10);
  for (int ch = 1; ch <= 24; ++ch) {
    EXPECT_EQ(r.model.Row(ch).on, ch <= 10) << ch;
    EXPECT_EQ(r.Prop(mmvari::kChannelOn, ch), ch <= 10 ? "1" : "0") << ch;
    EXPECT_EQ(r.model.Row(ch).freqText.empty(), ch > 10) << ch;
  }
  r.model.SpreadCarriers();
  for (int ch = 1; ch <= 10; ++ch) {
    // Ten channels give 2630 / 11 = 239, so the last one lies at 2560. Spreading also empties the
    // frequency texts, which no longer match the carriers.
    EXPECT_EQ(r.Prop(mmvari::kRxCarrier, ch), std::to_string(170 + 239 * ch)) << ch;
    EXPECT_TRUE(r.model.Row(ch).freqText.empty()) << ch;
  }
  r.model.SetActiveChannels(1);
  r.model.SpreadCarriers();
  // A single channel goes to the middle: 2630 / 2 + 170 = 1485.
  EXPECT_EQ(r.Prop(mmvari::kRxCarrier, 1), "1485");
  // A row number outside 1-24 changes nothing.
  r.model.SetActiveChannels(0);
  r.model.SetActiveChannels(25);
  EXPECT_EQ(r.model.ActiveChannels(), 1);
}

TEST(MmvariMultiChannelTest, EverySixthTextSearchesTheRowForACq) {
  ChannelRig r;
  r.host.mainMode = 0;
  r.model.Open();
  r.model.ShowChannelFrequency(2, 1500);
  // Rig frequency plus base carrier minus channel carrier: 14,080,000 + 2210 - 1500 = 14,080,710
  // Hz. The spot further down takes its frequency from this text.
  ASSERT_EQ(r.model.Row(2).freqText, "14,080,710");
  // The CQ arrives over five texts; the sixth brings the search, which finds it.
  for (const char* t : {"CQ DE ", "QQ9ZZ ", "QQ9ZZ ", "K", " "}) r.model.OnChannelText(2, t);
  EXPECT_TRUE(r.model.Row(2).call.empty());
  EXPECT_TRUE(r.spots.empty());
  r.model.OnChannelText(2, " ");
  EXPECT_EQ(r.model.Row(2).call, "QQ9ZZ");
  ASSERT_EQ(r.spots.size(), 1u);
  EXPECT_EQ(r.spots[0].call, "QQ9ZZ");
  EXPECT_EQ(r.spots[0].mode, "RTTY");
  EXPECT_DOUBLE_EQ(r.spots[0].mhz, 14.080710);
  // The twelfth searches again; other channels keep their own counts.
  for (int i = 0; i < 5; ++i) r.model.OnChannelText(2, " ");
  EXPECT_EQ(r.spots.size(), 1u);
  r.model.OnChannelText(3, " ");
  r.model.OnChannelText(2, " ");
  // The CQ is still in the row's text, so the second search finds it again and reports the same
  // spot twice; the model does not filter repeats.
  EXPECT_EQ(r.spots.size(), 2u);
  EXPECT_EQ(r.model.Row(3).received, 1);
}

TEST(MmvariMultiChannelTest, CqWithoutRigFrequencyGivesTheCallAndAZeroSpot) {
  struct Case { double rig; int display; };
  // Either cause, no rig frequency or display 0, leaves the bare carrier "1,500" in the box, which
  // as Hz is just 0.0015 MHz.
  const Case cases[] = {{0, 2}, {14.080, 0}};
  for (const Case& c : cases) {
    ChannelRig r;
    r.rig = c.rig;
    r.host.display = c.display;
    r.model.Open();
    r.model.ShowChannelFrequency(1, 1500);
    r.model.OnChannelText(1, "CQ DE QQ9ZZ QQ9ZZ K");
    for (int i = 0; i < 5; ++i) r.model.OnChannelText(1, " ");
    EXPECT_EQ(r.model.Row(1).call, "QQ9ZZ");
    // The spot path drops frequencies of 0.1 MHz or less: a box that shows the carrier alone
    // (1500 Hz) is one.
    ASSERT_EQ(r.spots.size(), 1u);
    EXPECT_LE(r.spots[0].mhz, 0.1);
  }
}

TEST(MmvariMultiChannelTest, NumberButtonAndCallBoxMakeTheChannelMain) {
  ChannelRig r;
  r.model.Open();
  r.model.PickChannelMode(4, 3);
  r.model.PickChannelMode(4, -1);  // the picker closed without a choice
  // Modes run from 0 to 5, so 6 is refused like -1 and the row keeps mode 3.
  r.model.PickChannelMode(4, 6);
  EXPECT_EQ(r.model.Row(4).mode, 3);
  EXPECT_EQ(r.model.Row(4).modeName, "PSK125");
  // Copies the channel's carrier, engine mode and speed to channel 0 and tells the host the new
  // main mode.
  r.model.MakeChannelMain(4);
  EXPECT_EQ(r.Prop(mmvari::kRxCarrier, 0), r.Prop(mmvari::kRxCarrier, 4));
  EXPECT_EQ(r.Prop(mmvari::kEngineMode, 0), "bpsk");
  EXPECT_EQ(r.Prop(mmvari::kBaud, 0), std::to_string(125.0));
  EXPECT_EQ(r.host.mainModes, std::vector<int>{3});

  r.model.OnChannelText(4, "CQ CQ DE QQ9ZZ QQ9ZZ K");
  for (int i = 0; i < 5; ++i) r.model.OnChannelText(4, " ");
  r.model.PickChannelCall(4);
  EXPECT_EQ(r.picked, std::vector<std::string>{"QQ9ZZ"});
  // Picking the call makes the channel main as well, hence the second 3.
  EXPECT_EQ(r.host.mainModes, (std::vector<int>{3, 3}));
}

TEST(MmvariMultiChannelTest, ScanButtonSquelchAndClear) {
  ChannelRig r;
  r.model.Open();
  EXPECT_EQ(r.model.SquelchText(), "3.00dB");
  r.model.OnSquelch(1234);
  // The squelch counts hundredths of a dB, so 1234 shows as 12.34. The raw number is written to
  // the main channel as well as to the extra ones.
  EXPECT_EQ(r.model.SquelchText(), "12.34dB");
  EXPECT_EQ(r.Prop(kMmvariSquelch, 0), "1234");
  EXPECT_EQ(r.Prop(kMmvariSquelch, 24), "1234");
  r.model.OnScanButton();
  EXPECT_TRUE(r.model.ScanOn());
  r.model.OnScanButton();
  EXPECT_FALSE(r.model.ScanOn());
  EXPECT_EQ(r.starts, 1);
  EXPECT_EQ(r.stops, 1);
  r.model.OnChannelText(7, "AB");
  r.model.Clear();
  EXPECT_TRUE(r.model.Row(7).text.empty());
  // Channels outside 1-24 are ignored.
  r.model.OnChannelText(0, "X");
  r.model.OnChannelText(25, "X");
  r.model.ShowChannelFrequency(25, 100);
}

TEST(MmvariDecoderTextTest, TextBoxKeepsTheNewestBytes) {
  std::string box;
  AppendDecoderText(box, "AB");
  EXPECT_EQ(box, "AB");
  box = std::string(252, 'x');
  AppendDecoderText(box, "YZ");
  // The length is tested before the text is added: a box of exactly 252 bytes is not cut, so it
  // may reach 254.
  EXPECT_EQ(box.size(), 254u);
  // Beyond 252 bytes the oldest 16 go before the text is added.
  box = std::string(240, 'a') + std::string(14, 'b');
  AppendDecoderText(box, "Q");
  // 254 bytes are over the mark, so 16 of the 240 a's go and 224 remain, followed by the b's and
  // the new text.
  EXPECT_EQ(box, std::string(224, 'a') + std::string(14, 'b') + "Q");
  // A cut never leaves half of a two-byte character at the front.
  box = "a";
  // The single "a" shifts the pairs to odd positions. Cutting 16 of the 253 bytes would take the
  // "a", seven characters and half of the eighth, so the cut has to move to a character boundary.
  for (int i = 0; i < 126; ++i) box += "\x82\xa0";
  ASSERT_EQ(box.size(), 253u);
  AppendDecoderText(box, "Z");
  EXPECT_EQ(box.substr(0, 2), "\x82\xa0");
  EXPECT_EQ(box.back(), 'Z');
  // A long text never lets the box grow beyond its limit.
  box.clear();
  AppendDecoderText(box, std::string(400, 'c'));
  EXPECT_EQ(box.size(), kDecoderTextLimit);
  for (int i = 0; i < 300; ++i) AppendDecoderText(box, "de");
  EXPECT_LE(box.size(), kDecoderTextLimit);
}

TEST(MmvariDecoderTextTest, FrequencyBox) {
  struct Case { int display; double rig; int carrier; const char* text; };
  // Display 2 shows rig + base - carrier, display 1 shows rig + carrier, and other values show the
  // carrier alone, as does a rig frequency of 0. With the carrier on the base 2210, display 2
  // gives the rig frequency itself.
  const Case cases[] = {
      {2, 14.080, 1500, "14,080,710"}, {1, 14.080, 1500, "14,081,500"}, {0, 14.080, 1500, "1,500"},
      {7, 14.080, 1500, "1,500"},      {2, 0, 1500, "1,500"},            {2, 14.0801, 2210, "14,080,100"},
      {1, 1296.1, 500, "1,296,100,500"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecoderFrequencyText(c.display, c.rig, c.carrier, 2210), c.text) << c.rig;
  EXPECT_DOUBLE_EQ(DecoderFrequencyMhz("14,080,710"), 14.080710);
  // Text that holds no number reads as 0 and does not fail, so an emptied frequency box is
  // harmless to the caller.
  EXPECT_EQ(DecoderFrequencyMhz(""), 0);
  EXPECT_EQ(DecoderFrequencyMhz("abc"), 0);
}

}  // namespace
}  // namespace qbx
