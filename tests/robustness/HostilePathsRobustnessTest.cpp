// Paths that come from a log or the settings file may name anything: a device that never
// ends, a FIFO nobody writes, a huge sparse file. Every such reader opens only regular files of
// a bounded size, never blocks, says why, and a refused path is not kept in the settings.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "app/ContestIds.h"
#include "app/LogFile.h"
#include "contest/UserContestFile.h"
#include "keying/CwMessageFiles.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "scoring/FakeListFileHost.h"
#include "scoring/MultiListFiles.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The hostile paths of one test: /dev/zero, a FIFO without a writer, a 2 GB sparse file and a
// folder, each with the reason its refusal gives.
struct HostilePath {
  std::string label;
  std::string path;
  int error;
};

class HostilePaths : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string fifo = dir.File("list.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string sparse = dir.File("huge.md");
    const int fd = ::open(sparse.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 2LL << 30), 0);
    ::close(fd);
    ASSERT_TRUE(MakeFolder(dir.File("folder.md")));
    paths = {{"device", "/dev/zero", ENODEV},
             {"fifo", fifo, ENODEV},
             {"sparse", sparse, EFBIG},
             {"folder", dir.File("folder.md"), EISDIR}};
  }

  TempFolder dir;
  std::vector<HostilePath> paths;
};

TEST_F(HostilePaths, TheBoundedReaderRefusesEachWithItsReason) {
  for (const HostilePath& p : paths) {
    SCOPED_TRACE(p.label);
    errno = 0;
    EXPECT_EQ(ReadRegularFile(p.path, kListFileMaxBytes), std::nullopt);
    EXPECT_EQ(errno, p.error);
    EXPECT_EQ(ReadWholeFile(p.path), std::nullopt);
    EXPECT_EQ(RegularFileRefusal(p.path, kListFileMaxBytes), p.error);
  }
  EXPECT_EQ(RegularFileRefusal(dir.File("missing.md"), kListFileMaxBytes), 0);
  EXPECT_EQ(RegularFileRefusal("", kListFileMaxBytes), 0);
}

TEST_F(HostilePaths, TheBoundIsExact) {
  dir.Write("ten.md", std::string(10, 'A'));
  EXPECT_EQ(ReadRegularFile(dir.File("ten.md"), 10), std::string(10, 'A'));
  errno = 0;
  EXPECT_EQ(ReadRegularFile(dir.File("ten.md"), 9), std::nullopt);
  EXPECT_EQ(errno, EFBIG);
  dir.Write("empty.md", "");
  EXPECT_EQ(ReadRegularFile(dir.File("empty.md"), 0), std::string());
}

TEST_F(HostilePaths, ListReadersReportTheReasonAndKeepNothing) {
  for (const HostilePath& p : paths) {
    SCOPED_TRACE(p.label);
    FakeListFileHost host;
    host.contestNo = kContestUserDefined;
    MultiListFiles files(host);
    EXPECT_EQ(files.ReadListAt(p.path, MissingListReport::Label(J("ﾕｰｻﾞ定義 "))), std::nullopt);
    EXPECT_EQ(files.UserPointsEntriesAt(p.path, MissingListReport::Fixed(J("%sが開けません"))), nullptr);
    ASSERT_EQ(host.box.shown().size(), 2u);
    const std::string plain = J("ﾕｰｻﾞ定義 ") + PathForMessage(p.path) + J("が開けません");
    // A refused file says why; a folder keeps the message it always had.
    const std::string expected = p.error == EISDIR ? plain : WithSystemReason(plain, p.error);
    EXPECT_EQ(host.box.shown()[0].text, expected);
    EXPECT_EQ(host.contestNo, 0);
    EXPECT_EQ(ReadUserContestFile(Utf8ToCp932(p.path)), std::nullopt);
    CwFileLines lines;
    EXPECT_FALSE(ReadUserCwMessageFile(p.path, lines));
  }
}

TEST_F(HostilePaths, ALogNamingOneKeepsTheUserContestSetting) {
  IniStore settings(dir.File("quelbrix.ini"));
  settings.WriteString("CurrentData", "MultiUSERTEST", "/old/user.md");
  for (const HostilePath& p : paths) {
    SCOPED_TRACE(p.label);
    ParsedLog log;
    log.hasHeader = true;
    log.header.entry.contest = kContestUserDefined;
    log.header.pointFactor = 1;
    log.header.userContestPath = Utf8ToCp932(p.path);
    ScriptedMessageBox box;
    EXPECT_EQ(StoreLogHeader(log, '8', settings, box, false), kContestUserDefined);
    EXPECT_EQ(settings.GetString("CurrentData", "MultiUSERTEST"), "/old/user.md");
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].text,
              WithSystemReason(J("ﾕｰｻﾞ定義ﾌｧｲﾙ ") + Utf8ToCp932(p.path) + J("が開けません"), p.error));
  }
  // A path that is not there (a log from another machine) is kept as before.
  ParsedLog log;
  log.hasHeader = true;
  log.header.entry.contest = kContestUserDefinedWithPoints;
  log.header.userContestPath = "C:\\contest\\user.md";
  ScriptedMessageBox box;
  StoreLogHeader(log, '8', settings, box, false);
  EXPECT_EQ(settings.GetString("CurrentData", "MultiUSERTEST"), "C:\\contest\\user.md");
  EXPECT_TRUE(box.shown().empty());
}

}  // namespace
}  // namespace qbx
