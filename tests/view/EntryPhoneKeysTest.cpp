// The message keys in the phone modes (the voice file and the rig's own voice memory), the
// S&P Enter slots there, the CQ markers of the frequency list and the RTTY call query.
#include "EntryViewFixture.h"
#include "fakes/RecordingFreqList.h"
#include "keying/MessageKeyTable.h"

namespace qbx {
namespace {

// The recording keyer, which also notes the voice messages.
class VoiceNotingKeyer : public RecordingKeyer {
 public:
  explicit VoiceNotingKeyer(CallLog& log) : RecordingKeyer(log), log_(log) {}
  void PlayVoiceMessage(int number) override { log_.push_back("PlayVoiceMessage(" + std::to_string(number) + ")"); }

 private:
  CallLog& log_;
};

class EntryPhoneKeys : public EntryViewTest {
 protected:
  void SetUp() override {
    keyer = &voiceKeyer;
    activeRig = &rig;
    rig.Set(1);
    settings.mode = kModeSSB;
    Make();
    view->Links().freqList = &list;
    view->State().mode = kModeSSB;
  }
  void TearDown() override { view->Links().freqList = nullptr; }
  // The calls of the voice keyer, the rig's memories and the frequency list's entries.
  std::string Sent() const {
    std::string s;
    for (const auto& c : rec.calls) {
      if (c.rfind("PlayVoiceMessage(", 0) == 0 || c.rfind("PlayRigVoiceMemory(", 0) == 0 ||
          c.rfind("AddRigFreqToFreqList(", 0) == 0 || c.rfind("SendMessageSlot(", 0) == 0)
        s += (s.empty() ? "" : " ") + c;
    }
    return s;
  }
  VoiceNotingKeyer voiceKeyer{rec.calls};
  ActiveRig rig;
  RecordingFreqList list;
};

TEST_F(EntryPhoneKeys, EachKeyPlaysItsVoiceFileAndTheRigsMemory) {
  const struct {
    const char* name;
    std::function<void(CEntryView&)> press;
    const char* sent;
  } cases[] = {
      {"CQ", [](CEntryView& v) { v.Sending().OnSendingCommand(1000); }, "PlayVoiceMessage(0) PlayRigVoiceMemory(0)"},
      {"UR", [](CEntryView& v) { v.Sending().OnSendingCommand(32782); }, "PlayVoiceMessage(6) PlayRigVoiceMemory(6)"},
      {"MY", [](CEntryView& v) { v.Sending().OnSendingCommand(32788); }, "PlayVoiceMessage(7) PlayRigVoiceMemory(7)"},
      {"CW2", [](CEntryView& v) { v.Sending().OnSendingCommand(32787); }, "PlayVoiceMessage(12) PlayRigVoiceMemory(12)"},
      // CW3-CW8 have the rig's memory only.
      {"CW3", [](CEntryView& v) { v.Sending().OnSendingCommand(33015); }, "PlayRigVoiceMemory(17)"},
      {"CW4", [](CEntryView& v) { v.Sending().OnSendingCommand(33016); }, "PlayRigVoiceMemory(18)"},
      {"CW5", [](CEntryView& v) { v.Sending().SendMessageKey(MessageKey::kCw5); }, "PlayRigVoiceMemory(13)"},
      {"CW8", [](CEntryView& v) { v.Sending().SendMessageKey(MessageKey::kCw8); }, "PlayRigVoiceMemory(16)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rec.calls.clear();
    c.press(*view);
    EXPECT_EQ(Sent(), c.sent);
  }
  // In CW the keys key their messages and leave the rig's memories alone.
  view->State().mode = kModeCW;
  rec.calls.clear();
  view->Sending().OnSendingCommand(32788);
  view->Sending().OnSendingCommand(33015);
  EXPECT_EQ(Sent(), "SendMessageSlot(2) SendMessageSlot(12)");
}

TEST_F(EntryPhoneKeys, EscStopsTheRigsMemoryByEscCwStopMode) {
  view->Sending().StopAllSending();
  EXPECT_EQ(Sent(), "PlayRigVoiceMemory(-1)");
  ini.WriteInt("CurrentData", "EscCWStopMode", 0);
  rec.calls.clear();
  view->Sending().StopAllSending();  // the entry's cancel instead
  view->Running().ClearAndStopSending();
  EXPECT_EQ(Sent(), "PlayRigVoiceMemory(-1)");
}

// The S&P Enter sequence names the keys by slot: in phone slot 0 is the CQ memory and slot n
// memory n + 5; in CW the keyer sends the slot's message.
TEST_F(EntryPhoneKeys, EnterSequenceSlotsPlayTheRigsMemories) {
  const struct {
    int slot;
    const char* sent;
  } cases[] = {{0, "PlayRigVoiceMemory(0)"},  {1, "PlayRigVoiceMemory(6)"},   {7, "PlayRigVoiceMemory(12)"},
               {8, "PlayRigVoiceMemory(13)"}, {12, "PlayRigVoiceMemory(17)"}, {13, "PlayRigVoiceMemory(18)"},
               {14, ""},                      {-1, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    rec.calls.clear();
    view->Sending().SendMessageSlot(c.slot);
    EXPECT_EQ(Sent(), c.sent);
  }
  view->State().mode = kModeCW;
  rec.calls.clear();
  view->Sending().SendMessageSlot(2);
  EXPECT_EQ(Sent(), "SendMessageSlot(2)");
  // Slot 0 is the CQ key's operation, which also places the CQ marker in run mode.
  ini.WriteInt("RIGCTL", "EnableCQfreq", 1);
  view->State().rigControl = 1;
  view->State().runMode = 1;
  rec.calls.clear();
  view->Sending().SendMessageSlot(0);
  EXPECT_EQ(Sent(), "AddRigFreqToFreqList(CQ Freq,0,)");
  EXPECT_EQ(list.calls, (std::vector<std::string>{"DeleteCqFreqEntry()", "RefreshBandMaps()"}));
  view->State().rigControl = 0;
  list.calls.clear();

  // The S&P Enter on a call in phone plays the call's slot ([CurrentData] SendEnterSPCall, 6).
  view->State().mode = kModeSSB;
  view->State().runMode = 0;
  view->State().spEnterMode = 1;
  rec.calls.clear();
  Type(kCtlCallBox, "JA1ABC");
  view->OnEnterKey({false, false});
  EXPECT_EQ(Sent(), "PlayRigVoiceMemory(11)");
}

// A run-mode CQ with EnableCQfreq places the "CQ Freq" entry at the rig's frequency; the rig's
// own row becomes the CQ frequency when it is the active rig's, which the rig monitor reads.
TEST_F(EntryPhoneKeys, RunModeCqMarksTheCqFrequency) {
  ini.WriteInt("RIGCTL", "EnableCQfreq", 1);
  view->State().rigControl = 1;
  view->State().runMode = 1;
  list.SetRow(14.195, 1);
  view->Sending().OnSendingCommand(1000);
  EXPECT_EQ(Sent(), "PlayVoiceMessage(0) AddRigFreqToFreqList(CQ Freq,0,) PlayRigVoiceMemory(0)");
  EXPECT_EQ(list.calls, (std::vector<std::string>{"DeleteCqFreqEntry()", "RefreshBandMaps()"}));
  EXPECT_DOUBLE_EQ(view->Running().CqFrequency(), 14.195);
  EXPECT_DOUBLE_EQ(view->TimerTarget().Run({TimerAction::GetCqFreq, 0, ""}).mhz, 14.195);

  const struct {
    const char* name;
    int active, rowRig, tx3;
    double expected;
  } rigs[] = {
      {"RowOfAnotherRig", 2, 1, 0, 0},
      {"Rig3MayNotTransmit", 3, 3, 0, 0},
      {"Rig3MayTransmit", 3, 3, 1, 7.01},
  };
  for (const auto& r : rigs) {
    SCOPED_TRACE(r.name);
    Make();
    view->Links().freqList = &list;
    view->State().mode = kModeCW;
    view->State().rigControl = 1;
    view->State().runMode = 1;
    ini.WriteInt("RIGCTL", "TX3enable", r.tx3);
    rig.Set(r.active);
    list.SetRow(7.01, r.rowRig);
    view->Sending().OnSendingCommand(1000);
    EXPECT_DOUBLE_EQ(view->Running().CqFrequency(), r.expected);
  }
}

TEST_F(EntryPhoneKeys, NoMarkerOutsideRunModeOrWithAlternateCq) {
  ini.WriteInt("RIGCTL", "EnableCQfreq", 1);
  view->State().rigControl = 1;
  view->Sending().OnSendingCommand(1000);  // S&P
  view->State().runMode = 1;
  ini.WriteInt("CurrentData", "CQ12enable", 1);
  view->Sending().OnSendingCommand(1000);
  EXPECT_EQ(Sent(), "PlayVoiceMessage(0) PlayRigVoiceMemory(0) PlayVoiceMessage(0) PlayRigVoiceMemory(0)");
  EXPECT_TRUE(list.calls.empty());
  EXPECT_DOUBLE_EQ(view->Running().CqFrequency(), 0);
}

// The run-mode Enter on an empty Call box in phone calls CQ and marks its frequency too.
TEST_F(EntryPhoneKeys, RunModeEnterOnAnEmptyCallMarksTheCqFrequency) {
  ini.WriteInt("RIGCTL", "EnableCQfreq", 1);
  view->State().rigControl = 1;
  view->State().runMode = 1;
  list.SetRow(14.2, 1);
  EXPECT_TRUE(view->Keys().PreTranslateKey({KeyMessage::KeyDown, VK_RETURN, 0, 0, 0}, KeyFocus::CallBox));
  EXPECT_EQ(Sent(), "PlayVoiceMessage(0) PlayRigVoiceMemory(0) AddRigFreqToFreqList(CQ Freq,0,)");
  EXPECT_DOUBLE_EQ(view->Running().CqFrequency(), 14.2);
}

// The band map's "CQ2の周波数設定" replaces the "CQ2 Freq" entry in the frequency list.
TEST_F(EntryPhoneKeys, Cq2CommandReplacesTheListsCq2Entry) {
  ini.WriteInt("CurrentData", "CQ12enable", 1);
  view->State().rigControl = 1;
  EXPECT_TRUE(view->Sending().OnSendingCommand(33496));
  EXPECT_EQ(Sent(), "AddRigFreqToFreqList(CQ2 Freq,0,)");
  EXPECT_EQ(list.calls, (std::vector<std::string>{"DeleteCqMarker(2)", "RefreshBandMaps()"}));
  list.calls.clear();
  view->Running().DeleteCqMarker(2);
  EXPECT_EQ(list.calls, (std::vector<std::string>{"DeleteCqMarker(2)"}));
}

class CallQueryDigital : public NullDigital {
 public:
  int RttyWindowInUse() override { return inUse; }
  void SendRttyMessage(int sender) override { sent.push_back(sender); }
  int inUse = 1;
  std::vector<int> sent;
};

class EntryRttyCallQuery : public EntryViewTest {
 protected:
  void SetUp() override {
    digital = &link;
    settings.mode = kModeRTTY;
    Make();
    ini.WriteInt("RTTY", "XferRun", 1);  // read at the first key
    view->State().mode = kModeRTTY;
  }
  void AltMuhenkan() {
    view->Keys().PreTranslateKey({KeyMessage::SysKeyDown, VK_NONCONVERT, kModAlt, 0, 0}, KeyFocus::CallBox);
  }
  CallQueryDigital link;
};

// Alt+Muhenkan in the Call box sends the RTTY call query while the RTTY window is in use with
// the transfer-run option; in the number box it sends NR.
TEST_F(EntryRttyCallQuery, AltMuhenkanSendsTheCallQuery) {
  view->State().currentBox = kBoxCall;
  AltMuhenkan();
  view->State().currentBox = kBoxNumber;
  AltMuhenkan();
  EXPECT_EQ(link.sent, (std::vector<int>{static_cast<int>(RttySender::kCallQ), static_cast<int>(RttySender::kNr)}));
  // In another mode, or without the window, the view's sender sends nothing.
  link.sent.clear();
  view->State().mode = kModeCW;
  view->Sending().SendRttyCallQ();
  view->State().mode = kModePSK;
  link.inUse = 0;
  view->Sending().SendRttyCallQ();
  EXPECT_TRUE(link.sent.empty());
}

}  // namespace
}  // namespace qbx
