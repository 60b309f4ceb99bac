#include "scoring/DistrictTableChecks.h"

#include <algorithm>
#include <string>

#include "app/ContestIds.h"
#include "contest/StateTables.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/ContestRuleRun.h"
#include "scoring/DxExchangeText.h"
#include "scoring/EntityZoneChecks.h"
#include "scoring/MultiListFiles.h"
#include "scoring/ScoringHost.h"
#include "scoring/StateChecks.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/evaluators/DxRuleSupport.h"
#include "scoring/evaluators/WorldwideRules.h"

namespace qbx {
namespace {

// A fault these contests report without the warning beep.
void QuietFault(CheckContext& ctx, const std::string& text) { ctx.host.SetMultiStatus(text, 1); }

void ShowUnknownEntity(CheckContext& ctx, std::string_view call) {
  QuietFault(ctx, std::string(call) + J(" の DXCC country は不明です"));
}

std::string NotFound(std::string_view text) { return J("ﾏﾙﾁ") + std::string(text) + J("が見つかりません"); }
std::string NewText(std::string_view key) { return J("ﾏﾙﾁ") + std::string(key) + J("は NEW です"); }

// "NEW ﾏﾙﾁ%s です" for a key not yet worked, the key under DispNoNewMulti when it is.
int EntityAnnouncement(CheckContext& ctx, BandCode band, const std::string& key) {
  if (IsKeyWorked(ctx, key)) {
    ShowWorkedMulti(ctx, key);
    return 1;
  }
  AnnounceNewMulti(ctx, band, J("NEW ﾏﾙﾁ") + key + J(" です"));
  return 0;
}

// The text shown for a state or province: its full name where StateProvince.md has one.
std::string StateShownName(CheckContext& ctx, std::string_view code) {
  std::string shown;
  if (ctx.lists.LookupStateProvinceName(code, shown, ctx.host.StateProvinceListPresent()) == 1)
    shown.erase(0, shown.find_first_not_of(' '));
  if (shown.empty() || shown.find_first_not_of(' ') == std::string::npos) shown = std::string(code);
  return shown;
}

// The text from its first character that is 'A' or above (a signed byte); the whole text
// when it has none.
std::string FromFirstLetter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<signed char>(text[i]) >= 'A') return std::string(text.substr(i));
  }
  return std::string(text);
}

bool EndsInDigitOrStar(std::string_view name) {
  if (name.empty()) return false;
  const char last = name.back();
  return (last >= '0' && last <= '9') || last == '*';
}

// An entity and a district (or a licence year and a prefix) announced in one text.
int CombinedTwoKeys(CheckContext& ctx, BandCode band, const std::string& key1, const std::string& key2) {
  const bool new1 = !IsKeyWorked(ctx, key1);
  const bool new2 = !key2.empty() && !IsKeyWorked(ctx, key2);
  const bool disp = ctx.host.LoadedSettings().currentData.DispNoNewMulti == 1;
  if (!new1 && !new2) {
    if (disp) ctx.host.SetMultiStatus(key1 + " " + key2, 0);
    return 1;
  }
  std::string text;
  if (new1 && new2) {
    text = J("ﾏﾙﾁ") + key1 + J("と") + key2 + J("は NEW です");
  } else if (new2) {
    text = disp ? key1 + " " + NewText(key2) : NewText(key2);
  } else {
    text = disp ? key2 + " " + NewText(key1) : NewText(key1);
  }
  AnnounceNewMulti(ctx, band, text, (new1 ? 1 : 0) + (new2 ? 1 : 0));
  return 0;
}

// The SP provinces: the entity, and for a Polish station its province as the second key.
int SpProvinceKeys(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string& key1 = out.mainText;
  const std::string& key2 = out.secondText;
  if (key1 == "SP" && key2.empty()) {
    ReportCheckFault(ctx, NotFound(in.rcvd));
    return -1;
  }
  if (IsKeyWorked(ctx, key1)) {
    if (key1 != "SP") {
      ShowWorkedMulti(ctx, key1);
      return 1;
    }
    if (IsKeyWorked(ctx, key2)) {
      ShowWorkedMulti(ctx, key2);
      return 1;
    }
    AnnounceNewMulti(ctx, in.band, NewText(key2));
    return 0;
  }
  if (!key1.empty()) {
    // The province of a first Polish QSO is not examined.
    AnnounceNewMulti(ctx, in.band, NewText(key1));
    return 0;
  }
  ReportCheckFault(ctx, NotFound(in.call));
  return -1;
}

