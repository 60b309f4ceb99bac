/*
 * Picks and runs the entry check of the current contest. A contest number outside the usable range
 * is accepted without a check; otherwise QSOs that would not count are refused first, and only
 * then does the switch run the contest's check. Most contests go straight to the function in their
 * table row, while the cases in the switch choose by band, combine two checks or run an entity
 * step first. The result ends as -1 for a refused exchange, 0 for a new multiplier or 1 for
 * anything else valid, with the fixed and club station marks set beside it.
 */
#include "scoring/ExchangeCheckDispatch.h"

#include "app/ContestIds.h"
#include "contest/ContestSetupTable.h"
#include "contest/EntityCodes.h"
#include "contest/JaClubCall.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "scoring/EntityZoneChecks.h"
#include "scoring/FieldDayChecks.h"
#include "scoring/JaNumberChecks.h"
#include "scoring/DxExchangeText.h"
#include "scoring/ScoringHost.h"
#include "scoring/SponsorRules.h"

namespace qbx {
namespace {

int RunRow(CheckContext& ctx, const CheckInput& in) {
  const ExchangeCheckRow& row = ExchangeCheckRowOf(in.contest);
  // A contest whose row has no function accepts any exchange.
  return row.fn ? row.fn(ctx, in) : 1;
}

// 140 and 218: a QSO between two stations from outside the prefecture does not count.
int CheckInPrefecture(CheckContext& ctx, const CheckInput& in, const char* prefix) {
  const std::string r = StrippedExchange(in.rcvd, in.mode);
  const std::string s = StrippedExchange(in.sent, in.mode);
  // Finding the prefix at position 0 means the text starts with it. For "46", received "4601" or
  // sent "4601" is enough to go on; received "1001" with sent "1305" is refused. An empty exchange
  // is left to the contest's own check, so that the message about outside stations does not appear
  // for it.
  if (r.rfind(prefix, 0) == 0 || s.rfind(prefix, 0) == 0 || r.empty()) return RunRow(ctx, in);
  ctx.host.MessageBox().Show(J("県外局同士のQSOは無効です\r\n登録する場合はShift+Enterを押してください"), "",
                             MB_OK);
  return -1;
}

// Both ends count: with from at 13, codes 13 to 21 are high and 12 is not.
bool IsHighBand(BandCode band, BandCode from) { return band >= from && band <= 21; }

// A QSO the sponsor would not count is refused before the contest's own check, so that it is
// logged with the zero-point mark: a band the contest does not use, a busted call in an entity
// contest, a station other than W/VE with its own state or province on ARRL DX's DX side.
// 1 when refused (the status box says why), else 0.
int RefuseUncountedQso(CheckContext& ctx, const CheckInput& in) {
  if (!ContestUsesBand(in.contest, in.band)) {
    ReportCheckFault(ctx, J("ﾏﾙﾁ") + StrippedExchange(in.rcvd, in.mode) + J("が見つかりません"));
    return 1;
  }
  if (IsBustedCall(ctx.host.Entities(), in.contest, in.call)) {
    ReportCheckFault(ctx, std::string(in.call) + J(" の DXCC country は不明です"));
    return 1;
  }
  if (in.contest == kContestArrlIntlDx && IsArrlDxDxSide(ctx.host.MyLocation()) &&
      !in.call.empty() && !ArrlDxStationCounts(ctx.host.Entities(), in.call, in.rcvd, in.mode)) {
    ReportCheckFault(ctx, "Error! Can't find multi " + ExchangeAfterReport(in.rcvd, in.mode));
    return 1;
  }
  return 0;
}

}  // namespace

ExchangeCheck DispatchExchangeCheck(CheckContext& ctx, BandCode band, ModeCode mode, const std::string& call,
                                    const std::string& rcvd, const std::string& sent, std::int64_t time) {
  ExchangeCheck out;
  out.fixedStation = 0;
  out.clubStation = 0;
  CheckInput in;
  in.contest = ctx.host.ContestNumber();
  in.band = band;
  in.mode = mode;
  in.call = call;
  in.rcvd = rcvd;
  in.sent = sent;
  in.time = time;
  const int contest = in.contest;
  auto prefecture = [&] { return CheckMultiPrefectureNumber(ctx, contest, mode, rcvd, band); };
  auto city = [&] { return CheckMultiCityNumber(ctx, contest, mode, rcvd, band); };
  // Must come before anything that uses the contest number to find a row. The status and the
  // bearing are cleared so that nothing from an earlier entry stays on view.
  if (contest <= 0 || contest == kContest7MhzExpansionQsoParty || contest >= kContestCount) {
    ctx.host.SetMultiStatus("", 0);
    ctx.host.SetBearing(-1);
    out.result = 1;
    return out;
  }
  // Runs ahead of the switch so that a refused QSO announces no entity and raises no counter.
  if (const int refused = RefuseUncountedQso(ctx, in); refused != 0) {
    out.result = -1;
    return out;
  }
  switch (contest) {
    case kContestFcwaCwQsoParty: out.result = 1; return out;
    // From band code 13 upward the exchange is checked as a city number, below it as a prefecture
    // number; the older field day contest in the next case changes over at 12.
    case kContest6mAndDown: out.result = IsHighBand(band, 13) ? city() : prefecture(); break;
    case kContest6mAndDownFieldDayOld:
      out.result = IsHighBand(band, 12) ? city() : prefecture();
      break;
    case kContestLocal:
      out.result = prefecture();
      // The city check is a second chance only for what the prefecture check refused; a new or
      // worked prefecture keeps its answer.
      if (out.result == -1) out.result = city();
      break;
    case kContestAllShigaOutsideOld:
    case kContestAllShigaInsideOld:
    case kContestAllShigaOutside:
      out.result = prefecture();
      // Prefecture 23 goes on to the city check even when the prefecture check accepted it, and
      // the city's answer then replaces the first one.
      if (out.result == -1 || IsPrefecture23Exchange(rcvd, mode) == 1) out.result = city();
      break;
    case kContestAllShigaInside:
      out.result = IsPrefecture23Exchange(rcvd, mode) == 1 ? city() : prefecture();
      break;
    case kContestKagoshima: out.result = CheckInPrefecture(ctx, in, "46"); break;
    case kContestOita: out.result = CheckInPrefecture(ctx, in, "44"); break;
    case kContestFieldDay:
      out.result = IsHighBand(band, 13) ? CheckMultiFieldDayCity(ctx, in) : CheckMultiFieldDay(ctx, in);
      // The portable test leaves the result alone: it only marks the station as fixed, and the
      // caller has to look at that mark separately.
      if (CheckFieldDayPortable(call, FieldDayRulesOf(ctx, contest)) == -1) out.fixedStation = 1;
      break;
    case kContestKcwaCw:
      out.result = RunRow(ctx, in);
      if (IsJaClubOrSpecialCall(call) == 1) out.clubStation = 1;
      break;
    case kContestCqWwDx:
    case kContestWwsaGacw:
    case kContestCqWwRttyDx:
    case kContestCqWw160m:
      // Run for its announcement only. Its answer is dropped, so a worked or unknown country
      // cannot decide the entry; the zone or state check in the row does.
      CheckMultiCqWwCountry(ctx, in);
      out.result = RunRow(ctx, in);
      break;
    // Here the entity check is the whole check, so its answer is kept.
    case kContestMarconiMemorialUntil2013: out.result = CheckMultiDxccEntity(ctx, in); break;
    case kContestJapanIntlDx:
    case kContestArrl10m:
    case kContestRussianDx:
    case kContestNaQsoParty:
    case kContestArrlRttyRoundup:
    case kContestRussianRadioRtty:
    case kContestUkDxRtty:
      // As with the CQ WW group, the entity step may announce a new multiplier, but the result
      // comes from the row's check that follows it.
      CheckMultiDxccEntity(ctx, in);
      out.result = RunRow(ctx, in);
      break;
    default:
      out.result = RunRow(ctx, in);
      break;
  }
  // Only -1 means anything to the callers: another value of a check's own counts as 1.
  if (out.result > 1) out.result = 1;
  return out;
}

}  // namespace qbx
