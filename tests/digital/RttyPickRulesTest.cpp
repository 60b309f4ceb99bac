/*
 * Checks two editing rules for the entry boxes: how a word picked from the received text joins the
 * Received box, and how one character is cut from either end and put back. The first depends on
 * contest and mode, the second on a CutCharacters value that the caller carries between calls.
 */
#include "digital/RttyPickRules.h"

#include <gtest/gtest.h>

#include "app/ContestIds.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

TEST(RttyPickRulesTest, PickedWordIntoTheReceivedBox) {
  const std::int64_t now = test::UtcAt(2024, 3, 15, 9, 5);
  struct Case { int contest; ModeCode mode; const char* rcvd; const char* word; const char* want; };
  // The mode sets the length of the report that is kept, 599 or 59. Contests differ in what
  // follows: Volta keeps only the digits of the word, so A1B2 gives 12, and the time contests turn
  // it into a time once the box has a blank, leaving just the report and the blank for A12.
  const Case cases[] = {
      {kContestCqWwRttyDx, kModeRTTY, "599 05", "14", "59914"},
      {kContestCqWwRttyDx, kModeRTTY, "599", "14", "59914"},
      {kContestCqWwRttyDx, kModeRTTY, "59905123A", "14", "5990514"},  // found later: cut after five
      {kContestCqWwRttyDx, kModeRTTY, "59905123", "14", "5990512314"},  // none at all: whole
      {kContestOpenUkraineRtty, kModeRTTY, "599 AB", "QQ9ZZ", "599QQ9ZZ"},
      {kContestBartgHfRtty, kModeRTTY, "599 001", "CTIME", "599 0905"},
      {kContestDrcgLongDistance, kModeRTTY, "599 001", "A12", "599 "},
      {kContestBartgHfRtty, kModeRTTY, "599", "001", "599001"},
      {kContestVoltaRtty, kModeRTTY, "599", "A1B2", "59912"},
      {kContestVoltaRtty, kModeRTTY, "599 15", "A1B2", "599 12"},
      {kContestTaraSkirmish, kModeRTTY, "599 15", "QQ9", "599 QQ9"},
      {kContestTaraGridDip, kModeRTTY, "", "PM95", "PM95"},
      {kContestTaraGridDip, kModeRTTY, "599", "PM95", "599 PM95"},
      {kContestAllJa, kModeRTTY, "599 10", "12H", "59912H"},
      {kContestAllJa, kModeSSB, "59 10", "12H", "5912H"},
      {kContestAllJa, kModeRTTY, "599", "1111111111111111111111111111111111111111", "59911111111111111111111111111"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PickIntoReceived(c.contest, c.mode, c.rcvd, c.word, now), c.want) << c.contest << " " << c.rcvd;
}

TEST(RttyPickRulesTest, CutAndRestoreOneCharacter) {
  CutCharacters kept;
  std::string call = CutBoxChar("XQQ9ZZ", true, kept);
  EXPECT_EQ(call, "QQ9ZZ");
  call = CutBoxChar(call, false, kept);
  EXPECT_EQ(call, "QQ9Z");
  // The last argument is the greatest length of the box in bytes. Restoring empties the slot for
  // that end.
  EXPECT_EQ(RestoreBoxChar(call, false, kept, 19), "QQ9ZZ");
  EXPECT_EQ(RestoreBoxChar("QQ9ZZ", false, kept, 19), "QQ9ZZ");  // kept once only
  EXPECT_EQ(RestoreBoxChar("QQ9ZZ", true, kept, 19), "XQQ9ZZ");
  EXPECT_EQ(RestoreBoxChar("QQ9ZZ", true, kept, 19), "QQ9ZZ");
  // An empty box keeps nothing; a double-byte character is cut whole.
  EXPECT_EQ(CutBoxChar("", true, kept), "");
  EXPECT_TRUE(kept.front.empty());
  EXPECT_EQ(CutBoxChar("12\x93\x8C", false, kept), "12");
  EXPECT_EQ(kept.end, "\x93\x8C");
  // The literal is split because a hex escape would otherwise swallow the digits 12.
  EXPECT_EQ(CutBoxChar("\x93\x8C" "12", true, kept), "12");
  // The kept end character has two bytes, and 28 + 2 would pass the limit of 29, so the box stays
  // as it was.
  EXPECT_EQ(RestoreBoxChar(std::string(28, '1'), false, kept, 29), std::string(28, '1'));
}

}  // namespace
}  // namespace qbx
