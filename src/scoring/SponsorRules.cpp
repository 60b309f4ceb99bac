#include "scoring/SponsorRules.h"

#include <array>
#include <string>

#include "app/ContestIds.h"
#include "contest/StateTables.h"
#include "scoring/DxExchangeText.h"
#include "scoring/ScoringHost.h"

namespace qbx {
namespace {

// The first Canadian row of the W/VE table (its heading VE1); the rows before it are the USA.
constexpr int kFirstCanadianRow = 59;

// The row of a state or province code of the W/VE table, its aliases included; -1 for an area
// heading or a text of neither.
int WveStateRow(std::string_view code) {
  const auto table = WveStateTable();
  for (std::size_t r = 0; r < table.size(); ++r) {
    if (code != table[r]) continue;
    const char last = code.empty() ? '\0' : code.back();
    if ((last >= '0' && last <= '9') || last == '*') return -1;
    return static_cast<int>(r);
  }
  int row = 0;
  return LookupWveStateAlias(code, row) == 1 ? row : -1;
}

}  // namespace

bool IsBustedCall(IEntityLookup& entities, int contest, std::string_view call) {
  if (!IsEntityContest(contest) || call.empty()) return false;
  EntityInfo info;
  entities.LookupEntity(call, 0, info);
  return info.prefix == "Unknown";
}

bool ArrlDxStationCounts(IEntityLookup& entities, std::string_view call, std::string_view rcvd, ModeCode mode) {
  EntityInfo info;
  entities.LookupEntity(call, 0, info);
  const bool us = info.prefix == "K";
  const bool canada = info.prefix == "VE";
  if (!us && !canada) return false;
  const int row = WveStateRow(ExchangeAfterReport(rcvd, mode));
  if (row < 0) return false;
  return us ? row < kFirstCanadianRow : row >= kFirstCanadianRow;
}

bool IsArrlDxDxSide(const EntrySettings::MyLoc& own) { return own.ENTITY != "K" && own.ENTITY != "VE"; }

bool SponsorRulesLetCount(IScoringHost& host, int contest, std::string_view call, std::string_view rcvd,
                          ModeCode mode) {
  if (IsBustedCall(host.Entities(), contest, call)) return false;
  if (contest == kContestArrlIntlDx && IsArrlDxDxSide(host.MyLocation()) &&
      !ArrlDxStationCounts(host.Entities(), call, rcvd, mode))
    return false;
  return true;
}

}  // namespace qbx
