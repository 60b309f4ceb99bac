/*
 * Checks how the multi-channel and multi-mode decoder windows are opened, swapped and closed, and
 * how they work with the frequency scan. Fake windows log their own construction and destruction,
 * so the tests can read lifetimes and order from one event list. A rig object wires the window
 * manager to a real scan, manual timers and a recording rig control. Time moves when a test
 * advances the timers, and a scan step shows up as an entry in the rig's call log.
 */
#include "digital/MmvariDecoderWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "digital/MmvariScan.h"
#include "fakes/RecordingEntryServices.h"
#include "fakes/RecordingMmvariDecoderHost.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

struct WindowLog {
  std::vector<std::string> events;
};

// Construction and destruction are the events under test, so the window logs both. It keeps a
// reference to the log, which therefore has to outlive it.
class FakeDecoderWindow : public IMmvariDecoderWindow {
 public:
  FakeDecoderWindow(WindowLog& log, std::string name) : log_(log), name_(std::move(name)) {
    log_.events.push_back("open " + name_);
  }
  ~FakeDecoderWindow() override { log_.events.push_back("close " + name_); }
  void Refresh(int) override {}
  void ApplyFont() override {}

 private:
  WindowLog& log_;
  std::string name_;
};

class FakeDecoderFactory : public IMmvariDecoderWindowFactory {
 public:
  explicit FakeDecoderFactory(WindowLog& log) : log_(log) {}
  std::unique_ptr<IMmvariDecoderWindow> MakeMultiChannelWindow(MmvariMultiChannel&, MmvariDecoderWindows&) override {
    // A null result is how the factory reports that a window could not be made. The flag is read
    // at each call, so a test can set it after the rig is built.
    if (fail) return nullptr;
    return std::make_unique<FakeDecoderWindow>(log_, "channels");
  }
  std::unique_ptr<IMmvariDecoderWindow> MakeMultiModeWindow(MmvariMultiMode&, MmvariDecoderWindows&) override {
    if (fail) return nullptr;
    return std::make_unique<FakeDecoderWindow>(log_, "modes");
  }
  bool fail = false;

 private:
  WindowLog& log_;
};

// Member order matters: windows takes references to the members above it and, being declared last,
// is destroyed first, while the log its fake windows write to still exists. The callbacks capture
// this, so a copied rig would still act on the original.
struct DecoderRig {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  ManualClock clock;
  ManualTimerService timers{clock};
  CallLog rigLog;
  RecordingRigControl rig{rigLog};
  ScriptedMessageBox box;
  WindowLog windowLog;
  FakeDecoderFactory factory{windowLog};
  RecordingMmvariDecoderHost host;
  MmvariScan scan{ini, timers, rig};
  MmvariDecoderWindows windows{ini, box, factory, scan};

  DecoderRig() {
    // The scan does not receive its own timer events; without this routing, advancing the clock
    // would never step it.
    timers.SetHandler([this](int id) {
      if (id == kVariScanTimerId) scan.StepVariScan();
    });
    scan.SetSpread([this] { windows.SpreadMultiChannelCarriers(); });
    windows.SetHost(&host);
  }
  // Clears the rig log, advances the timers by 90000 per tick and returns the number of logged rig
  // calls. A running scan makes one call per tick, a stopped one none.
  std::size_t QsysAfterTicks(int ticks) {
    rigLog.clear();
    for (int i = 0; i < ticks; ++i) timers.Advance(90000);
    return rigLog.size();
  }
};

TEST(MmvariDecoderWindowsTest, OneWindowAtATime) {
  DecoderRig r;
  r.windows.OpenMultiChannelWindow();
  r.windows.OpenMultiModeWindow();
  EXPECT_EQ(r.windowLog.events, (std::vector<std::string>{"open channels", "close channels", "open modes"}));
  EXPECT_EQ(r.windows.MultiChannel(), nullptr);
  // Text of channels 1-6 now goes to the multi-mode rows.
  r.windows.OnChannelText(3, "AB");
  // Multi-mode rows count from 0, so channel 3 is Row(2), whereas the multi-channel model counts
  // its rows from 1. Channel 7 below has no row here and is ignored.
  EXPECT_EQ(r.windows.MultiMode()->Row(2).text, "AB");
  r.windows.OnChannelText(7, "AB");
  // While the modem transmits, decoded text is dropped.
  r.host.modem.Set(mmvari::kTransmitting, true, kMmvariNotIndexed);
  r.windows.OnChannelText(3, "CD");
  EXPECT_EQ(r.windows.MultiMode()->Row(2).text, "AB");
  // A position reset of the open window writes its place back and opens it anew.
  r.ini.WriteInt("Settings", "mmvarimmleft", 300);
  r.windows.ResetMultiModeWindowPosition();
  // The stored 300 is replaced by the default left edge 0, with 830 as the right edge.
  EXPECT_EQ(r.ini.GetInt("Settings", "mmvarimmleft", -1), 0);
  EXPECT_EQ(r.ini.GetInt("Settings", "mmvarimmright", -1), 830);
  EXPECT_EQ(r.windowLog.events.back(), "open modes");
  // The other window's reset does nothing while that one is closed.
  r.windows.ResetMultiChannelWindowPosition();
  EXPECT_EQ(r.windows.MultiChannel(), nullptr);
}

