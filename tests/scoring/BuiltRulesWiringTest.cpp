// The rules of the RTTY/digital, grid-distance, overseas-list and user-defined contests are
// found by the names their dispatch rows give, and a logged QSO reaches them with its texts.
#include <gtest/gtest.h>

#include "EvaluatorRig.h"
#include "scoring/ScoringComponent.h"

namespace qbx {
namespace {

TEST(BuiltRulesWiring, EveryContestOfTheseRulesHasItsRule) {
  for (int contest : {85,  169, 97,  158, 170, 98,  127, 237, 156, 209, 177, 181, 238, 176, 147, 236, 168, 88,
                      225, 253, 174, 251, 242, 212, 165, 187, 184, 142, 188, 38,  145, 163, 222, 40,  16}) {
    const ScoreDispatchRow* row = FindScoreDispatchRow(contest);
    ASSERT_NE(row, nullptr) << contest;
    EXPECT_NE(FindBuiltEvaluator(row->evaluator), nullptr) << contest << " " << row->evaluator;
  }
}

TEST(BuiltRulesWiring, ALoggedQsoGetsTheRulesPointsAndText) {
  TableScoringHost host;
  ScoringComponent scoring(host, host.ini);
  host.contestNo = 251;
  ScoreResult r = scoring.ScoreLoggedQso(kModeFT8, kBand14, "FN31", "W1AW", "PM95");
  EXPECT_EQ(r.text, "10852km");
  EXPECT_EQ(scoring.Totals().pointsOther[kBand14], 4);

  // IOTA pads a copy of the sent exchange; the logged text stays as it was.
  host.contestNo = 145;
  const std::string sent = "5991AS7";
  r = scoring.ScoreLoggedQso(kModeCW, kBand7, "5993AS16", "G3ABC", sent);
  EXPECT_EQ(sent, "5991AS7");
  EXPECT_EQ(r.text, "");  // the row keeps its key for the registrars
  EXPECT_EQ(scoring.Totals().pointsOther[kBand7], 15);
}

}  // namespace
}  // namespace qbx
