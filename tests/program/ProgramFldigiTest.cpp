// The whole program with a real fldigi as its RTTY engine, on 127.0.0.1 over fldigi's
// XML-RPC port: the MMTTY button connects and sets fldigi's modem; a message key puts its text
// into fldigi's transmit buffer (fldigi sends it, read back with tx.get_data) and fldigi's own
// echo of what it sends comes back into the RTTY window; several messages in a burst go out
// whole and in order. The multi-mode window works through fldigi the same way: its mode
// button's mode and its carrier become fldigi's, its messages go out one at a time and in
// bursts, fldigi's echo reaches the RTTY window, and a fldigi that ends is told once and takes
// no more text. Switching between the two windows, the one-key QSO sequence waits on the
// engine of the window in use. Without fldigi installed the tests skip, except in CI where
// they fail.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "digital/DigitalComponent.h"
#include "digital/FldigiLink.h"
#include "digital/FldigiMmvariModem.h"
#include "digital/MmvariHost.h"
#include "digital/RttyEngineChoice.h"
#include "digital/RttyQsoSequence.h"
#include "digital/RttyWindows.h"
#include "digital/ui/QtRttyWindows.h"
#include "platform/Cp932.h"
#include "support/EventLoopWait.h"
#include "support/FldigiPeer.h"
#include "support/TestKeys.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/MainFrameLogic.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/DigitalWiring.h"
#include "program/wiring/MmvariWiring.h"

namespace qbx {
namespace {

using test::FldigiPeer;
using test::PumpUntil;

class ProgramFldigi : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    if (!FldigiPeer::Installed()) {
      const char* ci = std::getenv("CI");
      if (ci && std::string(ci) == "true") FAIL() << "fldigi is not installed";
      GTEST_SKIP() << "fldigi is not installed";
    }
    peer = std::make_unique<FldigiPeer>();
    ASSERT_TRUE(peer->Ok()) << peer->Why();
  }
  DlgMMTTY* Terminal() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = dynamic_cast<DlgMMTTY*>(w)) return t;
    return nullptr;
  }
  // Opens the RTTY window with fldigi as its engine (in `modem`) and waits until it answers;
  // `rtty`: more [RTTY] lines.
  void OpenWithFldigi(const std::string& modem, const std::string& rtty = "") {
    WriteSettings("[CurrentData]\r\nMode=2\r\n[MYLOC]\r\nCALL=JA1ZZZ\r\n[RTTY]\r\n" + rtty + "RttyLog=0\r\nFldigi=1\r\nFldigiPort=" +
                  std::to_string(peer->Port()) + "\r\nFldigiMode=" + modem + "\r\nFldigiCarrier=1200\r\n");
    StartProgram();
    program->FrameView().OnCommand(frame_cmd::kMmtty);
    FldigiLink& link = program->DigitalModes().Fldigi();
    ASSERT_TRUE(PumpUntil([&] { return link.Ready(); }, 20)) << link.StatusText();
    ASSERT_NE(Terminal(), nullptr);
    // The modem and carrier are set once fldigi answered.
    ASSERT_TRUE(PumpUntil([&] { return peer->Call("modem.get_carrier").value.integer == 1200; }));
  }
  // What fldigi has sent since the last look, gathered while the program runs.
  bool WaitSent(const std::string& want, int seconds) {
    return PumpUntil(
        [&] {
          sent += peer->Call("tx.get_data").value.text;
          return sent.find(want) != std::string::npos;
        },
        seconds);
  }
  // The entry form takes the keys (a window that opened may have taken the focus).
  void FocusEntry() {
    program->Frame().activateWindow();
    program->View().FocusCallBox();
    ASSERT_TRUE(PumpUntil([&] {
      QWidget* f = QApplication::focusWidget();
      return f && f->window() == &program->Frame();
    }));
  }
  std::string WindowText() {
    DlgMMTTY* w = Terminal();
    return w ? w->PaneText(RttyPane::kEcho) + w->PaneText(RttyPane::kRx) : std::string();
  }

  std::unique_ptr<FldigiPeer> peer;
  std::string sent;
};

// The CQ key's message goes out through fldigi and its echo comes back; then fldigi ends: the
// link says so and sends nothing more.
TEST_F(ProgramFldigi, AMessageKeyIsSentByFldigiAndItsEchoReachesTheRttyWindow) {
  OpenWithFldigi("RTTY");
  EXPECT_EQ(peer->Call("modem.get_name").value.text, "RTTY");
  EXPECT_EQ(Terminal()->Status().rfind("Ready fldigi ", 0), 0u) << Terminal()->Status();

  program->Frame().activateWindow();
  program->View().FocusCallBox();
  test_keys::Key(Qt::Key_F5);  // "CQ TEST DE QQ1QQQ QQ1QQQ CQ $$"
  const std::string cq = "CQ TEST DE QQ1QQQ";
  EXPECT_TRUE(WaitSent(cq, 30)) << sent;
  EXPECT_TRUE(PumpUntil([&] { return WindowText().find(cq) != std::string::npos; }, 10)) << WindowText();
  // The message's end mark returns fldigi to receive, and the program sees it idle again.
  FldigiLink& link = program->DigitalModes().Fldigi();
  EXPECT_TRUE(PumpUntil([&] { return peer->Call("main.get_trx_state").value.text == "RX"; }, 30));
  EXPECT_TRUE(PumpUntil([&] { return link.IsTxIdle() == 1; }, 10));

  peer.reset();  // fldigi ends
  ASSERT_TRUE(PumpUntil([&] { return !link.Ready(); }, 15));
  EXPECT_EQ(Terminal()->Status().rfind("Disconnected", 0), 0u) << Terminal()->Status();
  EXPECT_FALSE(program->DigitalModes().Component().SendRttyText("LOST"));
}

