// Ctrl+F9's preset QSY in both orders, its two refusals, the listing into the frequency list
// and the band-switch button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RigComponentHarness.h"
#include "platform/Cp932.h"
#include "rig/BandModePresets.h"
#include "rig/RigKeys.h"

namespace qbx {
namespace {

using namespace rig_test;

// Both refusals are compared as whole texts, so each test can tell a missing rig from a missing
// frequency.
const std::string kNoRig = J("指定されたバンド・モードの設定が無いか、リグが設定されていません");
const std::string kNoFrequency = J("周波数が設定されていません");

// The preset dialog's OK on a fresh settings file.
void StoreBuiltIns(Harness& h) {
  // Loading from a file without preset keys yields the built-in cells, and storing them writes
  // them out as keys. A key reader taken from the same ini beforehand finds them afterwards, so it
  // has to look each key up when it is asked.
  StorePresetCells(h.ini, LoadPresetCells(h.ini), h.settings.station.rigctl);
}

// Pumping leaves the manual clock alone, so timing checks made after this start from the moment of
// the write. The test is for at least n writes; where extra writes matter, the caller checks the
// exact count.
bool WritesReach(Harness& h, std::size_t n) {
  return h.PumpUntil([&] { return Harness::Writes(h.com3).size() >= n; });
}

// Runs the queue and the clock until the port has seen n writes; the clock then is when the
// last of them was made (checked after the queue and after each tick, before the clock moves).
bool ClockWhenWritten(Harness& h, std::size_t n, std::int64_t& at) {
  // At most 8000 simulated milliseconds, so a write that never comes fails the test instead of
  // hanging it. The real sleep in each round gives the port's writer time to run before the clock
  // moves again.
  for (int i = 0; i < 8000; ++i) {
    h.queue.Pump();
    if (Harness::Writes(h.com3).size() >= n) break;
    h.timers.Advance(1);
    if (Harness::Writes(h.com3).size() >= n) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The time is stored even when the limit was reached, so it means something only if the function
  // returns true.
  at = h.clock.NowMs();
  return Harness::Writes(h.com3).size() >= n;
}

// Lets the port's writer and the queue catch up without moving the clock.
void Settle(Harness& h) {
  // Used before checking that nothing more was written: without the real waiting, a late write
  // could slip past the check.
  for (int i = 0; i < 50; ++i) {
    h.queue.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(RigComponentPresets, FreshSettingsThenBuiltInsOnAnIcom) {
  Harness h("[RIG1]\r\nTX=65\r\nCOM=3\r\n", 0);
  h.rig->SetRigKeyReader(RigKeyReader(h.ini));
  h.view.band = kBand14;
  h.view.mode = kModeCW;
  // None of the three bands has preset keys yet, so each try must show its own box, leave the
  // active rig at 0 and write nothing.
  for (int band : {0, 4, 12}) {
    h.view.band = band;
    h.rig->GoToPresetFrequency();
  }
  ASSERT_EQ(h.box.shown().size(), 3u);
  EXPECT_EQ(h.box.shown()[0].text, kNoRig);
  EXPECT_EQ(h.box.shown()[0].caption, "Error");
  EXPECT_EQ(h.box.shown()[0].flags, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(h.active.Get(), 0);
  EXPECT_TRUE(Harness::Writes(h.com3).empty());

  // The same call on 14 MHz now succeeds without a new key reader being set, because the keys
  // appeared in the ini it reads.
  StoreBuiltIns(h);
  h.box.Clear();
  h.view.band = kBand14;
  bool done = false;
  h.rig->GoToPresetFrequency([&] { done = true; });
  EXPECT_EQ(h.active.Get(), 1);
  ASSERT_TRUE(WritesReach(h, 1));
  // CI-V command 06 sets the mode, 03 being CW. On this radio the mode goes out before the
  // frequency.
  EXPECT_EQ(Harness::Writes(h.com3)[0], Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x03, 0xFD}));
  // The frequency follows 300 ms after the mode: at 299 ms there is still one write, and one more
  // millisecond brings the second.
  h.timers.Advance(299);
  Settle(h);
  EXPECT_EQ(Harness::Writes(h.com3).size(), 1u);
  h.timers.Advance(1);
  ASSERT_TRUE(WritesReach(h, 2));
  // Command 05 carries the frequency as BCD, lowest pair first: 00 00 01 14 00 reads backwards as
  // 00 14 01 00 00, which is 14.010000 MHz.
  EXPECT_EQ(Harness::Writes(h.com3)[1], Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x05, 0x00, 0x00, 0x01, 0x14, 0x00, 0xFD}));
  ASSERT_TRUE(h.Finish(done));
  EXPECT_TRUE(h.box.shown().empty());
  EXPECT_EQ(h.view.calls, (std::vector<std::string>{"AssignRig1", "Outputs1"}));
}

TEST(RigComponentPresets, K3FrequencyFirstAndNoAntenna) {
  // In the keys, F04 is the 14 MHz band and M00 is CW. The antenna key is there on purpose:
  // without it, the check for a missing AN command would prove nothing.
  Harness h("FREQF04M00=14.0100\r\nRIGF04M00=1\r\nANTF04M00=2\r\n[RIG1]\r\nTX=" + std::to_string(kK3) +
            "\r\nCOM=3\r\n");
  h.rig->SetRigKeyReader(RigKeyReader(h.ini));
  // FR0 reports VFO A, so the frequency goes out as FA.
  Harness::Reply(h.com3, "FR;", "FR0;");
  h.view.band = kBand14;
  bool done = false;
  h.rig->GoToPresetFrequency([&] { done = true; });
  std::int64_t frequencyAt = 0, modeAt = 0;
  ASSERT_TRUE(ClockWhenWritten(h, 2, frequencyAt));
  EXPECT_EQ(Harness::Writes(h.com3), (std::vector<std::string>{"FR;", "FA00014010000;"}));
  ASSERT_TRUE(ClockWhenWritten(h, 3, modeAt));
  EXPECT_EQ(Harness::Writes(h.com3)[2], "MD3;");
  // The reverse of the ICOM order: frequency first, then at least 700 ms before the mode command.
  EXPECT_GE(modeAt - frequencyAt, 700);
  ASSERT_TRUE(h.Finish(done));
  for (const std::string& w : Harness::Writes(h.com3)) EXPECT_EQ(w.find("AN"), std::string::npos) << w;
}

TEST(RigComponentPresets, MissingFrequencyKeepsTheRigAndItsOutputs) {
  // Each spelling counts as no frequency. Rig 1 is active and the preset names rig 2, so the
  // switch to rig 2 is seen to happen, and to stay, although the QSY is then refused.
  for (const char* freq : {"DEL", "0", ""}) {
    Harness h(std::string("FREQF04M00=") + freq + "\r\nRIGF04M00=2\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n", 1);
    h.rig->SetRigKeyReader(RigKeyReader(h.ini));
    h.view.band = kBand14;
    h.rig->GoToPresetFrequency();
    ASSERT_EQ(h.box.shown().size(), 1u) << freq;
    EXPECT_EQ(h.box.shown()[0].text, kNoFrequency);
    EXPECT_EQ(h.active.Get(), 2);
    EXPECT_EQ(h.view.calls, (std::vector<std::string>{"AssignRig2", "Outputs2"})) << freq;
    EXPECT_TRUE(Harness::Writes(h.com3).empty());
  }
  // A rig number beyond the four is no rig; rig control off does nothing at all.
  Harness beyond("FREQF04M00=14.01\r\nRIGF04M00=7\r\n");
  // This preset has a valid frequency, so the refusal can only come from the rig number.
  beyond.rig->SetRigKeyReader(RigKeyReader(beyond.ini));
  beyond.view.band = kBand14;
  beyond.rig->GoToPresetFrequency();
  ASSERT_EQ(beyond.box.shown().size(), 1u);
  EXPECT_EQ(beyond.box.shown()[0].text, kNoRig);
  Harness off("ONOFF=0\r\nFREQF04M00=14.01\r\nRIGF04M00=1\r\n");
  off.settings.station.rigctl.ONOFF = 0;
  off.rig->SetRigKeyReader(RigKeyReader(off.ini));
  off.view.band = kBand14;
  off.rig->GoToPresetFrequency();
  EXPECT_TRUE(off.box.shown().empty());
  EXPECT_TRUE(off.view.calls.empty());
}

TEST(RigComponentPresets, ListingTwiceLeavesEachOnce) {
  class PurgingList : public RecordingFreqList {
   public:
    // Presets are listed without a call sign, so dropping the entries without one removes an
    // earlier listing and keeps named entries.
    void PurgeEmptyFreqListEntries() override {
      std::erase_if(added, [](const FreqListAdd& e) { return e.call.empty(); });
    }
  };
  Harness h("FREQF04M00=14.0100\r\nRIGF04M00=2\r\nANTF04M00=3\r\nFREQF04M02=DEL\r\nFREQF06M00=21.0100\r\n");
  PurgingList list;
  // A component of its own, sharing the harness's link and active rig, so that the entries go to
  // the purging list.
  RigComponent rig(*h.link, h.active, h.settings, list, h.box);
  rig.Bind(&h.Readout(), &h.view);
  rig.SetRigKeyReader(RigKeyReader(h.ini));
  FreqListAdd stale;
  stale.call = "JA1ZZZ";
  stale.freqText = "7.01";
  stale.modeText = "CW";
  list.added.push_back(stale);
  rig.AddPresetsToFreqList();
  rig.AddPresetsToFreqList();
  // One named entry plus two presets; the DEL cell is not listed. The second listing purges back
  // to one entry and adds two again; without the purge there would be five.
  ASSERT_EQ(list.added.size(), 3u);
  EXPECT_EQ(list.added[0].call, "JA1ZZZ");
  EXPECT_EQ(list.added[1].freqText, "14.0100");
  EXPECT_EQ(list.added[1].modeText, "CW");
  EXPECT_EQ(list.added[1].option, "3");
  EXPECT_EQ(list.added[1].rig, 2);
  EXPECT_EQ(list.added[1].telnet, -1);
  EXPECT_EQ(list.added[2].freqText, "21.0100");
  // The 21 MHz preset has no RIGF key and is listed with rig 0.
  EXPECT_EQ(list.added[2].rig, 0);
  EXPECT_GE(h.view.focused, 2);
}

TEST(RigComponentPresets, BandButton) {
  struct Case {
    const char* what;
    std::string lines;
    int mode;
    bool polling;
    int bandAfter, modeAfter;
    std::vector<std::string> calls;
  };
  // Both the CW (M00) and the SSB (M02) cell of 14 MHz name rig 1, so the cases differ by mode
  // handling and not by rig.
  const std::string rigs = "FREQF04M00=14.0100\r\nRIGF04M00=1\r\nFREQF04M02=14.2000\r\nRIGF04M02=1\r\n";
  // The call lists fix the order: Yaesu polling stops first, and restarts last only if it was
  // running. With mode change off, the SSB button leaves the mode at CW. A button whose preset
  // names rig 0 still changes band and switches antennas and outputs, but for no rig.
  const Case cases[] = {
      {"SSB button, mode change on, polling", rigs, kModeSSB, true, kBand14, kModeSSB,
       {"StopYaesu", "AssignRig1", "BandKeepAnt4", "AssignRig1", "Outputs1", "Antennas4", "Outputs1", "RestartYaesu"}},
      {"SSB button, mode change off: the band's CW preset", rigs + "MODECHANGE=0\r\n", kModeSSB, false, kBand14, kModeCW,
       {"StopYaesu", "AssignRig1", "BandKeepAnt4", "AssignRig1", "Outputs1", "Antennas4", "Outputs1"}},
      {"no rig for the button", "FREQF04M00=14.0100\r\nRIGF04M00=0\r\n", kModeCW, false, kBand14, kModeCW,
       {"StopYaesu", "AssignRig0", "BandKeepAnt4", "Antennas4", "Outputs0"}},
  };
  for (const Case& c : cases) {
    Harness h(c.lines + "[RIG1]\r\nTX=65\r\nCOM=3\r\n");
    h.rig->SetRigKeyReader(RigKeyReader(h.ini));
    h.view.yaesuPolling = c.polling;
    // Starting on 7 MHz in CW makes the band change, and a mode change where one is due, visible.
    h.view.band = kBand7;
    h.view.mode = kModeCW;
    // The fake view keeps its own mode-change flag, so it has to be set to agree with the key in
    // the case's settings.
    h.view.modeChangeOff = c.lines.find("MODECHANGE=0") != std::string::npos;
    bool done = false;
    h.rig->SelectBandButton(c.mode, kBand14, [&] { done = true; });
    ASSERT_TRUE(h.Finish(done)) << c.what;
    EXPECT_EQ(h.view.band, c.bandAfter) << c.what;
    EXPECT_EQ(h.view.mode, c.modeAfter) << c.what;
    EXPECT_EQ(h.view.calls, c.calls) << c.what;
    EXPECT_EQ(h.view.yaesuPolling, c.polling) << c.what;
  }
}

}  // namespace
}  // namespace qbx
