// The message keys in the digital modes: with the RTTY window in use they go to the RTTY
// senders (UR marks the call in the RTTY call list first), CW5-CW8 send nothing, and without
// the window in use nothing goes out; the CQ button hands over to the one-key RTTY sequence.
#include "EntryViewFixture.h"
#include "keying/MessageKeyTable.h"

namespace qbx {
namespace {

class ScriptedDigital : public NullDigital {
 public:
  int RttyWindowInUse() override { return inUse; }
  void SendRttyMessage(int sender) override { log.push_back("send " + std::to_string(sender)); }
  void MarkRttyCallListCall(const std::string& call) override { log.push_back("mark " + call); }
  void StopRttyTx() override { log.push_back("stop"); }
  void UpdateRttyCqButton() override { log.push_back("button"); }
  bool RttyTransferRun() const override { return true; }
  void RttyQsoSequence() override { log.push_back("qso"); }
  std::string Log() const {
    std::string s;
    for (const auto& m : log) s += (s.empty() ? "" : ", ") + m;
    return s;
  }
  int inUse = 1;
  std::vector<std::string> log;
};

class EntryDigitalKeys : public EntryViewTest {
 protected:
  void SetUp() override {
    digital = &link;
    settings.mode = kModeRTTY;
    Make();
    view->State().mode = kModeRTTY;
  }
  ScriptedDigital link;
};

TEST_F(EntryDigitalKeys, TheKeysGoToTheRttySenders) {
  Type(kCtlCallBox, "JA1ABC");
  const struct {
    int command;
    const char* log;
  } cases[] = {
      {1000, "send 1"},                  // CQ
      {32782, "mark JA1ABC, send 2"},    // UR
      {32788, "send 3"},                 // MY
      {32784, "send 4"},                 // B4
      {32914, "send 5"},                 // NR
      {32785, "send 6"},                 // TU
      {32786, "send 7"},                 // CW1 -> M1
      {33016, "send 10"},                // CW4 -> M4
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    link.log.clear();
    EXPECT_TRUE(view->Sending().OnSendingCommand(c.command));
    EXPECT_EQ(link.Log(), c.log);
  }
  link.log.clear();
  view->Sending().SendMessageKey(MessageKey::kCw5);
  EXPECT_EQ(link.Log(), "");
}

TEST_F(EntryDigitalKeys, WithoutTheRttyWindowNothingIsSent) {
  link.inUse = 0;
  view->Sending().OnSendingCommand(32788);
  view->Sending().OnSendingCommand(1000);
  view->Running().OnCqButton();
  EXPECT_EQ(link.Log(), "");
}

TEST_F(EntryDigitalKeys, TheCqButtonAndTheStopCommand) {
  view->Running().OnCqButton();
  EXPECT_EQ(link.Log(), "qso");
  link.log.clear();
  view->Sending().OnSendingCommand(32789);  // "停"
  EXPECT_EQ(link.Log(), "stop, button");
}

}  // namespace
}  // namespace qbx
