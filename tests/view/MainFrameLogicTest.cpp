#include "view/MainFrameLogic.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"

namespace qbx {
namespace {

// A log document that remembers what the frame did to it. A file "holds a log" when it
// starts with "LOG".
class FakeDocument : public IFrameDocument {
 public:
  bool IsModified() const override { return modified; }
  void SetModified(bool m) override { modified = m; }
  std::string PathName() const override { return path; }
  std::string Title() const override { return path.empty() ? "quelbr.lg8" : FileNameOf(path); }
  void SetPathName(const std::string& p, bool addToRecent) override {
    path = p;
    addedToRecent = addToRecent;
  }
  bool LoadFile(const std::string& p, std::string& error) override {
    auto text = ReadWholeFile(p);
    if (!text || text->compare(0, 3, "LOG") != 0) {
      error = "Unexpected file format.";
      return false;
    }
    contents = *text;
    modified = false;
    ++loads;
    return true;
  }
  bool SaveToFile() override { return Save(); }
  bool SaveFromView() override { return Save(); }
  void NewLog() override {
    contents.clear();
    path = "quelbr.lg8";
    modified = false;
  }
  bool Save() {
    ++saves;
    if (!saveWorks) return false;
    modified = false;
    return true;
  }

  bool modified = false;
  std::string path = "/logs/ja1.lg8";
  bool addedToRecent = false;
  std::string contents = "QSOS";
  int loads = 0;
  int saves = 0;
  bool saveWorks = true;
};

class FakeTelnet : public ITelnetStatus {
 public:
  int ConnectedCount() const override { return connections; }
  int connections = 0;
};

class RecordingView : public IFrameView {
 public:
  void OnInitialUpdate() override { ++initialUpdates; }
  void LoadCwMessageFile() override { ++cwReloads; }
  void ShutDown() override { ++shutDowns; }
  int initialUpdates = 0;
  int cwReloads = 0;
  int shutDowns = 0;
};

const std::string kSaveQuestion = J(
    "データが追加または修正されたのに保存されていません。\r\n保存しないとデータが失われます！！\r\n保存しますか？");
const std::string kTelnetRefusal =
    J("Telnetが接続されたままです。\r\nBYEまたは切断(QUIT)を送信して切断してください。");

class MainFrameLogicTest : public ::testing::Test {
 protected:
  MainFrameLogicTest() : ini(dir.File("quelbrix.ini")), logic(ini, doc, view, telnet, box) {}
  std::string Log(const std::string& name, const std::string& body = "LOG1") {
    WriteFileAtomic(dir.File(name), body);
    return dir.File(name);
  }

