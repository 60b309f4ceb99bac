// The partial check as the program carries it: its settings in the settings file, the menu
// and popup commands, and the dupe check answering the view's partial-check questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "fakes/MemoryLogDocument.h"
#include "fakes/RecordingPartialWindow.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"
#include "view/PartialCheckView.h"
#include "view/LogDupeCheck.h"

namespace qbx {
namespace {

TEST(IniPartialCheckSettings, ReadsAndWritesTheSettingsFile) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  IniPartialCheckSettings settings(ini, dir.path(), nullptr);
  // Without the keys: the catalogue's defaults, the built-in file in the program folder.
  EXPECT_EQ(settings.PckSameDatDel(), 1);
  EXPECT_EQ(settings.RememberedFile(), dir.File("quelbrix.pck"));
  EXPECT_EQ(settings.SaveFolder(), "");
  EXPECT_EQ(settings.WindowPart(), 0);

  struct Case { const char* stored; std::string remembered; };
  const Case cases[] = {
      {"plist.pck", dir.File("plist.pck")},  // a bare name lies in the program folder
      {"/data/contest/a.pck", "/data/contest/a.pck"},
  };
  for (const Case& c : cases) {
    ini.WriteString("Partial", "Filename", c.stored);
    EXPECT_EQ(settings.RememberedFile(), c.remembered) << c.stored;
  }

  // Paths are stored as CP932 and come back as they were given.
  const std::string path = "/data/パーシャル/局.pck";
  settings.SetRememberedFile(path);
  EXPECT_EQ(ini.GetString("Partial", "Filename", ""), Utf8ToCp932(path));
  EXPECT_EQ(settings.RememberedFile(), path);
  settings.SetSaveFolder("/data/パーシャル");
  EXPECT_EQ(settings.SaveFolder(), "/data/パーシャル");
  settings.SetWindowPart(1);
  EXPECT_EQ(ini.GetInt("Window", "part", 0), 1);
  ini.WriteInt("CurrentData", "PckSameDatDel", 0);
  EXPECT_EQ(settings.PckSameDatDel(), 0);
}

class PartialCommandsTest : public ::testing::Test {
 protected:
  PartialCommandsTest() : settings(ini, dir.path(), nullptr) {
    PartialCommandLinks links;
    links.callText = [] { return std::string("JA1AB"); };
    links.programFolder = dir.path();
    links.syncLog = [this] { ++syncs; };
    commands = std::make_unique<PartialCheckCommands>(check, std::move(links));
  }
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  IniPartialCheckSettings settings;
  RecordingPartialWindow window;
  ScriptedFileDialog files;
  DefaultPartialMergeDialog mergeDialog;
  ScriptedMessageBox box;
  PartialCheck check{window, files, mergeDialog, settings, box};
  std::unique_ptr<PartialCheckCommands> commands;
  int syncs = 0;
};

TEST_F(PartialCommandsTest, EachCommandReachesItsOperation) {
  // Every file dialog is cancelled: the title shows which operation ran.
  struct Case { int command; const char* dialogTitle; };
  const Case cases[] = {
      {partial_cmd::kShowPartial, "新規読込するパーシャルチェックファイルを指定してください"},
      {partial_cmd::kFileLoad, "新規読込するパーシャルチェックファイルを指定してください"},
      {partial_cmd::kFileAdd, "追加するパーシャルチェックファイルを指定してください"},
      {partial_cmd::kSaveData, "記録するパーシャルチェックのファイル名を指定してください"},
      {partial_cmd::kAddLogToFile, "現データを追加するパーシャルチェックのファイル名を指定してください"},
  };
  for (const Case& c : cases) {
    files.requests.clear();
    ini.WriteInt("Window", "part", 0);  // so the open commands ask for a file
    EXPECT_TRUE(commands->OnCommand(c.command)) << c.command;
    ASSERT_EQ(files.requests.size(), 1u) << c.command;
    EXPECT_EQ(Cp932ToUtf8(files.requests[0].title), c.dialogTitle) << c.command;
  }
  EXPECT_EQ(syncs, 1);  // the merge reads the log as it is now
  EXPECT_FALSE(commands->OnCommand(32839));  // not a partial-check command
}

TEST_F(PartialCommandsTest, PopupEditsAndTheRightClickAddOnTheLoadedFile) {
  dir.Write("a.pck", "JA1ABC 13\r\nJA1ABC/1\r\nJA1ABC 14\r\nK1A\r\n");
  dir.Write("b.pck", "W1AW\r\n");
  // Before the window has been opened every popup edit does nothing.
  files.Answer(dir.File("a.pck"));
  EXPECT_TRUE(commands->OnCommand(partial_cmd::kDeletePortables));
  EXPECT_TRUE(files.requests.empty());

  ASSERT_TRUE(commands->OnCommand(partial_cmd::kFileLoad));
  ASSERT_EQ(check.List().size(), 4u);
  ASSERT_FALSE(window.rows.empty());  // searched for the Call box text

  struct Case { int command; std::size_t count; };
  const Case cases[] = {
      {partial_cmd::kDeletePortables, 3},  // JA1ABC/1 goes
      {partial_cmd::kDxOnly, 1},           // K1A
      {partial_cmd::kAll, 4},              // the remembered file again
      {partial_cmd::kMergeDupes, 3},
      {partial_cmd::kDeleteDupes, 3},
      {partial_cmd::kJaOnly, 2},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(commands->OnCommand(c.command)) << c.command;
    EXPECT_EQ(check.List().size(), c.count) << c.command;
  }

  // The right click on the partial-check box adds a file.
  files.Answer(dir.File("b.pck"));
  EXPECT_EQ(commands->OnAddPartialFile(), 1);
  EXPECT_EQ(check.List().size(), 3u);
  EXPECT_EQ(Cp932ToUtf8(files.requests.back().title), "追加するパーシャルチェックファイルを指定してください");
  EXPECT_TRUE(box.shown().empty());
}

TEST(LogDupeCheckPartial, AnswersThroughTheAttachedPartialCheck) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  PartialSearchSettings search;
  search.currentBand = kBand7;
  IniPartialCheckSettings settings(ini, dir.path(), [&] { return search; });
  RecordingPartialWindow window;
  ScriptedFileDialog files;
  DefaultPartialMergeDialog mergeDialog;
  ScriptedMessageBox box;
  PartialCheck check(window, files, mergeDialog, settings, box);
  MemoryLogDocument doc;
  ManualClock clock;
  LogDupeCheck dupe(doc, clock, box, [] { return DupeSettings{}; });

