/*
 * Checks a fixed-size hash cache that keeps a table line and a result code for each call. A call
 * hashes to a home bucket and may spill into the following one, but no further. The overflow tests
 * search five-letter keys by brute force until enough of them share a bucket, then fill exactly
 * two buckets. They rely on 128 entries filling such a pair, so a change of bucket size means
 * changing the counts here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dupe/EntityCache.h"

namespace qbx {
namespace {

// Each byte is shifted left by its position before adding, so the order of letters matters. "AB"
// gives 65 + 132 = 197 before the modulo, "BA" 66 + 130 = 196.
TEST(EntityCacheTest, HomeBucketIsTheShiftedByteSum) {
  EXPECT_EQ(EntityCache::HomeBucket("AB"), (65u + (66u << 1)) % EntityCache::kBuckets);
  std::uint32_t h = 0;
  const std::string call = "JA1ABC/QRP";
  for (std::size_t i = 0; i < call.size(); ++i) h += static_cast<std::uint32_t>(call[i]) << i;
  EXPECT_EQ(EntityCache::HomeBucket(call), h % EntityCache::kBuckets);
}

TEST(EntityCacheTest, KeepsOneEntryPerCallAndOnlyPlainShortCalls) {
  EntityCache cache;
  EXPECT_EQ(cache.Add("DL1AB", 3, 1), EntityCache::AddResult::Stored);
  EXPECT_EQ(cache.Add("DL1AB", 4, 0), EntityCache::AddResult::AlreadyCached);
  ASSERT_GE(cache.Find("DL1AB"), 0);
  EXPECT_EQ(cache.At(cache.Find("DL1AB")).line, 3);
  // A shorter call that begins a stored one is no hit; the whole text has to match.
  EXPECT_EQ(cache.Find("DL1A"), -1);
  EXPECT_EQ(cache.Add("", 0, 0), EntityCache::AddResult::NotCacheable);
  EXPECT_EQ(cache.Add("ABCDEFGHIJKLMNOPQRST", 0, 0), EntityCache::AddResult::NotCacheable);  // 20 bytes
  EXPECT_EQ(cache.Add("D\x81", 0, 0), EntityCache::AddResult::NotCacheable);
  // Neither the repeat nor the three refused calls may raise the count.
  EXPECT_EQ(cache.Count(), 1u);
}

TEST(EntityCacheTest, FullHomeAndNextBucketStoreNothingMore) {
  // Five-character keys whose byte sums are equal share one home bucket.
  std::vector<std::string> same;
  // The target comes from HomeBucket itself, so the key search follows any change of the bucket
  // count.
  const std::uint32_t target = EntityCache::HomeBucket("KKKKK");
  std::string key = "AAAAA";
  for (char a = 'A'; a <= 'Z' && same.size() < 130; ++a)
    for (char b = 'A'; b <= 'Z' && same.size() < 130; ++b)
      for (char c = 'A'; c <= 'Z' && same.size() < 130; ++c)
        for (char d = 'A'; d <= 'Z' && same.size() < 130; ++d)
          for (char e = 'A'; e <= 'Z' && same.size() < 130; ++e) {
            key = {a, b, c, d, e};
            if (EntityCache::HomeBucket(key) == target) same.push_back(key);
          }
  // Stops here if too few keys were found, because same[129] is read below.
  ASSERT_EQ(same.size(), 130u);
  EntityCache cache;
  for (std::size_t i = 0; i < 128; ++i) ASSERT_EQ(cache.Add(same[i], 1, 0), EntityCache::AddResult::Stored);
  EXPECT_EQ(cache.Add(same[128], 1, 0), EntityCache::AddResult::BucketsFull);
  // The refused 129th call must not have pushed out an earlier one.
  for (std::size_t i = 0; i < 128; ++i) EXPECT_GE(cache.Find(same[i]), 0) << same[i];
  EXPECT_EQ(cache.Find(same[129]), -1);
}

// A bucket filled by its neighbour's overflow is full for its own calls too: they go on to the
// bucket after it; a call of the first bucket finds both of its buckets full.
TEST(EntityCacheTest, OverflowIntoTheNextBucketCountsAgainstThatBucket) {
  const std::uint32_t home = EntityCache::HomeBucket("KKKKK");
  std::vector<std::string> first, second;
  // A lambda, so that one return leaves all five loops.
  [&] {
    for (char a = 'A'; a <= 'Z'; ++a)
      for (char b = 'A'; b <= 'Z'; ++b)
        for (char c = 'A'; c <= 'Z'; ++c)
          for (char d = 'A'; d <= 'Z'; ++d)
            for (char e = 'A'; e <= 'Z'; ++e) {
              const std::string key = {a, b, c, d, e};
              const std::uint32_t h = EntityCache::HomeBucket(key);
              // 128 keys to fill both buckets and one more to be refused.
              if (h == home && first.size() < 129) first.push_back(key);
              // The modulo wraps the last bucket round to the first.
              if (h == (home + 1) % EntityCache::kBuckets && second.empty()) second.push_back(key);
              if (first.size() == 129 && !second.empty()) return;
            }
  }();
  ASSERT_EQ(first.size(), 129u);
  ASSERT_EQ(second.size(), 1u);
  EntityCache cache;
  for (std::size_t i = 0; i < 128; ++i) ASSERT_EQ(cache.Add(first[i], 1, 0), EntityCache::AddResult::Stored);
  EXPECT_EQ(cache.Add(second[0], 2, 1), EntityCache::AddResult::Stored);  // into the bucket after its own
  EXPECT_EQ(cache.Add(first[128], 1, 0), EntityCache::AddResult::BucketsFull);
  ASSERT_GE(cache.Find(second[0]), 0);
  EXPECT_EQ(cache.At(cache.Find(second[0])).line, 2);
  EXPECT_EQ(cache.At(cache.Find(second[0])).result, 1);
  // Cleared, the cache takes the calls again.
  cache.Clear();
  EXPECT_EQ(cache.Find(first[0]), -1);
  EXPECT_EQ(cache.Add(first[128], 1, 0), EntityCache::AddResult::Stored);
}

}  // namespace
}  // namespace qbx
