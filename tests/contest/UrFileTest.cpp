/*
 * Checks how the sent texts per band are stored, first in a binary file of fixed records and then
 * as keys in the settings file. The file tests go through saving and loading as well as through
 * EncodeUrFile and DecodeUrFile on plain byte strings, so the layout is pinned byte by byte. The
 * two stores cut long texts at different lengths, and the settings keys must also keep blanks and
 * quotes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "contest/PerBandSentTable.h"
#include "contest/UrFile.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(UrFile, SavedFileHoldsOneThirtyByteRecordPerBand) {
  TempFolder folder;
  UrTexts texts;
  texts[kBand7] = "10M";
  const std::string path = folder.File("test.ur");
  ASSERT_TRUE(SaveUrFile(path, texts));
  const auto bytes = ReadWholeFile(path);
  ASSERT_TRUE(bytes);
  // 23 bands of 30 bytes each make 690.
  ASSERT_EQ(bytes->size(), 690u);
  std::string expected(690, '\0');
  // Offset 60 is the start of record 2, the one for kBand7. The other bytes must all be NUL,
  // including those after the text.
  expected.replace(60, 3, "10M");
  EXPECT_EQ(*bytes, expected);

  const auto loaded = LoadUrFile(path);
  ASSERT_TRUE(loaded);
  for (int band = 0; band < kBandCount; ++band) {
    EXPECT_EQ((*loaded)[band], band == kBand7 ? "10M" : "") << band;
  }
  // A missing file gives no result at all, which the caller can tell from a file with empty texts.
  EXPECT_FALSE(LoadUrFile(folder.File("missing.ur")));
}

TEST(UrFile, LongTextsAreCutToTwentyNineBytesWithoutSplittingACharacter) {
  UrTexts texts;
  texts[0] = std::string(40, 'A');
  texts[1] = std::string(28, 'B') + J("個");  // a double-byte character across byte 29
  const std::string bytes = EncodeUrFile(texts);
  ASSERT_EQ(bytes.size(), 690u);
  // At most 29 bytes of text are stored, so the 30th is left for the closing NUL.
  EXPECT_EQ(bytes.substr(0, 30), std::string(29, 'A') + '\0');
  // The character would need bytes 29 and 30 and leave no room for the NUL, so it is dropped whole
  // and two NULs fill the record.
  EXPECT_EQ(bytes.substr(30, 30), std::string(28, 'B') + std::string(2, '\0'));
}

TEST(UrFile, EachRecordIsBoundToItsThirtyBytes) {
  // A record without a NUL must not run into the next one.
  std::string bytes(690, '\0');
  bytes.replace(0, 30, std::string(30, 'X'));
  bytes.replace(30, 3, "10M");
  const UrTexts texts = DecodeUrFile(bytes);
  // Reading accepts more than writing produces: all 30 bytes count when the record has no NUL.
  EXPECT_EQ(texts[0], std::string(30, 'X'));
  EXPECT_EQ(texts[1], "10M");
}

TEST(UrFile, ShortFileLoadsItsFullRecordsAndThePartialOne) {
  std::string bytes;
  for (char c : std::string("ABC")) bytes += std::string(30, c);
  bytes += "0123456789";  // record 3: ten bytes, no NUL
  ASSERT_EQ(bytes.size(), 100u);
  const UrTexts texts = DecodeUrFile(bytes);
  EXPECT_EQ(texts[0], std::string(30, 'A'));
  EXPECT_EQ(texts[1], std::string(30, 'B'));
  EXPECT_EQ(texts[2], std::string(30, 'C'));
  EXPECT_EQ(texts[3], "0123456789");
  for (int band = 4; band < kBandCount; ++band) EXPECT_EQ(texts[band], "") << band;
  // Empty input is the extreme short file: every band stays empty.
  EXPECT_EQ(DecodeUrFile(""), UrTexts{});
}

TEST(UrFile, SaveIntoAMissingFolderFails) {
  TempFolder folder;
  UrTexts texts;
  EXPECT_FALSE(SaveUrFile(folder.File("no-such-folder/x.ur"), texts));
}

TEST(PerBandSentTable, ReadsAndWritesTheBandKeys) {
  TempFolder folder;
  IniStore ini(folder.File("quelbrix.ini"));
  ini.WriteString("UrCnum", "7MHz", "10M");
  // The 1.9 MHz band has two possible keys. The flag selects "1.8MHz", so this text is seen with
  // true and not with false.
  ini.WriteString("UrCnum", "1.8MHz", "X");
  UrTexts texts = ReadPerBandSentTable(ini, false);
  EXPECT_EQ(texts[kBand7], "10M");
  EXPECT_EQ(texts[kBand1R9], "");
  EXPECT_EQ(ReadPerBandSentTable(ini, true)[kBand1R9], "X");
  texts[kBand24G] = std::string(30, 'G');
  WritePerBandSentTable(ini, texts, false);
  // The settings table keeps 27 of the 30 bytes, two fewer than a file record holds.
  EXPECT_EQ(ini.GetString("UrCnum", "24GHz"), std::string(27, 'G'));
  EXPECT_EQ(ini.Keys("UrCnum").size(), 24u);  // 23 bands and the 1.8 MHz key written before
  // This band's text is empty, yet its key is written.
  EXPECT_TRUE(ini.HasKey("UrCnum", "136kHz"));
}

// A band's text reads back from the file as it was written: a settings value loses the blanks
// around it, so " 25" (after "599": "599 25") came back "25" ("59925").
TEST(PerBandSentTable, ATextReadsBackFromTheFileAsWritten) {
  const char* const texts[] = {" 25", "25 ", " 25 ", "25", "10M", "A B", "\"10M\"", "'A'", "\"", ""};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // A new folder for each text, so a value left by the previous one cannot make the check pass.
    TempFolder folder;
    IniStore ini(folder.File("quelbrix.ini"));
    WritePerBandSentText(ini, kBand14, false, text);
    EXPECT_EQ(ReadPerBandSentText(ini, kBand14, false), text);
    // A second store opened on the same path shows that the text reached the file and is not just
    // held by the first store.
    EXPECT_EQ(ReadPerBandSentText(IniStore(folder.File("quelbrix.ini")), kBand14, false), text);
  }
}

}  // namespace
}  // namespace qbx
