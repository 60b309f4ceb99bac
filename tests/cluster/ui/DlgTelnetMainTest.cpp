// The telnet window on a session over scripted sockets: keys, macro buttons, the line click
// and the popup, the Skimmer Scan button, Connect through the node choice, Exit with its
// QUIT and the step a second later, and the output view mirroring the session's text.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

#include "cluster/ui/DlgTelnetMain.h"
#include "fakes/ScriptedTcpClient.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/EventLoopWait.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

struct Lines : ITelnetLineSink {
  void TakeTelnetLine(std::string_view line, int) override { taken.emplace_back(line); }
  std::vector<std::string> taken;
};

const std::string kSpot = "DX de QQ1ABC: 14025.0 QQ9ZZ" + std::string(7, ' ') + "CW 25 dB 28 WPM CQ" +
                          std::string(12, ' ') + "1234Z";

class TelnetWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ini = std::make_unique<IniStore>(folder.File("quelbrix.ini"));
    Open();
  }
  void Open(int n = 0) {
    TelnetWindowServices s;
    s.ini = ini.get();
    s.box = &box;
    s.lineClicked = [this](int session, const std::string& line) { clicks.emplace_back(session, line); };
    s.chooseNode = [this](QWidget*, std::string& name, std::string& host, std::string& port) {
      presets.push_back(name);
      if (!chooseOk) return false;
      name = nodeName;
      host = nodeHost;
      port = nodePort;
      return true;
    };
    s.focusEntry = [this] { ++focused; };
    s.forceSpot = [this](const std::string& line, int rig, int session) { forced.push_back({line, rig, session}); };
    s.scanRunning = [this](int) { return scanning; };
    s.setScan = [this](int, bool on) { scanning = on; };
    s.oneBandScanCount = [this](int) { return scanBands; };
    s.later = [this](int ms, QObject*, std::function<void()> step) { steps.push_back({ms, std::move(step)}); };
    ChildWindowRequest request;
    request.slot = &ChildWindowSlotOf(ChildWindowId::kTelnet);
    request.number = n;
    session = std::make_unique<TelnetSession>(n, sockets, lines, hooks);
    window = std::make_unique<CDlgTelnetMain>(nullptr, request, *session, s);
  }
  // Connects the session to a scripted node that answers.
  ScriptedTcpConnection& Connect() {
    session->ConnectTelnet("192.0.2.1", "7300", "QQ1NODE");
    sockets.last().Accept();
    return sockets.last();
  }
  void Key(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }

  TempFolder folder;
  std::unique_ptr<IniStore> ini;
  ScriptedMessageBox box;
  ScriptedTcpClientFactory sockets;
  Lines lines;
  ITelnetSessionHooks hooks;
  std::unique_ptr<TelnetSession> session;
  std::unique_ptr<CDlgTelnetMain> window;
  std::vector<std::pair<int, std::string>> clicks;
  std::vector<std::string> presets;
  bool chooseOk = true;
  std::string nodeName = "QQ1NODE", nodeHost = "192.0.2.7", nodePort = "7300";
  int focused = 0;
  struct Forced {
    std::string line;
    int rig, session;
  };
  std::vector<Forced> forced;
  bool scanning = false;
  int scanBands = -1;
  std::vector<std::pair<int, std::function<void()>>> steps;
};

