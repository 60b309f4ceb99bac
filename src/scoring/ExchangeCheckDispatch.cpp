#include "scoring/ExchangeCheckDispatch.h"

#include <array>

#include "contest/EntityCodes.h"
#include "contest/ExchangeText.h"
#include "contest/JaClubCall.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "scoring/JaNumberChecks.h"
#include "scoring/ScoringHost.h"

namespace qbx {
namespace {

int PrefectureNumber(CheckContext& ctx, int contest, BandCode band, ModeCode mode, const std::string&,
                     const std::string& rcvd, std::int64_t) {
  return CheckMultiPrefectureNumber(ctx, contest, mode, rcvd, band);
}

int CityNumber(CheckContext& ctx, int contest, BandCode band, ModeCode mode, const std::string&,
               const std::string& rcvd, std::int64_t) {
  return CheckMultiCityNumber(ctx, contest, mode, rcvd, band);
}

using Rows = std::array<ExchangeCheckRow, 255>;

Rows MakeRows() {
  Rows rows{};
  rows.fill({"", nullptr});
  const ExchangeCheckRow prefecture{"CheckMultiPrefectureNumber", &PrefectureNumber};
  const ExchangeCheckRow city{"CheckMultiCityNumber", &CityNumber};
  for (int c : {1, 121, 124, 125, 167, 195}) rows[static_cast<std::size_t>(c)] = prefecture;
  for (int c : {4, 5, 35, 50, 59, 138, 157}) rows[static_cast<std::size_t>(c)] = city;
  // The checks still to be built: valid, nothing shown.
  for (int c : {6, 30, 153, 231}) rows[static_cast<std::size_t>(c)] = {"CheckMultiAllJa8", nullptr};
  rows[211] = {"CheckMultiKanham", nullptr};
  rows[140] = {"CheckMultiKagoshima", nullptr};
  rows[218] = {"CheckMultiOita", nullptr};
  rows[25] = {"CheckMultiKcwa", nullptr};
  rows[64] = {"CheckMultiFieldDay", nullptr};
  return rows;
}

const Rows& AllRows() {
  static const Rows rows = MakeRows();
  return rows;
}

int RunRow(CheckContext& ctx, int contest, BandCode band, ModeCode mode, const std::string& call,
           const std::string& rcvd, std::int64_t time) {
  const ExchangeCheckRow& row = ExchangeCheckRowOf(contest);
  return row.fn ? row.fn(ctx, contest, band, mode, call, rcvd, time) : 1;
}

std::string Stripped(const std::string& text, ModeCode mode) {
  std::string s = text;
  StripReportFromExchange(s, mode);
  return s;
}

// 140 and 218: a QSO between two stations from outside the prefecture does not count.
int CheckInPrefecture(CheckContext& ctx, int contest, const char* prefix, BandCode band, ModeCode mode,
                      const std::string& call, const std::string& rcvd, const std::string& sent,
                      std::int64_t time) {
  const std::string r = Stripped(rcvd, mode);
  const std::string s = Stripped(sent, mode);
  if (r.rfind(prefix, 0) == 0 || s.rfind(prefix, 0) == 0 || r.empty())
    return RunRow(ctx, contest, band, mode, call, rcvd, time);
  ctx.host.MessageBox().Show(J("県外局同士のQSOは無効です\r\n登録する場合はShift+Enterを押してください"), "",
                             MB_OK);
  return -1;
}

}  // namespace

const ExchangeCheckRow& ExchangeCheckRowOf(int contest) {
  static const ExchangeCheckRow none{"", nullptr};
  if (contest < 0 || contest >= static_cast<int>(AllRows().size())) return none;
  return AllRows()[static_cast<std::size_t>(contest)];
}

ExchangeCheck DispatchExchangeCheck(CheckContext& ctx, BandCode band, ModeCode mode, const std::string& call,
                                    const std::string& rcvd, const std::string& sent, std::int64_t time) {
  ExchangeCheck out;
  out.fixedStation = 0;
  out.clubStation = 0;
  const int contest = ctx.host.ContestNumber();
  auto prefecture = [&] { return CheckMultiPrefectureNumber(ctx, contest, mode, rcvd, band); };
  auto city = [&] { return CheckMultiCityNumber(ctx, contest, mode, rcvd, band); };
  switch (contest) {
    case 0:
    case 115:
      ctx.host.SetMultiStatus("", 0);
      ctx.host.SetBearing(-1);
      out.result = 1;
      return out;
    case 119:
      out.result = 1;
      return out;
    case 2:
      out.result = band >= 13 && band <= 21 ? city() : prefecture();
      return out;
    case 11:
      out.result = band >= 12 && band <= 21 ? city() : prefecture();
      return out;
    case 12:
      out.result = prefecture();
      if (out.result == -1) out.result = city();
      return out;
    case 51:
    case 52:
    case 159:
      out.result = prefecture();
      if (out.result == -1 || IsPrefecture23Exchange(rcvd, mode) == 1) out.result = city();
      return out;
    case 139:
      out.result = IsPrefecture23Exchange(rcvd, mode) == 1 ? city() : prefecture();
      return out;
    case 140:
      out.result = CheckInPrefecture(ctx, contest, "46", band, mode, call, rcvd, sent, time);
      return out;
    case 218:
      out.result = CheckInPrefecture(ctx, contest, "44", band, mode, call, rcvd, sent, time);
      return out;
    case 64: {
      out.result = band >= 13 && band <= 21 ? 1 : RunRow(ctx, contest, band, mode, call, rcvd, time);
      FieldDayRuleState fd;
      fd.contestNo = contest;
      fd.oldRules = ctx.host.OldRuleFlag() != 0;
      fd.pointTwice = ctx.pointTwice;
      fd.fdayFixError = ctx.host.LoadedSettings().currentData.FdayFixError != 0;
      if (CheckFieldDayPortable(call, fd) == -1) out.fixedStation = 1;
      return out;
    }
    case 25:
      out.result = RunRow(ctx, contest, band, mode, call, rcvd, time);
      if (IsJaClubOrSpecialCall(call) == 1) out.clubStation = 1;
      return out;
    default:
      break;
  }
  if (contest < 0 || contest >= 255) {
    ctx.host.SetMultiStatus("", 0);
    ctx.host.SetBearing(-1);
    out.result = 1;
    return out;
  }
  out.result = RunRow(ctx, contest, band, mode, call, rcvd, time);
  if (out.result > 1) out.result = 1;
  return out;
}

}  // namespace qbx
