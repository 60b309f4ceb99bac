/*
 * Checks entities, CQ zones, oblasts and IOTA references while a QSO is being entered. Two of the
 * checks are run by the dispatcher as steps ahead of a contest's own check: they announce a new
 * entity, and they answer 1 for a call they cannot place, so an unknown entity does not block the
 * QSO. Entity and IOTA keys are compared with the worked keys, whereas zones and oblasts are read
 * from flag arrays in which 1 means still needed. The CQ WW country step and the IOTA check run
 * the scoring rule itself to get the key.
 */
#include "scoring/EntityZoneChecks.h"
#include "app/ContestIds.h"
#include "scoring/MultiNameTable.h"

#include <algorithm>

#include "contest/ExchangeSplitters.h"
#include "contest/TextChecks.h"
#include "dupe/EntityNorthAmerica.h"
#include "platform/Cp932.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/DxExchangeText.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/evaluators/OverseasListRules.h"
#include "scoring/evaluators/WorldwideRules.h"

namespace qbx {
namespace {

bool EndsWithMm(std::string_view call) { return call.size() >= 3 && call.substr(call.size() - 3) == "/MM"; }

// Sets the status box directly instead of reporting a check fault, because its callers go on to
// answer 1.
void ShowUnknownEntity(CheckContext& ctx, std::string_view call) {
  ctx.host.SetMultiStatus(std::string(call) + J(" の DXCC country は不明です"), 1);
}

// The entities a contest's entity step never announces (they count as districts instead).
bool EntityStepPassesOver(CheckContext& ctx, int contest, const std::string& entity) {
  switch (contest) {
    case kContestArrl10m:
      return entity == "K" || entity == "VE" || entity == "KL" || entity == "KH6" || entity == "XE";
    case kContestArrlRttyRoundup: return entity == "K" || entity == "VE";
    case kContestNaQsoParty: {
      std::string prefix;
      // The North American entities, which the classification answers with 1, are the ones
      // announced here; the others are passed over.
      return ClassifyNorthAmericaEntity(ctx.host.Entities(), entity, true, prefix) != 1;
    }
    default:
      return false;
  }
}

}  // namespace

// Maritime mobile calls answer 1 before any lookup and so never give an entity multiplier. The
// worked test comes before the pass-over test, so an entity that is passed over is still shown
// when its key is already worked.
int CheckMultiDxccEntity(CheckContext& ctx, const CheckInput& in) {
  if (EndsWithMm(in.call)) return 1;
  EntityInfo info;
  if (ctx.host.Entities().LookupEntity(in.call, 1, info) < 0) {
    ShowUnknownEntity(ctx, in.call);
    return 1;
  }
  const std::string& entity = info.prefix;
  if (IsKeyWorked(ctx, entity)) {
    ShowWorkedMulti(ctx, entity);
    return 1;
  }
  if (EntityStepPassesOver(ctx, in.contest, entity)) return 1;
  const std::string text = J("NEW ﾏﾙﾁ") + entity + J(" です");
  if (in.contest != kContestArrl10m) {
    AnnounceNewMulti(ctx, in.band, text);
    return 0;
  }
  // ARRL 10 m: the contest-wide counters of the entry form's mode, CW or phone; other modes
  // count on neither.
  ctx.host.SetMultiStatus(text, 0);
  const ModeCode mode = ctx.host.CurrentMode();
  if (mode == kModeCW) {
    // The check changes the totals itself, so it is not a mere query: running it again while the
    // entity is still not worked counts it again.
    ++ctx.totals.multiTotalCw;
  } else if (mode == kModeSSB || mode == kModeFM || mode == kModeAM) {
    ++ctx.totals.multiTotalPhone;
  }
  return 0;
}

int CheckMultiCqWwCountry(CheckContext& ctx, const CheckInput& in) {
  if (EndsWithMm(in.call)) return 1;
  EntityInfo info;
  // This lookup only weeds out unknown calls; its entity is not used, as the key comes from the
  // rule below.
  if (ctx.host.Entities().LookupEntity(in.call, 0, info) < 0) {
    ShowUnknownEntity(ctx, in.call);
    return 1;
  }
  // No worked state is handed over and registerOption stays 0, so this run is not set up to
  // register anything before the zone or state check that follows.
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals};
  EvaluatorInput ein;
  ein.call = in.call;
  ein.mode = in.mode;
  ein.band = in.band;
  ein.rawRcvd = in.rcvd;
  ein.rawSent = in.sent;
  ein.contestNo = in.contest;
  EvaluatorOutput out;
  ScoreQsoCqWw(sc, ein, out);
  // The rule gave no multiplier for this QSO; that is no fault, so the entry stays valid.
  if (out.mainText.empty()) return 1;
  if (IsKeyWorked(ctx, out.mainText)) {
    ShowWorkedMulti(ctx, out.mainText);
    return 1;
  }
  AnnounceNewMulti(ctx, in.band, J("NEW ﾏﾙﾁ") + out.mainText + J(" です"));
  return 0;
}

