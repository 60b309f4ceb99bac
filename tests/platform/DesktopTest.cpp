#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/Desktop.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// A started program gets its arguments as they are (no shell), a missing one is a failure,
// and a detached program leaves no child behind.
TEST(PosixProcessStarterTest, StartsProgramsWithoutAShell) {
  TempFolder dir;
  const std::string out = dir.File("out.txt");
  const std::string script = dir.File("record.sh");
  dir.Write("record.sh", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$OUTFILE\"\n");
  ::chmod(script.c_str(), 0755);
  ::setenv("OUTFILE", out.c_str(), 1);

  PosixProcessStarter starter;
  struct Case {
    std::string program;
    std::vector<std::string> args;
    bool ok;
  };
  const Case cases[] = {
      {script, {"a b;c.txt", "$(touch x)"}, true},
      {dir.File("missing"), {}, false},
      {"qbx-no-such-program-here", {}, false},
  };
  for (const Case& c : cases) {
    DeleteFileAt(out);
    EXPECT_EQ(starter.StartDetached(c.program, c.args), c.ok) << c.program;
    if (!c.ok) continue;
    for (int i = 0; i < 500 && !FileExists(out); ++i) ::usleep(10000);
    for (int i = 0; i < 100 && ReadWholeFile(out).value_or("").empty(); ++i) ::usleep(10000);
    EXPECT_EQ(ReadWholeFile(out), "a b;c.txt|$(touch x)|");
  }
  EXPECT_FALSE(FileExists(dir.File("x")));
  // The middle process was reaped and the program is not our child.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);

  // A followed program: running until asked to end.
  const auto id = starter.Start("/bin/sleep", {"30"});
  ASSERT_TRUE(id);
  EXPECT_TRUE(starter.IsRunning(*id));
  starter.RequestEnd(*id);
  for (int i = 0; i < 500 && starter.IsRunning(*id); ++i) ::usleep(10000);
  EXPECT_FALSE(starter.IsRunning(*id));
  EXPECT_FALSE(starter.Start(dir.File("missing"), {}));
}

// A followed program gets the starter's extra environment over ours; the rest of ours stays.
TEST(PosixProcessStarterTest, ExtraEnvironmentReachesTheStartedProgram) {
  TempFolder dir;
  const std::string script = dir.File("env.sh");
  dir.Write("env.sh", "#!/bin/sh\nprintf '%s|%s' \"$QBX_EXTRA\" \"$QBX_KEPT\" > \"$OUTFILE\"\n");
  ::chmod(script.c_str(), 0755);
  ::setenv("OUTFILE", dir.File("first.txt").c_str(), 1);
  ::setenv("QBX_KEPT", "kept", 1);

  PosixProcessStarter starter;
  starter.SetChildEnvironment({"QBX_EXTRA=a b", "OUTFILE=" + dir.File("second.txt")});
  const auto id = starter.Start(script, {});
  ASSERT_TRUE(id);
  for (int i = 0; i < 500 && starter.IsRunning(*id); ++i) ::usleep(10000);
  EXPECT_EQ(ReadWholeFile(dir.File("second.txt")), "a b|kept");
  EXPECT_FALSE(FileExists(dir.File("first.txt")));
}

}  // namespace
}  // namespace qbx
