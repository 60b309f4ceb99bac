/*
 * Drives the main window through closing, placement, opening and dropping files, its buttons and
 * its title, and then the small local socket server that takes lookup results. The window tests
 * script the answers of the message box and file dialog beforehand and read afterwards what the
 * view, the log and the settings recorded. Settings are written before MakeFrame, since the new
 * frame is what they are checked on. The socket tests run client and server in one thread, so they
 * have to keep the Qt event loop turning themselves.
 */
#include "view/ui/MainFrame.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/LocalListenSocket.h"
#include "platform/ui/ModuleNet.h"
#include "support/LocalSocketClient.h"
#include "view/FrameTestDoubles.h"
#include "view/ui/MainFrameLookupServer.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {
namespace {

// Records what the frame asks of its view. The title field is the input side: a test fills it
// before it builds the frame.
class FrameView : public IFrameView {
 public:
  FrameTitleInput TitleState() const override { return title; }
  void StepSentNumber(int delta) override { steps.push_back(delta); }
  void OnCommand(int id) override { commands.push_back(id); }
  void ShutDown() override { ++shutDowns; }
  FrameTitleInput title;
  std::vector<int> steps;
  std::vector<int> commands;
  int shutDowns = 0;
};

class MainFrameTest : public FrameDocumentTest {
 protected:
  std::unique_ptr<CMainFrame> MakeFrame() {
    return std::make_unique<CMainFrame>(ini, doc, view, telnet, box, dialog, nullptr);
  }
  // Sends the drag-enter before the drop, as a real drag would. sendEvent is synchronous, so the
  // mime data on the stack outlives both events.
  void Drop(CMainFrame& frame, const std::vector<std::string>& paths) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const auto& p : paths) urls << QUrl::fromLocalFile(QString::fromStdString(p));
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
  }

  FrameView view;
};

TEST_F(MainFrameTest, CloseWithTelnetUpIsRefusedAndTheNextCloseAsks) {
  auto frame = MakeFrame();
  frame->show();
  CQsoData q;
  q.SetCall("JA1ZZZ");
  // Makes the log modified, so that the second close has something to ask about. The first one
  // stops at the Telnet message, before that question and before the view is shut down.
  doc.AppendQso(q);
  telnet.connections = 1;
  EXPECT_FALSE(frame->close());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(doc.IsModified());
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text,
            J("Telnetが接続されたままです。\r\nBYEまたは切断(QUIT)を送信して切断してください。"));
  EXPECT_EQ(view.shutDowns, 0);

  telnet.connections = 0;
  // The answer is queued before close(), which needs it while it runs.
  box.Answer(IDNO);
  EXPECT_TRUE(frame->close());
  ASSERT_EQ(box.shown().size(), 2u);
  // Ten bytes are five double-byte characters in CP932, so the cut falls between two characters.
  EXPECT_EQ(box.shown()[1].text.substr(0, 10), J("データが追加または修正").substr(0, 10));
  EXPECT_EQ(view.shutDowns, 1);
  // Set although the answer was No: it tells that the log was modified at the close, not that it
  // was saved.
  EXPECT_EQ(ini.GetInt("CurrentData", "CloseDocMod", -1), 1);
  EXPECT_EQ(ini.GetInt("Settings", "mainright", -1) - ini.GetInt("Settings", "mainleft", -1),
            frame->width());
}