TEST_F(TelnetWindow, EnterSendsTheInputLineFromEitherBoxAndEscapeIsConsumed) {
  ScriptedTcpConnection& node = Connect();
  window->Input()->setText("sh/dx");
  Key(window->Input(), Qt::Key_Return);
  EXPECT_EQ(node.sent, "sh/dx\r\n");
  EXPECT_TRUE(window->Input()->text().isEmpty());
  window->Input()->setText("sh/wwv");
  Key(window->Output(), Qt::Key_Enter);
  EXPECT_EQ(node.sent, "sh/dx\r\nsh/wwv\r\n");

  node.sent.clear();
  window->Input()->setText(QString(1100, 'a'));
  window->OnSend();
  EXPECT_EQ(node.sent, std::string(1023, 'a') + "\r\n");

  window->show();
  Key(window->Input(), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(session->windowOpen());
}

TEST_F(TelnetWindow, MacroButtonsSendTheirStoredTextsAndByeOrQuitLogOff) {
  {
    ScriptedTcpConnection& node = Connect();
    window->MacroButton(2)->click();
    EXPECT_EQ(node.sent, "BYE\r\n");
    EXPECT_FALSE(session->connected());
    EXPECT_EQ(window->windowTitle(), QString("Main Telnet main"));
    EXPECT_EQ(focused, 1);
  }
  {
    ScriptedTcpConnection& node = Connect();
    window->MacroButton(3)->click();
    EXPECT_EQ(node.sent, "QUIT\r\n");
    EXPECT_FALSE(session->connected());
  }
  {
    ScriptedTcpConnection& node = Connect();
    window->MacroButton(9)->click();
    EXPECT_EQ(node.sent,
              "set dx fil (cty=ja or cty=jd/o or cty=jd/m) and ((freq>=1801 and freq<=1820) or (freq>=3510 and "
              "freq<=3530) or (freq>=7010 and freq<=7040) or (freq>=14050 and freq<=14080) or (freq>=21050 and "
              "freq<=21080) or (freq>=28050 and freq<=28080) or (freq>=50050 and freq<=50090) or (freq>=144050 and "
              "freq<=144090) or freq>=430050) and skimwpm>0\r\n");
    EXPECT_TRUE(session->connected());
    node.sent.clear();
    focused = 0;
    window->MacroButton(1)->click();
    EXPECT_EQ(node.sent, "MyCall\r\n");
    EXPECT_EQ(focused, 1);
    // A stored text is read at the press.
    ini->WriteString("TelnetSendBtn", "1", "QQ1XYZ");
    node.sent.clear();
    window->MacroButton(1)->click();
    EXPECT_EQ(node.sent, "QQ1XYZ\r\n");
  }
  EXPECT_EQ(window->MacroButton(3)->text(), QString::fromUtf8("切断"));
}

TEST_F(TelnetWindow, ALeftClickHandsTheLineOnAndARightClickOffersTheAdds) {
  ScriptedTcpConnection& node = Connect();
  node.Receive("Welcome to the node\r\n" + kSpot + "\r\n" + std::string(700, 'x') + "\r\n");
  window->resize(600, 400);
  window->show();
  QApplication::processEvents();
  TelnetEdit* out = window->Output();
  out->ShowPending();
  ASSERT_EQ(out->document()->blockCount(), 5);  // the connect line, three lines, the empty end
  const auto pointOn = [&](int block) {
    QTextCursor c(out->document()->findBlockByNumber(block));
    const QRect r = out->cursorRect(c);
    return QPoint(r.left() + 12, r.center().y());
  };
  EXPECT_EQ(out->LineAt(pointOn(2)), kSpot);
  EXPECT_EQ(out->LineAt(pointOn(3)), std::string(511, 'x'));
  // Beside the text of a short line, and below the last line: no character.
  const QRect connectLine = out->cursorRect(QTextCursor(out->document()->findBlockByNumber(0)));
  EXPECT_EQ(out->LineAt(QPoint(out->viewport()->width() - 4, connectLine.center().y())), "");
  const QRect endLine = out->cursorRect(QTextCursor(out->document()->findBlockByNumber(4)));
  EXPECT_EQ(out->LineAt(QPoint(20, endLine.center().y())), "");

  QMouseEvent press(QEvent::MouseButtonPress, pointOn(2), out->viewport()->mapToGlobal(pointOn(2)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(out->viewport(), &press);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], std::make_pair(0, kSpot));
  QMouseEvent nowhere(QEvent::MouseButtonPress, QPoint(20, endLine.center().y()), QPoint(), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(out->viewport(), &nowhere);
  EXPECT_EQ(clicks.size(), 1u);

  window->OnPopupCommand(CDlgTelnetMain::kAddRig2, kSpot);
  window->OnPopupCommand(CDlgTelnetMain::kAddRig1, "");
  ASSERT_EQ(forced.size(), 1u);
  EXPECT_EQ(forced[0].line, kSpot);
  EXPECT_EQ(forced[0].rig, 2);
  EXPECT_EQ(forced[0].session, 0);
  window->OnPopupCommand(CDlgTelnetMain::kCopyLine, kSpot);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), kSpot);
  window->OnPopupCommand(CDlgTelnetMain::kCopyAll, kSpot);
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Connecting to 192.0.2.1:7300"));
}

