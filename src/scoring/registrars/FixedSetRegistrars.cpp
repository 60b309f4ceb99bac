// The registrars of the fixed multiplier sets: they clear a member's flag in WorkedMultiFlags
// (JA numbers, CQ zones, states and provinces, oblasts and areas, letters) and carry the
// contest's messages for an exchange that names no member.
#include <cstdio>
#include <cstdlib>

#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "contest/StateTables.h"
#include "contest/TextChecks.h"
#include "dupe/EntityNorthAmerica.h"
#include "platform/Cp932.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/DxExchangeText.h"
#include "scoring/ExchangeCheckSteps.h"
#include "scoring/MultiNameTable.h"
#include "scoring/ScoringHelpers.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/evaluators/DomesticClassRules.h"
#include "scoring/evaluators/DxRuleSupport.h"
#include "scoring/evaluators/GridDistanceRules.h"
#include "scoring/evaluators/WorldwideRules.h"
#include "scoring/registrars/FixedSetSteps.h"
#include "scoring/registrars/RegistrarLists.h"
#include "scoring/registrars/RegistrarSupport.h"

namespace qbx::reg {

// Drops everything from the first blank on, then lets the function of the same name in qbx do the
// rest: of "CA 12" only "CA" reaches it. The qbx:: is essential, as without it the function would
// call itself. The caller's string is shortened, so callers pass a copy.
std::string ExchangeAfterReport(std::string& exchange, ModeCode mode) {
  if (const std::size_t blank = exchange.find(' '); blank != std::string::npos) exchange.resize(blank);
  return qbx::ExchangeAfterReport(exchange, mode);
}

// Makes the same cut at the blank before the qbx function reads the zone. The result is an index
// from 0, so zone 25 comes back as 24; callers must check its range before they use it.
int ZoneIndexFromExchange(std::string& exchange, ModeCode mode) {
  if (const std::size_t blank = exchange.find(' '); blank != std::string::npos) exchange.resize(blank);
  return qbx::ZoneIndexFromExchange(exchange, mode);
}

namespace {

// Table rows that end in a digit or '*' are group headings and not multipliers, so an exchange
// that equals one must not clear a flag.
bool IsHeading(std::string_view text) {
  return !text.empty() && (dx::Digit(text.back()) || text.back() == '*');
}

// Clears flag i: 0 when it was 1 (unless check-only), 1 when already worked.
int ClearFlag(std::int32_t& flag, bool checkOnly, bool* cleared) {
  // A flag that is not 0 means still to be worked. In check-only mode the result is 0 as for a new
  // multiplier, but the flag stays. *cleared is set only on a real change and is not reset here,
  // so the caller must start it at false.
  if (flag == 0) return 1;
  if (!checkOnly) {
    flag = 0;
    if (cleared) *cleared = true;
  }
  return 0;
}

// The format must hold exactly one %d. A text longer than 63 characters would be cut, not overrun
// the buffer.
std::string WithNumber(const char* format, int n) {
  char text[64];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

}  // namespace

// Looks for the text among the table names first, then among the aliases, and clears the flag of
// the row found. Returns 0 for a new multiplier, 1 for one already worked and -1 for none; name
// holds the table's spelling, or is empty after -1.
int RegisterUsVeState(IScoringHost& host, WorkedMultiFlags& flags, const std::string& text, std::string& name,
                      StateStepMode mode, bool* cleared) {
  const auto table = WveStateTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (text != table[i]) continue;
    // A heading ends the search at once with -1, before the aliases are tried and without the beep
    // or message.
    if (IsHeading(text)) {
      name.clear();
      return -1;
    }
    name = table[i];
    return ClearFlag(flags.nameWorked[i], mode.checkOnly, cleared);
  }
  int row = 0;
  // row is used only after a result of 1, and it indexes both the table and the flags, so the two
  // must keep the same order.
  if (LookupWveStateAlias(text, row) == 1) {
    name = table[static_cast<std::size_t>(row)];
    return ClearFlag(flags.nameWorked[static_cast<std::size_t>(row)], mode.checkOnly, cleared);
  }
  // Checking alone stays silent, even when reporting is on.
  if (mode.report && !mode.checkOnly) {
    if (host.BeepMode()) host.WarningBeep();
    host.SetMultiStatus("Error! Can't find multi " + text, 1);
  }
  name.clear();
  return -1;
}

namespace {

// ---- JA numbers ----

// A number text too long for its value: 1-9 and 10-99 in three or more digits, from 100 in
// four or more.
bool TooManyDigits(std::string_view key) {
  // The value is compared with the length to catch extra leading zeros: 013 is 13 in three digits
  // and is refused, 0100 is 100 in four and is refused, while 07 and 100 pass. The copy is needed
  // because atoi wants a terminated string, which a string_view does not promise.
  const int n = std::atoi(std::string(key).c_str());
  const std::size_t len = key.size();
  return (n <= 99 && len >= 3) || (n >= 100 && len >= 4);
}

// Entry of the number among the first `entries` of MultiNumberTable, -1 when none.
int NumberEntry(int value, int entries) {
  const int i = MultiNumberIndex(value);
  // An entry past the limit counts as not found. This is how a contest shuts out the numbers at
  // the end of the table.
  return i >= 0 && i < entries ? i : -1;
}

// The entries a contest's numbers may take: 49 and 50 (entries 61, 62) only in logs of the
// old rules in contests 1 and 2.
int NumberEntries(RegistrarContext& ctx, int contest) {
  // A limit of 61 admits entries 0 to 60 and so leaves out 61 and 62. Other contests get the whole
  // table whatever the old-rule flag says.
  if ((contest == kContestAllJa || contest == kContest6mAndDown) && ctx.host.OldRuleFlag() == 0)
    return 61;
  return kMultiNumberCount;
}

// Takes the number through key, length, value and table entry, and clears its flag at the end.
// Each check must pass before the next, so a refused QSO changes no flag. Returns 0 when new, 1
// when already worked, -1 when refused.
int RegisterMultiJaNumber(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  const int contest = in.contestNo;
  const std::string key = JaNumberKey(ctx.host, contest, in.rcvd, in.mode);
  if (key.empty()) {
    Report(ctx, J("ﾏﾙﾁが入力されていないか不正です"), 1);
    return -1;
  }
  // In these contests an unknown number is refused without a message. The length message below is
  // silenced for kContestLocal alone.
  const bool quiet = contest == kContestLocal || contest == kContestAllShigaOutsideOld ||
                     contest == kContestAllShigaInsideOld || contest == kContestAllShigaOutside;
  if (TooManyDigits(key)) {
    if (contest != kContestLocal) Report(ctx, J("ﾏﾙﾁの桁数が不正です"), 1);
    return -1;
  }
  // In these two contests a number that begins with 23 counts as 23: the key 231 becomes 23. Keys
  // of four digits no longer get this far, as the length test has refused them.
  int value = std::atoi(key.c_str());
  if ((contest == kContestAllShigaOutsideOld || contest == kContestAllShigaInsideOld) &&
      key.starts_with("23"))
    value = 23;
  const int i = NumberEntry(value, NumberEntries(ctx, contest));
  if (i < 0) {
    if (!quiet) Report(ctx, WithNumber("Error! Can't find multi %d", value), 1);
    return -1;
  }
  return ClearFlag(ctx.worked.flags.numberWorked[static_cast<std::size_t>(i)], false, nullptr);
}

// 3: Japanese stations only; 49 and 50 never count.
int RegisterMultiXpo(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  const dx::Entity e = dx::Lookup(ctx.Entities(), in.call, 1);
  // Other entities leave before the exchange is looked at, so they get no message; the 1 is the
  // same result as for a number already worked.
  if (!e.IsAny({"JA", "JD/o", "JD/m"})) return 1;
  std::string key = in.rcvd;
  StripReportFromExchange(key, in.mode);
  if (key.empty()) {
    Report(ctx, J("ﾏﾙﾁが入力されていないか不正です"), 1);
    return -1;
  }
  if (TooManyDigits(key)) {
    Report(ctx, J("ﾏﾙﾁの桁数が不正です"), 1);
    return -1;
  }
  const int value = std::atoi(key.c_str());
  // The limit is fixed at 61, without NumberEntries, so the old-rule flag has no influence here.
  const int i = NumberEntry(value, 61);
  if (i < 0) {
    Report(ctx, WithNumber("Error! Can't find multi %d", value), 1);
    return -1;
  }
  return ClearFlag(ctx.worked.flags.numberWorked[static_cast<std::size_t>(i)], false, nullptr);
}

// 64 below 2.4 GHz (and on band 22).
int RegisterMultiFieldDayNumber(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  // The station comes before the hours and the number, so only the first failure is reported. A
  // fixed station gives -1, a QSO outside the hours 1.
  if (CheckFieldDayPortable(in.call, FieldDayStateOf(ctx, in)) == -1) {
    Report(ctx, J("固定局とのQSOは無効です"), 1);
    return -1;
  }
  if (IsFieldDayTimeValid(in.time, in.contestNo, ctx.host.LoadedSettings().currentData.FdayMorning != 0) == -1) {
    Report(ctx, J("モーニング部門 6～12時以外無効"), 1);
    return 1;
  }
  const std::string key = FieldDayNumberKey(ctx.host, in.rcvd, in.mode);
  if (key.empty()) {
    Report(ctx, J("ﾏﾙﾁが入力されていません"), 1);
    return -1;
  }
  const int value = std::atoi(key.c_str());
  // The old-rule flag alone sets the limit; NumberEntries would also ask for contest 1 or 2 and
  // give this contest the full table.
  const int i = NumberEntry(value, ctx.host.OldRuleFlag() == 0 ? 61 : kMultiNumberCount);
  if (i < 0) {
    Report(ctx, WithNumber("Error! Can't find multi %d", value), 1);
    return -1;
  }
  return ClearFlag(ctx.worked.flags.numberWorked[static_cast<std::size_t>(i)], false, nullptr);
}

// ---- CQ zones ----

int RegisterMultiCqZone(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  // A copy, because ZoneIndexFromExchange cuts its argument at the first blank.
  std::string exchange = in.rcvd;
  const int z = ZoneIndexFromExchange(exchange, in.mode);
  // Keeps the index inside zoneWorked. The message adds 1 to show the zone number again, so an
  // index of -1 appears as 0.
  if (z < 0 || z >= WorkedMultiFlags::kZoneCount) {
    Report(ctx, WithNumber("Error! Can't find multi %d", z + 1), -1);
    return -1;
  }
  // Zone flags are bytes, and ClearFlag takes a 32-bit flag by reference, so the same steps are
  // written out here.
  std::uint8_t& flag = ctx.worked.flags.zoneWorked[static_cast<std::size_t>(z)];
  if (flag == 0) return 1;
  flag = 0;
  return 0;
}

// ---- States and provinces ----

// 9: the state after the report; a newly worked one counts without a key.
int RegisterMultiArrlDxState(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string exchange = in.rcvd;
  const std::string text = ExchangeAfterReport(exchange, in.mode);
  std::string name;
  bool cleared = false;
  const int result = RegisterUsVeState(ctx.host, ctx.worked.flags, text, name, {}, &cleared);
  // Counts only a flag that was cleared just now. A state worked before leaves cleared false, so
  // repeats do not raise the count.
  if (cleared) ++ctx.worked.keylessCount;
  return result;
}

// The side of contest 18 a mode counts on: CW alone, or SSB, FM and AM together; the other
// modes count on neither.
std::int64_t* Arrl10mSideTotal(BandScoreTotals& totals, ModeCode mode) {
  if (mode == kModeCW) return &totals.multiTotalCw;
  if (mode == kModeSSB || mode == kModeFM || mode == kModeAM) return &totals.multiTotalPhone;
  return nullptr;
}

// Clears the row's flag and raises one side's total in the same step, so a repeat cannot count
// twice. The side follows the host's current mode, not the mode in the input, so the host must
// stand on the QSO's mode. A mode with no side clears the flag and adds to neither total.
int ClearArrl10m(RegistrarContext& ctx, std::size_t i) {
  std::int32_t& flag = ctx.worked.flags.nameWorked[i];
  if (flag == 0) return 1;
  flag = 0;
  if (std::int64_t* side = Arrl10mSideTotal(ctx.totals, ctx.host.CurrentMode())) ++*side;
  return 0;
}

int RegisterMultiArrl10mState(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string exchange = in.rcvd;
  const std::string text = ExchangeAfterReport(exchange, in.mode);
  const auto table = NaStateTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (text != table[i]) continue;
    // Headings are refused without a message, except that a text beginning with R passes although
    // it ends in a digit.
    if (IsHeading(text) && text.front() != 'R') return -1;
    return ClearArrl10m(ctx, i);
  }
  int row = 0;
  // Reached only when no table row matches. An alias counts like its row, and a serial number
  // gives 1 without a message.
  switch (LookupNaStateAlias(text, row)) {
    case 1:
      return ClearArrl10m(ctx, static_cast<std::size_t>(row));
    case 0:
      return 1;  // a serial number: a DX station
    default:
      Report(ctx, "Error! Can't find multi " + text, 1);
      return -1;
  }
}

// 78: the location (second word) of a W, VE, KL or KH6 station; never reported.
int RegisterMultiNaqpState(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string location;
  // location is only a placeholder for the output here; the split below fills it with the word
  // that matters. A station of another kind is no error and returns 0.
  if (ClassifyNorthAmericaEntity(ctx.Entities(), in.call, false, location) != 0) return 0;
  std::string name;
  SplitExchangeWords(in.rcvd, name, location);
  const auto table = NaqpStateTable();
  int row = -1;
  for (std::size_t i = 0; i < table.size(); ++i)
    if (location == table[i]) {
      row = static_cast<int>(i);
      break;
    }
  // Aliases are tried only after the exact names. Text found in neither is passed over in silence.
  if (row < 0) {
    int alias = -1;
    if (LookupNaqpStateAlias(location, alias) == 1) row = alias;
  }
  if (row < 0) return 0;
  std::int32_t& flag = ctx.worked.flags.nameWorked[static_cast<std::size_t>(row)];
  // Every path returns 0, so the caller cannot tell a new state from the result; the count has to
  // be raised here. The band is checked first because it indexes multiCount.
  if (flag == 1) {
    flag = 0;
    if (in.band < kBandCount) ++ctx.totals.multiCount[in.band];
  }
  return 0;
}

// ---- Oblasts and areas from a word list ----

int RegisterListName(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points, bool uk) {
  // Shared by the two word-list contests; uk picks both the list and the evaluator. Without a name
  // table nothing is scored.
  if (!ctx.names) return -1;
  MultiNameTable& names = *ctx.names;
  // The list is loaded on first use. A table that already has entries is taken as it is, so it
  // must not still hold the other contest's list.
  if (names.Count() == 0) {
    if (uk) names.LoadUkRttyAreaList(ctx.host);
    else names.LoadRussianOblastList(ctx.host);
  }
  std::string text = in.rcvd;
  StripReportFromExchange(text, in.mode);
  EvaluatorOutput out;
  RunEvaluator(ctx, in, uk ? "ScoreQsoUkDxRtty" : "ScoreQsoRussianDx", out);
  // The points are set before the name is judged, so a QSO with a serial number or an unknown name
  // still hands over its points.
  points = out.points;
  // A text of digits alone is a serial number and brings no multiplier. The test for empty
  // matters: an empty text would leave digits true and pass as a number, whereas now it goes on to
  // the search.
  if (!text.empty()) {
    bool digits = true;
    for (char c : text) digits = digits && dx::Digit(c);
    if (digits) return 1;
  }
  const int i = names.Find(text);
  if (i < 0) return -1;
  // The position in the name list is also the flag's index. The flag is not kept per band, so a
  // name adds to the total of the band on which it is first worked.
  std::int32_t& flag = ctx.worked.flags.nameWorked[static_cast<std::size_t>(i)];
  if (flag == 0) return 1;
  flag = 0;
  if (in.band < kBandCount) ++ctx.totals.multiCount[in.band];
  return 0;
}

// Gives the shared routine the signature the table needs, with uk false for the oblast list and
// its evaluator.
int RegisterMultiRussianOblast(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  return RegisterListName(ctx, in, points, false);
}

// The counterpart with uk true, for the area list.
int RegisterMultiUkDxRttyArea(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  return RegisterListName(ctx, in, points, true);
}

// ---- Letters and areas ----

void ClearLetter(RegistrarContext& ctx, char letter) {
  // The range test protects the index: A is slot 0, C slot 2, Z slot 25. These are the same slots
  // that RegisterMultiCqZone uses for zones, where slot 2 is zone 3, so what a slot means depends
  // on the contest.
  if (letter < 'A' || letter > 'Z') return;
  std::uint8_t& flag = ctx.worked.flags.zoneWorked[static_cast<std::size_t>(letter - 'A')];
  if (flag == 1) flag = 0;
}

// Strips a copy, so the received text in the input stays whole.
std::string FixedSetNoReport(const RegistrarInput& in) {
  std::string text = in.rcvd;
  StripReportFromExchange(text, in.mode);
  return text;
}

// 21: the grid locator's field letters, then its key into the list.
int RegisterMultiKansaiVhfOld(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  const std::string text = FixedSetNoReport(in);
  std::string key, fifth, sixth;
  if (SplitGridLocator(text, key, fifth, sixth) != 1) {
    Report(ctx, "Error! Can't find multi " + text, -1);
    return 0;
  }
  if (!fifth.empty()) {
    const char first = fifth.front();
    if (first >= 'A' && first <= 'Z') {
      // One QSO clears at most one letter. With the letters A and B, a new A is cleared and B
      // stays open; B is cleared only when A was worked before. If the first is no letter, the
      // second is not tried.
      std::uint8_t& flag = ctx.worked.flags.zoneWorked[static_cast<std::size_t>(first - 'A')];
      if (flag == 1) flag = 0;
      else if (!sixth.empty()) ClearLetter(ctx, sixth.front());
    }
  }
  // The key is registered whether or not a letter was new.
  Insert(ctx, in, key);
  return 0;
}

// 24: the two digits into the list, the call's last letter into the flags.
int RegisterMultiNaraVuhf(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  const std::string text = FixedSetNoReport(in);
  std::string key, letter;
  // The exchange gives the key and the call gives the letter. If the rule refuses the text,
  // neither is registered.
  if (NaraVuhfMulti(text, key, letter, in.call) != 1) {
    Report(ctx, "Error! Can't find multi " + text, -1);
    return 0;
  }
  if (!letter.empty()) ClearLetter(ctx, letter.front());
  Insert(ctx, in, key);
  return 0;
}

// 69: the exchange's first letter.
int RegisterMultiWagLetter(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  const std::string text = FixedSetNoReport(in);
  // ClearLetter would ignore such a text silently; testing here first lets the operator see a
  // message. The test for empty must come first, as front() needs a character.
  if (text.empty() || text.front() < 'A' || text.front() > 'Z') {
    Report(ctx, "Error! Can't find multi " + text, -1);
    return 0;
  }
  ClearLetter(ctx, text.front());
  return 0;
}

// 70: the call's last letter.
int RegisterMultiLastLetter(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key;
  // The empty first argument stands where an exchange text would go: the letter comes from the
  // call, and the exchange appears only in the message.
  if (LastLetterOfCall({}, key, in.call) != 1) {
    Report(ctx, "Error! Can't find multi " + FixedSetNoReport(in), -1);
    return 0;
  }
  if (!key.empty()) ClearLetter(ctx, key.front());
  return 0;
}

// 122: the call area or continent of the station.
int RegisterMultiQrpAreaOld(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key;
  if (GetQrpOldAreaKey(ctx.Entities(), in.call, key) != 1) {
    Report(ctx, "Error! Can't find multi " + FixedSetNoReport(in), -1);
    return 0;
  }
  // Success with an empty key means there is nothing to count, and no message is due.
  if (key.empty()) return 0;
  const int i = AreaOrContinentIndex(key);
  // Areas and continents share slots 0 to 16 of the zone flags; an index outside them is ignored.
  if (i >= 0 && i <= 16) {
    std::uint8_t& flag = ctx.worked.flags.zoneWorked[static_cast<std::size_t>(i)];
    if (flag == 1) flag = 0;
  }
  return 0;
}

// The names by which these registrars are looked up. A registrar missing here stays out of reach,
// since the functions are local to this file.
constexpr NamedRegistrar kFixedSetRegistrars[] = {
    {"RegisterMultiJaNumber", RegisterMultiJaNumber},
    {"RegisterMultiXpo", RegisterMultiXpo},
    {"RegisterMultiFieldDayNumber", RegisterMultiFieldDayNumber},
    {"RegisterMultiCqZone", RegisterMultiCqZone},
    {"RegisterMultiArrlDxState", RegisterMultiArrlDxState},
    {"RegisterMultiArrl10mState", RegisterMultiArrl10mState},
    {"RegisterMultiNaqpState", RegisterMultiNaqpState},
    {"RegisterMultiRussianOblast", RegisterMultiRussianOblast},
    {"RegisterMultiUkDxRttyArea", RegisterMultiUkDxRttyArea},
    {"RegisterMultiKansaiVhfOld", RegisterMultiKansaiVhfOld},
    {"RegisterMultiNaraVuhf", RegisterMultiNaraVuhf},
    {"RegisterMultiWagLetter", RegisterMultiWagLetter},
    {"RegisterMultiLastLetter", RegisterMultiLastLetter},
    {"RegisterMultiQrpAreaOld", RegisterMultiQrpAreaOld},
};

}  // namespace

// Hands out a view of the constant table; it stays valid for the whole run.
std::span<const NamedRegistrar> FixedSetRegistrars() { return kFixedSetRegistrars; }

}  // namespace qbx::reg