  // Without a partial check (or without its window) it answers as the null check.
  EXPECT_EQ(dupe.IsPartialWindowOpen(), 0);
  EXPECT_FALSE(dupe.SelectedPartialRow().has_value());
  dupe.AttachPartial(&check);
  dupe.StartPartialSearch("JA1AB");
  EXPECT_EQ(dupe.IsPartialWindowOpen(), 0);
  EXPECT_TRUE(window.rows.empty());

  dir.Write("a.pck", "JA1ABC 13\r\n");
  files.Answer(dir.File("a.pck"));
  check.OpenPartialCheckFile(1, "");
  ASSERT_EQ(dupe.IsPartialWindowOpen(), 1);

  // A QSO logged after the file was opened is seen by the next search.
  CQsoData q;
  q.SetCall("JA1ABC");
  q.SetBand(kBand7);
  q.SetMode(kModeCW);
  q.SetRcvd("59913M");
  doc.log.push_back(q);
  dupe.StartPartialSearch("JA1AB");
  ASSERT_EQ(window.rows.size(), 2u);
  EXPECT_EQ(window.rows[0].mark, " *");
  EXPECT_EQ(window.rows[0].call, "JA1ABC");

  window.SelectRow(1);
  const std::optional<PartialPick> pick = dupe.SelectedPartialRow();
  ASSERT_TRUE(pick.has_value());
  EXPECT_EQ(pick->call, "JA1ABC");
  EXPECT_EQ(pick->exchange, "13");

  dupe.FillPartialListByExchange("5991");
  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].call, "JA1ABC");
}

}  // namespace
}  // namespace qbx