// A damaged stored position: the window is fitted inside the usable screen like any other.
TEST_F(MainFrameTest, ADamagedStoredPositionIsFittedOnTheScreen) {
  struct Case { const char* what; int left, top, right, bottom; };
  // Plain int arithmetic would overflow on the first two rows: 2147483647 - (-2000000000) is
  // 4147483647. The third gives a width and height of 0, the last a width of 100 - 500 = -400.
  const Case cases[] = {
      {"the damaged file of the report", 2000000000, -2000000000, -5, 2147483647},
      {"every edge at its extreme", INT_MIN, INT_MIN, INT_MAX, INT_MAX},
      {"maximum left and top", INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {"inverted", 500, 400, 100, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ini.WriteInt("Settings", "mainleft", c.left);
    ini.WriteInt("Settings", "maintop", c.top);
    ini.WriteInt("Settings", "mainright", c.right);
    ini.WriteInt("Settings", "mainbottom", c.bottom);
    auto frame = MakeFrame();
    const WinRect placed = WindowRectOf(frame.get());
    const ScreenArea screen = CurrentScreenArea();
    EXPECT_GE(placed.left, 0);
    EXPECT_GE(placed.top, 0);
    // On a screen 800 wide the left edge may be at 700 at most, which leaves 100 pixels in reach
    // of the mouse.
    EXPECT_LE(placed.left, screen.width - 100) << "the window's left part shows";
    EXPECT_LE(placed.top, screen.height - 100);
    EXPECT_GT(placed.Width(), 0);
    EXPECT_GT(placed.Height(), 0);
  }
}

TEST_F(MainFrameTest, OpenAndDropReplaceTheLogAfterTheQuestion) {
  auto frame = MakeFrame();
  frame->show();
  std::string temp = Log("temp-3.lg8", {"JA1AAA"});
  dialog.Answer(temp);
  frame->OnFileOpen();
  // Opening temp-3.lg8 gives the log a new name with a prefix. No file of that name exists yet, as
  // checked further down, and the log counts as modified from the start, which is why the next
  // drop asks.
  EXPECT_EQ(doc.GetPathName(), dir.File("qbx_temp-3.lg8"));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(frame->windowTitle().toStdString().rfind("qbx_temp-3.lg8   - ", 0), 0u);

  // Two files: nothing. One file on a modified log: the question first; Cancel keeps it.
  std::string other = Log("other.lg8", {"JA2BBB"});
  // Two files are ignored before any question is asked, even though the log is modified.
  Drop(*frame, {other, temp});
  EXPECT_TRUE(box.shown().empty());
  box.Answer(IDCANCEL);
  Drop(*frame, {other});
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("qbx_temp-3.lg8 への変更を保存しますか?"));
  EXPECT_EQ(FirstCall(), "JA1AAA");
  EXPECT_FALSE(FileExists(dir.File("qbx_temp-3.lg8")));
  // No gives up the unsaved log and lets the drop go ahead.
  box.Answer(IDNO);
  Drop(*frame, {other});
  EXPECT_EQ(FirstCall(), "JA2BBB");
  EXPECT_EQ(doc.GetPathName(), other);

  // A cancelled file dialog changes nothing.
  frame->OnFileOpen();
  // No answer was queued for this dialog, which counts as a cancel.
  EXPECT_EQ(doc.GetPathName(), other);
}

TEST_F(MainFrameTest, ButtonsCaptionsTooltipsAndTheRightClickOnMinusOne) {
  ini.WriteString("CW", "CQ_BTN", "cq");
  ini.WriteString("CW", "CQ", "CQ CQ TEST");
  ini.WriteInt("CW", "CW_BTN_WIDTH", 40);
  auto frame = MakeFrame();
  QPushButton* cq = frame->EmbeddedButton(frame_cmd::kCq);
  ASSERT_NE(cq, nullptr);
  EXPECT_EQ(cq->text(), "cq");
  EXPECT_EQ(cq->width(), 40);
  EXPECT_EQ(cq->toolTip(), "CQ CQ TEST");
  // Without a label in the settings the button shows its function key.
  EXPECT_EQ(frame->EmbeddedButton(frame_cmd::kCw1)->text(), "F11");
  cq->click();
  EXPECT_EQ(view.commands, std::vector<int>{frame_cmd::kCq});

  QPushButton* minus = frame->EmbeddedButton(frame_cmd::kSerialMinus);
  const QPoint middle(minus->width() / 2, minus->height() / 2);
  QContextMenuEvent inside(QContextMenuEvent::Mouse, middle, minus->mapToGlobal(middle));
  QCoreApplication::sendEvent(minus, &inside);
  // At x = 0 the click lands on the button's border and is ignored, so the two right clicks
  // together give a single step of +1.
  const QPoint edge(0, minus->height() / 2);
  QContextMenuEvent border(QContextMenuEvent::Mouse, edge, minus->mapToGlobal(edge));
  QCoreApplication::sendEvent(minus, &border);
  EXPECT_EQ(view.steps, std::vector<int>{1});
}

TEST_F(MainFrameTest, TitleFollowsTheView) {
  view.title.cwMode = true;
  // Morse speed is 1200 divided by the dot length in milliseconds: 1200 / 50 = 24 WPM.
  view.title.dotMs = 50;
  view.title.cqRepeatOn = true;
  view.title.cqRepeatsLeft = 2;
  auto frame = MakeFrame();
  const QString title = frame->windowTitle();
  EXPECT_TRUE(title.contains("24WPM"));
  // The title shows one more than the repeats left: 2 left gives CQ3.
  EXPECT_TRUE(title.endsWith("  CQ3"));
}

// The taskbar is the strip of the full screen that the available area leaves out: a height of 1040
// out of 1080 leaves rows 1040 to 1080, a left edge at 80 leaves columns 0 to 80. Equal areas give
// an empty rectangle.
TEST(WindowPlacementQt, TaskbarFromScreenGeometry) {
  const QRect full(0, 0, 1920, 1080);
  EXPECT_EQ(TaskbarFromScreens(full, QRect(0, 0, 1920, 1040)), (WinRect{0, 1040, 1920, 1080}));
  EXPECT_EQ(TaskbarFromScreens(full, QRect(80, 0, 1840, 1080)), (WinRect{0, 0, 80, 1080}));
  EXPECT_EQ(TaskbarFromScreens(full, full), WinRect{});
}

class RecordingSink : public ILookupReplySink {
 public:
  void OnLookupReply(const std::string& text) override { replies.push_back(text); }
  std::vector<std::string> replies;
};

// Counts the servers asked for; each is the network module's, or one that cannot listen.
class CountingServers : public ILocalServerFactory {
 public:
  explicit CountingServers(bool broken = false) : broken_(broken) {}
  std::unique_ptr<ILocalServer> CreateLocalServer(ILocalServerEvents& events) override {
    // Counted before the choice, so a request that ends in a broken server is counted too.
    ++made;
    if (!broken_) return module_.CreateLocalServer(events);
    class Broken : public ILocalServer {
      bool Listen(const std::string&, std::string& reason) override { return Refuse(reason); }
      bool Adopt(int, std::string& reason) override { return Refuse(reason); }
      std::string FullPath() const override { return {}; }
      std::unique_ptr<ILocalConnection> Accept(ILocalConnectionEvents&) override { return nullptr; }
      void Close() override {}
      static bool Refuse(std::string& reason) {
        reason = "no network module";
        return false;
      }
    };
    return std::make_unique<Broken>();
  }
  int made = 0;

 private:
  bool broken_;
  ModuleLocalServerFactory module_;
};

// The server lives in this same thread, so events are run in each round or it could not close the
// connection. With up to 20 ms for events and 20 ms for poll, 100 rounds give up after about 4
// seconds. Received data makes the result false; an end or a reset makes it true.
bool WaitForEnd(int fd) {
  pollfd p{fd, POLLIN, 0};
  char c;
  for (int i = 0; i < 100; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (::poll(&p, 1, 20) == 1) return ::recv(fd, &c, 1, MSG_DONTWAIT) <= 0;  // ended, or reset (unread bytes)
  }
  return false;
}

// The socket listens from the start, but the local server (and the network layer) is asked
// for only when the first client knocks.
TEST(FrameLookupServer, OnlySResultsReachTheViewAndOnlyTheUserMayConnect) {
  TempFolder dir;
  RecordingSink sink;
  CountingServers servers;
  FrameLookupServer server(sink, nullptr, &servers);
  const std::string path = dir.File("quelbrix.sock");
  ASSERT_TRUE(server.Listen(path));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The mask covers the rights of group and others, so only the owner may have any.
  EXPECT_EQ(st.st_mode & 0077, 0u);
  QCoreApplication::processEvents();
  EXPECT_EQ(servers.made, 0);

  auto send = [&](const std::string& data) { ASSERT_TRUE(test::SendOverLocalSocket(path, data)); };
  send("W:JA1ZZZ");
  // The length is passed because the text contains a NUL: ten characters, the NUL and "tail" make
  // 15. The reply is expected to end at the NUL.
  send(std::string("S:JA1ZZZ 1\0tail", 15));
  send(std::string(600, 'x'));
  QElapsedTimer waited;
  waited.start();
  while (sink.replies.empty() && waited.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  // The wait ends at the first reply; these extra rounds give a wrongly accepted message from the
  // other clients time to show up.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(sink.replies, std::vector<std::string>{"S:JA1ZZZ 1"});
  EXPECT_EQ(servers.made, 1);
}

TEST(FrameLookupServer, AStaleSocketFileIsReplacedAndAPathTooLongIsRefused) {
  TempFolder dir;
  RecordingSink sink;
  const std::string path = dir.File("quelbrix.sock");
  std::string why;
  // Closing the descriptor alone leaves the socket file on disk, as a crash would.
  const int crashed = ListenLocalSocket(path, why);  // a run that ended without removing its file
  ASSERT_GE(crashed, 0) << why;
  ::close(crashed);
  FrameLookupServer server(sink);
  EXPECT_TRUE(server.Listen(path));
  // The count of 4 takes in the NUL that closes the message.
  EXPECT_TRUE(test::SendOverLocalSocket(path, std::string("S:1", 4)));

  std::string reason;
  // The file name alone, at 125 characters, is longer than the 108 bytes Linux has for a socket
  // path.
  EXPECT_FALSE(server.Listen(dir.File(std::string(120, 'x') + ".sock"), &reason));
  EXPECT_NE(reason.find("too long"), std::string::npos) << reason;
  ASSERT_TRUE(WriteFileAtomic(dir.File("plain.sock"), "data"));
  EXPECT_FALSE(server.Listen(dir.File("plain.sock"), &reason));
  EXPECT_EQ(ReadWholeFile(dir.File("plain.sock")), std::optional<std::string>("data"));  // another kind of file is left alone
}

// Without a server the clients are let in and sent away, every one, and nothing is taken.
TEST(FrameLookupServer, WithoutTheNetworkLayerClientsAreClosedAtOnce) {
  TempFolder dir;
  RecordingSink sink;
  CountingServers broken(true);
  FrameLookupServer server(sink, nullptr, &broken);
  const std::string path = dir.File("quelbrix.sock");
  ASSERT_TRUE(server.Listen(path));
  for (int i = 0; i < 2; ++i) {
    test::LocalSocketClient client;
    ASSERT_TRUE(client.Connect(path));
    ASSERT_TRUE(client.Write(std::string("S:1", 4)));
    EXPECT_TRUE(WaitForEnd(client.Descriptor())) << i;
  }
  // Two clients but one request: after the refusal the factory is not asked again.
  EXPECT_EQ(broken.made, 1);
  EXPECT_TRUE(sink.replies.empty());
}

}  // namespace
}  // namespace qbx
