// The rig frequency in the Remarks box: the number by FreqDigit and FREQROUND, the trailing
// frequency that gives way to a new one, the 49-byte cut, the manual frequency, and the
// frequency polled from Hamlib's rig daemon, through
// the entry view's registration and the rig component as the program wires them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fakes/FakeSerialPort.h"
#include "fakes/ScriptedTcpClient.h"
#include "rig/RigComponent.h"
#include "rig/RigFrequencyText.h"
#include "rig/RigModels.h"
#include "rig/RigctldLink.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryViewFixture.h"
#include "view/ViewRigReplyTarget.h"

namespace qbx {
namespace {

// Checks the two text helpers the Remarks handling relies on, one taking an old frequency off the
// end of the text and the other shaping the new number, and then the text of the VFO row.
TEST(RigFrequencyText, TrailingFrequencyAndNumber) {
  struct Strip {
    const char* in;
    const char* out;
  };
  // The number, "MHz" and any spaces after it are removed, but the space in front of the number
  // stays, so "QRP " is ready for the next frequency. "kHz" is not recognised, and "QSLMHz" loses
  // just the unit because no digits precede it.
  const Strip strips[] = {{"QRP 7.025MHz ", "QRP "}, {"7.025MHz ", ""}, {"7.025MHz", ""}, {"QRP 14.025MHz   ", "QRP "},
                          {"MHz ", "MHz "},  // shorter than 5 characters
                          {"QRP", "QRP"}, {"QRP 7.025 kHz", "QRP 7.025 kHz"}, {"QSLMHz", "QSL"}};
  for (const Strip& s : strips) EXPECT_EQ(StripTrailingFrequency(s.in), s.out) << s.in;

  struct Number {
    const char* freq;
    int digit, round;
    const char* out;
  };
  // For a frequency with six decimals, digit is the number of places dropped, not kept: 21.030000
  // with 2 gives 21.0300 and 1296.100000 with 5 gives 1296.1. Round 1 rounds at the cut, so
  // 14.0258 becomes 14.026 where plain cutting gives 14.025. When nothing usable is left the
  // result is empty.
  const Number numbers[] = {
      {"14.02580", 3, 0, "14.025"}, {"14.02580", 3, 1, "14.026"}, {"14.025000", 3, 0, "14.025"},
      {"21.030000", 2, 0, "21.0300"}, {"3.510000", 3, 0, "3.510"}, {" 7.025500", 0, 0, "7.025500"},
      {"1296.100000", 5, 0, "1296.1"}, {"0.137500", 4, 0, "0.13"}, {"14.025", 6, 0, ""}, {"", 3, 1, ""},
  };
  for (const Number& n : numbers) {
    EXPECT_EQ(RigFrequencyNumber(n.freq, n.digit, n.round), n.out) << n.freq << " " << n.digit << " " << n.round;
  }
  // One leading space is expected whatever the number of MHz digits, so the text is not padded to
  // a fixed width.
  EXPECT_EQ(VfoRowFrequencyText(14.025), " 14.025000");
  EXPECT_EQ(VfoRowFrequencyText(144.1), " 144.100000");
}

// Joins a real entry view, rig component and reply target over fake ports, timers and a message
// box. The tests write the readout or feed replies, register a QSO through the view and then look
// at the remarks in the log.
class RigRemarksTest : public EntryViewTest {
 protected:
  void SetUp() override {
    // Set before the view is created, because the view is constructed from these settings.
    settings.remFreq = 1;
    settings.band = kBand14;
    link = std::make_unique<RigLink>(models, ports, queue, linkTimers, box);
    rig = std::make_unique<RigComponent>(*link, active, viewSettings, freqList, box);
    EntryServices s;
    s.doc = &doc;
    s.box = &box;
    s.clock = &clock;
    s.ini = &ini;
    ini.SetPath(folder.File("quelbrix.ini"));
    dupe = std::make_unique<LogDupeCheck>(doc, clock, box, [] { return DupeSettings{}; }, settings.qsoCache);
    s.dupe = dupe.get();
    rec.Fill(s);
    // Comes after Fill, so the component built above is the one the view gets, whatever Fill has
    // put into the services.
    s.rig = rig.get();
    view = std::make_unique<CEntryView>(s, settings);
    view->AttachWindow(&win);
    // The view needs the rig component and the reply target needs the view, so the target can only
    // be made now; Bind then closes the circle by giving it to the component together with the
    // readout.
    target = std::make_unique<ViewRigReplyTarget>(*view, active, timerState, viewTimers, box, [] { return 1; });
    rig->Bind(&readout, target.get());
  }
  // Logs JA1ABC with the remarks typed; the remarks the QSO was logged with.
  std::string LogWithRemarks(const std::string& remarks) {
    // An emptied log makes back() the QSO of this call. If registration fails the result is
    // "(none)", which cannot be mistaken for a QSO logged with empty remarks.
    doc.log.clear();
    Type(kCtlCallBox, "JA1ABC");
    Type(kCtlNumberBox, "599");
    view->SetBoxText(kCtlRemarks, remarks);
    view->Registration().OnRegisterButton();
    return doc.log.empty() ? "(none)" : doc.log.back().GetRemarks();
  }