// Batavia and YBDXPI FT8: the entity with a blank, then the call's prefix.
int EntityThenPrefix(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  if (out.mainText.empty()) {
    ReportCheckFault(ctx, J("entityﾏﾙﾁ") + std::string(in.call) + J("が見つかりません"));
    return -1;
  }
  const std::string key1 = out.mainText + " ";
  if (!IsKeyWorked(ctx, key1)) {
    AnnounceNewMulti(ctx, in.band, NewText(key1));
    return 0;
  }
  ShowWorkedMulti(ctx, key1);
  if (out.secondText.empty()) return 1;
  if (IsKeyWorked(ctx, out.secondText)) {
    ShowWorkedMulti(ctx, out.secondText);
    return 1;
  }
  AnnounceNewMulti(ctx, in.band, NewText(out.secondText));
  return 0;
}

}  // namespace

int CheckMultiAllAsian(CheckContext& ctx, const CheckInput& in) {
  int result = 1;
  EntityInfo info;
  if (ctx.host.Entities().LookupEntity(in.call, 1, info) < 0) {
    ShowUnknownEntity(ctx, in.call);
    result = -1;
  } else if (info.prefix != ctx.host.MyLocation().ENTITY) {
    // A station of the own entity is valid and announces nothing.
    const std::string key = RunContestRule(ctx, in).mainText;
    if (IsKeyWorked(ctx, key)) {
      ShowWorkedMulti(ctx, key);
    } else if (!key.empty() && key != "JA") {
      AnnounceNewMulti(ctx, in.band, J("NEW ﾏﾙﾁ") + key + J(" です"));
      result = 0;
    }
  }
  // The age is asked for last, whatever the entity gave.
  const std::size_t report = IsPhoneMode(in.mode) ? 2 : 3;
  if (in.rcvd.size() <= report) {
    QuietFault(ctx, J("年齢を入れてください"));
    result = -1;
  }
  return result;
}

int CheckMultiArrl10m(CheckContext& ctx, const CheckInput& in) {
  const std::string key = ExchangeAfterReport(in.rcvd, in.mode);
  const auto table = NaStateTable();
  int row = -1;
  for (std::size_t r = 0; r < table.size(); ++r) {
    if (key == table[r]) {
      row = static_cast<int>(r);
      break;
    }
  }
  // Area headings are no multiplier; the R1-R3 rows (Mexican regions) are.
  if (row >= 0 && EndsInDigitOrStar(key) && key.front() != 'R') row = -2;
  if (row == -1) {
    int aliased = 0;
    const int found = LookupNaStateAlias(key, aliased);
    if (found == 0) return 1;  // a serial number
    if (found == 1) row = aliased;
  }
  if (row < 0) {
    ReportCheckFault(ctx, "Error! Can't find multi " + key);
    return -1;
  }
  const std::string shown = StateShownName(ctx, key);
  if (row < WorkedMultiFlags::kNameCount && ctx.worked.flags.nameWorked[static_cast<std::size_t>(row)] == 1) {
    ctx.host.SetMultiStatus(J("NEW ﾏﾙﾁ") + shown + J(" です"), 0);
    // The contest counts its multipliers once per mode group, not per band.
    if (in.mode == kModeCW) {
      ++ctx.totals.multiTotalCw;
    } else {
      ++ctx.totals.multiTotalPhone;
    }
    return 0;
  }
  ShowWorkedMulti(ctx, shown);
  return 1;
}