// Each failed opening shows its own message and leaves the window pointer null, which the event
// methods have to tolerate.
TEST(MmvariDecoderWindowsTest, AWindowThatCannotBeMadeWarns) {
  DecoderRig r;
  r.factory.fail = true;
  r.windows.OpenMultiChannelWindow();
  r.windows.OpenMultiModeWindow();
  ASSERT_EQ(r.box.shown().size(), 2u);
  EXPECT_EQ(r.box.shown()[0].text, J("MMVARI MULTIが開けません"));
  EXPECT_EQ(r.box.shown()[1].text, J("MMVARI MULTI MODEが開けません"));
  EXPECT_EQ(r.windows.MultiChannel(), nullptr);
  EXPECT_EQ(r.windows.MultiMode(), nullptr);
  // Events find no window and do nothing.
  r.windows.OnChannelText(1, "A");
  r.windows.ShowChannelFrequency(1, 100);
  r.windows.SpreadMultiChannelCarriers();
}

TEST(MmvariDecoderWindowsTest, NoHostNoWindows) {
  DecoderRig r;
  r.windows.SetHost(nullptr);
  r.windows.OpenMultiChannelWindow();
  // The working factory would log a window it made, so an empty log shows that none was created.
  EXPECT_TRUE(r.windowLog.events.empty());
}

// However the multi-channel window goes, the rig stops moving.
TEST(MmvariDecoderWindowsTest, ClosingStopsTheScan) {
  enum class How { CloseBox, OtherWindow, HostGone, RttyWindowsClosed };
  for (How how : {How::CloseBox, How::OtherWindow, How::HostGone, How::RttyWindowsClosed}) {
    DecoderRig r;
    r.windows.OpenMultiChannelWindow();
    r.windows.MultiChannel()->OnScanButton();
    ASSERT_EQ(r.windows.ScanFlag(), 1);
    // Two ticks must give two moves first; otherwise the zero after closing would prove nothing.
    ASSERT_EQ(r.QsysAfterTicks(2), 2u);
    switch (how) {
      case How::CloseBox: r.windows.OnMultiChannelCloseBox(); break;
      case How::OtherWindow: r.windows.OpenMultiModeWindow(); break;
      case How::HostGone: r.windows.SetHost(nullptr); break;
      case How::RttyWindowsClosed: r.windows.CloseAll(); break;
    }
    EXPECT_EQ(r.QsysAfterTicks(20), 0u) << static_cast<int>(how);
    EXPECT_EQ(r.windows.ScanFlag(), 0);
  }
}

TEST(MmvariDecoderWindowsTest, ScanStepsSpreadTheOpenWindowsCarriers) {
  DecoderRig r;
  r.windows.OpenMultiChannelWindow();
  r.windows.MultiChannel()->SetActiveChannels(3);
  r.windows.ShowChannelFrequency(1, 500);
  EXPECT_FALSE(r.windows.MultiChannel()->Row(1).freqText.empty());
  r.windows.MultiChannel()->OnScanButton();
  // One scan step makes the manager spread the carriers, which also clears the frequency shown for
  // channel 1.
  r.QsysAfterTicks(1);
  EXPECT_TRUE(r.windows.MultiChannel()->Row(1).freqText.empty());
  // The division is on integers: with 3 active channels, 2630 / 4 is 657, so channel 3 lands on 3
  // * 657 + 170 = 2141.
  EXPECT_EQ(MmvariText(r.host.modem.Get(mmvari::kRxCarrier, 3)), std::to_string(3 * (2630 / 4) + 170));
  // The row height is kept at closing.
  r.windows.MultiChannel()->SetRowHeight(25);
  r.windows.CloseAll();
  EXPECT_EQ(r.ini.GetInt("MMVARI", "LINE_HEIGHT", 0), 25);
}

TEST(MmvariDecoderWindowsTest, CloseBoxSwitchesTheChannelsOff) {
  DecoderRig r;
  r.windows.OpenMultiModeWindow();
  r.windows.OnMultiModeCloseBox();
  for (int ch = 1; ch <= 24; ++ch) EXPECT_EQ(MmvariText(r.host.modem.Get(mmvari::kChannelOn, ch)), "0") << ch;
  // Channel 0 is never switched.
  EXPECT_EQ(MmvariText(r.host.modem.Get(mmvari::kChannelOn, 0)), "");
}

}  // namespace
}  // namespace qbx
