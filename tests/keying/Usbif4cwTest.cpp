// The USB keying interface on a recording library: the output bytes the software keyer's
// elements write, the speed and PTT times handed to the interface's own keyer, the calls
// AMD_KEY leaves out, the paddle report and the text of the settings dialog's status box.
#include "keying/Usbif4cw.h"

#include <gtest/gtest.h>

#include "fakes/RecordingUsbif4cw.h"
#include "keying/KeyerRig.h"

namespace qbx {
namespace {

using test::RecordingUsbif4cw;

// Only the output bytes of a call log.
std::string Writes(const RecordingUsbif4cw& lib) {
  std::string s;
  for (const std::string& c : lib.Calls())
    if (c.rfind("WriteData ", 0) == 0) s += (s.empty() ? "" : " ") + c.substr(10);
  return s;
}

struct ByteCase {
  const char* name;
  int pttCtl, txDelay, pttRig2, activeRig;
  const char* writes;  // "E" keyed from the message start to the end of the PTT tail
};

class UsbOutputBytes : public ::testing::TestWithParam<ByteCase> {};

TEST_P(UsbOutputBytes, TheKeyersElementsWriteTheActiveLowBits) {
  const ByteCase& c = GetParam();
  RecordingUsbif4cw lib;
  Usbif4cwLink link(lib);
  Usbif4cwSettings set;
  set.pttCtl = c.pttCtl;
  set.pttRig2 = c.pttRig2;
  link.SetSettings(set);
  link.SetRigSource([&] { return c.activeRig; }, [] { return true; });
  ASSERT_EQ(link.Usbif4cwOpen(0), 1);
  link.Usbif4cwReleaseOutputs();
  lib.Clear();

  UsbKeyPath path(link);
  CwKeyerSettings ks = PlainKeyerSettings();
  ks.cwPort = kCwPortUsb;
  ks.pttCtl = c.pttCtl;
  ks.txDelay = c.txDelay;
  ks.usbifPttRig2 = c.pttRig2;
  ManualClock clock;
  ManualTimerService viewTimers{clock};
  ManualOneShotTimers timers{clock, &viewTimers};
  TestMessageQueue queue;
  ScriptedMessageBox box;
  CwKeyer keyer(CwKeyerServices{timers, viewTimers, queue, box, path}, ks);
  keyer.StartCwSend("E", 0);
  timers.Advance(5000);
  EXPECT_EQ(Writes(lib), c.writes);
  EXPECT_EQ(link.OutputByte(), 0xFFu);
  // A message start empties the interface's own buffer first.
  EXPECT_EQ(lib.Calls().at(0), "PutChar !");
  EXPECT_EQ(lib.Calls().at(1), "TxCancel");
}

INSTANTIATE_TEST_SUITE_P(
    Keying, UsbOutputBytes,
    ::testing::Values(
        // PTT lead first: PTT on, key down, key up, the end of the tail.
        ByteCase{"PttByTheKeyer", 1, 5, 0, 1, "FD FC FD FF"},
        ByteCase{"NoPtt", 0, 5, 0, 1, "FE FF"},
        // Bit 1 keys rig 2: PTT changes no bit.
        ByteCase{"Rig2sKeyOnBit1", 1, 5, 1, 2, "FF FD FD FF"},
        ByteCase{"Rig1sKeyOnBit0", 1, 5, 1, 1, "FF FE FE FF"},
        ByteCase{"NoRigKeysNothing", 1, 5, 1, 0, "FF FF FF FF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Usbif4cw, SpeedAndPttTimesForTheInterfacesOwnKeyer) {
  struct Case {
    const char* name;
    int pttCtl, txDelay, pttDelay, dot, low, high;
    const char* calls;
  } cases[] = {
      {"LeadOfZeroIsOne", 1, 0, 20, 50, 12, 60, "SetWPM 24, SetPTTParam 1 200"},
      {"TailHeldTo254", 1, 5, 30, 50, 12, 60, "SetWPM 24, SetPTTParam 50 254"},
      {"NoPttNoTimes", 0, 5, 20, 50, 12, 60, "SetWPM 24, SetPTTParam 0 0"},
      {"RaisedToTheLowSpeed", 1, 5, 20, 50, 30, 60, "SetWPM 30, SetPTTParam 50 200"},
      {"HeldToTheHighSpeed", 1, 5, 20, 20, 12, 40, "SetWPM 40, SetPTTParam 50 200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingUsbif4cw lib;
    Usbif4cwLink link(lib);
    Usbif4cwSettings set;
    set.pttCtl = c.pttCtl;
    set.txDelay = c.txDelay;
    set.pttDelay = c.pttDelay;
    set.speedLow = c.low;
    set.speedHigh = c.high;
    link.SetSettings(set);
    link.Usbif4cwOpen(0);
    lib.Clear();
    link.Usbif4cwSetSpeed(c.dot);
    link.Usbif4cwSetPttTimes();
    EXPECT_EQ(lib.Log(), c.calls);
  }
}

// The start-up's order of calls (as the view runs it) with and without AMD_KEY.
std::string OpenAsAtStartup(Usbif4cwLink& link, int callback) {
  if (link.Usbif4cwOpen(0) == -1) return "failed";
  link.Usbif4cwReleaseOutputs();
  link.Usbif4cwSetSpeed(50);
  link.Usbif4cwSetPttTimes();
  link.Usbif4cwGetVersion();
  if (callback == 1) link.Usbif4cwSetCallbackWindow();
  link.Usbif4cwSetPaddle(link.Settings().padRev);
  return "open";
}

TEST(Usbif4cw, AmdKeyLeavesOnlyTheOutputWrites) {
  RecordingUsbif4cw lib;
  Usbif4cwLink link(lib);
  Usbif4cwSettings set;
  set.amdKey = 1;
  set.gen3Audio = 1;
  link.SetSettings(set);
  ASSERT_EQ(OpenAsAtStartup(link, 1), "open");
  link.Usbif4cwSetAudioSwitch(0);
  link.OnCallbackMessage(0, 15);
  link.KeyDown();
  link.KeyUp();
  EXPECT_EQ(lib.Log(), "Open 0, WriteData FF, WriteData FE, WriteData FF");
  EXPECT_EQ(link.RomVersion(), 0);
  EXPECT_EQ(Usbif4cwStatusText(link.RomVersion(), -1),
            "USBIF4CWが接続されていないか、\r\nバージョン取得が無効に設定されています\r\nROM Ver=0.0, nId=-1");
}

TEST(Usbif4cw, WithoutAmdKeyTheVersionCallbackAndPaddleFollow) {
  RecordingUsbif4cw lib;
  TestMessageQueue queue;
  Usbif4cwLink link(lib);
  Usbif4cwSettings set;
  set.padRev = 1;
  set.gen3Audio = 1;
  link.SetSettings(set);
  link.SetCallbackTarget(&queue, [] { return false; }, [] {});
  ASSERT_EQ(OpenAsAtStartup(link, 1), "open");
  EXPECT_EQ(lib.Log(), "Open 0, WriteData FF, SetWPM 24, SetPTTParam 50 200, GetVersion, SetCallbackWindow, SetPaddle 1");
  EXPECT_EQ(link.RomVersion(), 12);
  EXPECT_EQ(Usbif4cwStatusText(12, 1), "USBIF4CWが接続されています\r\nROM Ver=1.2, nId=1");
  lib.Clear();
  // The microphone switch of a voice message: bit 3 low, then released.
  link.Usbif4cwSetAudioSwitch(0);
  link.Usbif4cwSetAudioSwitch(1);
  EXPECT_EQ(lib.Log(), "WriteData F7, WriteData FF");
  link.Usbif4cwClose();
  EXPECT_FALSE(link.IsOpen());
  EXPECT_EQ(link.Handle(), 0);
}

TEST(Usbif4cw, TheUnavailableLibraryNeverOpens) {
  UnavailableUsbif4cw lib;
  Usbif4cwLink link(lib);
  EXPECT_EQ(OpenAsAtStartup(link, 1), "failed");
  EXPECT_FALSE(link.IsOpen());
  link.KeyDown();  // nothing to key, nothing breaks
  EXPECT_EQ(link.OutputByte(), 0xFFu);
}

TEST(Usbif4cw, ThePaddleReportStopsTheMessageBeingSent) {
  struct Case {
    const char* name;
    bool sending;
    unsigned wParam;
    long lParam;
    const char* calls;
    int aborts;
  } cases[] = {
      {"WhileSending", true, 0, 15, "PutChar !, TxCancel", 1},
      {"Idle", false, 0, 15, "PutChar !", 0},
      {"OtherReport", true, 0, 14, "", 0},
      {"OtherWParam", true, 1, 15, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingUsbif4cw lib;
    TestMessageQueue queue;
    Usbif4cwLink link(lib);
    Usbif4cwSettings set;
    set.callback = 1;
    link.SetSettings(set);
    int aborts = 0;
    link.SetCallbackTarget(&queue, [&] { return c.sending; }, [&] { ++aborts; });
    ASSERT_EQ(OpenAsAtStartup(link, 1), "open");
    lib.Clear();
    // The report arrives through the message queue, as the interface posts it.
    queue.Post(PostedMessage{kUsbif4cwWindow, kUsbif4cwCallbackMessage, c.wParam, c.lParam, {}});
    queue.Pump();
    EXPECT_EQ(lib.Log(), c.calls);
    EXPECT_EQ(aborts, c.aborts);
  }
}

// A stop by hand (Esc, F3) puts the microphone switch back: with USBIF_GEN3AUDIO the switch
// bit is released after a voice message had set it; without it the byte is not touched.
TEST(Usbif4cw, AStopByHandReleasesTheMicrophoneSwitch) {
  for (int gen3 : {1, 0}) {
    SCOPED_TRACE(gen3);
    RecordingUsbif4cw lib;
    Usbif4cwLink link(lib);
    Usbif4cwSettings set;
    set.gen3Audio = gen3;
    link.SetSettings(set);
    link.SetRigSource([] { return 1; }, [] { return true; });
    ASSERT_EQ(link.Usbif4cwOpen(0), 1);
    link.Usbif4cwReleaseOutputs();
    link.Usbif4cwSetAudioSwitch(0);  // a voice message switched it
    lib.Clear();
    UsbKeyPath path(link);
    CwKeyerSettings ks = PlainKeyerSettings();
    ks.cwPort = kCwPortUsb;
    ManualClock clock;
    ManualTimerService viewTimers{clock};
    ManualOneShotTimers timers{clock, &viewTimers};
    TestMessageQueue queue;
    ScriptedMessageBox box;
    CwKeyer keyer(CwKeyerServices{timers, viewTimers, queue, box, path}, ks);
    keyer.ReleaseKeyerPtt();
    EXPECT_EQ(link.OutputByte() & 0x08u, 0x08u);
    EXPECT_EQ(Writes(lib).empty(), gen3 == 0);
  }
}

}  // namespace
}  // namespace qbx
