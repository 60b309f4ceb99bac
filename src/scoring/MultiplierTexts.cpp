/*
 * Works out up to three multiplier texts for one logged QSO by running the contest's scoring rules
 * on a scratch context and reading back the keys they produce. ExtractMultiplierTexts copies the
 * QSO into a RegistrarInput and switches on the multiplier type: some types call a lookup
 * directly, type 4 goes through a second table keyed by contest, and types 16 and up without a
 * case of their own run the evaluator that kTypeRules names for the contest. The helpers share
 * ctx, whose worked flags and totals the rules may change, so steps that depend on the flags reset
 * them first, and a redirected lookupKeys pointer is put back after use.
 */
#include "scoring/MultiplierTexts.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/ContestIds.h"
#include "contest/EntityCodes.h"
#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "scoring/CallPrefix.h"
#include "scoring/DxCommonRules.h"
#include "scoring/MultiplierTypeTable.h"
#include "scoring/RegistrationTable.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/evaluators/DomesticClassRules.h"
#include "scoring/evaluators/DomesticListRules.h"
#include "scoring/evaluators/DxRuleSupport.h"
#include "scoring/evaluators/GridDistanceRules.h"
#include "scoring/evaluators/NationalDxRules.h"
#include "scoring/evaluators/WorldwideRules.h"
#include "scoring/registrars/FixedSetSteps.h"
#include "scoring/registrars/RegistrarSupport.h"
#include "scoring/registrars/StateZoneRules.h"
#include "contest/StateTables.h"

