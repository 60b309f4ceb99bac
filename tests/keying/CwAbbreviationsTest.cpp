// The CW abbreviations: the lookup of the Call box, the dialog's key check and what it stores.
#include "keying/CwAbbreviations.h"

#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(CwAbbreviations, LookupIsExactInRowOrderAndOnlyWhenEnabled) {
  TempFolder folder;
  IniStore ini(folder.File("q.ini"));
  CwAbbreviationTable t = CwAbbreviationTable::Read(ini);
  ASSERT_EQ(t.keys[1], "Z");
  ASSERT_EQ(t.texts[4], "$jAS");
  t.keys[6] = "Z";  // row 7 repeats row 2's key
  struct Case {
    int enabled;
    const char* text;
    int found, index;
  } cases[] = {
      {0, "Z", 0, 99},  // off: the index is left alone
      {1, "Z", 1, 1},   // the lower row wins
      {1, "L?", 1, 3},
      {1, "z", 0, 0},   // case-sensitive
      {1, "ZZ", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    t.enabled = c.enabled;
    int index = 99;
    EXPECT_EQ(t.Find(c.text, index), c.found);
    EXPECT_EQ(index, c.index);
  }
}

TEST(CwAbbreviations, TheDialogRefusesTheFirstLongOrAllDigitKey) {
  std::array<std::string, kCwAbbreviationCount> keys{"?", "Z", "L", "L?", "AS", "G", "Q", "R", "O", "F", "T", "V"};
  EXPECT_EQ(FirstRefusedAbbreviationRow(keys), 0);
  keys[2] = "1A";
  EXPECT_EQ(FirstRefusedAbbreviationRow(keys), 0);
  keys[11] = "QRZ";
  EXPECT_EQ(FirstRefusedAbbreviationRow(keys), 12);
  keys[2] = "12";
  EXPECT_EQ(FirstRefusedAbbreviationRow(keys), 3);
  keys[2] = J("ア");  // one double-byte character is two bytes
  EXPECT_EQ(FirstRefusedAbbreviationRow(keys), 12);
  EXPECT_EQ(RefusedAbbreviationMessage(3), J("3項の略語は2文字以下でかつ数字以外の文字を入れてください"));
}

TEST(CwAbbreviations, StoredKeysAndTextsAreCutWithoutSplittingACharacter) {
  TempFolder folder;
  IniStore ini(folder.File("q.ini"));
  std::array<std::string, kCwAbbreviationCount> keys{}, texts{};
  keys[0] = "ABC" + J("ア");                       // 5 bytes: the double-byte character goes whole
  texts[0] = std::string(30, 'X') + J("ア");       // 32 bytes
  texts[1] = "TU $g";
  const CwAbbreviationTable t = WriteCwAbbreviations(ini, keys, texts);
  EXPECT_EQ(t.keys[0], "ABC");
  EXPECT_EQ(t.texts[0], std::string(30, 'X'));
  EXPECT_EQ(t.texts[1], "TU $g");
  EXPECT_EQ(CwAbbreviationTable::Read(ini).texts[1], "TU $g");
}

}  // namespace
}  // namespace qbx
