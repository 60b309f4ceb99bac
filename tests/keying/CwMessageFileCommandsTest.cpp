// The CW settings' open and save of the operator's .cw files: the file dialog's request, the
// fields read or written, the folder kept, the failure messages, cancel.
#include <gtest/gtest.h>

#include "fakes/ScriptedFileDialog.h"
#include "keying/CwMessageFileCommands.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Drives the commands that read and write a message file through a FileCommandEnv built from
// fakes: a scripted dialog supplies the path, a scripted box collects messages, a lambda counts
// beeps, and a real INI store lives in a temporary folder. A test queues an answer before each
// command, then examines the recorded request, the fields and the stored folder. The fixture's ini
// takes its path from dir, so dir must stay declared before it.
struct CwFileCommands : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  int beeps = 0;
  FileCommandEnv env = MakeEnv();

  FileCommandEnv MakeEnv() {
    FileCommandEnv e;
    e.ini = &ini;
    e.dialog = &dialog;
    e.box = &box;
    e.beep = [this] { ++beeps; };
    e.logPath = [this] { return dir.File("contest.lg8"); };
    return e;
  }
  static CwFileLines Fields(const std::string& prefix) {
    CwFileLines f;
    for (std::size_t n = 0; n < f.size(); ++n) f[n] = prefix + std::to_string(n + 1);
    return f;
  }
};

TEST_F(CwFileCommands, SaveThenOpenRestoresTheFieldsAndBothStartInTheFolderOfTheLastFile) {
  ASSERT_TRUE(MakeFolder(dir.File("msgs")));
  dialog.Answer(dir.File("msgs/run.cw"));
  ASSERT_TRUE(WriteCwMessageFile(env, Fields("S")));
  ASSERT_EQ(dialog.requests.size(), 1u);
  const FileDialogRequest& save = dialog.requests[0];
  EXPECT_TRUE(save.save);
  EXPECT_TRUE(save.overwritePrompt);
  EXPECT_EQ(save.defaultExt, "cw");
  // The proposal comes from the log path: contest.lg8 loses its folder and extension.
  EXPECT_EQ(save.proposedName, "contest");
  EXPECT_EQ(save.title, J("CWメッセージ保存のファイル名を入力してください"));
  EXPECT_EQ(save.filter, "CW data file(*.cw)|*.cw|All Files(*.*)|*.*||");
  const std::optional<std::string> bytes = ReadWholeFile(dir.File("msgs/run.cw"));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(0, 8), "S1\r\nS2\r\n");

  // The fields start with other texts, so equality with the S texts can come only from the file.
  CwFileLines fields = Fields("D");
  dialog.Answer(dir.File("msgs/run.cw"));
  ASSERT_TRUE(ReadCwMessageFile(env, fields));
  EXPECT_EQ(fields, Fields("S"));
  const FileDialogRequest& open = dialog.requests[1];
  EXPECT_FALSE(open.save);
  EXPECT_EQ(open.proposedName, "*.cw");
  EXPECT_EQ(open.title, J("読み込むCWメッセージファイルを指定してください"));
  // Saving kept the folder of run.cw, with its trailing slash and without the file name, and the
  // open request starts there.
  EXPECT_EQ(open.initialFolder, dir.File("msgs/"));
  EXPECT_EQ(ini.GetString("Fpath", "CWMSG"), dir.File("msgs/"));
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(CwFileCommands, CancelOrAFileThatCannotBeOpenedLeavesTheFieldsAsTheyWere) {
  CwFileLines fields = Fields("D");
  dialog.Answer(std::nullopt);
  EXPECT_FALSE(ReadCwMessageFile(env, fields));
  dialog.Answer(std::nullopt);
  EXPECT_FALSE(WriteCwMessageFile(env, fields));
  EXPECT_TRUE(box.shown().empty());

  // From here the dialog returns a path but opening it fails: a missing file for reading, a
  // missing folder for writing.
  dialog.Answer(dir.File("missing.cw"));
  EXPECT_FALSE(ReadCwMessageFile(env, fields));
  EXPECT_EQ(fields, Fields("D"));
  dialog.Answer(dir.File("no-such-folder/out.cw"));
  EXPECT_FALSE(WriteCwMessageFile(env, fields));
  ASSERT_EQ(box.shown().size(), 2u);
  // rfind from position 0 is a prefix test, so whatever follows the number is left open.
  EXPECT_EQ(box.shown()[0].text.rfind(J("fileが開けません11"), 0), 0u);
  EXPECT_EQ(box.shown()[1].text.rfind(J("fileが開けません10"), 0), 0u);
  EXPECT_EQ(beeps, 2);
  // The failed commands stored no folder, although the dialog had returned paths.
  EXPECT_EQ(ini.GetString("Fpath", "CWMSG"), "");
}

}  // namespace
}  // namespace qbx
