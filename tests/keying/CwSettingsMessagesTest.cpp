// The message fields of the CW settings: the thirty lines of an operator's file in their
// order (B4 before MY, NR after CW2, the periods as typed), the order of the syntax check,
// the period fields and the cuts OK applies.
#include "keying/CwSettingsMessages.h"

#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

CwDialogMessages Numbered() {
  CwDialogMessages m;
  for (std::size_t i = 0; i < m.texts.size(); ++i) m.texts[i] = "S" + std::to_string(i);
  for (std::size_t i = 0; i < m.captions.size(); ++i) m.captions[i] = "C" + std::to_string(i);
  m.daPeriod = "3";
  m.dbPeriod = "7";
  return m;
}

TEST(CwSettingsMessages, TheFileLinesFollowTheFilesOrderAndReadBackWhole) {
  const CwFileLines lines = CwFileLinesOf(Numbered());
  const char* expected[30] = {"S0", "S1", "S3", "S2", "S5", "S6", "S7", "S4",  "S14", "S8",
                              "S9", "C0", "C1", "C2", "C3", "C4", "C5", "C6",  "C7",  "C8",
                              "C9", "S15", "3", "S16", "7", "S17", "S10", "S11", "S12", "S13"};
  for (std::size_t i = 0; i < 30; ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  CwDialogMessages back;
  TakeCwFileLines(lines, back);
  const CwDialogMessages n = Numbered();
  EXPECT_EQ(back.texts, n.texts);
  EXPECT_EQ(back.captions, n.captions);
  EXPECT_EQ(back.daPeriod, "3");
  EXPECT_EQ(back.dbPeriod, "7");
}

// The report lists the faults in the check's order: CW5 (slot 10) after $e, the call query
// before $a.
TEST(CwSettingsMessages, TheCheckTakesTheTextsInItsOwnOrder) {
  const CwCheckedTexts t = CwCheckedTextsOf(Numbered());
  const char* expected[18] = {"S0", "S1", "S2",  "S3",  "S4",  "S5",  "S6",  "S7",  "S8",
                              "S9", "S14", "S15", "S16", "S17", "S10", "S11", "S12", "S13"};
  for (std::size_t i = 0; i < 18; ++i) EXPECT_EQ(t[i], expected[i]) << i;
  CwDialogMessages bad = Numbered();
  bad.texts[kCwSlotCw5] = "$x";
  bad.texts[kCwSlotCq] = "CQ $";
  EXPECT_EQ(CheckAllMessageLines(CwCheckedTextsOf(bad)),
            Utf8ToCp932("CQの行の$の次の文字が不正です\r\nF15の行の$の次の文字が不正です\r\n"));
}

TEST(CwSettingsMessages, APeriodFieldIsAWholeNumberFromOneToThirty) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {{"1", true, 1}, {"30", true, 30}, {" 12 ", true, 12}, {"0", false, 0}, {"31", false, 0},
               {"", false, 0}, {"2a", false, 0}, {"-3", false, 0}, {"99999999999", false, 0}};
  for (const Case& c : cases) {
    int value = 0;
    EXPECT_EQ(ParseCwPeriod(c.text, value), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(CwSettingsMessages, OkCutsTheTextsAndKeepsTheBlanksOfTheUserMacros) {
  CwDialogMessages m = Numbered();
  m.texts[kCwSlotDa] = " " + std::string(40, 'A');
  m.texts[kCwSlotCq] = std::string(300, 'C');
  const CwMessageTable t = CwMessageTableOf(m, 4, 9);
  EXPECT_EQ(t.texts[kCwSlotDa], " " + std::string(30, 'A'));
  EXPECT_EQ(t.texts[kCwSlotCq].size(), 255u);
  EXPECT_EQ(t.daNumMax, 4);
  EXPECT_EQ(t.dbNumMax, 9);
}

TEST(CwSettingsMessages, TheCaptionsHaveTheirDefaultsAndAreStoredAsTheyAre) {
  TempFolder folder;
  IniStore ini(folder.File("q.ini"));
  CwButtonCaptions c = ReadCwButtonCaptions(ini);
  EXPECT_EQ(c[0], "CQ");
  EXPECT_EQ(c[4], "N?");
  EXPECT_EQ(c[9], "F14");
  c[4] = "NR?";
  StoreCwButtonCaptions(ini, c);
  EXPECT_EQ(ReadCwButtonCaptions(ini)[4], "NR?");
}

}  // namespace
}  // namespace qbx
