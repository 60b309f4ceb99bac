// The real program with its telnet sessions: a session connected to a fake cluster node feeds
// the live frequency list, the main window refuses to close while it is connected, the saved
// list holds the spots after quitting; the Ethernet check decides the windows' reopening (an
// interface list the network module could not give says why, once); a click on a line of the
// window reaches the entry form.
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "cluster/FreqListComponent.h"
#include "cluster/BandMapWindows.h"
#include "cluster/FreqListFile.h"
#include "cluster/TelnetText.h"
#include "cluster/ui/DlgBandMap.h"
#include "cluster/ui/DlgTelnetMain.h"
#include "fakes/ScriptedTcpClient.h"
#include "keying/CwKeyer.h"
#include "platform/Cp932.h"
#include "support/EventLoopWait.h"
#include "support/FakeClusterServer.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/ui/DlgFMset.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/BandMapWiring.h"
#include "program/wiring/TelnetWiring.h"
#include "windows/ChildWindows.h"

namespace qbx {
namespace {

using test::FakeClusterServer;
using test::PumpUntil;

// Drives the program's telnet sessions from the node's bytes to their effects: spots go through a
// session into the window and the frequency list, and from there by a click into the entry form
// and the keyer. Most tests connect to a fake node on this machine, one uses a scripted socket,
// and others put lines straight into the window or its popup command. Network events arrive
// through the event loop, so a test pumps it until the result shows before checking anything.
// Replacements for the sockets or the interface list must be set before the program starts and
// must outlive it.
struct Interfaces : INetworkInterfaces {
  std::vector<NetworkInterfaceState> List() override { return list; }
  std::string Refused() const override { return refused; }
  std::vector<NetworkInterfaceState> list;
  std::string refused;  // CP932
};

class ProgramTelnet : public ProgramFixture {
 protected:
  // Null means the call is not listed. The pointer leads into the live table, so look the call up
  // again after pumping events instead of keeping it.
  const FreqListEntry* Find(const std::string& call) {
    const FreqListTable& list = program->FreqList().Table();
    for (int i = 0; i < list.Count(); ++i)
      if (list.Entry(i).call == call) return &list.Entry(i);
    return nullptr;
  }
  // Even numbers give 14 MHz spots and odd ones 7 MHz: 2 is QQ2ZZC on 14022.0 at 1202Z, 3 is
  // QQ3ZZD on 7013.0 at 1203Z. The letter keeps calls apart once the digit repeats, up to number
  // 25.
  static std::string Spot(int i) {
    const bool hf = i % 2 == 0;
    char line[128];
    std::snprintf(line, sizeof line, "DX de QQ1ABC: %.1f QQ%dZZ%c       CW 25 dB 28 WPM CQ            12%02dZ\r\n",
                  hf ? 14020.0 + i : 7010.0 + i, i % 10, static_cast<char>('A' + i), i);
    return line;
  }
  // Must build the same call as Spot does: 13 gives QQ3ZZN in both.
  static std::string CallOf(int i) { return "QQ" + std::to_string(i % 10) + "ZZ" + std::string(1, static_cast<char>('A' + i)); }
};

TEST_F(ProgramTelnet, SpotsOfAConnectedSessionFillTheListAndSurviveTheQuit) {
  WriteSettings("[TelnetSetting]\r\nFLIST=1\r\n[RIGCTL]\r\nONOFF=1\r\n");
  StartProgram();
  FakeClusterServer server;
  ASSERT_TRUE(server.listening());

  program->FrameView().OnCommand(kCmdShowTelnet);
  ASSERT_TRUE(program->Windows().HasWindow(ChildWindowId::kTelnet, 0));
  // The open window is noted in the settings at once; the reopening test below starts from this
  // same key.
  EXPECT_EQ(ini->GetInt("Window", "Telnet", 0), 1);
  program->Telnet().ConnectTelnet(0, "127.0.0.1", std::to_string(server.port()), "QQ1NODE");
  // Both ends are awaited, since the program may see the connection before the server has taken
  // its client, and the server can send only to a client it has.
  ASSERT_TRUE(PumpUntil([&] { return program->Telnet().Session(0).connected() && server.clientCount() == 1; }));

  std::string stream = "Welcome to the node\r\n";
  for (int i = 0; i < 20; ++i) stream += Spot(i);
  bool played = false;
  server.Play(stream, {7, 60, 3, 129, 41, 200}, 5, 0, [&] { played = true; });
  // The end of playing only says that the server is done; the last spot in the list shows that the
  // program has worked through the stream.
  ASSERT_TRUE(PumpUntil([&] { return played && Find(CallOf(19)) != nullptr; }));
  for (int i = 0; i < 20; ++i) {
    const FreqListEntry* e = Find(CallOf(i));
    ASSERT_NE(e, nullptr) << i;
    EXPECT_EQ(e->mode, kModeCW) << i;
  }
  // The window shows what arrived.
  CDlgTelnetMain* window = program->Telnet().Window(0);
  ASSERT_NE(window, nullptr);
  // Received text can still be waiting to be shown, so it is brought into the document before it
  // is read.
  window->Output()->ShowPending();
  EXPECT_TRUE(window->Output()->toPlainText().contains("Welcome to the node"));

  // The main window stays while the session is connected.
  EXPECT_FALSE(program->Frame().close());
  // The refusal has to be explained to the operator, not just happen.
  ASSERT_FALSE(box.shown().empty());
  EXPECT_EQ(box.shown().back().text, J("Telnetが接続されたままです。\r\nBYEまたは切断(QUIT)を送信して切断してください。"));

  program->Telnet().CloseTelnetSession(0, true);
  // Waits until the node has seen the disconnect before the window is closed a second time.
  ASSERT_TRUE(PumpUntil([&] { return server.client().peerClosed; }));
  // Has to be set before close(), because a question would be asked inside that call.
  box.Answer(IDNO);
  ASSERT_TRUE(program->Frame().close());
  StopProgram();
  // Read after the program is gone, so the file is what quitting left behind.
  const std::optional<std::string> bytes = ReadWholeFile(folder.File("qsolist.dat"));
  ASSERT_TRUE(bytes.has_value());
  std::vector<FreqListEntry> saved;
  ASSERT_TRUE(DecodeFreqList(*bytes, saved));
  int found = 0;
  // Entries with other calls do not count. A lost spot would leave the sum under 20, a doubled one
  // would push it over.
  for (const FreqListEntry& e : saved)
    for (int k = 0; k < 20; ++k) found += e.call == CallOf(k) ? 1 : 0;
  EXPECT_EQ(found, 20);
}

TEST_F(ProgramTelnet, ByeLetsTheMainWindowCloseAgain) {
  WriteSettings("");
  StartProgram();
  FakeClusterServer server;
  program->FrameView().OnCommand(kCmdShowTelnetSub1 + 2);  // Sub3
  ASSERT_TRUE(program->Windows().HasWindow(ChildWindowId::kTelnet, 3));
  // Sub3 is window and session 3, as index 0 belongs to the main telnet window; the command
  // numbers start at Sub1, hence the + 2 above.
  program->Telnet().ConnectTelnet(3, "127.0.0.1", std::to_string(server.port()), "QQ1NODE");
  ASSERT_TRUE(PumpUntil([&] { return program->Telnet().ConnectedCount() == 1 && server.clientCount() == 1; }));
  EXPECT_FALSE(program->Frame().close());
  // One attempt to close, one box: the refusal is not repeated.
  EXPECT_EQ(box.shown().size(), 1u);

  program->Telnet().Session(3).SendTelnetText("BYE\r\n");
  ASSERT_TRUE(PumpUntil([&] { return server.client().received == "BYE\r\n"; }));
  // Checked as soon as the node has the text, with no pumping for a further reply.
  EXPECT_EQ(program->Telnet().ConnectedCount(), 0);
  EXPECT_EQ(program->Telnet().Window(3)->windowTitle(), QString("Sub3 Telnet Sub3"));
  EXPECT_TRUE(program->Frame().close());  // no log change: no save question
}

TEST_F(ProgramTelnet, SavedWindowsReopenOnlyWithEthernetUp) {
  // The name goes into the trace, the list and the reason into the fake, and the flag is what both
  // saved windows must do.
  struct Case {
    const char* name;
    std::vector<NetworkInterfaceState> list;
    bool reopened;
    const char* refused = "";  // UTF-8: the list unread for this reason, said once in a box
  };
  // Being up is not enough, as the wireless and loopback cases show; the interface must be
  // Ethernet too. The refused case has no interfaces to judge by, so nothing reopens.
  const Case cases[] = {
      {"eth0 up", {{"eth0", NetworkInterfaceKind::kEthernet, true, true}}, true},
      {"wireless only", {{"wlan0", NetworkInterfaceKind::kWireless, true, true}}, false},
      {"loopback only", {{"lo", NetworkInterfaceKind::kLoopback, true, true}}, false},
      {"eth0 down", {{"eth0", NetworkInterfaceKind::kEthernet, false, false}}, false},
      {"network module refused", {}, false, "quelbrix_net.so が見つかりません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one round of the loop, so the program must be stopped before the round ends.
    Interfaces interfaces;
    interfaces.list = c.list;
    interfaces.refused = J(c.refused);
    // The local object hides the fixture's pointer of the same name, so this-> is needed here.
    this->interfaces = &interfaces;
    // Written anew for each case, because a run may change the settings. Windows 0 and 5 are saved
    // as open, and window 1 is left out as the control.
    WriteSettings("[Window]\r\nTelnet=1\r\nTelnet5=1\r\n");
    box.Clear();
    StartProgram();
    EXPECT_EQ(program->Telnet().IsEthernetConnected(), c.reopened);
    std::vector<std::string> said;
    // Other boxes at start-up are not this test's concern, so only texts that begin with the
    // network wording are collected.
    for (const auto& shown : box.shown())
      if (Cp932ToUtf8(shown.text).rfind("ネットワーク", 0) == 0) said.push_back(Cp932ToUtf8(shown.text));
    // Comparing whole lists also catches a message said twice, or one said when no reason was
    // given.
    EXPECT_EQ(said, *c.refused ? std::vector<std::string>{std::string("ネットワークの接続を調べられません: ") + c.refused}
                               : std::vector<std::string>{});
    EXPECT_EQ(program->Windows().HasWindow(ChildWindowId::kTelnet, 0), c.reopened);
    EXPECT_EQ(program->Windows().HasWindow(ChildWindowId::kTelnet, 5), c.reopened);
    EXPECT_FALSE(program->Windows().HasWindow(ChildWindowId::kTelnet, 1));
    StopProgram();
    // The fake is about to go out of scope, and the next start must not find a pointer to it.
    this->interfaces = nullptr;
  }
}

TEST_F(ProgramTelnet, AClickedLineGoesIntoTheCallBox) {
  WriteSettings("[TelnetSetting]\r\nFLIST=1\r\nNORIGSET=1\r\n");
  StartProgram();
  program->FrameView().OnCommand(kCmdShowTelnet);
  CDlgTelnetMain* window = program->Telnet().Window(0);
  ASSERT_NE(window, nullptr);
  const std::string line = "DX de QQ1ABC: 14025.0 QQ9ZZ" + std::string(7, ' ') + "CW 25 dB 28 WPM CQ" +
                           std::string(12, ' ') + "1234Z";
  // The line as the node sent it, shown in the window.
  program->Telnet().Session(0).SetWindowOpen(true);
  // The line is put into the window directly, so no node or connection is needed to test the
  // click.
  window->Output()->setPlainText(QString::fromStdString(line));
  window->show();
  QApplication::processEvents();
  // The place is taken from the laid-out text, after the window is shown and its events handled,
  // so it does not depend on the font. 20 pixels right of the start is well inside the line.
  const QRect first = window->Output()->cursorRect(QTextCursor(window->Output()->document()));
  const QPoint onText(first.right() + 20, first.center().y());
  QMouseEvent press(QEvent::MouseButtonPress, onText, window->Output()->viewport()->mapToGlobal(onText), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // A text edit gets its mouse events through the viewport, and the cursor rectangle is in the
  // viewport's coordinates too.
  QApplication::sendEvent(window->Output()->viewport(), &press);
  ASSERT_TRUE(PumpUntil([&] { return program->View().BoxText(kCtlCallBox) == "QQ9ZZ"; }, 5));
}

TEST_F(ProgramTelnet, ThePopupForcesALineIntoTheListAndTheLimitsDropAMode) {
  WriteSettings("[TelnetSetting]\r\nFLIST=1\r\n[FreqModeTelnet]\r\n14M=0\r\nFT8=1\r\n7M=1\r\n[RIGCTL]\r\nONOFF=1\r\n");
  StartProgram();
  program->FrameView().OnCommand(kCmdShowTelnet);
  CDlgTelnetMain* window = program->Telnet().Window(0);
  ASSERT_NE(window, nullptr);
  const std::string line = "DX de QQ1ABC: 14025.0 QQ9ZZ" + std::string(7, ' ') + "CW 25 dB 28 WPM CQ" +
                           std::string(12, ' ') + "1234Z";
  const int before = program->FreqList().Table().Count();
  // Even a forced add needs a line that can be read as a spot; the greeting leaves the count as it
  // was.
  window->OnPopupCommand(CDlgTelnetMain::kAddRig1, "Welcome to the node, please login now");
  EXPECT_EQ(program->FreqList().Table().Count(), before);
  // 14025.0 is in the 14 MHz band, which the settings have at 0, yet the forced line is stored and
  // marked for the rig that was chosen.
  window->OnPopupCommand(CDlgTelnetMain::kAddRig2, line);
  const FreqListEntry* forced = Find("QQ9ZZ");
  ASSERT_NE(forced, nullptr);
  EXPECT_EQ(forced->rig, 2);

  // "制限": FT8 unticked and OK.
  program->Telnet().SetLimitRunner([](CDlgFMset& d) {
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("周波数リストモード周波数の制限設定"));
    // The box is found by its label, so the test does not depend on the order of the modes; the
    // flag at the same index belongs to it.
    for (int i = 0; i < CDlgFMset::kModeCount; ++i)
      if (d.ModeBox(i)->text() == "FT8") {
        EXPECT_EQ(d.modeFlags[static_cast<std::size_t>(i)], 1);
        d.modeFlags[static_cast<std::size_t>(i)] = 0;
      }
    // Stands for OK; the changed flags are then taken over.
    return true;
  });
  window->Button(CDlgTelnetMain::kLimit)->click();
  // The default of -1 tells a key that is missing from one stored as 0.
  EXPECT_EQ(ini->GetInt("FreqModeTelnet", "FT8", -1), 0);
  EXPECT_EQ(ini->GetInt("FreqModeTelnet", "14M", -1), 0);
  // An ordinary spot, not a forced one. Its band is allowed by 7M=1, so the FT8 flag just cleared
  // is what keeps it out, without a restart.
  program->FreqList().Intake().TakeSpotLine("DX de QQ1ABC: 7074.0 QQ7XX       FT8 -12 dB 1234 Hz            1234Z", 0,
                                            1, 0);
  EXPECT_EQ(Find("QQ7XX"), nullptr);
}

TEST_F(ProgramTelnet, TheBandChangeMacroGoesOutOnSessionZero) {
  ScriptedTcpClientFactory scripted;
  // The program is given its socket factory when it is built, so this comes before StartProgram.
  sockets = &scripted;
  WriteSettings("[TelnetSendBtn]\r\n6=set dx fil freq>=3510\r\n");
  StartProgram();
  program->Telnet().ConnectTelnet(0, "192.0.2.1", "7300", "QQ1NODE");
  ASSERT_EQ(scripted.connections.size(), 1u);
  // The scripted connection is not open until the test accepts it, and the macros need an open
  // session.
  scripted.last().Accept();
  program->Telnet().SendMainTelnetMacro(3);
  program->Telnet().SendMainTelnetMacro(0);
  program->Telnet().SendMainTelnetMacro(9);
  program->Telnet().SendMainTelnetMacro(8);
  // Macro 3 sends the text stored under key 6, with a line end added. The three calls after it add
  // just one line between them, a bare "set dx fil" that is not in the settings.
  EXPECT_EQ(scripted.last().sent, "set dx fil freq>=3510\r\nset dx fil\r\n");
  program->Telnet().CloseTelnetSession(0, true);
  StopProgram();
  // The factory is a local object, so the pointer is dropped once the program that used it has
  // stopped.
  sockets = nullptr;
}

// A real skimmer's spot (padded columns) from a node on 127.0.0.1, one line at a time and then in
// a burst: a click on its band-map label sets the keyer to the spot's speed ([TelnetSetting]
// REMSET and CW_WPMSET on, the form on CW).
TEST_F(ProgramTelnet, ASkimmerSpotsSpeedReachesTheKeyerThroughABandMapClick) {
  WriteSettings(
      "[TelnetSetting]\r\nFLIST=1\r\nREMSET=1\r\nCW_WPMSET=1\r\n[RIGCTL]\r\nONOFF=1\r\n"
      "[CurrentData]\r\nFrequency=2\r\nMode=0\r\n");
  StartProgram();
  // The spots below run from 7001.0 to 7022.0 kHz, so the form has to be on 7 MHz for the main
  // band map to show them.
  ASSERT_EQ(program->View().State().band, kBand7);
  program->Frame().MenuAction(32971)->trigger();  // the frequency list the band maps paint from
  program->Frame().MenuAction(kCmdBandMapMain)->trigger();
  FakeClusterServer server;
  program->FrameView().OnCommand(kCmdShowTelnet);
  program->Telnet().ConnectTelnet(0, "127.0.0.1", std::to_string(server.port()), "QQ1NODE");
  ASSERT_TRUE(PumpUntil([&] { return program->Telnet().Session(0).connected() && server.clientCount() == 1; }));

  // Number 8 gives UA9XI on 7013.0 with 18 dB and 28 WPM; each number has its own speed, so the
  // keyer's value at the end tells which spot was taken.
  const auto skimmer = [](int i) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "DX de K1TTT-#:    %.1f  UA9X%c          CW    %d dB  %d WPM  CQ      01%02dZ\r\n", 7001.0 + i * 1.5,
                  static_cast<char>('A' + i), 10 + i, 20 + i, i);
    return std::string(line);
  };
  const auto call = [](int i) { return "UA9X" + std::string(1, static_cast<char>('A' + i)); };
  for (int i = 0; i < 5; ++i) {  // one at a time
    server.Send(skimmer(i));
    // Waiting for each spot makes the program handle it alone before the next one is sent.
    ASSERT_TRUE(PumpUntil([&] { return Find(call(i)) != nullptr; })) << i;
  }
  std::string burst;
  for (int i = 5; i < 15; ++i) burst += skimmer(i);
  server.Send(burst);
  ASSERT_TRUE(PumpUntil([&] { return Find(call(14)) != nullptr; }));
  // The wide gap after the mode shrinks to one space, the double spaces further on stay, and the
  // spotter is added at the end.
  EXPECT_EQ(Find(call(8))->remark, "CW 18 dB  28 WPM  CQ by K1TTT-#");

