// The Sub OP link as a team uses it: two whole programs in this process, each on its own
// program folder and settings file, the main operator's and the sub operator's, talking over
// 127.0.0.1; one of them killed and built again in the middle.
#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <chrono>

#include "app/ModeCode.h"
#include "app/QuelbrixDoc.h"
#include "net/NetworkComponent.h"
#include "net/SubOpRoles.h"
#include "net/ui/DlgSubOPclient.h"
#include "net/ui/DlgSubOPmainCallRST.h"
#include "net/ui/DlgSubOPserver.h"
#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"
#include "support/EventLoopWait.h"
#include "support/FreeTcpPort.h"
#include "support/TcpPeer.h"
#include "support/TestKeys.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/QsoListModelMenu.h"
#include "view/SubOpViewLinks.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/NetWiring.h"

namespace qbx {
namespace {

using test::PumpUntil;
using test_keys::Press;

// One station: its folder, settings file, scripted boxes and clock.
struct Station {
  explicit Station(const IClock& c) : clock(c) {}
  TempFolder folder;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  const IClock& clock;
  std::unique_ptr<IniStore> ini;
  std::unique_ptr<QuelbrixProgram> program;

  QuelbrixProgram& P() { return *program; }
  CDlgSubOPserver* Server() { return program->Net().ServerWindow(); }
  CDlgSubOPclient* Client() { return program->Net().ClientWindow(); }
  std::string Box(int ctl) { return program->View().BoxText(ctl); }
  const QsoList& Log() { return program->Doc().GetQsoList(); }
  void Command(int command) {
    program->FrameView().OnCommand(command);
    QApplication::processEvents();
  }
  // Keys to the widget that has the focus in this station's main window.
  void Type(const QString& text) {
    for (QChar c : text) {
      QWidget* w = program->Frame().focusWidget();
      ASSERT_NE(w, nullptr);
      Press(w, c == ' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode()), QString(c));
      QApplication::processEvents();
    }
  }
  void Enter() {
    QWidget* w = program->Frame().focusWidget();
    ASSERT_NE(w, nullptr);
    Press(w, Qt::Key_Return, "\r");
    QApplication::processEvents();
  }
  // Typed and logged in the entry form: call, Space, exchange, Enter.
  void LogQso(const QString& call) {
    program->View().FocusCallBox();
    Type(call + " 59913");
    Enter();
  }
};

// Keys typed into one widget of a window, then Enter.
void TypeInto(QWidget* w, const QString& text, bool enter = true) {
  for (QChar c : text) Press(w, int(c.toUpper().unicode()), QString(c));
  if (enter) Press(w, Qt::Key_Return, "\r");
  QApplication::processEvents();
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

class SubOpStations : public ProgramFixture {
 protected:
  void TearDown() override {
    Kill(sub);
    Kill(main);
    ProgramFixture::TearDown();
  }
  void Prepare(Station& s, const std::string& settings) {
    ASSERT_TRUE(WriteFileAtomic(s.folder.File("quelbrix.ini"), settings));
    ASSERT_TRUE(WriteFileAtomic(s.folder.File("dxcc.md"), ""));
    ASSERT_TRUE(WriteFileAtomic(s.folder.File("CW_TONE.WAV"), SideToneWave()));
    for (const char* plan : {"bandmap_JA.bmf", "bandmap_DX.bmf"})
      ASSERT_TRUE(CopyFileTo(std::string(QBX_RES_DIR) + "/" + plan, s.folder.File(plan), false));
  }
  void Start(Station& s, const std::string& commandLine = {}) {
    s.ini = std::make_unique<IniStore>(s.folder.File("quelbrix.ini"));
    ProgramPlace place;
    place.folder = s.folder.path();
    place.commandLine = commandLine;
    place.audio = audio;
    place.voice = voice;
    place.fontChooser = &fonts;
    place.colourChooser = &colours;
    s.program = std::make_unique<QuelbrixProgram>(place, *s.ini, s.box, s.dialog, s.clock);
    s.program->Show();
    QApplication::processEvents();
  }
  // The program object goes without its windows being closed: no shut-down runs.
  void Kill(Station& s) {
    s.program.reset();
    s.ini.reset();
    QApplication::processEvents();
  }
  // Both stations up: the main listening, the sub connected.
  void Connect() {
    port = test::FreeTcpPort();
    ASSERT_NE(port, 0);
    const std::string common = "[CurrentData]\r\nSpaceKeyMode=1\r\nDupeRecDlg=0\r\nmqzr@pw81tx@=1\r\n";
    Prepare(main, common + "[SubOP]\r\nServerPort=" + std::to_string(port) + "\r\n");
    Prepare(sub, common + "[SubOP]\r\nClientIP=127.0.0.1\r\nClientPort=" + std::to_string(port) + "\r\n");
    if (HasFatalFailure()) return;
    Start(main);
    Start(sub);
    main.Command(kCmdSubOpServer);
    ASSERT_NE(main.Server(), nullptr);
    main.Server()->ListenButton()->click();
    sub.Command(kCmdSubOpClient);
    ASSERT_NE(sub.Client(), nullptr);
    sub.Client()->ConnectButton()->click();
    ASSERT_TRUE(PumpUntil([&] {
      return sub.Client()->ReceiveBox()->toPlainText().contains(U("に接続しました!")) &&
             main.Server()->ChatBox()->toPlainText().contains(U("Sub OPに接続しました"));
    }, 10));
  }
  static QString U(const char* s) { return QString::fromUtf8(s); }

  RealClock realClock;
  Station main{realClock};
  Station sub{realClock};
  int port = 0;
};

TEST_F(SubOpStations, TheMainsFormAndLogAreMirroredAndTheSubsCallsComeBack) {
  Connect();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(sub.Client()->ReceiveBox()->toPlainText().startsWith(U("QUELBRIX Main OP connectedMain OP server ")));

  main.P().View().FocusCallBox();
  main.Type("JA1ABC");
  ASSERT_TRUE(PumpUntil([&] { return sub.Box(kCtlCallBox) == "JA1ABC"; }, 5));

  main.Enter();  // on to the received box
  main.Type("59913");
  main.Enter();
  main.LogQso("K1AAA");
  main.LogQso("K2BBB");
  ASSERT_EQ(main.Log().size(), 3u);
  ASSERT_TRUE(PumpUntil([&] { return sub.Log().size() == 3; }, 5));
  auto m = main.Log().begin();
  for (const CQsoData& q : sub.Log()) EXPECT_EQ(q, *m++);

  // The sub's copied call: the main's first slot and the call bar; a click takes it.
  TypeInto(sub.Client()->CallBox(), "K1ABC");
  CDlgSubOPmainCallRST* bar = main.Server()->CallBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return main.Server()->SlotButton(0)->text() == "K1ABC"; }, 5));
  EXPECT_EQ(bar->CallButton()->text(), "K1ABC");
  bar->CallButton()->click();
  EXPECT_EQ(main.Box(kCtlCallBox), "K1ABC");
  EXPECT_EQ(bar->CallButton()->text(), "");