namespace qbx {

namespace {

// Both limits count bytes, not characters; the second applies to the received and the sent
// exchange alike.
constexpr std::size_t kCallBytes = 19;
constexpr std::size_t kExchangeBytes = 29;

// Copies text and shortens it when it is longer than limit bytes. The cut goes through
// TruncateSjis instead of a plain resize because a cut at an arbitrary byte could split a two-byte
// Shift-JIS character. With the call limit, 19 bytes pass unchanged and 20 are cut.
void CutInto(std::string& out, std::string_view text, std::size_t limit) {
  out.assign(text);
  if (out.size() > limit) TruncateSjis(out, limit);
}

// The QSO as a registrar is handed it, every field set.
RegistrarInput InputOf(const CQsoData& q, int contest) {
  RegistrarInput in;
  in.fields = ~0u;
  CutInto(in.call, q.GetCall(), kCallBytes);
  CutInto(in.rcvd, q.GetRcvd(), kExchangeBytes);
  CutInto(in.sent, q.GetSent(), kExchangeBytes);
  in.mode = q.GetMode();
  in.band = q.GetBand();
  in.time = q.GetTime();
  in.contestNo = contest;
  in.registerOption = 0;
  return in;
}

// Strips a copy, since StripReportFromExchange edits its argument in place and callers still need
// q.rcvd with the report on it. The mode is passed because the length of a report depends on it.
std::string NoReport(const RegistrarInput& in) {
  std::string text = in.rcvd;
  StripReportFromExchange(text, in.mode);
  return text;
}

// A number as "%02d", empty when it is not above 0.
std::string TwoDigitNumber(std::string_view text) {
  // atoi reads the leading digits and gives 0 when there are none, so "7" becomes "07", "12A"
  // becomes "12", and "", "AB" and "00" all become empty. The std::string copy supplies the
  // terminating null that a string_view does not promise.
  const int n = std::atoi(std::string(text).c_str());
  return n > 0 ? dx::TwoDigits(n) : std::string();
}

// The keys the registrars of the contest's registration step store for the QSO, in order
// (empty keys included): their own key rules, run on the scratch state.
std::vector<std::string> RegistrarKeys(RegistrarContext& ctx, const RegistrarInput& q) {
  std::vector<std::string> keys;
  const RegistrationRow* row = FindRegistrationRow(q.contestNo);
  if (!row) return keys;
  // Pointing ctx.lookupKeys at the local list is how the keys get out of the registrars. The old
  // pointer has to come back before the return, or ctx would keep the address of a destroyed
  // vector.
  std::vector<std::string>* const saved = ctx.lookupKeys;
  ctx.lookupKeys = &keys;
  for (const RuleCall& step : row->steps) {
    RegistrarFn fn = FindBuiltRegistrar(step.name ? step.name : "");
    // A step without a built registrar adds nothing, so a position in the result counts stored
    // keys, not steps of the row.
    if (!fn) continue;
    // Each step gets its own copy of the input and its own points, so a change one registrar makes
    // there does not reach the next. ctx is shared: flags an earlier step changed are seen by the
    // later ones.
    RegistrarInput in = q;
    std::int64_t points = 0;
    fn(ctx, in, points);
  }
  ctx.lookupKeys = saved;
  return keys;
}

// Skips empty keys, so {"", "JA"} gives "JA"; a list with nothing but empty keys, or no keys,
// gives an empty text.
std::string FirstKey(const std::vector<std::string>& keys) {
  for (const std::string& k : keys)
    if (!k.empty()) return k;
  return {};
}

// A registrar run on the scratch flags: true when it accepted the QSO (answer 0 or above).
bool RegistrarAccepts(RegistrarContext& ctx, std::string_view name, const RegistrarInput& q) {
  RegistrarFn fn = FindBuiltRegistrar(name);
  if (!fn) return false;
  // These keys are thrown away. What a caller can use is the answer and the state the registrar
  // leaves in ctx.worked, which is why the reset comes before the run and none follows it.
  std::vector<std::string> keys;
  std::vector<std::string>* const saved = ctx.lookupKeys;
  ctx.lookupKeys = &keys;
  ctx.worked.ResetWorkedMultis();
  RegistrarInput in = q;
  std::int64_t points = 0;
  const int result = fn(ctx, in, points);
  ctx.lookupKeys = saved;
  return result >= 0;
}

// The evaluator's main and second text; the points go to points.
EvaluatorOutput Evaluate(RegistrarContext& ctx, const RegistrarInput& q, std::string_view name, int band = -1) {
  EvaluatorOutput out;
  reg::RunEvaluator(ctx, q, name, out, band);
  return out;
}

// ---- the type-4 table ----

std::string Type4Text(RegistrarContext& ctx, const RegistrarInput& q) {
  // A contest without a row of its own gets the last row, so there is a source to switch on for
  // any number.
  const Type4Row& row = FindType4Row(q.contestNo);
  switch (row.source) {
    case Type4Source::kRegistrarFour:
      // Counts the exchange with its report still on: "599" stops here with no text, "5991" goes
      // on to the registrar.
      if (q.rcvd.size() < 4) return {};
      [[fallthrough]];
    case Type4Source::kRegistrar:
      // The scratch flags may still carry the marks of the QSO before; cleared, the registrar
      // treats this one as the first.
      ctx.worked.ResetWorkedMultis();
      return FirstKey(RegistrarKeys(ctx, q));
    case Type4Source::kUsVeState: {
      std::string exchange = q.rcvd;
      const std::string text = reg::ExchangeAfterReport(exchange, q.mode);
      ctx.worked.flags.Reset();
      std::string name;
      reg::RegisterUsVeState(ctx.host, ctx.worked.flags, text, name, {true, false});
      return name;
    }
    case Type4Source::kNaqpLocation: {
      // The location is read back from the flags, not from a stored key. After a reset the
      // registrar clears the flag of the member it recognises, and the index of the first zero
      // flag picks the name from the table. Without the reset, a flag cleared by an earlier QSO
      // could be found instead. The registrar's yes or no is ignored: if no flag is cleared, the
      // text is empty.
      ctx.worked.ResetWorkedMultis();
      RegistrarAccepts(ctx, "RegisterMultiNaqpState", q);
      const auto table = NaqpStateTable();
      for (std::size_t i = 0; i < table.size() && i < ctx.worked.flags.nameWorked.size(); ++i)
        if (ctx.worked.flags.nameWorked[i] == 0) return table[i];
      return {};
    }
    case Type4Source::kFirstLetter: {
      std::string key;
      ExtractFirstLetter(NoReport(q), key);
      return key;
    }
    case Type4Source::kLastLetter: {
      std::string key;
      LastLetterOfCall({}, key, q.call);
      return key;
    }
    case Type4Source::kQrpArea: {
      std::string key;
      GetQrpOldAreaKey(ctx.host.Entities(), q.call, key);
      return key;
    }
    case Type4Source::kEmpty:
      return {};
    case Type4Source::kNoReport:
      break;
  }
  return NoReport(q);
}

// ---- the evaluators of the types that name one ----

struct NamedRule {
  int contest;
  std::string_view evaluator;
};

// Keyed by contest, not by type, so contests of different types can share an evaluator. RuleOf
// takes the first match, so a second row for the same contest would have no effect. The names must
// be ones reg::RunEvaluator knows.
constexpr NamedRule kTypeRules[] = {
    {73, "ScoreQsoYuDxOld"}, {100, "ScoreQsoYuDxOld"}, {154, "ScoreQsoYuDxOld"},
    {80, "ScoreQsoUbaDx"},
    {84, "ScoreQsoDxColombia"},
    {85, "ScoreQsoEaRtty"}, {169, "ScoreQsoEaRtty"}, {92, "ScoreQsoKingOfSpain"}, {161, "ScoreQsoKingOfSpain"},
    {87, "ScoreQsoAnatolianRtty"}, {97, "ScoreQsoJarlWwRtty"}, {98, "ScoreQsoOkDxRtty"}, {160, "ScoreQsoDlDxRtty"},
    {88, "ScoreQsoMexicoRtty"},
    {89, "ScoreQsoBartg"}, {150, "ScoreQsoBartg"},
    {127, "ScoreQsoSartg"},
    {129, "ScoreQsoUndx"},
    {144, "ScoreQsoPortugalDay"},
    {155, "ScoreQsoWapc"}, {207, "ScoreQsoWapc"}, {215, "ScoreQsoWapc"},
    {156, "ScoreQsoSpDxRtty"}, {209, "ScoreQsoSpDxRtty"}, {177, "ScoreQsoPolskaPsk"},
    {163, "ScoreQsoWwPmc"},
    {166, "ScoreQsoOkOmDx"},
    {175, "ScoreQsoDmcRtty"},
    {176, "ScoreQsoRussianDigital"}, {181, "ScoreQsoRussianPsk"}, {238, "ScoreQsoRussianWwRtty"},
    {75, "ScoreQsoUkrainianDx"}, {182, "ScoreQsoUkrainianDx"}, {178, "ScoreQsoEpcUkraine"}, {189, "ScoreQsoUkEiDx"},
    {183, "ScoreQsoEuropeanPsk"},
    {192, "ScoreQsoCqmm"},
    {196, "ScoreQsoRsgbDx"},
    {200, "ScoreQsoYbDx"}, {205, "ScoreQsoYbDx"}, {206, "ScoreQsoYbDx"},
    {208, "ScoreQsoYuDxHf"},
    {210, "ScoreQsoHelvetia"},
    {219, "ScoreQsoBataviaFt8"},
    {225, "ScoreQsoYbdxpiFt8"},
    {230, "ScoreQsoEuDx"},
    {232, "ScoreQsoJagDigital"}, {243, "ScoreQsoJagDigital"}, {249, "ScoreQsoJagDigital"},
    {237, "ScoreQsoScryRtty"},
    {253, "ScoreQsoYbdxpiSsb"},
};

// An empty answer means the contest has no row; the caller then leaves all texts empty.
std::string_view RuleOf(int contest) {
  for (const NamedRule& r : kTypeRules)
    if (r.contest == contest) return r.evaluator;
  return {};
}

// The types whose texts stay whatever the points.
bool KeptAtZeroPoints(int type) {
  // Consulted after the evaluator has run: outside these five types, a result of 0 points or less
  // drops both of its texts.
  switch (type) {
    case 47: case 48: case 50: case 51: case 52:
      return true;
    default:
      return false;
  }
}

// The entity of the call (WAE folding by fold), empty when there is none.
std::string EntityOf(RegistrarContext& ctx, std::string_view call, int fold) {
  // A negative result is the lookup's sign that no entity matched.
  dx::Entity e = dx::Lookup(ctx.host.Entities(), call, fold);
  return e.result < 0 ? std::string() : std::move(e.info.prefix);
}

// The exchange after its report when it is not all digits (an oblast, not a serial).
std::string UnlessSerial(const RegistrarInput& q) {
  // One character that is not a digit is enough to keep the text: "123" gives empty, "MO" and
  // "12A" stay. An empty exchange counts as all digits and stays empty.
  std::string text = NoReport(q);
  bool digits = true;
  for (char c : text) digits = digits && dx::Digit(c);
  return digits ? std::string() : text;
}

// Types 23, 24, 28: the entity, and the state or province (zone) their rule reads, looked up
// without registering anything.
void StateZoneTexts(RegistrarContext& ctx, const RegistrarInput& q, int type, MultiplierTexts& t) {
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals, nullptr};
  EvaluatorInput e;
  e.call = q.call;
  e.mode = q.mode;
  e.band = q.band;
  e.rcvd = q.rcvd;
  // The plain and the raw fields get the same text, report included, because nothing has been
  // stripped at this point.
  e.rawRcvd = q.rcvd;
  e.sent = q.sent;
  e.rawSent = q.sent;
  e.contestNo = q.contestNo;
  e.registerOption = 0;
  EvaluatorOutput out;
  t.text1 = EntityOf(ctx, q.call, type == 28 ? 1 : 0);
  // 133 counts K and VE stations by their state or province, never as an entity: its
  // registrar stores no entity for them, so neither does the text.
  if (type == 28 && (t.text1 == "K" || t.text1 == "VE")) t.text1.clear();
  if (type == 23) {
    ScoreQsoCqWwRtty(sc, e, out);
    // The zone is rewritten in two digits so that "5" and "05" give the same text. Anything
    // outside 1 to kZoneCount, or not a number, gives an empty text 2.
    const int zone = std::atoi(out.secondText.c_str());
    t.text2 = zone >= 1 && zone <= WorkedMultiFlags::kZoneCount ? dx::TwoDigits(zone) : std::string();
  } else if (type == 24) {
    ScoreQsoCqWw160(sc, e, out);
    t.text2.clear();
  } else {
    ScoreQsoArrlRttyRoundup(sc, e, out);
    t.text2.clear();
  }
  // All three types take text 3 from the evaluator's main text. The points in out are not read, so
  // the texts stand even when the QSO scores nothing.
  t.text3 = out.mainText;
}

}  // namespace

