/*
 * Checks two sorts, one for fixed 20-byte keys and one for 64-bit times, that fill a sorted copy
 * and an index of where the values came from. In both outputs slot 0 is a filler and results start
 * at 1, while the positions stored in the index count from 0. The last test compares them with
 * std::sort on random input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dupe/CtyDatShellSort.h"

namespace qbx {
namespace {

// strncpy fills the rest with zeros but adds no terminator to a text of 20 characters or more, so
// EXPECT_STREQ needs shorter keys.
Key20 K(const char* text) {
  Key20 k{};
  std::strncpy(k.data(), text, k.size());
  return k;
}

TEST(CtyDatShellSortTest, KeysAreSortedWithTheirInputPositions) {
  const std::vector<Key20> keys = {K("JA2"), K("JA1"), K("JA3")};
  std::vector<Key20> sorted;
  std::vector<int> index;
  ShellSortKeys20(keys, sorted, index);
  ASSERT_EQ(sorted.size(), 4u);
  EXPECT_STREQ(sorted[1].data(), "JA1");
  EXPECT_STREQ(sorted[2].data(), "JA2");
  EXPECT_STREQ(sorted[3].data(), "JA3");
  // JA1 sorts first and stood at input position 1, JA2 at 0 and JA3 at 2.
  EXPECT_EQ(std::vector<int>(index.begin() + 1, index.end()), (std::vector<int>{1, 0, 2}));
}

TEST(CtyDatShellSortTest, EmptyAndSingleInputsReturn) {
  std::vector<Key20> sorted;
  std::vector<int> index;
  ShellSortKeys20({}, sorted, index);
  // Empty input still leaves the filler slot, so the size is 1, not 0.
  EXPECT_EQ(sorted.size(), 1u);
  const std::vector<Key20> one = {K("W1AW")};
  ShellSortKeys20(one, sorted, index);
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_STREQ(sorted[1].data(), "W1AW");
  EXPECT_EQ(index[1], 0);

  std::vector<std::int64_t> times;
  ShellSortTimes({}, times, index);
  EXPECT_EQ(times.size(), 1u);
  const std::vector<std::int64_t> oneTime = {42};
  ShellSortTimes(oneTime, times, index);
  EXPECT_EQ(times[1], 42);
  EXPECT_EQ(index[1], 0);
}

TEST(CtyDatShellSortTest, MatchesTheLibrarySort) {
  std::mt19937 rng(7);
  for (std::size_t n : {2u, 3u, 17u, 200u}) {
    std::vector<std::int64_t> times(n);
    // The offset of 2 to the 40th lifts the values beyond 32 bits, so a narrowing would show. With
    // only 50 different values, the run of 200 must contain equal times.
    for (auto& t : times) t = static_cast<std::int64_t>(rng() % 50) - 25 + (std::int64_t{1} << 40);
    std::vector<std::int64_t> sorted;
    std::vector<int> index;
    ShellSortTimes(times, sorted, index);
    std::vector<std::int64_t> expected = times;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(std::vector<std::int64_t>(sorted.begin() + 1, sorted.end()), expected);
    // Equal values may come from different positions, so the value found through the index is
    // compared, not the index.
    for (std::size_t i = 1; i <= n; ++i) EXPECT_EQ(times[static_cast<std::size_t>(index[i])], sorted[i]);

    std::vector<Key20> keys(n);
    for (auto& k : keys) k = K(std::to_string(rng() % 1000).c_str());
    std::vector<Key20> sortedKeys;
    ShellSortKeys20(keys, sortedKeys, index);
    for (std::size_t i = 2; i <= n; ++i) EXPECT_LE(std::strncmp(sortedKeys[i - 1].data(), sortedKeys[i].data(), 20), 0);
    for (std::size_t i = 1; i <= n; ++i) EXPECT_EQ(keys[static_cast<std::size_t>(index[i])], sortedKeys[i]);
  }
}

}  // namespace
}  // namespace qbx