  // The copied report: shown on the bar, a click fills the received box and resets the button.
  sub.Client()->MyRstBox()->clear();
  TypeInto(sub.Client()->MyRstBox(), "59913");
  ASSERT_TRUE(PumpUntil([&] { return bar->MyRstButton()->text() == "59913"; }, 5));
  const QString reset = IsPhoneMode(main.P().View().State().mode) ? "59" : "599";
  EXPECT_EQ(sub.Client()->MyRstBox()->text(), reset);
  bar->MyRstButton()->click();
  EXPECT_EQ(main.Box(kCtlNumberBox), "59913");
  EXPECT_EQ(bar->MyRstButton()->text(), reset);
  main.P().View().SetBoxText(kCtlNumberBox, "");
  bar->MyRstButton()->click();
  EXPECT_EQ(main.Box(kCtlNumberBox), "") << "the reset text is not taken";

  // The opacity's arrows step by 5 and store the value.
  ASSERT_EQ(bar->Opacity(), 200);
  bar->UpButton()->click();
  EXPECT_EQ(bar->Opacity(), 205);
  EXPECT_EQ(main.ini->GetInt("SubOP", "CallRSTBtTransp", 0), 205);

  // The bar at twice its design size.
  bar->resize(960, 88);
  QApplication::processEvents();
  EXPECT_EQ(bar->CallButton()->geometry(), QRect(QPoint(4, 4), QPoint(379, 79)));
  EXPECT_EQ(bar->MyRstButton()->geometry(), QRect(QPoint(500, 4), QPoint(939, 79)));
  EXPECT_EQ(bar->ButtonFontPixels(), 76 * 19 / 20);

