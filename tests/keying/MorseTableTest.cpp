// The element table by byte: letters of both cases, digits, punctuation, the special rows,
// characters without a code, and the Wabun rows of half-width katakana with their mirrored
// byte ranges.
#include <gtest/gtest.h>

#include "keying/MorseTable.h"

namespace qbx {
namespace {

struct MorseCase {
  unsigned char byte;
  const char* elements;
};

class MorseTable : public ::testing::TestWithParam<MorseCase> {};

TEST_P(MorseTable, ByteGivesItsElements) {
  EXPECT_EQ(MorseElementTable::Lookup(GetParam().byte), GetParam().elements);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MorseTable,
    ::testing::Values(
        // Letters, digits, punctuation: the code and the letter space.
        MorseCase{'A', "134"}, MorseCase{'a', "134"}, MorseCase{'Q', "33134"}, MorseCase{'z', "33114"},
        MorseCase{'0', "333334"}, MorseCase{'9', "333314"}, MorseCase{'/', "311314"}, MorseCase{'?', "1133114"},
        MorseCase{'@', "1331314"}, MorseCase{'=', "311134"},
        // Special rows, whole.
        MorseCase{' ', "44"}, MorseCase{'&', "47"}, MorseCase{'\'', "46"}, MorseCase{'^', "5"}, MorseCase{'_', "84"},
        // Without a code: a letter space only (control codes, the markers, the gaps in the
        // katakana rows).
        MorseCase{'#', "4"}, MorseCase{'-', "4"}, MorseCase{0x60, "4"}, MorseCase{0x1F, "4"}, MorseCase{0x05, "4"},
        MorseCase{0x7F, "4"}, MorseCase{0x80, "4"}, MorseCase{0xA0, "4"}, MorseCase{0xA5, "4"}, MorseCase{0x85, "4"},
        // Wabun: ｲ B2 and its mirror 92, ﾀ C0 and its mirror E0, EE (not ﾎ's mirror), ﾎ CE,
        // ｡ A1 and 81, ﾟ DF and FF.
        MorseCase{0xB2, "134"}, MorseCase{0x92, "134"}, MorseCase{0xC0, "314"}, MorseCase{0xE0, "314"},
        MorseCase{0xEE, "3114"}, MorseCase{0xCE, "33334"}, MorseCase{0xA1, "1313134"}, MorseCase{0x81, "1313134"},
        MorseCase{0xDF, "113314"}, MorseCase{0xFF, "113314"}, MorseCase{0xDD, "131314"}));

}  // namespace
}  // namespace qbx
