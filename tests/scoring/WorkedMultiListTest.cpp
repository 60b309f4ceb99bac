/*
 * Checks a sorted, duplicate-free list of multiplier keys, and the flag arrays that are reset
 * together with it. A search returns -1 for a hit and 0 for a miss, and hands back a position
 * through its first argument: where the key stands, or where it would be inserted. The cases add
 * keys, compare the whole list, then probe those positions. The last case covers the common reset
 * and the mapping between multiplier numbers and table positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "contest/MultiKey.h"
#include "platform/Cp932.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/WorkedMultiList.h"

namespace qbx {
namespace {

std::vector<std::string> Keys(const WorkedMultiList& list) {
  std::vector<std::string> keys;
  for (int i = 0; i < list.Count(); ++i) keys.emplace_back(list.Key(i));
  return keys;
}

using Strings = std::vector<std::string>;

TEST(WorkedMultiList, InsertsInOrderOnceEach) {
  WorkedMultiList list;
  for (const char* k : {"B", "A", "C"}) list.AddWorkedMulti(k);
  EXPECT_EQ(Keys(list), (Strings{"A", "B", "C"}));
  list.AddWorkedMulti("B");
  EXPECT_EQ(Keys(list), (Strings{"A", "B", "C"}));

  int index = -5;
  // "AB" sorts after "A" and before "B", so the miss reports 1, the slot an insertion would take.
  EXPECT_EQ(list.FindWorkedMulti(index, "AB"), 0);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(list.FindWorkedMulti(index, "C"), -1);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(list.FindWorkedMulti(index, "D"), 0);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(list.FindWorkedMulti(index, "0"), 0);
  EXPECT_EQ(index, 0);

  // The empty key and keys opening with '*' are dropped silently, leaving the three entries as
  // they were.
  for (const char* k : {"", "*", "*X"}) list.AddWorkedMulti(k);
  EXPECT_EQ(Keys(list), (Strings{"A", "B", "C"}));

  for (const char* k : {"*", "*X"}) {
    // A search key opening with '*' must leave the caller's index alone; 77 lies outside the
    // three-entry list, so a write would show.
    index = 77;
    EXPECT_EQ(list.FindWorkedMulti(index, k), 0);
    EXPECT_EQ(index, 77) << k;
  }
}

TEST(WorkedMultiList, InsertionPositionsWithOneAndTwoEntries) {
  WorkedMultiList list;
  int index = -1;
  EXPECT_EQ(list.FindWorkedMulti(index, "M"), 0);
  EXPECT_EQ(index, 0);
  list.AddWorkedMulti("M");
  EXPECT_EQ(list.FindWorkedMulti(index, "A"), 0);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(list.FindWorkedMulti(index, "Z"), 0);
  EXPECT_EQ(index, 1);
  list.AddWorkedMulti("P");
  // With M at 0 and P at 1, the probes cover the front, the gap and the end.
  const std::pair<const char*, int> probes[] = {{"A", 0}, {"N", 1}, {"Z", 2}};
  for (const auto& [k, want] : probes) {
    EXPECT_EQ(list.FindWorkedMulti(index, k), 0);
    EXPECT_EQ(index, want) << k;
  }
}

TEST(WorkedMultiList, AFullListRecordsNothingMore) {
  WorkedMultiList list;
  char key[16];
  for (int i = 0; i < WorkedMultiList::kCapacity; ++i) {
    // Zero padding makes text order equal numeric order, which is why K1234 must later be found at
    // index 1234.
    std::snprintf(key, sizeof key, "K%04d", i);
    list.AddWorkedMulti(key);
  }
  ASSERT_EQ(list.Count(), 2000);
  const Strings before = Keys(list);
  // A0000 would belong at the front and K9999 at the end; a full list refuses both and pushes no
  // entry out.
  list.AddWorkedMulti("A0000");
  list.AddWorkedMulti("K9999");
  EXPECT_EQ(list.Count(), 2000);
  EXPECT_EQ(Keys(list), before);
  int index = 0;
  EXPECT_EQ(list.FindWorkedMulti(index, "K1234"), -1);
  EXPECT_EQ(index, 1234);
}

TEST(WorkedMultiList, KeysWithWildcardsAreNeverStored) {
  // A key copied from an exchange typed with '?' used to enter the list; since '?' matches
  // anything, the list was no longer ordered and BAB could no longer be found.
  WorkedMultiList list;
  for (const char* k : {"BAB", "ABA", "?B", "?"}) list.AddWorkedMulti(k);
  EXPECT_EQ(Keys(list), (Strings{"ABA", "BAB"}));
  int index = -1;
  EXPECT_EQ(list.FindWorkedMulti(index, "BAB"), -1);
  EXPECT_EQ(index, 1);
  for (const char* k : {"A*", "1?3", "AB?D"}) list.AddWorkedMulti(k);  // at any position
  EXPECT_EQ(Keys(list), (Strings{"ABA", "BAB"}));
  // Searches still take wildcards.
  EXPECT_EQ(list.FindWorkedMulti(index, "B?B"), -1);
  EXPECT_EQ(index, 1);
  // "AB*" matches ABA, the first entry, so the index moves from 1 back to 0.
  EXPECT_EQ(list.FindWorkedMulti(index, "AB*"), -1);
  EXPECT_EQ(index, 0);
}

TEST(WorkedMultiList, StaysOrderedWhateverIsInserted) {
  // Random keys over a small alphabet, wildcards and a Shift-JIS character among them: every
  // stored key stays findable, the entries strictly ascend, and no wildcard key gets in. Every
  // other round the keys share a long stem, so they differ only in their later bytes.
  const std::string sjis = J("個");
  const std::vector<std::string> alphabet = {"A", "B", "1", " ", "?", "*", "%", sjis};
  // The fixed seed gives the same keys on every run, so a failing round can be repeated.
  std::mt19937 rng(12345);
  for (int round = 0; round < 40; ++round) {
    WorkedMultiList list;
    std::vector<std::string> stored;
    for (int n = 0; n < 300; ++n) {
      // The stem is 12 bytes (ten letters and one double-byte character) and at most three
      // characters follow, so keys end at 18 bytes, below the 23 at which a key is cut.
      std::string key = round % 2 ? "ABCDEFGHIJ" + sjis : "";
      const int len = static_cast<int>(rng() % 4);
      for (int i = 0; i < len; ++i) key += alphabet[rng() % alphabet.size()];
      list.AddWorkedMulti(key);
      if (!key.empty() && !HasMultiWildcard(key)) stored.push_back(key);
    }
    for (int i = 1; i < list.Count(); ++i) {
      // -1 means the left key is smaller. Equal neighbours would fail too, so this also rules out
      // duplicates.
      ASSERT_EQ(CompareMultiKey(list.Key(i - 1), list.Key(i)), -1) << round << " at " << i;
    }
    for (int i = 0; i < list.Count(); ++i) ASSERT_FALSE(HasMultiWildcard(list.Key(i)));
    for (const auto& key : stored) {
      int index = -1;
      ASSERT_EQ(list.FindWorkedMulti(index, key), -1) << key;
      ASSERT_EQ(list.Key(index), key);
    }
  }
}

TEST(WorkedMultiList, LongKeysAreCutBeforeTheyAreCompared) {
  WorkedMultiList list;
  const std::string k23(23, 'X');
  list.AddWorkedMulti(k23);
  list.AddWorkedMulti(k23 + "Y");  // the same key once cut
  EXPECT_EQ(Keys(list), (Strings{k23}));
  int index = -1;
  EXPECT_EQ(list.FindWorkedMulti(index, k23 + "ZZ"), -1);

  // A cut never splits a double-byte character.
  WorkedMultiList jp;
  // 22 letters and a two-byte character make 24 bytes. Cutting at 23 would leave half the
  // character, so the whole character goes and 22 bytes remain.
  const std::string key = std::string(22, 'A') + J("個");
  jp.AddWorkedMulti(key);
  ASSERT_EQ(jp.Count(), 1);
  EXPECT_EQ(jp.Key(0), std::string(22, 'A'));
}

TEST(WorkedMultiList, UserContestRefusesPercentKeys) {
  WorkedMultiList list;
  // The refusal needs both this contest number and a leading '%': the same key enters under 14,
  // and "JA%" enters here.
  list.InsertWorkedMulti("%AB", WorkedMultiList::kUserContestWithPoints);
  EXPECT_EQ(list.Count(), 0);
  list.InsertWorkedMulti("%AB", 14);
  list.InsertWorkedMulti("JA%", WorkedMultiList::kUserContestWithPoints);
  EXPECT_EQ(Keys(list), (Strings{"%AB", "JA%"}));
}

TEST(WorkedMultiList, PatternSearchAndSuffixScan) {
  WorkedMultiList list;
  for (const char* k : {"A01TA", "JA", "JAABC", "TAB01", "123"}) list.AddWorkedMulti(k);
  int index = -1;
  // '#' stands in for the 2 of "123", and the '%' of "JAA%" covers the remaining "BC".
  EXPECT_EQ(list.FindWorkedMultiPattern(index, "1#3"), -1);
  EXPECT_EQ(list.Key(index), "123");
  EXPECT_EQ(list.FindWorkedMultiPattern(index, "JAA%"), -1);
  EXPECT_EQ(list.Key(index), "JAABC");
  for (const char* p : {"%A", "*"}) {
    index = 9;
    EXPECT_EQ(list.FindWorkedMultiPattern(index, p), 0);
    EXPECT_EQ(index, 9);
  }

  index = 5;
  // "A01TA" reads TA from its fourth character on. The index becomes 0 although that entry stands
  // at position 1, so it is no list position here.
  EXPECT_EQ(list.IsWorkedMultiSuffix(index, "TA"), -1);
  EXPECT_EQ(index, 0);
  WorkedMultiList other;
  other.AddWorkedMulti("TAB01");
  other.AddWorkedMulti("TA");  // too short to have a fourth character
  EXPECT_EQ(other.IsWorkedMultiSuffix(index, "TA"), 0);
  EXPECT_EQ(index, 0);
}

TEST(WorkedMultis, ResetClearsListCountersAndFlags) {
  WorkedMultis w;
  w.list.AddWorkedMulti("DL");
  w.list.SetSecondMultiCount(3);
  // In these arrays 0 marks worked and 1 not worked, so a reset has to fill them with ones, not
  // zeros.
  w.flags.numberWorked[5] = 0;
  w.flags.zoneWorked[39] = 0;
  w.flags.nameWorked[511] = 0;
  w.ResetWorkedMultis();
  EXPECT_EQ(w.list.Count(), 0);
  EXPECT_EQ(w.list.SecondMultiCount(), 0);
  for (auto f : w.flags.numberWorked) EXPECT_EQ(f, 1);
  for (auto f : w.flags.zoneWorked) EXPECT_EQ(f, 1);
  for (auto f : w.flags.nameWorked) EXPECT_EQ(f, 1);

  // Numbers 101 to 114 take positions 0 to 13 and 2 to 50 take 14 to 62; the rejected values sit
  // just outside those ranges.
  EXPECT_EQ(MultiNumberIndex(101), 0);
  EXPECT_EQ(MultiNumberIndex(114), 13);
  EXPECT_EQ(MultiNumberIndex(2), 14);
  EXPECT_EQ(MultiNumberIndex(50), 62);
  for (int bad : {0, 1, 51, 100, 115}) EXPECT_EQ(MultiNumberIndex(bad), -1) << bad;
  for (int i = 0; i < kMultiNumberCount; ++i) {
    EXPECT_EQ(MultiNumberIndex(MultiNumberTable[static_cast<std::size_t>(i)]), i);
  }
}

}  // namespace
}  // namespace qbx
