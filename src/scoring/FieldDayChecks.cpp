/*
 * Judges a Field Day exchange in two stages: first the number, then the station rules, which can
 * turn the number's result into -1. A wrong power letter ends a check at once, while a missing or
 * unknown number still goes on to the station rules. Both stages write to the same status box, so
 * a rule's text replaces the number's.
 */
#include "scoring/FieldDayChecks.h"

#include <cstdio>

#include "contest/ExchangeText.h"
#include "platform/Cp932.h"
#include "scoring/JaNumberChecks.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/evaluators/DomesticListRules.h"

namespace qbx {
namespace {

// The Field Day power letters: L, M or P last (H is no Field Day class); a text of one
// character or none is not judged.
bool FieldDayPowerLetterOk(std::string_view rcvd) {
  if (rcvd.size() <= 1) return true;
  const char c = rcvd.back();
  return c == 'L' || c == 'M' || c == 'P';
}

long long LeadingValue(std::string_view digits) {
  long long n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    // Stops long before overflow: "1234567890123" ends at 1234567890, far above a real number. No
    // leading digit gives 0.
    if (n > 1000000000) break;
  }
  return n;
}

// The fixed-station and morning rules that follow the number: -1 with their text, else the
// number's own result.
int ApplyStationRules(CheckContext& ctx, const CheckInput& in, int numberResult) {
  if (CheckFieldDayPortable(in.call, FieldDayRulesOf(ctx, in.contest)) == -1) {
    // Keeps the error flag as the number check left it, so ReportCheckFault, which sets it to 1,
    // does not fit here.
    ctx.host.SetMultiStatus(J("固定局とのQSOは無効です"), ctx.host.MultiError());
    if (ctx.host.BeepMode()) ctx.host.WarningBeep();
    return -1;
  }
  if (IsFieldDayTimeValid(in.time, in.contest, ctx.host.LoadedSettings().currentData.FdayMorning != 0) == -1) {
    ctx.host.SetMultiStatus(J("モーニング部門 6～12時以外無効"), 1);
    if (ctx.host.BeepMode()) ctx.host.WarningBeep();
    return -1;
  }
  return numberResult;
}

}  // namespace

FieldDayRuleState FieldDayRulesOf(CheckContext& ctx, int contest) {
  FieldDayRuleState fd;
  fd.contestNo = contest;
  fd.oldRules = ctx.host.OldRuleFlag() != 0;
  fd.pointTwice = ctx.pointTwice;
  fd.fdayFixError = ctx.host.LoadedSettings().currentData.FdayFixError != 0;
  return fd;
}

int CheckMultiFieldDay(CheckContext& ctx, const CheckInput& in) {
  const std::string key = FieldDayNumberKey(ctx.host, in.rcvd, in.mode);
  int result = -1;
  if (key.empty()) {
    ReportCheckFault(ctx, J("ﾏﾙﾁが入力されていません"));
  } else {
    if (!FieldDayPowerLetterOk(in.rcvd)) {
      ReportCheckFault(ctx, J("電力記号が不正です"));
      return -1;
    }
    const long long n = LeadingValue(key);
    // While the old-rule flag is 0, the row limit is 61 instead of the full count.
    const int rows = ctx.host.OldRuleFlag() == 0 ? 61 : kMultiNumberCount;
    const int row = PrefectureNumberRow(n, rows);
    if (row < 0) {
      // Names the parsed value, so leading zeros are lost: "099" is reported as 99.
      ReportCheckFault(ctx, "Error! Can't find multi " + std::to_string(n));
    } else {
      result = AnnouncePrefectureNumber(ctx, in.band, n, row);
    }
  }
  return ApplyStationRules(ctx, in, result);
}

int CheckMultiFieldDayCity(CheckContext& ctx, const CheckInput& in) {
  if (!FieldDayPowerLetterOk(in.rcvd)) {
    ReportCheckFault(ctx, J("電力記号が不正です"));
    return -1;
  }
  std::string key(in.rcvd);
  CutAfterLeadingDigits(key);
  StripReportFromExchange(key, in.mode);
  ApplyOldExchangeRule(ctx.host, key);
  // The first two digits are the area: "1301" gives 13, while "4801" gives 48 and is refused.
  const long long area = LeadingValue(std::string_view(key).substr(0, 2));
  int result = -1;
  std::string name;
  // The length test is needed because a lone "5" would parse as area 5.
  const bool inArea = key.size() >= 2 && area >= 1 && area <= 47;
  if (inArea) {
    ScoringContext sc{ctx.host, ctx.lists, ctx.totals};
    LookupJccName(sc, in.contest, key, name);
  }
  // Tested before the name, so a worked key returns 1 even when the lookup found no name.
  if (inArea && IsKeyWorked(ctx, key)) {
    ShowWorkedMulti(ctx, key + " " + name);
    result = 1;
  } else if (!name.empty()) {
    // A name is left empty outside the areas, so having one proves the key was looked up and
    // found.
    AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + key + " " + name + J("は NEW です"));
    result = 0;
  } else {
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + key + J("が見つかりません"));
  }
  return ApplyStationRules(ctx, in, result);
}

}  // namespace qbx
