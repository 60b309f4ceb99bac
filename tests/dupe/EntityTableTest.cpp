#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "dupe/DxccMdTable.h"

namespace qbx {
namespace {

TEST(EntityTableTest, LineFields) {
  DxccMdEntry e = ParseDxccMdLine("K*   K  3 NA\t05  08\tUnited  States ");
  EXPECT_EQ(e.key, "K*");
  EXPECT_EQ(e.prefix, "K");
  EXPECT_EQ(e.entityClass, 3);
  EXPECT_EQ(e.continent, "NA");
  EXPECT_EQ(e.cqZone, "05");
  EXPECT_EQ(e.ituZone, "08");
  EXPECT_EQ(e.name, "United  States ");

  e = ParseDxccMdLine("*\tUnknown\t0\t??");
  EXPECT_EQ(e.prefix, "Unknown");
  EXPECT_EQ(e.continent, "??");
  EXPECT_EQ(e.cqZone, "");
  EXPECT_EQ(e.name, "");

  e = ParseDxccMdLine("ABCDEFGHIJKLMNOPQRSTUVWXYZ PREFIX0123456789AB 1 EUROPE 123456 7 N");
  EXPECT_EQ(e.key, "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(e.prefix, "PREFIX012345678");
  EXPECT_EQ(e.continent, "EURO");
  EXPECT_EQ(e.cqZone, "1234");

  std::string name;
  EXPECT_EQ(ExtractDxccMdName("a b c d e f Name here\r", name), 9);
  EXPECT_EQ(name, "Name here");
}

const char kTable[] =
    "DL*\tDL\t3\tEU\t14\t28\tGermany\n"  // 0
    "JA1ABC\tJA\t0\tAS\t25\t45\tJapan\n"  // 1
    "JA*\tJA\t0\tAS\t25\t45\tJapan\n"     // 2
    "JD1*\tJD/o\t1\tAS\t27\t45\tOgasawara\n"  // 3
    "K?6*\tKH6\t3\tOC\t31\t61\tHawaii\n"  // 4
    "KG.\tKG4\t3\tNA\t08\t11\tGuantanamo\n"  // 5
    "K*\tK\t3\tNA\t05\t08\tUSA\n"  // 6
    "*\tUnknown\t0\t??\n"  // 7
    "ZZ*\tPY\t3\tSA\t11\t15\tBrazil\n";  // 8: after the catch-all, never reached by the seek table

TEST(EntityTableTest, SeekTableCells) {
  const DxccMdTable t = DxccMdTable::FromText(kTable);
  EXPECT_EQ(t.SeekCell('D', 'L'), 0);
  EXPECT_EQ(t.SeekCell('J', 'A'), 1);
  EXPECT_EQ(t.SeekCell('J', 'D'), 3);
  EXPECT_EQ(t.SeekCell('J', 'Z'), 1);  // no JZ line: the first J line
  EXPECT_EQ(t.SeekCell('J', '1'), 1);
  EXPECT_EQ(t.SeekCell('J', 'a'), 0);  // only " " to "Z" are filled
  EXPECT_EQ(t.SeekCell('K', '?'), 4);
  EXPECT_EQ(t.SeekCell('K', 'H'), 4);
  EXPECT_EQ(t.SeekCell('Q', 'A'), 0);  // no Q lines: the top
  EXPECT_EQ(t.SeekCell('Z', 'Z'), 0);  // after the catch-all
  EXPECT_EQ(t.SeekStart("JD1ABC"), 3u);
  EXPECT_EQ(t.SeekStart(""), 0u);
}

TEST(EntityTableTest, FastSearchEqualsTheScanForPatternKeys) {
  const DxccMdTable t = DxccMdTable::FromText(kTable);
  const char* calls[] = {"KH6ABC", "KG4AB", "KG4", "KGX", "K1ABC", "K", "JA1ABC", "JA1ABC X", "JA1ABCD", "JD1A",
                         "ZZ1A",   "",      "KH6", "K?6", "KG.", "DL/KH6"};
  for (const char* call : calls) {
    for (std::size_t from = 0; from <= t.Size(); ++from) {
      for (bool exactOnly : {false, true}) {
        EXPECT_EQ(t.FindFirstMatch(call, from, exactOnly), t.FindFirstMatchByScan(call, from, exactOnly))
            << call << " from " << from << " exact " << exactOnly;
      }
    }
  }
  EXPECT_EQ(t.FindFirstMatch("KH6ABC", 0, false), 4);
  EXPECT_EQ(t.FindFirstMatch("KG4AB", 0, false), 5);
  EXPECT_EQ(t.FindFirstMatch("KG4AB", 0, true), 5);
}

// The table keeps where a line's fields lie, not the fields: each line it gives back has the
// fields the line itself parses to, missing fields and the cut long line included.
TEST(EntityTableTest, LinesGiveTheFieldsTheirTextParsesTo) {
  const std::string longName(2000, 'N');
  const std::string longLine = "JA*\tJA\t0\tAS\t25\t45\t" + longName;
  const std::string text = std::string(kTable) + "JA2*\r\n" + longLine + "\r\n";
  const DxccMdTable t = DxccMdTable::FromText(text);
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find('\n', pos);
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line.substr(0, 1023));
    pos = end + 1;
  }
  ASSERT_EQ(t.Size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const DxccMdEntry want = ParseDxccMdLine(lines[i]);
    const DxccMdEntry got = t.Entry(i);
    EXPECT_EQ(got.key, want.key) << i;
    EXPECT_EQ(got.prefix, want.prefix) << i;
    EXPECT_EQ(got.entityClass, want.entityClass) << i;
    EXPECT_EQ(got.continent, want.continent) << i;
    EXPECT_EQ(got.cqZone, want.cqZone) << i;
    EXPECT_EQ(got.ituZone, want.ituZone) << i;
    EXPECT_EQ(got.name, want.name) << i;
    EXPECT_EQ(got.first, want.first) << i;
    EXPECT_EQ(got.second, want.second) << i;
  }
}

// Lines of one entity share what they have in common, so a line that differs from its
// neighbours in a single field, or has the fields of a line far before it, must still give back
// its own; and a line's first two bytes are its own even where its key does not begin them.
TEST(EntityTableTest, LinesSharingMostFieldsKeepTheirOwn) {
  const std::string text =
      "GM*\tGM\t3\tEU\t14\t27\tScotland\n"
      "GM1ABC\tGM\t3\tEU\t14\t27\tScotland \n"     // the name differs by a trailing blank
      "GM2ABC\tGM\t3\tEU\t14\t28\tScotland\n"      // the ITU zone
      "GM3ABC\tGM\t3\tEU\t15\t27\tScotland\n"      // the CQ zone
      "GM4ABC\tGM\t3\tAF\t14\t27\tScotland\n"      // the continent
      "GM5ABC\tGM\t2\tEU\t14\t27\tScotland\n"      // the class
      "GM6ABC\tGM/s\t3\tEU\t14\t27\tScotland\n"    // the prefix
      "GM7ABC\tGM\t3\tEU\t14\t27\tShetland\n"      // the name
      "GM8ABC\tGM\t3\tEU\t14\t27\n"                // no name
      "GM9ABC\tGM\t3\tEU\t14\t2\t7Scotland\n"      // the same bytes split elsewhere
      "GMX\tGM\t3\tEU\t14\t27\tScotland\n"         // the first line's fields again
      "  JA*\tJA\t0\tAS\t25\t45\tJapan\n"         // blanks before the key
      "\tK\tK\t3\tNA\t05\t08\tUSA\n"
      "W W\t3\tNA\t05\t08\tUSA\n"                  // a one-byte key
      "*";                                            // alone on the last line
  const DxccMdTable t = DxccMdTable::FromText(text);
  std::size_t i = 0;
  for (std::size_t pos = 0; pos < text.size(); ++i) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const DxccMdEntry want = ParseDxccMdLine(std::string_view(text).substr(pos, end - pos));
    pos = end + 1;
    ASSERT_LT(i, t.Size());
    const DxccMdEntry got = t.Entry(i);
    EXPECT_EQ(std::tie(got.key, got.prefix, got.entityClass, got.continent, got.cqZone, got.ituZone, got.name),
              std::tie(want.key, want.prefix, want.entityClass, want.continent, want.cqZone, want.ituZone, want.name))
        << i;
    EXPECT_EQ(std::tie(got.first, got.second), std::tie(want.first, want.second)) << i;
  }
  EXPECT_EQ(t.Size(), i);
  EXPECT_EQ(t.SeekCell(' ', ' '), 11);
  EXPECT_EQ(t.SeekCell('\t', 'K'), 12);
  EXPECT_EQ(t.SeekCell('W', ' '), 13);
}

TEST(EntityTableTest, TextForms) {
  // CRLF or LF, a last line without newline, blank lines left out, overlong lines cut.
  const std::string longName(2000, 'N');
  const DxccMdTable t = DxccMdTable::FromText("DL*\tDL\t3\tEU\t14\t28\tGermany\r\n\r\n   \n"
                                              "JA*\tJA\t0\tAS\t25\t45\t" + longName + "\nVER20230502 VE");
  ASSERT_EQ(t.Size(), 3u);
  EXPECT_EQ(t.Entry(1).name.size(), 1023u - std::string("JA*\tJA\t0\tAS\t25\t45\t").size());
  EXPECT_EQ(t.VersionWord(), "VER20230502");
  EXPECT_EQ(DxccMdTable::FromText("VERSION X\nVERA1 Y\n").VersionWord(), "");
}

}  // namespace
}  // namespace qbx
