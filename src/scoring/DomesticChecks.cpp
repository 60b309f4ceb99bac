/*
 * Judges the exchange of a QSO as it is entered, for Japanese contests that need more than a
 * shared pattern. Most checks take the report off the received text, test the form of what is left
 * and pass a key to the shared steps, which compare it with the multipliers already worked. A
 * fault shows its message and gives -1, a new multiplier gives 0, and a valid QSO without one
 * gives 1. The class-letter checks have no key, so they end in 1 or -1.
 */
#include "scoring/DomesticChecks.h"

#include <algorithm>
#include <cstdio>

#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "scoring/DxExchangeText.h"
#include "scoring/JaNumberChecks.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/evaluators/DomesticListRules.h"

namespace qbx {
namespace {

// Head and tail are literals that go through J; the middle is joined as it is, so it must already
// be in the encoding J produces.
void Fault(CheckContext& ctx, const char* utf8Head, const std::string& middle = {}, const char* utf8Tail = "") {
  ReportCheckFault(ctx, J(utf8Head) + middle + J(utf8Tail));
}

ScoringContext Scoring(CheckContext& ctx) { return ScoringContext{ctx.host, ctx.lists, ctx.totals}; }

// Kagoshima and Oita: the list's key and name; a QSO between two stations from outside (both
// numbers short) is named in the fault.
int CheckPrefectureList(CheckContext& ctx, const CheckInput& in, bool oita) {
  std::string exchange = StrippedExchange(in.rcvd, in.mode);
  // Kept apart from exchange, which is handed to the scoring rule, so that the messages show the
  // text as it was entered.
  const std::string stripped = exchange;
  const std::string sent = StrippedExchange(in.sent, in.mode);
  std::string name;
  std::string code;
  int points = 0;
  ScoringContext sc = Scoring(ctx);
  if (oita) {
    ScoreQsoOita(sc, exchange, name, points, code, in.mode, in.sent);
  } else {
    ScoreQsoKagoshima(sc, exchange, name, points, code, in.mode, in.sent);
  }
  // A code without a name is still accepted when it has been worked before.
  if (!name.empty() || IsKeyWorked(ctx, code)) return ApplyKeyAndNamePattern(ctx, in.band, code, name, stripped);
  if (sent.size() > 3 || stripped.size() > 3) {
    Fault(ctx, "不正なﾏﾙﾁ", stripped, "です");
  } else {
    Fault(ctx, "不正ﾏﾙﾁ", stripped, "もしくは県外局同士のQSO無効");
  }
  return -1;
}

// True for 25W, false for 25HW: a W after an H belongs to another class code.
bool EndsWithPlainW(std::string_view text) {
  return !text.empty() && text.back() == 'W' && !(text.size() >= 2 && text[text.size() - 2] == 'H');
}

}  // namespace

int CheckMultiXpo(CheckContext& ctx, const CheckInput& in) {
  EntityInfo info;
  ctx.host.Entities().LookupEntity(in.call, 1, info);
  // Stations outside these three entities send no prefecture number, so their text must be the
  // report alone, all digits and exactly the report's length. They are valid but bring no
  // multiplier.
  if (info.prefix != "JA" && info.prefix != "JD/o" && info.prefix != "JD/m") {
    if (IsAllDigits(in.rcvd) != 1) {
      Fault(ctx, "数字以外の文字が含まれています");
      return -1;
    }
    if (in.rcvd.size() != ExchangeReportLength(in.mode)) {
      Fault(ctx, "RST以外の数字が含まれています");
      return -1;
    }
    return 1;
  }
  const std::string number = StrippedExchange(in.rcvd, in.mode);
  if (number.empty()) {
    Fault(ctx, "ﾏﾙﾁが入力されていないか不正です");
    return -1;
  }
  const long long n = LeadingDigitsValue(number);
  // The length is tested against the value to refuse padding and trailing characters: 012 has the
  // value 12 but three characters and fails, 100 passes, and 1001 fails with four.
  if ((n <= 99 && number.size() > 2) || (n > 99 && number.size() > 3)) {
    Fault(ctx, "ﾏﾙﾁの桁数が不正です");
    return -1;
  }
  const int row = PrefectureNumberRow(n, 61);
  if (row >= 0) return AnnouncePrefectureNumber(ctx, in.band, n, row);
  ReportCheckFault(ctx, "Error! Can't find multi " + std::to_string(n));
  return -1;
}

int CheckMultiAllMie(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  std::string key;
  ExtractMieCode(stripped, key);
  if (key.empty()) {
    Fault(ctx, "ナンバー", stripped, "が不正です");
    return -1;
  }
  // Tested after the code itself, so a malformed number gets its own message first. The sent text
  // is needed too, since the fault concerns the pair of stations.
  if (EndsWithMeOrEj(in.rcvd, in.sent) != 1) {
    Fault(ctx, "県外局同士のQSOは不正です");
    return -1;
  }
  return ApplyKeyPattern(ctx, in.band, key, stripped);
}

int CheckMultiKagoshima(CheckContext& ctx, const CheckInput& in) { return CheckPrefectureList(ctx, in, false); }

int CheckMultiOita(CheckContext& ctx, const CheckInput& in) { return CheckPrefectureList(ctx, in, true); }

int CheckMultiAllAsahikawa(CheckContext& ctx, const CheckInput& in) {
  std::string key(in.rcvd);
  CutAfterLeadingDigits(key);
  StripReportFromExchange(key, in.mode);
  // Six characters or more are accepted only under 1001: 100105 goes on, while 110105 is refused
  // and must be entered with four digits.
  if (key.size() >= 6 && key.rfind("1001", 0) != 0) {
    Fault(ctx, "東京以外の行政区は無効 4桁にしてください");
    return -1;
  }
  std::string name;
  const long long area = LeadingDigitsValue(std::string_view(key).substr(0, 2));
  // The name is looked up only when the first two digits lie in 01 to 47; otherwise it stays empty
  // and the shared pattern judges the key without one.
  if (key.size() >= 2 && area >= 1 && area <= 47) {
    ScoringContext sc = Scoring(ctx);
    LookupJccName(sc, in.contest, key, name);
  }
  KeyPatternOptions noStar;
  noStar.starCase = false;
  return ApplyKeyAndNamePattern(ctx, in.band, key, name, key, noStar);
}

int CheckMultiA1ClubWeekly(CheckContext& ctx, const CheckInput& in) {
  // The key is the call itself, up to its first blank and at most 19 bytes. Without a blank, find
  // gives npos and the minimum becomes 19; a call that starts with a blank gives an empty key,
  // which is passed as valid.
  const std::string key(in.call.substr(0, std::min<std::size_t>(in.call.find(' '), 19)));
  if (key.empty()) return 1;
  if (IsKeyWorked(ctx, key)) {
    ShowWorkedMulti(ctx, key);
    return 1;
  }
  ctx.host.SetMultiStatus(J("NEW ﾏﾙﾁ ") + key + J("です"), 0);
  return 0;
}

int CheckMultiUecVus(CheckContext& ctx, const CheckInput& in) {
  // The digit test comes first because the city check is given the whole received text, report
  // included.
  if (IsAllDigits(StrippedExchange(in.rcvd, in.mode)) != 1) {
    Fault(ctx, "ナンバーに数字以外が含まれています");
    return -1;
  }
  return CheckMultiCityNumber(ctx, in.contest, in.mode, in.rcvd, in.band);
}

int CheckMultiAllOkayamaFt(CheckContext& ctx, const CheckInput& in) {
  // The whole text must be a four-character grid square such as PM74, without a report in front.
  // Anything else goes on as an empty key, with the typed text beside it.
  const bool square = in.rcvd.size() == 4 && in.rcvd[0] >= 'A' && in.rcvd[0] <= 'R' && in.rcvd[1] >= 'A' &&
                      in.rcvd[1] <= 'R' && in.rcvd[2] >= '0' && in.rcvd[2] <= '9' && in.rcvd[3] >= '0' &&
                      in.rcvd[3] <= '9';
  return ApplyKeyPattern(ctx, in.band, square ? in.rcvd : std::string_view(), in.rcvd);
}

int CheckMultiJlrsHinamatsuri(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  // Something after the report must be exactly YL; with nothing there, only the report's digits
  // are left to test.
  if (!stripped.empty()) {
    if (stripped == "YL") return 1;
    Fault(ctx, "不正な文字が含まれています");
    return -1;
  }
  if (IsAllDigits(in.rcvd) == 1) return 1;
  Fault(ctx, "RSTに数字以外が含まれています");
  return -1;
}

int CheckMultiNewcomerParty(CheckContext& ctx, const CheckInput& in) {
  const std::string e = StrippedExchange(in.rcvd, in.mode);
  // This length test also guards the indexing of the first two characters and the substr below.
  // 25HN splits into year 25 and class HN, 25W into 25 and W.
  if (e.size() != 3 && e.size() != 4) {
    Fault(ctx, "ナンバーの文字数が不正");
    return -1;
  }
  if (e[0] < '0' || e[0] > '9' || e[1] < '0' || e[1] > '9') {
    Fault(ctx, "開局年数(1,2文字)に数字以外が含まれている");
    return -1;
  }
  const std::string kind = e.substr(2);
  if (kind != "HN" && kind != "HC" && kind != "HW" && kind != "N" && kind != "C" && kind != "W") {
    Fault(ctx, "局種コード(3文字以降)が不正");
    return -1;
  }
  // Both numbers can be well formed and the QSO still be refused: 25W against 30W fails, 25HW
  // against 30W passes. The setting only chooses between a dialog and the status line; the result
  // is -1 either way.
  if (EndsWithPlainW(in.rcvd) && EndsWithPlainW(in.sent)) {
    if (ctx.host.BeepMode()) ctx.host.WarningBeep();
    if (ctx.host.LoadedSettings().currentData.ErrorMultiRecDlg != 1) {
      ctx.host.MessageBox().Show(
          J("W局同士のQSOは無効です\r\n登録する場合はShift+Enterを押してください\r\n"
            "今後この警告を出したくない場合は設定-各種設定-入力タブの\r\n"
            "「不正マルチでも警告表示して記録する」にチェックを入れてください"),
          "", MB_OK);
    } else {
      ctx.host.SetMultiStatus(J("W局同士のQSOは無効"), 1);
    }
    return -1;
  }
  return 1;
}

int CheckMultiJlrsPartyClass(CheckContext& ctx, const CheckInput& in) {
  const std::string stripped = StrippedExchange(in.rcvd, in.mode);
  if (!stripped.empty()) {
    if (stripped == "Y" || stripped == "M") return 1;
    Fault(ctx, "不正な文字が含まれています");
    return -1;
  }
  const bool digits = IsAllDigits(in.rcvd) == 1;
  // The received text has no class letter here, so the sent one must carry something after its
  // report. Received 599 with sent 599Y is valid; 599 on both sides is a fault.
  if (!StrippedExchange(in.sent, in.mode).empty()) {
    if (digits) return 1;
    Fault(ctx, "RSTに数字以外が含まれています");
    return -1;
  }
  // A report with non-digits is named before the missing class letters.
  Fault(ctx, digits ? "OM同士のQSOは無効です" : "RSTに数字以外が含まれています");
  return -1;
}

}  // namespace qbx
