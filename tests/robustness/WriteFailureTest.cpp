// A write that fails half-way (the disk is full: here a file size limit on this process)
// leaves the old file as it was, leaves no temporary file behind, and is reported.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <cerrno>

#include "keeper/LogBackup.h"
#include "app/QuelbrixDoc.h"
#include "contest/UrFile.h"
#include "dupe/CtyDatConvert.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

// One kind of file. The three functions run in the order written and share the objects the test
// owns; checkState defaults to doing nothing for writers with no state to check.
struct Writer {
  const char* name;
  // Writes a first version of the file (no limit) and returns its path.
  std::function<std::string(const TempFolder&)> writeOld;
  // Tries to write a longer version; returns what the writer reported.
  std::function<bool(const TempFolder&)> writeNew;
  // Checks the writer's state after the failure (in memory).
  std::function<void()> checkState = [] {};
};

TEST(WriteFailure, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  // The log document.
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  std::unique_ptr<IniStore> docSettings;
  // Declared after docSettings, on which it is built, so it is destroyed first.
  std::unique_ptr<CQuelbrixDoc> doc;
  // Captures doc by reference, since the document exists only once writeOld has made it. Times
  // restart at the same second on each call, so the later 40 QSOs begin with repeats of the first
  // 3.
  auto addQsos = [&](int n) {
    for (int i = 0; i < n; ++i) {
      CQsoData q;
      q.SetCall("JA1ABC");
      q.SetTime(1709629620 + i);
      doc->AppendQso(q);
    }
  };
  // The settings store.
  std::unique_ptr<IniStore> store;
  std::string ctyPath;
  CtyDatResult ctyResult;

  const std::vector<Writer> writers = {
      {"log file save",
       [&](const TempFolder& dir) {
         docSettings = std::make_unique<IniStore>(dir.File("quelbrix.ini"));
         doc = std::make_unique<CQuelbrixDoc>(host, *docSettings, box, dialog, clock, dir.path());
         doc->SetPathName(dir.File("contest.lg8"), false);
         addQsos(3);
         EXPECT_TRUE(doc->OnFileSave());
         return dir.File("contest.lg8");
       },
       [&](const TempFolder&) {
         addQsos(40);
         return doc->OnFileSave();
       },
       [&] {
         // The failed save must leave the document marked as changed, because the 40 added QSOs
         // are still only in memory.
         EXPECT_TRUE(doc->IsModified());
         EXPECT_FALSE(box.shown().empty());
         EXPECT_GT(host.beeps, 0);
       }},
      {"settings write",
       [&](const TempFolder& dir) {
         store = std::make_unique<IniStore>(dir.File("s.ini"));
         EXPECT_TRUE(store->WriteString("A", "k", "old"));
         return dir.File("s.ini");
       },
       [&](const TempFolder&) { return store->WriteString("A", "k", std::string(5000, 'n')); },
       [&] { EXPECT_EQ(store->GetString("A", "k"), "old"); }},
      {"sent-exchange file",
       [&](const TempFolder& dir) {
         UrTexts texts;
         texts[0] = "old";
         EXPECT_TRUE(SaveUrFile(dir.File("a.ur"), texts));
         return dir.File("a.ur");
       },
       [&](const TempFolder& dir) {
         UrTexts texts;
         // As long as "old", so this write does not fail by growing; the limit of half the old
         // size stops it.
         texts[0] = "new";
         return SaveUrFile(dir.File("a.ur"), texts);
       }},
      {"cty.dat conversion",
       [&](const TempFolder& dir) {
         ctyPath = dir.File("cty.dat");
         // The source is written here, before any limit applies. The 3 bytes of the old DXCC.md
         // then give a limit of 3 / 2 = 1 byte for the conversion.
         EXPECT_TRUE(WriteFileAtomic(ctyPath, "Japan: 25: 45: AS: 36.4: -138.4: -9.0: JA:\n JA,=JA1ABC;\n"));
         EXPECT_TRUE(WriteFileAtomic(dir.File("DXCC.md"), "old"));
         return dir.File("DXCC.md");
       },
       [&](const TempFolder& dir) {
         return ConvertCtyDat(ctyPath, dir.File("DXCC.md"), kCtyAllEntries, false, {}, ctyResult);
       },
       [&] { EXPECT_FALSE(ctyResult.messages.empty()); }},
  };

  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    TempFolder dir;
    const std::string path = w.writeOld(dir);
    const std::optional<std::string> old = ReadWholeFile(path);
    ASSERT_TRUE(old);
    // Starts as true, so only a writer that reports the failure itself can satisfy the check
    // below.
    bool wrote = true;
    {
      // Lives in its own block so that it is gone before the checks read files and report their
      // results.
      FileSizeLimit limit(old->size() / 2);  // the new file cannot be written whole
      ASSERT_TRUE(limit.ok());
      wrote = w.writeNew(dir);
    }
    EXPECT_FALSE(wrote);
    // Compared inside EXPECT_TRUE so that a mismatch prints the short note and not the contents of
    // two files.
    EXPECT_TRUE(ReadWholeFile(path) == old) << "the old file changed";
    w.checkState();
    // Only the files written before the failure are in the folder.
    for (const DirEntry& e : ListFolder(dir.path()))
      EXPECT_EQ(e.name.find(".tmp"), std::string::npos) << e.name;
  }
}