  // Two more calls, the middle one deleted at the sub: the main's slot goes too.
  TypeInto(sub.Client()->CallBox(), "K2ABC");
  TypeInto(sub.Client()->CallBox(), "K3ABC");
  ASSERT_EQ(sub.Client()->CallList()->topLevelItemCount(), 3);
  EXPECT_EQ(sub.Client()->CallList()->topLevelItem(2)->text(1), "000002");
  ASSERT_TRUE(PumpUntil([&] { return main.Server()->SlotButton(2)->text() == "K3ABC"; }, 5));
  sub.Client()->CallList()->topLevelItem(1)->setSelected(true);
  sub.Client()->DeleteSelected();
  ASSERT_TRUE(PumpUntil([&] { return main.Server()->SlotButton(1)->text() == "K3ABC"; }, 5));
  EXPECT_EQ(main.Server()->SlotButton(2)->text(), "");
  // Taking a slot puts its call into the Call box and frees it.
  main.Server()->SlotButton(0)->click();
  EXPECT_EQ(main.Box(kCtlCallBox), "K1ABC");
  EXPECT_EQ(main.Server()->SlotButton(0)->text(), "K3ABC");
}

TEST_F(SubOpStations, ChatRunsOnHighlightsAndNeverTakesMarkup) {
  Connect();
  ASSERT_FALSE(HasFatalFailure());
  main.Server()->RogerButton()->click();
  main.Server()->RogerButton()->click();
  ASSERT_TRUE(PumpUntil([&] { return sub.Client()->ReceiveBox()->toPlainText().endsWith(U("了解です 了解です ")); }, 5));

  sub.Client()->HighlightButton()->click();
  TypeInto(sub.Client()->ChatInput(), "QRX");
  ASSERT_TRUE(PumpUntil([&] { return main.Server()->ChatBox()->toPlainText().endsWith("QRX"); }, 5));
  QTextCursor end(main.Server()->ChatBox()->document());
  end.movePosition(QTextCursor::End);
  EXPECT_EQ(end.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(end.charFormat().foreground().color(), QColor(250, 0, 0));

  sub.Client()->HighlightButton()->click();
  TypeInto(sub.Client()->ChatInput(), "<b>x</b>");
  ASSERT_TRUE(PumpUntil([&] { return main.Server()->ChatBox()->toPlainText().endsWith("<b>x</b>"); }, 5));
  end.movePosition(QTextCursor::End);
  EXPECT_NE(end.charFormat().fontWeight(), QFont::Bold);

  // The main's Call box emptied: so is the sub's.
  main.P().View().SetBoxText(kCtlCallBox, "JA1ABC");
  ASSERT_TRUE(PumpUntil([&] { return sub.Box(kCtlCallBox) == "JA1ABC"; }, 5));
  main.P().View().SetBoxText(kCtlCallBox, "");
  ASSERT_TRUE(PumpUntil([&] { return sub.Box(kCtlCallBox).empty(); }, 5));
}

TEST_F(SubOpStations, ASubKilledAndBuiltAgainOnItsSavedLogGetsWhatTheMainLoggedMeanwhile) {
  Connect();
  ASSERT_FALSE(HasFatalFailure());
  for (const char* call : {"JA1AAA", "JA2BBB", "JA3CCC"}) main.LogQso(call);
  ASSERT_TRUE(PumpUntil([&] { return sub.Log().size() == 3; }, 5));
  const std::string saved = sub.folder.File("sub.lg8");
  ASSERT_TRUE(sub.P().Doc().WriteLogFile(saved, '8', "save failed"));

  Kill(sub);
  ASSERT_TRUE(PumpUntil([&] { return main.P().Net().Links()->ChatText().find("Error:") != std::string::npos; }, 5));
  const std::string notConnected = J("QUELBRIX Sub OP Serverが接続されていません");
  const std::size_t before = Count(main.P().Net().Links()->ChatText(), notConnected);
  main.LogQso("JA4DDD");
  main.LogQso("JA5EEE");
  ASSERT_EQ(main.Log().size(), 5u);
  EXPECT_EQ(Count(main.P().Net().Links()->ChatText(), notConnected), before + 2);

  Start(sub, saved);
  ASSERT_EQ(sub.Log().size(), 3u);
  if (!sub.Client()) sub.Command(kCmdSubOpClient);
  ASSERT_NE(sub.Client(), nullptr);
  sub.Client()->ConnectButton()->click();
  ASSERT_TRUE(PumpUntil([&] { return sub.Log().size() >= 5; }, 10));
  test::PumpFor(100);
  ASSERT_EQ(sub.Log().size(), 5u);
  std::vector<std::string> mainCalls, subCalls;
  for (const CQsoData& q : main.Log()) mainCalls.push_back(q.GetCall());
  for (const CQsoData& q : sub.Log()) subCalls.push_back(q.GetCall());
  std::sort(subCalls.begin(), subCalls.end());
  EXPECT_EQ(subCalls, mainCalls);
}

TEST_F(SubOpStations, TheRolesExcludeEachOtherAndNeedTheSwitch) {
  Prepare(main, "[CurrentData]\r\nmqzr@pw81tx@=0\r\n");
  Prepare(sub, "[CurrentData]\r\nmqzr@pw81tx@=1\r\n");
  if (HasFatalFailure()) return;
  Start(main);
  EXPECT_FALSE(main.P().FrameView().IsCommandEnabled(kCmdSubOpServer));
  EXPECT_FALSE(main.P().FrameView().IsCommandEnabled(kCmdSubOpClient));
  main.Command(kCmdSubOpServer);
  EXPECT_EQ(main.Server(), nullptr);

  Start(sub);
  EXPECT_TRUE(sub.P().FrameView().IsCommandEnabled(kCmdSubOpServer));
  sub.Command(kCmdSubOpClient);
  ASSERT_NE(sub.Client(), nullptr);
  sub.Command(kCmdSubOpServer);
  EXPECT_EQ(sub.Server(), nullptr);
  ASSERT_EQ(sub.box.shown().size(), 1u);
  EXPECT_EQ(sub.box.shown()[0].text, J("クライアントが動作中です。\r\nサーバーを同時に動作させることはできません"));
  // Closed by the operator, the sub's role no longer holds the main's back.
  sub.Client()->close();
  QApplication::processEvents();
  sub.Command(kCmdSubOpServer);
  EXPECT_NE(sub.Server(), nullptr);
  EXPECT_EQ(sub.box.shown().size(), 1u);
}

TEST_F(SubOpStations, AThirdPeerIsRefusedAndTheSubOperatorKeepsItsLink) {
  Connect();
  ASSERT_FALSE(HasFatalFailure());
  test::TcpPeer third;
  ASSERT_TRUE(third.Connect(port));
  third.Send("RD:0000");
  ASSERT_TRUE(PumpUntil([&] {
    return main.Server()->ChatBox()->toPlainText().contains(U("接続を拒否しました: 127.0.0.1")) && third.peerClosed;
  }, 5));
  EXPECT_TRUE(third.received.empty()) << "no log and no computer name for the refused peer";
  // The sub operator's link goes on both ways.
  main.LogQso("JA1AAA");
  ASSERT_TRUE(PumpUntil([&] { return sub.Log().size() == 1; }, 5));
  TypeInto(sub.Client()->CallBox(), "K1ABC");
  ASSERT_TRUE(PumpUntil([&] { return main.Server()->SlotButton(0)->text() == "K1ABC"; }, 5));

  // With an allowed list in the server window that leaves 127.0.0.1 out, a peer from there
  // is refused even with no sub operator connected; the list is saved with the window.
  Kill(sub);
  ASSERT_TRUE(PumpUntil([&] { return !main.P().Net().Component().Server()->Connected(); }, 5));
  main.Server()->AllowEdit()->setText("192.0.2.77");
  test::PumpFor(1000);  // refusals are told once a second
  test::TcpPeer stranger;
  ASSERT_TRUE(stranger.Connect(port));
  ASSERT_TRUE(PumpUntil([&] { return main.Server()->ChatBox()->toPlainText().contains(U("(not an allowed address)")); }, 5));
  EXPECT_FALSE(main.P().Net().Component().Server()->Connected());
  main.Server()->close();
  QApplication::processEvents();
  EXPECT_EQ(main.ini->GetString("SubOP", "ServerAllow", ""), "192.0.2.77");
}

TEST_F(SubOpStations, AFloodOfChatNeitherHoldsTheMainsTypingNorFillsItsChatBox) {
  Connect();
  ASSERT_FALSE(HasFatalFailure());
  SubOpClient* client = sub.P().Net().Component().Client();
  ASSERT_NE(client, nullptr);
  main.P().View().FocusCallBox();
  QWidget* callBox = main.P().Frame().focusWidget();
  ASSERT_NE(callBox, nullptr);
  // The flood's letters in the chat box (a-z, less those of the cut's notice).
  const std::string notice = J("(チャットが多すぎるため一部を表示しません)");
  auto letters = [&] {
    const std::string chat = main.P().Net().Links()->ChatText();
    std::size_t n = 0;
    for (char ch : chat) n += ch >= 'a' && ch <= 'z' ? 1 : 0;
    for (char ch : notice) n -= (ch >= 'a' && ch <= 'z' ? 1 : 0) * Count(chat, notice);
    return n;
  };
  const std::size_t before = letters();
  for (int i = 0; i < 400; ++i) client->SendSubOpChat(std::string(10000, static_cast<char>('a' + i % 26)));
  client->SendSubOpMyRst("END");
  SubOpServer* server = main.P().Net().Component().Server();
  // Keys typed while the flood is handled: each shows in the next turn of the event loop.
  const QString call = "JA1ABC";
  int typed = 0;
  const auto start = std::chrono::steady_clock::now();
  while (main.Server()->CallBar()->MyRstButton()->text() != "END") {
    ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60)) << "the flood's end never came";
    // The flood has begun to arrive and its end has not.
    if (typed < call.size() && (server->Backlog() > 0 || letters() > before)) {
      const QChar c = call[typed++];
      QApplication::postEvent(callBox, new QKeyEvent(QEvent::KeyPress, int(c.unicode()), Qt::NoModifier, QString(c)));
      QApplication::processEvents();
      EXPECT_EQ(main.Box(kCtlCallBox), call.left(typed).toStdString()) << "typed during the flood";
    }
    QApplication::processEvents();  // one turn
  }
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  EXPECT_GT(typed, 0) << "the flood was over before a key could be typed";
  // The chat shows a second's share of it, not four megabytes.
  EXPECT_LE(letters() - before, kSubOpChatBytesPerSecond * static_cast<std::size_t>(seconds.count() + 1));
  EXPECT_GE(Count(main.P().Net().Links()->ChatText(), notice), 1u);
  // The link is in step: the mirrored Call box still reaches the sub.
  ASSERT_TRUE(PumpUntil([&] { return sub.Box(kCtlCallBox) == main.Box(kCtlCallBox); }, 5));
}