  BandMapWindows& maps = program->BandMaps().Maps();
  maps.RefreshBandMaps(-1);
  CDlgBandMap* main = nullptr;
  QPoint at(-1, -1);
  // The map's window and layout may not be ready at once, so the search is repeated while events
  // run. It needs the map with index 0 whose state exists.
  ASSERT_TRUE(PumpUntil([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = dynamic_cast<CDlgBandMap*>(w); m && m->LinksAlive() && m->Index() == 0 && m->State()) main = m;
    if (!main) return false;
    const BandMapWindow& w = *main->State();
    // Primitives that belong to no spot have a negative index and must be skipped before the
    // snapshot is indexed. Two pixels in from the corner lands on the label and not on its edge.
    for (const BandMapPrimitive& p : w.layout.primitives)
      if (p.spot >= 0 && w.snapshot.spots[static_cast<std::size_t>(p.spot)].call == call(8)) at = {p.x[0] + 2, p.y[0] + 2};
    // The point starts at -1, so this stays false until a label of the call has been found.
    return at.x() >= 0;
  }));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), main->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // Sent right after the search with no events in between, so the layout cannot move under the
  // point.
  QApplication::sendEvent(main, &press);
  ASSERT_TRUE(PumpUntil([&] { return program->View().BoxText(kCtlCallBox) == call(8); }));
  // A dot lasts 1200 / WPM milliseconds; 1200 / 28 in whole numbers is 42.
  EXPECT_EQ(program->Keyer().BaseDotMs(), 1200 / 28);
}

