// The QSO cache: placement, the bucket overflow and its warnings, take-back, the band and
// mode filters, calls that cannot be cached and the log's lifecycle.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "contest/BaseCall.h"
#include "dupe/QsoCache.h"
#include "dupe/QsoCacheKey.h"
#include "platform/Cp932.h"
#include "DupeTestLog.h"

namespace qbx {
namespace {

using test::MakeQso;

// Distinct six-letter keys with one hash: c0 + 2*c1, c2 + 2*c3 and c4 + 2*c5 stay fixed.
std::vector<std::string> CollidingKeys(std::size_t n) {
  std::vector<std::pair<char, char>> pairs;
  for (char b = 'G'; b <= 'S'; ++b) pairs.emplace_back(static_cast<char>(231 - 2 * b), b);
  std::vector<std::string> keys;
  for (auto [a0, a1] : pairs)
    for (auto [b0, b1] : pairs)
      for (auto [c0, c1] : pairs) {
        if (keys.size() == n) return keys;
        keys.push_back({a0, a1, b0, b1, c0, c1});
      }
  return keys;
}

class QsoCacheTest : public ::testing::Test {
 protected:
  QsoPos Append(const std::string& call, BandCode band = kBand7, ModeCode mode = kModeCW) {
    log_.push_back(MakeQso(call, band, mode, 1700000000));
    const QsoPos pos = std::prev(log_.end());
    cache_.OnQsoAppended(pos);
    return pos;
  }
  QsoPos Lookup(const std::string& call, BandCode band = kBand7, ModeCode mode = kModeCW, int anyBand = 0,
                int dupeMode = 0) {
    const int index = cache_.LookupQsoCache(call, band, mode, anyBand, dupeMode);
    return index < 0 ? log_.end() : cache_.Entry(index).pos;
  }

