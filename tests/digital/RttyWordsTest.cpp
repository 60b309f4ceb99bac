/*
 * Checks the text helpers that work on decoded RTTY words: judging whether a word looks like a
 * call, cleaning it, picking it out of a line by position, swapping letters and figures, finding
 * the caller in a CQ text and keeping digits only. Nearly all the tests run a table of inputs and
 * expected results through one function. Cleaning and picking share visible rules: a leading 599
 * goes if more follows, control bytes go, and 19 characters remain at most.
 */
#include "digital/RttyWords.h"

#include <gtest/gtest.h>

namespace qbx {
namespace {

TEST(RttyWordsTest, CallShape) {
  struct Case { const char* word; int want; };
  // A slash may stand inside a word, as in 7/QQ9ZZ, but not in front, and a question mark or full
  // stop refuses the word. Letters and digits together are not enough: JCC1001 and AB123 are
  // refused.
  const Case cases[] = {
      {"QQ9ZZ", 1},    {"QQ9ZZ/7", 1},  {"JA1ABC", 1},    {"7/QQ9ZZ", 1},  {"qq9zz", 1},
      {"JCC1001", 0},  {"JCG10001", 0}, {"599", 0},       {"TU", 0},       {"CQ", 0},
      {"TEST", 0},     {"Q9", 0},       {"/QQ9ZZ", 0},    {"14050", 0},    {"7/CW", 0},
      {"QQ9ZZ?", 0},   {"ABCDE1", 0},   {"A1BCDEF", 0},   {"123A", 0},      {"AB123", 0},
      {"QQ9Z9//", 0},  {"ABC", 0},      {"QQ9ZZ.", 0},    {"JA1ABCD", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(IsCallLikeWord(c.word), c.want) << c.word;
  // Only the first 19 characters count: the rest may be anything.
  EXPECT_EQ(IsCallLikeWord("QQ9ZZQQ9ZZQQ9ZZQQ9Z!!!"), 1);
}

TEST(RttyWordsTest, Cleaning) {
  struct Case { const char* in; const char* out; };
  // The 599 is removed only when something is left after it, so "599" stays and "5991" becomes
  // "1".
  const Case cases[] = {
      {"QQ9ZZ", "QQ9ZZ"},  {"599QQ9ZZ", "QQ9ZZ"}, {"599", "599"},       {"QQ9ZZ-", "QQ9ZZ"},
      {"QQ9ZZ ", "QQ9ZZ"}, {"Q\x01Q9\x7FZZ", "QQ9ZZ"}, {"5991", "1"},
      {"ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRS"},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanRttyWord(c.in), c.out) << c.in;
}

TEST(RttyWordsTest, PickAtAPosition) {
  struct Case { const char* line; long pos; const char* want; };
  // Positions count from 0 and name a character, so 3 in "UR QQ9ZZ TU" is the first Q and 2 is the
  // blank. Position -1 is a legal input and yields an empty word.
  const Case cases[] = {
      {"UR 599QQ9ZZ. TU", 6, "QQ9ZZ."},    // inside 599QQ9ZZ.: the full stop goes along
      {"UR 599 TU", 4, "599"},             // a word of three characters keeps its 599
      {"UR QQ9ZZ TU", 2, ""},              // the first letter of a word: the blank left of it
      {"UR QQ9ZZ TU", 3, "QQ9ZZ"},
      {"QQ9ZZ TU", -1, ""},                // the first character of a line
      {"QQ9ZZ TU", 0, "QQ9ZZ"},
      {"QQ9ZZ-QQ8YY", 8, "QQ8YY"},
      {"QQ9ZZ-QQ8YY", 1, "QQ9ZZ"},         // the trailing "-" is removed
      {"QQ9ZZ", 9, ""},                    // past the end of the line
      {"AAAAABBBBBCCCCCDDDDDEEEEE X", 3, "AAAAABBBBBCCCCCDDDD"},
      {"Q\x01Q9ZZ", 3, "QQ9ZZ"},
  };
  for (const Case& c : cases) EXPECT_EQ(PickRttyWord(c.line, c.pos), c.want) << c.line << " @" << c.pos;
}

TEST(RttyWordsTest, LettersFiguresSwap) {
  struct Case { const char* in; const char* out; };
  // The first character sets the direction, and conversion stops at the first one that does not
  // fit it: in "5NN" the 5 becomes T and the Ns stay. "*AB" stops at once.
  const Case cases[] = {
      {"TOO", "599"}, {"599", "TOO"}, {"5NN", "TNN"}, {"QWERTYUIOP", "1234567890"},
      {"ABCDEFGHIJKLM", "-?:$3!&#8'()."}, {"NOPQRSTUVWXYZ", ",9014\a57;2/6\""},
      {"*AB", "*AB"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertLettersFigures(c.in), c.out) << c.in;
  EXPECT_EQ(ConvertLettersFigures("1234567890"), "QWERTYUIOP");

  std::string text = "UR TOO TOO.QQ9ZZ";
  // Position 4 is inside the first TOO; the second one must stay as it is.
  EXPECT_TRUE(SwapLettersFiguresAt(text, 4));
  EXPECT_EQ(text, "UR 599 TOO.QQ9ZZ");
  EXPECT_FALSE(SwapLettersFiguresAt(text, 2));  // a blank changes nothing
  EXPECT_FALSE(SwapLettersFiguresAt(text, 10));  // nor a full stop
  EXPECT_FALSE(SwapLettersFiguresAt(text, 99));
  EXPECT_EQ(text, "UR 599 TOO.QQ9ZZ");
  // Position 15 is the last Z, yet conversion starts at the word's beginning after the full stop,
  // turning QQ into 11.
  EXPECT_TRUE(SwapLettersFiguresAt(text, 15));
  EXPECT_EQ(text, "UR 599 TOO.119ZZ");  // the 9 ends the conversion
}

TEST(RttyWordsTest, CqCallAtTheEndOfADecodedText) {
  struct Case { const char* text; const char* want; };
  // The call must appear twice in a row and look like a call, so QQ9ZZ QQ8YY, QQ9 QQ9 and ABCD
  // ABCD give nothing. Line ends separate words just as blanks do, and the result is in upper
  // case.
  const Case cases[] = {
      {"xx CQ DE QQ9ZZ QQ9ZZ K", "QQ9ZZ"},   {"xx CQ TEST QQ9ZZ QQ9ZZ K", ""},
      {"xx QQ9ZZ QQ9ZZ CQ", "QQ9ZZ"},        {"QQ9ZZ QQ9ZZ TEST", "QQ9ZZ"},
      {"cq de qq9zz qq9zz k", "QQ9ZZ"},      {"xx QQ9 QQ9 CQ", ""},
      {"xx ABCD ABCD CQ", ""},               {"", ""},
      {"CQ", ""},                             {"xx QQ9ZZ QQ8YY CQ", ""},
      {"\r\nCQ DE QQ9ZZ\r\nQQ9ZZ K\r\n", "QQ9ZZ"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtractCqCallFromText(c.text), c.want) << c.text;
}

TEST(RttyWordsTest, KeepDigitsOnly) {
  // Digits from separate runs are joined in their order.
  EXPECT_EQ(KeepDigitsOnly("A1B-2 3"), "123");
  EXPECT_EQ(KeepDigitsOnly("ABC"), "");
}

}  // namespace
}  // namespace qbx
