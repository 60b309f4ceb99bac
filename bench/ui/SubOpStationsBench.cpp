// Two whole programs in this process, main and sub operator, linked over 127.0.0.1: the time
// from the main's registration of a QSO to the QSO in the sub's log, over 1,000 QSOs logged one
// after the other.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/QuelbrixDoc.h"
#include "ProgramBench.h"
#include "support/FreeTcpPort.h"
#include "net/SubOpRoles.h"
#include "net/ui/DlgSubOPclient.h"
#include "net/ui/DlgSubOPserver.h"
#include "platform/Files.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "program/ProgramWiring.h"
#include "program/wiring/NetWiring.h"

namespace qbx {
namespace {

// A program on an empty log in a folder of its own, shown.
struct Station : bench::BenchProgram {
  // Used in place of Prepare: log keeps its empty path, so the program starts with no log file,
  // and the entity table is an empty file. Both files must be written before Build; false means
  // one of the writes failed.
  bool Start(const std::string& settings) {
    if (!WriteFileAtomic(folder.File("quelbrix.ini"), settings) || !WriteFileAtomic(folder.File("dxcc.md"), ""))
      return false;
    Build();
    Show();
    return true;
  }
};

// Runs the event loop until done() holds, or returns false once the time is up. Both programs live
// on this thread, so a blocking wait would stop the very events that done() depends on. The
// condition is tested before the clock, so one that already holds succeeds without any event being
// run.
bool PumpUntil(const std::function<bool()>& done, int seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return true;
}

void BM_SubOpQsoReachesTheSub(benchmark::State& state) {
  const int free = qbx::test::FreeTcpPort();
  if (free == 0) return state.SkipWithError("no free port");
  const std::string port = std::to_string(free);
  const std::string common = "[CurrentData]\r\nDupeRecDlg=0\r\nmqzr@pw81tx@=1\r\n";
  Station main, sub;
  // Both stations get the same port, one to listen on and the other to connect to.
  if (!main.Start(common + "[SubOP]\r\nServerPort=" + port + "\r\n") ||
      !sub.Start(common + "[SubOP]\r\nClientIP=127.0.0.1\r\nClientPort=" + port + "\r\n"))
    return state.SkipWithError("the program folders could not be written");
  main.program->FrameView().OnCommand(kCmdSubOpServer);
  sub.program->FrameView().OnCommand(kCmdSubOpClient);
  CDlgSubOPserver* server = main.program->Net().ServerWindow();
  CDlgSubOPclient* client = sub.program->Net().ClientWindow();
  if (!server || !client) return state.SkipWithError("the role windows did not open");
  // The server has to listen before the client connects, or the connection would be refused.
  server->ListenButton()->click();
  client->ConnectButton()->click();
  // The client's own message in its receive box is the sign that the link is up; a change to that
  // wording would make this wait time out.
  if (!PumpUntil([&] { return client->ReceiveBox()->toPlainText().contains(QString::fromUtf8("に接続しました!")); }, 10))
    return state.SkipWithError("the sub did not connect");

  CEntryView& view = main.program->View();
  // A reference, so the wait in the loop sees the list grow.
  const QsoList& subLog = sub.program->Doc().GetQsoList();
  int n = 0;
  for (auto _ : state) {
    // The last three parts are n in base 26, so no call repeats: n = 0 gives QQ1AAA0 and n = 700
    // gives QQ8AAY1.
    const std::string call = "QQ" + std::to_string(1 + n % 9) + "A" + std::string(1, static_cast<char>('A' + n / 26 % 26)) +
                             std::string(1, static_cast<char>('A' + n % 26)) + std::to_string(n / 676);
    view.SetBoxText(kCtlCallBox, call);
    view.SetBoxText(kCtlNumberBox, "59913");
    view.Registration().OnRegisterButton();
    ++n;
    // The next QSO is not entered until the sub's log holds exactly n, which relies on that log
    // starting empty.
    if (!PumpUntil([&] { return subLog.size() == static_cast<std::size_t>(n); }, 10))
      return state.SkipWithError("a QSO did not reach the sub");
  }
  sub.Stop();
  main.Stop();
}
// Wall-clock time, because the delay between the two stations is what counts, not the processor
// time spent.
BENCHMARK(BM_SubOpQsoReachesTheSub)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qbx
