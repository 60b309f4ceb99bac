/*
 * Runs the help menu's commands against scripted fakes of the desktop opener, process starter,
 * message box and file dialog, so no program is launched. A table row sets up the settings and the
 * fakes' success, a command runs, and the test compares what was asked of the desktop with what
 * the operator was shown. The home page and contact mail functions are also called directly with
 * the same fakes. The about box texts and the version string are checked without the fixture.
 */
#include <gtest/gtest.h>

#include "app/AboutBox.h"
#include "app/ProgramAddresses.h"
#include "app/Version.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Cp932.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "support/TempFolder.h"
#include "view/EntryViewHelpCommands.h"

namespace qbx::test {
namespace {

// The members above "commands" must stay above it, because its initializer uses them and members
// are built in declaration order. The notepad mode is passed as a function, so a test can change
// the mode without building the commands again.
struct HelpCommandsFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedDesktopOpener opener;
  ScriptedProcessStarter starter;
  ScriptedMessageBox box;
  ScriptedFileDialog fileDialog;
  int notepadMode = 0;
  EntryViewHelpCommands commands{
      {ini, dir.path(), opener, starter, box, fileDialog, [this] { return notepadMode; }}};

  // Converts the CP932 message texts to UTF-8 so they compare with the literals in the tables.
  // Each call also checks that every box shown was a plain OK warning.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& s : box.shown()) {
      texts.push_back(Cp932ToUtf8(s.text));
      EXPECT_EQ(s.flags, MB_OK | MB_ICONEXCLAMATION);
    }
    return texts;
  }
  // Puts fresh values into the fakes the commands already use. The settings file, the notepad mode
  // and the file dialog's recorded requests are kept, so tests that need those changed must do it
  // themselves.
  void Reset() {
    opener = {};
    starter = {};
    box.Clear();
  }
};

TEST_F(HelpCommandsFixture, OpenInViewerByNotepadMode) {
  // The blank and the semicolon would show up any splitting or quoting of the path on its way to
  // the editor.
  const std::string path = dir.File("a b;c.txt");
  // Modes 0 and 3 open nothing and say nothing. Mode 1 starts the named editor, or the desktop's
  // program when none is named. Mode 2 goes to the desktop even when an editor is named.
  struct Case {
    int mode;
    std::string editor;  // [CurrentData] TextEditor
    bool succeed;
    std::vector<std::string> opened;
    int started;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {0, "", true, {}, 0, {}},
      {3, "", true, {}, 0, {}},
      {1, "/usr/bin/myeditor", true, {}, 1, {}},
      {1, "/usr/bin/myeditor", false, {}, 1, {"notepadの起動に失敗しました"}},
      {1, "", true, {path}, 0, {}},  // no editor named: the desktop's program for the file
      {1, "", false, {path}, 0, {"notepadの起動に失敗しました"}},
      {2, "/usr/bin/myeditor", true, {path}, 0, {}},
      {2, "", false, {path}, 0, {"拡張子関連付けAPの起動に失敗しました"}},
  };
  for (const Case& c : cases) {
    Reset();
    notepadMode = c.mode;
    ini.WriteString("CurrentData", "TextEditor", c.editor);
    // One flag can drive both fakes because a row tries only one of them: when the named editor
    // fails to start, the desktop is not tried in its place.
    opener.succeed = starter.succeed = c.succeed;
    commands.OpenInViewer(path);
    EXPECT_EQ(opener.opened, c.opened) << c.mode << c.editor;
    // This has to be an ASSERT, since started[0] is read below.
    ASSERT_EQ(static_cast<int>(starter.started.size()), c.started) << c.mode;
    if (c.started) {
      EXPECT_EQ(starter.started[0].program, c.editor);
      EXPECT_EQ(starter.started[0].args, std::vector<std::string>{path});  // one argument, as it is
    }
    EXPECT_EQ(Shown(), c.shown) << c.mode << c.editor << c.succeed;
  }
}

