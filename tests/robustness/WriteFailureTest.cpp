// A write that fails half-way (the disk is full: here a file size limit on this process)
// leaves the old file as it was, leaves no temporary file behind, and is reported.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "app/QuelbrixDoc.h"
#include "contest/UrFile.h"
#include "dupe/CtyDatConvert.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

// Files this process writes may not grow past `bytes` while the limit lives (writes past it
// fail with EFBIG instead of raising SIGXFSZ).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old_;
    lim.rlim_cur = bytes;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
  bool ok_ = false;
};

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
  std::unique_ptr<CQuelbrixDoc> doc;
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
         texts[0] = "new";
         return SaveUrFile(dir.File("a.ur"), texts);
       }},
      {"cty.dat conversion",
       [&](const TempFolder& dir) {
         ctyPath = dir.File("cty.dat");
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
    bool wrote = true;
    {
      FileSizeLimit limit(old->size() / 2);  // the new file cannot be written whole
      ASSERT_TRUE(limit.ok());
      wrote = w.writeNew(dir);
    }
    EXPECT_FALSE(wrote);
    EXPECT_TRUE(ReadWholeFile(path) == old) << "the old file changed";
    w.checkState();
    // Only the files written before the failure are in the folder.
    for (const DirEntry& e : ListFolder(dir.path()))
      EXPECT_EQ(e.name.find(".tmp"), std::string::npos) << e.name;
  }
}

}  // namespace
}  // namespace qbx
