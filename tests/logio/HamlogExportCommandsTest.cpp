// The Hamlog-family export commands without windows: the dialog switches of each format, the
// keys stored at their moments, the QSOs written (all, or the selected rows), korvemat run
// only for past data of a log with QSOs, and the open-failure messages.
#include <gtest/gtest.h>

#include <thread>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "fakes/ScriptedFileDialog.h"
#include "fakes/ScriptedProcessRunner.h"
#include "logio/HamlogCommands.h"
#include "logio/HamlogWorker.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Runs the Hamlog export commands against fakes: a command shows the output dialog, asks for a
// file name, stores keys and writes the QSOs, and the outcome is read from the ini store, the
// recording fakes and the written file. FakeOutputDialog copies the values before edit changes
// them, so seen holds what the command offered. Answers for the dialogs and the runner have to be
// set before the command is called. The CSV export finishes in the worker frame, so its tests call
// RunUntilFinished before they look at the file; the older formats are done when OnCommand
// returns.
class FakeOutputDialog : public IHamlogOutputDialog {
 public:
  bool Run(const HamlogDialogSwitches& switches, HamlogDialogValues& values) override {
    shown.push_back(switches);
    seen.push_back(values);
    if (edit) edit(values);
    return ok;
  }
  bool ok = true;
  std::function<void(HamlogDialogValues&)> edit;
  std::vector<HamlogDialogSwitches> shown;
  std::vector<HamlogDialogValues> seen;
};

CQsoData Qso(const char* call) {
  CQsoData q;
  q.SetCall(call);
  q.SetMode(kModeCW);
  q.SetBand(kBand7);
  q.SetTime(test::LocalAt(2024, 5, 3, 12, 34));
  q.SetSent("599100");
  q.SetRcvd("599200");
  return q;
}

// Members are built in the order they are declared: folder leads because ini and commands take
// paths from it, and frame stands before commands, which receives it.
struct Fixture {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ManualClock clock{0};
  ScriptedProcessRunner runner;
  TestMessageQueue queue;
  HamlogWorkerFrame frame{queue, box, nullptr};
  HamlogCommands commands{HamlogCommandsContext{ini, box, clock, folder.path(), folder.path(), runner, frame}};
  ScriptedFileDialog files;
  FakeOutputDialog dialog;
  QsoList log;
  std::vector<int> selected;
  std::vector<std::string> viewed;

  Fixture() {
    HamlogExportLinks links;
    links.files = &files;
    links.dialog = &dialog;
    // The written return type matters: without it the lambda would return a copy of log. The
    // lambdas read the members when called, so a test can fill log and selected after
    // construction.
    links.log = [this]() -> const QsoList& { return log; };
    links.logPath = [this] { return folder.File("contest.lg8"); };
    links.selectedRows = [this] { return selected; };
    links.openInViewer = [this](const std::string& path) { viewed.push_back(path); };
    commands.SetExportLinks(std::move(links));
  }
  // The frame reaches its end through messages handled on this thread; when Pump had none to
  // deliver, the loop yields so that the worker can go on.
  void RunUntilFinished() {
    while (frame.IsRunning())
      if (queue.Pump() == 0) std::this_thread::yield();
  }
  // A file that cannot be read gives a marker text, so an expected empty string proves that the
  // file was created.
  std::string Read(const std::string& name) { return ReadWholeFile(folder.File(name)).value_or("<none>"); }
};

TEST(HamlogCsvExportCommand, EmptyLogGivesAnEmptyFileWithoutKorvemat) {
  Fixture f;
  f.ini.WriteInt("Hamlog", "DataImport", 1);
  f.files.Answer(f.folder.File("out.csv"));
  ASSERT_TRUE(f.commands.OnCommand(kHamlogCsvExportCommand));
  f.RunUntilFinished();
  EXPECT_EQ(f.Read("out.csv"), "");
  EXPECT_TRUE(f.runner.requests().empty());
  EXPECT_EQ(f.viewed, std::vector<std::string>{f.folder.File("out.csv")});
  EXPECT_EQ(f.ini.GetString("Fpath", "HamLogV5", ""), f.folder.path() + "/");
  ASSERT_EQ(f.dialog.shown.size(), 1u);
  EXPECT_TRUE(f.dialog.shown[0].hamlogForm && f.dialog.shown[0].v5Options && !f.dialog.shown[0].jOnly &&
              f.dialog.shown[0].timeSelectable);
  EXPECT_EQ(f.files.requests[0].title, J("HAMLOG CSV形式保存のファイル名を入力してください"));
  EXPECT_EQ(f.files.requests[0].proposedName, "contest");
}

