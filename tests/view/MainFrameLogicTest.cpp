/*
 * Tests how the main frame opens, replaces and closes the current log, and the texts it shows. The
 * logic works on a document and settings in a temporary folder, with message boxes whose answers
 * are queued before the call that asks. The results are read back from the document, the boxes
 * shown, the settings and the files on disk. Opening and dropping share the save question but name
 * the log differently, and closing takes two steps, QueryClose and then AfterClose.
 */
#include "view/MainFrameLogic.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "view/FrameTestDoubles.h"

namespace qbx {
namespace {

class RecordingView : public IFrameView {
 public:
  void LoadCwMessageFile() override { ++cwReloads; }
  void ClearNoticeBox() override { ++noticeClears; }
  FrameTitleInput TitleState() const override { return titleState; }
  FrameTitleInput titleState;
  int cwReloads = 0;
  int noticeClears = 0;
};

const std::string kSaveQuestion = J(
    "データが追加または修正されたのに保存されていません。\r\n保存しないとデータが失われます！！\r\n保存しますか？");
const std::string kTelnetRefusal =
    J("Telnetが接続されたままです。\r\nBYEまたは切断(QUIT)を送信して切断してください。");

class MainFrameLogicTest : public FrameDocumentTest {
 protected:
  // The logic is given the view by reference, so view is declared before it and outlives it.
  MainFrameLogicTest() : logic(ini, doc, view, telnet, box) {}
  // The current log with one unsaved QSO, named ja1.lg8.
  void ModifiedLog() {
    // The name is set but no file is written, so a ja1.lg8 found on disk later proves that the log
    // was saved.
    CQsoData q;
    q.SetCall("JA1ZZZ");
    doc.AppendQso(q);
    doc.SetPathName(dir.File("ja1.lg8"), false);
    ASSERT_TRUE(doc.IsModified());
  }