// The rows depend on their order, as the settings and the folder outlive Reset. "mail fails"
// expects an empty subject because the row before it cleared the call, "no help file" must precede
// the row that writes the file, and "help fails" needs that file to exist. A folder that fails to
// open shows no message.
TEST_F(HelpCommandsFixture, WebMailHelpFolderAndEditCommands) {
  struct Case {
    const char* name;
    int command;
    std::function<void()> prepare;
    bool succeed;
    std::vector<std::string> opened;
    std::vector<std::string> shown;
  };
  const std::string help = dir.File("QbxHelp.chm");
  const Case cases[] = {
      {"mail", help_cmd::kSendMail, [&] { ini.WriteString("MYLOC", "CALL", "JA1ZZZ"); }, true,
       {"mailto:?subject=JA1ZZZ"}, {}},
      {"mail no call", help_cmd::kSendMail, [&] { ini.WriteString("MYLOC", "CALL", ""); }, true,
       {"mailto:?subject="}, {}},
      {"mail fails", help_cmd::kSendMail, [] {}, false, {"mailto:?subject="}, {"メーラの起動に失敗しました"}},
      {"no help file", help_cmd::kHelpContents, [] {}, true, {}, {"HELPファイルの起動に失敗しました"}},
      {"help file any case", help_cmd::kHelpContents, [&] { dir.Write("QbxHelp.chm", "x"); }, true, {help}, {}},
      {"help fails", help_cmd::kHelpContents, [] {}, false, {help}, {"HELPファイルの起動に失敗しました"}},
      {"folder", help_cmd::kOpenProgramFolder, [] {}, false, {dir.path()}, {}},
      {"home page", help_cmd::kOpenHomePage, [] {}, true, {kHomePage}, {}},
      {"edit cancelled", help_cmd::kEditFileInNotepad, [] {}, true, {}, {}},
      {"edit", help_cmd::kEditFileInNotepad, [&] { fileDialog.Answer(dir.File("x y.md")); }, true,
       {dir.File("x y.md")}, {}},
      {"edit fails", help_cmd::kEditFileInNotepad, [&] { fileDialog.Answer(dir.File("x y.md")); }, false,
       {dir.File("x y.md")}, {"notepadの起動に失敗しました"}},
  };
  for (const Case& c : cases) {
    Reset();
    c.prepare();
    opener.succeed = c.succeed;
    // True means the command was recognised, not that it worked, so the failing rows expect it
    // too.
    EXPECT_TRUE(commands.OnCommand(c.command));
    EXPECT_EQ(opener.opened, c.opened) << c.name;
    EXPECT_EQ(Shown(), c.shown) << c.name;
  }
  // Requests pile up over the rows because Reset leaves the file dialog alone. Entry 0 comes from
  // "edit cancelled", the first row to ask for a file.
  ASSERT_FALSE(fileDialog.requests.empty());
  EXPECT_EQ(fileDialog.requests[0].title, J("読み込むnotepadファイルを指定してください"));
  EXPECT_FALSE(fileDialog.requests[0].save);
  // An id that is not one of the help commands is refused, so the caller can pass it on.
  EXPECT_FALSE(commands.OnCommand(33247));
}

TEST_F(HelpCommandsFixture, HomePageAddress) {
  struct Case {
    const char* stored;  // nullptr: no entry
    bool succeed;
    const char* opened;
    const char* kept;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {nullptr, true, kHomePage, kHomePage, {}},
      {"", true, kHomePage, kHomePage, {}},
      {"https://example.org/own", true, "https://example.org/own", "https://example.org/own", {}},
      {"https://example.org/own", false, "https://example.org/own", "https://example.org/own",
       {"QQ7QQQﾎｰﾑﾍﾟｰｼﾞを開けませんでした"}},
  };
  for (const Case& c : cases) {
    Reset();
    // Without this the address kept by the previous row would still be there, and the nullptr row
    // would not test a missing entry.
    ini.DeleteKey("URL", "QQ7QQQ");
    if (c.stored) ini.WriteString("URL", "QQ7QQQ", c.stored);
    opener.succeed = c.succeed;
    EXPECT_EQ(OpenHomePage(ini, opener, box), c.succeed);
    EXPECT_EQ(opener.opened, std::vector<std::string>{c.opened});
    // The fallback "none" differs from every expected address, so this proves that the default
    // address was written to the settings when the entry was missing or empty. A failed opening
    // leaves a stored address as it was.
    EXPECT_EQ(ini.GetString("URL", "QQ7QQQ", "none"), c.kept);
    EXPECT_EQ(Shown(), c.shown);
  }
  Reset();
  opener.succeed = false;
  EXPECT_FALSE(OpenContactMail(opener, box));
  EXPECT_EQ(opener.opened, std::vector<std::string>{std::string("mailto:") + kContactMail});
  EXPECT_EQ(Shown(), std::vector<std::string>{"mailを開けませんでした"});
}

TEST(AboutBoxTest, Texts) {
  TempFolder dir;
  IniStore ini{dir.File("contest.ini")};
  // Only the first number is followed by a dot; the other two are joined, so 2, 3, 1 gives "2.31".
  EXPECT_EQ(FormatProgramVersion(2, 3, 1), "2.31");
  AboutBoxTexts t = MakeAboutBoxTexts(ini, FormatProgramVersion(2, 3, 1), "No DXCC.md file", ini.Path());
  EXPECT_EQ(t.version, "QUELBRIX Version 2.31");
  EXPECT_EQ(t.dxcc, "No DXCC.md file");
  // The system name is read from OSName in the settings, and this text stands in when there is
  // none. The settings line shows the file name without its folder.
  EXPECT_EQ(t.os, "Unknown OS");
  EXPECT_EQ(t.settings, "contest.ini");
  ini.WriteString("OS", "OSName", "Linux 6.1");
  t = MakeAboutBoxTexts(ini, GetProgramVersion(), "DXCC.md VER20230502", dir.File("quelbrix1.ini"));
  EXPECT_EQ(t.os, "Linux 6.1");
  EXPECT_EQ(t.settings, "quelbrix1.ini");
  // This build's version comes from the project's version numbers, as the frame title's does.
  EXPECT_EQ(std::string(ProgramVersion()).rfind("Quelbrix " + GetProgramVersion().substr(0, 3), 0), 0u);
}

}  // namespace
}  // namespace qbx::test
