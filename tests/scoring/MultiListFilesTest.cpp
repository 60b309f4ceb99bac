/*
 * Checks the lookups that read multiplier and points lists from .md files, with a fake host
 * supplying the files and recording message boxes, beeps and the current contest number. Most
 * tests write a list, ask for a key and compare the result, then look at the host to see whether a
 * missing file was reported. The rules for a missing file differ from list to list: some are
 * silent, some report and set the contest to 0, and some report but keep it. The last test covers
 * the text parsers on plain strings, without a host.
 */
#include <gtest/gtest.h>

#include <string>

#include "FakeListFileHost.h"
#include "platform/Cp932.h"
#include "scoring/ListFileReaders.h"
#include "scoring/MultiListFiles.h"

namespace qbx {
namespace {

class MultiListFilesTest : public ::testing::Test {
 protected:
  FakeListFileHost host;
  // Built from host, so host has to stay declared above it.
  MultiListFiles files{host};
};

TEST_F(MultiListFilesTest, ReadMdKeyNumber) {
  host.Write("XPOstn.md", "JA1XYZ 3\nQQ1ABC 5\nQ 7\n");
  host.Write("JAG.md", "QQ1ABC\r\n");
  struct Case { const char* file; const char* key; int found, number; };
  // "QQ1ABC/3" is not in the list as it stands, so the "/3" is taken off and the line "QQ1ABC 5"
  // gives 5. A miss returns 0 and sets the number to 1.
  const Case cases[] = {
      {"XPOstn.md", "QQ1ABC/3", 1, 5},
      {"XPOstn.md", "QQ1ABC", 1, 5},
      {"XPOstn.md", "QQ1ABC/P", 0, 1},  // only a slash and a digit are tried off
      {"XPOstn.md", "Q/3", 0, 1},       // 3 characters: not shortened
      {"XPOstn.md", "QQ1AB", 0, 1},
      {"JAG.md", "QQ1ABC/3", 1, 1},     // a line without a number gives 1
      {"missing.md", "QQ1ABC", 0, 1},
  };
  for (const auto& c : cases) {
    // A value no case expects, so a call that leaves the number unset is noticed.
    int number = -7;
    EXPECT_EQ(files.ReadMdKeyNumber(c.file, c.key, number), c.found) << c.file << " " << c.key;
    EXPECT_EQ(number, c.number) << c.file << " " << c.key;
  }
  // A 4-character key ending in a slash and digit is not shortened either.
  host.Write("short.md", "QQ 9\n");
  int number = 0;
  EXPECT_EQ(files.ReadMdKeyNumber("short.md", "QQ/3", number), 0);
  // A missing optional list is silent and keeps the contest.
  EXPECT_TRUE(host.box.shown().empty());
  EXPECT_EQ(host.contestNo, 1);
}

TEST_F(MultiListFilesTest, VoltaPointsByTheNumberAfterTheSeparator) {
  std::string numbers;
  // Forty numbers, eight to a line: entry n holds n * 10, so an expected value shows which entry
  // was read.
  for (int i = 1; i <= 40; ++i) numbers += std::to_string(i * 10) + (i % 8 ? " " : "\r\n");
  host.Write("VoltaRTTY.md", numbers);
  struct Case { const char* exchange; int want; };
  // "599 12" picks the 12th entry, 120, and "599 40" the last one, 400. Entry 41 lies past the
  // table, and 0 or a non-number picks nothing. A text that begins with the separator also gives
  // 0.
  const Case cases[] = {
      {"599 12", 120}, {"599-41", 0}, {" 12", 0}, {"599-1", 10}, {"599 40", 400},
      {"599", 0}, {"", 0}, {"599 0", 0}, {"599 X", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(files.GetVoltaRttyPoints(c.exchange), c.want) << c.exchange;
}

TEST_F(MultiListFilesTest, DrcgTableIsReadOnce) {
  host.Write("drcgrtty.md", "5 6 7");  // found whatever its case; fewer than 40 numbers
  EXPECT_EQ(files.GetDrcgRttyPoints("2"), 6);
  EXPECT_EQ(files.GetDrcgRttyPoints("3"), 7);
  // The file holds three numbers, so entry 4 is 0 although it is within the forty the table can
  // have.
  EXPECT_EQ(files.GetDrcgRttyPoints("4"), 0);
  EXPECT_EQ(files.GetDrcgRttyPoints("41"), 0);
  EXPECT_EQ(files.GetDrcgRttyPoints(""), 0);
  host.Write("drcgrtty.md", "50 60 70");
  // Still 6, not 60: the numbers from the first read stay in use after the file is rewritten, and
  // also after it is removed below.
  EXPECT_EQ(files.GetDrcgRttyPoints("2"), 6);
  host.Remove("drcgrtty.md");
  EXPECT_EQ(files.GetDrcgRttyPoints("1"), 5);
  EXPECT_TRUE(host.box.shown().empty());
}

TEST_F(MultiListFilesTest, MissingDrcgTableIsReportedOnce) {
  host.contestNo = 158;
  EXPECT_EQ(files.GetDrcgRttyPoints("1"), 0);
  ASSERT_EQ(host.box.shown().size(), 1u);
  EXPECT_EQ(host.box.shown()[0].text,
            J("DRCG RTTYｺﾝﾃｽﾄFile ") + Utf8ToCp932(host.PathOf("DRCGRTTY.md")) + J("が開けません"));
  EXPECT_EQ(host.box.shown()[0].flags, unsigned(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_EQ(host.beeps, 1);
  // Reporting the missing table also deselects the contest.
  EXPECT_EQ(host.contestNo, 0);

  host.contestNo = 158;  // selected again: the table stays empty, no second message
  host.Write("DRCGRTTY.md", "9 9 9");
  EXPECT_EQ(files.GetDrcgRttyPoints("1"), 0);
  EXPECT_EQ(host.box.shown().size(), 1u);
  EXPECT_EQ(host.contestNo, 158);
}

TEST_F(MultiListFilesTest, DrcgTableMissingWithoutContestIsTriedAgain) {
  host.contestNo = 0;
  // Beeping is on, so the silence below comes from having no contest selected.
  host.beepMode = true;
  EXPECT_EQ(files.GetDrcgRttyPoints("1"), 0);
  EXPECT_TRUE(host.box.shown().empty());
  EXPECT_EQ(host.beeps, 0);
  host.Write("DRCGRTTY.md", "4");
  // Unlike a miss with a contest selected, the silent miss is not remembered, so the file is read
  // once it appears.
  EXPECT_EQ(files.GetDrcgRttyPoints("1"), 4);
}

TEST_F(MultiListFilesTest, MissingContestListWithBeepOff) {
  // Switching the beep off silences only the sound; the message still appears and the contest is
  // still set to 0.
  host.beepMode = false;
  EXPECT_EQ(files.IsInSouthAmericaList("PY"), 0);
  ASSERT_EQ(host.box.shown().size(), 1u);
  EXPECT_EQ(host.box.shown()[0].text,
            J("South America用File ") + Utf8ToCp932(host.PathOf("sa.md")) + J("が開けません"));
  EXPECT_EQ(host.beeps, 0);
  EXPECT_EQ(host.contestNo, 0);
  // With no contest the next miss is silent.
  EXPECT_EQ(files.IsInSouthAmericaList("PY"), 0);
  EXPECT_EQ(host.box.shown().size(), 1u);
}

TEST_F(MultiListFilesTest, EuDxListTakesFourCharacterTextsOnly) {
  host.contestNo = 77;
  // The length is checked before the file is opened, so texts of three, five and no characters
  // cause no report.
  for (const char* t : {"DLA", "DLABC", ""}) EXPECT_EQ(files.IsInEuDxList(t), 0) << t;
  EXPECT_TRUE(host.box.shown().empty());  // the missing file was never looked for
  EXPECT_EQ(host.contestNo, 77);

  // Four characters pass the length check, so now the missing file is noticed and reported.
  EXPECT_EQ(files.IsInEuDxList("DLAB"), 0);
  EXPECT_EQ(host.box.shown().size(), 1u);
  EXPECT_EQ(host.contestNo, 0);
}

TEST_F(MultiListFilesTest, LastLineReadsTheSameWithOrWithoutLineEnd) {
  // The same three codes with CRLF ends, without a final line end, with LF ends, and parted by a
  // tab and a double blank.
  const std::string bodies[] = {"DLAB\r\nONAB\r\nF123\r\n", "DLAB\r\nONAB\r\nF123",
                                "DLAB\nONAB\nF123\n", "DLAB\tONAB  F123"};
  for (const auto& body : bodies) {
    host.Write("eudx.md", body);
    host.Write("kanham.md", body);
    host.Write("sa.md", body);
    for (const char* code : {"DLAB", "ONAB", "F123"}) {
      EXPECT_EQ(files.IsInEuDxList(code), 1) << code;
      EXPECT_EQ(files.IsInKanhamList(code), 1) << code;
      EXPECT_EQ(files.IsInSouthAmericaList(code), 1) << code;
    }
    // Four characters long, so it passes the length check and fails only on the comparison with
    // "F123".
    EXPECT_EQ(files.IsInEuDxList("F12 "), 0);
    EXPECT_EQ(files.IsInKanhamList("F12"), 0);

  }
  // Line-based lists: the last line's call, with or without a line end.
  for (const char* body : {"DLAB 2\r\nF123 4\r\n", "DLAB 2\r\nF123 4", "DLAB 2\nF123 4\n"}) {
    host.Write("stn.md", body);
    int number = 0;
    EXPECT_EQ(files.ReadMdKeyNumber("stn.md", "F123", number), 1) << body;
    EXPECT_EQ(number, 4) << body;
  }
  EXPECT_TRUE(host.box.shown().empty());
}

TEST_F(MultiListFilesTest, KanhamListIsOptional) {
  host.contestNo = 40;
  // A missing file gives the same 0 as a call that is not listed.
  EXPECT_EQ(files.IsInKanhamList("JA1ABC"), 0);
  EXPECT_TRUE(host.box.shown().empty());
  EXPECT_EQ(host.contestNo, 40);
}

TEST_F(MultiListFilesTest, StandardLookupFirstMatchWinsAndMasks) {
  // Order matters: "130105" fits both 1301 lines and takes the first. The catch-all has to come
  // last, or it would hide the lines after it.
  host.Write("kyoto.md", "1301?? KitaA\r\n1301* KitaB\r\n2* Other\r\n* Rest");
  const ListLookup masked{ListForm::Pairs, ListMatch::Wildcard, true};
  struct Case { const char* key; int found; const char* name; const char* maskedKey; };
  // Masking rewrites the key by the pattern that matched: each '?' turns its character into a
  // blank, so "130105" becomes "1301" and two blanks, while '*' cuts the rest off, so "2999"
  // becomes "2".
  const Case cases[] = {
      {"130105", 1, "KitaA", "1301  "},
      {"13010", 1, "KitaB", "1301"},  // a '?' needs a character
      {"2999", 1, "Other", "2"},
      {"9", 1, "Rest", ""},           // the catch-all masks every key to empty
  };
  for (const auto& c : cases) {
    // Preset so that a lookup that fails to set the name is noticed.
    std::string key = c.key, name = "old";
    int points = 9;
    EXPECT_EQ(files.LookupMultiList("kyoto.md", masked, key, name, points,
                                    MissingListReport::Label(J("京都ｺﾝﾃｽﾄFile "))),
              c.found) << c.key;
    EXPECT_EQ(name, c.name) << c.key;
    EXPECT_EQ(key, c.maskedKey) << c.key;
  }

  host.Write("kcj.md", "101 Soya 2\n102 Rumoi 3\n");
  const ListLookup triples{ListForm::Triples, ListMatch::Wildcard, false};
  std::string key = "102", name;
  int points = 0;
  EXPECT_EQ(files.LookupMultiList("kcj.md", triples, key, name, points, MissingListReport::Silent()), 1);
  EXPECT_EQ(name, "Rumoi");
  EXPECT_EQ(points, 3);
  key = "103";
  // A miss must clear the name and points that the hit on "102" left in these variables.
  EXPECT_EQ(files.LookupMultiList("kcj.md", triples, key, name, points, MissingListReport::Silent()), 0);
  EXPECT_EQ(name, "");
  EXPECT_EQ(points, 0);

  // Exact lists take '*' literally.
  host.Write("tokyo.md", "1* Any\n100 Chiyoda\n");
  // As a wildcard "1*" would match "100" first and give "Any"; compared exactly it is passed over.
  const ListLookup exact{ListForm::Pairs, ListMatch::Exact, false};
  key = "100";
  EXPECT_EQ(files.LookupMultiList("tokyo.md", exact, key, name, points, MissingListReport::Silent()), 1);
  EXPECT_EQ(name, "Chiyoda");
}

TEST_F(MultiListFilesTest, FixedTextReportsKeepTheContest) {
  host.contestNo = 25;
  std::string key = "100", name;
  int points = 0;
  // A file that cannot be opened returns -1, distinct from the 0 for a key that is not listed.
  EXPECT_EQ(files.LookupMultiList("tokyo.md", {ListForm::Pairs, ListMatch::Exact, false}, key, name,
                                  points, MissingListReport::Fixed(J("File tokyo.mdが開けません"))),
            -1);
  EXPECT_EQ(files.LookupMultiList("13jccg.md", {ListForm::Pairs, ListMatch::Exact, false}, key,
                                  name, points, MissingListReport::Fixed(J("File %s が開けません"))),
            -1);
  ASSERT_EQ(host.box.shown().size(), 2u);
  // A fixed text is shown as written, but a "%s" in it is replaced by the path, as in the second
  // message.
  EXPECT_EQ(host.box.shown()[0].text, J("File tokyo.mdが開けません"));
  EXPECT_EQ(host.box.shown()[1].text,
            "File " + Utf8ToCp932(host.PathOf("13jccg.md")) + J(" が開けません"));
  EXPECT_EQ(host.beeps, 2);
  EXPECT_EQ(host.contestNo, 25);
}

TEST_F(MultiListFilesTest, JapaneseFileNamesAndLabels) {
  host.contestNo = 28;
  std::string key = "4601", name;
  int points = 0;
  const ListLookup how;
  EXPECT_EQ(files.LookupMultiList("鹿児島.md", how, key, name, points,
                                  MissingListReport::Label(J("鹿児島ｺﾝﾃｽﾄFile "))),
            -1);
  ASSERT_EQ(host.box.shown().size(), 1u);
  EXPECT_EQ(host.box.shown()[0].text,
            J("鹿児島ｺﾝﾃｽﾄFile ") + Utf8ToCp932(host.PathOf("鹿児島.md")) + J("が開けません"));

  host.Write("鹿児島.md", "46?? " + J("鹿児島市") + "\r\n");
  EXPECT_EQ(files.LookupMultiList("鹿児島.md", how, key, name, points, MissingListReport::Silent()), 1);
  EXPECT_EQ(name, J("鹿児島市"));
}

TEST_F(MultiListFilesTest, KeptListIsReadOnceAndRetriedWhileMissing) {
  KeptListFile pref("pref.md", MissingListReport::Fixed(J("File pref.mdが開けません")));
  host.contestNo = 1;
  // A missing file gives a null pointer, so callers must test the result before using it.
  EXPECT_EQ(pref.Text(files), nullptr);
  EXPECT_EQ(pref.Text(files), nullptr);
  EXPECT_EQ(host.box.shown().size(), 2u);  // every try reports
  EXPECT_EQ(host.contestNo, 1);
  host.Write("pref.md", "A B");
  ASSERT_NE(pref.Text(files), nullptr);
  host.Write("pref.md", "C D");
  // The text of the first successful read is kept, so the later change to "C D" is not seen.
  EXPECT_EQ(*pref.Text(files), "A B");
}

TEST(ListFileReaders, ReadingModes) {
  const std::string text = "A1 Name1\r\nLONE\r\nB2 Name2 extra\n";
  EXPECT_EQ(ListWords(text), (std::vector<std::string>{"A1", "Name1", "LONE", "B2", "Name2", "extra"}));
  // Words are paired straight across line ends: (A1, Name1), (LONE, B2), (Name2, extra).
  const auto pairs = ListWordPairs(text);  // the lone word shifts the pairing
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[1].code, "LONE");
  EXPECT_EQ(pairs[1].name, "B2");
  EXPECT_EQ(pairs[2].code, "Name2");
  EXPECT_EQ(pairs[2].name, "extra");

  const auto triples = ListWordTriples("C1 N1 5\nC2 N2 x\nC3 N3");
  // The last triple lacks its points but is still returned; points that are not a number read as
  // 0.
  ASSERT_EQ(triples.size(), 3u);
  EXPECT_EQ(triples[0].points, 5);
  EXPECT_EQ(triples[1].points, 0);
  EXPECT_EQ(triples[2].name, "N3");

  // Reading stops inside "4x": the 4 is kept and the 5 after it is never reached.
  EXPECT_EQ(ListNumbers(" 1\t-2\r\n3 4x 5", 40), (std::vector<int>{1, -2, 3, 4}));
  EXPECT_EQ(ListNumbers("1 2 3", 2), (std::vector<int>{1, 2}));
  // A number too large for an int is held at the largest int value.
  EXPECT_EQ(ListNumbers("99999999999", 1), (std::vector<int>{2147483647}));

  // A word is cut at 31 characters, and the other 9 are dropped rather than starting a new word.
  EXPECT_EQ(ListWords(std::string(40, 'W')), (std::vector<std::string>{std::string(31, 'W')}));
  EXPECT_EQ(ListLines("ab\r\n" + std::string(30, 'x'), 20).back(), std::string(20, 'x'));

  const auto first = SplitFirstWord("  HON \t Honolulu county\r");
  EXPECT_EQ(first.word, "HON");
  // Blanks and tabs around the first word and the final CR are removed, while the blank inside the
  // rest stays.
  EXPECT_EQ(first.rest, "Honolulu county");
  const auto kn = ParseKeyNumberLine("JA1ABC  12 rest");
  EXPECT_EQ(kn.key, "JA1ABC");
  EXPECT_EQ(kn.number, 12);
  // Without a readable number the line counts as 1, whereas missing points in a triple give 0.
  EXPECT_EQ(ParseKeyNumberLine("JA1ABC x").number, 1);
}

}  // namespace
}  // namespace qbx