  TempFolder dir;
  IniStore ini;
  FakeDocument doc;
  RecordingView view;
  FakeTelnet telnet;
  ScriptedMessageBox box;
  MainFrameLogic logic;
};

TEST_F(MainFrameLogicTest, OpenNamesTemporaryCopiesAndOlderVersions) {
  struct Case { const char* file; const char* name; bool modified; bool recent; };
  const Case cases[] = {
      {"temp-3.lg8", "qbx_temp-3.lg8", true, false},
      {"temp.lg8", "qbx_temp.lg8", true, false},
      {"temp.lg5", "qbx_temp.lg8", true, false},
      {"temperature.lg8", "temperature.lg8", false, true},
      {"contest.lg5", "contest.lg8", true, false},
      {"old.lg3", "old.lg8", true, false},
  };
  for (const Case& c : cases) {
    std::string path = Log(c.file);
    ASSERT_EQ(logic.OpenLogFile(path), OpenOutcome::kOpened) << c.file;
    EXPECT_EQ(doc.path, dir.File(c.name)) << c.file;
    EXPECT_EQ(doc.modified, c.modified) << c.file;
    EXPECT_EQ(doc.addedToRecent, c.recent) << c.file;
    doc.modified = false;  // no save question for the next case
  }
  EXPECT_EQ(Cp932ToUtf8(ini.GetString("Fpath", "QBXLog")), dir.path());
  EXPECT_EQ(view.initialUpdates, 6);
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(MainFrameLogicTest, DropActsOnlyOnOneFileAndKeepsItsName) {
  std::string lg5 = Log("contest.lg5");
  EXPECT_EQ(logic.DropFiles({lg5, Log("b.lg8")}), OpenOutcome::kCancelled);
  EXPECT_EQ(doc.loads, 0);
  EXPECT_EQ(logic.DropFiles({}), OpenOutcome::kCancelled);
  EXPECT_EQ(logic.DropFiles({lg5}), OpenOutcome::kOpened);
  EXPECT_EQ(doc.path, lg5);
  EXPECT_TRUE(doc.addedToRecent);
  EXPECT_EQ(view.initialUpdates, 1);
}

TEST_F(MainFrameLogicTest, ModifiedLogIsAskedForBeforeItIsReplaced) {
  std::string other = Log("other.lg8", "LOG2");
  doc.modified = true;
  // Cancel: nothing is read, saved or renamed.
  box.Answer(IDCANCEL);
  EXPECT_EQ(logic.OpenLogFile(other), OpenOutcome::kCancelled);
  box.Answer(IDCANCEL);
  EXPECT_EQ(logic.DropFiles({other}), OpenOutcome::kCancelled);
  EXPECT_EQ(doc.contents, "QSOS");
  EXPECT_EQ(doc.path, "/logs/ja1.lg8");
  EXPECT_TRUE(doc.modified);
  EXPECT_EQ(doc.saves, 0);
  ASSERT_EQ(box.shown().size(), 2u);
  EXPECT_EQ(box.shown()[0].text, "Save changes to ja1.lg8?");
  EXPECT_EQ(box.shown()[0].flags & 0xF, static_cast<unsigned>(MB_YESNOCANCEL));

  // Yes with a save that fails: the log stays.
  doc.saveWorks = false;
  box.Answer(IDYES);
  EXPECT_EQ(logic.DropFiles({other}), OpenOutcome::kCancelled);
  EXPECT_EQ(doc.contents, "QSOS");

  // Yes: saved, then replaced.
  doc.saveWorks = true;
  box.Answer(IDYES);
  EXPECT_EQ(logic.OpenLogFile(other), OpenOutcome::kOpened);
  EXPECT_EQ(doc.saves, 2);
  EXPECT_EQ(doc.contents, "LOG2");

  // No: replaced without saving.
  doc.modified = true;
  box.Answer(IDNO);
  EXPECT_EQ(logic.DropFiles({Log("third.lg8", "LOG3")}), OpenOutcome::kOpened);
  EXPECT_EQ(doc.saves, 2);
  EXPECT_EQ(doc.contents, "LOG3");
}

TEST_F(MainFrameLogicTest, FailedOpenKeepsTheLogAndItsName) {
  std::string broken = Log("broken.lg8", "XXXX");
  std::string readOnly = Log("ro.lg8");
  chmod(readOnly.c_str(), 0444);
  const bool root = geteuid() == 0;  // root may write anything
  EXPECT_EQ(logic.OpenLogFile(dir.File("missing.lg8")), OpenOutcome::kFailed);
  EXPECT_EQ(logic.OpenLogFile(broken), OpenOutcome::kFailed);
  if (!root) EXPECT_EQ(logic.OpenLogFile(readOnly), OpenOutcome::kFailed);
  EXPECT_EQ(logic.DropFiles({broken}), OpenOutcome::kFailed);
  EXPECT_EQ(doc.path, "/logs/ja1.lg8");
  EXPECT_EQ(doc.contents, "QSOS");
  EXPECT_EQ(view.initialUpdates, 0);
  ASSERT_GE(box.shown().size(), 2u);
  EXPECT_EQ(box.shown()[0].text,
            J("ﾌｧｲﾙｵｰﾌﾟﾝに失敗しました。\r(読取専用ﾌｧｲﾙの場合は属性を書込可能に変更してください)"));
  EXPECT_EQ(box.shown()[1].text, "Unexpected file format.");
}

TEST_F(MainFrameLogicTest, RefusedCloseKeepsTheModifiedMarkAndTheNextCloseAsks) {
  doc.modified = true;
  telnet.connections = 1;
  EXPECT_FALSE(logic.QueryClose());
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, kTelnetRefusal);
  EXPECT_EQ(box.shown()[0].flags, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_TRUE(doc.modified);

  telnet.connections = 0;
  box.Clear();
  box.Answer(IDNO);
  EXPECT_TRUE(logic.QueryClose());
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, kSaveQuestion);
  EXPECT_FALSE(doc.modified);
  logic.AfterClose();
  EXPECT_EQ(ini.GetInt("CurrentData", "CloseDocMod", -1), 1);
}

TEST_F(MainFrameLogicTest, CloseSavesOnYesAndStaysWhenTheSaveFails) {
  doc.modified = true;
  doc.saveWorks = false;
  box.Answer(IDYES);
  EXPECT_FALSE(logic.QueryClose());
  EXPECT_TRUE(doc.modified);

  doc.saveWorks = true;
  box.Answer(IDYES);
  EXPECT_TRUE(logic.QueryClose());
  EXPECT_EQ(doc.saves, 2);
  logic.AfterClose();
  EXPECT_EQ(ini.GetInt("CurrentData", "CloseDocMod", -1), 0);

  // An unmodified log closes without a question.
  box.Clear();
  EXPECT_TRUE(logic.QueryClose());
  EXPECT_TRUE(box.shown().empty());
}

TEST(SaveLogNow, WarnsWhenTheLogHasNoNameOfItsOwn) {
  ScriptedMessageBox box;
  FakeDocument doc;
  struct Case { const char* path; int afterQso; const char* warning; };
  const Case cases[] = {
      {"", 0, "ファイル名が指定されていません。quelbr.lg8で保存されます。"},
      {"/x/quelbr.lg8", 1,
       "1局入力ごとに上書き保存する設定がされていますが、ファイル名が指定されていません。"
       "quelbr.lg8で保存されます。"},
      {"/x/ja1.lg8", 1, nullptr},
  };
  for (const Case& c : cases) {
    box.Clear();
    doc.path = c.path;
    EXPECT_TRUE(SaveLogNow(doc, box, c.afterQso));
    if (c.warning) {
      ASSERT_EQ(box.shown().size(), 1u) << c.path;
      EXPECT_EQ(box.shown()[0].text, J(c.warning));
    } else {
      EXPECT_TRUE(box.shown().empty());
    }
  }
  EXPECT_EQ(doc.saves, 3);
}

TEST(CopyData, OnlySResultsAct) {
  EXPECT_EQ(LookupReplyFromCopyData(std::string_view("S:JA1ZZZ\0junk", 13)), "S:JA1ZZZ");
  EXPECT_FALSE(LookupReplyFromCopyData("W:JA1ZZZ"));
  EXPECT_FALSE(LookupReplyFromCopyData("hello"));
  EXPECT_FALSE(LookupReplyFromCopyData(""));
  std::string longText = "S:" + std::string(600, 'A');
  EXPECT_EQ(LookupReplyFromCopyData(longText)->size(), 256u);
}

TEST_F(MainFrameLogicTest, ToolTipsComeFromTheCwSettings) {
  EXPECT_EQ(logic.ToolTipText(frame_cmd::kCq), "CQ TEST DE QQ1QQQ TEST");
  ini.WriteString("CW", "MY", "TU $q");
  EXPECT_EQ(logic.ToolTipText(frame_cmd::kDe), "TU $q");
  EXPECT_EQ(logic.ToolTipText(frame_cmd::kSpeedToggle), J("速度100%へ変更"));
  EXPECT_EQ(logic.ToolTipText(frame_cmd::kAntennaSwitch), J("アンテナ切替が無効です"));
  EXPECT_EQ(logic.ToolTipText(12345), "");
}

}  // namespace
}  // namespace qbx