int CheckMultiCqZone(CheckContext& ctx, const CheckInput& in) {
  // Undoes the minus one of the index: "59925" in CW gives 24, then zone 25, whose flag is at 24.
  // An exchange without digits gives zone 0 and is refused by the range test.
  const int zone = ZoneIndexFromExchange(in.rcvd, in.mode) + 1;
  if (zone < 1 || zone > WorkedMultiFlags::kZoneCount) {
    ReportCheckFault(ctx, "Error! Can't find multi " + std::to_string(zone));
    return -1;
  }
  // The flag reads opposite to its name: 1 is a zone still needed, and it is cleared once the zone
  // is worked.
  if (ctx.worked.flags.zoneWorked[static_cast<std::size_t>(zone - 1)] != 1) return 1;
  AnnounceNewMulti(ctx, in.band, J("NEW ﾏﾙﾁ") + std::to_string(zone) + J(" です"));
  return 0;
}

int CheckMultiRussianOblast(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  if (IsAllDigits(stripped) == 1) return 1;
  if (ctx.multiNames) {
    // Limited by both the name table and the flag array, since row r indexes the two together.
    // Without a table the check ends in the fault below.
    const std::size_t rows =
        std::min<std::size_t>(static_cast<std::size_t>(ctx.multiNames->Count()), WorkedMultiFlags::kNameCount);
    for (std::size_t r = 0; r < rows; ++r) {
      if (ctx.multiNames->Name(static_cast<int>(r)) != stripped) continue;
      if (ctx.worked.flags.nameWorked[r] == 1) {
        AnnounceNewMulti(ctx, in.band, J("NEW ﾏﾙﾁ") + stripped + J(" です"));
        return 0;
      }
      ShowWorkedMulti(ctx, stripped);
      return 1;
    }
  }
  ReportCheckFault(ctx, "Error! Can't find multi " + stripped);
  return -1;
}

namespace {

// A reference of two continent letters and a number above 0 (AS007).
bool IsIotaReference(std::string_view ref) {
  // The length test also makes the cuts below valid. "AS007" passes with the value 7; "AS000" and
  // "ASX07" both read as 0 and are refused.
  if (ref.size() != 5) return false;
  if (LeadingDigitsValue(ref.substr(2)) <= 0) return false;
  const std::string_view c = ref.substr(0, 2);
  return c == "OC" || c == "NA" || c == "SA" || c == "AS" || c == "EU" || c == "AF";
}

}  // namespace

int CheckMultiRsgbIota(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  // Only the search for the reference uses the padded copy; the rule below still gets the exchange
  // as it was stripped.
  std::string padded = stripped;
  PadExchangeNumbers(padded);
  const std::string ref = ExtractIotaReference(padded, 0);
  if (!IsIotaReference(ref)) {
    // No reference at all means a serial number alone, which is valid without a multiplier. A
    // reference that was extracted but is malformed is a fault.
    if (ref.empty()) return 1;
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + ref + J("が見つかりません"));
    return -1;
  }
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals};
  EvaluatorInput ein;
  ein.call = in.call;
  ein.mode = in.mode;
  ein.band = in.band;
  ein.rcvd = stripped;
  ein.sent = std::string(in.sent);
  ein.rawRcvd = in.rcvd;
  ein.rawSent = in.sent;
  ein.contestNo = in.contest;
  EvaluatorOutput out;
  ScoreQsoRsgbIota(sc, ein, out);
  if (IsKeyWorked(ctx, out.mainText)) {
    ShowWorkedMulti(ctx, out.mainText);
    return 1;
  }
  AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + out.mainText + J("は NEW です"));
  return 0;
}

}  // namespace qbx
