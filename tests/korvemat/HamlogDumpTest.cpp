// korvemat's run against an in-process library: the dump's lines, the skip rule, the limits
// and the order of the library calls on each failure path.
#include <gtest/gtest.h>

#include <cstring>

#include "korvemat/HamlogDump.h"
#include "korvemat/HamlogLibrary.h"
#include "korvemat/HamlogFixture.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx::korvemat {
namespace {

// RunKorvemat takes the arguments, a library and a string for its console text, and returns an
// exit code; the cases check that code, the text, the CSV file and the order of library calls. The
// fake keeps its records in memory and adds a letter for calls other than reads, so a full run
// gives LVVOCU. Read() selects a record and Record() returns it. The later cases test the blank
// rules, line shortening and buffer decoding directly, without a library.
class FakeLibrary : public IHamlogLibrary {
 public:
  std::vector<HamlogRecord> records;
  bool loads = true;
  // 0x50300 stands for 5.03, the oldest version accepted: one less, 0x502FF, is refused.
  std::uint32_t version = 0x50300;
  bool opens = true;
  std::string calls;  // the calls made, one letter each
  int current = 0;

  bool Load() override { calls += 'L'; return loads; }
  std::uint32_t Version() override { calls += 'V'; return version; }
  int Open(const std::string&) override { calls += 'O'; return opens ? 0 : kHamlogOpenFailed; }
  // Records count from 1, and a result of 0 means success. Reads add no letter, so the call string
  // does not depend on the number of records.
  int Read(int n) override {
    if (n < 1 || n > static_cast<int>(records.size())) return 1;
    current = n;
    return 0;
  }
  // Needs a successful Read() first: with current still 0 the index would wrap to the largest
  // size_t.
  HamlogRecord Record() const override { return records[static_cast<std::size_t>(current - 1)]; }
  void Close() override { calls += 'C'; }
  void Unload() override { calls += 'U'; }
};

HamlogRecord Rec(std::string call, std::string code, std::string gl, std::string qsl, std::string freq,
                 std::string mode, std::string name, std::string qth) {
  return {call, code, gl, qsl, freq, mode, name, qth};
}

// The second record has only a call, frequency and mode, the third a quote and a comma in its
// name, and blanks stand inside a locator and a code: material for the skip rule and the field
// rules.
FakeLibrary ThreeRecords() {
  FakeLibrary lib;
  lib.records = {Rec("JA1ABC", "100110", "PM 95", "J  ", "7.012", "CW", "Taro", "Tokyo"),
                 Rec("JA2XYZ", "", "", "", "7.012", "CW", "", ""),
                 Rec("JA3AAA", "27 01", "", "JE ", "14.050", "SSB", "Ha\"na,ko", "Osaka Sakai")};
  return lib;
}

TEST(KorvematDump, FlagDecidesWhichRecordsAreWritten) {
  struct Case {
    std::vector<std::string> extra;  // arguments after the database and output paths
    const std::string* dump;
  } cases[] = {{{}, &kDumpWithoutFlag},
               {{"10"}, &kDumpEveryRecord},
               {{"1"}, &kDumpEveryRecord},
               {{"0"}, &kDumpWithoutFlag},
               {{"1", "x"}, &kDumpWithoutFlag}};  // four arguments: no flag
  for (const Case& c : cases) {
    TempFolder dir;
    FakeLibrary lib = ThreeRecords();
    std::vector<std::string> args = {"db.hdb", dir.File("out.csv")};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    std::string out;
    EXPECT_EQ(RunKorvemat(args, lib, out), kExitWritten);
    EXPECT_EQ(ReadWholeFile(dir.File("out.csv")).value_or(""), *c.dump) << c.extra.size();
    EXPECT_EQ(lib.calls, "LVVOCU");
    const std::string done = J("csvファイルを作成しました。");
    // Guards the substr below, whose unsigned start would wrap and throw if the text were shorter
    // than the message.
    ASSERT_GE(out.size(), done.size());
    EXPECT_EQ(out.substr(out.size() - done.size()), done);
  }
}

TEST(KorvematDump, FailurePathsPrintTheirMessageAndLeaveNoFile) {
  struct Case {
    const char* what;
    bool loads, opens;
    std::uint32_t version;
    int exitCode;
    const char* message;  // UTF-8
    const char* calls;
  } cases[] = {
      {"library", false, true, 0x50300, kExitLibrary, "Hamlog50.dll を読み込めませんでした。", "L"},
      {"version", true, true, 0x502FF, kExitVersion, "Hamlog50.dll のバージョンが5.03よりも古いです。", "LVU"},
      {"database", true, false, 0x50300, kExitOpen, "HAMLOG.HDB をオープンできませんでした。", "LVVOCU"},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    // An older output file stands ready, so its unchanged text shows that none of these failures
    // reached the output.
    dir.Write("out.csv", "old");
    FakeLibrary lib = ThreeRecords();
    lib.loads = c.loads;
    lib.opens = c.opens;
    lib.version = c.version;
    std::string out;
    EXPECT_EQ(RunKorvemat({"db.hdb", dir.File("out.csv"), "1"}, lib, out), c.exitCode) << c.what;
    EXPECT_EQ(out.rfind("argv=db.hdb\r\nspc_flag=1\r\n", 0), 0u) << c.what;
    EXPECT_NE(out.find(J(c.message)), std::string::npos) << c.what;
    // What was begun is ended: a failed load gets no unload, a refused version is unloaded, and a
    // failed open still gets both close and unload.
    EXPECT_EQ(lib.calls, c.calls) << c.what;
    EXPECT_EQ(ReadWholeFile(dir.File("out.csv")).value_or(""), "old") << c.what;
  }
}

TEST(KorvematDump, ArgumentsBeyondTheirLimitsAreRefused) {
  const std::string first = J("hamlog.hdbのログファイル(パスを含む)を指定してください");
  const std::vector<std::vector<std::string>> refused = {
      {}, {std::string(1024, 'a')}, {"db.hdb", "out.csv", std::string(32, '1')}};
  for (const auto& args : refused) {
    FakeLibrary lib = ThreeRecords();
    std::string out;
    EXPECT_EQ(RunKorvemat(args, lib, out), kExitNoDatabase);
    EXPECT_EQ(out, first);
    // The length checks come before any library call, and even before the arguments are echoed.
    EXPECT_EQ(lib.calls, "");
  }
  // At the limits the run goes on; a flag too long counts only when it is the flag.
  TempFolder dir;
  FakeLibrary lib = ThreeRecords();
  std::string out;
  EXPECT_EQ(RunKorvemat({std::string(1023, 'a'), dir.File("o.csv"), std::string(31, '1')}, lib, out), kExitWritten);
  EXPECT_EQ(RunKorvemat({"db", dir.File("o.csv"), std::string(32, '1'), "x"}, lib, out), kExitWritten);
}

TEST(KorvematDump, OutputThatCannotBeWrittenEndsWithSix) {
  TempFolder dir;
  FakeLibrary lib = ThreeRecords();
  std::string out;
  // The folder does not exist, so the output fails to open. The database is open by then, and
  // close and unload must still follow.
  EXPECT_EQ(RunKorvemat({"db.hdb", dir.File("missing/out.csv")}, lib, out), kExitOutput);
  EXPECT_NE(out.find("coulnd not open the ouyput file\r\n"), std::string::npos);
  EXPECT_EQ(lib.calls, "LVVOCU");
}

TEST(KorvematDump, EmptyDatabaseGivesTheCountLineOnly) {
  TempFolder dir;
  FakeLibrary lib;
  std::string out;
  EXPECT_EQ(RunKorvemat({"db.hdb", dir.File("out.csv")}, lib, out), kExitWritten);
  // With no record to read the run still succeeds, and the file holds a count of 0.
  EXPECT_EQ(ReadWholeFile(dir.File("out.csv")).value_or(""), "\"\",\"\",\"0\"\r\n");
}

TEST(KorvematDump, BlankRules) {
  EXPECT_TRUE(IsBlank(""));
  EXPECT_TRUE(IsBlank("   "));
  EXPECT_FALSE(IsBlank("\t"));
  EXPECT_FALSE(IsBlank(" a "));
  EXPECT_EQ(StripBlanks(" P M 9 5 "), "PM95");
  EXPECT_EQ(StripBlanks(""), "");
  // The call, name and QTH keep their blanks; a tab in the code is no blank.
  EXPECT_EQ(DumpLine(Rec("JA1 X", "1\t2", "", "", "", "", " a b ", "c d")),
            "\"JA1 X\",\"1\t2\",\" a b \",\"c d\",\"\",\"\",\"\",\"\"");
}

TEST(KorvematDump, LongLineShortensNameThenQthWithoutSplittingACharacter) {
  std::string name;
  while (name.size() < 1200) name += J("東");  // two bytes each
  const std::string head = "\"JA1ABC\",\"100110\",\"";
  const std::string tail = "\",\"PM95\",\"7.012\",\"CW\",\"J\"";
  // 47 bytes besides name and QTH: the name loses 725 bytes, rounded to a whole character.
  const std::string line = DumpLine(Rec("JA1ABC", "100110", "PM95", "J", "7.012", "CW", name, std::string(501, 'q')));
  // The whole line would be 47 + 1200 + 501 = 1748 bytes, 725 over the limit of 1023. That leaves
  // 475 bytes of name, which would halve a character, so 474 stay and the line is 1022 long.
  EXPECT_EQ(line, head + name.substr(0, 474) + "\",\"" + std::string(501, 'q') + tail);
  // Name and QTH both long: the name goes whole, then the QTH is cut to fit.
  const std::string line2 = DumpLine(Rec("JA1ABC", "100110", "PM95", "J", "7.012", "CW", name, std::string(1200, 'q')));
  // 2447 bytes are 1424 too many, more than the name has. Without it 1247 remain, 224 over, so the
  // QTH keeps 1200 - 224 = 976.
  EXPECT_EQ(line2, head + "\",\"" + std::string(976, 'q') + tail);
  EXPECT_EQ(line2.size(), kDumpLineMax);
}

TEST(KorvematDump, RecordBufferLayout) {
  unsigned char b[kHamlogRecordBufferSize] = {};
  std::strcpy(reinterpret_cast<char*>(b), "JA1ABC");
  std::strcpy(reinterpret_cast<char*>(b + 37), "100110");
  std::memcpy(b + 44, "PM95XYZ", 7);  // no NUL before the next text: cut at its room
  std::strcpy(reinterpret_cast<char*>(b + 51), "JE");
  // Frequency, mode, name and QTH are found through four-byte offsets from the start of the block.
  // The offset goes in by memcpy because these slots sit at odd positions; a null text stores the
  // offset alone.
  auto slot = [&](std::size_t at, std::uint32_t offset, const char* text) {
    std::memcpy(b + at, &offset, 4);
    if (text) std::strcpy(reinterpret_cast<char*>(b + offset), text);
  };
  slot(825, 900, "7.012");
  slot(829, 910, "CW");
  slot(833, 920, "Taro");
  slot(837, 0xFFFFFF, nullptr);  // outside the block
  b[kHamlogRecordBufferSize - 1] = 'x';
  const HamlogRecord r = RecordFromBuffer(b, sizeof b);
  EXPECT_EQ(r.call, "JA1ABC");
  EXPECT_EQ(r.code, "100110");
  EXPECT_EQ(r.gridLocator, "PM95XYZ");
  EXPECT_EQ(r.qslMarks, "JE");
  EXPECT_EQ(r.frequency, "7.012");
  EXPECT_EQ(r.mode, "CW");
  EXPECT_EQ(r.name, "Taro");
  EXPECT_EQ(r.qth, "");
  // A text running to the end of the block stops there.
  slot(837, kHamlogRecordBufferSize - 1, nullptr);
  EXPECT_EQ(RecordFromBuffer(b, sizeof b).qth, "x");
}

}  // namespace
}  // namespace qbx::korvemat
