#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dupe/DxccMdFile.h"
#include "dupe/EntityAnswerMemo.h"
#include "dupe/EntityLookup.h"
#include "support/TestEntityTable.h"

namespace qbx {
namespace {

using test::TestEntityTable;

// The memo in front of one lookup answers every ask exactly as a twin lookup asked the same
// sequence does: the first answer of a pattern match (result 1) and the cached repeats
// (result 0 with fold 0) included, calls too long to keep, maritime mobiles, the catch-all.
TEST(EntityAnswerMemo, AnswersAsTheLookupBehindIt) {
  const char* const calls[] = {"DL1AB",  "K1ABC",    "TA1AB",  "QQ1ABC", "DL1AB/MM", "JA1ABC", "W1AW/KH6",
                               "W1AW",   "TA2AB",    "KH6XX",  "",       "DL1ABCDEFGHIJKLMNOPQRSTU"};
  for (bool cache : {true, false}) {
    SCOPED_TRACE(cache);
    EntityLookup twin({.cache = cache}), behind({.cache = cache});
    twin.SetTable(TestEntityTable());
    behind.SetTable(TestEntityTable());
    EntityAnswerMemo memo;
    memo.Begin(behind);
    int asks = 0;
    for (int round = 0; round < 4; ++round) {
      for (const char* call : calls) {
        for (int fold : {0, 1, 0, 2}) {
          EntityInfo expected, got;
          const int want = twin.LookupEntity(call, fold, expected);
          EXPECT_EQ(memo.LookupEntity(call, fold, got), want) << call << " fold " << fold << " round " << round;
          EXPECT_EQ(got, expected) << call << " fold " << fold << " round " << round;
          ++asks;
        }
      }
    }
    // From the third ask on, a call it can keep is answered without the lookup.
    const std::uint64_t passed = memo.PassedOn();
    EntityInfo info;
    memo.LookupEntity("DL1AB", 0, info);
    memo.LookupEntity("TA1AB", 1, info);
    EXPECT_EQ(memo.PassedOn(), passed);
    EXPECT_LT(passed, static_cast<std::uint64_t>(asks));
  }
}

// A new country table or new lookup options while the memo is in use: the kept answers are
// dropped and the new table answers.
TEST(EntityAnswerMemo, ANewCountryTableOrNewOptionsDropTheKeptAnswers) {
  EntityLookup lookup;
  lookup.SetTable(TestEntityTable());
  EntityAnswerMemo memo;
  memo.Begin(lookup);
  EntityInfo info;
  for (int i = 0; i < 3; ++i) memo.LookupEntity("DL1AB", 0, info);
  EXPECT_EQ(info.prefix, "DL");

  lookup.SetTable(std::make_shared<const DxccMdTable>(
      DxccMdTable::FromText("DL*\tDA\t3\tEU\t14\t28\tGermany\n*\tUnknown\t0\t??\n")));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(memo.LookupEntity("DL1AB", 0, info), i == 0 ? 1 : 0);
    EXPECT_EQ(info.prefix, "DA");
  }

  // With the cache switched off every answer is the table's search again (result 1).
  lookup.SetOptions({.cache = false});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(memo.LookupEntity("DL1AB", 0, info), 1);

  // Once ended, the memo only passes asks on.
  memo.End();
  const std::uint64_t before = memo.PassedOn();
  memo.LookupEntity("DL1AB", 0, info);
  EXPECT_EQ(memo.PassedOn(), before + 1);
}

}  // namespace
}  // namespace qbx
