/*
 * Decides whether an exchange stored for a call can go into a contest's received box, and in what
 * form. NormalizeExchange finds the contest's rule in a table built once on first use, clips the
 * text, makes a second copy without the power letter, and switches on the rule's kind; the list,
 * Tokyo, Saitama and similar kinds go on to helpers that search list files through the shared
 * Lookup. PredictExchangeFromPartial runs this over a call's database entries until one is
 * accepted, and AutoFillExchangeFromPck hands the result to the box. A return of 1 can come with
 * an empty text, so callers must test the return value and not the text.
 */
#include "dupe/ExchangeNormalize.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "contest/CallArea.h"
#include "app/ContestIds.h"
#include "contest/EntityCodes.h"
#include "contest/ExchangeAutoFill.h"
#include "contest/StateTables.h"
#include "contest/TextChecks.h"
#include "dupe/ExchangeListLookups.h"
#include "dupe/ExchangePrediction.h"
#include "dupe/KcjConvTable.h"
#include "platform/AsciiChars.h"
#include "platform/Cp932.h"
#include "ports/EntityInfo.h"

namespace qbx {
namespace {

using K = NormalizeKind;
using C = ListCondition;
using L = ListLookupKind;

// Limit in bytes, applied to the incoming exchange, to the cut copy and to the finished box.
constexpr std::size_t kNormalizedTextMax = 29;

// Empty text is refused here, so a digits or letters condition also promises at least one
// character.
bool Digits(std::string_view t) { return !t.empty() && IsAllDigits(t) == 1; }
bool Letters(std::string_view t) { return !t.empty() && IsAllLetters(t) == 1; }
// The copy gives atoi the terminator a string_view lacks. Text that does not start with a number
// gives 0, which is no JA area number.
int LeadingNumber(std::string_view t) { return std::atoi(std::string(t).c_str()); }

// Pads to two digits but does not shorten: 5 gives "05" and 101 stays "101".
std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

NormalizeRule Rule(K kind) {
  NormalizeRule r;
  r.kind = kind;
  return r;
}
// The rule keeps the file pointer and does not copy the name, so pass a string literal or other
// text that outlives the table.
NormalizeRule ListRule(const char* file, C condition, L lookup, std::vector<std::string> entities = {}) {
  NormalizeRule r;
  r.kind = K::List;
  r.file = file;
  r.condition = condition;
  r.lookup = lookup;
  r.entities = std::move(entities);
  return r;
}
// shortCodes lets PrefectureRun accept up to three digits as typed, without comparing them with
// the call area.
NormalizeRule PrefectureRule(const char* prefecture, const char* file, bool shortCodes) {
  NormalizeRule r;
  r.kind = K::Prefecture;
  r.prefecture = prefecture;
  r.file = file;
  r.shortCodes = shortCodes;
  return r;
}
NormalizeRule KcjRule(const char* file, L lookup) {
  NormalizeRule r;
  r.kind = K::Kcj;
  r.file = file;
  r.lookup = lookup;
  return r;
}

// A contest is added by putting its number in one group; the loops at the end collect the numbers
// left over. If a number stood in two groups, FindNormalizeRule would use the later one.
std::vector<NormalizeRuleGroup> BuildTable() {
  std::vector<NormalizeRuleGroup> t = {
      {{1, 3, 116, 121, 124, 148, 167, 195, 211}, Rule(K::JaArea)},
      {{2, 64}, Rule(K::JaAreaOrCity)},
      {{4, 5, 35, 50, 106, 138, 157, 246}, Rule(K::CityCode)},
      {{220}, Rule(K::Asahikawa)},
      {{12}, Rule(K::LocalCode)},
      {{7, 91, 98, 168, 170}, Rule(K::CqZone)},
      {{17}, Rule(K::CqZoneNotJa)},
      {{37}, Rule(K::IaruZone)},
      {{9, 133}, Rule(K::UsCanadaState)},
      {{18}, Rule(K::NorthAmericaState)},
      {{78}, Rule(K::StateLong)},
      {{96}, Rule(K::WwRtty)},
      {{123}, Rule(K::Cq160)},
      {{145}, Rule(K::Iota)},
      {{183}, Rule(K::Letters6)},
      {{192}, Rule(K::Letters2To3)},
      {{69}, Rule(K::Letters)},
      {{63, 93, 165, 184, 187, 194, 212, 219, 225, 227, 232, 243, 245, 247, 251}, Rule(K::Grid)},
      {{114, 248}, Rule(K::Jlrs)},
      {{254}, Rule(K::JlrsParty)},
      // List files.
      {{6}, ListRule("ALLJA8.md", C::CutDigits, L::Pairs)},
      {{153}, ListRule("ALLJA813.md", C::CutDigits, L::Pairs)},
      {{231}, ListRule("ALLJA823.md", C::CutDigits, L::Pairs)},
      {{20}, ListRule("hiroshima.md", C::CutDigitsOrGrid, L::Pairs)},
      {{22}, ListRule("osaka.md", C::CutDigits, L::Pairs)},
      {{31}, ListRule("静岡県市町村.md", C::Cut, L::Pairs)},
      {{33, 186}, ListRule("kanagawa.md", C::CutDigits, L::Pairs)},
      {{41}, ListRule("関西VHF.md", C::CutDigits, L::Pairs)},
      {{42}, ListRule("都府県支庁.md", C::CutDigitsClub, L::Pairs)},
      {{101, 191}, ListRule("山梨.md", C::CutDigits, L::Pairs)},
      {{105}, ListRule("胆振日高.md", C::CutDigits, L::Pairs)},
      {{109, 110}, ListRule("chiba.md", C::CutDigits, L::Pairs)},
      {{111}, ListRule("NTT.md", C::Digits, L::Pairs)},
      {{113, 203}, ListRule("横浜.md", C::ShortDigits, L::Pairs)},
      {{130}, ListRule("宮崎.md", C::CutDigitsLong, L::Pairs)},
      {{131}, ListRule("宮崎.md", C::CutDigits, L::Pairs)},
      {{134, 135, 202}, ListRule("山口.md", C::CutDigits, L::Pairs)},
      {{142}, ListRule("JIDX_DX.md", C::CutDigits, L::Pairs)},
      {{173}, ListRule("JA9VU.md", C::CutDigits, L::Pairs)},
      {{40}, ListRule("RAC_1.md", C::Entity, L::Pairs, {"VE", "CY9", "CY0"})},
      {{47, 214}, ListRule("HADX.md", C::Entity, L::Pairs, {"HA"})},
      {{48, 156, 177}, ListRule("SPDX.md", C::Entity, L::Pairs, {"SP"})},
      {{49}, ListRule("HB9.md", C::Entity, L::Pairs, {"HB", "HB0"})},
      {{210}, ListRule("HB9.md", C::Entity, L::Pairs, {"HB"})},
      {{79}, ListRule("HOLYLAND.md", C::Entity, L::Pairs, {"4X"})},
      {{88}, ListRule("mexico.md", C::Entity, L::Pairs, {"XE"})},
      {{144}, ListRule("portugal.md", C::Entity, L::Pairs, {"CT", "CU", "CT3"})},
      {{155, 207, 215}, ListRule("WAPC.md", C::Entity, L::Pairs, {"BY", "BV", "VR", "XX9", "BS7", "BV9P"})},
      {{166}, ListRule("OKOM.md", C::Entity, L::Pairs, {"OK", "OM"})},
      {{178}, ListRule("EPC_UR.md", C::Entity, L::Pairs, {"UR"})},
      {{208}, ListRule("YUDX.md", C::Entity, L::Pairs, {"YU"})},
      {{81, 190}, ListRule("DUTCH.md", C::Letters, L::Pairs)},
      {{163}, ListRule("PMC.md", C::Letters, L::Pairs)},
      // EUDX.md holds region codes as words of its lines, not as pairs.
      {{230}, ListRule("EUDX.md", C::Exactly4, L::Words)},
      {{234}, ListRule("CROATIA.md", C::NotLetters, L::Pairs)},
      {{55}, ListRule("ARI.md", C::EntityLetters, L::Words, {"I", "IS"})},
      {{56}, ListRule("YODX.md", C::EntityLetters, L::Words, {"YO"})},
      {{80}, ListRule("UBA.md", C::Entity, L::Words, {"ON"})},
      {{129}, ListRule("UNDX.md", C::Entity, L::Words, {"UN"})},
      {{161, 169}, ListRule("spain.md", C::Entity, L::Words, {"EA", "EA6", "EA8", "EA9"})},
      {{209}, ListRule("SPDXRTTY.md", C::Entity, L::Words, {"SP"})},
      {{67}, ListRule("RSGB.md", C::Letters, L::Words)},
      {{71}, ListRule("OKOM.md", C::Letters, L::Words)},
      {{72}, ListRule("LZDX.md", C::Letters, L::Words)},
      {{147}, ListRule("ukrtty.md", C::Letters, L::Words)},
      {{176, 181, 238}, ListRule("RussiaDigi.md", C::Letters, L::Words)},
      {{236}, ListRule("URCDX_RTTY.md", C::NotLetters, L::Words)},
      {{43, 146}, ListRule("Russia.md", C::Letters, L::FirstWords)},
      {{75, 182}, ListRule("URDX.md", C::Entity, L::FirstWords, {"UR"})},
      {{188}, ListRule("hawaii.md", C::Entity, L::FirstWords, {"KH6", "KH7"})},
      {{189}, ListRule("UKEI.md", C::BritishIsles, L::FirstWords)},
      {{197}, ListRule("UBAclub.md", C::Entity, L::FirstWords, {"ON"})},
      {{213}, ListRule("ARRL160m.md", C::Letters, L::FirstWords)},
      {{244}, ListRule("BC_QSOP.md", C::Entity, L::FirstWords, {"VE"})},
      {{118}, ListRule("VK_shire.md", C::None, L::FirstWordsWildcard)},
      // Special rules.
      {{13, 120}, Rule(K::Tokyo)},
      {{152, 216, 217}, Rule(K::Ja0)},
      {{139, 159}, PrefectureRule("23", "23jccg.md", true)},
      {{140}, PrefectureRule("46", "46jccg.md", false)},
      {{218}, PrefectureRule("44", "44jccg.md", false)},
      {{229}, PrefectureRule("03", "IWATEwinter.md", false)},
      {{240}, Rule(K::Saitama)},
      {{14}, Rule(K::UserList)},
      {{16}, Rule(K::UserPoints)},
      {{25}, KcjRule("kcwa.md", L::Pairs)},
      {{57}, KcjRule("kcj.md", L::Triples)},
      {{221}, KcjRule("kcj21.md", L::Triples)},
  };
  // Every other contest is always usable and adds nothing.
  std::vector<bool> taken(kContestCount, false);
  // The bounds test protects the index into taken, which has one element per contest number.
  for (const NormalizeRuleGroup& g : t)
    for (int c : g.contests)
      if (c >= 0 && c < kContestCount) taken[c] = true;
  // Gives the remaining contests a rule of their own, so the table covers 1 to kContestCount - 1.
  // Contest 0 is left out and has no rule.
  NormalizeRuleGroup rest{{}, Rule(K::Empty)};
  for (int c = 1; c < kContestCount; ++c)
    if (!taken[c]) rest.contests.push_back(c);
  t.push_back(std::move(rest));
  return t;
}

// Bundles the context with the call for the helpers. It holds a reference and a view, so it must
// not outlive the NormalizeExchange call that made it.
struct Lookup {
  const NormalizeContext& c;
  std::string_view call;

