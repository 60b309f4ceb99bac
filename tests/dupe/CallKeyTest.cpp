// The call comparison, the same-day tests and the club-call test.
#include <gtest/gtest.h>

#include "contest/JaClubCall.h"
#include "dupe/DupeSearchCall.h"
#include "DupeTestLog.h"

namespace qbx {
namespace {

struct CompareCase {
  const char* stored;
  const char* typed;
  bool same;
};

TEST(CompareCallTest, PortableFormsAndPrefixes) {
  // Equality here is not transitive: JA1ABC matches both JA1ABC/P and JA1ABC/1, yet those two
  // differ from each other. A stored /3 matches a typed /1, and a prefix such as KH6/ makes a
  // different call.
  const CompareCase cases[] = {
      {"JA1ABC", "JA1ABC", true},
      {"JA1ABC", "JA1ABC/1", true},      {"JA1ABC/1", "JA1ABC", true},
      {"JA1ABC", "JA1ABC/P", true},      {"JA1ABC/P", "JA1ABC", true},
      {"JA1ABC", "JA1ABC/QRP", true},    {"JA1ABC/QRP", "JA1ABC", true},
      {"JA1ABC/3", "JA1ABC/1", true},    {"JA1ABC/3", "JA1ABC/QRP", true},
      {"JA1ABC/P", "JA1ABC/1", false},   {"JA1ABC/QRP", "JA1ABC/1", false},
      {"KH6/JA1ABC", "JA1ABC", false},   {"JA1ABC", "KH6/JA1ABC", false},
      {"JA1AB", "JA1ABC", false},        {"JA1ABC", "JA1AB", false},
      {"JA1ABC", "JA1ABD", false},       {"", "", true},
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(CompareCall(c.stored, c.typed) == 0, c.same) << c.stored << " vs " << c.typed;
  }
  EXPECT_EQ(CompareCall("JA1ABC", "JA1ABD"), -1);
  EXPECT_EQ(CompareCall("JA1ABD", "JA1ABC"), 1);
  // A stored field ends at its NUL, whatever follows.
  EXPECT_EQ(CompareCall(std::string_view("JA1ABC\0\0X", 9), "JA1ABC"), 0);
  // Bytes compare signed: a double-byte character sorts below ASCII.
  EXPECT_EQ(CompareCall("\x83" "A", "A"), -1);
}

TEST(CompareCallTest, EqualCallsShareTheIndexKey) {
  const char* calls[] = {"JA1ABC", "JA1ABC/1", "JA1ABC/P", "JA1ABC/QRP", "KH6/JA1ABC", "JA1ABC/3/P",
                         "/JA1ABC", "", "JA1ABC/", "JA1/ABC", "JA1"};
  for (const char* s : calls)
    for (const char* t : calls)
      if (CompareCall(s, t) == 0) {
        // This holds one way: equal calls must share a key or an index lookup would miss them, but
        // a shared key does not prove equality. JA1ABC/P and JA1ABC/1 share one through JA1ABC.
        EXPECT_EQ(CallIndexKey(s), CallIndexKey(t)) << s << " vs " << t;
      }
}

TEST(SameDayTest, LocalAndUtcDates) {
  using test::LocalAt;
  // 08:30 JST on 5 January is still 4 January in UTC.
  const std::int64_t morning = LocalAt(2024, 1, 5, 8, 30);
  const std::int64_t evening = LocalAt(2024, 1, 5, 23, 59);
  // 0 means the same day and -1 a different one. In UTC the morning is 23:30 on the 4th and the
  // evening 14:59 on the 5th.
  EXPECT_EQ(IsSameLocalDay(morning, evening), 0);
  EXPECT_EQ(IsSameUtcDay(morning, evening), -1);
  EXPECT_EQ(IsSameLocalDay(LocalAt(2024, 1, 5), LocalAt(2024, 2, 5)), -1);
  EXPECT_EQ(IsSameLocalDay(LocalAt(2024, 1, 5), LocalAt(2025, 1, 5)), -1);
}

TEST(JaClubCallTest, ClubSpecialAndLeagueStations) {
  const std::pair<const char*, int> cases[] = {
      {"JA1YAA", 1},   {"JA1ZZZ", 1},  {"JA1YAA/1", 1}, {"JH1YAB/QRP", 1}, {"7K1YAB", 1},
      {"JA1YA", 0},    {"JA1ABC", 0},  {"8J1ABC", 1},   {"8N3EXPO", 1},    {"JA1RL", 1},
      {"JA1RLX", 0},   {"JA", 0},      {"JAYAA", 0},    {"", 0},           {"KH6/JA1YAA", 1},
  };
  // JA1YAA counts but the two-letter JA1YA does not, and JA1RL counts but JA1RLX does not.
  // Suffixes and a KH6/ prefix leave the answer unchanged.
  for (const auto& [call, expected] : cases) EXPECT_EQ(IsJaClubOrSpecialCall(call), expected) << call;
}

}  // namespace
}  // namespace qbx
