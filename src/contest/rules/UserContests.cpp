// The records of the no-multiplier-check setting and of the user-defined contests, whose
// multipliers and points come from the list file the operator picks.
#include "contest/rules/ContestRecord.h"
#include "contest/rules/RecordShorthand.h"

#include "app/ContestIds.h"
#include "contest/rules/ContestPointTables.h"

namespace qbx {

using namespace record_shorthand;

// Builds three records: one that switches multiplier checking off with type 0 and zero points, and
// two whose multipliers come from the operator's list file. The two differ in their points: the
// plain one uses the band's value, while the other takes what its registrar writes.
std::vector<ContestRecord> UserContestRecords() {
  // In the record with points the registrar is handed the call, but kEmptyCallOnLogging makes it
  // empty while logging and gives the QSO's own call only in the tally. Its score dispatch hands
  // over the received exchange without the report, no sent exchange, and returns the main text to
  // the caller.
  return {
      // マルチチェック無し
      {.id = kContestNoMultiCheck,
       .multiplierType = 0,
       .setup = {.points = &kPointsZero}},
      // ﾕｰｻﾞ定義ﾏﾙﾁのｺﾝﾃｽﾄ
      {.id = kContestUserDefined,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiUserContest", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{55, S::kRegistrar, "LookupUserContestMulti"},
       .exchangeCheck = "CheckMultiUserContest",
       .setup = {.dupeMode = kSettingFromUserFile, .pointTwice = kSettingFromUserFile, .effects = kEffectUserFile, .function = "ReadUserContestPoints"}},
      // ﾕｰｻﾞ定義ﾏﾙﾁのｺﾝﾃｽﾄ(点数付)
      {.id = kContestUserDefinedWithPoints,
       .registration = RegistrationSpec{Rule::kEmptyCallOnLogging, {{"RegisterMultiUserContestPoints", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoUserContest", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{56, S::kRegistrar, "ScoreQsoUserContest"},
       .exchangeCheck = "CheckMultiUserContestPoints",
       .setup = {.dupeMode = kSettingFromUserFile, .pointTwice = kSettingFromUserFile, .effects = kEffectUserFile, .function = "ReadUserContestSettings"}},
  };
}

}  // namespace qbx
