// The day counters skip the QSOs that fall on the date of the QSO before; the keys they leave
// are those of every QSO's own date, also across daylight-saving changes, at midnight and out
// of time order.
#include <gtest/gtest.h>

#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "scoring/WorkedMultiList.h"
#include "scoring/registrars/DayCounters.h"
#include "support/ScopedEnv.h"

namespace qbx {
namespace {

std::vector<std::string> KeysOf(const WorkedMultiList& list) {
  std::vector<std::string> keys;
  for (int i = 0; i < list.Count(); ++i) keys.emplace_back(list.Key(i));
  return keys;
}

// Every QSO's date offered in turn, as the counters did before they skipped runs.
std::vector<std::string> EveryDate(const QsoList& log, bool utc) {
  WorkedMultiList list;
  for (const CQsoData& q : log) {
    const TimeFields f = utc ? UtcFields(q.GetTime()) : LocalFields(q.GetTime());
    list.AddWorkedMulti(std::to_string(f.month) + "/" + std::to_string(f.day));
  }
  return KeysOf(list);
}

TEST(DayCounters, SkippingRunsOfOneDateLeavesTheKeysOfEveryQso) {
  for (const char* zone : {"Asia/Tokyo", "America/New_York", "Europe/London", "America/Sao_Paulo", "UTC"}) {
    ScopedEnv tz("TZ", zone);
    tzset();
    std::mt19937 rng(5);
    // Runs a few minutes apart around the spring and autumn changes and midnights, with a
    // jump back now and then.
    std::int64_t t = 1710039600 - 40 * 86400;  // 2024-01-30
    QsoList log;
    for (int i = 0; i < 4000; ++i) {
      const bool jump = std::uniform_int_distribution<int>(0, 3)(rng) == 0;
      t += jump ? std::uniform_int_distribution<int>(-7200, 3 * 3600)(rng) : std::uniform_int_distribution<int>(0, 600)(rng);
      CQsoData q;
      q.SetTime(t + (i % 500 == 0 ? 200 * 86400 : 0));
      log.push_back(q);
    }
    for (bool utc : {false, true}) {
      WorkedMultiList list;
      const int days = utc ? CountOperatingDaysUtc(log, list) : CountOperatingDays(log, list);
      EXPECT_EQ(KeysOf(list), EveryDate(log, utc)) << zone << (utc ? " UTC" : " local");
      EXPECT_EQ(days, list.Count());
    }
  }
  tzset();
}

}  // namespace
}  // namespace qbx
