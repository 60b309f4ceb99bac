// Whether a file of code may be loaded or run: the file, the folder it is named in, the folder
// it really lies in and the folders above, as ssh judges its keys.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/TrustedFile.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

struct TrustCase {
  const char* name;
  // Lays out what is judged in the folder given (0700, under the system's /tmp) and returns
  // its path.
  std::function<std::string(const TempFolder&)> arrange;
  const char* refused;  // UTF-8 part of the reason, with "@" for the folder; "": trusted
};

// Writes the file before the modes are set, so a narrow folder mode could not hinder the writing.
// The modes go through chmod because the umask does not cut them there. The folder may be nested,
// as "top/lib".
std::string Lay(const TempFolder& t, const std::string& folder, mode_t folderMode, mode_t fileMode) {
  MakeFolder(t.File(folder));
  const std::string file = t.File(folder + "/quelbrix_net.so");
  WriteFileAtomic(file, "code");
  ::chmod(file.c_str(), fileMode);
  ::chmod(t.File(folder).c_str(), folderMode);
  return file;
}

// The cases about write permission loosen one mode and keep the others at 0755 and 0644, so the
// reason must name exactly that file or folder.
const TrustCase kCases[] = {
    {"OwnFileInOwnFolder", [](const TempFolder& t) { return Lay(t, "lib", 0755, 0644); }, ""},
    {"FileAnyoneMayWrite", [](const TempFolder& t) { return Lay(t, "lib", 0755, 0666); },
     "@/lib/quelbrix_net.so はだれでも書き込めます"},
    {"FolderAnyoneMayWrite", [](const TempFolder& t) { return Lay(t, "lib", 0777, 0644); }, "@/lib はだれでも書き込めます"},
    {"StickyFolderHoldingIt", [](const TempFolder& t) { return Lay(t, "lib", 01777, 0644); },
     "@/lib はだれでも書き込めます"},
    {"FolderAboveAnyoneMayWrite",
     [](const TempFolder& t) {
       // The folder holding the file is in order, but whoever may write the one above could rename
       // it and put another in its place.
       const std::string file = Lay(t, "top/lib", 0755, 0644);
       ::chmod(t.File("top").c_str(), 0777);
       return file;
     },
     "@/top はだれでも書き込めます"},
    {"StickyFolderAbove",
     [](const TempFolder& t) {
       // The sticky bit keeps others from renaming or removing what they do not own, so lib cannot
       // be swapped. The same mode is refused on the folder holding the file itself. The system's
       // /tmp above the test folder is normally of this kind too.
       const std::string file = Lay(t, "top/lib", 0755, 0644);
       ::chmod(t.File("top").c_str(), 01777);
       return file;
     },
     ""},
    {"LinkNamedInAFolderAnyoneMayWrite",
     [](const TempFolder& t) {
       // The real file and its folder are in order; only the link could be replaced, so judging
       // the resolved path alone would miss it.
       const std::string file = Lay(t, "lib", 0755, 0644);
       MakeFolder(t.File("open"));
       ::symlink(file.c_str(), t.File("open/quelbrix_net.so").c_str());
       ::chmod(t.File("open").c_str(), 0777);
       return t.File("open/quelbrix_net.so");
     },
     "@/open はだれでも書き込めます"},
    {"LinkToAFileInAFolderAnyoneMayWrite",
     [](const TempFolder& t) {
       // The reverse of the case before: the link lies in a good folder, and only following it
       // shows the open one.
       const std::string file = Lay(t, "open", 0777, 0644);
       MakeFolder(t.File("lib"));
       ::symlink(file.c_str(), t.File("lib/quelbrix_net.so").c_str());
       return t.File("lib/quelbrix_net.so");
     },
     "@/open はだれでも書き込めます"},
    {"OwnedByAnotherUser",
     [](const TempFolder& t) {
       const std::string file = Lay(t, "lib", 0755, 0644);
       // An empty path reports a failed chown and fails the test, while "skip" marks a run without
       // root, where the case cannot be laid out.
       if (::geteuid() == 0 && ::chown(file.c_str(), 65534, 65534) != 0) return std::string();
       return ::geteuid() == 0 ? file : std::string("skip");
     },
     "@/lib/quelbrix_net.so の所有者が root でも実行中のユーザーでもありません"},
    {"Missing", [](const TempFolder& t) { return t.File("lib/quelbrix_net.so"); }, "@/lib/quelbrix_net.so が見つかりません"},
    {"AFolder", [](const TempFolder& t) { return Lay(t, "lib", 0755, 0644), t.File("lib"); }, "@/lib はファイルではありません"},
};

class TrustedFile : public ::testing::TestWithParam<TrustCase> {};

TEST_P(TrustedFile, RefusesWhatAnotherUserCouldWrite) {
  const TrustCase& c = GetParam();
  TempFolder t;
  const std::string path = c.arrange(t);
  if (path == "skip") GTEST_SKIP() << "only root can give a file to another user";
  ASSERT_FALSE(path.empty());
  std::string expected = c.refused;
  // The temporary folder's path is known only at run time, so it is put in for the "@" here.
  if (const std::size_t at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, t.path());
  // The reason comes in code page 932 and the table is UTF-8, so it is converted before the
  // comparison. The whole text must match, path and wording.
  const std::string why = Cp932ToUtf8(UntrustedReason(path));
  if (expected.empty()) {
    EXPECT_EQ(why, "");
  } else {
    EXPECT_EQ(why, expected);
  }
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, TrustedFile, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TrustCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qbx
