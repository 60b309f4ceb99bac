/*
 * Table-driven checks of the text helpers behind the entry boxes: callsign validity, dot
 * detection, report conversion between modes, and removal of everything but printable ASCII. The
 * helpers are free functions, so each test stands alone without a fixture. Texts are CP932 byte
 * strings, which is why several rows turn on lead and trail bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Cp932.h"
#include "view/EntryText.h"

namespace qbx {
namespace {

// A call needs both letters and digits, and the slash is the one punctuation mark accepted here.
// Lower case passes in "JA1abc" but not in "ja1abc".
TEST(EntryText, IsInvalidCall) {
  struct Case { const char* call; bool invalid; };
  const Case cases[] = {
      {"JA1ABC", false}, {"JA1ABC/1", false}, {"7K1XYZ", false}, {"JA1abc", false},
      {"", true},        {"JA", true},        {"1234", true},    {"ABCDEF", true},
      {"JA1ABC-1", true}, {"ja1abc", true},   {"JA1 ABC", true}, {"JA1.ABC", true},
      {"JA1@BC", true},  {"JA1_BC", true},    {"JA1{BC", true},  {"JA1\x82\xA0", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsInvalidCall(c.call), c.invalid) << c.call;
}

TEST(EntryText, DotChecks) {
  // The result is 1 for no dot and -1 for a dot. Only the front of the text is searched: a dot
  // behind 20 characters still gives 1.
  EXPECT_EQ(CheckCallHasNoDot("JA1ABC"), 1);
  EXPECT_EQ(CheckCallHasNoDot("JA1.BC"), -1);
  EXPECT_EQ(CheckCallHasNoDot(std::string(20, 'A') + "."), 1);
  EXPECT_EQ(CheckNumberHasNoDot("599 13.", 1), -1);
  // The second argument decides whether a dot counts, since the same text gives -1 with 1.
  EXPECT_EQ(CheckNumberHasNoDot("599 13.", 78), 1);
  EXPECT_EQ(CheckNumberHasNoDot(std::string(30, '1') + ".", 1), 1);
}

TEST(EntryText, ConvertReportForMode) {
  struct Case { ModeCode from, to; std::string in, out; };
  const Case cases[] = {
      {kModeCW, kModeSSB, "599 12", "59 12"},
      {kModeCW, kModeSSB, "5NN", "5NN"},
      {kModeSSB, kModeCW, "59", "599"},
      {kModeSSB, kModeCW, "59 12", "599 12"},
      {kModeSSB, kModeFM, "59 12", "59 12"},
      {kModeCW, kModeRTTY, "599", "599"},
      {kModeSSB, kModeCW, "5", "5"},
      {kModeSSB, kModeCW, "", ""},
      {kModeSSB, kModeCW, std::string(29, '5'), std::string("559") + std::string(26, '5')},
  };
  // CW to SSB drops one 9 and SSB to CW adds one. The result stays within 29 bytes, so 29 fives
  // become "559" and 26 fives.
  for (const auto& c : cases) {
    std::string t = c.in;
    ConvertReportForMode(c.from, c.to, t);
    EXPECT_EQ(t, c.out) << c.in;
  }
  // The RS->RST cut never leaves half a double-byte character.
  std::string jp = "59" + std::string(25, 'A') + J("強");  // 29 bytes
  // The added 9 would make 30 bytes. Cutting at 29 would split the last character, so both its
  // bytes go and 28 remain.
  ReportRsToRst(jp);
  EXPECT_EQ(jp, "599" + std::string(25, 'A'));
}

TEST(EntryText, RemoveIllegalChars) {
  std::string out;
  EXPECT_EQ(RemoveIllegalChars("JA1ABC 5", out), 0);
  EXPECT_EQ(out, "JA1ABC 5");
  EXPECT_EQ(RemoveIllegalChars("JA1" + J("あ") + "\x7F\tAB", out), 1);
  EXPECT_EQ(out, "JA1AB");
  // The output is replaced even for empty input, so nothing of the previous result survives.
  EXPECT_EQ(CopyPrintableAscii("", out), 0);
  EXPECT_EQ(out, "");
  // A double-byte character whose trail byte lies in 0x40-0x7E goes whole: "JA1ＡBC" is
  // 4A 41 31 82 60 42 43.
  struct Case { std::string in, out; };
  const Case cases[] = {
      {"JA1\x82\x60" "BC", "JA1BC"},
      {"\x83\x41" "A", "A"},           // katakana ア, trail byte 'A'
      {"AB\x82", "AB"},                // a lead byte at the end
      {"\xA6" "X", "X"},               // half-width katakana: one byte
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RemoveIllegalChars(c.in, out), 1);
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(CopyPrintableAscii(c.in, out), 1);
    EXPECT_EQ(out, c.out);
  }
}

}  // namespace
}  // namespace qbx
