// The user-defined contests: contest 16's codes with points, special stations, alternative
// codes and end marker; contest 14's codes without points.
#include <gtest/gtest.h>

#include <filesystem>

#include "EvaluatorRig.h"
#include "platform/Cp932.h"
#include "scoring/evaluators/UserContestRules.h"

namespace qbx {
namespace {

// Each test writes a user file, points the contest 16 setting at it and scores single QSOs through
// the evaluator. The missing-file tests also use the host's contestNo and its message box.
class UserContestRulesTest : public ::testing::Test {
 protected:
  // The user file lies outside the program folder's list names; its path is the setting's.
  void UseFile(const std::string& text) {
    rig.WriteList("Mine.TXT", text);
    // The setting holds the path in CP932, hence the conversion. The file was written as
    // "Mine.TXT" but is asked for in lower case, so the lookup has to work whatever the case of
    // the name.
    rig.host.settings.currentData.MultiUSERTEST = Utf8ToCp932(rig.ListPathOf("mine.txt"));
  }
  // The 16 handed to the rig does not set the host's contestNo. Tests that expect the missing-file
  // message set that themselves, because with contestNo at 0 the evaluator stays silent.
  EvaluatorOutput Score(const char* call, const char* rcvd, ModeCode mode = kModeCW) {
    return rig.Run(ScoreQsoUserContest, 16, {call, kBand14, mode, rcvd});
  }
  EvaluatorRig rig;
};

TEST_F(UserContestRulesTest, CodesSpecialStationsAndAlternatives) {
  // The received text starts with the report, so "59912AB" is matched against the file as "12AB".
  // The key is the part the code fixes, here "12", and the name comes from the same line.
  struct Case {
    const char* file;
    const char* call;
    const char* rcvd;
    std::int64_t points;
    const char* name;
    const char* key;
  };
  const char* matchFirst = "12* Tokyo 3\r\n$ JA1SP 10\r\n% end 0\r\n";
  const char* specialFirst = "$ JA1SP 10\r\n12* Tokyo 3\r\n";
  // An alternative's points replace those of the code: for "12AB" the '*' covers "AB", which gives
  // 7 instead of 3. "ABCDEFGHI" is kept as "ABCDEFG" and so fits the tail of "12ABCDEFG".
  const char* alternatives = "& AB 7\r\n& CD 9\r\n& ABCDEFGHI 5\r\n12* Tokyo 3\r\n";
  const char* endFirst = "% end 0\r\n$ JA1SP 10\r\n12* Tokyo 3\r\n";
  const Case cases[] = {
      // The first code that fits wins; a '$' line after it is never read.
      {matchFirst, "JA1SP", "59912AB", 3, "Tokyo", "12"},
      {matchFirst, "JA1ABC", "59934", 0, "", ""},
      // A special station read before the match keeps its points and takes the code's name;
      // with no code it keeps its points and gets no name.
      {specialFirst, "JA1SP", "59912AB", 10, "Tokyo", "12"},
      {specialFirst, "JA1SP/1", "59912AB", 10, "Tokyo", "12"},
      {specialFirst, "JA1SP", "59999", 10, "", ""},
      {specialFirst, "JA1ABC", "59912AB", 3, "Tokyo", "12"},
      // '#' keeps only the characters at its places.
      {"##* Hash 4\r\n", "JA1ABC", "5991234", 4, "Hash", "12"},
      {"1?3 Mask 2\r\n", "JA1ABC", "599123", 2, "Mask", "1 3"},
      {"AB% Letters 6\r\n", "JA1ABC", "599ABXY", 6, "Letters", "AB"},
      {"AB% Letters 6\r\n", "JA1ABC", "599AB12", 0, "", ""},
      // Alternative codes compared with what the '*' covers; longer codes cut to 7.
      {alternatives, "JA1ABC", "59912AB", 7, "Tokyo", "12"},
      {alternatives, "JA1ABC", "59912CD", 9, "Tokyo", "12"},
      {alternatives, "JA1ABC", "59912XY", 3, "Tokyo", "12"},
      {alternatives, "JA1ABC", "59912ABCDEFG", 5, "Tokyo", "12"},
      // The end marker before any code.
      {endFirst, "JA1SP", "59912AB", 0, "", ""},
  };
  for (const Case& c : cases) {
    // Every round overwrites the same path, so a case is judged by its own lines only if the
    // changed file is read again.
    UseFile(c.file);
    const EvaluatorOutput out = Score(c.call, c.rcvd);
    EXPECT_EQ(out.points, c.points) << c.file << " " << c.call << " " << c.rcvd;
    EXPECT_EQ(out.mainText, c.name) << c.file << " " << c.call << " " << c.rcvd;
    EXPECT_EQ(out.secondText, c.key) << c.file << " " << c.call << " " << c.rcvd;
  }
  // A QSO that fits no code scores zero without a message; only a file that cannot be opened is
  // reported.
  EXPECT_TRUE(rig.host.box.shown().empty());
}

TEST_F(UserContestRulesTest, OnlyThirtyTwoAlternativesCount) {
  std::string file;
  for (int i = 0; i < 32; ++i) file += "& A" + std::to_string(i) + " 1\r\n";
  // "ZZ" is the 33rd alternative and is dropped, so "12ZZ" falls back to the code's 3 points
  // instead of 99. "A31" is the 32nd and still counts.
  file += "& ZZ 99\r\n12* Tokyo 3\r\n";
  UseFile(file);
  EXPECT_EQ(Score("JA1ABC", "59912ZZ").points, 3);
  EXPECT_EQ(Score("JA1ABC", "59912A31").points, 1);
}

TEST_F(UserContestRulesTest, NamesAreCutToFortyBytesWholeCharacters) {
  // One single-byte character in front shifts the double-byte ones to odd offsets. The name is 1 +
  // 21 * 2 = 43 bytes long, and a plain cut at 40 would split the 20th double-byte character.
  // Whole characters end at 1 + 19 * 2 = 39.
  std::string longName = J("ｱ");
  for (int i = 0; i < 21; ++i) longName += J("東");
  UseFile("1* " + longName + " 2\r\n");
  const EvaluatorOutput out = Score("JA1ABC", "5991");
  EXPECT_EQ(out.mainText, longName.substr(0, 39));
}

TEST_F(UserContestRulesTest, MissingFileIsReportedOnce) {
  rig.host.contestNo = 16;
  const std::string path = rig.ListPathOf("nothere.txt");
  rig.host.settings.currentData.MultiUSERTEST = Utf8ToCp932(path);
  const EvaluatorOutput out = Score("JA1ABC", "59912AB");
  EXPECT_EQ(out.points, 0);
  EXPECT_EQ(out.mainText, "");
  ASSERT_EQ(rig.host.box.shown().size(), 1u);
  EXPECT_EQ(rig.host.box.shown()[0].text, J("ﾕｰｻﾞ定義ｺﾝﾃｽﾄ(点数付)File ") + PathForMessage(path) + J("が開けません"));
  // The failure deselects the contest, and this is what keeps the next call from showing the
  // message again.
  EXPECT_EQ(rig.host.contestNo, 0);
  Score("JA1ABC", "59912AB");
  EXPECT_EQ(rig.host.box.shown().size(), 1u);  // no contest selected any more: silent
}

// The file is kept between QSOs, but an edit or a removal counts from the next QSO on.
TEST_F(UserContestRulesTest, AnEditedFileCountsAtTheNextQso) {
  UseFile("12* Tokyo 3\r\n");
  EXPECT_EQ(Score("JA1ABC", "59912AB").points, 3);
  UseFile("12* Tokyo 4\r\n13* Osaka 5\r\n");
  EXPECT_EQ(Score("JA1ABC", "59912AB").points, 4);
  EXPECT_EQ(Score("JA1ABC", "59913AB").points, 5);
  // Set before the file is removed, so that the message and the reset to 0 can both be seen.
  rig.host.contestNo = 16;
  std::filesystem::remove(rig.ListPathOf("Mine.TXT"));
  // Nothing of the rules read earlier may be used once the file is gone.
  EXPECT_EQ(Score("JA1ABC", "59912AB").points, 0);
  EXPECT_EQ(rig.host.box.shown().size(), 1u);
  EXPECT_EQ(rig.host.contestNo, 0);
}

TEST_F(UserContestRulesTest, ContestFourteenCodes) {
  // In contest 14 '%' and '$' at the start of a line are ordinary codes, whereas contest 16 takes
  // them as the end marker and a special station.
  rig.WriteList("multi.txt", "AB* Alpha\r\n% Percent\r\n$ Dollar\r\n1? One\r\n");
  const std::string path = rig.ListPathOf("MULTI.txt");
  struct Case { const char* exchange; int result; const char* key; const char* name; };
  for (const Case& c : {Case{"ABC", 1, "AB", "Alpha"}, Case{"1A", 1, "1 ", "One"}, Case{"X1", 0, "X1", ""},
                        Case{"%", 1, "%", "Percent"}, Case{"$", 1, "$", "Dollar"}}) {
    // The exchange is both input and result: on a match it becomes the key, with a blank where the
    // pattern has '?', so "1A" under "1?" gives "1 ". Without a match it stays as it was, and the
    // old name is cleared.
    std::string exchange = c.exchange, name = "old";
    EXPECT_EQ(LookupUserContestMulti(rig.lists, path, exchange, name), c.result) << c.exchange;
    EXPECT_EQ(exchange, c.key) << c.exchange;
    EXPECT_EQ(name, c.name) << c.exchange;
  }
  rig.host.contestNo = 14;
  std::string exchange = "AB", name = "old";
  const std::string missing = rig.ListPathOf("none.txt");
  // -1 tells a file that cannot be opened from 0, a code that is not in the list.
  EXPECT_EQ(LookupUserContestMulti(rig.lists, missing, exchange, name), -1);
  EXPECT_EQ(name, "");
  ASSERT_EQ(rig.host.box.shown().size(), 1u);
  EXPECT_EQ(rig.host.box.shown()[0].text, J("ﾕｰｻﾞ定義ｺﾝﾃｽﾄFile ") + PathForMessage(missing) + J("が開けません"));
  EXPECT_EQ(rig.host.contestNo, 0);
}

TEST(UserContestPatterns, HashPositionsAndTail) {
  struct HashCase { const char* pattern; const char* exchange; int result; const char* after; };
  // "1#3#" keeps the 2nd and 4th characters of "1234", giving "24". An exchange shorter than the
  // pattern gives what it has, and a pattern without '#' returns 0 and leaves the exchange alone.
  for (const HashCase& c : {HashCase{"##*", "1234", 1, "12"}, HashCase{"1#3#", "1234", 1, "24"},
                            HashCase{"####", "12", 1, "12"}, HashCase{"12*", "1234", 0, "1234"}}) {
    std::string exchange = c.exchange;
    EXPECT_EQ(CompactToHashPositions(c.pattern, exchange), c.result) << c.pattern;
    EXPECT_EQ(exchange, c.after) << c.pattern;
  }
  struct TailCase { const char* pattern; const char* exchange; int result; const char* tail; };
  // The result is 1 only when '*' or '%' covers at least one character, so "1234*" on "1234" gives
  // 0. "1?3?" also gives 0, yet the tail still receives the characters under '?', "24". With "?2*"
  // the tail holds only what the '*' covers.
  for (const TailCase& c : {TailCase{"12*", "12AB", 1, "AB"}, TailCase{"12%", "12AB", 1, "AB"},
                            TailCase{"1?3?", "1234", 0, "24"}, TailCase{"?2*", "12AB", 1, "AB"},
                            TailCase{"1234*", "1234", 0, ""}, TailCase{"12", "1234", 0, ""}}) {
    // The old value shows that the tail is overwritten even when the result is 0.
    std::string tail = "old";
    EXPECT_EQ(UserPatternTail(c.pattern, c.exchange, tail), c.result) << c.pattern << " " << c.exchange;
    EXPECT_EQ(tail, c.tail) << c.pattern << " " << c.exchange;
  }
}

}  // namespace
}  // namespace qbx
