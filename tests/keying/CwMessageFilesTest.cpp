// The syntax check of the message texts (each fault one line of one report, in the order of
// the fields) and the operator's .cw files (short, long and unterminated lines; write and read
// back byte for byte).
#include <gtest/gtest.h>

#include "keying/CwMessageCheck.h"
#include "keying/CwMessageFiles.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Feeds tables of cases to two parts of the message handling: the check that reports bad macros
// and characters in the settings' texts, and the reader and writer of the operator's message
// files. In the check, each case fills a single field and compares the whole report, so a stray
// line from another field fails too. For the files, parsing is tested on byte strings first, then
// writing and reading on a real file in a temporary folder.
struct CheckCase {
  const char* name;
  std::size_t field;  // 0 CQ, 11 $a, 13 $e
  std::string text;
  const char* report;  // UTF-8
};

class CwMessageCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CwMessageCheck, OneFieldGivesItsLineOfTheReport) {
  CwCheckedTexts texts;
  // The other fields stay empty, and an empty text adds nothing to the report.
  texts[GetParam().field] = GetParam().text;
  EXPECT_EQ(CheckAllMessageLines(texts), J(GetParam().report));
}

// What counts as a macro depends on the field: $c passes in CQ but is a fault in $a, which accepts
// $i. In "$$c" the character after the first dollar is another dollar, so the c behind it does not
// rescue the text.
INSTANTIATE_TEST_SUITE_P(
    Fields, CwMessageCheck,
    ::testing::Values(CheckCase{"CqUnknownMacro", 0, "CQ $x", "CQの行の$の次の文字が不正です\r\n"},
                      CheckCase{"CqEndsInDollar", 0, "CQ TEST $", "CQの行の$の次の文字が不正です\r\n"},
                      CheckCase{"CqTwoDollars", 0, "$$c", "CQの行の$の次の文字が不正です\r\n"},
                      CheckCase{"CqUpperCaseMacro", 0, "$C", "CQの行の$の次の文字が不正です\r\n"},
                      CheckCase{"CqJapanese", 0, J("CQ テスト"), "CQの行に不正な文字が含まれています\r\n"},
                      CheckCase{"CqControlCharacter", 0, "CQ\tTEST", "CQの行に不正な文字が含まれています\r\n"},
                      CheckCase{"CqEveryMacro", 0, "$a$b$c$d$e$f$g$i$jAR$m$o(TU)$q$u$v$w$y", ""},
                      CheckCase{"DaOwnCall", 11, "$i ABC", ""},
                      CheckCase{"DaOtherMacro", 11, "DE $c", "$aの行の$の次の文字が不正です\r\n"},
                      CheckCase{"DbJapanese", 12, J("ｱ"), "$bの行に不正な文字が含まれています\r\n"},
                      // $e may hold any characters; only its macros are checked.
                      CheckCase{"DeJapanese", 13, J("番号?"), ""},
                      CheckCase{"DeUnknownMacro", 13, "NR $x", "$eの行の$の次の文字が不正です\r\n"},
                      CheckCase{"Cw8", 17, "$k", "F18の行の$の次の文字が不正です\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CwMessageCheckReport, FaultsOfSeveralFieldsInTheOrderOfTheTable) {
  CwCheckedTexts texts;
  // The fields are filled out of order on purpose. The report must follow the index (0, 11, 17),
  // not the order of assignment, and the valid field 1 must leave no line.
  texts[17] = "$k";        // CW8
  texts[0] = "$x";         // CQ
  texts[11] = "$c";        // $a
  texts[1] = "$c $u";      // UR: valid
  EXPECT_EQ(CheckAllMessageLines(texts),
            J("CQの行の$の次の文字が不正です\r\n$aの行の$の次の文字が不正です\r\nF18の行の$の次の文字が不正です\r\n"));
}

struct CwFileCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> first;  // the first lines; every further line empty
};

class UserCwFile : public ::testing::TestWithParam<CwFileCase> {};

TEST_P(UserCwFile, LinesFillTheFieldsInOrder) {
  const CwFileLines lines = ParseUserCwMessageFile(GetParam().bytes);
  for (std::size_t n = 0; n < kCwFileLineCount; ++n) {
    // Lines past the listed ones must come back empty, so every field is compared and not just
    // those the case names.
    const std::string want = n < GetParam().first.size() ? GetParam().first[n] : std::string();
    EXPECT_EQ(lines[n], want) << "line " << n + 1;
  }
}

// A line holds at most 127 bytes and the rest of it is dropped: of 200 letters, 127 stay and the
// next field still gets "UR". With 126 letters and a two-byte character the total would be 128, so
// the whole character goes and 126 bytes remain.
INSTANTIATE_TEST_SUITE_P(
    Files, UserCwFile,
    ::testing::Values(
        CwFileCase{"FiveLines", "CQ\r\nUR\r\nB4\r\nMY\r\nTU\r\n", {"CQ", "UR", "B4", "MY", "TU"}},
        CwFileCase{"LastLineWithoutNewline", "CQ TEST\nDE JA1ZZZ", {"CQ TEST", "DE JA1ZZZ"}},
        CwFileCase{"EmptyLinesKeepTheirPlace", "\r\n\r\nB4\r\n", {"", "", "B4"}},
        CwFileCase{"LongLineCutTheNextFollows", std::string(200, 'A') + "\r\nUR\r\n", {std::string(127, 'A'), "UR"}},
        CwFileCase{"DoubleByteNotSplit", std::string(126, 'A') + J("あ") + "\r\nUR", {std::string(126, 'A'), "UR"}},
        CwFileCase{"EmptyFile", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UserCwFile, MoreThanThirtyLinesReadThirty) {
  std::string bytes;
  for (int n = 1; n <= 35; ++n) bytes += std::to_string(n) + "\r\n";
  const CwFileLines lines = ParseUserCwMessageFile(bytes);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[29], "30");
}

TEST(UserCwFile, WriteThenReadRestoresEveryFieldByteForByte) {
  TempFolder folder;
  CwFileLines lines;
  // Each line gets its own length, 1, 5, 9 and so on up to 29 * 4 + 1 = 117 bytes, so a swapped or
  // cut line cannot compare equal.
  for (std::size_t n = 0; n < kCwFileLineCount; ++n) lines[n] = std::string(n * 4 + 1, static_cast<char>('A' + n % 26));
  // 127 bytes is the longest line the reader keeps whole, so this one tests the limit from inside.
  lines[0] = std::string(127, 'C');
  lines[1] = " $c $g UR $u BK ";  // blanks at both ends
  lines[21] = J("ｱｲｳ");
  const std::string path = folder.File("contest.cw");
  ASSERT_TRUE(WriteUserCwMessageFile(path, lines));
  // 127 letters and the two bytes of the line end make the 129 compared.
  EXPECT_EQ(ReadWholeFile(path)->substr(0, 129), std::string(127, 'C') + "\r\n");
  CwFileLines back;
  ASSERT_TRUE(ReadUserCwMessageFile(path, back));
  EXPECT_EQ(back, lines);
  // A path that cannot be opened gives false from the reader and the writer alike.
  EXPECT_FALSE(ReadUserCwMessageFile(folder.File("missing.cw"), back));
  EXPECT_FALSE(WriteUserCwMessageFile(folder.File("no/such/folder/x.cw"), lines));
}

}  // namespace
}  // namespace qbx
