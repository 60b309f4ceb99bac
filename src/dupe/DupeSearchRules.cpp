/*
 * Decides whether a logged QSO makes a queried one a dupe, with a match function for each rule and
 * a table that leads from the contest number to the rule. The search fetches its row through
 * DupeRuleForContest and calls the match function for the candidates. Every rule demands equal
 * calls by CompareCall, which the search by index relies on; band, mode, date, exchange or remarks
 * narrow it further. The stored QSO comes first and the query second, and several rules give
 * another answer when the two are exchanged.
 */
#include "dupe/DupeSearchRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/ContestIds.h"
#include "contest/CallArea.h"
#include "contest/ExchangeText.h"
#include "dupe/DupeSearchCall.h"

namespace qbx {

namespace {

// ---- mode classes ----

bool IsDigitalGroup(ModeCode m) { return (m >= 8 && m <= 11) || (m >= 14 && m <= 25); }
bool IsCw(ModeCode m) { return m == kModeCW; }

// A code unique to a mode that no group names, so such a mode meets only itself.
int Solo(ModeCode m) { return 1000 + m; }

// CW class: a CW QSO meets only CW, any other mode only non-CW.
bool SameCwClass(ModeCode stored, ModeCode typed) { return IsCw(stored) == IsCw(typed); }

// ---- shared parts ----

std::string_view StoredCall(const CQsoData& q) { return q.GetCall(); }

// The stored call must come first, because CompareCall treats a one-character area suffix
// specially only on that side.
bool SameCall(const CQsoData& s, const DupeQuery& q) { return CompareCall(StoredCall(s), q.call) == 0; }

bool SameBandCall(const CQsoData& s, const DupeQuery& q) {
  return s.GetBand() == q.band && SameCall(s, q);
}

bool DefaultMatch(const CQsoData& s, const DupeQuery& q) {
  // Dupe mode 1 keeps CW apart from the other modes; with other values the mode plays no part.
  return SameBandCall(s, q) && (q.dupeMode != 1 || SameCwClass(s.GetMode(), q.mode));
}

// Two modes meet when their group codes are equal.
template <int (*Group)(ModeCode)>
bool GroupMatch(const CQsoData& s, const DupeQuery& q, const DupeSettings&) {
  // The group function is a template argument, so each grouping becomes a match function of its
  // own with the signature the rows need.
  return SameBandCall(s, q) && Group(s.GetMode()) == Group(q.mode);
}

// ---- the rules ----

bool MatchDefault(const CQsoData& s, const DupeQuery& q, const DupeSettings&) { return DefaultMatch(s, q); }

// With dupeModeOnce at 1, neither band nor mode counts: a station is a dupe anywhere in the log,
// or anywhere on the same local day. The day option alone only narrows the default rule.
bool MatchUserOptions(const CQsoData& s, const DupeQuery& q, const DupeSettings& st) {
  const bool once = st.dupeModeOnce == 1;
  const bool sameDay = st.dupeOnlySameday == 1;
  if (once && sameDay) return SameCall(s, q) && IsSameLocalDay(s.GetTime(), q.time) == 0;
  if (once) return SameCall(s, q);
  if (sameDay)
    return DefaultMatch(s, q) && IsSameLocalDay(s.GetTime(), q.time) == 0;
  return DefaultMatch(s, q);
}

int HiroshimaGroup(ModeCode m) {
  if (IsCw(m)) return 0;
  if (IsPhoneMode(m)) return 1;
  if (m == kModeATV) return 2;
  if (m == kModeRTTY || m == kModeSSTV || m == kModePSK || IsDigitalGroup(m)) return 3;
  // A mode outside the four groups gets 1000 plus its number, clear of the codes 0 to 3.
  return Solo(m);
}

bool MatchNiigata2400(const CQsoData& s, const DupeQuery& q, const DupeSettings&) {
  if (!SameBandCall(s, q)) return false;
  // Equal modes are demanded on this one band; on the others band and call suffice, whatever the
  // dupe mode.
  return q.band != kBand2400 || s.GetMode() == q.mode;
}

int ExactGroup(ModeCode m) { return Solo(m); }

// RTTY and PSK get different codes here, so they do not make each other dupes.
int DigitalExactGroup(ModeCode m) {
  if (IsCw(m)) return 0;
  if (IsPhoneMode(m)) return 1;
  return Solo(m);
}

// New CW meets CW or digital; phone meets phone or digital; RTTY, ATV, SSTV, PSK and the
// digital group meet one another.
bool MatchJa9Vu(const CQsoData& s, const DupeQuery& q, const DupeSettings&) {
  if (!SameBandCall(s, q)) return false;
  const ModeCode sm = s.GetMode();
  const ModeCode nm = q.mode;
  auto dataLike = [](ModeCode m) {
    return m == kModeRTTY || m == kModeATV || m == kModeSSTV || m == kModePSK || IsDigitalGroup(m);
  };
  // The new mode picks the test, so order matters: new CW meets a stored digital QSO, but a new
  // digital QSO does not meet stored CW.
  if (IsCw(nm)) return IsCw(sm) || IsDigitalGroup(sm);
  if (IsPhoneMode(nm)) return IsPhoneMode(sm) || IsDigitalGroup(sm);
  if (dataLike(nm)) return dataLike(sm);
  return sm == nm;
}

// Two bytes of a grid square starting at `at` (NUL past the end or after a NUL).
std::array<char, 2> GridHead(std::string_view exchange, std::size_t at) {
  std::array<char, 2> out{0, 0};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::size_t k = at + i;
    // Missing characters stay NUL, so two exchanges that both end before the grid compare as
    // equal.
    if (k >= exchange.size() || exchange[k] == '\0') break;
    out[i] = exchange[k];
  }
  return out;
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool MatchToecGrid(const CQsoData& s, const DupeQuery& q, const DupeSettings&) {
  if (!SameBandCall(s, q)) return false;
  const std::string_view call = q.call.substr(0, q.call.find('\0'));
  // The grid matters only when the typed call ends in /M or /MM; a suffix on the stored call alone
  // does not bring it in.
  if (!EndsWith(call, "/MM") && !EndsWith(call, "/M")) return true;
  const std::string_view storedRcvd(s.GetRcvd());
  // Each side skips the report length of its own mode. With a length of 3, "599JO65" gives "JO".
  return GridHead(storedRcvd, ExchangeReportLength(static_cast<std::int16_t>(s.GetMode()))) ==
         GridHead(q.rcvd, ExchangeReportLength(static_cast<std::int16_t>(q.mode)));
}

int TokaiGroup(ModeCode m) {
  if (IsCw(m)) return 0;
  if (m == kModeSSB || m == kModeFM || m == kModeAM || m == kModeC4FM) return 1;
  // D-STAR stands apart from the voice modes of group 1, to which C4FM belongs.
  if (m == kModeDSTAR) return 2;
  if (m == kModeATV) return 3;
  if (m == kModeRTTY || m == kModeSSTV || m == kModePSK || IsDigitalGroup(m)) return 4;
  return Solo(m);
}

bool MatchIburiHidaka(const CQsoData& s, const DupeQuery& q, const DupeSettings&) {
  if (!SameBandCall(s, q)) return false;
  const std::string_view stored(s.GetCall());
  const std::string_view typed = q.call.substr(0, q.call.find('\0'));
  if (stored == typed) return true;
  // Different spellings of one station can be kept apart only when both calls give area "8";
  // otherwise they are dupes.
  if (JaCallAreaWith7K(stored) != "8" || JaCallAreaWith7K(typed) != "8") return true;
  std::string scratch;
  return CopyCallFindSlash(scratch, stored) == CopyCallFindSlash(scratch, typed);
}

// New CW meets only CW and new PSK only PSK, while other new modes meet everything. SSB after CW
// is thus a dupe, CW after SSB is not.
bool MatchYearEnd(const CQsoData& s, const DupeQuery& q, const DupeSettings&) {
  if (!SameBandCall(s, q)) return false;
  if (q.mode == kModeCW) return s.GetMode() == kModeCW;
  if (q.mode == kModePSK) return s.GetMode() == kModePSK;
  return true;
}

bool MatchQrpOld(const CQsoData& s, const DupeQuery& q, const DupeSettings&) {
  // CW is kept apart whatever the dupe mode, and the day is the UTC date, where MatchNewcomer
  // takes the local one.
  return s.GetBand() == q.band && SameCall(s, q) && SameCwClass(s.GetMode(), q.mode) &&
         IsSameUtcDay(s.GetTime(), q.time) == 0;
}

// The number just before "bps" in a remark text, 0 when there is none.
double RemarkSpeed(std::string_view remarks) {
  const std::size_t at = remarks.find("bps");
  if (at == std::string_view::npos) return 0;
  std::size_t begin = at;
  // Collects digits and points backwards from the first "bps": "PSK 63bps" gives 63, but "63 bps"
  // gives 0 because the blank stops it at once.
  while (begin > 0 && ((remarks[begin - 1] >= '0' && remarks[begin - 1] <= '9') || remarks[begin - 1] == '.'))
    --begin;
  if (begin == at) return 0;
  return std::strtod(std::string(remarks.substr(begin, at - begin)).c_str(), nullptr);
}

// A speed of 0, as from remarks that name none, counts as 31.25.
double PskSpeed(double bps) { return bps < 0.1 ? 31.25 : bps; }

bool MatchRussianPsk(const CQsoData& s, const DupeQuery& q, const DupeSettings& st) {
  if (!SameBandCall(s, q) || s.GetMode() != q.mode) return false;
  if (q.mode != kModePSK) return true;
  // The tolerance lets a remark of "31bps" match 31.25, while 63 is too far away.
  return std::fabs(PskSpeed(RemarkSpeed(s.GetRemarks())) - PskSpeed(st.digiSpeed)) < 1.0;
}

// New CW meets CW or digital; phone phone or digital; RTTY RTTY or digital; ATV, SSTV, PSK
// and the digital group meet one another.
bool MatchHawaii(const CQsoData& s, const DupeQuery& q, const DupeSettings&) {
  if (!SameBandCall(s, q)) return false;
  const ModeCode sm = s.GetMode();
  const ModeCode nm = q.mode;
  auto imageLike = [](ModeCode m) {
    return m == kModeATV || m == kModeSSTV || m == kModePSK || IsDigitalGroup(m);
  };
  if (IsCw(nm)) return IsCw(sm) || IsDigitalGroup(sm);
  if (IsPhoneMode(nm)) return IsPhoneMode(sm) || IsDigitalGroup(sm);
  // New RTTY meets stored digital, but not the reverse: imageLike leaves RTTY out, so a new
  // digital QSO does not meet stored RTTY.
  if (nm == kModeRTTY) return sm == kModeRTTY || IsDigitalGroup(sm);
  if (imageLike(nm)) return imageLike(sm);
  return sm == nm;
}

// AM borrows the code of SSB, so these two meet; any other mode meets only itself.
int UecGroup(ModeCode m) { return m == kModeAM ? Solo(kModeSSB) : Solo(m); }

bool MatchNewcomer(const CQsoData& s, const DupeQuery& q, const DupeSettings&) {
  return DefaultMatch(s, q) && IsSameLocalDay(s.GetTime(), q.time) == 0;
}

// The default row must stay first, as it serves contests that no row lists. A number listed twice
// would go to the later row, and each must be below kContestCount, since it is used as an array
// index unchecked.
std::vector<DupeRuleRow> MakeRows() {
  return {
      {DupeRule::Default, "default", MatchDefault, {}},
      {DupeRule::UserOptions, "user options", MatchUserOptions, {0, 14, 16}},
      {DupeRule::Hiroshima, "Hiroshima WAS", GroupMatch<HiroshimaGroup>, {20}},
      {DupeRule::Niigata2400, "Niigata 2400", MatchNiigata2400, {35}},
      {DupeRule::ExactMode, "exact mode", GroupMatch<ExactGroup>, {50, 198, 218, 224, 233, 239, 249}},
      {DupeRule::DigitalExact, "CW, phone, exact digital", GroupMatch<DigitalExactGroup>,
       {55, 75, 151, 176, 182, 185, 187, 243}},
      {DupeRule::Ja9Vu, "JA9 VU", MatchJa9Vu, {60, 173}},
      {DupeRule::ToecGrid, "TOEC grid", MatchToecGrid, {63}},
      {DupeRule::TokaiMarathon, "Tokai marathon", GroupMatch<TokaiGroup>, {70, 116}},
      {DupeRule::IburiHidaka, "Iburi Hidaka", MatchIburiHidaka, {105}},
      {DupeRule::YearEnd, "year end", MatchYearEnd, {121}},
      {DupeRule::QrpOld, "QRP old rules", MatchQrpOld, {122}},
      {DupeRule::RussianPsk, "Russian PSK", MatchRussianPsk, {181}},
      {DupeRule::Hawaii, "Hawaii QSO party", MatchHawaii, {188}},
      {DupeRule::Uec, "UEC VUS", GroupMatch<UecGroup>, {246}},
      {DupeRule::Newcomer, "Newcomer party", MatchNewcomer, {250}},
  };
}

// byContest holds pointers into rows, so rows must be declared first and not change size
// afterwards; a copied table would still point into the rows of its source.
struct RuleTable {
  std::vector<DupeRuleRow> rows = MakeRows();
  std::array<const DupeRuleRow*, kContestCount> byContest{};
  RuleTable() {
    byContest.fill(&rows.front());
    for (const DupeRuleRow& row : rows)
      for (int c : row.contests) byContest[static_cast<std::size_t>(c)] = &row;
  }
};

const RuleTable& Table() {
  // Built on the first call and kept to the end of the program, so the references handed out below
  // stay valid.
  static const RuleTable table;
  return table;
}

}  // namespace

const std::vector<DupeRuleRow>& DupeRuleRows() { return Table().rows; }

const DupeRuleRow& DupeRuleForContest(int contest) {
  const RuleTable& t = Table();
  // A number outside the table, negative ones included, gets the default rule instead of an error.
  if (contest < 0 || contest >= static_cast<int>(t.byContest.size())) return t.rows.front();
  return *t.byContest[static_cast<std::size_t>(contest)];
}

}  // namespace qbx