// The comparison is exact, including case: "My" matches, "MY" does not.
bool IsMultiplierPseudoCall(std::string_view call) {
  return call == "My" || call == "CQ" || call == "CQ1" || call == "CQ2";
}

// Must be kept in step with the cases of ExtractMultiplierTexts. A listed type whose case starts
// running a registrar or an evaluator has to leave the list, or a walk that reuses one copy of the
// totals would carry changes from QSO to QSO. Types 4, 6, 12, 13, 23, 24, 28 and 34 are absent
// because their cases can hand ctx or its totals to such rules. False is the cautious answer and
// costs just a fresh copy.
bool ExtractorLeavesTotals(int type) {
  switch (type) {
    case 0: case 1: case 2: case 3: case 5: case 7: case 8: case 9: case 10: case 11: case 14: case 15: case 26:
    case 30: case 31: case 42: case 44:
      return true;
    default:
      return false;
  }
}

// All texts start empty, so a case that breaks early yields no multiplier. The first switch fills
// the texts; the second clears those the type does not use.
MultiplierTexts ExtractMultiplierTexts(RegistrarContext& ctx, const CQsoData& qso, int type, int contest) {
  MultiplierTexts t;
  const RegistrarInput q = InputOf(qso, contest);
  switch (type) {
    case 1:
      t.text1 = TwoDigitNumber(reg::CityNumberKey(ctx, q, true));
      break;
    case 2:
      t.text1 = TwoDigitNumber(reg::CityNumberKey(ctx, q, false));
      break;
    case 3:
      // Kept as the lookup gives it: a key "7" stays "7" here, where types 1 and 2 would make it
      // "07".
      t.text1 = reg::CityNumberKey(ctx, q, true);
      break;
    case 4:
      t.text1 = Type4Text(ctx, q);
      break;
    case 5:
      t.text1 = EntityOf(ctx, q.call, 1);
      t.text2 = reg::CityNumberKey(ctx, q, false);
      break;
    case 6: {
      const std::string exchange = NoReport(q);
      const std::string number = TwoDigitNumber(reg::CityNumberKey(ctx, q, false));
      if (contest == kContestLocal) {
        // Under four bytes without the report the number is used, otherwise the whole exchange:
        // "251" takes the number, "2501" stays whole.
        t.text1 = exchange.size() < 4 ? number : exchange;
      } else if (contest == kContestAllShigaOutsideOld || contest == kContestAllShigaInsideOld) {
        // The registrar's answer picks between the full exchange and the number. This run resets
        // and changes the scratch flags, which is harmless because number has already been worked
        // out.
        t.text1 = RegistrarAccepts(ctx, "RegisterMultiJaNumber", q) ? exchange : number;
        t.text2 = IsPrefecture23Exchange(q.rcvd, q.mode) == 1 ? "23" : "";
      } else {
        t.text1 = IsPrefecture23Exchange(q.rcvd, q.mode) == 1 ? exchange : number;
      }
      break;
    }
    case 7:
      if (contest == kContestSaSprint) {
        const dx::Entity e = dx::Lookup(ctx.host.Entities(), q.call, 1);
        // Leaves the switch with no text: stations outside South America and maritime mobiles are
        // no multiplier in this contest.
        if (e.continent() != "SA" || dx::IsMaritimeMobile(q.call)) break;
      }
      t.text1 = GetWpxCallPrefix(q.call, 1);
      break;
    case 8:
      t.text1 = EntityOf(ctx, q.call, 0);
      t.text2 = reg::CityNumberKey(ctx, q, false);
      break;
    case 9: {
      const auto& own = ctx.host.MyLocation();
      // The own station's continent picks the rule. From outside Asia, the prefix of an Asian
      // station counts and other stations give nothing; from inside Asia, the entity counts
      // together with a number key.
      if (own.CONTINENT != "AS") {
        const dx::Entity e = dx::Lookup(ctx.host.Entities(), q.call, 1);
        if (e.continent() == "AS") t.text1 = GetWpxCallPrefix(q.call, 1);
      } else {
        t.text1 = EntityOf(ctx, q.call, 1);
        // The own entity is no multiplier, but text 2 is still looked up for such a QSO.
        if (t.text1 == own.ENTITY) t.text1.clear();
        t.text2 = reg::CityNumberKey(ctx, q, false);
      }
      break;
    }
    case 10:
      SplitGridLocator(NoReport(q), t.text1, t.text2, t.text3);
      break;
    case 11:
      NaraVuhfMulti(NoReport(q), t.text1, t.text2, q.call);
      break;
    case 12: {
      // The registrar stores the code, then the suffix, for a QSO worth points only.
      ctx.worked.ResetWorkedMultis();
      const std::vector<std::string> keys = RegistrarKeys(ctx, q);
      // Read by position, not through FirstKey: an empty code must stay in text 1 and not let the
      // suffix move up into its place.
      if (keys.size() >= 1) t.text1 = keys[0];
      if (keys.size() >= 2) t.text2 = keys[1];
      break;
    }
    case 13: {
      ScoringContext sc{ctx.host, ctx.lists, ctx.totals};
      // name, points and flag receive results that are not used here; the two texts stand whatever
      // the points.
      std::string name;
      int points = 0;
      int flag = 0;
      ScoreQsoHighSchool(sc, NoReport(q), name, t.text1, q.mode, t.text2, points, q.band, q.call, flag);
      break;
    }
    case 14:
    case 30:
      // A maritime mobile has no entity text, yet its exchange can still give text 2.
      if (!dx::IsMaritimeMobile(q.call)) t.text1 = EntityOf(ctx, q.call, 1);
      t.text2 = UnlessSerial(q);
      break;
    case 15:
      t.text1 = GetArrl10mMultiplierText(qso, ctx.host.Entities());
      break;
    case 23:
    case 24:
    case 28:
      StateZoneTexts(ctx, q, type, t);
      break;
    case 26:
      // Both tests must pass before the number is looked up; -1 from either leaves the QSO without
      // a text.
      if (CheckFieldDayPortable(q.call, reg::FieldDayStateOf(ctx, q)) == -1) break;
      if (IsFieldDayTimeValid(q.time, contest, ctx.host.LoadedSettings().currentData.FdayMorning != 0) == -1) break;
      t.text1 = reg::CityNumberKey(ctx, q, true);
      break;
    case 31:
      t.text1 = q.call;
      break;
    case 34: {
      const EvaluatorOutput out = Evaluate(ctx, q, "ScoreQsoWwPmc");
      // Here the evaluator's second text is the multiplier, so it moves into text 1, and just for
      // a QSO worth points.
      if (out.points > 0) t.text1 = out.secondText;
      break;
    }
    case 42:
      // The return value, which CheckMultiUbaPsk63 uses to refuse an unlisted section, is ignored
      // here; the two keys are taken as they come.
      GetUbaPsk63Keys(ctx.lists, ctx.host.Entities(), NoReport(q), t.text1, q.call, t.text2);
      break;
    case 44: {
      int points = 0;
      IwateSnowFestivalMulti(q.call, q.time, t.text1, t.text2, q.rcvd, q.sent, points, q.mode);
      // The texts are filled in before the points are known, so they are taken back when the QSO
      // is worth none.
      if (points <= 0) t = {};
      break;
    }
    default: {
      // Stops type 0, negative types and types past the table. What remains is 16 and up, where
      // the contest, not the type, selects the evaluator.
      if (type < 16 || type >= kMultiplierTypeCount) break;
      const std::string_view rule = RuleOf(contest);
      if (rule.empty()) break;
      // The Ukrainian DX rule of contest 75 is handed band 6, as its registrar hands it.
      const EvaluatorOutput out =
          Evaluate(ctx, q, rule, contest == kContestUkrainianDxClassicRtty ? 6 : -1);
      if (out.points <= 0 && !KeptAtZeroPoints(type)) break;
      t.text1 = out.mainText;
      t.text2 = out.secondText;
      break;
    }
  }
  // Clears by type, whatever the case above wrote. Types 10, 23, 24 and 28, whose cases fill text
  // 3, are not listed and keep it.
  switch (type) {
    case 11: case 12: case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 25: case 27:
    case 29: case 32: case 33: case 34:
      t.text3.clear();
      break;
    default:
      if (type >= 36 && type <= 52) t.text3.clear();
      break;
  }
  if (type == 34) t.text2.clear();
  return t;
}

}  // namespace qbx
