// The list-file table against the rows extracted once into tests/data/scoring/list_files.tsv,
// and the table's lookup with its missing-file reports.
#include <gtest/gtest.h>

#include <set>

#include "FakeListFileHost.h"
#include "platform/Cp932.h"
#include "scoring/ListFileTable.h"
#include "support/DataFile.h"

namespace qbx {
namespace {

// The returned words are those of the data file, so they must change together with it. With no
// default branch, a compiler that checks switches can point out an enumerator added later; the
// question mark covers values outside the enumeration.
const char* FormName(ListFileForm f) {
  switch (f) {
    case ListFileForm::kPairs: return "pairs";
    case ListFileForm::kTriples: return "triples";
    case ListFileForm::kWords: return "words";
    case ListFileForm::kLines: return "lines";
    case ListFileForm::kKeyNumber: return "key-number";
    case ListFileForm::kNumbered: return "numbered";
    case ListFileForm::kPairsWithStations: return "pairs-dollar";
    case ListFileForm::kUserPoints: return "user-points";
  }
  return "?";
}

// The words for wildcard and wildcard-mask are kept apart because only the second kind rewrites
// the key on a match.
const char* CompareName(ListFileCompare c) {
  switch (c) {
    case ListFileCompare::kWildcard: return "wildcard";
    case ListFileCompare::kWildcardMask: return "wildcard-mask";
    case ListFileCompare::kExact: return "exact";
    case ListFileCompare::kPosition: return "position";
    case ListFileCompare::kPrefixPattern: return "prefix-pattern";
    case ListFileCompare::kUserPattern: return "user-pattern";
  }
  return "?";
}

const char* ReportName(ListFileReport r) {
  switch (r) {
    case ListFileReport::kLabel: return "label";
    case ListFileReport::kFixed: return "fixed";
    case ListFileReport::kSilent: return "silent";
  }
  return "?";
}

// The comparison covers content and order, so a row added, dropped or moved in the table needs the
// same change in the data file. The columns are file, reader, form, compare, report and text.
TEST(ListFileTable, EqualsTheExtractedRowsAndEveryRowIsFoundByItsFileAndReader) {
  std::vector<std::string> lines;
  ASSERT_TRUE(test::ReadDataLines("scoring/list_files.tsv", lines));
  std::vector<std::vector<std::string>> expected;
  for (const std::string& line : lines) {
    std::vector<std::string> f = test::SplitTabs(line);
    f.resize(6);  // a silent row has no text
    expected.push_back(f);
  }
  std::vector<std::vector<std::string>> actual;
  std::set<std::pair<std::string, std::string>> keys;
  for (const ListFileRow& row : ListFileRows()) {
    // A row without a reader has a null pointer, written as a dash in the data and passed as an
    // empty name to the lookup below.
    const std::string reader = row.reader ? row.reader : "-";
    actual.push_back({row.file, reader, FormName(row.form), CompareName(row.compare), ReportName(row.report), row.text});
    // The set refuses a second pair of the same file and reader; one file may have several rows as
    // long as their readers differ.
    EXPECT_TRUE(keys.emplace(row.file, reader).second) << row.file << " twice";
    // Compares addresses: the lookup has to return the table's own row, so a duplicate with equal
    // content would not pass.
    EXPECT_EQ(FindListFile(row.file, row.reader ? row.reader : ""), &row) << row.file;
  }
  EXPECT_EQ(actual, expected);
}

// City lists share one row: the two digits in front of jccg.md stand for NN, so 13jccg.md finds
// NNjccg.md in either case, while 1jccg.md with a single digit finds nothing. Where several
// readers use one file, the reader's name picks the row and with it the label of the message.
TEST(ListFileTable, NamesWithoutCaseCityListsAndReadersOwnLabels) {
  struct Case { const char* file; const char* reader; const char* rowFile; const char* text; };
  for (const Case& c : {Case{"spdx.md", "", "SPDX.md", "SP DXｺﾝﾃｽﾄFile "},
                        Case{"13jccg.md", "", "NNjccg.md", "File %s が開けません"},
                        Case{"13JCCG.MD", "", "NNjccg.md", "File %s が開けません"},
                        Case{"HB9.md", "LookupHelvetiaCanton", "HB9.md", "HELVETIAｺﾝﾃｽﾄFile "},
                        Case{"HB9.md", "LookupHelvetiaCantonOld", "HB9.md", "HelvetiaｺﾝﾃｽﾄFile "},
                        Case{"RussiaDigi.md", "ScoreQsoRussianWwRtty", "RussiaDigi.md",
                             "RUSSIAN WW RTTY CONTESｺﾝﾃｽﾄFile "},
                        Case{"RussiaDigi.md", "ScoreQsoRussianPsk", "RussiaDigi.md", "Russian digitalｺﾝﾃｽﾄFile "}}) {
    const ListFileRow* row = FindListFile(c.file, c.reader);
    // Stops here on a null row, since the next lines read through the pointer.
    ASSERT_NE(row, nullptr) << c.file;
    EXPECT_STREQ(row->file, c.rowFile);
    EXPECT_STREQ(row->text, c.text) << c.file << " " << c.reader;
  }
  EXPECT_EQ(FindListFile("1jccg.md"), nullptr);
  EXPECT_EQ(FindListFile("unknown.md"), nullptr);
}

class ListFileLookupTest : public ::testing::Test {
 protected:
  FakeListFileHost host;
  MultiListFiles files{host};
  // Returns only the outcome: the key is a copy, and name and points are thrown away.
  int Lookup(const char* file, std::string key) {
    std::string name;
    int points = 0;
    return LookupListFile(files, file, key, name, points);
  }
};

// For a labelled list the first miss shows the box, sounds the beep if that is switched on, and
// sets the contest number to 0; the second miss still gives -1 but adds no box. A fixed report
// comes up at every miss and leaves the contest number alone.
TEST_F(ListFileLookupTest, AMissingLabelledListDropsTheContestWithOneBoxAFixedOneKeepsIt) {
  for (bool beep : {true, false}) {
    host.box.Clear();
    host.beeps = 0;
    host.beepMode = beep;
    // Set again in each pass because the pass before leaves it at 0.
    host.contestNo = 28;
    EXPECT_EQ(Lookup("kyoto.md", "101"), -1);
    EXPECT_EQ(Lookup("kyoto.md", "101"), -1);
    ASSERT_EQ(host.box.shown().size(), 1u);
    // The labelled message carries the full path, converted to code page 932 like the text around
    // it; the fixed one names only the file.
    EXPECT_EQ(host.box.shown()[0].text, J("京都ｺﾝﾃｽﾄFile ") + Utf8ToCp932(host.PathOf("kyoto.md")) + J("が開けません"));
    EXPECT_EQ(host.beeps, beep ? 1 : 0);
    EXPECT_EQ(host.contestNo, 0);
  }
  host.box.Clear();
  host.contestNo = 217;
  EXPECT_EQ(Lookup("ja0vhf.md", "01"), -1);
  EXPECT_EQ(Lookup("ja0vhf.md", "01"), -1);
  ASSERT_EQ(host.box.shown().size(), 2u);
  EXPECT_EQ(host.box.shown()[1].text, J("File ja0vhf.mdが開けません"));
  EXPECT_EQ(host.contestNo, 217);
  // Silent lists give nothing.
  host.box.Clear();
  EXPECT_EQ(Lookup("StateProvince.md", "MA"), -1);
  EXPECT_TRUE(host.box.shown().empty());
}

TEST_F(ListFileLookupTest, TheRowsFormAndCompareAreUsed) {
  host.Write("hawaii.md", "HON Honolulu county\r\nAB\r\n");
  host.Write("rac_2.md", "VE3* ON 2\r\n");
  host.Write("kyoto.md", "1011?? Kita\r\n");
  host.Write("ja0vhf.md", "0* Nagano\r\n");
  struct Case { const char* file; const char* key; int found; const char* name; int points; const char* keyAfter; };
  for (const Case& c : {Case{"hawaii.md", "HON", 1, "Honolulu county", 0, "HON"}, Case{"hawaii.md", "AB", 1, "", 0, "AB"},
                        Case{"rac_2.md", "VE3ABC", 1, "ON", 2, "VE3ABC"}, Case{"kyoto.md", "101101", 1, "Kita", 0, "1011  "},
                        Case{"ja0vhf.md", "01", 0, "", 0, "01"}}) {
    std::string key = c.key, name;
    int points = -1;
    EXPECT_EQ(LookupListFile(files, c.file, key, name, points), c.found) << c.file << " " << c.key;
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(points, c.points);
    EXPECT_EQ(key, c.keyAfter);
  }
}

}  // namespace
}  // namespace qbx