  RigModelTable models;
  test::FakePortFactory ports;
  TestMessageQueue queue;
  ManualTimerService linkTimers{clock};
  ManualTimerService viewTimers{clock};
  ViewTimerState timerState;
  ActiveRig active;
  // The component is built on this object and the tests change it after SetUp, so FreqDigit and
  // FREQROUND can differ from case to case without building the view again.
  ViewSettings viewSettings = DefaultViewSettings();
  VfoRowOnlyFreqList freqList;
  RigReadout readout;
  std::unique_ptr<RigLink> link;
  std::unique_ptr<RigComponent> rig;
  std::unique_ptr<ViewRigReplyTarget> target;
};

TEST_F(RigRemarksTest, RigFrequencyReplacesTheTrailingFrequencyOfTheRemarks) {
  struct Case {
    const char* freq;
    int digit, round;
    std::string remarks;
    std::string logged;
  };
  // With 48 characters already typed only one more byte fits under the limit of 49, so just the
  // "1" of "14.025MHz " reaches the log.
  const std::string long48(48, 'A');
  const Case cases[] = {
      {"14.02580", 3, 0, "", "14.025MHz "},
      {"14.02580", 3, 1, "", "14.026MHz "},
      {"14.025000", 3, 0, "", "14.025MHz "},
      {"21.030000", 2, 0, "", "21.0300MHz "},
      {"3.510000", 3, 0, "", "3.510MHz "},
      {"14.025000", 3, 1, "QRP 7.025MHz ", "QRP 14.025MHz "},
      {"14.025000", 3, 1, "7.025MHz ", "14.025MHz "},
      {"14.025000", 3, 1, long48, long48 + "1"},  // cut at 49 bytes
  };
  // With rig control on, the logged frequency comes from the readout; the next test turns it off
  // and uses the manually entered one.
  view->State().rigControl = 1;
  for (const Case& c : cases) {
    viewSettings.station.rigctl.FreqDigit = c.digit;
    viewSettings.station.rigctl.FREQROUND = c.round;
    // Writing the readout directly takes the place of a decoded rig reply, so the case tests only
    // the path from the published frequency to the log.
    readout.FreqText = c.freq;
    EXPECT_EQ(LogWithRemarks(c.remarks), c.logged) << c.freq << " " << c.remarks;
  }
}

TEST_F(RigRemarksTest, ManualFrequencyIsShownAndClearedWithoutRigControl) {
  view->State().rigControl = 0;
  view->SetBoxText(kCtlRemarks, "QRP 7.025MHz ");
  // Entering a manual frequency rewrites the Remarks box at once, before any QSO is registered,
  // and replaces the 7.025MHz already there.
  rig->SetRigFrequencyText("14.025");
  EXPECT_EQ(view->BoxText(kCtlRemarks), "QRP 14.025MHz ");
  EXPECT_EQ(rig->FrequencyRemark(false), "14.025MHz ");
  EXPECT_EQ(LogWithRemarks("QRP 7.025MHz "), "QRP 14.025MHz ");

  view->SetBoxText(kCtlRemarks, "QRP 7.025MHz ");
  // "0" clears the manual frequency: its text goes from the end of the box, the remark becomes
  // empty, and the QSO logged afterwards gets nothing appended.
  rig->SetRigFrequencyText("0");
  EXPECT_EQ(view->BoxText(kCtlRemarks), "QRP ");
  EXPECT_EQ(rig->FrequencyRemark(false), "");
  EXPECT_EQ(rig->ManualFreqText(), "");
  EXPECT_EQ(LogWithRemarks("QRP "), "QRP ");
}

// A rig served by rigctld is read from the daemon's last polled frequency when a call is
// checked and logged with Enter, as a serial rig is read; there is none before it answered.
TEST_F(RigRemarksTest, RigctldRigsPolledFrequencyReachesTheLoggedRemarks) {
  RigLinkSettings links;
  links.onOff = 1;
  links.rigs[0].model = kRigctldModelIndex;
  link->Start(links);
  viewSettings.station.rigctl.ONOFF = 1;
  // The socket factory and the timers are declared before the link that is built on them, so they
  // are destroyed after it.
  ScriptedTcpClientFactory sockets;
  ManualTimerService rigctldTimers{clock};
  RigctldLink rigctld(sockets, rigctldTimers);
  // The daemon link is attached and rig 1 made active before StartRigctld, so that the start finds
  // both in place.
  rig->SetRigctld(&rigctld);
  active.Set(1);
  rig->StartRigctld();
  view->State().rigControl = 1;
  // Logs the way an operator does: the first Enter checks the call, the second registers the QSO
  // once the number is filled in. Both go through OnEnterKey, not through the button the other
  // tests use.
  auto logWithEnter = [&](const char* call) {
    doc.log.clear();
    Type(kCtlCallBox, call);
    view->OnEnterKey({});
    Type(kCtlNumberBox, "599");
    view->OnEnterKey({});
    return doc.log.empty() ? std::string("(none)") : std::string(doc.log.back().GetRemarks());
  };
  // The connection has not been accepted yet, so there is no frequency and the QSO is logged with
  // empty remarks.
  EXPECT_EQ(logWithEnter("JA1ABC"), "");
  ScriptedTcpConnection& c = sockets.last();
  c.Accept();
  // The daemon reports in Hz, so 14080000 becomes "14.080MHz ". Each reply ends with its RPRT
  // line.
  c.Receive("get_freq:\nFrequency: 14080000\nRPRT 0\n");
  c.Receive("get_mode:\nMode: CW\nPassband: 500\nRPRT 0\n");
  EXPECT_EQ(logWithEnter("JA2XYZ"), "14.080MHz ");
  // One poll period has to pass before the next frequency reply is fed in; the following QSO must
  // then carry 7.010 and not the earlier value.
  rigctldTimers.Advance(RigctldLink::kPollMs);
  c.Receive("get_freq:\nFrequency: 7010000\nRPRT 0\n");
  EXPECT_EQ(logWithEnter("JA3DEF"), "7.010MHz ");
  EXPECT_TRUE(box.shown().empty());
  // The component belongs to the fixture and outlives the local link, so it has to let go of the
  // pointer before this scope ends.
  rig->SetRigctld(nullptr);
}

}  // namespace
}  // namespace qbx
