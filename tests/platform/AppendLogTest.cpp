#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/AppendLog.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(AppendLog, StartsAnewAndGrowsByWholeAppends) {
  TempFolder dir;
  dir.Write("journal.jnl", "left by a killed run");
  AppendLog log(dir.File("journal.jnl"));
  ASSERT_TRUE(log.Append("one "));
  ASSERT_TRUE(log.Append("two"));
  EXPECT_EQ(ReadWholeFile(dir.File("journal.jnl")), "one two");
  log.Remove();
  EXPECT_FALSE(FileExists(dir.File("journal.jnl")));
}

// What stands at the journal's path and is not a file of its own is left as it is: no append
// goes through a link or into a pipe or a folder, and nothing is removed.
TEST(AppendLog, UsesNothingButARegularFile) {
  TempFolder dir;
  dir.Write("other.lg8", "another file's bytes");
  int reader = -1;  // the pipe's reader, so that a write into it would not block
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
  };
  const Case cases[] = {
      {"a folder", [](const std::string& path) { ::mkdir(path.c_str(), 0755); }},
      {"a link to another file", [&](const std::string& path) { ::symlink(dir.File("other.lg8").c_str(), path.c_str()); }},
      {"a link to a device", [](const std::string& path) { ::symlink("/dev/zero", path.c_str()); }},
      {"a link to nothing", [&](const std::string& path) { ::symlink(dir.File("missing").c_str(), path.c_str()); }},
      {"a pipe with a reader",
       [&](const std::string& path) {
         ::mkfifo(path.c_str(), 0644);
         reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
       }},
      {"a pipe without one", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string path = dir.File("journal" + std::to_string(++n) + ".jnl");
    c.make(path);
    struct stat before {};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0) << c.what;
    {
      AppendLog log(path);
      EXPECT_FALSE(log.Append("record")) << c.what;
      EXPECT_FALSE(log.Append("record")) << c.what << ": tried again";
      log.Remove();
    }
    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0) << c.what << ": removed";
    EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
    if (reader >= 0) {
      char buf[16];
      EXPECT_LE(::read(reader, buf, sizeof buf), 0) << c.what << ": written into";
      ::close(reader);
      reader = -1;
    }
  }
  EXPECT_EQ(ReadWholeFile(dir.File("other.lg8")), "another file's bytes");
  EXPECT_FALSE(FileExists(dir.File("missing")));
}

}  // namespace
}  // namespace qbx