class SubOpMemo : public SubOpStations {
 protected:
  void TearDown() override {
    Kill(memoStation);
    SubOpStations::TearDown();
  }
  ManualClock manual{1700000000};  // 2023-11-15 07:13:20 in Tokyo
  Station memoStation{manual};
};

TEST_F(SubOpMemo, TheMemoIsSavedUnderItsSecondAndTakesTheSelectedQso) {
  Prepare(memoStation, "[CurrentData]\r\nSpaceKeyMode=1\r\nDupeRecDlg=0\r\nmqzr@pw81tx@=1\r\n");
  if (HasFatalFailure()) return;
  Start(memoStation);
  Station& s = memoStation;
  s.LogQso("JA1ABC");
  ASSERT_EQ(s.Log().size(), 1u);
  s.Command(kCmdSubOpClient);
  ASSERT_NE(s.Client(), nullptr);
  const std::string file = s.folder.File("memo231115071320.txt");
  EXPECT_EQ(s.Client()->SaveMemo(), "") << "an empty memo writes no file";
  EXPECT_FALSE(FileExists(file));

  auto* list = s.P().Form().findChild<QTableView*>("ctl495");
  ASSERT_NE(list, nullptr);
  list->clearSelection();
  DispatchQsoListMenu(kCmdSubOpMemo, s.P().View().List());
  ASSERT_EQ(s.box.shown().size(), 1u);
  EXPECT_EQ(s.box.shown()[0].text, J("QSOデータが選択されていません"));
  EXPECT_EQ(s.Client()->MemoBox()->toPlainText(), "");

  list->selectRow(0);
  DispatchQsoListMenu(kCmdSubOpMemo, s.P().View().List());
  const std::string line = s.Log().front().FormatQsoLinePlain(false, false, false);
  EXPECT_EQ(ToCp932(s.Client()->MemoBox()->toPlainText()), line);

  s.Client()->MemoBox()->setPlainText("abc");
  EXPECT_EQ(s.Client()->SaveMemo(), file);
  EXPECT_EQ(ReadWholeFile(file), "abc");
}

