// Reading the Hamlog dump back and the DX code table.
#include <gtest/gtest.h>

#include "logio/HamlogCsv.h"
#include "logio/HamlogDxCode.h"
#include "platform/Cp932.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Checks how a Hamlog dump is read back: single fields, a whole line, the count in the first line,
// and the table that turns a DX prefix into a code and a name. Fields passes one position through
// repeated ReadCsvField calls, so each field starts where the previous one ended. Elsewhere output
// strings are preset to x, which tells a result that was cleared from one that was left alone.
std::vector<std::string> Fields(std::string_view line, int count) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (int i = 0; i < count; ++i) {
    std::string field;
    ReadCsvField(line, at, field);
    out.push_back(field);
  }
  return out;
}

TEST(HamlogCsv, ReadCsvFieldKeepsInnerQuotesAndCommas) {
  // Doubled quotes stay doubled: the last field comes back as a""b and is not folded to a single
  // quote.
  EXPECT_EQ(Fields("abc,,\"x,y\",\"a\"\"b\"\r\n", 4), (std::vector<std::string>{"abc", "", "x,y", "a\"\"b"}));
  // At the end of a line without CR or LF the closing quote stays.
  EXPECT_EQ(Fields("abc,,\"x,y\",\"a\"\"b\"", 4), (std::vector<std::string>{"abc", "", "x,y", "a\"\"b\""}));
  // An empty quoted field; the opening quote never closes the field; past the end: empty.
  EXPECT_EQ(Fields("\"\",\",\"\n", 3), (std::vector<std::string>{"", ",", ""}));
  // A plain field keeps CR and LF.
  EXPECT_EQ(Fields("a\r\n", 2), (std::vector<std::string>{"a\r\n", ""}));
}

TEST(HamlogCsv, ReadCsvFieldStopsAtTheBufferEnd) {
  const std::string line = "\"" + std::string(3000, 'a') + "\"\r\n";
  std::size_t at = 0;
  std::string field;
  EXPECT_EQ(ReadCsvField(line, at, field), 0);
  EXPECT_EQ(field.size(), kHamlogLineBuffer - 1);
  at = 10;
  EXPECT_EQ(ReadCsvField("abc", at, field), 1);  // past the end: empty, position kept
  EXPECT_EQ(field, "");
  EXPECT_EQ(at, 10u);
}

TEST(HamlogCsv, ParseHamlogCsvLineAndFirstField) {
  const std::string line = "\"JA3AAA\",\"2701\",\"Ha\"na,ko\",\"Osaka Sakai\",\"\",\"14.050\",\"SSB\",\"JE\"\r\n";
  std::string name = "x", code = "x", qth = "x", grid = "x", freq = "x", mode = "x", qsl = "x";
  ParseHamlogCsvLine(line, name, code, qth, grid, freq, mode, qsl);
  EXPECT_EQ(code, "2701");
  EXPECT_EQ(name, "Ha\"na,ko");
  EXPECT_EQ(qth, "Osaka Sakai");
  EXPECT_EQ(grid, "");
  EXPECT_EQ(freq, "14.050");
  EXPECT_EQ(mode, "SSB");
  EXPECT_EQ(qsl, "JE");
  std::string call;
  // 7 is the index of the closing quote: the opening quote is at 0 and the six characters of the
  // call are at 1 to 6.
  EXPECT_EQ(ReadFirstCsvField(line, call), 7u);
  EXPECT_EQ(call, "JA3AAA");
  // A short line clears what it does not reach; a long code is cut without a split character.
  std::string longCode;
  while (longCode.size() < 40) longCode += J("東");
  // The 1 in front makes the two-byte characters start at odd offsets; 1 plus fifteen of them is
  // 31 bytes, and no half character follows.
  ParseHamlogCsvLine("\"X\",\"1" + longCode + "\"", name, code, qth, grid, freq, mode, qsl);
  EXPECT_EQ(code, "1" + longCode.substr(0, 30));
  EXPECT_EQ(name, "");
  EXPECT_EQ(ReadFirstCsvField("\"" + std::string(40, 'C') + "\"", call), 33u);
  EXPECT_EQ(call, std::string(31, 'C'));
}

TEST(HamlogCsv, DumpCount) {
  TempFolder dir;
  // The count comes from the third field of the first line; rows are not counted, so one row after
  // a 3 still gives 3.
  dir.Write("three.csv", "\"\",\"\",\"3\"\r\n\"JA1ABC\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  dir.Write("zero.csv", "\"\",\"\",\"0\"\r\n");
  dir.Write("lf.csv", "\"\",\"\",\"250000\"");
  dir.Write("empty.csv", "");
  EXPECT_EQ(HamlogDumpCount(dir.File("three.csv")), 3);
  EXPECT_EQ(HamlogDumpCount(dir.File("zero.csv")), 0);
  EXPECT_EQ(HamlogDumpCount(dir.File("lf.csv")), 250000);
  EXPECT_EQ(HamlogDumpCount(dir.File("empty.csv")), 0);
  EXPECT_EQ(HamlogDumpCount(dir.File("missing.csv")), 0);
}

TEST(HamlogDxCode, Lookup) {
  // The third column is skipped and the rest of the line is the name, with blanks before it
  // dropped and blanks after it kept. For a repeated prefix the first line wins, case matters, and
  // a prefix without further columns gives empty strings.
  const HamlogDxCodeTable table = HamlogDxCodeTable::FromText(
      "KH6 1040 BL11 Hawaii Is.\r\n"
      "JA\t1\tPM95\t Japan  \n"
      "KH6 9999 XX00 Second line\n"
      "VK9\n");
  struct Case {
    const char* prefix;
    const char* code;
    const char* name;
  } cases[] = {{"KH6", "1040", "Hawaii Is."}, {"JA", "1", "Japan  "},  {"kh6", "", ""},
               {"Unknown", "", "Unknown entity"}, {"VK9", "", ""}, {"W", "", ""}};
  for (const Case& c : cases) {
    std::string code = "x", name = "x";
    table.LookupHamlogDxCode(c.prefix, code, name);
    EXPECT_EQ(code, c.code) << c.prefix;
    EXPECT_EQ(name, c.name) << c.prefix;
  }
  TempFolder dir;
  std::string code = "x", name = "x";
  // A folder without the file gives a table that finds nothing but still clears both strings.
  HamlogDxCodeTable::Load(dir.path()).LookupHamlogDxCode("KH6", code, name);
  EXPECT_EQ(code + name, "");
  dir.Write("HAMLOG_DX_CODE.md", "KH6 1040 BL11 Hawaii Is.\r\n");
  HamlogDxCodeTable::Load(dir.path()).LookupHamlogDxCode("KH6", code, name);
  EXPECT_EQ(code, "1040");
  EXPECT_EQ(name, "Hawaii Is.");
}

}  // namespace
}  // namespace qbx
