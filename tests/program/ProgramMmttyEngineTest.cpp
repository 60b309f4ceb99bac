// The whole program with the stand-in engine program as its RTTY engine: the toolbar's MMTTY
// button starts the program, which connects to the link and becomes ready; F5 sends the CQ
// message through it and its echo reaches the echo pane; the button again starts it anew
// and the main window's close ends it. Without an engine program the link keeps waiting and
// posts nothing. With the settings switched to fldigi and back, the button ends the engine that
// ran before and the QSO sequence waits on the one in use.
#include <QApplication>
#include <gtest/gtest.h>


#include "digital/FldigiLink.h"
#include "digital/MmttyLink.h"
#include "digital/RttyEngineChoice.h"
#include "digital/RttyQsoSequence.h"
#include "digital/RttyTerminal.h"
#include "digital/RttyWindowLayout.h"
#include "digital/ui/QtMmttyBridge.h"
#include "digital/ui/QtRttyWindows.h"
#include "platform/Files.h"
#include "support/EventLoopWait.h"
#include "support/FreeTcpPort.h"
#include "support/ScopedEnv.h"
#include "support/TestKeys.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/MainFrameLogic.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/DigitalWiring.h"

namespace qbx {
namespace {

using test::PumpUntil;

class ProgramMmttyEngine : public ProgramFixture {
 protected:
  DlgMMTTY* Terminal() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = dynamic_cast<DlgMMTTY*>(w)) return t;
    return nullptr;
  }
  std::string Record() const { return ReadWholeFile(folder.File("engine.txt")).value_or(""); }
};

TEST_F(ProgramMmttyEngine, StandInEngineSendsAndEchoes) {
  const ScopedEnv record("QBX_STAND_IN_RECORD", folder.File("engine.txt").c_str());
  WriteSettings(std::string("[CurrentData]\r\nMode=2\r\n[RTTY]\r\nRttyLog=0\r\nEngineProgram=") + QBX_MMTTY_STAND_IN +
                "\r\nEngineArgs=-r\r\n");
  StartProgram();
  MmttyLink& link = program->DigitalModes().Mmtty();

  program->FrameView().OnCommand(frame_cmd::kMmtty);
  ASSERT_TRUE(PumpUntil([&] { return link.State().ready; }));
  DlgMMTTY* w = Terminal();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Status(), "Ready MMTTY Stand-in 1.0");

  program->Frame().activateWindow();
  program->View().FocusCallBox();
  test_keys::Key(Qt::Key_F5);
  const std::string cq = "CQ TEST DE QQ1QQQ QQ1QQQ CQ ";
  // Echoed while transmitting: the echo pane.
  ASSERT_TRUE(PumpUntil([&] { return w->PaneText(RttyPane::kEcho).find(cq) != std::string::npos; }))
      << w->PaneText(RttyPane::kEcho);
  // What the engine received: its window, the transmit start, then the characters.
  std::string expected = "0 1\n3 2\n";
  for (const char c : cq + "\\") expected += "4 " + std::to_string(static_cast<int>(c)) + "\n";
  EXPECT_EQ(Record(), expected);
  EXPECT_TRUE(PumpUntil([&] { return link.IsRttyTxIdle() == 1; }));

  // The button again opens the windows anew: the engine is asked to end and a new one connects.
  QtMmttyTransport& transport = program->DigitalModes().MmttyTransport();
  program->FrameView().OnCommand(frame_cmd::kMmtty);
  EXPECT_FALSE(link.State().ready);
  EXPECT_TRUE(PumpUntil([&] { return link.State().ready; }));
  // Closing the main window ends the engine.
  program->FrameView().StopMmttyForClose();
  EXPECT_FALSE(link.Running());
  EXPECT_TRUE(PumpUntil([&] { return !transport.EngineConnected(); }));
}

TEST_F(ProgramMmttyEngine, ASwitchOfTheEngineSettingEndsTheEngineThatRanBefore) {
  const int closedPort = test::FreeTcpPort();
  ASSERT_NE(closedPort, 0);
  WriteSettings(std::string("[CurrentData]\r\nMode=2\r\n[RTTY]\r\nRttyLog=0\r\nXferRun=1\r\nFldigi=0\r\nFldigiPort=") +
                std::to_string(closedPort) + "\r\nEngineProgram=" + QBX_MMTTY_STAND_IN + "\r\nEngineArgs=-r\r\n");
  StartProgram();
  DigitalWiring& digital = program->DigitalModes();
  MmttyLink& link = digital.Mmtty();
  QtMmttyTransport& transport = digital.MmttyTransport();
  program->FrameView().OnCommand(frame_cmd::kMmtty);
  ASSERT_TRUE(PumpUntil([&] { return link.State().ready; }));

  // fldigi chosen in the settings (as the RTTY settings dialog writes it), then the button.
  ini->WriteInt("RTTY", "Fldigi", 1);
  program->FrameView().OnCommand(frame_cmd::kMmtty);
  EXPECT_EQ(digital.Engines().Kind(), RttyEngineKind::kFldigi);
  EXPECT_TRUE(digital.Fldigi().Running());
  EXPECT_FALSE(link.Running());
  EXPECT_TRUE(PumpUntil([&] { return !transport.EngineConnected(); }));

  // And back: fldigi's link ends, the engine program runs again.
  ini->WriteInt("RTTY", "Fldigi", 0);
  program->FrameView().OnCommand(frame_cmd::kMmtty);
  EXPECT_EQ(digital.Engines().Kind(), RttyEngineKind::kMmtty);
  EXPECT_FALSE(digital.Fldigi().Running());
  ASSERT_TRUE(PumpUntil([&] { return link.State().ready; }));

  // The one-key sequence's CQ (F4 with XferRun 1) goes out through the engine program, and
  // the sequence's wait ends on that engine's idle.
  const RttySequenceLinks& sequence = digital.Sequence().Links();
  program->Frame().activateWindow();
  program->View().FocusCallBox();
  ASSERT_TRUE(PumpUntil([&] {
    QWidget* f = QApplication::focusWidget();
    return f && f->window() == &program->Frame();
  }));
  test_keys::Key(Qt::Key_F4);
  EXPECT_EQ(digital.Sequence().State(), 1);
  DlgMMTTY* w = Terminal();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(PumpUntil([&] { return w->PaneText(RttyPane::kEcho).find("CQ TEST DE QQ1QQQ") != std::string::npos; }))
      << w->PaneText(RttyPane::kEcho);
  EXPECT_TRUE(PumpUntil([&] { return sequence.txIdle(); }));
  program->FrameView().StopMmttyForClose();
  EXPECT_FALSE(link.Running());
}

TEST_F(ProgramMmttyEngine, WithoutAnEngineProgramTheLinkKeepsWaiting) {
  WriteSettings("[CurrentData]\r\nMode=2\r\n[RTTY]\r\nRttyLog=0\r\nEngineProgram=qbx-no-such-engine\r\n");
  StartProgram();
  MmttyLink& link = program->DigitalModes().Mmtty();
  program->FrameView().OnCommand(frame_cmd::kMmtty);
  ASSERT_TRUE(link.Running());
  for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
  DlgMMTTY* w = Terminal();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(link.State().ready);
  EXPECT_EQ(w->Status().rfind("Ready", 0), std::string::npos);
  EXPECT_FALSE(link.SendRttyText("TEST"));
  program->FrameView().StopMmttyForClose();
}

}  // namespace
}  // namespace qbx