// Every failed write names its reason after the text it always showed.
TEST(WriteFailure, TheMessageSaysWhyTheWriteFailed) {
  struct Case {
    const char* what;
    // Sets up the failure in the folder and writes; returns the message shown (CP932).
    std::function<std::string(const TempFolder&)> run;
    std::string expected;  // UTF-8
  };
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  TestMessageQueue queue;
  std::unique_ptr<IniStore> settings;
  std::unique_ptr<CQuelbrixDoc> doc;
  // Clears the box first so that lastShown() cannot return a message of the previous case. The
  // returned reference lets a case install a writer in the same statement; afterwards the cases
  // use the captured doc.
  auto makeDoc = [&](const TempFolder& dir) -> CQuelbrixDoc& {
    box.Clear();
    settings = std::make_unique<IniStore>(dir.File("quelbrix.ini"));
    doc = std::make_unique<CQuelbrixDoc>(host, *settings, box, dialog, clock, dir.path());
    doc->SetPathName(dir.File("contest.lg8"), false);
    CQsoData q;
    q.SetCall("JA1ABC");
    doc->AppendQso(q);
    return *doc;
  };
  // The placeholder turns a missing message into a readable mismatch; back() on an empty list
  // would be undefined.
  auto lastShown = [&] { return box.shown().empty() ? std::string("<nothing>") : box.shown().back().text; };
  // Imitates a failing disk without touching one: errno is set directly before the return, so
  // nothing in between can overwrite it, and the reason in the message must come from it.
  auto failingWith = [](int error) {
    return [error](const std::string&, std::string_view) {
      errno = error;
      return false;
    };
  };
  const std::string big(4096, 'x');

  const std::vector<Case> cases = {
      {"Ctrl+S on a full disk",
       [&](const TempFolder& dir) {
         makeDoc(dir).SetFileWriter(failingWith(ENOSPC));
         doc->OnFileSave();
         return lastShown();
       },
       "fileが開けません01 (空き容量がありません)"},
      {"the view's save on a read-only drive",
       [&](const TempFolder& dir) {
         makeDoc(dir).SetFileWriter(failingWith(EROFS));
         doc->SaveFromView();
         return lastShown();
       },
       "fileが開けません01A (読み取り専用のドライブです)"},
      {"save as, the file may not grow",
       [&](const TempFolder& dir) {
         makeDoc(dir);
         dialog.Answer(dir.File("other.lg8"));
         FileSizeLimit limit(100);
         doc->OnFileSaveAs();
         return lastShown();
       },
       "fileが開けません02 (ファイルが大きすぎます)"},
      {"version-5 save into a missing folder",
       [&](const TempFolder& dir) {
         makeDoc(dir);
         // No step creates the folder "gone", so this is a real error from the file system and not
         // a scripted one.
         dialog.Answer(dir.File("gone/old.lg5"));
         doc->SaveAsLg5();
         return lastShown();
       },
       "fileが開けません03 (フォルダーまたはファイルが見つかりません)"},
      {"latest-data copy, the file may not grow",
       [&](const TempFolder& dir) {
         // The setting is stored before the limit starts, so only the copy is affected by it.
         makeDoc(dir).Settings().WriteInt("CurrentData", "QSOdata24h", 1);
         LogBackup backup(*doc, clock, queue, dir.path());
         FileSizeLimit limit(100);
         backup.SaveLatestData();
         return lastShown();
       },
       "backup file <dir>/latestdata.lg8 が開けません (ファイルが大きすぎます)"},
      {"temporary copy, the file may not grow",
       [&](const TempFolder& dir) {
         FileSizeLimit limit(100);
         // RotateFiles returns its message, so this case needs neither a document nor the box.
         return LogBackup::RotateFiles(dir.path(), big);
       },
       "temporary fileが開けません (ファイルが大きすぎます)"},
      {"cty.dat conversion, the file may not grow",
       [&](const TempFolder& dir) {
         EXPECT_TRUE(WriteFileAtomic(dir.File("cty.dat"), "Japan: 25: 45: AS: 36.4: -138.4: -9.0: JA:\n JA,=JA1ABC;\n"));
         CtyDatResult result;
         // Set after cty.dat is written, since that text is longer than 10 bytes and would fail
         // itself.
         FileSizeLimit limit(10);
         ConvertCtyDat(dir.File("cty.dat"), dir.File("DXCC.md"), kCtyAllEntries, false, {}, result);
         return result.messages.empty() ? std::string("<nothing>") : result.messages.back();
       },
       "sort後の書き込み用ファイルが開けませんでした (ファイルが大きすぎます)"},
      {"a writer that gives no reason",
       [&](const TempFolder& dir) {
         // Leaves errno alone. The expected text has no reason in brackets, so a value left over
         // from an earlier failure must not be shown as one.
         makeDoc(dir).SetFileWriter([](const std::string&, std::string_view) { return false; });
         doc->OnFileSave();
         return lastShown();
       },
       "fileが開けません01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    std::string expected = c.expected;
    // The folder's path is known only at run time, so the placeholder's 5 characters are replaced
    // here.
    if (const auto at = expected.find("<dir>"); at != std::string::npos) expected.replace(at, 5, dir.path());
    // The message is CP932 and the literals here are UTF-8, so it is converted before the
    // comparison.
    EXPECT_EQ(Cp932ToUtf8(c.run(dir)), expected);
  }
}

}  // namespace
}  // namespace qbx
