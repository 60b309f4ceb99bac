// The whole program with the multi-mode modem chosen and no modem installed: the modem's
// messages to the view reach the RTTY window (received text, transmit state), the rig's mode
// reports leave the entry form's mode, and the position reset opens the window again at its
// default place.
#include <QApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "digital/DigitalComponent.h"
#include "digital/MmvariHost.h"
#include "digital/RttyTerminal.h"
#include "digital/RttyWindowLayout.h"
#include "digital/ui/QtMmvariWindow.h"
#include "digital/ui/QtRttyWindows.h"
#include "platform/Cp932.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/MainFrameLogic.h"
#include "view/ViewMessages.h"
#include "program/ProgramFixture.h"
#include "program/wiring/DigitalWiring.h"
#include "program/wiring/MmvariDecoderWiring.h"
#include "digital/MmvariDecoderWindows.h"

namespace qbx {
namespace {

class ProgramMmvari : public ProgramFixture {
 protected:
  DlgMMTTY* Terminal() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = dynamic_cast<DlgMMTTY*>(w)) return t;
    return nullptr;
  }
  int ModemWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += dynamic_cast<QtMmvariWindow*>(w) != nullptr;
    return n;
  }
  void Send(std::int64_t code, std::int64_t value, const std::string& text) {
    program->View().OnWindowMessage(PostedMessage{0, WM_MMVARI_RXCHAR, code, value, text});
  }
};

TEST_F(ProgramMmvari, ModemMessagesReachTheRttyWindowAndTheResetReopens) {
  WriteSettings("[RTTY]\r\nRttyLog=0\r\nTimeStamp=0\r\n[Settings]\r\nmmvarileft=300\r\nmmvaritop=200\r\n");
  StartProgram();
  program->FrameView().OnCommand(frame_cmd::kMmvari);
  RttyTerminal& terminal = program->DigitalModes().Terminal();
  ASSERT_TRUE(terminal.IsOpen());
  EXPECT_EQ(terminal.Engine(), 2);
  EXPECT_EQ(ModemWindows(), 1);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("MMVARI.OCXが見つかりません"));
  EXPECT_TRUE(program->Digital().MmvariInUse());

  for (const char c : std::string("CQ QQ8YY ")) Send(kMmvariRxText, 0, std::string(1, c));
  EXPECT_EQ(Terminal()->PaneText(RttyPane::kRx), "CQ QQ8YY ");
  EXPECT_EQ(program->Digital().Candidate(), "QQ8YY");
  Send(kMmvariTxState, 1, "");
  EXPECT_EQ(terminal.TxState(), 1);
  // Nothing goes out without the modem.
  EXPECT_FALSE(program->Digital().SendRttyText("TEST"));

  program->FrameView().OnCommand(33191);
  EXPECT_EQ(ModemWindows(), 1);
  EXPECT_EQ(ini->GetInt("Settings", "mmvarileft", -1), 0);
  EXPECT_EQ(box.shown().size(), 2u);  // the new window says it again

  program->FrameView().OnCommand(frame_cmd::kMmtty);
  EXPECT_EQ(ModemWindows(), 0);
  EXPECT_FALSE(program->Digital().MmvariInUse());
}

// A received-text message holds up to two bytes: two single-byte characters reach the call
// scan each, a double-byte character stays whole in the pane.
TEST_F(ProgramMmvari, EveryCharacterOfAReceivedTextMessageReachesTheCallScan) {
  const std::string kanji = J("あ");
  const struct {
    const char* name;
    std::vector<std::string> messages;
  } cases[] = {
      {"one character each", {"C", "Q", " ", "Q", "Q", "8", "Y", "Y", " "}},
      {"two characters each", {"CQ", " Q", "Q8", "YY", " "}},
      {"a double-byte character between", {"CQ", " " + kanji, " Q", "Q8", "YY", " "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSettings("[RTTY]\r\nRttyLog=0\r\nTimeStamp=0\r\n");
    StartProgram();
    program->FrameView().OnCommand(frame_cmd::kMmvari);
    ASSERT_TRUE(program->DigitalModes().Terminal().IsOpen());
    std::string all;
    for (const std::string& m : c.messages) {
      Send(kMmvariRxText, 0, m);
      all += m;
    }
    EXPECT_EQ(Terminal()->PaneText(RttyPane::kRx), all);
    EXPECT_EQ(program->Digital().Candidate(), "QQ8YY");
    StopProgram();
  }
}

// The decoder windows open from the modem's window while it is there and go with it.
TEST_F(ProgramMmvari, DecoderWindowsFollowTheModemWindow) {
  WriteSettings("[RTTY]\r\nRttyLog=0\r\n");
  StartProgram();
  MmvariDecoderWindows& decoders = program->MmvariDecoders().Windows();
  program->FrameView().OnCommand(frame_cmd::kMmvari);
  QtMmvariWindow* modem = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = dynamic_cast<QtMmvariWindow*>(w)) modem = m;
  ASSERT_NE(modem, nullptr);
  modem->Host().OnMultiChannel();
  EXPECT_NE(decoders.MultiChannel(), nullptr);
  program->FrameView().OnCommand(33192);  // the position reset acts while the host is open
  EXPECT_NE(decoders.MultiChannel(), nullptr);

  program->FrameView().OnCommand(frame_cmd::kMmtty);
  EXPECT_EQ(ModemWindows(), 0);
  EXPECT_EQ(decoders.MultiChannel(), nullptr);
}

}  // namespace
}  // namespace qbx
