// The single-key checks on entry of international contests whose key is read from the call or
// the exchange itself: what each accepts, the key it announces and the text of a refusal.
#include <gtest/gtest.h>

#include "ContestBand.h"
#include "DxRuleFixture.h"
#include "platform/Cp932.h"
#include "scoring/ScoringComponent.h"

namespace qbx {
namespace {

struct Case {
  int contest;
  ModeCode mode;
  const char* call;
  const char* rcvd;
  int result;
  const char* text;  // UTF-8; "old": the box untouched
  int count;         // the band's multiplier count after
};

class InternationalKeyChecksTest : public ::testing::Test {
 protected:
  void Run(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      scoring.ClearBandScores();
      host.contestNo = c.contest;
      host.multiStatus = "old";
      host.multiError = 1;
      host.beeps = 0;
      const int r = scoring.CheckExchangeDispatch(ContestBand(host.contestNo), c.mode, c.call, c.rcvd, "599", 0).result;
      const std::string where = std::to_string(c.contest) + " " + c.call + " " + c.rcvd;
      EXPECT_EQ(r, c.result) << where;
      EXPECT_EQ(host.multiStatus, std::string(c.text) == "old" ? "old" : J(c.text)) << where;
      EXPECT_EQ(scoring.Totals().multiCount[ContestBand(host.contestNo)], c.count) << where;
      if (r == -1) {
        EXPECT_EQ(host.beeps, 1) << where;
      }
      if (r == 0) {
        EXPECT_EQ(host.multiError, 0) << where;
      }
    }
  }

  DxScoringHost host;
  ScoringComponent scoring{host, host.ini};
};

TEST_F(InternationalKeyChecksTest, KeysReadFromTheExchange) {
  Run({
      {174, kModeCW, "DL1ABC", "5991234", 0, "ﾏﾙﾁ1234は NEW です", 1},
      {174, kModeCW, "DL1ABC", "599123", -1, "ﾏﾙﾁ123が見つかりません", 0},
      {228, kModeCW, "DL1ABC", "59912A4", -1, "ﾏﾙﾁ12A4が見つかりません", 0},
      {185, kModeCW, "DL1ABC", "599001 DL", 0, "ﾏﾙﾁDLは NEW です", 1},
      {185, kModeCW, "DL1ABC", "599001", -1, "ﾏﾙﾁ001が見つかりません", 0},
      {194, kModeCW, "W1AW", "FN20", 0, "ﾏﾙﾁFN20は NEW です", 1},
      {194, kModeCW, "W1AW", "599FN20", -1, "ﾏﾙﾁ599FN20が見つかりません", 0},
      {245, kModeCW, "W1AW", "fn20", -1, "ﾏﾙﾁfn20が見つかりません", 0},
      {223, kModeCW, "DL1ABC", "59915", 0, "ﾏﾙﾁ15は NEW です", 1},
      {223, kModeCW, "DL1ABC", "5991234", -1, "ﾏﾙﾁ1234が見つかりません", 0},
      {223, kModeCW, "DL1ABC", "599", -1, "ﾏﾙﾁが見つかりません", 0},
      // HAM Spirit: a one-digit square number gets its zero; CW and phone count apart.
      {241, kModeCW, "DL1ABC", "5995PM", 0, "ﾏﾙﾁ05PM_cは NEW です", 1},
      {241, kModeSSB, "DL1ABC", "595PM", 0, "ﾏﾙﾁ05PM_sは NEW です", 1},
      {241, kModeCW, "DL1ABC", "599PS95", -1, "ﾏﾙﾁPS95が不正です", 0},
      {241, kModeCW, "DL1ABC", "59991PM", -1, "ﾏﾙﾁ91PMが不正です", 0},
  });
}

TEST_F(InternationalKeyChecksTest, KeysReadFromTheCall) {
  Run({
      // CW Open: every call is new, announced without raising the count.
      {149, kModeCW, "JA1ABC", "599001", 0, "NEW ﾏﾙﾁ JA1ABCです", 0},
      {162, kModeCW, "", "599001", 1, "old", 0},
      {179, kModeCW, "ON4ABC", "599", 0, "ﾏﾙﾁON4は NEW です", 1},
      {179, kModeCW, "/ON4ABC", "599", 1, "old", 0},
      {199, kModeCW, "SV1ABC", "599001", 1, "", 0},
  });
}

TEST_F(InternationalKeyChecksTest, AWorkedKeyIsValidAndShownOnlyWhenAsked) {
  scoring.Worked().list.AddWorkedMulti("JA1ABC");
  scoring.Worked().list.AddWorkedMulti("05PM_c");
  const std::initializer_list<Case> worked = {
      {149, kModeCW, "JA1ABC", "599001", 1, "old", 0},
      {241, kModeCW, "DL1ABC", "5995PM", 1, "old", 0},
      {241, kModeSSB, "DL1ABC", "595PM", 0, "ﾏﾙﾁ05PM_sは NEW です", 1},
  };
  Run(worked);
  host.settings.currentData.DispNoNewMulti = 1;
  Run({
      {149, kModeCW, "JA1ABC", "599001", 1, "JA1ABC", 0},
      {241, kModeCW, "DL1ABC", "5995PM", 1, "05PM_c", 0},
  });
}

}  // namespace
}  // namespace qbx