TEST(HamlogCsvExportCommand, SelectedRowsKeysAndKorvematWithoutFlag) {
  Fixture f;
  f.log = {Qso("JA1ABC"), Qso("JA2XYZ"), Qso("JA3AAA")};
  // Rows count from 1 and are written in the order of the selection: 3 gives JA3AAA, 1 gives
  // JA1ABC, and 9, past the three QSOs, is left out.
  f.selected = {3, 1, 9};
  f.ini.WriteInt("Hamlog", "DataImport", 1);
  f.ini.WriteInt("Hamlog", "extCSV", 0);
  // The stored mode switches start off at every showing; the dialog's choices are stored.
  f.dialog.edit = [](HamlogDialogValues& v) {
    EXPECT_FALSE(v.forceMode);
    EXPECT_FALSE(v.selectedOnly);
    EXPECT_EQ(v.noMove, 1);
    v.selectedOnly = true;
    // 1 selects UTC, so 12:34 local becomes 03:34U in the file; the choice must also end up in the
    // TimeSel key.
    v.timeSel = 1;
  };
  // Exit code 1 is success. The callback plays korvemat and writes the dump to the second
  // argument: a first line with the count 1, then the row whose code, name and place appear in the
  // JA3AAA line. JA1ABC has no row, so these columns stay empty.
  f.runner.Answer(1, [](const ProcessRequest& request) {
    ASSERT_EQ(request.arguments.size(), 2u);  // no flag
    WriteFileAtomic(request.arguments[1], "\"\",\"\",\"1\"\r\n\"JA3AAA\",\"2701\",\"Hanako\",\"Osaka\",\"\",\"\",\"\",\"\"\r\n");
  });
  // Korvemat needs the library and the database.
  f.folder.Write("Hamlog50.dll", "");
  f.folder.Write("hamlog.hdb", "");
  f.ini.WriteString("Hamlog", "DataImportHDB", f.folder.File("hamlog.hdb"));
  f.files.Answer(f.folder.File("out.txt"));
  ASSERT_TRUE(f.commands.OnHamlogCsvExport());
  f.RunUntilFinished();
  EXPECT_EQ(f.files.requests[0].defaultExt, "txt");
  EXPECT_EQ(f.runner.requests().size(), 1u);
  EXPECT_EQ(f.Read("out.txt"),
            "\"JA3AAA\",\"24/05/03\",\"03:34U\",\"599\",\"599\",\"7\",\"CW\",\"2701\",\"\",\"J\",\"Hanako\",\"Osaka\","
            "\"\",\" \",\"0\"\r\n"
            "\"JA1ABC\",\"24/05/03\",\"03:34U\",\"599\",\"599\",\"7\",\"CW\",\"\",\"\",\"J\",\"\",\"\",\"\",\" \",\"0\"\r\n");
  EXPECT_EQ(f.ini.GetString("Hamlog", "TimeSel", ""), "1");
  EXPECT_TRUE(f.box.shown().empty());
}

TEST(HamlogCsvExportCommand, CancelsAndOpenFailure) {
  Fixture f;
  f.log = {Qso("JA1ABC")};
  f.dialog.ok = false;
  EXPECT_FALSE(f.commands.OnHamlogCsvExport());
  EXPECT_TRUE(f.files.requests.empty());
  // File dialog cancelled: the dialog's keys are stored all the same.
  f.dialog.ok = true;
  f.dialog.edit = [](HamlogDialogValues& v) { v.chkBox2 = 1; };
  EXPECT_FALSE(f.commands.OnHamlogCsvExport());
  EXPECT_EQ(f.ini.GetString("Hamlog", "ChkBox2", ""), "1");
  // A folder that does not exist.
  f.files.Answer(f.folder.File("missing/out.csv"));
  // The result is true even though the file cannot be opened; the failure shows as a message box,
  // and neither the viewer nor the Fpath key is touched.
  ASSERT_TRUE(f.commands.OnHamlogCsvExport());
  f.RunUntilFinished();
  ASSERT_EQ(f.box.shown().size(), 1u);
  EXPECT_EQ(f.box.shown()[0].text.rfind(J("fileが開けません27"), 0), 0u);
  EXPECT_TRUE(f.viewed.empty());
  EXPECT_EQ(f.ini.GetString("Fpath", "HamLogV5", "<unset>"), "<unset>");
}

