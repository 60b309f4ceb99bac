/*
 * Runs export commands from the options dialog to the finished file, with scripted dialogs but
 * real files in a temporary folder. A command gets its surroundings through one environment of
 * pointers and callbacks, and the tests read the effects back from the ini, the message box, the
 * viewer list and the beep count. The later tests put the log text commands of LogIO on the same
 * fixture, so the document's QSOs become the exported lines. A gate shared with the command holds
 * back log changes that arrive while it runs.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "logio/FileCommand.h"
#include "logio/FileCommandGate.h"
#include "logio/LogIO.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// An options dialog answered from the test: takes [Test] Value in, stores it back.
class ScriptedOptions : public IExportOptions {
 public:
  bool ok = true;
  std::string value;
  std::vector<std::string> calls;
  // Called while the dialog counts as open, so a test can let something happen in the middle of a
  // command; left empty, nothing is called.
  std::function<void()> duringRun;
  void Load(IniStore& ini) override {
    calls.push_back("load");
    value = ini.GetString("Test", "Value", "");
  }
  bool Run() override {
    calls.push_back("run");
    if (duringRun) duringRun();
    // The mark shows that Run came between Load and Save: a stored "v" ends up as "v+". It is
    // added on cancel too, so a Save after a cancel would leave a trace in the ini.
    value += "+";
    return ok;
  }
  void Save(IniStore& ini) override {
    calls.push_back("save");
    ini.WriteString("Test", "Value", value);
  }
};

// The order of the members matters: ini needs the folder, doc needs the host, ini, box, dialog and
// clock, and env is built last from the rest.
struct FileCommandFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  CQuelbrixDoc doc{host, ini, box, dialog, clock, dir.path()};
  std::vector<std::string> viewed;
  int beeps = 0;
  FileCommandGate gate;
  FileCommandEnv env = MakeEnv();

  FileCommandEnv MakeEnv() {
    FileCommandEnv e;
    e.ini = &ini;
    e.dialog = &dialog;
    e.box = &box;
    // The callbacks capture the fixture and ask doc when they are called, not when env is built. A
    // test may therefore change the path or the file writer later and the command still sees it.
    e.beep = [this] { ++beeps; };
    e.logPath = [this] { return doc.GetPathName(); };
    e.writer = [this](const std::string& path, std::string_view data) { return doc.WriteWholeFile(path, data); };
    e.openInViewer = [this](const std::string& path) { viewed.push_back(path); };
    e.gate = &gate;
    return e;
  }
  // Builds a new command for each run, so what carries over from one run to the next has to live
  // in the fixture, above all in ini. "CabrilloLog" is the key under [Fpath] and "41" the number
  // at the end of the error text.
  FileCommand Cabrillo() {
    return FileCommand(env, {"CabrilloLog", J("Cabrilloファイル名"), "Cabrillo Files(*.log)|*.log|", "log", "41"});
  }
  // The box holds CP932 texts; they are converted so that the tests can compare them with plain
  // UTF-8 literals.
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (const auto& s : box.shown()) out.push_back(Cp932ToUtf8(s.text));
    return out;
  }
  static std::optional<std::string> Text() { return std::string("line\n"); }
};

// A cancelled file dialog comes after an accepted options dialog, so the options are already
// settled and "v" is stored as "v+".
TEST_F(FileCommandFixture, FileDialogCancelWritesNothingAndStillSavesTheOptions) {
  ini.WriteString("Test", "Value", "v");
  ScriptedOptions options;
  dialog.Answer(std::nullopt);
  EXPECT_EQ(Cabrillo().RunExport(&options, Text), FileCommandOutcome::kCancelled);
  EXPECT_EQ(options.calls, (std::vector<std::string>{"load", "run", "save"}));
  EXPECT_EQ(ini.GetString("Test", "Value"), "v+");
  EXPECT_TRUE(ListFolder(dir.path(), "*.log").empty());
  EXPECT_TRUE(viewed.empty());
  // The folder is remembered for a written file only, so a cancel must not create the key.
  EXPECT_FALSE(ini.HasKey("Fpath", "CabrilloLog"));
}

// The empty request list proves the order of the two dialogs: options first, and the file dialog
// is not opened once they are cancelled.
TEST_F(FileCommandFixture, OptionsCancelEndsBeforeTheFileDialogAndSavesNothing) {
  ScriptedOptions options;
  options.ok = false;
  EXPECT_EQ(Cabrillo().RunExport(&options, Text), FileCommandOutcome::kCancelled);
  EXPECT_EQ(options.calls, (std::vector<std::string>{"load", "run"}));
  EXPECT_TRUE(dialog.requests.empty());
  EXPECT_FALSE(ini.HasKey("Test", "Value"));
}

TEST_F(FileCommandFixture, PathThatCannotBeOpenedIsReportedWithTheCommandsNumber) {
  // A folder from an earlier run, there to show that a failed export does not replace it.
  ini.WriteString("Fpath", "CabrilloLog", "/old/folder/");
  ScriptedOptions options;
  // The folder "missing" is not created, so the real writer fails and the reason in brackets comes
  // from that failure.
  dialog.Answer(dir.File("missing/out.log"));
  EXPECT_EQ(Cabrillo().RunExport(&options, Text), FileCommandOutcome::kFailed);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"fileが開けません41 (フォルダーまたはファイルが見つかりません)"}));
  EXPECT_EQ(box.shown()[0].flags, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(ini.GetString("Fpath", "CabrilloLog"), "/old/folder/");
  EXPECT_TRUE(viewed.empty());
  // The options of the OK'd dialog are kept.
  EXPECT_EQ(ini.GetString("Test", "Value"), "+");
}

TEST_F(FileCommandFixture, FailedWriteNamesTheWritersReason) {
  // The writer's errno follows the text; a writer that fails without one adds nothing, and a
  // reason left over from an earlier call is not taken for it.
  struct Case { int error; std::string shown; };
  const Case cases[] = {
      {ENOSPC, "fileが開けません41 (空き容量がありません)"},
      {EROFS, "fileが開けません41 (読み取り専用のドライブです)"},
      {0, "fileが開けません41"},
  };
  for (const Case& c : cases) {
    box.Clear();
    // Plants a stale reason before the command starts. In the case with error 0 the writer sets
    // none, so the text has to end after "41" and must not explain this EACCES.
    errno = EACCES;
    doc.SetFileWriter([&c](const std::string&, std::string_view) {
      if (c.error != 0) errno = c.error;
      return false;
    });
    dialog.Answer(dir.File("out.log"));
    // With no options object the command goes straight to the file dialog.
    EXPECT_EQ(Cabrillo().RunExport(nullptr, Text), FileCommandOutcome::kFailed);
    EXPECT_EQ(Shown(), (std::vector<std::string>{c.shown})) << c.error;
    EXPECT_FALSE(FileExists(dir.File("out.log")));
  }
}

// The folder has a Japanese name so that the two encodings differ: the path is UTF-8 for the file
// system and the ini value is CP932.
TEST_F(FileCommandFixture, WrittenFileStoresItsFolderAsCp932AndIsShown) {
  const std::string folder = dir.File("ログ");
  ASSERT_TRUE(MakeFolder(folder));
  const std::string path = folder + "/out.log";
  dialog.Answer(path);
  EXPECT_EQ(Cabrillo().RunExport(nullptr, Text), FileCommandOutcome::kWritten);
  EXPECT_EQ(ReadWholeFile(path), "line\r\n");
  EXPECT_EQ(ini.GetString("Fpath", "CabrilloLog"), Utf8ToCp932(folder + "/"));
  EXPECT_EQ(viewed, (std::vector<std::string>{path}));
  EXPECT_TRUE(box.shown().empty());

  // The next run starts in that folder (as a file-system path).
  dialog.Answer(std::nullopt);
  Cabrillo().RunExport(nullptr, Text);
  ASSERT_EQ(dialog.requests.size(), 2u);
  // The stored CP932 value has to be converted back here; passed on as it stands, it would not
  // name the folder that was created.
  EXPECT_EQ(dialog.requests[1].initialFolder, folder + "/");
}

// With NoDefaultFname set to 1 the proposal is just the pattern "*.log". With 0 it is the log's
// own name without folder and extension, so "contest.lg8" gives "contest".
TEST_F(FileCommandFixture, ProposedNameAndDialogRequest) {
  struct Case { int noDefault; std::string logPath; std::string proposed; };
  const Case cases[] = {
      {1, dir.File("contest.lg8"), "*.log"},
      {0, dir.File("contest.lg8"), "contest"},
      {0, dir.File("quelbr.lg8"), "quelbr"},
  };
  for (const auto& c : cases) {
    ini.WriteInt("CurrentData", "NoDefaultFname", c.noDefault);
    doc.SetPathName(c.logPath, false);
    const FileDialogRequest request = Cabrillo().Request(true);
    EXPECT_EQ(request.proposedName, c.proposed) << c.noDefault << " " << c.logPath;
    EXPECT_EQ(request.defaultExt, "log");
    EXPECT_EQ(request.filter, "Cabrillo Files(*.log)|*.log|");
    EXPECT_TRUE(request.save);
    EXPECT_TRUE(request.overwritePrompt);
  }
}

TEST_F(FileCommandFixture, LogChangesFromOutsideWaitUntilTheCommandEnds) {
  std::vector<std::string> order;
  ScriptedOptions options;
  options.duringRun = [&] {
    // The change is handed in before "dialog" is noted but has to wait for the end of the command,
    // so the order comes out as "dialog", "datagram". The cancel of the file dialog must release
    // it as well.
    gate.RunOrHold([&] { order.push_back("datagram"); });
    order.push_back("dialog");
  };
  dialog.Answer(std::nullopt);
  Cabrillo().RunExport(&options, [&]() -> std::optional<std::string> { return std::string(); });
  EXPECT_EQ(order, (std::vector<std::string>{"dialog", "datagram"}));
  EXPECT_FALSE(gate.Running());
  // Outside a command a change runs at once.
  gate.RunOrHold([&] { order.push_back("now"); });
  EXPECT_EQ(order.back(), "now");
}

CQsoData Qso(const char* call, std::int64_t time, const char* remarks) {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(kBand7);
  q.SetMode(kModeCW);
  q.SetTime(time);
  q.SetSent("599100");
  q.SetRcvd("599200");
  q.SetRemarks(remarks);
  return q;
}

struct LogTextFixture : FileCommandFixture {
  // Works on the same doc, ini and dialogs as the base fixture, which is built before it and
  // destroyed after it. Its beeps and viewed files land in the same counters.
  LogIO logio{LogIOContext{doc, ini, dialog, box, [this] { ++beeps; }, [] { return false; },
                           [this](const std::string& path) { viewed.push_back(path); }}};
};

// The received exchange is padded to twelve characters, and the version with remarks adds one
// space before the remark. "599200" is thus followed by six spaces in the plain text and by seven
// before an empty remark; " 7.012MHz" brings an eighth of its own. Month and day are padded with
// blanks, the time with zeros.
TEST_F(LogTextFixture, LogTextWithAndWithoutRemarks) {
  doc.AppendQso(Qso("JA1ABC", test::LocalAt(2024, 5, 3, 12, 34), " 7.012MHz"));
  doc.AppendQso(Qso("JA2XYZ", test::LocalAt(2024, 11, 23, 9, 5), ""));
  struct Case { int command; std::string want; };
  const Case cases[] = {
      {logio_cmd::kLogTextWithRemarks,
       "Worked    2 stations\r\n\r\n"
       "   1  5/ 3 1234 JA1ABC      7MHz    CW   599100       599200        7.012MHz\r\n"
       "   2 11/23 0905 JA2XYZ      7MHz    CW   599100       599200       \r\n"},
      {logio_cmd::kLogTextPlain,
       "Worked    2 stations\r\n\r\n"
       "   1  5/ 3 1234 JA1ABC      7MHz    CW   599100       599200      \r\n"
       "   2 11/23 0905 JA2XYZ      7MHz    CW   599100       599200      \r\n"},
  };
  for (const auto& c : cases) {
    // Each command writes to a file of its own, so the second result can't be mistaken for the
    // first.
    const std::string path = dir.File("log" + std::to_string(c.command) + ".txt");
    dialog.Answer(path);
    EXPECT_TRUE(logio.OnCommand(c.command));
    EXPECT_EQ(ReadWholeFile(path), c.want) << c.command;
    EXPECT_EQ(dialog.requests.back().title, J("ログ出力のファイル名を入力してください"));
    EXPECT_EQ(dialog.requests.back().defaultExt, "txt");
  }
  // Both commands remember their folder under the same key.
  EXPECT_EQ(ini.GetString("Fpath", "OldTxtLog"), dir.path() + "/");
  EXPECT_EQ(viewed.size(), 2u);
  EXPECT_FALSE(logio.OnCommand(556)) << "the contest button is no command of the component";
}

TEST_F(LogTextFixture, EmptyLogHasOnlyTheHeader) {
  const std::string path = dir.File("empty.txt");
  dialog.Answer(path);
  logio.WriteLogText(1);
  EXPECT_EQ(ReadWholeFile(path), "Worked    0 stations\r\n\r\n");
}

TEST_F(LogTextFixture, TheEntryViewsQtcQuestionIsAnswered) {
  ILogIO& asked = logio;
  EXPECT_EQ(asked.IsQtcOnlyRemark("[QTC_only]"), 1);
  // A remark that holds the plain [QTC] mark as well does not count, even though [QTC_only] is in
  // it.
  EXPECT_EQ(asked.IsQtcOnlyRemark("x[QTC]x[QTC_only]"), 0);
}

}  // namespace
}  // namespace qbx