// The main station on a clock the test moves: a silent link is dropped at the keep-alive time.
class SubOpKeepAlive : public SubOpStations {
 protected:
  void TearDown() override {
    Kill(slowSub);
    Kill(slowMain);
    SubOpStations::TearDown();
  }
  // Both stations set up on a free port and the main one's server listening: its server, or
  // null when a step failed.
  SubOpServer* StartMainListening() {
    port = test::FreeTcpPort();
    if (port == 0) return nullptr;
    const std::string common = "[CurrentData]\r\nSpaceKeyMode=1\r\nDupeRecDlg=0\r\nmqzr@pw81tx@=1\r\n";
    Prepare(slowMain, common + "[SubOP]\r\nServerPort=" + std::to_string(port) + "\r\n");
    Prepare(slowSub, common + "[SubOP]\r\nClientIP=127.0.0.1\r\nClientPort=" + std::to_string(port) + "\r\n");
    if (HasFatalFailure()) return nullptr;
    Start(slowMain);
    slowMain.Command(kCmdSubOpServer);
    if (slowMain.Server() == nullptr) return nullptr;
    slowMain.Server()->ListenButton()->click();
    return slowMain.P().Net().Component().Server();
  }
  ManualClock manual{1700000000};
  Station slowMain{manual};
  Station slowSub{manual};
};

