// The rig settings: the values the dialog opens with, the small rules and checks of its
// sub-dialogs, and OK applied to a running rig control on fake ports.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "RigComponentHarness.h"
#include "platform/Files.h"
#include "rig/RigEncodings.h"
#include "rig/RigSettings.h"
#include "rig/RigSettingsApply.h"
#include "rig/RigSettingsChecks.h"

namespace qbx {
namespace {

using namespace rig_test;

TEST(RigSettingsRules, RowsAddressesTextsAndWait) {
  // Codes and rows are the same number at 17 but have drifted apart by 57, which sits in row 33.
  // Code 58 has no row and falls back to row 0.
  EXPECT_EQ(RigModeCodeToIndex(57), 33);  // "USBD3"
  EXPECT_EQ(DigitalModeIndexToCode(33), 57);
  EXPECT_EQ(RigModeCodeToIndex(58), 0);
  EXPECT_EQ(RigModeCodeToIndex(17), 17);
  // Addresses are shown as upper-case hex, 106 being 6A, while lower case is accepted on the way
  // in. Parsing stops at the first character that is not a hex digit, so "9G" gives 9 and "x1"
  // gives 0.
  EXPECT_EQ(IcomAddressText(106), "6A");
  EXPECT_EQ(ParseIcomAddress("5e"), 94);
  EXPECT_EQ(ParseIcomAddress("x1"), 0);
  EXPECT_EQ(ParseIcomAddress("9G"), 9);
  // The text is padded to seven characters with three decimals, which is where the leading blank
  // comes from.
  EXPECT_EQ(TransverterText(28.1234), " 28.123");
  int wait = 995;
  // Direction 0 raises the wait and 1 lowers it. Ten steps up from 995 must stop at the 1000
  // ceiling, and a step down from 0 must stay there.
  for (int i = 0; i < 10; ++i) wait = StepCommandWait(wait, 0);
  EXPECT_EQ(wait, 1000);
  EXPECT_EQ(StepCommandWait(0, 1), 0);
  EXPECT_EQ(ClampCommandWait(5000), 1000);
  EXPECT_EQ(ClampCommandWait(-3), 0);
  // Listed ports are counted from row 1, since row 0 belongs to port 0: in {3, 5} port 5 is row 2.
  // A port that is not in the list is reported by the return value.
  int row = -1;
  EXPECT_TRUE(FindPortIndex({3, 5}, 5, row));
  EXPECT_EQ(row, 2);
  EXPECT_TRUE(FindPortIndex({3, 5}, 0, row));
  EXPECT_EQ(row, 0);
  EXPECT_FALSE(FindPortIndex({3, 5}, 7, row));
}

TEST(RigSettingsRules, SubDialogChecks) {
  struct Rit {
    const char* rig1;
    const char* rig2;
    std::string message;
  };
  // An odd number of digits is a length error, while an even count with a non-hex character gives
  // the hex message, so "G0" gets past the length check first. Empty texts are accepted for both
  // rigs.
  const Rit rits[] = {
      {"2100000000", "1A0600", ""},
      {"21000", "", "Rig1" + J("の文字数が不正です")},
      {"G0", "", "Rig1" + J(":16進数を記入してください")},
      {"", "210", "Rig2" + J("の文字数が不正です")},
      {"", "", ""},
  };
  for (const Rit& r : rits) EXPECT_EQ(CheckRitClearTexts(r.rig1, r.rig2), r.message) << r.rig1 << "/" << r.rig2;

  EXPECT_TRUE(CheckIcomCommandList(2, 11, "0700,27140001,27160001,03,04").empty());
  // The list is checked item by item and the message counts from 1: "2714001" has seven digits and
  // is the second item. The first two arguments supply the rig and the F key named in the message.
  EXPECT_EQ(CheckIcomCommandList(2, 11, "0700,2714001,03"),
            (std::vector<std::string>{"Rig2 F11" + J("の2番目のHEX値に異常があります")}));
  EXPECT_TRUE(CheckIcomCommandList(1, 9, "").empty());

  std::array<std::string, 14> voice{};
  voice[0] = "280001";
  EXPECT_TRUE(CheckIcomVoiceTexts(1, voice).empty());
  // Blanks and commas between the bytes are both refused. The two faults are returned together in
  // array order, index 1 named as F6 and index 13 as Ctrl+F12, and the untouched empty entries
  // raise nothing.
  voice[1] = "28 00 01";
  voice[13] = "28,00,01";
  EXPECT_EQ(CheckIcomVoiceTexts(1, voice), (std::vector<std::string>{"Rig1 F6" + J("のHEX値に異常があります"),
                                                                    "Rig1 Ctrl+F12" + J("のHEX値に異常があります")}));
}

TEST(RigSettingsLoad, OpenValues) {
  struct Case {
    const char* what;
    std::string lines;
    std::function<bool(const RigSettings&)> holds;
  };
  // A value outside its range is not simply moved to the nearest limit: FreqSame 6000 comes down
  // to 5000 and YaesuTime 900 to 600, but DelTime 600 loads as 2 and ReadWait 0 as 200. Mode codes
  // are turned into dialog rows while loading, so 57 is held as 33. With no lines at all, trvBand
  // is -1 and baud is 1.
  const Case cases[] = {
      {"FreqSame 6000", "FreqSame=6000\r\n", [](const RigSettings& s) { return s.freqSame == 5000; }},
      {"DelTime 600", "DelTime=600\r\n", [](const RigSettings& s) { return s.delTime == 2; }},
      {"ReadWait 0", "ReadWait=0\r\n", [](const RigSettings& s) { return s.readWait == 200; }},
      {"rig-mode row of USBD3", "RigPSK=57\r\n", [](const RigSettings& s) { return s.rigModeRows[1] == 33; }},
      {"stored 58", "RigPSK=58\r\n", [](const RigSettings& s) { return s.rigModeRows[1] == 0; }},
      {"TRVBAND absent", "", [](const RigSettings& s) { return s.rigs[0].trvBand == -1 && s.rigs[0].baud == 1; }},
      {"poll period", "YaesuTime=900\r\n", [](const RigSettings& s) { return s.yaesuTime == 600; }},
  };
  for (const Case& c : cases) {
    // A new harness per row keeps one row's INI lines from reaching the next.
    Harness h(c.lines);
    EXPECT_TRUE(c.holds(LoadRigSettings(h.ini, h.settings))) << c.what;
  }
}

// The windows that follow the settings, by the names of their operations.
struct RecordingWindows : IRigSettingsWindows {
  // Shared log in call order. ApplyHarness writes the rig read and the line setting into it too,
  // so their place among the window calls can be checked.
  std::vector<std::string> calls;
  // Answer given by HasFreqListWindow; false makes the apply step open the list after rebuilding
  // it.
  bool freqListWindow = false;
  void ShowSmeterV() override { calls.push_back("ShowSmeterV"); }
  void ShowSmeterA() override { calls.push_back("ShowSmeterA"); }
  void CloseVerticalSmeter() override { calls.push_back("CloseVerticalSmeter"); }
  void CloseAnalogSmeter() override { calls.push_back("CloseAnalogSmeter"); }
  void OnShowBandmapCallCopy() override { calls.push_back("OnShowBandmapCallCopy"); }
  void UpdateFrameTitle() override { calls.push_back("UpdateFrameTitle"); }
  void RebuildFreqList() override { calls.push_back("RebuildFreqList"); }
  bool HasFreqListWindow() const override { return freqListWindow; }
  void OnShowFreqList() override { calls.push_back("OnShowFreqList"); }
  void RefreshBandMaps(int n) override { calls.push_back("RefreshBandMaps " + std::to_string(n)); }
  void RefreshAltCqWindow() override { calls.push_back("RefreshAltCqWindow"); }
  void RefreshAntennaSwitchWindows() override { calls.push_back("RefreshAntennaSwitchWindows"); }
};

// Adds counting callbacks and recording windows to the rig harness, so a test can pass an old and
// a new set of settings to ApplyRigSettings and then look at ports, INI, message boxes and window
// calls.
struct ApplyHarness : Harness {
  using Harness::Harness;
  int reads = 0;
  int pollResets = 0;
  int listTimerStarts = 0;
  std::vector<std::string> order;  // the read and the line setting among the window calls
  RecordingWindows windows;
  // Loads from the INI on each call, so after an Apply it returns what was really stored and not
  // what the test asked for.
  RigSettings Old() { return LoadRigSettings(ini, settings); }
  // The services are built anew for each call, but their callbacks count into the harness, so
  // counters and window calls add up over several Apply calls in one test.
  void Apply(const RigSettings& old, const RigSettings& now) {
    RigSettingsApplyServices s{ini, settings, *link, models, box};
    s.resetPollTimers = [this] { ++pollResets; };
    s.startListTimers = [this] { ++listTimerStarts; };
    s.readRig = [this] {
      ++reads;
      windows.calls.push_back("read");
    };
    s.initLines = [this] { windows.calls.push_back("lines"); };
    s.windows = &windows;
    ApplyRigSettings(old, now, s);
  }
};

// Two rigs of model number 65 on separate ports. The text opens its own sections, so lines meant
// for an earlier section have to be put in front of it.
constexpr const char* kTwoIcoms = "[RIG1]\r\nTX=65\r\nCOM=3\r\n[RIG2]\r\nTX=65\r\nCOM=4\r\n";

TEST(RigSettingsApply, NothingChangedKeepsThePortsAndReadsOnce) {
  ApplyHarness h(kTwoIcoms);
  ASSERT_EQ(h.link->OpenPortCount(), 2);
  // Building the harness has already opened both ports; emptying the list leaves just what Apply
  // opens.
  h.ports.opened.clear();
  const RigSettings old = h.Old();
  // Passing the same settings twice still resets the poll timers, starts the list timers and reads
  // the rig once; the ports alone are left untouched.
  h.Apply(old, old);
  EXPECT_TRUE(h.ports.opened.empty());
  EXPECT_EQ(h.link->OpenPortCount(), 2);
  EXPECT_EQ(h.reads, 1);
  EXPECT_EQ(h.pollResets, 1);
  EXPECT_EQ(h.listTimerStarts, 1);

  // Only rig 2's baud changes: only rig 2 is opened again.
  RigSettings now = old;
  now.rigs[1].baud = 2;
  h.Apply(old, now);
  EXPECT_EQ(h.ports.opened, (std::vector<std::string>{"COM4"}));
  EXPECT_EQ(h.link->OpenPortCount(), 2);
  EXPECT_EQ(h.ini.GetInt("RIG2", "Baud", -1), 2);

  // "DTR,RTSをON" of rig 1 reaches its open port without opening it again.
  h.ports.opened.clear();
  // Earlier traffic on the port is dropped so that the dtr and rts lines found below must come
  // from this Apply.
  Harness::Clear(h.com3);
  RigSettings dtr = now;
  dtr.rigs[0].dtrOn = 1;
  h.Apply(now, dtr);
  EXPECT_TRUE(h.ports.opened.empty());
  std::vector<std::string> lines;
  {
    // The recorded lines are copied under the port's lock and searched afterwards, so the lock is
    // held just for the copy.
    std::lock_guard<std::mutex> g(h.com3->lock);
    lines = h.com3->lines;
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "dtr 1"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "rts 1"), lines.end());
}

// Rig 2 is moved onto COM3, which rig 1 holds. The user is told, the INI keeps rig 2's former port
// 4, and rig 2 ends up closed while rig 1 stays open.
TEST(RigSettingsApply, Rig2OnRig1sPortIsRefused) {
  ApplyHarness h(kTwoIcoms);
  const RigSettings old = h.Old();
  RigSettings now = old;
  now.rigs[1].com = 3;
  h.Apply(old, now);
  ASSERT_EQ(h.box.shown().size(), 1u);
  EXPECT_EQ(h.box.shown()[0].text, "TX2 COM was not opened");
  EXPECT_EQ(h.box.shown()[0].caption, "Error");
  EXPECT_EQ(h.ini.GetInt("RIG2", "COM", -1), 4);
  EXPECT_FALSE(h.link->IsOpen(2));
  EXPECT_TRUE(h.link->IsOpen(1));
}

// Rig-select output may share a rig's port: COM 3 is stored for both models. The warning depends
// on the model, given for 57 and not for 65.
TEST(RigSettingsApply, RigOutOnARigsPortIsSharedAndWarnedAboutForFlowControl) {
  struct Case {
    const char* what;
    int model;
    bool warned;
  };
  const Case cases[] = {{"Kenwood(new)", 57, true}, {"IC-7300", 65, false}};
  for (const Case& c : cases) {
    ApplyHarness h("[RIG1]\r\nTX=" + std::to_string(c.model) + "\r\nCOM=3\r\n");
    const RigSettings old = h.Old();
    RigSettings now = old;
    now.rigOutCom = 3;
    h.Apply(old, now);
    EXPECT_EQ(h.ini.GetInt("RIGOUT", "COM", -1), 3) << c.what;
    // ASSERT ends the test here on a wrong count, so shown()[0] below is not reached with an empty
    // list.
    ASSERT_EQ(h.box.shown().size(), c.warned ? 1u : 0u) << c.what;
    if (c.warned) {
      // rfind with position 0 can match at the very start alone, which makes this a prefix test;
      // the rest of the message is left open.
      EXPECT_EQ(h.box.shown()[0].text.rfind(J("Rig選択出力にRig1と同じCOMポート"), 0), 0u);
      EXPECT_EQ(h.box.shown()[0].caption, "Warning");
    }
  }
}

// Changes made in the same dialog visit as switching off are dropped: port 5 and model 57 do not
// reach the INI, which keeps 3 and 65. The switch itself is stored, and the rig is not read.
TEST(RigSettingsApply, SwitchingOffClosesThePortsAndStoresNoNewChoice) {
  ApplyHarness h(kTwoIcoms);
  const RigSettings old = h.Old();
  RigSettings now = old;
  now.onOff = 0;
  now.rigs[0].com = 5;
  now.rigs[0].model = 57;
  h.Apply(old, now);
  EXPECT_EQ(h.link->OpenPortCount(), 0);
  EXPECT_EQ(h.ini.GetInt("RIGCTL", "ONOFF", -1), 0);
  EXPECT_EQ(h.ini.GetInt("RIG1", "COM", -1), 3);
  EXPECT_EQ(h.ini.GetInt("RIG1", "TX", -1), 65);
  EXPECT_EQ(h.reads, 0);

  // On again: the stored rigs open.
  h.ports.opened.clear();
  // The stored ONOFF is now 0, so it has to be set by hand, while ports and models come back from
  // the INI as they were before the discarded edit.
  RigSettings on = h.Old();
  on.onOff = 1;
  h.Apply(now, on);
  EXPECT_EQ(h.link->OpenPortCount(), 2);
  EXPECT_EQ(h.reads, 1);
}

TEST(RigSettingsApply, DisplayNamesAreCutAndTransvertersStoredAsText) {
  ApplyHarness h(kTwoIcoms);
  const RigSettings old = h.Old();
  RigSettings now = old;
  // Twenty letters are cut to sixteen, and the running settings and the INI must hold the same cut
  // name.
  now.rigs[0].name = "ABCDEFGHIJKLMNOPQRST";
  now.rigs[0].trv = 28.1234;
  h.Apply(old, now);
  EXPECT_EQ(h.settings.station.rigctl.NameRig1, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(h.ini.GetString("RIGCTL", "NameRig1", ""), "ABCDEFGHIJKLMNOP");
  // Stored as "%7.3f" gives it, with the leading blank.
  const std::optional<std::string> file = ReadWholeFile(h.dir.File("q.ini"));
  ASSERT_TRUE(file.has_value());
  // The file text is searched directly, so the blank after the equals sign is checked as it was
  // written.
  EXPECT_NE(file->find("TRV= 28.123"), std::string::npos);
}

// The S-meter windows follow SmeterV and SmeterA when rig control is on; switching off closes
// the ones in use. Either way the title, the frequency list, the band maps, the alternate-CQ
// console and the antenna switches are refreshed last, after the read and the lines.
TEST(RigSettingsApply, WindowsFollowTheSettings) {
  struct Case {
    const char* what;
    std::string lines;
    int onOff;
    bool freqListWindow;
    std::vector<std::string> calls;
  };
  // Closing calls shared by the on and off cases. The -1 is the argument handed to
  // RefreshBandMaps.
  const std::vector<std::string> ending = {"UpdateFrameTitle", "RebuildFreqList", "RefreshBandMaps -1",
                                           "RefreshAltCqWindow", "RefreshAntennaSwitchWindows"};
  // Builds a full expected list from the calls particular to a case plus the shared ending, with
  // OnShowFreqList put straight after RebuildFreqList when the list has no window yet.
  auto with = [&](std::vector<std::string> first, bool opensList) {
    std::vector<std::string> all = std::move(first);
    for (const std::string& e : ending) {
      all.push_back(e);
      if (opensList && e == "RebuildFreqList") all.push_back("OnShowFreqList");
    }
    return all;
  };
  // With rig control on, a meter that is set is shown and an unset analog one is closed, then come
  // the read and the lines. With it off there is neither, and a close is expected just for the
  // meter that was in use.
  const Case cases[] = {
      {"on, vertical meter", "SmeterV=1\r\n", 1, true,
       with({"ShowSmeterV", "CloseAnalogSmeter", "read", "lines"}, false)},
      {"on, both meters, call copy, list never opened", "SmeterV=1\r\nSmeterA=1\r\nAUTOCALL=1\r\n", 1,
       false, with({"ShowSmeterV", "ShowSmeterA", "OnShowBandmapCallCopy", "read", "lines"}, true)},
      {"off, analog meter in use", "SmeterA=1\r\n", 0, true, with({"CloseAnalogSmeter"}, false)},
      {"off, no meter", "", 0, true, with({}, false)},
  };
  for (const Case& c : cases) {
    // The extra lines go first because kTwoIcoms ends inside [RIG2]; added after it, SmeterV and
    // the others would belong to that rig.
    ApplyHarness h(c.lines + kTwoIcoms);
    h.windows.freqListWindow = c.freqListWindow;
    const RigSettings old = h.Old();
    RigSettings now = old;
    now.onOff = c.onOff;
    h.Apply(old, now);
    // Whole lists are compared, so an extra or misplaced call fails as surely as a lacking one.
    EXPECT_EQ(h.windows.calls, c.calls) << c.what;
  }
}

}  // namespace
}  // namespace qbx
