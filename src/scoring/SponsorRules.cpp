#include "scoring/SponsorRules.h"

#include <array>
#include <string>

#include "contest/StateTables.h"
#include "scoring/DxExchangeText.h"
#include "scoring/ScoringHost.h"

namespace qbx {
namespace {

// The contests whose evaluator or registrar looks the worked call's entity up (the domestic
// Miyazaki contests look it up only to tell Japan from abroad and are not among them).
constexpr int kEntityContests[] = {
    7,   8,   10,  17,  18,  19,  37,  39,  43,  44,  47,  53,  55,  56,  63,  65,  68,  72,  73,  74,
    75,  78,  79,  80,  84,  85,  86,  87,  88,  89,  91,  92,  96,  97,  98,  100, 123, 127, 129, 132,
    133, 141, 143, 146, 147, 150, 151, 154, 155, 156, 158, 161, 164, 166, 168, 169, 170, 171, 172, 174,
    175, 176, 177, 178, 180, 181, 182, 183, 189, 192, 193, 196, 199, 200, 204, 205, 206, 207, 208, 209,
    210, 214, 215, 219, 223, 225, 230, 234, 236, 237, 238, 241, 252, 253,
};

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

bool IsEntityContest(int contest) {
  for (int c : kEntityContests)
    if (c == contest) return true;
  return false;
}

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
  if (contest == 9 && IsArrlDxDxSide(host.MyLocation()) && !ArrlDxStationCounts(host.Entities(), call, rcvd, mode))
    return false;
  return true;
}

}  // namespace qbx