TEST_F(SubOpKeepAlive, ASilentLinkIsDroppedAndTheSubOperatorGetsBackIn) {
  SubOpServer* server = StartMainListening();
  ASSERT_NE(server, nullptr);

  // A peer that took the link and went silent (a pulled cable) holds it until the keep-alive
  // time has passed.
  test::TcpPeer silent;
  ASSERT_TRUE(silent.Connect(port));
  ASSERT_TRUE(PumpUntil([&] { return server->Connected(); }, 5));
  Start(slowSub);
  slowSub.Command(kCmdSubOpClient);
  ASSERT_NE(slowSub.Client(), nullptr);
  slowSub.Client()->ConnectButton()->click();
  ASSERT_TRUE(PumpUntil([&] { return slowMain.Server()->ChatBox()->toPlainText().contains(U("接続を拒否しました")); }, 5));
  manual.AdvanceMs(kSubOpKeepAliveMs);
  ASSERT_TRUE(PumpUntil([&] { return !server->Connected(); }, 5));
  EXPECT_TRUE(slowMain.Server()->ChatBox()->toPlainText().contains(U("Sub OPから応答がないため接続を切りました")));
  ASSERT_TRUE(PumpUntil([&] { return silent.peerClosed; }, 5));

  slowSub.Client()->ConnectButton()->click();
  ASSERT_TRUE(PumpUntil([&] { return server->Connected() && slowSub.Client()->ReceiveBox()->toPlainText().contains(U("に接続しました!")); }, 10));
  // The sub's keep-alive holds its link however long it stays quiet.
  for (int i = 0; i < 3; ++i) {
    manual.AdvanceMs(kSubOpKeepAliveMs / 2);
    test::PumpFor(1500);  // a tick of each program: the sub's keep-alive, the main's check
  }
  EXPECT_TRUE(server->Connected());
}

