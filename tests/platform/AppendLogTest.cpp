#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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


// An append to a file that was removed or lost its name to another is in no file a start
// reads: it fails, until a new file of the writer's own takes the path.
TEST(AppendLog, AnAppendToAFileNoLongerAtItsPathFails) {
  const std::function<void(const TempFolder&)> changes[] = {
      [](const TempFolder& dir) { ::unlink(dir.File("journal.jnl").c_str()); },
      [](const TempFolder& dir) {
        dir.Write("other", "another file");
        ::rename(dir.File("other").c_str(), dir.File("journal.jnl").c_str());
      },
  };
  for (const auto& change : changes) {
    TempFolder dir;
    AppendLog log(dir.File("journal.jnl"));
    ASSERT_TRUE(log.Append("one "));
    change(dir);
    errno = 0;
    EXPECT_FALSE(log.Append("two"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(log.Append("two"));
    ASSERT_TRUE(log.Replace("anew "));
    ASSERT_TRUE(log.Append("three"));
    EXPECT_EQ(ReadWholeFile(dir.File("journal.jnl")), "anew three");
    log.Remove();
    EXPECT_FALSE(FileExists(dir.File("journal.jnl")));
  }
}

// A file another live writer holds (a run whose own lock file was taken from it) is neither
// emptied, written, replaced nor removed by a second writer of the same path.
TEST(AppendLog, AFileAnotherWriterHoldsIsLeftToIt) {
  TempFolder dir;
  AppendLog live(dir.File("journal.jnl"));
  ASSERT_TRUE(live.Append("the live run's"));
  {
    AppendLog second(dir.File("journal.jnl"));
    errno = 0;
    EXPECT_FALSE(second.Append("x"));
    EXPECT_EQ(errno, EBUSY);
    EXPECT_FALSE(second.Replace("y"));
    second.Remove();
  }
  EXPECT_EQ(ReadWholeFile(dir.File("journal.jnl")), "the live run's");
  EXPECT_TRUE(live.Append(" frames"));
  // The live writer's file removed, another writer's put in its place: the first one's Replace
  // and Remove leave it.
  ::unlink(dir.File("journal.jnl").c_str());
  AppendLog other(dir.File("journal.jnl"));
  ASSERT_TRUE(other.Append("another run's"));
  EXPECT_FALSE(live.Replace("z"));
  live.Remove();
  EXPECT_EQ(ReadWholeFile(dir.File("journal.jnl")), "another run's");
  EXPECT_EQ(ListFolder(dir.path()).size(), 1u);  // no staged file left
}

}  // namespace
}  // namespace qbx