// A node sending 64 kB without a line end, then a CP932 talk line and a spot: the window never
// holds a line longer than the break length, the talk line shows as Japanese and the session
// goes on feeding the list. A forced add of a line with a negative frequency stores nothing.
TEST_F(ProgramTelnet, ALongLineIsBrokenJapaneseTalkShowsAndAbsurdFrequenciesStayOut) {
  WriteSettings("[TelnetSetting]\r\nFLIST=1\r\n[RIGCTL]\r\nONOFF=1\r\n");
  StartProgram();
  FakeClusterServer server;
  program->FrameView().OnCommand(kCmdShowTelnet);
  program->Telnet().ConnectTelnet(0, "127.0.0.1", std::to_string(server.port()), "QQ1NODE");
  ASSERT_TRUE(PumpUntil([&] { return program->Telnet().Session(0).connected() && server.clientCount() == 1; }));
  const std::string stream = std::string(64 * 1024, 'x') + "\r\nJA1ABC de JA2XYZ: " + J("こんにちは") + "\r\n" + Spot(0);
  bool played = false;
  server.Play(stream, {4096, 1, 777}, 1, 0, [&] { played = true; });
  // The spot comes last in the stream, so its arrival shows that the long line and the talk line
  // before it have been dealt with.
  ASSERT_TRUE(PumpUntil([&] { return played && Find(CallOf(0)) != nullptr; }));
  CDlgTelnetMain* window = program->Telnet().Window(0);
  ASSERT_NE(window, nullptr);
  int longest = 0;
  window->Output()->ShowPending();
  // Each shown line is one text block, so the longest block is the longest line.
  for (QTextBlock b = window->Output()->document()->begin(); b.isValid(); b = b.next())
    longest = std::max(longest, static_cast<int>(b.text().size()));
  EXPECT_LE(longest, static_cast<int>(kTelnetShownLineMax));
  EXPECT_TRUE(window->Output()->toPlainText().contains(QString::fromUtf8("JA1ABC de JA2XYZ: こんにちは")));

  const int before = program->FreqList().Table().Count();
  // One frequency is below zero, the other has twenty digits and is too large for a 64-bit
  // integer.
  for (const char* line : {"DX de QQ1ABC: -14025.0 QQ8YY       CW 25 dB 28 WPM CQ            1234Z",
                           "DX de QQ1ABC: 99999999999999999999 QQ7XX       CW            1234Z"}) {
    window->OnPopupCommand(CDlgTelnetMain::kAddRig1, line);
  }
  EXPECT_EQ(program->FreqList().Table().Count(), before);
  // Ends the session while the local server still exists.
  program->Telnet().CloseTelnetSession(0, true);
}

}  // namespace
}  // namespace qbx
