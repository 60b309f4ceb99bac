// Files reached through symbolic links (a log kept on another disk, a settings file linked in):
// every writer replaces the file at the end of the links and leaves each link a link; a write
// that fails leaves that file byte for byte as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keeper/LogBackup.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

enum class Kind { kRegular, kLinkToOtherFolder, kLinkToLink, kDangling };

const char* KindName(Kind k) {
  switch (k) {
    case Kind::kRegular: return "regular file";
    case Kind::kLinkToOtherFolder: return "link to a file in another folder";
    case Kind::kLinkToLink: return "link to a link";
    case Kind::kDangling: return "dangling link";
  }
  return "";
}

// What lies at a path itself: a link's own text, or "file", or nothing.
std::string EntryAt(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return "<none>";
  if (!S_ISLNK(st.st_mode)) return S_ISREG(st.st_mode) ? "file" : "other";
  char buffer[4096];
  const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
  return "link to " + std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// The program folder and another folder (the other disk); the entry the program writes lies
// in the program folder, the file it stands for in the other folder (or is the entry).
struct Place {
  TempFolder program;
  TempFolder other;
  std::string entry;
  std::string target;

  Place(Kind kind, const std::string& name, const std::string& oldBytes) : entry(program.File(name)) {
    target = kind == Kind::kRegular ? entry : other.File("kept-" + name);
    if (kind != Kind::kDangling) other.Write("kept-" + name, oldBytes);
    if (kind == Kind::kRegular) program.Write(name, oldBytes);
    if (kind == Kind::kLinkToOtherFolder || kind == Kind::kDangling) EXPECT_EQ(::symlink(target.c_str(), entry.c_str()), 0);
    if (kind == Kind::kLinkToLink) {
      // A relative link to a link that points into the other folder.
      EXPECT_EQ(::symlink(target.c_str(), program.File("middle").c_str()), 0);
      EXPECT_EQ(::symlink("middle", entry.c_str()), 0);
    }
  }
};

// One writer of the program: the name it writes in the program folder, what it needs first,
// how it writes there and the bytes it means to write.
struct Writer {
  const char* name;
  const char* fileName;
  std::function<void(const Place&)> prepare;
  std::function<bool(const Place&)> write;
  std::function<std::string(const Place&)> expected;
};

struct Documents {
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  TestMessageQueue queue;
  std::unique_ptr<IniStore> settings;
  std::unique_ptr<CQuelbrixDoc> doc;

  // A log of three QSOs in the program folder, named name.
  CQuelbrixDoc& Doc(const Place& place, const std::string& logName) {
    settings = std::make_unique<IniStore>(place.program.File("quelbrix.ini"));
    settings->WriteInt("CurrentData", "QSOdata24h", 1);
    doc = std::make_unique<CQuelbrixDoc>(host, *settings, box, dialog, clock, place.program.path());
    doc->SetPathName(place.program.File(logName), false);
    for (int i = 0; i < 3; ++i) {
      CQsoData q;
      q.SetCall("JA1ABC");
      q.SetTime(1709629620 + i);
      doc->AppendQso(q);
    }
    return *doc;
  }
};

TEST(LinkedFileWrite, EveryWriterReplacesTheFileAtTheEndOfTheLinks) {
  Documents d;
  const std::string newSettings = "[A]\r\nk=" + std::string(200, 'n') + "\r\n";
  const std::vector<Writer> writers = {
      {"log save", "contest.lg8", [&](const Place& p) { d.Doc(p, "contest.lg8"); },
       [&](const Place&) { return d.doc->OnFileSave(); },
       [&](const Place&) { return d.doc->BuildFileBytes('8').value_or(""); }},
      {"settings write", "s.ini", [](const Place&) {},
       [&](const Place& p) {
         IniStore store(p.entry);
         return store.WriteString("A", "k", std::string(200, 'n'));
       },
       [&](const Place&) { return newSettings; }},
      {"latest-data copy", "latestdata.lg8", [&](const Place& p) { d.Doc(p, "contest.lg8"); },
       [&](const Place& p) {
         LogBackup backup(*d.doc, d.clock, d.queue, p.program.path());
         return backup.SaveLatestData();
       },
       [&](const Place&) { return d.doc->BuildFileBytes('8').value_or(""); }},
      {"settings copy for the log", "contest.ini",
       [&](const Place& p) { d.Doc(p, "contest.lg8").Settings().WriteString("A", "k", std::string(200, 'n')); },
       [&](const Place&) { return d.doc->CopyIniFile(false); },
       [&](const Place& p) { return ReadWholeFile(p.program.File("quelbrix.ini")).value_or("<none>"); }},
  };
  const std::string oldBytes = "[A]\r\nk=old\r\n";

  for (const Writer& w : writers) {
    for (Kind kind : {Kind::kRegular, Kind::kLinkToOtherFolder, Kind::kLinkToLink, Kind::kDangling}) {
      for (bool fail : {false, true}) {
        SCOPED_TRACE(std::string(w.name) + ", " + KindName(kind) + (fail ? ", failing" : ""));
        Place place(kind, w.fileName, oldBytes);
        w.prepare(place);
        const std::string entryBefore = EntryAt(place.entry);
        const std::string middleBefore = EntryAt(place.program.File("middle"));
        const std::optional<std::string> targetBefore = ReadWholeFile(place.target);
        bool wrote = false;
        if (fail) {
          FileSizeLimit limit(64);  // the new bytes cannot be written whole
          ASSERT_TRUE(limit.ok());
          wrote = w.write(place);
        } else {
          wrote = w.write(place);
        }
        EXPECT_EQ(wrote, !fail);
        EXPECT_EQ(EntryAt(place.entry), entryBefore) << "the entry changed its kind";
        EXPECT_EQ(EntryAt(place.program.File("middle")), middleBefore);
        if (fail) {
          EXPECT_EQ(ReadWholeFile(place.target), targetBefore) << "the old file changed";
        } else {
          const std::string expected = w.expected(place);
          EXPECT_GT(expected.size(), 64u);
          EXPECT_EQ(ReadWholeFile(place.entry).value_or("<none>"), expected);
          EXPECT_EQ(ReadWholeFile(place.target).value_or("<none>"), expected);
        }
        // No temporary file is left beside the entry or the file it stands for.
        for (const TempFolder* folder : {&place.program, &place.other})
          for (const DirEntry& e : ListFolder(folder->path()))
            EXPECT_EQ(e.name.find(".tmp"), std::string::npos) << e.name;
      }
    }
  }
}

TEST(LinkedFileWrite, ALinkThatEndsNowhereIsRefusedWithItsReason) {
  TempFolder dir;
  ASSERT_EQ(::symlink("loop-b", dir.File("loop-a").c_str()), 0);
  ASSERT_EQ(::symlink("loop-a", dir.File("loop-b").c_str()), 0);
  errno = 0;
  EXPECT_FALSE(WriteFileAtomic(dir.File("loop-a"), "new"));
  EXPECT_EQ(errno, ELOOP);
  EXPECT_EQ(EntryAt(dir.File("loop-a")), "link to loop-b");
  EXPECT_EQ(ListFolder(dir.path()).size(), 2u);
}

}  // namespace
}  // namespace qbx