// Three message keys at once: fldigi returns to receive at each message's end mark and is
// handed the next one until all three have gone out whole and in order.
TEST_F(ProgramFldigi, MessagesInABurstAreSentWholeAndInOrder) {
  OpenWithFldigi("PSK250");  // the host's name for fldigi's BPSK250: quick to send
  EXPECT_EQ(peer->Call("modem.get_name").value.text, "BPSK250");
  program->Frame().activateWindow();
  program->View().FocusCallBox();
  test_keys::Key(Qt::Key_F9);  // "NR? AGN$r$n$$"
  test_keys::Key(Qt::Key_F5);  // "CQ TEST DE QQ1QQQ QQ1QQQ CQ $$"
  test_keys::Key(Qt::Key_F9);
  const auto inOrder = [this] {
    const auto nr = sent.find("NR? AGN");
    const auto cq = nr == std::string::npos ? nr : sent.find("CQ TEST DE QQ1QQQ QQ1QQQ CQ", nr);
    return cq != std::string::npos && sent.find("NR? AGN", cq) != std::string::npos;
  };
  EXPECT_TRUE(PumpUntil(
      [&] {
        sent += peer->Call("tx.get_data").value.text;
        return inOrder();
      },
      30))
      << sent;
  EXPECT_TRUE(PumpUntil([&] { return WindowText().find("NR? AGN") != std::string::npos; }, 10)) << WindowText();
}

// Japanese text goes out through fldigi as UTF-8 and its echo comes back into the RTTY window
// whole, each double-byte character in one piece.
TEST_F(ProgramFldigi, ADoubleByteEchoReachesTheRttyWindowWhole) {
  OpenWithFldigi("PSK250");
  const std::string text = J("テスト QQ1QQQ");
  ASSERT_TRUE(program->DigitalModes().Component().SendRttyText(text));
  EXPECT_TRUE(PumpUntil([&] { return WindowText().find(text) != std::string::npos; }, 30)) << Cp932ToUtf8(WindowText());
}

// fldigi's RTTY window, then the multi-mode window (on fldigi through its own link), then the
// RTTY window again: each time the one-key sequence's CQ goes out through the link of the
// window in use and the sequence waits until that link has sent it. Then fldigi switched off
// in the settings: the button ends fldigi's link.
TEST_F(ProgramFldigi, TheOneKeySequenceWaitsOnTheEngineOfTheWindowInUse) {
  OpenWithFldigi("PSK250", "XferRun=1\r\n");  // F4 runs the one-key sequence
  DigitalWiring& digital = program->DigitalModes();
  const RttySequenceLinks& sequence = digital.Sequence().Links();
  FldigiLink& mmvariLink = program->Mmvari().Fldigi().Link();
  const std::string cq = "CQ TEST DE QQ1QQQ";
  const auto sendsCq = [&](FldigiLink& link) {
    sent.clear();
    FocusEntry();
    test_keys::Key(Qt::Key_F4);
    EXPECT_EQ(digital.Sequence().State(), 1);
    EXPECT_FALSE(sequence.txIdle());
    EXPECT_TRUE(WaitSent(cq, 30)) << sent;
    EXPECT_TRUE(PumpUntil([&] { return sequence.txIdle(); }, 30));
    EXPECT_EQ(link.IsTxIdle(), 1);
  };
  {
    SCOPED_TRACE("the RTTY window");
    sendsCq(digital.Fldigi());
  }
  {
    SCOPED_TRACE("the multi-mode window");
    program->FrameView().OnCommand(frame_cmd::kMmvari);
    EXPECT_EQ(digital.Engines().Kind(), RttyEngineKind::kMmvari);
    EXPECT_FALSE(digital.Fldigi().Running());
    ASSERT_TRUE(PumpUntil([&] { return mmvariLink.Ready(); }, 20)) << mmvariLink.StatusText();
    sendsCq(mmvariLink);
  }
  {
    SCOPED_TRACE("the RTTY window again");
    program->FrameView().OnCommand(frame_cmd::kMmtty);
    EXPECT_EQ(digital.Engines().Kind(), RttyEngineKind::kFldigi);
    EXPECT_FALSE(mmvariLink.Running());
    ASSERT_TRUE(PumpUntil([&] { return digital.Fldigi().Ready(); }, 20)) << digital.Fldigi().StatusText();
    sendsCq(digital.Fldigi());
  }
  ini->WriteInt("RTTY", "Fldigi", 0);
  program->FrameView().OnCommand(frame_cmd::kMmtty);
  EXPECT_EQ(digital.Engines().Kind(), RttyEngineKind::kMmtty);
  EXPECT_FALSE(digital.Fldigi().Running());
  EXPECT_TRUE(sequence.txIdle());
  program->FrameView().StopMmttyForClose();
}

