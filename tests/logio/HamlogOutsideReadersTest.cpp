// The Hamlog-family files as outside programs read them: every file converts from CP932 with
// iconv without error (no double-byte character split), every V5 line reads back as 15 fields
// and every LOGCSW line as 34 (35 with the empty field after the last comma) with Python's
// csv module.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "logio/HamlogOldFormats.h"
#include "logio/HamlogV5.h"
#include "platform/Cp932.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Checks the written files with two programs that share no code with the writers. AwkwardLog makes
// the QSOs and V5Files turns them into four V5 texts; the test adds the three older formats and
// puts everything into a temporary folder. RunCommand then starts iconv on each file and Python on
// the comma-separated ones, and the test compares exit codes and printed text. The files must be
// on disk before a command runs, and without iconv or python3 the test is skipped.
struct RunResult {
  // Stays -1 when the pipe cannot be opened or the command is ended by a signal, so such a run
  // never equals the 0 that the test expects.
  int exitCode = -1;
  std::string output;
};

// Reads the pipe to its end before pclose, since a command that still writes would otherwise lose
// its reader.
RunResult RunCommand(const std::string& command) {
  RunResult result;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  const int status = ::pclose(pipe);
  // pclose returns a wait status and not the exit code itself, so the code has to be unpacked, and
  // only after a normal exit.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The sent and received texts hold report and number in one piece, as in 599100.
CQsoData Qso(const char* call, ModeCode mode, BandCode band, std::int64_t time, const std::string& sent,
             const std::string& rcvd, const std::string& remarks) {
  CQsoData q;
  q.SetCall(call);
  q.SetMode(mode);
  q.SetBand(band);
  q.SetTime(time);
  q.SetSent(sent);
  q.SetRcvd(rcvd);
  q.SetRemarks(remarks);
  return q;
}

// A log with the awkward texts: quotes and commas, double-byte characters at the cuts.
QsoList AwkwardLog() {
  // Thirty characters of two bytes give 60 bytes. A cut at 48 keeps 24 whole ones, and the single
  // x put before them moves each character to an odd offset, where a cut at an even length would
  // split one.
  std::string kanji;
  for (int i = 0; i < 30; ++i) kanji += J("東");
  const std::int64_t t = test::LocalAt(2024, 5, 3, 12, 34);
  QsoList log;
  log.push_back(Qso("JA1ABC", kModeCW, kBand7, t, "599100", "599200", " 7.012MHz"));
  log.push_back(Qso("W1AW", kModeSSB, kBand14, t, "5910", "5905", ""));
  // This QSO must stay third: the last script reads it back as rows[2]. It is also the one QSO
  // with a quote in its remark, so the older formats do not get it.
  log.push_back(Qso("JA1ABC/1", kModeCW, kBand7, t, "599100", "599\"2,0", "say \"hi\",ok"));
  log.push_back(Qso("JA2XYZ", kModeRTTY, kBand14, t, J("599東京"), J("599大阪"), "x" + kanji.substr(0, 48)));
  log.push_back(Qso("KH0/JA1ABC", kModeCW, kBand10G, test::LocalAt(2024, 5, 3, 0, 30), "599", "599", "NO QSL"));
  return log;
}

std::vector<std::string> V5Files(const QsoList& log) {
  std::vector<std::string> files;
  std::string kanji;
  for (int i = 0; i < 60; ++i) kanji += J("東");
  // Variants 0 to 2 are the three output orders with overlong remarks. The caller indexes the
  // result from 0 to 3, so exactly four texts must come back.
  for (int variant = 0; variant < 4; ++variant) {
    HamlogV5Options o;
    if (variant == 3) {  // the default options with past data
      HamlogPastFacts past;
      // Name, code, QTH and locator, in this order. Quotes next to commas would break a row into
      // too many fields if the quotes were not doubled.
      past.data = {"Ta\"ro, \"Jr\"", "100110", "To,kyo \"1\"", "PM95"};
      o.dialog.dataImport = 1;
      std::string text;
      for (const CQsoData& q : log) text += HamlogV5Record(o, q, {}, &past);
      files.push_back(text);
      break;
    }
    // One byte and 49 characters make 99 bytes, so the exchanges added behind them force the cut.
    o.dialog.rem1 = "x" + kanji.substr(0, 98);
    o.dialog.rem1Sent = o.dialog.rem1Rcvd = true;
    o.dialog.rem2 = kanji.substr(0, 90);
    o.dialog.rem2Rcvd = true;
    o.dialog.outOrder = variant;
    o.dialog.chkBox1 = 1;
    HamlogPastFacts past;
    past.data = {"Ta\"ro, \"Jr\"", "100110", "To,kyo \"1\"", "PM95"};
    o.dialog.dataImport = 1;
    std::string text;
    for (const CQsoData& q : log) {
      HamlogEntityFacts entity;
      // Enough for this log, where W1AW is the one call that starts with W.
      entity.foreign = q.GetCall()[0] == 'W';
      entity.dxCode = "1001";
      entity.dxName = "United States";
      text += HamlogV5Record(o, q, entity, &past);
    }
    files.push_back(text);
  }
  return files;
}

TEST(HamlogOutsideReaders, IconvAndPythonCsvReadTheFiles) {
  if (RunCommand("command -v iconv").exitCode != 0 || RunCommand("command -v python3").exitCode != 0)
    GTEST_SKIP() << "iconv or python3 missing";
  TempFolder folder;
  const QsoList log = AwkwardLog();
  std::vector<std::string> v5 = V5Files(log);
  HamlogOldFormatOptions o;
  std::string kanji;
  for (int i = 0; i < 40; ++i) kanji += J("東");
  o.dialog.rem1 = "x" + kanji.substr(0, 70);
  o.dialog.rem2 = "y" + kanji.substr(0, 70);
  o.dialog.rem1Sent = o.dialog.rem2Rcvd = true;
  o.dialog.place = "p" + kanji;
  // The older formats write quotes as they are (their readers' rules for quotes are not
  // known): their log holds none.
  QsoList oldLog;
  for (const CQsoData& q : log)
    if (std::string(q.GetRemarks()).find('"') == std::string::npos) oldLog.push_back(q);
  const std::vector<std::pair<std::string, std::string>> files = {
      {"v5a.csv", v5[0]},           {"v5b.csv", v5[1]},          {"v5c.csv", v5[2]},  {"v5d.csv", v5[3]},
      {"k3.k3", HamlogK3Text(o, oldLog)}, {"txt.txt", HamlogTxtText(o, oldLog)},
      {"logcsw.csv", LogcswText(o, oldLog)}};
  for (const auto& [name, text] : files) {
    folder.Write(name, text);
    // The converted text is thrown away; the exit code is the result. Half a character left before
    // a closing quote fails here, because a CP932 trail byte starts at 0x40 and a quote is 0x22.
    const RunResult iconv = RunCommand("iconv -f CP932 -t UTF-8 '" + folder.File(name) + "' > /dev/null");
    EXPECT_EQ(iconv.exitCode, 0) << name << ": " << iconv.output;
  }
  // The script prints the set of row lengths, so one number in the brackets means that all rows of
  // that file agree. The empty newline argument hands the line ends to the csv module unchanged.
  const std::string script =
      "import csv, sys\n"
      "for name in sys.argv[1:]:\n"
      "    with open(name, encoding='cp932', newline='') as f:\n"
      "        print(name.rsplit('/', 1)[-1], sorted(set(len(row) for row in csv.reader(f))))\n";
  folder.Write("count.py", script);
  // The order of the arguments is the order of the expected output lines. The k3 and txt files are
  // checked by iconv alone.
  const RunResult counts = RunCommand("python3 '" + folder.File("count.py") + "' '" + folder.File("v5a.csv") + "' '" +
                               folder.File("v5b.csv") + "' '" + folder.File("v5c.csv") + "' '" +
                               folder.File("v5d.csv") + "' '" + folder.File("logcsw.csv") + "'");
  EXPECT_EQ(counts.exitCode, 0) << counts.output;
  EXPECT_EQ(counts.output, "v5a.csv [15]\nv5b.csv [15]\nv5c.csv [15]\nv5d.csv [15]\nlogcsw.csv [35]\n");
  // The remark and the name with quotes and commas come back whole; the portable station
  // takes no past QTH.
  const std::string remark =
      "import csv, sys\n"
      "rows = list(csv.reader(open(sys.argv[1], encoding='cp932', newline='')))\n"
      "print(rows[2][13]); print(rows[2][10]); print(rows[2][11])\n";
  folder.Write("remark.py", remark);
  const RunResult fields = RunCommand("python3 '" + folder.File("remark.py") + "' '" + folder.File("v5d.csv") + "'");
  // Python counts from 0, so 13, 10 and 11 are fields 14, 11 and 12. The empty line at the end is
  // the missing QTH.
  EXPECT_EQ(fields.output, " say \"hi\",ok\nTa\"ro, \"Jr\"\n\n") << fields.output;
}

}  // namespace
}  // namespace qbx
