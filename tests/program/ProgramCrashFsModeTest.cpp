// The settings page's "a temporary copy after each QSO" unchecked ([CurrentData] FSMode=0):
// no copy follows a QSO, but every QSO that showed is on the disk all the same. QSOs typed,
// and QSOs WSJT-X sends, are found after a kill in the log the next start opens or in a crash
// copy it names.
#include "program/ProgramCrashFixture.h"

#include <gtest/gtest.h>

#include "program/ProgramWsjtxPeer.h"
#include "support/UdpPeer.h"

namespace qbx {
namespace {

using namespace crash_test;

class ProgramCrashFsMode : public ProgramCrash {
 protected:
  // The calls kept by the start in this process: its open log and the crash copies it names.
  std::set<std::string> KeptCalls() const {
    std::set<std::string> kept;
    for (const std::string& call : OpenCalls()) kept.insert(call);
    for (const std::string& message : MessagesShown())
      for (const std::string& named : LogFilesNamedIn(message))
        for (const std::string& call : CallsIn(named)) kept.insert(call);
    return kept;
  }
  // The calls that showed in the killed run and that the start in this process lost.
  std::vector<std::string> LostOf(const std::vector<ShownQso>& shown) const {
    const std::set<std::string> kept = KeptCalls();
    std::vector<std::string> lost;
    for (const ShownQso& q : shown)
      if (!kept.count(q.call)) lost.push_back(q.call);
    return lost;
  }
  // The logs and journals on the disk, with their sizes.
  std::string Files() const {
    std::string all;
    for (const std::string& where : {folder.path(), folder.File("Backup")})
      for (const char* pattern : {"*.lg8", "*.jnl"})
        for (const DirEntry& e : ListFolder(where, pattern))
          all += " " + e.name + " (" + std::to_string(FileBytes(JoinPath(where, e.name))) + " bytes)";
    return all;
  }
};

TEST_F(ProgramCrashFsMode, TypedQsosThatShowedAreFoundAfterAKill) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\nQSOdata24h=0\r\nQSOdataSave=0\r\nFSMode=0\r\n");
  answerMessages = true;
  output = folder.File("run.out");
  const pid_t pid = Exec("", Keys("JA1FS", 3));
  ASSERT_NE(pid, -1);
  ASSERT_TRUE(WaitFor([&] { return ShownIn(Printed()).size() == 3; })) << Printed();
  const std::vector<ShownQso> shown = ShownIn(Printed());
  Kill(pid);
  const std::string files = Files();

  StartProgram();
  EXPECT_EQ(LostOf(shown), std::vector<std::string>{}) << "files at the kill:" << files;
}

// WSJT-X's logged QSOs with FSMode=0: each that showed in the list is found after a kill.
TEST_F(ProgramCrashFsMode, QsosFromWsjtxThatShowedAreFoundAfterAKill) {
  const int port = test::FreeUdpPort();
  ASSERT_NE(port, 0);
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nMode=0\r\nFrequency=2\r\nQSOdata24h=0\r\nQSOdataSave=0\r\nFSMode=0\r\n"
                "[ADIFin]\r\nWSJTX_datain_auto=1\r\nWSJTX_datain_autosel=0\r\nWSJTX_datain_ip=127.0.0.1\r\n"
                "WSJTX_datain_port=" + std::to_string(port) + "\r\n");
  answerMessages = true;
  output = folder.File("run.out");
  const pid_t pid = Exec("", "");
  ASSERT_NE(pid, -1);
  ASSERT_TRUE(WaitFor([&] { return Printed().find("keys typed") != std::string::npos; })) << Printed();
  test::WsjtxSender wsjtx(port);
  wsjtx.Send(test::WsjtxHeartbeat());
  const char* calls[] = {"JA1WSA", "JA1WSB", "JA1WSC"};
  for (std::size_t i = 0; i < 3; ++i) {
    test::WsjtxQso q;
    q.call = calls[i];
    q.time = "01020" + std::to_string(i);
    wsjtx.Send(test::WsjtxLoggedAdif(q));
    ASSERT_TRUE(WaitFor([&] { return ShownIn(Printed()).size() == i + 1; })) << Printed();
  }
  const std::vector<ShownQso> shown = ShownIn(Printed());
  Kill(pid);
  const std::string files = Files();

  StartProgram();
  EXPECT_EQ(LostOf(shown), std::vector<std::string>{}) << "files at the kill:" << files;
}

}  // namespace
}  // namespace qbx
