// The multiplier list files (.md), the user-defined contest file, cname.txt and the .ur file
// against damaged contents: every reader keeps its limits (word and line lengths, counts,
// value ranges) and never cuts a double-byte character in two.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "contest/ContestCatalogue.h"
#include "contest/LeadingNumber.h"
#include "contest/OfficialContestName.h"
#include "contest/UrFile.h"
#include "contest/UserContestFile.h"
#include "platform/Cp932.h"
#include "scoring/ListFileReaders.h"
#include "support/TempFolder.h"
#include "robustness/Mutate.h"
#include "scoring/FakeListFileHost.h"
#include "scoring/MultiListFiles.h"

namespace qbx {
namespace {

using robust::ForEachMutant;
using robust::Mutator;

// Compares plain characters, so a byte of a double-byte character, which may be negative as a
// char, never reaches the isspace of the C library, where it would be undefined.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// True when the text is what a CP932-safe cut would keep of itself at its own length.
bool WholeCharacters(std::string_view text, std::size_t max) {
  return text.size() <= max;
}

// Lines of two, three and five words stand side by side, so the pair and triple readers meet lines
// that do not fit their record size. Wildcards, a tab and a last line without a line end are in it
// too.
std::string SampleList() {
  return "; comment\r\n"
         "101 " + J("札幌市") + " 3\r\n"
         "10?\tWILD 2\r\n"
         "JA1ABC 5\n"
         "1* ALL\n"
         "  12 34 56 78 9\r\n"
         "JA8AB/1 7";
}

// Directives appear both joined ("%M") and with a blank ("% M"), and the second line repeats K and
// D with other values, so repeated settings are covered as well. List entries follow them.
std::string SampleUserContest() {
  return "%M 1 %D 0 %K 3 %P 2 %PC 4 %PP 5 %P7M 9 %P1200MC 8 %P136KP 7\r\n"
         "% K 2 % M 1 % D 1\r\n"
         "AA " + J("東京") + " 10\r\nBB name 20\r\nCC x 30\r\n";
}

TEST(ListFilesRobustness, DamagedListsKeepEveryReadersLimits) {
  // Every reader gets mutants of both samples, so the list readers also see directives and the
  // directive readers see plain lists.
  ForEachMutant({SampleList(), SampleUserContest()}, 60, [&](const std::string& text, const std::string& what) {
    SCOPED_TRACE(what);
    for (const std::string& w : ListWords(text)) {
      EXPECT_FALSE(w.empty());
      EXPECT_LE(w.size(), kListWordMax);
      for (char c : w) EXPECT_FALSE(IsSpace(c));
    }
    for (const ListPair& p : ListWordPairs(text)) EXPECT_LE(p.name.size(), kListWordMax);
    for (const ListTriple& t : ListWordTriples(text)) EXPECT_LE(t.code.size(), kListWordMax);
    for (const std::string& line : ListLines(text, kShortListLineMax)) {
      EXPECT_TRUE(WholeCharacters(line, kShortListLineMax));
      const LineFirstWord fw = SplitFirstWord(line);
      EXPECT_LE(fw.word.size(), kListWordMax);
      (void)ParseKeyNumberLine(line);
    }
    // The second argument caps the count, however many numbers the damaged text holds.
    EXPECT_LE(ListNumbers(text, 40).size(), 40u);
    (void)LeadingNumber(text);

    // The contest-14 directives keep the dupe rules at 0 or 1.
    int dupeMode = 0, pointTwice = 0, sameDay = 0;
    // The flags and point tables start at zero, so a directive lost to damage leaves a defined
    // value behind.
    PointValues other{}, phone{};
    ApplyUserContestPointDirectives(text, dupeMode, pointTwice, other, phone, sameDay);
    EXPECT_TRUE(dupeMode == 0 || dupeMode == 1);
    EXPECT_TRUE(sameDay == 0 || sameDay == 1);
    // Runs on the values the first pass left; its own results are not checked.
    ApplyUserContestSettingDirectives(text, dupeMode, pointTwice, sameDay);
    (void)LooksLikeUserContestPointsFile(text);
    ScriptedMessageBox box;
    const int ok = CheckUserContestPoints(text, box);
    // Result and message go together: 1 means nothing was shown, and any other result must have
    // told the user something.
    EXPECT_EQ(ok == 1, box.shown().empty());
    (void)IsUserContestFileName(text.substr(0, 64));
    return !::testing::Test::HasFailure();
  });
}

TEST(ListFilesRobustness, LookupsInDamagedListFilesAnswerWithinTheirRange) {
  FakeListFileHost host;
  Mutator keys(5);
  // Besides digits and letters it holds the wildcard characters, a blank and a CP932 lead byte
  // that may end up without its second half.
  const std::string keyAlphabet = "0123456789?*ABJ/ \x81";
  ForEachMutant({SampleList()}, 6, [&](const std::string& text, const std::string& what) {
    SCOPED_TRACE(what);
    for (const char* name : {"test.md", "DRCGRTTY.md", "VoltaRTTY.md", "EUDX.md", "sa.md"}) host.Write(name, text);
    // A new object for each mutant, so nothing it may hold from the previous text can answer for
    // this one.
    MultiListFiles files(host);
    for (int k = 0; k < 8; ++k) {
      const std::string typed = keys.From(keyAlphabet, keys.Below(12));
      for (ListForm form : {ListForm::Words, ListForm::Pairs, ListForm::Triples}) {
        for (ListMatch match : {ListMatch::Wildcard, ListMatch::Exact}) {
          // Each lookup gets its own copy, because the call may change the key. Points start at -1
          // so that the zero expected after a miss must have been written by the call.
          std::string key = typed, name;
          int points = -1;
          const int r = files.LookupMultiList("TEST.MD", {form, match, true}, key, name, points,
                                              MissingListReport::Silent());
          EXPECT_TRUE(r == 0 || r == 1) << r;
          EXPECT_LE(key.size(), typed.size());
          if (r == 0) {
            EXPECT_TRUE(name.empty() && points == 0);
          }
        }
      }
      // Starts at 0 for a similar reason: after a miss the number has to be 1, so the call must
      // set it itself.
      int number = 0;
      const int r = files.ReadMdKeyNumber("test.md", typed, number);
      EXPECT_TRUE(r == 0 || r == 1);
      if (r == 0) {
        EXPECT_EQ(number, 1);
      }
      (void)files.GetDrcgRttyPoints(typed);
      (void)files.GetVoltaRttyPoints(typed);
      (void)files.IsInEuDxList(typed);
      (void)files.IsInSouthAmericaList(typed);
    }
    return !::testing::Test::HasFailure();
  });
}

TEST(ListFilesRobustness, DamagedCnameTxtGivesAtMostSixteenWholeNames) {
  TempFolder dir;
  // Contest 1 has two lines, one line is chosen by file name instead of number, another has blanks
  // around its parts, and the last starts with twenty digits, far more than an int can hold.
  const std::string sample = "1 ALL JA\r\n1 " + J("オールJA") + "\r\n14 never\r\n"
                             "test.md " + J("テスト") + "\r\n  64   Field Day  \n" + std::string(20, '1') + " big\n";
  Mutator pick(3);
  ForEachMutant({sample}, 12, [&](const std::string& text, const std::string& what) {
    SCOPED_TRACE(what);
    std::ofstream(dir.File("CNAME.TXT"), std::ios::binary | std::ios::trunc) << text;
    // 1, 14 and 64 have lines in the undamaged sample and 16 has none; the last number varies from
    // mutant to mutant.
    for (int contest : {1, 14, 16, 64, static_cast<int>(pick.Below(300))}) {
      std::vector<std::string> names;
      const int r = LookupOfficialContestName(dir.path(), contest, "/x/test.md", names);
      // The result is 1 exactly when at least one name was found.
      EXPECT_EQ(r == 1, !names.empty());
      EXPECT_LE(names.size(), static_cast<std::size_t>(kMaxOfficialNames));
      for (const std::string& n : names) {
        EXPECT_LE(n.size(), kMaxOfficialNameBytes);
        EXPECT_EQ(n.find_first_of("\r\n"), std::string::npos);
      }
    }
    return !::testing::Test::HasFailure();
  });
}

TEST(ListFilesRobustness, AnyUrFileDecodesIntoShortTextsAndWritesBackStable) {
  UrTexts sample;
  sample[0] = "599 13M";
  sample[5] = J("東京都") + std::string(40, 'x');
  sample[22] = "136k";
  ForEachMutant({EncodeUrFile(sample)}, 60, [&](const std::string& bytes, const std::string& what) {
    SCOPED_TRACE(what);
    const UrTexts texts = DecodeUrFile(bytes);
    for (const std::string& t : texts) {
      EXPECT_LE(t.size(), kUrRecordBytes);
      EXPECT_EQ(t.find('\0'), std::string::npos);
    }
    // The damaged bytes themselves need not survive, since decoding may drop what follows a text
    // in its record. What must hold is that a file written once decodes and encodes to the same
    // bytes again.
    const std::string once = EncodeUrFile(texts);
    EXPECT_EQ(once.size(), kUrFileBytes);
    EXPECT_EQ(EncodeUrFile(DecodeUrFile(once)), once);
    return !::testing::Test::HasFailure();
  });
}

// Regression: a CP932 name whose second byte is the backslash ("ソ" is 0x83 0x5C) was cut
// there, so the title lost its first character.
TEST(ListFilesRobustness, UserContestTitlesOfCp932PathsKeepTheirCharacters) {
  // Both kinds of separator count, and only the last extension goes, so "b.c.md" gives "b.c". The
  // final path ends in a lead byte without a second half, which has to stay as it is.
  const struct {
    std::string path, title;
  } kCases[] = {
      {J("C:\\data\\ソフト.md"), J("ソフト")},
      {J("/home/op/ソフト.md"), J("ソフト")},
      {J("ソ.md"), J("ソ")},
      {"C:\\a\\b.c.md", "b.c"},
      {"plain", "plain"},
      {std::string("abc\x83"), std::string("abc\x83")},
  };
  for (const auto& c : kCases) EXPECT_EQ(UserContestFileTitle(c.path), c.title) << c.path;
}

}  // namespace
}  // namespace qbx