  RecordingView view;
  MainFrameLogic logic;
};

// Two rules combine here. The names temp and temp1 to temp9, alone or with a one-digit number such
// as -3, get the prefix qbx_ in either letter case, and an older extension becomes lg8. So
// TEMP-9.lg5 becomes qbx_TEMP-9.lg8, while temp12 and temp-10 stay as they are. A renamed log
// counts as modified and stays out of the recent files, as nothing is on disk under its new name
// yet.
TEST(NameAfterOpen, TemporaryCopiesAndOlderVersionsGetNewNames) {
  struct Case { const char* path; const char* name; bool modified; bool recent; };
  const Case cases[] = {
      {"/l/temp-3.lg8", "/l/qbx_temp-3.lg8", true, false},
      {"/l/temp.lg8", "/l/qbx_temp.lg8", true, false},
      {"/l/temp1.lg8", "/l/qbx_temp1.lg8", true, false},  // the second instance's series
      {"/l/TEMP1-9.lg8", "/l/qbx_TEMP1-9.lg8", true, false},
      {"/l/temp5.lg8", "/l/qbx_temp5.lg8", true, false},  // the series of further instances
      {"/l/temp9-4.lg8", "/l/qbx_temp9-4.lg8", true, false},
      {"/l/temp12.lg8", "/l/temp12.lg8", false, true},
      {"/l/temp-10.lg8", "/l/temp-10.lg8", false, true},  // no copy has that number
      {"/l/temp-final.lg8", "/l/temp-final.lg8", false, true},
      {"/l/TEMP-9.lg5", "/l/qbx_TEMP-9.lg8", true, false},
      {"/l/temperature.lg8", "/l/temperature.lg8", false, true},
      {"/l/contest.lg5", "/l/contest.lg8", true, false},
      {"/l/old.lg3", "/l/old.lg8", true, false},
      {"/l/a.lg8", "/l/a.lg8", false, true},
  };
  for (const Case& c : cases) {
    OpenedLogName n = NameAfterOpen(c.path);
    EXPECT_EQ(n.path, c.name) << c.path;
    EXPECT_EQ(n.modified, c.modified) << c.path;
    EXPECT_EQ(n.addToRecent, c.recent) << c.path;
  }
}

TEST_F(MainFrameLogicTest, OpenReadsTheLogAndNamesIt) {
  struct Case { const char* file; const char* name; bool modified; };
  const Case cases[] = {
      {"temp-3.lg8", "qbx_temp-3.lg8", true},
      {"temperature.lg8", "temperature.lg8", false},
      {"contest.lg5", "contest.lg8", true},
  };
  for (const Case& c : cases) {
    std::string path = Log(c.file, {"JA1ABC"});
    doc.SetModifiedFlag(false);  // no save question between the cases
    ASSERT_EQ(logic.OpenLogFile(path), OpenOutcome::kOpened) << c.file;
    EXPECT_EQ(doc.GetPathName(), dir.File(c.name)) << c.file;
    EXPECT_EQ(doc.IsModified(), c.modified) << c.file;
    EXPECT_EQ(FirstCall(), "JA1ABC");
  }
  EXPECT_EQ(ini.GetString("Fpath", "QBXLog"), dir.path());
  EXPECT_EQ(host.replaced, 4);  // the new log at set-up, then each open
  EXPECT_EQ(view.noticeClears, 3);
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(MainFrameLogicTest, DropActsOnlyOnOneFileAndKeepsItsName) {
  std::string lg5 = Log("contest.lg5", {"JA5XYZ"});
  // Two files or none load nothing, so the log still has no first call.
  EXPECT_EQ(logic.DropFiles({lg5, Log("b.lg8")}), OpenOutcome::kCancelled);
  EXPECT_EQ(logic.DropFiles({}), OpenOutcome::kCancelled);
  EXPECT_EQ(FirstCall(), "");
  ini.WriteInt("CW", "CWMSGCONTEST", 1);
  EXPECT_EQ(logic.DropFiles({lg5}), OpenOutcome::kOpened);
  // A dropped lg5 file keeps its name and is unmodified, whereas OpenLogFile would have renamed it
  // to contest.lg8 and marked it.
  EXPECT_EQ(doc.GetPathName(), lg5);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(FirstCall(), "JA5XYZ");
  EXPECT_EQ(view.cwReloads, 1);
}

TEST_F(MainFrameLogicTest, ModifiedLogIsAskedForBeforeItIsReplaced) {
  std::string other = Log("other.lg8", {"JA2BBB"});
  ModifiedLog();
  // Cancel: nothing is read, saved or renamed.
  box.Answer(IDCANCEL);
  // Each question uses up one queued answer, so the open and the drop need a Cancel each.
  EXPECT_EQ(logic.OpenLogFile(other), OpenOutcome::kCancelled);
  box.Answer(IDCANCEL);
  EXPECT_EQ(logic.DropFiles({other}), OpenOutcome::kCancelled);
  EXPECT_EQ(FirstCall(), "JA1ZZZ");
  EXPECT_EQ(doc.GetPathName(), dir.File("ja1.lg8"));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_FALSE(FileExists(dir.File("ja1.lg8")));
  ASSERT_EQ(box.shown().size(), 2u);
  EXPECT_EQ(box.shown()[0].text, J("ja1.lg8 への変更を保存しますか?"));
  // The low four bits hold the button set of a message box; the mask leaves the icon out of the
  // comparison.
  EXPECT_EQ(box.shown()[0].flags & 0xF, static_cast<unsigned>(MB_YESNOCANCEL));

  // No: replaced without saving.
  box.Answer(IDNO);
  EXPECT_EQ(logic.DropFiles({other}), OpenOutcome::kOpened);
  EXPECT_EQ(FirstCall(), "JA2BBB");
  EXPECT_FALSE(FileExists(dir.File("ja1.lg8")));

  // Yes: saved, then replaced.
  ModifiedLog();
  box.Answer(IDYES);
  EXPECT_EQ(logic.OpenLogFile(Log("third.lg8", {"JA3CCC"})), OpenOutcome::kOpened);
  EXPECT_EQ(FirstCall(), "JA3CCC");
  // The save goes to the old log's own name, before the new log takes its place.
  ASSERT_TRUE(FileExists(dir.File("ja1.lg8")));
}

TEST_F(MainFrameLogicTest, FailedOpenKeepsTheLogAndItsName) {
  ModifiedLog();
  // With the mark cleared no save question comes first, so the first box shown is the one about
  // the failed open.
  doc.SetModifiedFlag(false);
  WriteFileAtomic(dir.File("broken.lg8"), "\x05");
  std::string readOnly = Log("ro.lg8");
  chmod(readOnly.c_str(), 0444);
  EXPECT_EQ(logic.OpenLogFile(dir.File("missing.lg8")), OpenOutcome::kFailed);
  EXPECT_EQ(logic.OpenLogFile(dir.File("broken.lg8")), OpenOutcome::kFailed);
  if (geteuid() != 0) {  // root may write any file
    EXPECT_EQ(logic.OpenLogFile(readOnly), OpenOutcome::kFailed);
  }
  EXPECT_EQ(logic.DropFiles({dir.File("broken.lg8")}), OpenOutcome::kFailed);
  EXPECT_EQ(doc.GetPathName(), dir.File("ja1.lg8"));
  EXPECT_EQ(FirstCall(), "JA1ZZZ");
  ASSERT_GE(box.shown().size(), 2u);
  EXPECT_EQ(box.shown()[0].text,
            J("ﾌｧｲﾙｵｰﾌﾟﾝに失敗しました。\r(読取専用ﾌｧｲﾙの場合は属性を書込可能に変更してください)"));
}

TEST_F(MainFrameLogicTest, RefusedCloseKeepsTheModifiedMarkAndTheNextCloseAsks) {
  ModifiedLog();
  telnet.connections = 1;
  EXPECT_FALSE(logic.QueryClose());
  // One box only: the Telnet refusal comes before the save question, and a refused close must not
  // use up that question.
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, kTelnetRefusal);
  EXPECT_EQ(box.shown()[0].flags, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_TRUE(doc.IsModified());

  telnet.connections = 0;
  box.Clear();
  box.Answer(IDNO);
  EXPECT_TRUE(logic.QueryClose());
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, kSaveQuestion);
  EXPECT_EQ(box.shown()[0].flags, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_FALSE(doc.IsModified());
  logic.AfterClose();
  // Answering No clears the document's modified mark, yet AfterClose still records 1. The close
  // therefore has to remember the unsaved state apart from that mark. After a successful save the
  // same key is 0.
  EXPECT_EQ(ini.GetInt("CurrentData", "CloseDocMod", -1), 1);
}

TEST_F(MainFrameLogicTest, CloseSavesOnYesAndStaysWhenTheSaveFails) {
  ModifiedLog();
  // The writer reports failure without touching the disk. The close must then be refused, or the
  // QSOs would be lost.
  doc.SetFileWriter([](const std::string&, std::string_view) { return false; });
  box.Answer(IDYES);
  EXPECT_FALSE(logic.QueryClose());
  EXPECT_TRUE(doc.IsModified());

  doc.SetFileWriter([](const std::string& p, std::string_view d) { return WriteFileAtomic(p, d); });
  box.Clear();
  box.Answer(IDYES);
  EXPECT_TRUE(logic.QueryClose());
  EXPECT_TRUE(FileExists(dir.File("ja1.lg8")));
  logic.AfterClose();
  EXPECT_EQ(ini.GetInt("CurrentData", "CloseDocMod", -1), 0);

  // An unmodified log closes without a question.
  box.Clear();
  EXPECT_TRUE(logic.QueryClose());
  EXPECT_TRUE(box.shown().empty());
}

TEST(CopyData, OnlySResultsAct) {
  // The length is given because a plain literal would end at its first zero byte. All 13 bytes go
  // in: 8 of text, the zero and 4 of junk, and the reply stops at the zero.
  EXPECT_EQ(LookupReplyFromCopyData(std::string_view("S:JA1ZZZ\0junk", 13)), "S:JA1ZZZ");
  EXPECT_FALSE(LookupReplyFromCopyData("W:JA1ZZZ"));
  EXPECT_FALSE(LookupReplyFromCopyData("hello"));
  EXPECT_FALSE(LookupReplyFromCopyData(""));
  std::string longText = "S:" + std::string(600, 'A');
  // The limit of 256 includes the prefix: 602 characters go in and 256 come out.
  EXPECT_EQ(LookupReplyFromCopyData(longText)->size(), 256u);
}

TEST_F(MainFrameLogicTest, ToolTipsAndTitle) {
  EXPECT_EQ(logic.ToolTipText(frame_cmd::kCq), "CQ TEST DE QQ1QQQ TEST");
  ini.WriteString("CW", "MY", "TU $q");
  EXPECT_EQ(logic.ToolTipText(frame_cmd::kDe), "TU $q");
  EXPECT_EQ(logic.ToolTipText(frame_cmd::kSpeedToggle), J("速度100%へ変更"));
  EXPECT_EQ(logic.ToolTipText(frame_cmd::kAntennaSwitch), J("アンテナ切替が無効です"));
  EXPECT_EQ(logic.ToolTipText(12345), "");
  // Searching backwards from position 0 can match only there, so this tests how the title begins.
  EXPECT_EQ(logic.Title().rfind("quelbr.lg8   - ", 0), 0u);

  // The virtual rig's band comes from the settings and the band table.
  view.titleState.rigControlOn = true;
  view.titleState.activeRig = 1;
  ini.WriteInt("RIGCTL", "ChkVirRig1", 1);
  ini.WriteInt("RIGCTL", "FreqVirRig1", 6);
  const std::string tail = J("  Rig 1 ( rig指定無 ) 21MHz");
  const std::string title = logic.Title();
  // A title shorter than the tail would make the subtraction below wrap round, and substr would
  // throw instead of failing the test.
  ASSERT_GE(title.size(), tail.size());
  EXPECT_EQ(title.substr(title.size() - tail.size()), tail);
}

}  // namespace
}  // namespace qbx
