// The checks on entry whose key the contest's scoring rule gives: the grid-distance pattern
// and the keys of the call's entity.
#include <gtest/gtest.h>

#include "ContestBand.h"
#include "DxRuleFixture.h"
#include "platform/Cp932.h"
#include "scoring/ScoringComponent.h"

namespace qbx {
namespace {

struct Case {
  int contest;
  const char* call;
  const char* rcvd;
  const char* sent;
  int result;
  const char* text;  // UTF-8; "old": the box untouched
  int count;         // the band's multiplier count after (it starts at 5)
};

class InternationalRuleChecksTest : public ::testing::Test {
 protected:
  void Run(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      scoring.ClearBandScores();
      scoring.Totals().multiCount[ContestBand(c.contest)] = 5;
      host.contestNo = c.contest;
      host.multiStatus = "old";
      host.multiError = 1;
      host.beeps = 0;
      const int r = scoring.CheckExchangeDispatch(ContestBand(c.contest), kModeCW, c.call, c.rcvd, c.sent, 0).result;
      const std::string where = std::to_string(c.contest) + " " + c.call + " " + c.rcvd + " / " + c.sent;
      EXPECT_EQ(r, c.result) << where;
      EXPECT_EQ(host.multiStatus, std::string(c.text) == "old" ? "old" : J(c.text)) << where;
      EXPECT_EQ(scoring.Totals().multiCount[ContestBand(c.contest)], c.count) << where;
      if (r == -1) {
        EXPECT_EQ(host.beeps, 1) << where;
        EXPECT_EQ(host.multiError, 1) << where;
      }
      if (r == 0 && std::string(c.text) != "old") {
        EXPECT_EQ(host.multiError, 0) << where;
      }
    }
  }

  DxScoringHost host;
  ScoringComponent scoring{host, host.ini};
};

TEST_F(InternationalRuleChecksTest, GridDistancePattern) {
  Run({
      // A distance sets the band's count to one multiplier, whatever it was.
      {227, "W1AW", "FN21", "FN20", 0, " ", 1},
      {165, "W1AW", "FN21", "FN20", 0, " ", 1},
      {184, "W1AW", "599FN21", "599FN20", 0, " ", 1},
      {227, "W1AW", "fn21", "FN20", -1, "GL fn21が正しくありません", 5},
      // The own square is judged first, even when the received one is wrong as well.
      {227, "W1AW", "fn21", "FN2", -1, "自局GL FN2が正しくありません", 5},
      {165, "W1AW", "FN21", "", -1, "自局GL が正しくありません", 5},
  });
  scoring.Worked().list.AddWorkedMulti(" ");
  Run({{227, "W1AW", "FN21", "FN20", 1, "old", 5}});
}

TEST_F(InternationalRuleChecksTest, KeysOfTheCallsEntity) {
  Run({
      {252, "DL1ABC", "599", "599", 0, "ﾏﾙﾁDLは NEW です", 6},
      {252, "ZZ1ABC", "599", "599", -1, "entityﾏﾙﾁZZ1ABCが見つかりません", 5},
      {171, "DL1ABC", "599", "599", 0, "ﾏﾙﾁDLは NEW です", 6},
      {204, "ZZ1ABC", "599", "599", -1, "ﾏﾙﾁZZ1ABCが見つかりません", 5},
      {200, "YB1ABC", "599", "599", 0, "ﾏﾙﾁYBは NEW です", 6},
      {253, "ZZ1ABC", "59", "59", -1, "ﾏﾙﾁZZ1ABCが見つかりません", 5},
      {143, "DL1ABC", "599001", "599", 0, "ﾏﾙﾁDLは NEW です", 6},
      {143, "DL1ABC/MM", "599001", "599", 0, "old", 5},
      {143, "ZZ1ABC", "599001", "599", -1, "ﾏﾙﾁZZ1ABCが見つかりません", 5},
      {180, "DL1ABC", "599001", "599", 0, "ﾏﾙﾁDLは NEW です", 6},
      // A maritime mobile station is a multiplier of its own, counted without a name.
      {180, "DL1ABC/MM", "599001", "599", 0, "", 6},
      {180, "ZZ1ABC", "599001", "599", -1, "ﾏﾙﾁ001が見つかりません", 5},
      {158, "DL1ABC", "599001", "599", 0, "ﾏﾙﾁDLは NEW です", 6},
      {170, "ZZ1ABC", "599001", "599", -1, "ﾏﾙﾁが見つかりません", 5},
      {168, "DL1ABC", "599001", "599", 0, "ﾏﾙﾁDLは NEW です", 6},
      {168, "ZZ1ABC", "599001", "599", -1, "ﾏﾙﾁZZ1ABCが見つかりません", 5},
  });
  scoring.Worked().list.AddWorkedMulti("DL");
  Run({{252, "DL1ABC", "599", "599", 1, "old", 5}, {180, "DL1ABC", "599001", "599", 1, "old", 5}});
}

}  // namespace
}  // namespace qbx
