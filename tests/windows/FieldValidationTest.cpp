// The shared check of dialog fields and the one reader of the [REM] texts.
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"
#include "windows/FieldValidation.h"
#include "view/RemarkTexts.h"

namespace qbx {
namespace {

// Both limits are allowed values, and blanks around the number are ignored. Empty text, a lone
// minus sign, trailing letters and a number too long for an int all give the same range message as
// a value outside the limits.
TEST(FieldValidationTest, NumbersInTheirRange) {
  struct Case { const char* text; int low, high; bool ok; int value; };
  const Case cases[] = {
      {"0", 0, 23, true, 0},      {"23", 0, 23, true, 23},    {"24", 0, 23, false, 0},
      {"1899", 1900, 9999, false, 0}, {"2024", 1900, 9999, true, 2024}, {" 7 ", 1, 31, true, 7},
      {"", 1, 31, false, 0},      {"1a", 1, 31, false, 0},    {"-1", 0, 59, false, 0},
      {"-", 0, 59, false, 0},     {"99999999999999999999", 0, 59, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const IntFieldResult r = CheckIntField(c.text, c.low, c.high);
    EXPECT_EQ(!r.error, c.ok);
    // The value is compared only when the check passes, so the 0 in the failing rows is just a
    // filler.
    if (c.ok) EXPECT_EQ(r.value, c.value);
    else EXPECT_EQ(Cp932ToUtf8(*r.error), std::to_string(c.low) + "から" + std::to_string(c.high) + "までの整数を入力してください。");
  }
}

// The result holds a message when the text is too long and is empty when it fits, so EXPECT_FALSE
// means the text was accepted. Exactly 20 bytes still fit.
TEST(FieldValidationTest, TextsCountBytes) {
  EXPECT_FALSE(CheckTextField(std::string(20, 'A'), 20));
  ASSERT_TRUE(CheckTextField(std::string(21, 'A'), 20));
  EXPECT_EQ(Cp932ToUtf8(*CheckTextField(std::string(21, 'A'), 20)), "20バイト以内で入力してください(全角文字は2バイトです)。");
  // 10 full-width characters are 20 bytes; one more is too many.
  std::string wide;
  for (int i = 0; i < 10; ++i) wide += J("Ａ");
  EXPECT_FALSE(CheckTextField(wide, 20));
  EXPECT_TRUE(CheckTextField(wide + "A", 20));
}

TEST(RemarkTextsTest, DefaultsAndSettings) {
  TempFolder folder;
  IniStore ini(folder.File("quelbrix.ini"));
  RemarkTexts r = ReadRemarkTexts(ini);
  EXPECT_EQ(r.captions[0], "QSL");
  EXPECT_EQ(Cp932ToUtf8(r.captions[3]), "移動");
  EXPECT_EQ(r.captions[5], "Mul?");
  EXPECT_EQ(r.texts[4], "Call?");
  EXPECT_EQ(r.texts[5], "Multi?");
  EXPECT_EQ(Cp932ToUtf8(r.kyoseiCtrl), "強制");
  EXPECT_EQ(Cp932ToUtf8(r.kyoseiShift), "Shift強制");
  ini.WriteString("REM", "MUL_Q_CONT", "Mult");
  ini.WriteString("REM", "QRP_BT", "qrp");
  // The texts are a copy taken at the time of reading, so changed keys show up only after another
  // read.
  r = ReadRemarkTexts(ini);
  EXPECT_EQ(r.texts[5], "Mult");
  // Captions and texts have separate keys: QRP_BT changes a caption, MUL_Q_CONT a text.
  EXPECT_EQ(r.captions[2], "qrp");
}

}  // namespace
}  // namespace qbx