// The box takes the changes of a frame in one piece: shown after every read or once after
// many reads (appends, trims of the top, a CR and its LF in different reads), it shows the same.
TEST_F(TelnetWindow, TheOutputViewFollowsAppendsTrimsAndClears) {
  for (const bool everyRead : {true, false}) {
    SCOPED_TRACE(everyRead ? "shown after every read" : "shown once a frame");
    ScriptedTcpConnection& node = Connect();
    const auto receive = [&](std::string_view bytes) {
      node.Receive(bytes);
      if (everyRead) window->Output()->ShowPending();
    };
    // A CR at the end of one chunk and a LF at the start of the next are one line end.
    receive("line one\r");
    receive("\nline two\rline three\n");
    window->Output()->ShowPending();
    EXPECT_EQ(window->Output()->toPlainText(),
              QString("Connecting to 192.0.2.1:7300\nline one\nline two\nline three\n"));
    std::string lots;
    // Twice the text the session keeps, so the top is trimmed many times (once a frame, more
    // than the whole box at once). Japanese words in some lines: the top is trimmed by bytes,
    // the box by characters.
    for (int i = 0; i < 2000; ++i)
      lots += "line " + std::to_string(i) + (i % 3 == 0 ? J(" 今日は") : std::string()) + " of the flood of text\r\n";
    for (std::size_t at = 0; at < lots.size(); at += 57) receive(lots.substr(at, 57));
    window->Output()->ShowPending();
    QString shown = window->Output()->toPlainText();
    std::string model = session->output().text();
    std::string expected;
    for (std::size_t i = 0; i < model.size(); ++i) {
      if (model[i] == '\r' && i + 1 < model.size() && model[i + 1] == '\n') continue;
      expected += model[i] == '\r' ? '\n' : model[i];
    }
    EXPECT_LE(model.size(), 32767u);
    EXPECT_EQ(shown.toStdString(), Cp932ToUtf8(expected));
    window->Button(CDlgTelnetMain::kClear)->click();
    window->Output()->ShowPending();
    EXPECT_TRUE(window->Output()->toPlainText().isEmpty());
    EXPECT_TRUE(session->output().text().empty());
  }
}

// A node sending 64 kB without a line end: the box never holds a line longer than the break
// length, so each chunk lays out at most that much again (the work grows with the text, not
// with its square); the text itself arrives whole. A CP932 talk line shows as Japanese text.
TEST_F(TelnetWindow, ALongLineIsBrokenAndJapaneseTextShows) {
  ScriptedTcpConnection& node = Connect();
  const std::string line(64 * 1024, 'x');
  for (std::size_t at = 0; at < line.size(); at += 512) {
    node.Receive(line.substr(at, 512));
    window->Output()->ShowPending();
  }
  int longest = 0;
  int xs = 0;
  for (QTextBlock b = window->Output()->document()->begin(); b.isValid(); b = b.next()) {
    longest = std::max(longest, static_cast<int>(b.text().size()));
    xs += static_cast<int>(b.text().count('x'));
  }
  EXPECT_EQ(longest, static_cast<int>(kTelnetShownLineMax));
  const std::string& text = session->output().text();
  EXPECT_EQ(xs, std::count(text.begin(), text.end(), 'x'));
  EXPECT_GT(xs, 30000);

  window->Button(CDlgTelnetMain::kClear)->click();
  // "JA1ABC de JA2XYZ: こんにちは 7MHzで" in CP932, split inside a character by the read.
  const std::string talk = "\r\nJA1ABC de JA2XYZ: " + J("こんにちは 7MHzで") + "\r\n";
  const std::size_t split = talk.find('\x82') + 1;
  node.Receive(talk.substr(0, split));
  node.Receive(talk.substr(split));
  window->Output()->ShowPending();
  EXPECT_EQ(window->Output()->toPlainText(), QString::fromUtf8("\nJA1ABC de JA2XYZ: こんにちは 7MHzで\n"));
}