int CheckMultiArrlRttyRoundup(CheckContext& ctx, const CheckInput& in) {
  EntityInfo info;
  ctx.host.Entities().LookupEntity(in.call, 0, info);
  if (info.prefix != "K" && info.prefix != "VE") return 1;
  std::string code = StrippedExchange(in.rcvd, in.mode);
  if (!code.empty()) code = FromFirstLetter(code);
  return CheckStateText(ctx, in.band, code, WveStateTable(), &LookupWveStateAlias, true);
}

int CheckMultiWaeDx(CheckContext& ctx, const CheckInput& in) {
  std::string prefix;
  const int wae = IsWaeEntity(ctx.host.Entities(), in.call, prefix);
  int result;
  if (wae == 1) {
    result = EntityAnnouncement(ctx, in.band, prefix);
  } else if (wae == -1) {
    QuietFault(ctx, std::string(in.call) + J(" はWAE局ではありません"));
    result = -1;
  } else {
    ShowUnknownEntity(ctx, in.call);
    result = -1;
  }
  // The own serial number must be in the sent box before the QSO can be logged.
  const std::size_t report = IsPhoneMode(in.mode) ? 2 : 3;
  if (in.sent.size() <= report) {
    std::string shown = ctx.host.MultiStatusText();
    TruncateSjis(shown, 29);
    QuietFault(ctx, shown + J("Myナンバーが無い"));
    result = -1;
  }
  return result;
}

int CheckMultiUkDxRtty(CheckContext& ctx, const CheckInput& in) {
  // A serial number or an area of the name table, as the oblast check judges it.
  return CheckMultiRussianOblast(ctx, in);
}

int CheckMultiSpDxRtty(CheckContext& ctx, const CheckInput& in) { return SpProvinceKeys(ctx, in); }
int CheckMultiPolskaPsk(CheckContext& ctx, const CheckInput& in) { return SpProvinceKeys(ctx, in); }

int CheckMultiWaeRtty(CheckContext& ctx, const CheckInput& in) {
  const std::string number = StrippedExchange(in.rcvd, in.mode);
  if (number.empty()) {
    QuietFault(ctx, J("ナンバーが入力されていません"));
    return -1;
  }
  if (IsAllDigits(number) != 1) {
    QuietFault(ctx, J("ナンバーに数字以外が含まれています"));
    return -1;
  }
  std::string key;
  if (GetWaeRttyAreaKey(ctx.host.Entities(), in.call, key) != 1 || key.empty()) {
    ShowUnknownEntity(ctx, in.call);
    return -1;
  }
  return EntityAnnouncement(ctx, in.band, key);
}

int CheckMultiRussianDigital(CheckContext& ctx, const CheckInput& in) {
  const bool rtty = in.contest == kContestRussianWwRtty;
  if (rtty && dx::IsMaritimeMobile(in.call)) return 1;
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  if (rtty && out.points == 0) {
    ReportCheckFault(ctx, std::string(in.call) + J("のマルチが見つかりません"));
    return -1;
  }
  // A call the entity lookup cannot place has no country, whatever text the rule made of it.
  EntityInfo info;
  if (out.mainText.empty() || ctx.host.Entities().LookupEntity(in.call, 1, info) < 0 || info.prefix.empty()) {
    ReportCheckFault(ctx, std::string(in.call) + J("のcountryﾏﾙﾁが見つかりません"));
    return -1;
  }
  // An exchange of letters is an oblast, which the list must hold.
  if (IsAllLetters(stripped) == 1 && out.secondText.empty()) {
    ReportCheckFault(ctx, J("ロシア局のﾏﾙﾁ") + stripped + J("が見つかりません"));
    return -1;
  }
  return CombinedTwoKeys(ctx, in.band, out.mainText, out.secondText);
}

int CheckMultiScryRtty(CheckContext& ctx, const CheckInput& in) {
  const EvaluatorOutput out = RunContestRule(ctx, in);
  // The licence year is the first key, a Nordic station's prefix the second.
  if (out.secondText.empty()) {
    ReportCheckFault(ctx, J("免許年(4桁の数字)が異常です"));
    return -1;
  }
  return CombinedTwoKeys(ctx, in.band, out.secondText, out.mainText);
}

