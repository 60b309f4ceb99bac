// Running korvemat from the program: the library copy, the command, and the exit codes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "fakes/ScriptedProcessRunner.h"
#include "logio/HamlogLink.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Exercises RunHamlogTool with a scripted process runner and a host that records window, captions
// and messages, so no process starts. Each test puts the library and the database into temporary
// folders, or leaves one out, then checks the result, 1 for success and 0 otherwise, together with
// the messages and the request handed to the runner. When a check before the start fails, as with
// a missing database, the runner must get no request.
struct RecordingHost : IHamlogToolHost {
  std::vector<std::string> messages;
  std::vector<std::string> captions;
  int shown = 0;
  void ShowProgressWindow() override { ++shown; }
  void SetProgressCaption(const std::string& text) override { captions.push_back(text); }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
};

struct LinkFixture {
  TempFolder program, data;
  ScriptedProcessRunner runner;
  RecordingHost host;
  // The context points at the runner and host of this fixture, so it must not outlive it; a test
  // that needs another tool folder changes its own copy.
  HamlogToolContext Context() { return {program.path(), "/opt/quelbrix/bin", &runner, &host}; }
};

TEST(HamlogLink, DatabaseMissingStopsBeforeKorvemat) {
  LinkFixture f;
  // The library is in place, so the missing database alone stops the run; the progress window is
  // shown once even so.
  f.program.Write("Hamlog50.dll", "lib");
  EXPECT_EQ(RunHamlogTool(f.Context(), f.data.File("nowhere.hdb"), f.program.File("hldat.csv")), 0);
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.host.messages[0], J("Hamlogのhdbデータが見つかりません。\r\n「設定」ボタンを\r\n押してファイルを指定してください"));
  EXPECT_TRUE(f.runner.requests().empty());
  EXPECT_EQ(f.host.shown, 1);
}

TEST(HamlogLink, CommandLineAndExitCodes) {
  struct Case {
    int exitCode;  // -1: the program cannot be started
    int result;
    const char* message;  // UTF-8, "" none
  } cases[] = {
      {1, 1, ""},
      {2, 0, "korvemat.exeの引数が不足しています"},
      {3, 0, "Hamlog50.dllが読み込めませんでした\r\nhamlogのフォルダーからquelbrixのフォルダーにHamlog50.dllをコピーしてください"},
      {4, 0, "Hamlog50.dll のバージョンが5.03よりも古い"},
      {5, 0, "HAMLOG.HDBをオープンできませんでした"},
      {6, 0, "CSV出力ファイルをオープンできませんでした"},
      {7, 0, "korvemat.exeのその他エラー"},
      {0, 0, "korvemat.exeのその他エラー"},
      {-1, 0, "korvemat.exeの起動に失敗しました"},
  };
  // 1 is the one exit code here that means success: 0, the usual sign of success, ends in the same
  // general error as 7. A failed start also leaves a caption and a request behind, so those checks
  // hold for -1 too.
  for (const Case& c : cases) {
    LinkFixture f;
    f.program.Write("Hamlog50.dll", "lib");
    f.data.Write("hamlog.hdb", "db");
    if (c.exitCode < 0) f.runner.FailToStart();
    else f.runner.Answer(c.exitCode);
    EXPECT_EQ(RunHamlogTool(f.Context(), f.data.File("hamlog.hdb"), f.program.File("hldat.csv")), c.result) << c.exitCode;
    EXPECT_EQ(f.host.messages, *c.message ? std::vector<std::string>{J(c.message)} : std::vector<std::string>{})
        << c.exitCode;
    EXPECT_EQ(f.host.captions, std::vector<std::string>{J("HAMLOGからデータを抽出中")});
    const std::vector<ProcessRequest> requests = f.runner.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].program, "/opt/quelbrix/bin/korvemat");
    EXPECT_EQ(requests[0].arguments,
              (std::vector<std::string>{f.data.File("hamlog.hdb"), f.program.File("hldat.csv"), "1"}));
    // The library by its full path; where the system looks for libraries is left alone.
    EXPECT_EQ(requests[0].environment,
              std::vector<std::string>{"QUELBRIX_HAMLOG_LIBRARY=" + f.program.File("Hamlog50.dll")});
  }
}

TEST(HamlogLink, LibraryFoundBesideTheDatabaseIsCopiedAndUsed) {
  LinkFixture f;
  f.data.Write("hamlog.hdb", "db");
  // The name is matched without regard to case, and the copy gets the spelling Hamlog50.dll in the
  // program folder.
  f.data.Write("hamlog50.DLL", "the library");
  f.runner.Answer(1);
  EXPECT_EQ(RunHamlogTool(f.Context(), f.data.File("hamlog.hdb"), f.program.File("hldat.csv")), 1);
  EXPECT_EQ(ReadWholeFile(f.program.File("Hamlog50.dll")).value_or(""), "the library");
  EXPECT_EQ(f.runner.requests().size(), 1u);
  EXPECT_TRUE(f.host.messages.empty());
}

// The copy found under another spelling is handed over by its own name.
TEST(HamlogLink, LibraryCopyOfAnotherSpellingIsNamedAsItIs) {
  LinkFixture f;
  f.program.Write("hamlog50.DLL", "lib");
  f.data.Write("hamlog.hdb", "db");
  f.runner.Answer(1);
  EXPECT_EQ(RunHamlogTool(f.Context(), f.data.File("hamlog.hdb"), f.program.File("hldat.csv")), 1);
  ASSERT_EQ(f.runner.requests().size(), 1u);
  // Where the file system tells case apart, a path with the usual spelling would not open this
  // file.
  EXPECT_EQ(f.runner.requests()[0].environment,
            std::vector<std::string>{"QUELBRIX_HAMLOG_LIBRARY=" + f.program.File("hamlog50.DLL")});
}

// korvemat in a folder another user may write is not run; the message says why.
TEST(HamlogLink, ToolInAFolderAnyoneMayWriteIsNotRun) {
  LinkFixture f;
  TempFolder tools;
  tools.Write("korvemat", "#!/bin/sh\n");
  // Tool, library and database are all present, so the mode of the folder is the one thing that
  // can keep korvemat from running.
  ASSERT_EQ(::chmod(tools.path().c_str(), 0777), 0);
  f.program.Write("Hamlog50.dll", "lib");
  f.data.Write("hamlog.hdb", "db");
  HamlogToolContext context = f.Context();
  context.toolFolder = tools.path();
  EXPECT_EQ(RunHamlogTool(context, f.data.File("hamlog.hdb"), f.program.File("hldat.csv")), 0);
  EXPECT_TRUE(f.runner.requests().empty());
  EXPECT_EQ(f.host.messages,
            std::vector<std::string>{J("korvemat.exeの起動に失敗しました\r\n" + tools.path() + " はだれでも書き込めます")});
}

TEST(HamlogLink, LibraryNowhere) {
  LinkFixture f;
  f.data.Write("hamlog.hdb", "db");
  EXPECT_EQ(RunHamlogTool(f.Context(), f.data.File("hamlog.hdb"), f.program.File("hldat.csv")), 0);
  EXPECT_EQ(f.host.messages,
            std::vector<std::string>{J("Hamlog50.dllが見つかりません。HamlogのフォルダーからQuelbrixのフォルダーに手動でコピーしてください")});
  EXPECT_TRUE(f.runner.requests().empty());
  // The search gives 0 as well when called by itself: neither the program folder nor the folder of
  // the database holds a copy.
  EXPECT_EQ(FindHamlogDll(f.program.path(), f.data.File("hamlog.hdb")), 0);
}

}  // namespace
}  // namespace qbx