TEST(HamlogOldExportCommands, SwitchesKeysAndFiles) {
  struct Case {
    int command;
    HamlogDialogSwitches switches;
    const char* fpath;
    const char* ext;
    const char* fail;
    bool keysWithoutFile;  // stored although the file dialog was cancelled
  };
  // Each command runs three times in one fixture: file dialog cancelled, unwritable path, good
  // path. The records add up over the runs, which is why a single message and a single viewed file
  // are expected.
  for (const Case& c : std::vector<Case>{{kHamlogK3Command, {true, false, false, false}, "K3", "k3", "25", true},
                                         {kHamlogTxtCommand, {true, false, true, false}, "HamLogTxt", "txt", "26", false},
                                         {kLogcswMenuCommand, {false, false, false, true}, "LOGCSW", "csv", "28", false},
                                         {kLogcswCommand, {false, false, false, true}, "LOGCSW", "csv", "28", false}}) {
    Fixture f;
    f.log = {Qso("JA1ABC/1")};
    f.ini.WriteInt("Hamlog", "RemIn", 0);
    f.dialog.edit = [](HamlogDialogValues& v) {
      EXPECT_EQ(v.remIn, 0);
      EXPECT_EQ(v.timeSel, 0);
      v.cnamePercent = 1;
    };
    // File dialog cancelled.
    ASSERT_TRUE(f.commands.OnCommand(c.command));
    ASSERT_EQ(f.dialog.shown.size(), 1u);
    const HamlogDialogSwitches& s = f.dialog.shown[0];
    EXPECT_TRUE(s.hamlogForm == c.switches.hamlogForm && s.v5Options == c.switches.v5Options &&
                s.jOnly == c.switches.jOnly && s.timeSelectable == c.switches.timeSelectable)
        << c.command;
    // K3 stores the dialog's values even when no file is chosen; TXT and LOGCSW leave the key
    // unset after a cancel.
    EXPECT_EQ(f.ini.GetString("Hamlog", "CnamePercent", "<unset>"), c.keysWithoutFile ? "1" : "<unset>") << c.command;
    EXPECT_EQ(f.files.requests[0].defaultExt, c.ext);
    // Unwritable.
    f.files.Answer(f.folder.File("missing/out." + std::string(c.ext)));
    f.commands.OnCommand(c.command);
    ASSERT_EQ(f.box.shown().size(), 1u) << c.command;
    EXPECT_EQ(f.box.shown()[0].text.rfind(J("fileが開けません") + c.fail, 0), 0u) << c.command;
    EXPECT_EQ(f.ini.GetString("Fpath", c.fpath, "<unset>"), "<unset>");
    // Written.
    const std::string out = f.folder.File(std::string("out.") + c.ext);
    f.files.Answer(out);
    f.commands.OnCommand(c.command);
    EXPECT_EQ(f.viewed, std::vector<std::string>{out});
    EXPECT_EQ(f.ini.GetString("Fpath", c.fpath, ""), f.folder.path() + "/");
    EXPECT_EQ(f.ini.GetString("Hamlog", "CnamePercent", ""), "1");
    const std::string text = ReadWholeFile(out).value_or("");
    // Eight characters tell the formats apart: TXT turns the slash into a blank, K3 closes the
    // quoted call before the 1, and LOGCSW starts with an empty column, which takes three
    // characters and leaves room for a quote and JA1A.
    EXPECT_EQ(text.substr(0, 8), c.command == kHamlogTxtCommand ? "JA1ABC 1" : c.command == kHamlogK3Command
                                                                                   ? "\"JA1ABC\""
                                                                                   : "\"\",\"JA1A");
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  }
}

}  // namespace
}  // namespace qbx
