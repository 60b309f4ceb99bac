// The network layer at start-up: a start with the default settings opens no socket of the
// network layer, so Qt Network (and the libraries it pulls in) is not mapped, although the
// companion programs' socket listens; the first companion that connects loads it, and its
// text is taken.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/NetModulePlaces.h"
#include "program/ProgramFixture.h"
#include "support/EventLoopWait.h"
#include "support/LocalSocketClient.h"
#include "view/MainFrameLogic.h"
#include "view/ui/MainFrameLookupServer.h"

namespace qbx {
namespace {

bool NetworkMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("libQt6Network") != std::string::npos || line.find(kNetModuleFile) != std::string::npos) return true;
  return false;
}

class CountingSink : public ILookupReplySink {
 public:
  void OnLookupReply(const std::string&) override { ++replies; }
  int replies = 0;
};

class ProgramNetworkAtStart : public ProgramFixture {};

// In a process of its own: another test of this program may have loaded the module.
TEST_F(ProgramNetworkAtStart, QtNetworkIsMappedAtTheFirstCompanionNotAtStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        WriteSettings("[CurrentData]\r\nQSOdata24h=0\r\n");
        StartProgram();
        // The companions' socket as the program's start makes it, beside the shown window.
        CountingSink sink;
        FrameLookupServer lookup(sink);
        const bool listening = lookup.Listen(folder.File("quelbrix.sock"));
        QApplication::processEvents();
        const bool atStart = NetworkMapped();
        const bool sent = test::SendOverLocalSocket(folder.File("quelbrix.sock"), std::string("S:1234 X", 9));
        const bool taken = test::PumpUntil([&] { return sink.replies == 1; });
        std::fprintf(stderr, "listening: %d, mapped at start: %d, text sent: %d, taken: %d, mapped then: %d\n",
                     listening, atStart, sent, taken, NetworkMapped());
        std::_Exit(listening && !atStart && sent && taken && NetworkMapped() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qbx