int CheckMultiCqmm(CheckContext& ctx, const CheckInput& in) {
  const std::string key = RunContestRule(ctx, in).mainText;
  int result = 1;
  if (!key.empty()) {
    result = ApplyKeyPattern(ctx, in.band, key, key);
  } else if (!dx::IsMaritimeMobile(in.call)) {
    ReportCheckFault(ctx, NotFound(key));
    result = -1;
  }
  // The form is judged last: a three-character text by its third character (the member
  // classes), any other by its first two (the continent).
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  bool accepted = false;
  if (s.size() == 3) {
    accepted = s[2] == 'M' || s[2] == 'Q' || s[2] == 'Y' || s[2] == 'C';
  } else if (s.size() >= 2) {
    const std::string_view c(s.data(), 2);
    accepted = c == "AS" || c == "OC" || c == "NA" || c == "SA" || c == "EU" || c == "AF";
  }
  if (!accepted) {
    ctx.host.SetMultiStatus(J("ﾅﾝﾊﾞｰが不正です"), 1);
    if (ctx.host.BeepMode()) ctx.host.WarningBeep();
    return -1;
  }
  return result;
}

int CheckMultiBataviaFt8(CheckContext& ctx, const CheckInput& in) { return EntityThenPrefix(ctx, in); }
int CheckMultiYbdxpiFt8(CheckContext& ctx, const CheckInput& in) { return EntityThenPrefix(ctx, in); }

int CheckMultiOpenUkraineRtty(CheckContext& ctx, const CheckInput& in) {
  std::string exchange(in.rcvd);
  if (exchange.size() >= 3 && dx::Digit(exchange[0]) && dx::Digit(exchange[1]) && dx::Digit(exchange[2]))
    exchange = StrippedExchange(in.rcvd, in.mode);
  const std::string key = RunContestRule(ctx, in).mainText;
  if (key.empty()) {
    ReportCheckFault(ctx, "Region" + exchange + J("が不正です"));
    return -1;
  }
  if (IsKeyWorked(ctx, key)) {
    ShowWorkedMulti(ctx, key);
    return 1;
  }
  if (IsAllDigits(std::string_view(exchange).substr(std::min<std::size_t>(2, exchange.size()))) != 1) {
    ReportCheckFault(ctx, J("001形式の数字が不正です"));
    return -1;
  }
  AnnounceNewMulti(ctx, in.band, "Region" + key + J("は NEW です"));
  return 0;
}

int CheckMultiEuDx(CheckContext& ctx, const CheckInput& in) {
  const std::string s = StrippedExchange(in.rcvd, in.mode);
  if (s.empty()) {
    ReportCheckFault(ctx, J("ナンバーがありません"));
    return -1;
  }
  if (IsAllDigits(s) == 1) {
    const int zone = dx::LeadingInt(s);
    if (zone < 1 || zone > 90) {
      ReportCheckFault(ctx, J("ITU zoneが不正です"));
      return -1;
    }
  } else if (s.size() != 4 || ctx.lists.IsInEuDxList(s) != 1) {
    ReportCheckFault(ctx, J("EU region codeが不正です"));
    return -1;
  }
  const EvaluatorOutput out = RunContestRule(ctx, in);
  const std::string& key1 = out.mainText;
  const std::string& key2 = out.secondText;
  if (key1.empty() && key2.empty() && out.points == 0) {
    ReportCheckFault(ctx, NotFound(s));
    return -1;
  }
  const bool worked1 = IsKeyWorked(ctx, key1);
  const bool worked2 = IsKeyWorked(ctx, key2);
  if (!worked1 && !worked2) {
    AnnounceNewMulti(ctx, in.band, J("ﾏﾙﾁ") + key1 + " " + key2 + J("は NEW です"), 2);
    return 0;
  }
  if (!worked1) {
    AnnounceNewMulti(ctx, in.band, NewText(key1));
    return 0;
  }
  if (!worked2 && !key2.empty()) {
    AnnounceNewMulti(ctx, in.band, NewText(key2));
    return 0;
  }
  ShowWorkedMulti(ctx, key1 + " " + key2);
  return 1;
}

}  // namespace qbx
