/*
 * Checks an import that puts a text file's QSOs in place of the whole log. RunReplacingImport asks
 * about saving a modified log, lets the dialog choose the file, reads it, runs the parser and
 * hands the finished list to the document, which takes it over in one step. Scripted boxes and
 * dialogs answer, and the fake host counts what the document tells it. A cancel, an unreadable
 * file or a list above kMaxLogQsos must leave the log as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "logio/FileCommand.h"
#include "logio/FileCommandGate.h"
#include "logio/ReplacingImport.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/QsoCalls.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

CQsoData Qso(const std::string& call) {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(kBand7);
  return q;
}

using test::CallsOf;

struct ImportFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  CQuelbrixDoc doc{host, ini, box, dialog, clock, dir.path()};
  FileCommandGate gate;
  // Made last, as it holds pointers to the members above; its callbacks read the document and host
  // when called.
  FileCommandEnv env = MakeEnv();

  FileCommandEnv MakeEnv() {
    FileCommandEnv e;
    e.ini = &ini;
    e.dialog = &dialog;
    e.box = &box;
    e.beep = [this] { host.WarningBeep(); };
    e.logPath = [this] { return doc.GetPathName(); };
    e.gate = &gate;
    return e;
  }
  // TxtLog is the key under which the folder is kept in the Fpath section, and 24 appears in the
  // message when the file can't be opened.
  FileCommand Command() {
    return FileCommand(env, {"TxtLog", "", "TXT Log Files(*.txt)|*.txt|", "txt", "24"});
  }
  // Each line of the file is a call; a line "BAD" asks the bad-line box.
  ImportParser Parser(std::vector<bool> answers, std::vector<std::string>& asked) {
    // The answers are the lambda's own copy and are used up front to back, so there must be one
    // for each BAD line reached. The asked list is a reference and must outlive the parser. A bad
    // line is in the list before the question, so it stays even when the answer is to stop, and
    // stopping still counts as success.
    return [answers, &asked](std::string_view bytes, QsoList& out) mutable {
      for (const std::string& line : SplitLines(bytes)) {
        out.push_back(Qso(line));
        if (line == "BAD") {
          asked.push_back(BadLineText(line));
          const bool goOn = answers.front();
          answers.erase(answers.begin());
          if (!goOn) break;
        }
      }
      return true;
    };
  }
};

TEST_F(ImportFixture, ReplacesTheLogInOneStep) {
  doc.AppendQso(Qso("OLD1"));
  doc.SetModifiedFlag(false);
  // The second BAD gets the answer false, so JA1EEE is not taken over. Both kinds of line ending
  // occur.
  dir.Write("in.txt", "JA1AAA\r\nBAD\r\nJA1CCC\r\nBAD\nJA1EEE\n");
  dialog.Answer(dir.File("in.txt"));
  std::vector<std::string> asked;
  const int replacedBefore = host.replaced;
  EXPECT_EQ(RunReplacingImport(*std::make_unique<FileCommand>(Command()), doc, Parser({true, false}, asked)),
            FileCommandOutcome::kWritten);
  EXPECT_EQ(CallsOf(doc.GetQsoList()), (std::vector<std::string>{"JA1AAA", "BAD", "JA1CCC", "BAD"}));
  EXPECT_EQ(asked, (std::vector<std::string>{"BAD" + J("の行が不正です"), "BAD" + J("の行が不正です")}));
  EXPECT_EQ(doc.GetPathName(), dir.File("in.LG8"));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(host.cachedCalls, CallsOf(doc.GetQsoList())) << "the cache holds the new list only";
  EXPECT_EQ(host.replaced, replacedBefore + 1);
  EXPECT_EQ(ini.GetString("Fpath", "TxtLog"), dir.path() + "/");
  EXPECT_FALSE(dialog.requests.back().save);
}

TEST_F(ImportFixture, SaveQuestionCancelAndUnreadableFileLeaveTheLog) {
  doc.AppendQso(Qso("OLD1"));
  std::vector<std::string> asked;
  // Modified log: Cancel in the save question ends before the file dialog.
  box.Answer(IDCANCEL);
  // The same command serves both runs, so the cancelled one must leave it ready for another.
  FileCommand command = Command();
  EXPECT_EQ(RunReplacingImport(command, doc, Parser({}, asked)), FileCommandOutcome::kCancelled);
  EXPECT_TRUE(dialog.requests.empty());
  // Not saved: a file that can't be read.
  box.Answer(IDNO);
  dialog.Answer(dir.File("missing.txt"));
  EXPECT_EQ(RunReplacingImport(command, doc, Parser({}, asked)), FileCommandOutcome::kFailed);
  EXPECT_EQ(Cp932ToUtf8(box.shown().back().text), "fileが開けません24 (フォルダーまたはファイルが見つかりません)");
  EXPECT_EQ(CallsOf(doc.GetQsoList()), (std::vector<std::string>{"OLD1"}));
  EXPECT_FALSE(ini.HasKey("Fpath", "TxtLog"));
}

TEST_F(ImportFixture, ListTooLongForALogFileIsRefused) {
  doc.AppendQso(Qso("OLD1"));
  QsoList tooLong;
  for (std::size_t i = 0; i < kMaxLogQsos + 1; ++i) tooLong.push_back(Qso("JA1AAA"));
  const std::string path = doc.GetPathName();
  const int clearsBefore = host.cacheClears;
  // The refusal comes before any change: list, path and call cache stay as they were.
  EXPECT_FALSE(doc.ReplaceLog(std::move(tooLong), dir.File("big.LG8")));
  EXPECT_EQ(Cp932ToUtf8(box.shown().back().text),
            "QSO数が65535を超えているため保存できません(65536)。ファイルは変更されていません。");
  EXPECT_EQ(CallsOf(doc.GetQsoList()), (std::vector<std::string>{"OLD1"}));
  EXPECT_EQ(doc.GetPathName(), path);
  EXPECT_EQ(host.cacheClears, clearsBefore);
  // 65535 QSOs fit.
  QsoList full(kMaxLogQsos, Qso("JA1AAA"));
  EXPECT_TRUE(doc.ReplaceLog(std::move(full), dir.File("full.LG8")));
  EXPECT_EQ(doc.GetQsoList().size(), kMaxLogQsos);
}

// Through the import, a list too long for a log file stops the import with its own message:
// nothing was saved, nothing changed.
TEST_F(ImportFixture, AnImportOfTooManyQsosSaysTheImportStopped) {
  doc.AppendQso(Qso("OLD1"));
  // With no unsaved change the import goes straight to the dialog, and the last check can tell
  // that the refused list did not mark the log.
  doc.SetModifiedFlag(false);
  dir.Write("in.txt", "x");
  dialog.Answer(dir.File("in.txt"));
  FileCommand command = Command();
  EXPECT_EQ(RunReplacingImport(command, doc,
                               [](std::string_view, QsoList& out) {
                                 out.assign(kMaxLogQsos + 1, Qso("JA1AAA"));
                                 return true;
                               }),
            FileCommandOutcome::kFailed);
  EXPECT_EQ(Cp932ToUtf8(box.shown().back().text),
            "QSO数が65535を超えているため(65536)、読み込みを中止しました。\r\nログは変更されていません。");
  EXPECT_EQ(CallsOf(doc.GetQsoList()), (std::vector<std::string>{"OLD1"}));
  EXPECT_FALSE(doc.IsModified());
}

TEST(ImportedLogPath, LastThreeCharactersBecomeLg8) {
  // Three characters are replaced whatever the extension's length, so .adif keeps its a; a name
  // shorter than three gets .LG8 added.
  EXPECT_EQ(ImportedLogPath("/a/log.txt"), "/a/log.LG8");
  EXPECT_EQ(ImportedLogPath("/a/log.adif"), "/a/log.aLG8");
  EXPECT_EQ(ImportedLogPath("ab"), "ab.LG8");
}

}  // namespace
}  // namespace qbx
