// The real korvemat binary against the stand-in Hamlog library and a fixture database: exit
// codes, what it prints and the file it leaves.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "korvemat/HamlogFixture.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/ProcessRunner.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Each value picks one way for the tool to meet the library. Absent has no branch of its own in
// Run, so the tool then gets only an empty search folder and a blank path.
enum class Library { Beside, BesideWithoutRead, OnSearchPath, Absent, ByPath, ByPathAnyoneMayWrite };

// The tool copied into a folder of its own with the library chosen beside it (or found by the
// system's search, or named by its full path, or nowhere), run with the arguments.
struct ToolRun {
  TempFolder bin;
  TempFolder empty;
  TempFolder named;
  // Only the two Beside cases copy the tool into bin, because the library must lie next to it. The
  // other cases start the built binary where it is.
  ProcessOutcome Run(Library library, std::vector<std::string> args, std::string version = "") {
    std::string tool = QBX_KORVEMAT_PATH;
    // The search path starts as an empty folder and changes only for OnSearchPath, so no other
    // case is offered the library that way.
    std::string searchPath = empty.path();
    if (library == Library::Beside || library == Library::BesideWithoutRead) {
      tool = bin.File("korvemat");
      EXPECT_TRUE(CopyFileTo(QBX_KORVEMAT_PATH, tool, false));
      ::chmod(tool.c_str(), 0755);
      const std::string dir = library == Library::Beside ? QBX_FAKE_HAMLOG_DIR : QBX_FAKE_HAMLOG_NOREAD_DIR;
      EXPECT_TRUE(CopyFileTo(JoinPath(dir, "Hamlog50.dll"), bin.File("Hamlog50.dll"), false));
    } else if (library == Library::OnSearchPath) {
      searchPath = QBX_FAKE_HAMLOG_DIR;
    }
    std::string byPath;
    if (library == Library::ByPath || library == Library::ByPathAnyoneMayWrite) {
      // The file name's letter case differs from the Hamlog50.dll used elsewhere, so on a
      // case-sensitive system only the exact path leads to this copy.
      byPath = named.File("hamlog50.DLL");
      EXPECT_TRUE(CopyFileTo(JoinPath(QBX_FAKE_HAMLOG_DIR, "Hamlog50.dll"), byPath, false));
      // The folder is opened to everyone, not the library file. That alone turns the ByPath result
      // from exit code 1 into 3.
      if (library == Library::ByPathAnyoneMayWrite) ::chmod(named.path().c_str(), 0777);
    }
    ProcessRequest request;
    request.program = tool;
    request.arguments = std::move(args);
    // All three variables are passed in each run, blank where the case does not use them.
    request.environment = {"LD_LIBRARY_PATH=" + searchPath, "FAKE_HAMLOG_VERSION=" + version,
                           "QUELBRIX_HAMLOG_LIBRARY=" + byPath};
    request.captureOutput = true;
    return PosixProcessRunner().Run(request);
  }
};