  ScriptedMessageBox box_;
  QsoCache cache_{box_};
  QsoList log_;
};

TEST(QsoCacheKeyTest, AsciiPlacementAndNonAsciiKeys) {
  for (std::string key : {"JA1ABC", "W1AW", "ABCDEFGHIJKLMNOPQRS", "8J1RL"}) {
    std::int32_t h = 0;  // the classic formula over signed bytes
    for (std::size_t i = 0; i < key.size(); ++i)
      h += (static_cast<std::int32_t>(static_cast<signed char>(key[i])) + static_cast<std::int32_t>(i)) << i;
    EXPECT_EQ(QsoCacheHomeBucket(key, QsoCache::kBuckets), h % QsoCache::kBuckets) << key;
    EXPECT_TRUE(IsCacheableKey(key));
  }
  const std::string wide = J("ＪＡ１ＡＢＣ");
  const int bucket = QsoCacheHomeBucket(wide, QsoCache::kBuckets);
  EXPECT_GE(bucket, 0);
  EXPECT_LT(bucket, QsoCache::kBuckets);
  EXPECT_FALSE(IsCacheableKey(wide));
}

TEST_F(QsoCacheTest, SecondBucketAndOverflow) {
  const std::vector<std::string> keys = CollidingKeys(129);
  const int home = QsoCacheHomeBucket(keys.front(), QsoCache::kBuckets);
  for (const std::string& k : keys) ASSERT_EQ(QsoCacheHomeBucket(k, QsoCache::kBuckets), home) << k;

  std::vector<QsoPos> added;
  for (std::size_t i = 0; i < 65; ++i) added.push_back(Append(keys[i]));
  EXPECT_TRUE(box_.shown().empty());
  EXPECT_EQ(cache_.Switch(), 1);
  for (std::size_t i = 0; i < 65; ++i) EXPECT_EQ(Lookup(keys[i]), added[i]) << keys[i];

  for (std::size_t i = 65; i < 128; ++i) Append(keys[i]);
  EXPECT_TRUE(box_.shown().empty());
  EXPECT_EQ(Lookup(keys[127]), std::prev(log_.end()));

  const QsoPos last = Append(keys[128]);
  ASSERT_EQ(box_.shown().size(), 1u);
  EXPECT_EQ(box_.shown()[0].text, J("Dupe check用QSO cacheの２つ目が一杯です。\r\n速度が低下しますが継続使用可能です"));
  EXPECT_EQ(box_.shown()[0].flags, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(cache_.Switch(), 0);
  EXPECT_EQ(cache_.Overflowed(), 1);
  EXPECT_EQ(cache_.LookupQsoCache(keys[0], kBand7, kModeCW, 0, 0), -1);
  // Readers fall back to the log.
  EXPECT_EQ(FindWorkedQso(cache_, log_, keys[128], kBand7, kModeCW, 0, 0), last);

  // Loading the log again switches the cache on, sized for the log: every key in its place,
  // no warning. Once it holds more than it was sized for, the overflow warns again, once.
  cache_.OnLogLoaded(log_, 1);
  EXPECT_EQ(box_.shown().size(), 1u);
  EXPECT_EQ(cache_.Overflowed(), 0);
  EXPECT_EQ(cache_.Switch(), 1);
  EXPECT_EQ(cache_.SlotsPerBucket(), 512);
  EXPECT_EQ(Lookup(keys[0]), log_.begin());
  EXPECT_EQ(Lookup(keys[128]), last);
  const std::vector<std::string> more = CollidingKeys(2 * 512 + 1);
  for (std::size_t i = 129; i < more.size(); ++i) Append(more[i]);
  EXPECT_EQ(box_.shown().size(), 2u);
  EXPECT_EQ(cache_.Overflowed(), 1);
  QsoList small;
  small.push_back(MakeQso("JA1ABC", kBand7, kModeCW, 0));
  cache_.OnLogLoaded(small, 1);
  EXPECT_EQ(cache_.Switch(), 1);
  EXPECT_EQ(cache_.Overflowed(), 0);
  EXPECT_EQ(cache_.LookupQsoCache("JA1ABC", kBand7, kModeCW, 0, 0), 0);
}

// Big logs of six-character calls crowd a narrow range of buckets: loaded, they fit.
TEST_F(QsoCacheTest, ABigLogOpensWithoutAWarningAndEveryCallIsFound) {
  struct Case {
    const char* name;
    int qsos;
    int calls;
  };
  const Case cases[] = {{"65535 QSOs, every call different", 65535, 65535}, {"60000 QSOs of 12000 calls", 60000, 12000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QsoList log;
    auto call = [](int n) {
      std::string text = "JA" + std::to_string(n % 10);
      n /= 10;
      for (int k = 0; k < 3; ++k, n /= 26) text += static_cast<char>('A' + n % 26);
      return text;
    };
    for (int i = 0; i < c.qsos; ++i)
      log.push_back(MakeQso(call(i % c.calls), static_cast<BandCode>(kBand3R5 + i / c.calls), kModeCW, 1700000000 + i));
    ScriptedMessageBox box;
    QsoCache cache(box);
    cache.OnLogLoaded(log, 1);
    EXPECT_TRUE(box.shown().empty());
    EXPECT_EQ(cache.Switch(), 1);
    EXPECT_EQ(cache.Count(), c.qsos);
    auto it = log.begin();
    for (int i = 0; i < c.qsos; ++i, ++it)
      if (i % 997 == 0) EXPECT_EQ(FindWorkedQso(cache, log, it->GetCall(), it->GetBand(), kModeCW, 0, 0), it) << i;
  }
}

TEST_F(QsoCacheTest, TakeBackBlanksTheEntry) {
  Append("JA1ABC", kBand7);
  const QsoPos second = Append("JA1ABC/1", kBand14);
  EXPECT_EQ(Lookup("JA1ABC", kBand14), second);
  EXPECT_EQ(cache_.OnTakeBack(second), 1);
  log_.pop_back();
  EXPECT_EQ(Lookup("JA1ABC", kBand14), log_.end());
  EXPECT_EQ(Lookup("JA1ABC", kBand7), log_.begin());
  EXPECT_EQ(cache_.Count(), 2);
  EXPECT_TRUE(box_.shown().empty());

  // A QSO the cache does not hold: the operator is told, the take-back goes on.
  log_.push_back(MakeQso("JA2XYZ", kBand7, kModeCW, 0));
  EXPECT_EQ(cache_.OnTakeBack(std::prev(log_.end())), 0);
  ASSERT_EQ(box_.shown().size(), 1u);
  EXPECT_EQ(box_.shown()[0].text, J("QSOデータがキャッシュに見つかりませんでした"));
}

// A key fills the entry's key bytes up to 19 with nothing after it; a longer call is cut to
// that key. Each is found, and found no more once taken back.
TEST_F(QsoCacheTest, KeysOfEveryLengthUpToTheFullOneAreFoundAndTakenBack) {
  const struct {
    std::size_t length;  // of the call
    std::size_t key;     // of its key
  } cases[] = {{6, 6}, {18, 18}, {19, 19}, {25, 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string call = "JA1" + std::string(c.length - 3, 'Q');
    ASSERT_EQ(GetBaseCall(call).size(), c.key);
    log_.push_back(MakeQso(call, kBand7, kModeCW, 1700000000));
    log_.back().SetDupeFlag(1);
    const QsoPos pos = std::prev(log_.end());
    cache_.OnQsoAppended(pos);
    EXPECT_EQ(Lookup(call), pos);
    EXPECT_EQ(Lookup(call.substr(0, c.key)), pos);
    EXPECT_EQ(Lookup(call.substr(0, c.key - 1)), log_.end());
    EXPECT_EQ(cache_.OnTakeBack(pos), 1);
    log_.pop_back();
    EXPECT_EQ(Lookup(call), log_.end());
  }
  EXPECT_TRUE(box_.shown().empty());
}

TEST_F(QsoCacheTest, BandModeAndSharedKeys) {
  const QsoPos ssb = Append("JA1ABC/1", kBand7, kModeSSB);
  const QsoPos prefixed = Append("KH6/W1AW", kBand14, kModeCW);
  EXPECT_EQ(Lookup("JA1ABC", kBand7, kModeCW, 0, 1), log_.end());   // CW class
  EXPECT_EQ(Lookup("JA1ABC", kBand7, kModeCW, 0, 0), ssb);          // dupe mode 0
  EXPECT_EQ(Lookup("JA1ABC", kBand7, kModeFM, 0, 1), ssb);          // phone meets phone
  EXPECT_EQ(Lookup("JA1ABC", kBand21, kModeCW, 1, 1), ssb);         // any band and mode
  EXPECT_EQ(Lookup("JA1ABC", kBand21, kModeSSB, 0, 0), log_.end()); // other band
  EXPECT_EQ(Lookup("W1AW", kBand14), prefixed);
  EXPECT_EQ(Lookup("W1AW/KH6", kBand14), prefixed);
  EXPECT_EQ(cache_.LookupQsoCache("", kBand14, kModeCW, 1, 0), -1);
}

TEST_F(QsoCacheTest, NonAsciiCallsAreSearchedInTheLog) {
  const std::string wide = J("ＪＡ１ＡＢＣ");
  cache_.AddToQsoCache(wide, log_.end(), 0, kBand7, kModeCW);
  EXPECT_EQ(cache_.Count(), 0);
  EXPECT_FALSE(cache_.CanAnswer(wide));
  EXPECT_EQ(cache_.LookupQsoCache(wide, kBand7, kModeCW, 1, 0), -1);
  EXPECT_EQ(cache_.RemoveFromQsoCache(wide, log_.end()), 0);
  EXPECT_EQ(FindWorkedQso(cache_, log_, wide, kBand7, kModeCW, 1, 0), log_.end());
  EXPECT_TRUE(cache_.CanAnswer("JA1ABC"));
}

TEST_F(QsoCacheTest, Lifecycle) {
  const QsoPos first = Append("JA1ABC", kBand7);
  // An edit is followed by a rebuild.
  first->SetBand(kBand14);
  cache_.OnLogEdited(log_);
  EXPECT_EQ(Lookup("JA1ABC", kBand14), first);
  EXPECT_EQ(Lookup("JA1ABC", kBand7), log_.end());

  // Settings switch the cache off (cleared) and on (rebuilt).
  cache_.OnSwitchChanged(1, 0, log_);
  EXPECT_EQ(cache_.Switch(), 0);
  EXPECT_EQ(cache_.Count(), 0);
  Append("JA2XYZ");  // not added while off
  EXPECT_EQ(cache_.Count(), 0);
  cache_.OnSwitchChanged(0, 1, log_);
  EXPECT_EQ(cache_.Count(), 2);
  EXPECT_EQ(Lookup("JA2XYZ"), std::prev(log_.end()));

  cache_.OnNewLog();
  EXPECT_EQ(cache_.Count(), 0);
  EXPECT_EQ(cache_.LookupQsoCache("JA1ABC", kBand14, kModeCW, 1, 0), -1);
  EXPECT_EQ(cache_.ClearQsoCache(), -1);
}

}  // namespace
}  // namespace qbx