class ProgramFldigiMmvari : public ProgramFldigi {
 protected:
  // Opens the multi-mode window on its PSK125 button with fldigi as the engine, waits until
  // fldigi runs that modem at the window's carrier, and counts what the operator is told.
  void OpenMmvariWithFldigi() {
    WriteSettings("[MYLOC]\r\nCALL=JA1ZZZ\r\n[RTTY]\r\nRttyLog=0\r\nTimeStamp=0\r\nFldigi=1\r\nFldigiPort=" +
                  std::to_string(peer->Port()) + "\r\n[MMVARI]\r\nMODE=3\r\nCarFreq=1200\r\n");
    StartProgram();
    program->FrameView().OnCommand(frame_cmd::kMmvari);
    FldigiMmvariModem& modem = program->Mmvari().Fldigi();
    FldigiMmvariLinks l = modem.Links();
    l.lost = [this, told = l.lost](const std::string& why) {
      lost.push_back(why);
      told(why);
    };
    modem.SetLinks(l);
    ASSERT_TRUE(PumpUntil([&] { return modem.Link().Ready(); }, 20)) << modem.Link().StatusText();
    ASSERT_NE(Terminal(), nullptr);
    ASSERT_NE(program->Mmvari().Host(), nullptr);
    EXPECT_TRUE(program->Mmvari().Host()->Running());
    EXPECT_TRUE(box.shown().empty());  // the engine is there
    EXPECT_TRUE(PumpUntil([&] {
      return peer->Call("modem.get_name").value.text == "BPSK125" && peer->Call("modem.get_carrier").value.integer == 1200;
    }));
  }
  std::vector<std::string> lost;
};

// One message, then another once the first went out: each reaches fldigi's transmit buffer
// and its echo the RTTY window; then fldigi ends: told once, and texts are refused.
TEST_F(ProgramFldigiMmvari, MessagesGoOutThroughFldigiOneAtATimeAndItsEndIsToldOnce) {
  OpenMmvariWithFldigi();
  FocusEntry();
  test_keys::Key(Qt::Key_F5);  // "CQ TEST DE QQ1QQQ QQ1QQQ CQ $$"
  // The QSO sequence and the run sequence wait for the transmission's end.
  const RttySequenceLinks& sequence = program->DigitalModes().Sequence().Links();
  EXPECT_FALSE(sequence.txIdle());
  bool ended = false;
  EXPECT_TRUE(program->Digital().WhenRttyTxIdle([&] { ended = true; }));
  const std::string cq = "CQ TEST DE QQ1QQQ";
  EXPECT_TRUE(WaitSent(cq, 30)) << sent;
  EXPECT_TRUE(PumpUntil([&] { return WindowText().find(cq) != std::string::npos; }, 10)) << WindowText();
  EXPECT_TRUE(PumpUntil([&] { return ended; }, 30));
  EXPECT_TRUE(sequence.txIdle());
  EXPECT_FALSE(program->Mmvari().Host()->Transmitting());
  test_keys::Key(Qt::Key_F9);  // "NR? AGN$r$n$$"
  EXPECT_TRUE(WaitSent("NR? AGN", 30)) << sent;
  EXPECT_TRUE(PumpUntil([&] { return WindowText().find("NR? AGN") != std::string::npos; }, 10)) << WindowText();

  peer.reset();  // fldigi ends
  ASSERT_TRUE(PumpUntil([&] { return !lost.empty(); }, 15));
  EXPECT_NE(lost[0].find("fldigi went away"), std::string::npos) << lost[0];
  EXPECT_NE(program->View().StatusText().find("fldigi went away"), std::string::npos);
  EXPECT_FALSE(program->Digital().SendRttyText("LOST"));
  EXPECT_EQ(lost.size(), 1u);
}

// Three message keys at once from the multi-mode window: all three go out whole and in order.
TEST_F(ProgramFldigiMmvari, MessagesInABurstAreSentWholeAndInOrder) {
  OpenMmvariWithFldigi();
  FocusEntry();
  test_keys::Key(Qt::Key_F9);
  test_keys::Key(Qt::Key_F5);
  test_keys::Key(Qt::Key_F9);
  const auto inOrder = [this] {
    const auto nr = sent.find("NR? AGN");
    const auto cq = nr == std::string::npos ? nr : sent.find("CQ TEST DE QQ1QQQ QQ1QQQ CQ", nr);
    return cq != std::string::npos && sent.find("NR? AGN", cq) != std::string::npos;
  };
  EXPECT_TRUE(PumpUntil(
      [&] {
        sent += peer->Call("tx.get_data").value.text;
        return inOrder();
      },
      40))
      << sent;
  EXPECT_TRUE(PumpUntil([&] { return WindowText().find("CQ TEST DE QQ1QQQ") != std::string::npos; }, 10))
      << WindowText();
}

}  // namespace
}  // namespace qbx