TEST(KorvematProgram, ExitCodesMessagesAndOutput) {
  TempFolder data;
  data.Write("hamlog.hdb", kFakeHdbThreeRecords);
  data.Write("empty.hdb", "FAKEHDB 1\r\n");
  data.Write("wrong.hdb", "NOT A DB\r\n");
  // An output file that already exists, for the missing database case: the failed run must leave
  // its text "old" as it was.
  data.Write("old.csv", "old");
  const std::string db = data.File("hamlog.hdb");
  const std::string out = data.File("out.csv");
  const std::string argvLines = "argv=" + db + "\r\nspc_flag=1\r\n";
  // The flag counts only with exactly three arguments: "1" and "10" both dump every record, while
  // a fourth argument gives the same dump as no flag, without JA2XYZ.
  struct Case {
    const char* what;
    Library library;
    std::vector<std::string> args;
    const char* version;
    // A finished dump ends with 1, not 0. The codes 2 to 6 stand for the failures, in the order
    // argument, library, version, database, output file.
    int exitCode;
    std::string stdoutStart;  // CP932
    std::string stdoutHas;    // CP932
    std::string file;         // path that must hold `content` afterwards ("": none checked)
    std::string content;      // "-": the file must not exist
  } cases[] = {
      {"no argument", Library::Beside, {}, "", 2, J("hamlog.hdbのログファイル(パスを含む)を指定してください"), "", out, "-"},
      {"library absent", Library::Absent, {db, out, "1"}, "", 3, argvLines, J("Hamlog50.dll を読み込めませんでした。"), out, "-"},
      {"version too old", Library::Beside, {db, out, "1"}, "502FF", 4, argvLines, J("5.03よりも古いです。"), out, "-"},
      {"version 5.03", Library::Beside, {db, out, "1"}, "50300", 1, argvLines, "Hamlog50.dll Version=50300\r\n", out, kDumpEveryRecord},
      {"missing database", Library::Beside, {data.File("none.hdb"), data.File("old.csv"), "1"}, "", 5, "",
       J("HAMLOG.HDB をオープンできませんでした。"), data.File("old.csv"), "old"},
      {"not a database", Library::Beside, {data.File("wrong.hdb"), out}, "", 5, "", "", out, "-"},
      {"output folder missing", Library::Beside, {db, data.File("no/out.csv")}, "", 6, "",
       "coulnd not open the ouyput file\r\n", data.File("no/out.csv"), "-"},
      {"no THW_read", Library::BesideWithoutRead, {db, out, "1"}, "", 3, argvLines, J("Hamlog50.dll を読み込めませんでした。"), out, "-"},
      {"no records", Library::Beside, {data.File("empty.hdb"), out}, "", 1, "", "", out, "\"\",\"\",\"0\"\r\n"},
      {"two arguments", Library::Beside, {db, out}, "", 1, "", J("csvファイルを作成しました。"), out, kDumpWithoutFlag},
      {"flag 10", Library::Beside, {db, out, "10"}, "", 1, "", "", out, kDumpEveryRecord},
      {"four arguments", Library::Beside, {db, out, "1", "x"}, "", 1, "", "", out, kDumpWithoutFlag},
      {"library by plain name", Library::OnSearchPath, {db, out, "1"}, "", 1, "", "", out, kDumpEveryRecord},
      {"library by full path", Library::ByPath, {db, out, "1"}, "", 1, "", "", out, kDumpEveryRecord},
      {"library in a folder anyone may write", Library::ByPathAnyoneMayWrite, {db, out, "1"}, "", 3, argvLines,
       J("はだれでも書き込めます"), out, "-"},
  };
  for (const Case& c : cases) {
    // The rows share this path, so a dump left by one row would break the next one that expects no
    // file.
    DeleteFileAt(out);
    ToolRun tool;
    const ProcessOutcome o = tool.Run(c.library, c.args, c.version);
    ASSERT_TRUE(o.started) << c.what;
    EXPECT_EQ(o.exitCode, c.exitCode) << c.what << "\n" << o.output;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test,
    // and a blank stdoutStart passes.
    EXPECT_EQ(o.output.rfind(c.stdoutStart, 0), 0u) << c.what << "\n" << o.output;
    EXPECT_NE(o.output.find(c.stdoutHas), std::string::npos) << c.what << "\n" << o.output;
    if (c.content == "-") {
      EXPECT_FALSE(FileExists(c.file)) << c.what;
    } else {
      EXPECT_EQ(ReadWholeFile(c.file).value_or("<none>"), c.content) << c.what;
    }
  }
  // The dump ends with the done message.
  ToolRun tool;
  const ProcessOutcome o = tool.Run(Library::Beside, {db, out});
  const std::string done = J("csvファイルを作成しました。");
  // The length must be checked first: with shorter output the unsigned subtraction below would
  // wrap and substr would throw.
  ASSERT_GE(o.output.size(), done.size());
  EXPECT_EQ(o.output.substr(o.output.size() - done.size()), done);
}

// A program that cannot be started is reported through started, so callers must look at it before
// they use the exit code.
TEST(ProcessRunner, ProgramThatCannotStart) {
  ProcessRequest request;
  request.program = "/nonexistent/program";
  EXPECT_FALSE(PosixProcessRunner().Run(request).started);
}

}  // namespace
}  // namespace qbx
