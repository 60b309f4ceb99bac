// The .sm file: ten words written one per line with CR LF, read back from any white space.
#include <gtest/gtest.h>

#include "station/SmeterFile.h"

namespace qbx {
namespace {

// Checks the text form of ten S-meter settings by sending words through FormatSmeterFile and
// ParseSmeterFile and comparing what comes back. The position of a word is its only label, so most
// checks make sure that an odd value, a blank or a strange line end does not move the words after
// it. Tests that need other values change a copy of this set.
const SmeterFileWords kRig1 = {"30", "4", "9", "92", "smeterV_TS590S_R1.jpg", "66", "280", "380",
                               "smeter_TS590S_R1.jpg", "21"};

TEST(SmeterFile, WritesTenLinesAndReadsThemBackWithAnyLineEnd) {
  const std::string bytes = FormatSmeterFile(kRig1);
  EXPECT_EQ(bytes, "30\r\n4\r\n9\r\n92\r\nsmeterV_TS590S_R1.jpg\r\n66\r\n280\r\n380\r\nsmeter_TS590S_R1.jpg\r\n21\r\n");
  std::string lf, crcrlf;
  for (const auto& w : kRig1) {
    lf += w + "\n";
    // Two CRs before the LF must still count as one break; an empty word in between would move
    // each later word down.
    crcrlf += w + "\r\r\n";
  }
  lf.pop_back();  // a last line without its end
  for (const std::string& text : {bytes, lf, crcrlf}) {
    const SmeterFileContent c = ParseSmeterFile(text);
    EXPECT_EQ(c.count, 10);
    EXPECT_EQ(c.words, kRig1);
  }
}

TEST(SmeterFile, EmptyPictureRepeatsTheLineBeforeAndBlanksCannotBreakTheSteps) {
  SmeterFileWords w = kRig1;
  w[kSmBarPicture] = "";
  w[kSmAnalogPicture] = "";
  w[kSmFullScale] = "3 0";
  w[kSmNeedleWidth] = "";
  const SmeterFileContent c = ParseSmeterFile(FormatSmeterFile(w));
  ASSERT_EQ(c.count, 10);
  EXPECT_EQ(c.words[kSmFullScale], "3");
  EXPECT_EQ(c.words[kSmNeedleWidth], "0");
  // An empty picture reads back as the word before it: 92 for the bar picture, 380 for the analog
  // one.
  EXPECT_EQ(c.words[kSmBarPicture], "92");
  EXPECT_EQ(c.words[kSmAnalogPicture], "380");
  EXPECT_EQ(c.words[kSmEllipseOffset], "21");
  // Values are cut at 127 bytes when written.
  w[kSmFullScale] = std::string(300, '9');
  EXPECT_EQ(ParseSmeterFile(FormatSmeterFile(w)).words[kSmFullScale].size(), 127u);
}

TEST(SmeterFile, LongWordsShortFilesAndEmptyFilesReadWithoutOverrun) {
  std::string longWords;
  // Twelve words are offered and ten are kept, so the last one kept is made of j, the tenth
  // letter.
  for (int i = 0; i < 12; ++i) longWords += std::string(5000, 'a' + i) + "\r\n";
  SmeterFileContent c = ParseSmeterFile(longWords);
  EXPECT_EQ(c.count, 10);
  EXPECT_EQ(c.words[0], std::string(259, 'a'));
  EXPECT_EQ(c.words[9], std::string(259, 'j'));
  c = ParseSmeterFile("30\r\n4\r\n");
  EXPECT_EQ(c.count, 2);
  EXPECT_EQ(c.words[2], "");
  EXPECT_EQ(ParseSmeterFile("").count, 0);
  // The length 2 is needed, as a plain literal would end at its first NUL. NUL is not white space,
  // so the two bytes form one word.
  EXPECT_EQ(ParseSmeterFile(std::string("\0\0", 2)).count, 1);
  // A cut never splits a double-byte character.
  std::string kanji;
  for (int i = 0; i < 200; ++i) kanji += "\x83\x41";
  // The single x makes the length odd: 1 + 129 pairs of 2 bytes = 259, so a full word can end on a
  // whole pair.
  c = ParseSmeterFile("x" + kanji);
  EXPECT_EQ(c.words[0].size(), 259u);
}

}  // namespace
}  // namespace qbx
