// The exit's clean-up of old backups, on the built program ending by itself: only the exit
// backups it wrote age away.
#include "program/ProgramCrashFixture.h"

namespace qbx {
namespace crash_test {
namespace {

// Logs the operator keeps in the Backup folder (as Save As after opening a crash copy starts
// there) are his, however old: a clean exit with DELDAY=1 removes an exit backup two days old
// beside them and keeps them.
TEST_F(ProgramCrash, TheExitsCleanUpKeepsTheOperatorsLogsInTheBackupFolder) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n"
                "BackupFileMode=1\r\nDELDAY=1\r\n");
  ASSERT_TRUE(WriteLogOf(named, {"JA1AAA", "JA1AAB"}));
  ASSERT_TRUE(MakeFolder(folder.File("Backup")));
  const std::vector<std::string> operators = {"contest2023.lg8", "field_final.lg8"};
  const std::string oldExitBackup = "field_20240301120000.lg8";
  for (const std::string& name : operators) ASSERT_TRUE(WriteLogOf(folder.File("Backup/" + name), {"JA9OPR"}));
  ASSERT_TRUE(WriteLogOf(folder.File("Backup/" + oldExitBackup), {"JA1AAA"}));
  for (const std::string& name : {operators[0], operators[1], oldExitBackup}) {
    const std::string path = folder.File("Backup/" + name);
    const struct timespec times[2] = {{::time(nullptr) - 2 * 86400, 0}, {::time(nullptr) - 2 * 86400, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
  }

  answerMessages = true;
  output = folder.File("run.out");
  extraEnv = {{"QUELBRIX_QUIT_AFTER_MS", "1000"}};
  const pid_t pid = Exec(named, "");
  ASSERT_NE(pid, -1);
  const int status = WaitForEnd(pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Printed();
  ASSERT_NE(Printed().find("main window shown"), std::string::npos) << Printed();

  for (const std::string& name : operators)
    EXPECT_EQ(CallsIn(folder.File("Backup/" + name)), std::vector<std::string>{"JA9OPR"}) << name;
  EXPECT_FALSE(FileExists(folder.File("Backup/" + oldExitBackup)));
  // This exit's own backup is there.
  std::vector<std::string> made;
  for (const DirEntry& e : ListFolder(folder.File("Backup"), "field_20*.lg8")) made.push_back(e.name);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(CallsIn(folder.File("Backup/" + made[0])), (std::vector<std::string>{"JA1AAA", "JA1AAB"}));
}

}  // namespace
}  // namespace crash_test
}  // namespace qbx