TEST_F(TelnetWindow, ConnectUsesTheChosenNodeAndStoresItsName) {
  ini->WriteString("TelnetSetting", "Host", "QQ0OLD");
  window->Button(CDlgTelnetMain::kConnect)->click();
  ASSERT_EQ(presets.size(), 1u);
  EXPECT_EQ(presets[0], "QQ0OLD");
  EXPECT_EQ(ini->GetString("TelnetSetting", "Host"), "QQ1NODE");
  ASSERT_EQ(sockets.connections.size(), 1u);
  EXPECT_EQ(sockets.last().host, "192.0.2.7");
  EXPECT_EQ(sockets.last().port, 7300);
  EXPECT_EQ(focused, 1);

  // Connected: the node gets its QUIT and a second before the new connection.
  sockets.last().Accept();
  nodeName = "QQ2NEW";
  nodeHost = "192.0.2.8";
  window->Button(CDlgTelnetMain::kConnect)->click();
  EXPECT_EQ(sockets.last().sent, "QUIT\r\n");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].first, 1000);
  EXPECT_EQ(sockets.connections.size(), 1u);
  steps[0].second();
  ASSERT_EQ(sockets.connections.size(), 2u);
  EXPECT_EQ(sockets.last().host, "192.0.2.8");

  // OK without a chosen node (empty host) connects nothing and changes no key.
  nodeName = "QQ3NONE";
  nodeHost = "";
  window->Button(CDlgTelnetMain::kConnect)->click();
  EXPECT_EQ(sockets.connections.size(), 2u);
  EXPECT_EQ(ini->GetString("TelnetSetting", "Host"), "QQ2NEW");
}

TEST_F(TelnetWindow, ExitSendsQuitHidesAndClosesASecondLater) {
  ScriptedTcpConnection& node = Connect();
  window->show();
  window->Button(CDlgTelnetMain::kExit)->click();
  EXPECT_EQ(node.sent, "QUIT\r\n");
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(session->windowOpen());
  EXPECT_FALSE(node.closed);
  ASSERT_EQ(steps.size(), 1u);
  steps[0].second();
  EXPECT_TRUE(node.closed);
  EXPECT_EQ(session->caption(), "Main Telnet main");
  // The window object stays and Connect works again.
  window->Button(CDlgTelnetMain::kConnect)->click();
  EXPECT_EQ(sockets.connections.size(), 2u);
}

TEST_F(TelnetWindow, TheCloseBoxClosesTheSessionAtOnce) {
  ScriptedTcpConnection& node = Connect();
  window->show();
  window->close();
  EXPECT_TRUE(node.closed);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(session->connected());
  EXPECT_FALSE(session->windowOpen());
}

TEST_F(TelnetWindow, TheSkimmerScanButtonFollowsTheScanMode) {
  QPushButton* scan = window->Button(CDlgTelnetMain::kScan);
  EXPECT_FALSE(scan->isEnabled());
  EXPECT_EQ(scan->toolTip(), QString::fromUtf8("CW Skimmer Scanが無効に設定されています"));

  ini->WriteInt("TelnetSetting", "SKimmerScanMode0", 1);
  window->UpdateSkimmerScanButton();
  EXPECT_TRUE(scan->isEnabled());
  scan->click();
  EXPECT_EQ(scan->text(), QString::fromUtf8("Scan中"));
  EXPECT_TRUE(scan->styleSheet().contains("#96ff96"));
  scan->click();
  EXPECT_EQ(scan->text(), QString::fromUtf8("Scan停止"));

  scanBands = 2;
  scan->click();
  EXPECT_TRUE(scanning);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text.substr(0, 12), J("１バンドでアンテナ切替える").substr(0, 12));
}

TEST_F(TelnetWindow, AConnectThatHangsLeavesTheEventLoopRunning) {
  session->ConnectTelnet("192.0.2.1", "23", "QQ1NODE");  // the scripted node never answers
  EXPECT_TRUE(session->connecting());
  int fired = 0;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
  timer.start();
  // The connect returned at once; the view's timer keeps firing while the attempt runs.
  EXPECT_TRUE(test::PumpUntil([&] { return fired >= 20; }, 20));
  EXPECT_TRUE(session->connecting());
}

}  // namespace
}  // namespace qbx