// Hundreds of peers on 127.0.0.1 that knock and leave before a whole frame (half send garbage,
// half close when taken), with no sub operator on the link: the first is named and its end
// told, the rest come to refusal lines once a second with their count, and the sub operator
// after them is named as ever.
TEST_F(SubOpKeepAlive, HundredsOfKnockingPeersLeaveAFewLinesInTheChatBox) {
  SubOpServer* server = StartMainListening();
  ASSERT_NE(server, nullptr);
  const std::string garbage = "GET / HTTP/1.0\r\n\r\n";
  auto knock = [&](int i) {
    test::TcpPeer peer;
    ASSERT_TRUE(peer.Connect(port));
    if (i % 2 == 1) {
      peer.Send(garbage);
      ASSERT_TRUE(PumpUntil([&] { return peer.peerClosed; }, 5)) << i;
    } else {
      ASSERT_TRUE(PumpUntil([&] { return server->Connected(); }, 5)) << i;
      peer.Close();
      ASSERT_TRUE(PumpUntil([&] { return !server->Connected(); }, 5)) << i;
    }
  };
  constexpr int kPeers = 300;
  for (int i = 0; i < kPeers; ++i) {
    knock(i);
    if (HasFatalFailure()) return;
  }
  manual.AdvanceMs(1000);
  knock(1);
  ASSERT_FALSE(HasFatalFailure());

  const std::string chat = ToCp932(slowMain.Server()->ChatBox()->toPlainText());
  EXPECT_EQ(Count(chat, J("Sub OPに接続しました")), 1u) << chat;
  EXPECT_EQ(Count(chat, "Error:The remote host closed the connection"), 1u) << chat;
  const std::string refused = J("接続を拒否しました: 127.0.0.1 (知らないコマンドを受信した)");
  EXPECT_EQ(Count(chat, refused), 2u) << chat;
  EXPECT_EQ(Count(chat, refused + J(" 他") + std::to_string(kPeers - 2) + J("件")), 1u) << chat;
  EXPECT_LE(slowMain.Server()->ChatBox()->toPlainText().split('\n', Qt::SkipEmptyParts).size(), 5) << chat;

  Start(slowSub);
  slowSub.Command(kCmdSubOpClient);
  ASSERT_NE(slowSub.Client(), nullptr);
  slowSub.Client()->ConnectButton()->click();
  ASSERT_TRUE(PumpUntil([&] {
    return Count(ToCp932(slowMain.Server()->ChatBox()->toPlainText()), J("Sub OPに接続しました")) == 2;
  }, 10));
  EXPECT_TRUE(server->Connected());
}

}  // namespace
}  // namespace qbx
