// The line-based and prefix-pattern lists, StateProvince.md, the words of a kept list, and
// the call prefixes of the DX rules.
#include <gtest/gtest.h>

#include "FakeListFileHost.h"
#include "scoring/CallPrefix.h"
#include "scoring/MultiListFiles.h"

namespace qbx {
namespace {

// Each test gets a new fixture, so neither files nor kept readings carry over from one test to the
// next.
class ListFileFormsTest : public ::testing::Test {
 protected:
  FakeListFileHost host;
  MultiListFiles files{host};
};

// The first matching entry wins, so the catch-all * has to be the last line. VE3ABC fits both
// patterns of the second list and takes ON with 2 points from the first; the dot of the second
// accepts the 7 of VE7ABC but not the X of VEXABC.
TEST_F(ListFileFormsTest, LineBasedAndPrefixPatternLists) {
  // The list opens with an empty line, which must not count as an entry. Spaces between code and
  // name are dropped, but those inside and after the name stay, as in the Kauai line. With the
  // mask, KAU against KA? leaves a blank in the third place of the key.
  host.Write("hawaii.md", "\r\nHON Honolulu county\r\nAB\r\nMAUI\r\nKA?  Kauai   county \r\n* rest\r\n");
  host.Write("rac_2.md", "VE3* ON 2\nVE.* VE 3\n");
  host.Write("SPDX.md", "B Lodz\n");
  struct Case {
    const char* file;
    ListLookup how;
    const char* key;
    int found;
    const char* name;
    int points;
    const char* keyAfter;
  };
  const ListLookup lines{ListForm::Lines, ListMatch::Wildcard, false};
  const ListLookup linesMask{ListForm::Lines, ListMatch::Wildcard, true};
  const ListLookup prefix{ListForm::Triples, ListMatch::PrefixPattern, false};
  const Case cases[] = {
      {"hawaii.md", lines, "HON", 1, "Honolulu county", 0, "HON"},
      {"hawaii.md", lines, "AB", 1, "", 0, "AB"},          // a line under 4 bytes: no name
      {"hawaii.md", lines, "MAUI", 1, "MAUI", 0, "MAUI"},  // a one-word line: the word
      {"hawaii.md", linesMask, "KAU", 1, "Kauai   county ", 0, "KA "},
      {"hawaii.md", lines, "XYZ", 1, "rest", 0, "XYZ"},    // the catch-all line
      {"rac_2.md", prefix, "VE3ABC", 1, "ON", 2, "VE3ABC"},
      {"rac_2.md", prefix, "VE7ABC", 1, "VE", 3, "VE7ABC"},
      {"rac_2.md", prefix, "VEXABC", 0, "", 0, "VEXABC"},
      {"spdx.md", {ListForm::Pairs, ListMatch::Wildcard, false}, "B", 1, "Lodz", 0, "B"},  // any case
  };
  for (const Case& c : cases) {
    // Name and points start with values no row expects, so an output left unwritten is caught.
    std::string key = c.key, name = "x";
    int points = -1;
    EXPECT_EQ(files.LookupMultiList(c.file, c.how, key, name, points, MissingListReport::Silent()), c.found)
        << c.file << " " << c.key;
    EXPECT_EQ(name, c.name) << c.key;
    EXPECT_EQ(points, c.points) << c.key;
    EXPECT_EQ(key, c.keyAfter) << c.key;
  }
  EXPECT_TRUE(host.box.shown().empty());
}

// The name is everything after the code, including the separator: a space before Massachusetts, a
// tab before New Hampshire. Blanks before the code are skipped and the code must match in full, so
// neither MAX nor M finds MA. With the flag false the answer is 0 although the file exists.
TEST_F(ListFileFormsTest, StateProvinceNamesOnlyFromAFileThatWasThereAtTheStart) {
  host.Write("StateProvince.md", "ME Maine\r\nMA Massachusetts\r\n  NH\tNew Hampshire \r\n");
  struct Case { const char* code; bool present; int found; const char* name; };
  for (const Case& c : {Case{"MA", true, 1, " Massachusetts"}, Case{"MAX", true, 0, ""}, Case{"M", true, 0, ""},
                        Case{"NH", true, 1, "\tNew Hampshire "}, Case{"MA", false, 0, ""}}) {
    std::string name = "x";
    EXPECT_EQ(files.LookupStateProvinceName(c.code, name, c.present), c.found) << c.code;
    EXPECT_EQ(name, c.name) << c.code;
  }
  host.Remove("StateProvince.md");
  std::string name;
  // The flag still says the file was there, but it has since been removed. The answer is a plain
  // 0, with no message box and the contest left selected.
  EXPECT_EQ(files.GetStateProvinceName("MA", name, true), 0);
  EXPECT_TRUE(host.box.shown().empty());
  EXPECT_EQ(host.contestNo, 1);
}

// A failed reading is not kept: both tries put up a box, and once the file exists the same object
// reads it.
TEST_F(ListFileFormsTest, WordsOfTheKeptPrefectureList) {
  KeptListFile pref("pref.md", MissingListReport::Fixed("File pref.md"));
  EXPECT_EQ(pref.Word(files, 1), "");  // missing: reported at every try
  EXPECT_EQ(pref.Word(files, 1), "");
  EXPECT_EQ(host.box.shown().size(), 2u);
  host.Write("pref.md", "Hokkaido Aomori Iwate\n");
  struct Case { int n; const char* word; };
  // Words count from 0. The indexes 63 and -1 fall back to the first word, whereas 5, merely past
  // the end of the three words, gives an empty text.
  for (const Case& c : {Case{1, "Aomori"}, Case{0, "Hokkaido"}, Case{63, "Hokkaido"}, Case{-1, "Hokkaido"},
                        Case{5, ""}}) {
    EXPECT_EQ(pref.Word(files, c.n), c.word) << c.n;
  }
  // Kept for the run: an edit is not seen.
  host.Write("pref.md", "X Y Z\n");
  EXPECT_EQ(pref.Word(files, 1), "Aomori");
}

// With the portable flag set, a digit after the slash replaces the call's own (JA1ABC/3 gives
// JA3), and a prefix on either side takes over, with a 0 added if it has no digit (PA gives PA0).
// VP2E works only in front; behind W1AW it leaves W1. The endings P, QRP and MM and a lone M in
// front change nothing. A slash at either end gives an empty prefix, and text after a blank is
// ignored.
TEST(CallPrefix, WpxPrefixWithItsPortablePart) {
  struct Case { const char* call; int portable; const char* prefix; };
  const Case cases[] = {
      {"JA1ABC/3", 1, "JA3"}, {"JA1ABC/P", 1, "JA1"},  {"QRP/JA1ABC", 1, "JA1"}, {"JA1ABC/QRP", 1, "JA1"},
      {"KH6/W1AW", 1, "KH6"}, {"W1AW/KH6", 1, "KH6"},  {"PA/DL1ABC", 1, "PA0"},  {"DL1ABC/PA", 1, "PA0"},
      {"VP2E/W1AW", 1, "VP2"}, {"W1AW/VP2E", 1, "W1"}, {"RAEM", 1, "RA0"},      {"3DA0XX", 1, "3DA0"},
      {"JA1ABC/3", 0, "JA1"}, {"W1AW/4", 1, "W4"},     {"M/DL1ABC", 1, "DL1"},  {"DL1ABC/MM", 1, "DL1"},
      {"JA1ABC 599", 1, "JA1"}, {"/JA1ABC", 1, ""},    {"JA1ABC/", 1, ""},     {"ABCDEFGHIJKLMNOPQRST1", 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetWpxCallPrefix(c.call, c.portable), c.prefix) << c.call;
}

// The prefix runs through the digit that follows the letters, so a leading digit does not end it:
// 4X4A gives 4X4. A call without a digit comes back whole.
TEST(CallPrefix, ShortPrefix) {
  struct Case { const char* call; const char* prefix; };
  for (const Case& c : {Case{"ON4ABC", "ON4"}, Case{"OT5A", "OT5"}, Case{"YU1AB/P", "YU1"}, Case{"4X4A", "4X4"},
                        Case{"9A1A", "9A1"}, Case{"ABC", "ABC"}, Case{"", ""}}) {
    EXPECT_EQ(ShortCallPrefix(c.call), c.prefix) << c.call;
  }
}

}  // namespace
}  // namespace qbx