  // Without an entity lookup the prefix is empty. That matches none of the rules' entity lists, so
  // those rules refuse, while CqZoneNotJa treats the station as one from outside Japan. WwRtty
  // passes a fold of 0, the other callers 1.
  std::string EntityPrefix(int fold) const {
    if (!c.entities) return {};
    EntityInfo info;
    c.entities->LookupEntity(call, fold, info);
    return info.prefix;
  }
  std::string Area() const { return JaCallAreaWith7K(call); }
  int AreaNumber(std::string_view text) const { return JaAreaNumberFromExchange(c.kcj, text, call); }
  // The area number as "%02d" when it is a JA area number; "10007" is "48".
  int AreaResult(const std::string& cut, std::string& out) const {
    // For "1205" from call area 1 the first two digits give 12, which lies in that area's range,
    // and out becomes "12". From area 2 the same text gives 99 and is refused with out untouched.
    const int n = AreaNumber(cut);
    if (n == 99 || !IsJaAreaNumber(n)) return 0;
    // From call area 1 "10007" has passed the test above as 10 and would otherwise come out as
    // "10".
    out = cut == "10007" ? std::string("48") : TwoDigits(n);
    return 1;
  }
  int Pairs(const char* file, std::string_view text, std::string& out) const {
    return FindCodeInListFile(c.programFolder, file, text, out, 0);
  }
};

// The length is tested first, so at most two digits are converted. The text is kept as typed: "05"
// stays "05", while "0" and "41" are refused.
int CqZoneText(std::string_view text, std::string& out) {
  if (text.size() >= 3 || !Digits(text)) return 0;
  const int n = LeadingNumber(text);
  if (n < 1 || n > 40) return 0;
  out = std::string(text);
  return 1;
}

// Both the cut and the uncut text arrive here; the caller has already chosen which one the
// condition asks for.
int ListLookupRun(const NormalizeContext& c, const NormalizeRule& r, std::string_view text, std::string& out) {
  switch (r.lookup) {
    case L::Pairs: return FindCodeInListFile(c.programFolder, r.file, text, out, 0);
    case L::Triples: return FindCodeInPointsFile(c.programFolder, r.file, text, out, 0);
    case L::Words: return FindWordInFile(c.programFolder, r.file, text, out);
    case L::FirstWords: return FindFirstWordInFile(c.programFolder, r.file, text, out);
    case L::FirstWordsWildcard: return FindFirstWordWildcard(c.programFolder, r.file, text, out);
  }
  return 0;
}

// The condition decides which form is searched. Under CutDigits "1234H" is looked up as "1234",
// while Digits refuses it because the letter is still there.
int ListRuleRun(const Lookup& k, const NormalizeRule& r, std::string_view text, std::string& out) {
  const std::string cut = CutPowerLetter(text);
  // Kept as a lambda so that the entity lookup runs only for the conditions that name entities.
  auto entityIn = [&] {
    const std::string prefix = k.EntityPrefix(1);
    return std::find(r.entities.begin(), r.entities.end(), prefix) != r.entities.end();
  };
  switch (r.condition) {
    case C::CutDigits:
      return Digits(cut) ? ListLookupRun(k.c, r, cut, out) : 0;
    case C::Cut:
      return ListLookupRun(k.c, r, cut, out);
    case C::Digits:
      return Digits(text) ? ListLookupRun(k.c, r, text, out) : 0;
    case C::ShortDigits:
      // The length is that of the uncut text, so "12H" fails on both tests.
      return text.size() <= 2 && Digits(text) ? ListLookupRun(k.c, r, text, out) : 0;
    case C::CutDigitsLong:
      return cut.size() > 3 && Digits(cut) ? ListLookupRun(k.c, r, cut, out) : 0;
    case C::CutDigitsOrGrid:
      // A digit code missing from the file is refused at once; the grid test is reached only by
      // text that is not all digits after the cut.
      if (Digits(cut)) return ListLookupRun(k.c, r, cut, out);
      if (IsGridLocator4(text) == 1) {
        out = std::string(text);
        return 1;
      }
      return 0;
    case C::CutDigitsClub:
      // The "C" is added only to a code the file confirmed, and the longer text is clipped again.
      if (!Digits(cut) || ListLookupRun(k.c, r, cut, out) != 1) return 0;
      out = CutCp932(out + "C", kNormalizedTextMax);
      return 1;
    case C::Entity:
      return entityIn() ? ListLookupRun(k.c, r, text, out) : 0;
    case C::EntityLetters:
      return entityIn() && Letters(text) ? ListLookupRun(k.c, r, text, out) : 0;
    case C::BritishIsles:
      return IsBritishIslesEntity(k.EntityPrefix(1)) == 1 ? ListLookupRun(k.c, r, text, out) : 0;
    case C::Letters:
      return Letters(text) ? ListLookupRun(k.c, r, text, out) : 0;
    case C::Exactly4:
      return text.size() == 4 ? ListLookupRun(k.c, r, text, out) : 0;
    case C::NotLetters:
      return !Letters(text) ? ListLookupRun(k.c, r, text, out) : 0;
    case C::None:
      return ListLookupRun(k.c, r, text, out);
  }
  return 0;
}

// Matched against the whole exchange, because here the last letter is part of the district code
// and not a power letter.
struct TokyoLetter {
  const char* exchange;
  const char* result;
};
constexpr TokyoLetter kTokyoLetters[] = {
    {"10002C", "202"}, {"10002D", "203"}, {"10002E", "201"}, {"10002F", "204"},
    {"10004A", "401"}, {"10004B", "402"}, {"10004C", "403"}, {"10004D", "404"},
    {"10005A", "411"}, {"10005B", "412"}, {"10006A", "421"}, {"10006B", "422"},
};
// Used when no lettered row fits, for a code sent plain or with another letter.
struct TokyoDefault {
  const char* cut;
  const char* result;
};
constexpr TokyoDefault kTokyoDefaults[] = {
    {"10002", "20"}, {"10004", "40"}, {"10005", "41"}, {"10006", "42"}, {"10007", "431"},
};

// The steps run from the most specific to the most general, and the first that fits decides.
// Moving the area number step up would turn Tokyo codes into 10, which the end of this function
// refuses.
int TokyoRule(const Lookup& k, std::string_view text, std::string& out) {
  const std::string cut = CutPowerLetter(text);
  const std::string area = k.Area();
  // A station of call area 8 gives "01" whatever it sent, so this must come before any look at the
  // text.
  if (area == "8") {
    out = "01";
    return 1;
  }
  // A miss in the file is final for these short codes; they do not go on to the area number.
  if (cut.size() == 2) return k.Pairs("tokyo.md", cut, out);
  if (cut.size() == 3 && area == "1" && cut[0] >= '0' && cut[0] <= '4') return k.Pairs("tokyo.md", cut, out);
  if (area == "1" && cut.starts_with("10")) {
    // Keeps the last three characters: "1012" gives "012" and "100105" gives "105". "1001" would
    // give "001" and is written as "1".
    if (cut.size() == 4 || cut.size() == 6) {
      out = cut.substr(cut.size() - 3);
      if (out == "001") out = "1";
      return 1;
    }
    if (cut.size() == 5) {
      // The cut copy has lost the letter the first table needs, so the text is taken again.
      // "10002C" gives "202"; "10002H" is in no lettered row and gives "20" through its cut form
      // "10002".
      const std::string whole = CutCp932(std::string(text), kNormalizedTextMax);
      for (const TokyoLetter& t : kTokyoLetters) {
        if (whole == t.exchange) {
          out = t.result;
          return 1;
        }
      }
      for (const TokyoDefault& t : kTokyoDefaults) {
        if (cut == t.cut) {
          out = t.result;
          return 1;
        }
      }
    }
  }
  const int n = k.AreaNumber(cut);
  // Five-digit codes beginning "10" that neither table holds arrive here as 10 and are refused, as
  // a bare 10 does not name a district. "1205" from call area 1 passes as "12".
  if (n == 99 || !IsJaAreaNumber(n) || n == 10) return 0;
  out = TwoDigits(n);
  return 1;
}

int Ja0Rule(const Lookup& k, std::string_view text, std::string& out) {
  const std::string cut = CutPowerLetter(text);
  if (!Digits(cut)) return 0;
  // Codes inside 08 and 09 must be known to the list file, whichever contest of this rule is
  // running.
  if (cut.size() > 3 && (cut.starts_with("08") || cut.starts_with("09"))) return k.Pairs("ja0vhf.md", cut, out);
  // Only this contest also takes stations from elsewhere; in the others the exchange is refused
  // here.
  if (k.c.contest != kContestJa0VhfInside) return 0;
  if (k.AreaResult(cut, out) != 1) return 0;
  // A bare 08 or 09 lacks the longer code wanted above. out is already filled at this point, so
  // the return value alone tells that it was refused.
  return out == "08" || out == "09" ? 0 : 1;
}

// Stations inside the prefecture must give a full code found in the file, those outside it count
// by prefecture number. With "46", "4601" is looked up, "4001" from call area 6 gives "40", and a
// plain "46" is refused.
int PrefectureRun(const Lookup& k, const NormalizeRule& r, std::string_view text, std::string& out) {
  const std::string cut = CutPowerLetter(text);
  if (!Digits(cut)) return 0;
  const std::string_view pp = r.prefecture;
  if (cut.size() > 3 && cut.starts_with(pp)) return k.Pairs(r.file, cut, out);
  // With "23" the text "12" is kept as typed from any call area, while "23" and "230" are refused
  // for lacking the full code. Codes of four or more digits go on to the area number.
  if (r.shortCodes && cut.size() <= 3) {
    if (cut.starts_with(pp) || !IsJaAreaNumber(LeadingNumber(cut))) return 0;
    out = cut;
    return 1;
  }
  if (k.AreaResult(cut, out) != 1) return 0;
  return out == pp ? 0 : 1;
}

// Works on the uncut text because a last letter may name a district; the power letter is cut only
// on the paths where it cannot.
int SaitamaRule(const Lookup& k, std::string_view text, std::string& out) {
  const std::string whole = CutCp932(std::string(text), kNormalizedTextMax);
  if (whole.size() > 3 && whole.starts_with("13")) {
    if (Digits(whole)) {
      // Five digits are accepted without a file lookup; other all-digit lengths must be in the
      // file.
      if (whole.size() == 5) {
        out = whole;
        return 1;
      }
      return k.Pairs("Saitama.md", whole, out);
    }
    // A to J are read as district letters, so a combination missing from the table, such as
    // "13001A", is refused and not searched without its letter. "13001P" goes to the next line and
    // is searched as "13001".
    if (whole.size() == 6 && whole[5] >= 'A' && whole[5] <= 'J') return SaitamaLetterCode(whole, out);
    return k.Pairs("Saitama.md", CutPowerLetter(whole), out);
  }
  return k.AreaResult(CutPowerLetter(whole), out);
}

// The first two characters choose the path: letters are taken as a finished code and checked in
// the file, anything else is converted from the number and the station's entity.
int KcjRun(const Lookup& k, const NormalizeRule& r, std::string_view text, std::string& out) {
  const std::string_view two = text.substr(0, std::min<std::size_t>(2, text.size()));
  if (Letters(two)) {
    return r.lookup == L::Triples ? FindCodeInPointsFile(k.c.programFolder, r.file, two, out, 0)
                                  : FindCodeInListFile(k.c.programFolder, r.file, two, out, 0);
  }
  if (!k.c.kcj || !k.c.entities) return 0;
  // The conversion table is loaded on first need, because PredictExchangeFromEntity takes it as
  // const and cannot load it itself. A failed load refuses the exchange.
  if (!k.c.kcj->Loaded() && k.c.kcj->LoadKcjConvTable() != 1) return 0;
  return PredictExchangeFromEntity(*k.c.entities, *k.c.kcj, k.c.contest, k.call, text, out);
}

}  // namespace

// Built on the first call and unchanged afterwards, so FindNormalizeRule can keep pointers into
// it.
const std::vector<NormalizeRuleGroup>& NormalizeRuleTable() {
  static const std::vector<NormalizeRuleGroup> table = BuildTable();
  return table;
}

// Turns the groups into an array indexed by contest number, so a lookup does not walk the table.
const NormalizeRule* FindNormalizeRule(int contest) {
  static const std::vector<const NormalizeRule*> byContest = [] {
    std::vector<const NormalizeRule*> v(kContestCount, nullptr);
    for (const NormalizeRuleGroup& g : NormalizeRuleTable())
      for (int c : g.contests)
        if (c > 0 && c < kContestCount) v[c] = &g.rule;
    return v;
  }();
  return contest > 0 && contest < kContestCount ? byContest[contest] : nullptr;
}

// 1 is left out because call area 8 is numbered 101 to 114 instead.
bool IsJaAreaNumber(int number) { return (number >= 101 && number <= 114) || (number >= 2 && number <= 50); }

// Takes off one letter at most, and only behind a digit: "1205H" gives "1205", while "AB", "12HH"
// and a lower-case letter stay as they are.
std::string CutPowerLetter(std::string_view exchange) {
  std::string cut = CutCp932(std::string(exchange), kNormalizedTextMax);
  const std::size_t n = cut.size();
  if (n >= 2 && cut[n - 1] >= 'A' && cut[n - 1] <= 'Z' && IsAsciiDigit(cut[n - 2])) cut.pop_back();
  return cut;
}

// First reduces a city code of four to six characters to an area number, then checks that number
// against the call area. length is reset along with n, since the later tests concern the reduced
// number and no longer the text.
int JaAreaNumberFromExchange(KcjConvTable* kcj, std::string_view text, std::string_view call) {
  int n = LeadingNumber(text);
  const std::string area = JaCallAreaWith7K(call);
  std::size_t length = text.size();
  if (length >= 4 && length <= 6) {
    if (area != "8") {
      n = LeadingNumber(text.substr(0, 2));
      length = 2;
    } else {
      if (!kcj) return n;
      // The Hokkaido list is built on first need and used by later calls.
      if (!kcj->HokkaidoBuilt() && kcj->BuildKcjHokkaidoList() != 1) return n;
      n = kcj->LookupKcjHokkaidoNumber(text);
      length = 3;
    }
  }
  // Three-digit numbers belong to call area 8 alone; from other areas they count as a mismatch.
  if (length == 3) return area == "8" && n >= 101 && n <= 114 ? n : 99;
  // Other lengths pass without a check of the call area, so "5" gives 5 from any station. The
  // caller still has to apply IsJaAreaNumber.
  if (length != 2) return n;
  struct Range {
    const char* area;
    int low, high;
  };
  // Call area 8 has no row, so a two-digit number from there ends in 99.
  static constexpr Range kRanges[] = {{"1", 10, 17}, {"2", 18, 21}, {"3", 22, 27}, {"4", 31, 35}, {"5", 36, 39},
                                      {"6", 40, 47}, {"7", 2, 7},   {"9", 28, 30}, {"0", 8, 9}};
  // 48 lies outside the range of area 1 but is accepted there, matching the "48" that AreaResult
  // makes of "10007".
  if (area == "1" && n == 48) return n;
  for (const Range& r : kRanges)
    if (area == r.area) return n >= r.low && n <= r.high ? n : 99;
  return 99;
}

// The last digit cannot be computed from the letter: "13001B" ends in 2, but "13001F" ends in 4
// and "13004D" in 3. Hence a table, which also limits the letters to known districts.
int SaitamaLetterCode(std::string_view code, std::string& out) {
  static constexpr const char* kCodes[][2] = {
      {"13001B", "130012"}, {"13001F", "130014"}, {"13001G", "130015"}, {"13002F", "130026"}, {"13003A", "130031"},
      {"13004D", "130043"}, {"13004E", "130044"}, {"13006B", "130062"}, {"13006C", "130063"}, {"13006D", "130064"},
      {"13007B", "130072"}, {"13007C", "130073"}, {"13007D", "130074"}, {"13007E", "130075"}, {"13007I", "130079"},
      {"13008A", "130081"}, {"13008B", "130082"}, {"13008D", "130084"}, {"13008E", "130085"}, {"13008F", "130086"},
      {"13008G", "130087"}, {"13008I", "130089"}, {"13009C", "130093"},
  };
  for (const auto& c : kCodes) {
    if (code == c[0]) {
      out = c[1];
      return 1;
    }
  }
  out.clear();
  return 0;
}

int PredictExchangeFromPartial(const NormalizeContext& context, const PartialEntries& entries, std::string_view call,
                               std::string& box, ModeCode mode) {
  if (box.size() >= (IsPhoneMode(mode) ? 3u : 4u)) return 0;
  int index = 0;
  // The last index is passed, which is -1 for an empty list. Entries of one call must stand
  // together, because the loop walks forward from the found index and stops at the first other
  // call.
  if (FindCallInSortedList(call, entries, static_cast<int>(entries.size()) - 1, index) != 1) return 0;
  for (std::size_t i = static_cast<std::size_t>(index); i < entries.size() && entries[i].call == call; ++i) {
    std::string result;
    // A refused entry does not end the search. An accepted one may add nothing, as in contests
    // with the Empty rule; the box then keeps its text and the result is still 1.
    if (NormalizeExchange(context, entries[i].exchange, call, result) == 1) {
      box = CutCp932(box + result, kNormalizedTextMax);
      return 1;
    }
  }
  return 0;
}

int AutoFillExchangeFromPck(const NormalizeContext& context, const PartialEntries& entries, std::string_view call,
                            std::string& box, ModeCode mode) {
  if (!HoldsOnlyReport(box, mode)) return 0;
  // The prediction works on a copy, so the box changes only after success.
  std::string text = box;
  if (PredictExchangeFromPartial(context, entries, call, text, mode) != 1) return 0;
  box = text;
  return 1;
}

// out is cleared before the exchange is read, so exchange and call must not be views of the same
// string.
int NormalizeExchange(const NormalizeContext& c, std::string_view exchange, std::string_view call, std::string& out) {
  out.clear();
  if (exchange.empty()) return 0;
  const NormalizeRule* rule = FindNormalizeRule(c.contest);
  if (!rule) return 1;  // contest 0 and numbers beyond the table
  const Lookup k{c, call};
  const std::string text = CutCp932(std::string(exchange), kNormalizedTextMax);
  // Both forms are prepared here. Kinds with number codes use the cut one; zones, states, grids
  // and letter codes use the full text.
  const std::string cut = CutPowerLetter(text);
  // Stores the value and returns 1, so that a case can accept in a single expression.
  auto keep = [&](const std::string& value) {
    out = value;
    return 1;
  };
  switch (rule->kind) {
    case K::Empty:
      return 1;
    case K::JaArea:
      return Digits(cut) ? k.AreaResult(cut, out) : 0;
    case K::JaAreaOrCity:
      if (!Digits(cut)) return 0;
      // From call area 1 "1205H" gives "12" below kBand2400 and "1205" from that band upward,
      // where shorter codes are refused.
      if (c.band < kBand2400) return k.AreaResult(cut, out);
      return cut.size() > 3 ? keep(cut) : 0;
    case K::CityCode:
      return Digits(cut) && cut.size() > 3 ? keep(cut) : 0;
    case K::Asahikawa:
      if (!Digits(cut) || cut.size() < 4) return 0;
      // "120105" is shortened to "1201", while "100105" keeps all six digits.
      return keep(cut.size() == 6 && !cut.starts_with("1001") ? cut.substr(0, 4) : cut);
    case K::LocalCode:
      if (!Digits(cut)) return 0;
      if (cut.size() >= 4) return keep(cut);
      // The short number is kept as typed and, unlike under JaArea, is not compared with the call
      // area.
      return IsJaAreaNumber(LeadingNumber(cut)) ? keep(cut) : 0;
    case K::CqZone:
      return CqZoneText(text, out);
    case K::CqZoneNotJa:
      return k.EntityPrefix(1) == "JA" ? 0 : CqZoneText(text, out);
    case K::IaruZone:
      // Digits are decided by the zone range alone, even for a call ending in HQ; letters need
      // that ending.
      if (Digits(text)) {
        const int n = LeadingNumber(text);
        return n >= 1 && n <= 90 ? keep(text) : 0;
      }
      return call.ends_with("HQ") && Letters(text) ? keep(text) : 0;
    case K::UsCanadaState:
      return IsUsCanadaStateCode(text) == 1 ? keep(text) : 0;
    case K::NorthAmericaState:
      return IsNorthAmericaStateCode(text) == 1 ? keep(text) : 0;
    case K::StateLong:
      return IsStateCodeLong(text) == 1 ? keep(text) : 0;
    case K::WwRtty: {
      const std::string prefix = k.EntityPrefix(0);
      if (prefix == "K" || prefix == "VE") {
        // Both parts are required: "05MA" passes and "MA" alone does not. The first two characters
        // need only be digits; no zone range is applied to them.
        return text.size() == 4 && Digits(text.substr(0, 2)) && IsUsCanadaStateCode(text.substr(2)) == 1 ? keep(text)
                                                                                                          : 0;
      }
      return CqZoneText(text, out);
    }
    case K::Cq160: {
      const std::string prefix = k.EntityPrefix(1);
      if (prefix == "K" || prefix == "VE") return !Digits(text) && IsUsCanadaStateCode(text) == 1 ? keep(text) : 0;
      return CqZoneText(text, out);
    }
    case K::Iota: {
      static constexpr const char* kContinents[] = {"AS", "AF", "EU", "NA", "SA", "OC"};
      // The length test must come before text[3] is read. That position holds a digit both in
      // "AS007" and in "AS-007", so either spelling passes.
      if (Digits(text) || text.size() < 4 || !IsAsciiDigit(text[3])) return 0;
      for (const char* cont : kContinents)
        if (text.starts_with(cont)) return keep(text);
      return 0;
    }
    case K::Letters6:
      return Letters(text) && text.size() == 6 ? keep(text) : 0;
    case K::Letters2To3:
      return Letters(text) && text.size() >= 2 && text.size() <= 3 ? keep(text) : 0;
    case K::Letters:
      return Letters(text) ? keep(text) : 0;
    case K::Grid:
      return IsGridLocator4(text) == 1 ? keep(text) : 0;
    case K::Jlrs:
      // The exchange is usable either way; without a leading "YL" out stays empty.
      if (text.starts_with("YL")) out = "YL";
      return 1;
    case K::JlrsParty:
      // Only the first character counts, so "YL" gives "Y"; any other start is accepted with an
      // empty out.
      if (text[0] == 'Y') out = "Y";
      if (text[0] == 'M') out = "M";
      return 1;
    case K::List:
      return ListRuleRun(k, *rule, text, out);
    case K::Tokyo:
      return TokyoRule(k, text, out);
    case K::Ja0:
      return Ja0Rule(k, text, out);
    case K::Prefecture:
      return PrefectureRun(k, *rule, text, out);
    case K::Saitama:
      return SaitamaRule(k, text, out);
    case K::UserList:
      // Without a user list nothing can be confirmed, so the exchange is refused. The last
      // argument is 1 here, where lookups of the program's own files pass 0.
      return !c.userListPath.empty() && FindCodeInListFile(c.programFolder, c.userListPath, cut, out, 1) == 1;
    case K::UserPoints:
      return !c.userListPath.empty() && FindCodeInPointsFile(c.programFolder, c.userListPath, cut, out, 1) == 1;
    case K::Kcj:
      return KcjRun(k, *rule, text, out);
  }
  return 0;
}

}  // namespace qbx
