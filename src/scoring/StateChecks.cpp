/*
 * Finds the state or province in a received exchange on entry and tells the operator whether it is
 * a new multiplier. The contest functions cut their exchange down to the state text, then
 * CheckStateText finds its table row and reads that row's flag in ctx.worked.flags. The result is
 * -1 for a refused text, 0 for a new multiplier and 1 for a worked one. CQ WW 160 m returns the
 * entity class instead for a station that is neither K nor VE.
 */
#include "scoring/StateChecks.h"

#include <algorithm>

#include "contest/ExchangeText.h"
#include "contest/StateTables.h"
#include "dupe/EntityNorthAmerica.h"
#include "platform/Cp932.h"
#include "scoring/DxExchangeText.h"
#include "scoring/MultiListFiles.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"

namespace qbx {
namespace {

void RefuseState(CheckContext& ctx, std::string_view text) {
  ReportCheckFault(ctx, "Error! Can't find multi " + std::string(text));
}

// The text from its first character that is 'A' or above (a signed byte; looked for in its
// first 30 characters); the whole text when there is none.
std::string FromFirstLetter(std::string_view text) {
  const std::size_t n = std::min<std::size_t>(text.size(), 30);
  for (std::size_t i = 0; i < n; ++i) {
    if (static_cast<signed char>(text[i]) >= 'A') return std::string(text.substr(i));
  }
  return std::string(text);
}

// Fills info whatever the answer, so a caller can still use the entity of a station that is
// neither.
bool IsKOrVe(CheckContext& ctx, std::string_view call, EntityInfo& info) {
  ctx.host.Entities().LookupEntity(call, 0, info);
  return info.prefix == "K" || info.prefix == "VE";
}

int WveState(CheckContext& ctx, BandCode band, std::string_view text) {
  return CheckStateText(ctx, band, text, WveStateTable(), &LookupWveStateAlias, true);
}

}  // namespace

int CheckStateText(CheckContext& ctx, BandCode band, std::string_view text, std::span<const char* const> table,
                   int (*alias)(std::string_view, int&), bool headingsRefused) {
  int row = -1;
  // The row found here is also the index into nameWorked below.
  for (std::size_t r = 0; r < table.size(); ++r) {
    if (text == table[r]) {
      row = static_cast<int>(r);
      break;
    }
  }
  // A heading such as VE1 is an exact row too, so it has to be refused here, before its flag is
  // read.
  if (row >= 0 && headingsRefused && !text.empty()) {
    const char last = text.back();
    if ((last >= '0' && last <= '9') || last == '*') {
      RefuseState(ctx, text);
      return -1;
    }
  }
  if (row < 0) {
    int aliased = -1;
    if (alias(text, aliased) != 1 || aliased < 0) {
      RefuseState(ctx, text);
      return -1;
    }
    row = aliased;
  }
  // The full name where StateProvince.md gives one (its line's rest, blanks before it dropped).
  std::string shown;
  // The lookup takes the text as entered, even when an alias led to the row.
  if (ctx.lists.LookupStateProvinceName(text, shown, ctx.host.StateProvinceListPresent()) == 1)
    shown.erase(0, shown.find_first_not_of(' '));
  if (shown.empty() || shown.find_first_not_of(' ') == std::string::npos) shown = std::string(text);
  // The bound keeps the row inside the 512 flags; a flag of 1 means not worked yet.
  if (row < WorkedMultiFlags::kNameCount && ctx.worked.flags.nameWorked[static_cast<std::size_t>(row)] == 1) {
    AnnounceNewMulti(ctx, band, J("NEW ﾏﾙﾁ") + shown + J(" です"));
    return 0;
  }
  ShowWorkedMulti(ctx, shown);
  return 1;
}

int CheckMultiArrlDx(CheckContext& ctx, const CheckInput& in) {
  return WveState(ctx, in.band, ExchangeAfterReport(in.rcvd, in.mode));
}

int CheckMultiCqWwRtty(CheckContext& ctx, const CheckInput& in) {
  const std::string text = CqWwRttyExchangeText(in.rcvd, in.mode);
  const long long zone = LeadingDigitsValue(text);
  int zoneResult;
  // Zones 1 to 40 use flags 0 to 39, so the range is tested before the index is formed.
  if (zone < 1 || zone > WorkedMultiFlags::kZoneCount) {
    if (ctx.host.BeepMode()) ctx.host.WarningBeep();
    ctx.host.SetMultiStatus("Error! Can't find zone multi " + std::to_string(zone), ctx.host.MultiError());
    zoneResult = -1;
  } else {
    zoneResult = ctx.worked.flags.zoneWorked[static_cast<std::size_t>(zone - 1)] == 1 ? 0 : 1;
  }
  EntityInfo info;
  // For K and VE the state's result is returned in place of the zone's; other stations are judged
  // by the zone alone.
  if (!IsKOrVe(ctx, in.call, info)) return zoneResult;
  // Skips the zone in front of the state: 05MA becomes MA.
  return WveState(ctx, in.band, FromFirstLetter(text));
}

int CheckMultiCqWw160(CheckContext& ctx, const CheckInput& in) {
  EntityInfo info;
  if (!IsKOrVe(ctx, in.call, info)) return info.entityClass;
  return WveState(ctx, in.band, FromFirstLetter(StrippedExchange(in.rcvd, in.mode)));
}

int CheckMultiNaqp(CheckContext& ctx, const CheckInput& in) {
  std::string prefix;
  const int na = ClassifyNorthAmericaEntity(ctx.host.Entities(), in.call, false, prefix);
  if (na == -1) {
    ReportCheckFault(ctx, J("Error! North America局ではありません"));
    return -1;
  }
  // A result of 1 ends the check without reading the exchange.
  if (na == 1) return 1;
  std::string name;
  std::string state;
  SplitExchangeWords(in.rcvd, name, state);
  return CheckStateText(ctx, in.band, state, NaqpStateTable(), &LookupNaqpStateAlias, false);
}

}  // namespace qbx
