/*
 * Runs the file and path helpers against real entries in a temporary folder, and the purely
 * textual ones against tables of cases. The write tests look at both the target and the folder's
 * listing, since WriteFileAtomic goes through a temporary that must be gone after success and
 * failure alike. Failures are provoked with real system conditions: a folder in the way, a missing
 * parent, a file-size limit.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Keeps the order and spelling ListFolder gives and includes folders. Comparing the whole list
// makes a stray temporary fail a test, whatever its name.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : ListFolder(folder)) names.push_back(e.name);
  return names;
}

TEST(Files, WriteFileAtomicReplacesAndCreates) {
  TempFolder dir;
  const std::string path = dir.File("log.lg8");
  // The length is given because a plain literal would end at the NUL; contents are bytes, not C
  // strings.
  ASSERT_TRUE(WriteFileAtomic(path, std::string("a\0b", 3)));
  EXPECT_EQ(ReadWholeFile(path), std::string("a\0b", 3));
  ASSERT_TRUE(WriteFileAtomic(path, "new"));
  EXPECT_EQ(ReadWholeFile(path), "new");
  // Empty contents still leave a file: ReadWholeFile must give an empty string, which differs from
  // the nullopt of a failed read.
  ASSERT_TRUE(WriteFileAtomic(path, ""));
  EXPECT_EQ(ReadWholeFile(path), "");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"log.lg8"});  // no temporary left
}

TEST(Files, WriteFileAtomicKeepsPermissions) {
  TempFolder dir;
  const std::string path = dir.File("a.ini");
  ASSERT_TRUE(WriteFileAtomic(path, "1"));
  // chmod is not cut by the umask, so the mode is exactly 0640 before the second write. That write
  // puts a new file in place of the old one, so the mode has to be carried over to it.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteFileAtomic(path, "2"));
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(Files, FailedRenameLeavesTheOldContentsAndNoTemporary) {
  TempFolder dir;
  // The target is a non-empty folder: the temporary is written, the rename fails.
  const std::string target = dir.File("busy");
  ASSERT_TRUE(MakeFolder(target));
  ASSERT_TRUE(WriteFileAtomic(JoinPath(target, "inside"), "kept"));
  EXPECT_FALSE(WriteFileAtomic(target, "replacement"));
  EXPECT_TRUE(IsDirectory(target));
  EXPECT_EQ(ReadWholeFile(JoinPath(target, "inside")), "kept");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"busy"});

  // No folder to hold the temporary.
  EXPECT_FALSE(WriteFileAtomic(dir.File("missing/x.txt"), "data"));
  // The missing parent is not created on the way to the failure.
  EXPECT_FALSE(FileExists(dir.File("missing")));
}

TEST(Files, FailedWriteLeavesTheOldFileByteIdentical) {
  TempFolder dir;
  const std::string path = dir.File("log.lg8");
  // CRLF and bytes that are not valid UTF-8 would show any conversion of the old contents.
  const std::string old = "old\r\ncontents\x8C\xC2";
  ASSERT_TRUE(WriteFileAtomic(path, old));

  // A file-size limit makes the write of the temporary fail, even for root.
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that WriteFileAtomic can report.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered; the hard one stays, so the old value can be set again without
  // privileges.
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // 4096 bytes do not fit in the 1024 allowed. The result is kept and checked only after the limit
  // and the handler are back, so that the test's own output is not subject to them.
  const bool written = WriteFileAtomic(path, std::string(4096, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadWholeFile(path), old);
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"log.lg8"});
}

TEST(Files, FindFileNoCase) {
  TempFolder dir;
  ASSERT_TRUE(WriteFileAtomic(dir.File("CTY.DAT"), "x"));
  ASSERT_TRUE(WriteFileAtomic(dir.File("quelbr.gl"), "y"));
  // The result carries the spelling found on disk, not the one asked for, so it can be opened on a
  // case-sensitive file system.
  EXPECT_EQ(FindFileNoCase(dir.path(), "cty.dat"), dir.File("CTY.DAT"));
  EXPECT_EQ(FindFileNoCase(dir.path(), "CTY.DAT"), dir.File("CTY.DAT"));
  EXPECT_EQ(FindFileNoCase(dir.path(), "QUELBR.GL"), dir.File("quelbr.gl"));
  // The whole name has to match; a name that is only the beginning of CTY.DAT is not found.
  EXPECT_EQ(FindFileNoCase(dir.path(), "cty.da"), std::nullopt);
  EXPECT_EQ(FindFileNoCase(dir.File("nofolder"), "cty.dat"), std::nullopt);
  // An exact match wins over another spelling.
  ASSERT_TRUE(WriteFileAtomic(dir.File("cty.dat"), "z"));
  // CTY.DAT and cty.dat now stand side by side, so the answer no longer depends on which one the
  // folder yields first.
  EXPECT_EQ(FindFileNoCase(dir.path(), "cty.dat"), dir.File("cty.dat"));
}

TEST(Files, ListFolderMatchesWildcards) {
  TempFolder dir;
  for (const char* name : {"a.LG8", "b.lg8", "c.txt", "temp-1.lg8", "noext"})
    ASSERT_TRUE(WriteFileAtomic(dir.File(name), "12345"));
  ASSERT_TRUE(MakeFolder(dir.File("Backup")));
  auto entries = ListFolder(dir.path(), "*.lg8");
  // Case is ignored: a.LG8, b.lg8 and temp-1.lg8 match.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "a.LG8");
  EXPECT_EQ(entries[0].size, 5);
  // A floor in Unix seconds, in the year 2020: it shows that the time was filled in.
  EXPECT_GT(entries[0].mtime, 1600000000);
  EXPECT_FALSE(entries[0].isDirectory);
  // Five files and the folder Backup make six; the entries "." and ".." are not listed.
  EXPECT_EQ(ListFolder(dir.path()).size(), 6u);
  // As on Windows, "*.*" also takes names without a dot, here noext and Backup.
  EXPECT_EQ(ListFolder(dir.path(), "*.*").size(), 6u);
  auto backup = ListFolder(dir.path(), "backup");
  ASSERT_EQ(backup.size(), 1u);
  EXPECT_TRUE(backup[0].isDirectory);
}

TEST(Files, WildcardMatch) {
  struct Case { const char* pattern; const char* name; bool want; };
  // A "?" takes exactly one character, so temp-10 fails where temp-3 passes. A pattern must use up
  // the whole name: "*.lg8" refuses x.lg80. In aXbYbZc the second star has to run over a further
  // b, taking "YbZ", to reach the c.
  const Case cases[] = {
      {"*", "", true},          {"*", "abc", true},           {"*.lg8", "x.LG8", true},
      {"*.lg8", "x.lg80", false}, {"temp-?.lg8", "temp-3.lg8", true}, {"temp-?.lg8", "temp-10.lg8", false},
      {"a*b*c", "aXbYbZc", true}, {"a*b*c", "aXbYbZ", false},  {"?", "", false},
      {"*.*", "noext", true},   {"abc", "ABC", true},         {"", "", true},
  };
  for (const auto& c : cases) EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.want) << c.pattern << " " << c.name;
}

TEST(Files, CopyRenameDelete) {
  TempFolder dir;
  const std::string a = dir.File("a"), b = dir.File("b"), c = dir.File("c");
  ASSERT_TRUE(WriteFileAtomic(a, "A"));
  ASSERT_TRUE(WriteFileAtomic(b, "B"));
  // With true as the third argument an existing target makes the copy fail and stays as it was;
  // with false it is overwritten.
  EXPECT_FALSE(CopyFileTo(a, b, true));
  EXPECT_EQ(ReadWholeFile(b), "B");
  EXPECT_TRUE(CopyFileTo(a, b, false));
  EXPECT_EQ(ReadWholeFile(b), "A");
  EXPECT_FALSE(CopyFileTo(dir.File("none"), c, false));
  EXPECT_TRUE(RenameFile(b, c));
  EXPECT_FALSE(FileExists(b));
  EXPECT_EQ(ReadWholeFile(c), "A");
  EXPECT_TRUE(DeleteFileAt(c));
  // Deleting what is already gone counts as a failure, unlike IniStore's DeleteKey.
  EXPECT_FALSE(DeleteFileAt(c));
  // The parents x and x/y are made along with the last folder.
  EXPECT_TRUE(MakeFolder(dir.File("x/y/z")));
  EXPECT_TRUE(IsDirectory(dir.File("x/y")));
  // DeleteFileAt does not take a folder away, and reading one gives no value rather than empty
  // contents.
  EXPECT_FALSE(DeleteFileAt(dir.File("x")));
  EXPECT_FALSE(ReadWholeFile(dir.File("x")).has_value());
}

TEST(Files, PathHelpers) {
  EXPECT_EQ(JoinPath("/a/b", "c.ini"), "/a/b/c.ini");
  EXPECT_EQ(JoinPath("/a/b/", "c.ini"), "/a/b/c.ini");
  // An empty folder adds no slash, so a relative name does not turn into one at the root. It fits
  // FolderOf, which gives "" for a bare name.
  EXPECT_EQ(JoinPath("", "c.ini"), "c.ini");
  EXPECT_EQ(FileNameOf("/a/b/c.ini"), "c.ini");
  EXPECT_EQ(FileNameOf("c.ini"), "c.ini");
  EXPECT_EQ(FolderOf("/a/b/c.ini"), "/a/b");
  EXPECT_EQ(FolderOf("/c.ini"), "/");
  EXPECT_EQ(FolderOf("c.ini"), "");
  // Only a dot in the last component counts, not the one in b.c. Only the last extension goes, and
  // a leading dot as in .ini starts a name, not an extension.
  EXPECT_EQ(FileStemOf("/a/b.c/quelbr.lg8"), "quelbr");
  EXPECT_EQ(FileStemOf("log.2024.lg8"), "log.2024");
  EXPECT_EQ(FileStemOf("/a/.ini"), ".ini");
  EXPECT_EQ(FileStemOf("/a/b.c/noext"), "noext");
  EXPECT_TRUE(FileNameEqualNoCase("QuelBrix1.INI", "quelbrix1.ini"));
  EXPECT_FALSE(FileNameEqualNoCase("quelbrix.ini", "quelbrix1.ini"));
  EXPECT_EQ(LowerFileName("Contest-2.INI"), "contest-2.ini");
}

TEST(Files, SplitLines) {
  using V = std::vector<std::string>;
  struct Case { std::string text; V want; };
  // A line end closes a line rather than opening another: "a\n\n" is two lines, "a" and "", not
  // three, and empty text has no line at all.
  const Case cases[] = {
      {"", V{}},
      {"a", V{"a"}},
      {"a\r\nb\r\n", V{"a", "b"}},
      {"a\nb", V{"a", "b"}},
      {"a\n\nb\n", V{"a", "", "b"}},
      {"a\n\n", V{"a", ""}},
      {"\r\n", V{""}},
      {"a\rb\n", V{"a\rb"}},  // a lone CR is no line end
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.want) << c.text;
}


// A path names one entry from any working folder, spelt one way.
TEST(Files, AbsolutePathIsTheSameEntryFromAnyWorkingFolder) {
  std::string here(4096, '\0');
  ASSERT_NE(::getcwd(here.data(), here.size()), nullptr);
  // getcwd fills only the front of the zeroed buffer; without the cut, the NULs after it would
  // stay in every expected path built from it.
  here.resize(std::strlen(here.c_str()));
  struct Case {
    std::string path, want;
  };
  // The folders need not exist, so "." and ".." are worked out on the text alone. A ".." at the
  // root stays there, and an empty path stays empty instead of becoming the working folder.
  const Case cases[] = {
      {"", ""},
      {"/a/b/quelbr.lg8", "/a/b/quelbr.lg8"},
      {"//a/./b//quelbr.lg8", "/a/b/quelbr.lg8"},
      {"/a/b/../c/", "/a/c"},
      {"/../a", "/a"},
      {"/", "/"},
      {"quelbr.lg8", here + "/quelbr.lg8"},
      {"./x/../quelbr.lg8", here + "/quelbr.lg8"},
      {"\x83\x8d\x83\x4f.lg8", here + "/\x83\x8d\x83\x4f.lg8"},  // bytes kept as they are
  };
  for (const Case& c : cases) EXPECT_EQ(AbsolutePath(c.path), c.want) << c.path;
  // A component of 300 bytes is longer than the 255 that Linux file systems usually allow, so the
  // result cannot depend on looking the path up.
  const std::string longName = "/" + std::string(300, 'a') + "/" + std::string(200, 'b') + ".lg8";
  EXPECT_EQ(AbsolutePath(longName), longName);
}

// Two names of one file are the same file; names of no file compare as normalised paths.
TEST(Files, SameFileByFileNumberElseByNormalisedPath) {
  TempFolder dir;
  dir.Write("a.lg8", "x");
  // The same contents as a.lg8, so a comparison by contents would wrongly call the two the same
  // file.
  dir.Write("b.lg8", "x");
  ASSERT_EQ(::symlink(dir.File("a.lg8").c_str(), dir.File("link.lg8").c_str()), 0);
  ASSERT_EQ(::link(dir.File("a.lg8").c_str(), dir.File("hard.lg8").c_str()), 0);
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {dir.File("a.lg8"), dir.File("a.lg8"), true},
      {dir.File("a.lg8"), dir.File("./x/../a.lg8"), true},
      {dir.File("a.lg8"), dir.File("link.lg8"), true},
      {dir.File("a.lg8"), dir.File("hard.lg8"), true},
      {dir.File("a.lg8"), dir.File("b.lg8"), false},
      {dir.File("none.lg8"), dir.File("./none.lg8"), true},
      {dir.File("none.lg8"), dir.File("a.lg8"), false},
      {dir.File("none.lg8"), dir.File("other.lg8"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a << " " << c.b;
}

// An open file is at its path until it is removed or another takes its name.
TEST(Files, DescriptorIsAtPathUntilRemovedOrReplaced) {
  TempFolder dir;
  dir.Write("a", "x");
  // The open descriptor keeps the first file alive after it loses its name, so its file number
  // cannot be given to the file that takes its place.
  const int fd = ::open(dir.File("a").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(DescriptorIsAtPath(fd, dir.File("a")));
  dir.Write("b", "y");
  ASSERT_EQ(::rename(dir.File("b").c_str(), dir.File("a").c_str()), 0);
  EXPECT_FALSE(DescriptorIsAtPath(fd, dir.File("a")));
  ::unlink(dir.File("a").c_str());
  EXPECT_FALSE(DescriptorIsAtPath(fd, dir.File("a")));
  ::close(fd);
  EXPECT_FALSE(DescriptorIsAtPath(-1, dir.File("a")));
}

}  // namespace
}  // namespace qbx
