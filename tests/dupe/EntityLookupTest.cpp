/*
 * Checks the path of a call through the entity lookup: the shortcut for Japanese calls, then the
 * cache, then a search of the country table. The result code tells more than success, as the same
 * call can answer 1 from the table and 0 when repeated, so the order of the asks matters in many
 * tests. The counters of table searches and cache entries show which path was taken. Other tests
 * replace the table, hold back the cache fill or hand over a table that is built only when needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dupe/DxccMdFile.h"
#include "dupe/EntityCache.h"
#include "dupe/EntityLookup.h"
#include "platform/Files.h"
#include "support/TestEntityTable.h"

namespace qbx {
namespace {

using test::TestEntityTable;

// Takes the values in the order of EntityInfo's fields, because the braces fill them by position.
EntityInfo Info(std::string prefix, int cls, std::string cont, std::string cq, std::string itu, std::string name) {
  return EntityInfo{std::move(prefix), cls, std::move(cont), std::move(cq), std::move(itu), std::move(name)};
}

// GoogleTest makes a new fixture for each test, so every test starts with an empty cache and its
// search counter at zero.
class EntityLookupTest : public ::testing::Test {
 protected:
  void SetUp() override { lookup.SetTable(TestEntityTable()); }
  EntityLookup lookup;
  EntityInfo info;
};

// Code 0 with no search counted shows that the answer did not come from the table.
TEST_F(EntityLookupTest, JapaneseCallTakesTheJapanEntryWithoutTheTable) {
  EXPECT_EQ(lookup.LookupEntity("JA1ABC", 0, info), 0);
  EXPECT_EQ(info, Info("JA", 0, "AS", "25", "45", "Japan"));
  EXPECT_EQ(lookup.TableSearches(), 0u);
  EXPECT_EQ(lookup.CacheCount(), 0u);  // Japanese calls are never cached
}

TEST_F(EntityLookupTest, WithTheCacheOffJapaneseCallsComeFromTheTable) {
  // Switching the cache off also switches off the Japan shortcut, although cacheNoJa stays set.
  // The answer is the same, but its code becomes 1 and one search is counted.
  lookup.SetOptions({.cache = false, .cacheNoJa = true, .seek = true});
  EXPECT_EQ(lookup.LookupEntity("JA1ABC", 0, info), 1);
  EXPECT_EQ(info, Info("JA", 0, "AS", "25", "45", "Japan"));
  EXPECT_EQ(lookup.TableSearches(), 1u);
  EXPECT_EQ(lookup.CacheCount(), 0u);
}

TEST_F(EntityLookupTest, JdCallIsNotTakenForJapanAndIsLookedUp) {
  EXPECT_EQ(lookup.LookupEntity("JD1ABC", 0, info), 1);
  EXPECT_EQ(info, Info("JD/o", 1, "AS", "27", "45", "Ogasawara"));
  EXPECT_EQ(lookup.TableSearches(), 1u);
}

TEST_F(EntityLookupTest, AnswersOfTheTable) {
  struct Case {
    const char* call;
    int fold;
    int result;
    EntityInfo info;
  };
  // Code 0 on a first ask means that the table has the whole call as an exact entry, like W1AW or
  // the version line. 1 is a pattern match, and 2 a maritime mobile, which keeps only class,
  // continent and ITU zone. Fold 1 turns TA1 into TA.
  const Case cases[] = {
      // No exact entry for the whole call: the part after the "/" from the top.
      {"W1AW/KH6", 0, 1, Info("KH6", 3, "OC", "31", "61", "Hawaii")},
      {"W1AW", 0, 0, Info("K", 3, "NA", "05", "08", "United States")},
      {"W1AW/3", 0, 1, Info("K", 3, "NA", "05", "08", "United States")},
      {"KH6XX", 0, 1, Info("KH6", 3, "OC", "31", "61", "Hawaii")},
      {"K1ABC", 0, 1, Info("K", 3, "NA", "05", "08", "United States")},
      {"DL1AB", 0, 1, Info("DL", 3, "EU", "14", "28", "Fed. Rep. of Germany")},
      {"DL1AB/MM", 0, 2, Info("", 3, "EU", "", "28", "")},
      {"QQ1ABC", 0, 1, Info("Unknown", 0, "??", "", "", "")},
      {"TA1AB", 1, 1, Info("TA", 3, "EU", "20", "39", "European Turkey")},
      {"TA1AB", 0, 1, Info("TA1", 3, "EU", "20", "39", "European Turkey")},
      {"TA2AB", 1, 1, Info("TA", 1, "AS", "20", "39", "Asiatic Turkey")},
      {"VER20230502", 0, 0, Info("VE", 3, "NA", "05", "09", "Canada")},
      {"JA1ABC/MM", 0, 2, Info("", 3, "AS", "", "45", "")},
  };
  for (const Case& c : cases) {
    for (bool cache : {true, false}) {
      // A new lookup for each ask, because a call already asked could answer 0 from the cache
      // where the case expects 1.
      EntityLookup fresh({.cache = cache});
      fresh.SetTable(TestEntityTable());
      EXPECT_EQ(fresh.LookupEntity(c.call, c.fold, info), c.result) << c.call << " cache " << cache;
      EXPECT_EQ(info, c.info) << c.call << " cache " << cache;
    }
  }
}

TEST_F(EntityLookupTest, SecondLookupComesFromTheCache) {
  EXPECT_EQ(lookup.LookupEntity("DL1AB", 0, info), 1);
  EntityInfo second;
  // The information is the same, but the code drops from 1 to 0 because the answer now comes from
  // the cache.
  EXPECT_EQ(lookup.LookupEntity("DL1AB", 0, second), 0);
  EXPECT_EQ(second, info);
  EXPECT_EQ(lookup.TableSearches(), 1u);
  // Maritime mobile and Unknown keep their own results from the cache too.
  EXPECT_EQ(lookup.LookupEntity("DL1AB/MM", 0, info), 2);
  EXPECT_EQ(lookup.LookupEntity("DL1AB/MM", 0, info), 2);
  EXPECT_EQ(lookup.LookupEntity("QQ1ABC", 0, info), 1);
  // The catch-all entry answers 1 on a repeat too, unlike DL1AB above.
  EXPECT_EQ(lookup.LookupEntity("QQ1ABC", 0, info), 1);
  EXPECT_EQ(info, Info("Unknown", 0, "??", "", "", ""));
}

TEST_F(EntityLookupTest, FoldOneLookupsAreServedFromTheCacheWithTheTableResult) {
  EXPECT_EQ(lookup.LookupEntity("TA1AB", 1, info), 1);
  // With fold 1 a cached answer still returns 1. The many repeats would show an entry or a table
  // search added per ask; ASSERT stops at the first wrong one rather than reporting thousands.
  for (int i = 0; i < 10000; ++i) {
    EntityInfo again;
    ASSERT_EQ(lookup.LookupEntity("TA1AB", 1, again), 1);
    ASSERT_EQ(again, info);
  }
  EXPECT_EQ(lookup.CacheCount(), 1u);
  EXPECT_EQ(lookup.TableSearches(), 1u);
  // The same entry answers fold 0 without the fold.
  EXPECT_EQ(lookup.LookupEntity("TA1AB", 0, info), 0);
  // TA1 comes back although only fold 1 was asked before, so the cache keeps the entry unfolded
  // and the fold is applied to each answer.
  EXPECT_EQ(info.prefix, "TA1");
  EXPECT_EQ(lookup.CacheCount(), 1u);
}

// A walk over the log holds the fill: the answers are the table's, a call asked again right
// after itself is answered as the cache would (fold 0: code 0), and nothing is left in the
// cache afterwards.
TEST_F(EntityLookupTest, HeldFillAnswersLikeTheCacheForARepeatAndKeepsNothing) {
  struct Ask {
    const char* call;
    int fold;
    int result;
  };
  // Only an immediate repeat of a call is answered without a search. TA1AB with fold 0 gives 0
  // since it follows TA1AB with fold 1, while the later DL1AB gives 1 again.
  const Ask walk[] = {{"DL1AB", 0, 1},  {"DL1AB", 1, 1},  {"TA1AB", 1, 1},    {"TA1AB", 0, 0},
                      {"DL1AB", 0, 1},  {"QQ1ABC", 0, 1}, {"QQ1ABC", 0, 1},   {"DL1AB/MM", 0, 2},
                      {"JA1ABC", 0, 0}};
  {
    // The hold lasts until the closing brace; the checks after the block need it released.
    EntityCacheFillHold hold(lookup);
    for (const Ask& a : walk) {
      EntityLookup fresh;
      fresh.SetTable(TestEntityTable());
      EntityInfo expected, got;
      // Only the information is compared with the new lookup. Its code is dropped, because a first
      // ask can't show the 0 of a repeat.
      fresh.LookupEntity(a.call, a.fold, expected);
      EXPECT_EQ(lookup.LookupEntity(a.call, a.fold, got), a.result) << a.call << " fold " << a.fold;
      EXPECT_EQ(got, expected) << a.call << " fold " << a.fold;
    }
    EXPECT_EQ(lookup.CacheCount(), 0u);
    // DL1AB, TA1AB, DL1AB again (another call came between), QQ1ABC and DL1AB/MM.
    EXPECT_EQ(lookup.TableSearches(), 5u);
  }
  // Released: lookups fill the cache again, and the held answer is not used any more.
  EXPECT_EQ(lookup.LookupEntity("DL1AB/MM", 0, info), 2);
  EXPECT_EQ(lookup.TableSearches(), 6u);
  EXPECT_EQ(lookup.CacheCount(), 1u);
}

TEST_F(EntityLookupTest, HeldAnswerOfAReplacedTableIsNotUsed) {
  EntityCacheFillHold hold(lookup);
  EXPECT_EQ(lookup.LookupEntity("DL1AB", 0, info), 1);
  // The same call is asked right before and after the change, which would be answered from the
  // held entry if the table had stayed. The counter reaches 2, so it goes on counting across
  // tables.
  lookup.SetTable(std::make_shared<const DxccMdTable>(DxccMdTable::FromText("DL1*\tDL\t3\tEU\t14\t28\tGermany one\n")));
  EXPECT_EQ(lookup.LookupEntity("DL1AB", 0, info), 1);
  EXPECT_EQ(info.name, "Germany one");
  EXPECT_EQ(lookup.TableSearches(), 2u);
}

TEST_F(EntityLookupTest, CallsWithBytesOutsideAsciiGetTheCatchAll) {
  const std::string calls[] = {"D\x81\x40\x41", "\xFF\xFF", "\x82\xA0\x82\xA2\x82\xA4/1", "JA\x80"};
  for (const std::string& call : calls) {
    for (int fold : {0, 1}) {
      // Also 1 on the second round, since these calls are not cached and each ask reaches the "*"
      // line.
      EXPECT_EQ(lookup.LookupEntity(call, fold, info), 1);
      EXPECT_EQ(info, Info("Unknown", 0, "??", "", "", ""));
    }
  }
  EXPECT_EQ(lookup.CacheCount(), 0u);
  // Where char is signed, 0xFF is negative. The result must still be a valid bucket number.
  EXPECT_LT(EntityCache::HomeBucket("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"),
            EntityCache::kBuckets);
}

TEST(EntityLookupTableTest, LinesWithBytesOutsideAsciiAreSafe) {
  // Lines starting with high bytes land in their own seek cells; nothing reads out of range.
  const std::string text = "\x82\xA0*\tX\t1\tAS\t01\t01\tKana\n\xFF\xFF\tY\t1\tAS\t02\t02\tHigh\n*\tUnknown\t0\t??\n";
  EntityLookup lookup({.cache = false});
  lookup.SetTable(std::make_shared<const DxccMdTable>(DxccMdTable::FromText(text)));
  EntityInfo info;
  EXPECT_EQ(lookup.LookupEntity("AB1CD", 0, info), 1);
  EXPECT_EQ(info.prefix, "Unknown");
}

TEST(EntityLookupTableTest, NoTableAnswersMinusOneButJapanStillWorks) {
  EntityLookup lookup;
  EntityInfo info;
  // An old value shows that a failed lookup clears the output.
  info.prefix = "old";
  EXPECT_EQ(lookup.LookupEntity("DL1AB", 0, info), -1);
  EXPECT_EQ(info, EntityInfo{});
  EXPECT_EQ(lookup.LookupEntity("JA1ABC", 0, info), 0);
  EXPECT_EQ(info.prefix, "JA");
  EXPECT_EQ(lookup.GetDxccMdVersion(), "No DXCC.md file");
}

TEST(EntityLookupTableTest, NoMatchingLineAnswersMinusOne) {
  EntityLookup lookup;
  // Without a "*" line a call can match nothing, which gives -1 instead of Unknown. There is no
  // VER line either, hence the version text below.
  lookup.SetTable(std::make_shared<const DxccMdTable>(DxccMdTable::FromText("DL*\tDL\t3\tEU\t14\t28\tGermany\n")));
  EntityInfo info;
  EXPECT_EQ(lookup.LookupEntity("F1ABC", 0, info), -1);
  EXPECT_EQ(info, EntityInfo{});
  EXPECT_EQ(lookup.GetDxccMdVersion(), "Version not found");
}

TEST_F(EntityLookupTest, VersionAndReload) {
  EXPECT_EQ(lookup.GetDxccMdVersion(), "DXCC.md VER20230502");
  EXPECT_EQ(lookup.LookupEntity("DL1AB", 0, info), 1);
  EXPECT_EQ(lookup.CacheCount(), 1u);
  // A new table replaces the old one and empties the cache.
  lookup.SetTable(std::make_shared<const DxccMdTable>(
      DxccMdTable::FromText("DL*\tDL\t3\tEU\t14\t28\tGermany\r\nVER20240101\tVE\t3\tNA\t05\t09\tCanada\r\n*\tUnknown\t0\t??\r\n")));
  EXPECT_EQ(lookup.CacheCount(), 0u);
  EXPECT_EQ(lookup.LookupEntity("DL1AB", 0, info), 1);
  EXPECT_EQ(info.name, "Germany");
  EXPECT_EQ(lookup.GetDxccMdVersion(), "DXCC.md VER20240101");
}

// A table given by its source is built at the first lookup that needs it (or when asked), once,
// and answers as the same table installed at once.
TEST(EntityLookupTableTest, TableFromASourceIsBuiltAtTheFirstLookupThatNeedsIt) {
  // The sources capture this counter by reference, so it is declared before the lookups that hold
  // them.
  int builds = 0;
  EntityLookup lookup;
  lookup.SetTableSource([&builds] {
    ++builds;
    return TestEntityTable();
  });
  // A table still to be built already counts as open.
  EXPECT_TRUE(lookup.IsOpen());
  EXPECT_TRUE(lookup.TablePending());
  EntityInfo info;
  EXPECT_EQ(lookup.LookupEntity("JA1ABC", 0, info), 0);  // Japan needs no table
  EXPECT_EQ(builds, 0);
  EXPECT_EQ(lookup.LookupEntity("W1AW/KH6", 0, info), 1);
  EXPECT_EQ(info, Info("KH6", 3, "OC", "31", "61", "Hawaii"));
  EXPECT_EQ(lookup.LookupEntity("DL1AB", 0, info), 1);
  EXPECT_FALSE(lookup.TablePending());
  // Asking again after the table exists must not run the source a second time.
  lookup.EnsureTable();
  EXPECT_EQ(lookup.GetDxccMdVersion(), "DXCC.md VER20230502");
  EXPECT_EQ(builds, 1);

  EntityLookup asked;
  asked.SetTableSource([&builds] {
    ++builds;
    return TestEntityTable();
  });
  asked.EnsureTable();
  EXPECT_EQ(builds, 2);
  EXPECT_NE(asked.CurrentTable(), nullptr);
  // A table installed at once drops a source still pending.
  asked.SetTableSource([&builds] {
    ++builds;
    return TestEntityTable();
  });
  // A null table also removes the one in use, so DL1AB finds nothing, and the count of 2 shows
  // that the new source never ran.
  asked.SetTable(nullptr);
  EXPECT_FALSE(asked.IsOpen());
  EXPECT_EQ(asked.LookupEntity("DL1AB", 0, info), -1);
  EXPECT_EQ(builds, 2);
}

TEST_F(EntityLookupTest, DisplayFormEmptiesTheZoneAndNameOfUnknownAndMaritimeMobile) {
  EXPECT_EQ(lookup.LookupEntityInfo("TA1AB", info), 1);
  EXPECT_EQ(info.prefix, "TA1");
  // Answers 1 for a maritime mobile, where LookupEntity gives 2.
  EXPECT_EQ(lookup.LookupEntityInfo("DL1AB/MM", info), 1);
  EXPECT_EQ(info, Info("", 3, "EU", "", "28", ""));
  EXPECT_EQ(lookup.LookupEntityInfo("QQ1ABC", info), 1);
  EXPECT_EQ(info, Info("Unknown", 0, "??", "", "", ""));
}

TEST(EntityLookupFileTest, MissingFileGivesTheWarning) {
  std::string message;
  // A failed load returns null and puts the reason in message.
  EXPECT_EQ(LoadDxccMd(QBX_TEST_DATA_DIR "/entity/none", message), nullptr);
  EXPECT_FALSE(message.empty());
}

}  // namespace
}  // namespace qbx
