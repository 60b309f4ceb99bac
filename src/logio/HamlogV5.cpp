/*
 * Turns one QSO into a line of 15 quoted, comma-separated fields. The columns are known only by
 * position, so HamlogV5Record appends them strictly in order to one string, and an unused column
 * is still written as an empty pair of quotes. The entity facts come from HamlogEntityFactsOf and
 * must be ready before the record is built. They steer the clock, code, QSL, QTH and flags
 * columns. Past data of the station is optional and competes with what the exchange gives, under
 * the priority rules in the record builder.
 */
#include "logio/HamlogV5.h"

#include <cstdio>

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "contest/QtcRemark.h"
#include "contest/TextChecks.h"
#include "logio/ExportHelpers.h"
#include "logio/HamlogDxCode.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "ports/EntityInfo.h"

namespace qbx {

namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Takes the text by value because the quotes are doubled in place. The comma is written after the
// field, so the last column of a record cannot go through here.
void Quoted(std::string& out, std::string text) {
  DoubleQuotes(text);
  out += '"';
  out += text;
  out += "\",";
}

// Without a report in the exchange the column is a fixed 59 or 599, or empty. Otherwise the report
// is the front of the exchange: "599001" gives "599", and in a phone mode "59001" gives "59".
// forceMode takes three characters even in phone.
std::string Report(const HamlogDialogValues& v, std::string_view exchange, ModeCode mode, bool noReport) {
  const bool phone = IsPhoneMode(mode);
  if (noReport) return v.add599NoRst == 1 ? (phone ? "59" : "599") : "";
  return CutCp932(exchange, v.forceMode ? 3 : (phone ? 2 : 3));
}

// List entry 0 means every mode and entry n means mode code n-1, so 3 matches mode code 2.
bool ModeIsForced(const HamlogDialogValues& v, ModeCode mode) {
  return v.forceMode && (v.forceModeList == 0 || v.forceModeList - 1 == static_cast<int>(mode));
}

// The exchange's grid square in the contests whose exchange carries one.
std::string ExchangeSquare(const CQsoData& q, int contest) {
  std::string text;
  switch (contest) {
    case kContestHiroshimaWas:
    case kContestToecWwGrid:
    case kContestDigiFest:
    case kContestFtChallenge:
      // These exchanges may carry a report before the square, so it is stripped before the square
      // is searched for.
      text = q.GetRcvd();
      StripReportFromExchange(text, q.GetMode());
      break;
    case kContestStewPerry:
    case kContestMakrothen:
    case kContestCqWwVhf:
    case kContestWwDigi:
    case kContestBataviaFt8:
    case kContestYbdxpiFt8:
    case kContestArrlIntlDigital:
    case kContestJagDigital2023To2025:
    case kContestQrpSprintDigital2025:
    case kContestCqWwVhfDigital:
    case kContestAllOkayamaFt8Ft4:
    case kContestFt4Ft8Dx:
    case kContestRsgbFt4: text = q.GetRcvd(); break;
    case kContestTaraGridDip: {
      std::string first;
      SplitExchangeWords(q.GetRcvd(), first, text);
      break;
    }
    default:
      // An empty square lets the record fall back to the locator of the past data.
      return {};
  }
  return TakeGridSquare(text);
}

std::string ExchangeForRemarks(std::string_view exchange, ModeCode mode, bool delRst) {
  std::string text(exchange);
  if (delRst) StripReportFromExchange(text, mode);
  return text;
}

}  // namespace

HamlogEntityFacts HamlogEntityFactsOf(IEntityLookup& entities, const HamlogDxCodeTable& dxCodes,
                                      std::string_view call) {
  HamlogEntityFacts facts;
  EntityInfo info;
  entities.LookupEntity(call, 0, info);
  // Class 0 counts as domestic; code and name then stay empty.
  facts.foreign = info.entityClass != 0;
  if (facts.foreign) dxCodes.LookupHamlogDxCode(info.prefix, facts.dxCode, facts.dxName);
  return facts;
}

bool IsHamlogPortable(std::string_view call) {
  std::string copy;
  if (CopyCallFindSlash(copy, call) == 0) return false;
  if (EndsWith(copy, "/QRP") || EndsWith(copy, "/QRPP")) return false;
  return copy.size() >= 6;
}

std::string HamlogBandFrequency(BandCode band, bool show18) {
  if (band == 22) return "0.136";
  std::string text = BandText(band, show18);
  // Drops the three-character unit, so "7MHz" becomes "7". The size test keeps the unsigned
  // subtraction from wrapping on a shorter text.
  text.resize(text.size() >= 3 ? text.size() - 3 : 0);
  // These bands are named in GHz while the column is in MHz: "10GHz" gives "10", then "10000".
  if (band >= 15 && band <= 21) text += "000";
  return text;
}

bool IsHamlogCodeContest(int contest, BandCode band, bool v5) {
  switch (contest) {
    case kContestZenshiZengun:
    case kContestKantoUhf:
    case kContestNiigata2400:
    case kContestGigahertz:
    case kContestAllAsahikawa: return true;
    case kContestHiroshimaWas:
    case kContestKagoshima:
    case kContestOita: return v5;
    case kContest6mAndDown:
    case kContestFieldDay: return band >= 13 && band <= 21;
    case kContest6mAndDownFieldDayOld: return band >= 12 && band <= 21;
    default: return false;
  }
}

std::string HamlogAutomaticCode(const CQsoData& q, int contest, std::size_t minLength) {
  std::string code = q.GetRcvd();
  // Must be tested before the next call, which cuts away the letters after the digits.
  const bool kj = (contest == kContestKagoshima || contest == kContestOita) && EndsWith(code, "KJ");
  CutAfterLeadingDigits(code);
  StripReportFromExchange(code, q.GetMode());
  // The year is that of local time. A stripped code "100110" from 1997 becomes "100", which a
  // minLength of 4 then clears, since the length is tested after all cuts.
  if (contest != kContestKantoUhf && LocalFields(q.GetTime()).year <= 1997 && code.size() > 2)
    code.resize(code.size() - 3);
  if (kj || code.size() < minLength) code.clear();
  return code;
}

// With cut 1, "1001H" gives "1001". A code shorter than the right-hand cut stays whole, and one of
// exactly that length becomes empty. Cut 5 turns "12A03" into "1203".
std::string HamlogNumberCode(const CQsoData& q, int cut, std::size_t leftCutAbove) {
  std::string code = q.GetRcvd();
  StripReportFromExchange(code, q.GetMode());
  if (cut >= 1 && cut <= 3) {
    const auto n = static_cast<std::size_t>(cut);
    if (code.size() >= n) code.resize(code.size() - n);
  } else if (cut == 4) {
    if (code.size() > leftCutAbove) code.erase(0, 3);
  } else if (cut == 5) {
    std::string digits;
    for (char c : code)
      if (c >= '0' && c <= '9') digits += c;
    code = digits;
  }
  return code;
}

std::string HamlogV5Record(const HamlogV5Options& o, const CQsoData& q, const HamlogEntityFacts& entity,
                           const HamlogPastFacts* pastFacts) {
  const HamlogDialogValues& v = o.dialog;
  const std::string_view remarks = q.GetRemarks();
  if (v.noQtcOnly == 1 && IsQtcOnlyRemark(remarks) == 1) return {};
  const std::string call = q.GetCall();
  const ModeCode mode = q.GetMode();
  const bool portable = IsHamlogPortable(call);
  const bool foreign = entity.foreign;
  const bool dataImport = v.dataImport == 1 && pastFacts != nullptr;
  // An empty stand-by, so that past can be read below without testing the pointer.
  static const HamlogPastFacts kNone;
  const HamlogPastFacts& past = dataImport ? *pastFacts : kNone;
  // Guards the past values tied to a place (code, locator, QTH), which may not hold while the
  // station is portable. The name is not guarded.
  const bool pastUsable = !portable || o.rules.noMove == 0;
  std::string r;
  r.reserve(128);

  // 1 call, 2 date, 3 time.
  Quoted(r, call);
  // One flag picks both the clock and the U or J suffix, so the two cannot disagree.
  const bool utc = v.timeSel == 1 || (v.timeSel == 2 && foreign);
  const TimeFields t = utc ? UtcFields(q.GetTime()) : LocalFields(q.GetTime());
  char text[48];
  std::snprintf(text, sizeof text, "\"%02d/%02d/%02d\",\"%02d:%02d%c\",", t.year % 100, t.month, t.day, t.hour,
                t.minute, utc ? 'U' : 'J');
  r += text;

  // 4, 5 reports.
  const bool noReport = IsNoReportContest(o.contest) == 1;
  Quoted(r, Report(v, q.GetSent(), mode, noReport));
  Quoted(r, Report(v, q.GetRcvd(), mode, noReport));

  // 6 frequency.
  std::string freq;
  if (FreqFromRemark(freq, remarks) == 0) freq = HamlogBandFrequency(q.GetBand(), o.show18);
  Quoted(r, freq);

  // 7 mode.
  if (ModeIsForced(v, mode)) Quoted(r, v.forcedMode);
  else if (v.digiSpeed == 1) Quoted(r, ModeTextWithRate(mode, SpeedFromRemark(remarks), false));
  else Quoted(r, q.GetModeText());

  // 8 code.
  std::string code;
  bool codeFromExchange = false;
  bool ownCode = true;  // the writing rule applies (not to a foreign station's entity code)
  std::string own;
  if (v.codeFromRcvd) {
    own = HamlogNumberCode(q, v.codeCut, 2);
    if (v.codePortableOnly) {
      if (!portable) {
        own.clear();
      } else if (v.ja8As01 && own.size() == 3) {
        // Turns a three-character code from 101 to 114 into "01", for example "106"; "115" stays.
        const int value = std::atoi(own.c_str());
        if (value >= 101 && value <= 114) own = "01";
      }
    }
    if (v.codeMin4 && own.size() < 4) own.clear();
  } else if (IsHamlogCodeContest(o.contest, q.GetBand(), true)) {
    // A code contest is tested before foreign, so a foreign station there gets no entity code,
    // even when its own code comes out empty.
    own = HamlogAutomaticCode(q, o.contest, 4);
  } else if (foreign) {
    ownCode = false;
    if (v.dxCode == 1) code = entity.dxCode;
  }
  if (ownCode) {
    const bool pastCode = dataImport && !past.data.code.empty() && pastUsable;
    // Past data wins only with hamlogPriority 1; otherwise it just fills in when the exchange gave
    // no code.
    if (v.hamlogPriority == 1 && pastCode) {
      code = past.data.code;
    } else if (!own.empty()) {
      code = own;
      codeFromExchange = true;
    } else if (pastCode) {
      code = past.data.code;
    }
  }
  Quoted(r, code);

  // 9 grid locator.
  const std::string square = ExchangeSquare(q, o.contest);
  const std::string& pastGl = past.data.gridLocator;
  // A past locator replaces the received square only when it is longer and agrees with it:
  // received "PM95" with past "PM95UR" writes "PM95UR", but past "PM85KQ" leaves "PM95".
  if (dataImport && !pastGl.empty() && o.rules.noGl == 0 && pastUsable &&
      (square.empty() || (pastGl.size() > 4 && SameGridSquare(pastGl, square) == 1)))
    Quoted(r, pastGl);
  else
    Quoted(r, square);

  // 10 QSL.
  char c = 'J';
  if (v.qslSel == 1) {
    c = v.qslJIfRem == 1 && HasQslRequestMark(remarks) == 1 ? 'J' : 'N';
  } else if (v.qslSel == 2) {
    // The order is the priority: a request mark beats the portable rule, and both beat the past
    // QSL state.
    if (v.qslJIfRem == 1 && HasQslRequestMark(remarks) == 1) c = 'J';
    else if (portable && o.rules.qslMobileJset == 1) c = 'J';
    else if (!dataImport) c = 'J';
    else if (o.rules.qslNset == 0) c = past.qsl.worked == 1 ? 'N' : 'J';
    else if (o.rules.qslNset == 1 && past.qsl.received == 1) c = 'N';
    else if (past.qsl.found == 0) c = 'J';
    else {
      c = past.qsl.latest.empty() ? '\0' : past.qsl.latest[0];
      // Only an N copied from the latest past record is changed; an N from the worked or received
      // rules above stays.
      if (c == 'N' && o.rules.nToJ == 1) c = 'J';
    }
  }
  Quoted(r, WriteHamlogQslField(o.qsl, c, foreign, remarks, call));

  // 11 name, 12 QTH.
  Quoted(r, dataImport ? past.data.name : std::string());
  // A code taken from this exchange suppresses the past QTH, which could name a different place
  // than the code does.
  if (dataImport && !past.data.qth.empty() && !codeFromExchange && pastUsable) Quoted(r, past.data.qth);
  else if (foreign && v.dxQth == 1) Quoted(r, entity.dxName);
  else Quoted(r, {});

  // 13, 14 remarks.
  const std::string sent = ExchangeForRemarks(q.GetSent(), mode, v.delRst == 1);
  const std::string rcvd = ExchangeForRemarks(q.GetRcvd(), mode, v.delRst == 1);
  std::string t1, t2;
  ExpandOperatorMacro(v.rem1, q.GetOperator(), t1);
  ExpandOperatorMacro(v.rem2, q.GetOperator(), t2);
  const auto add = [](std::string& to, bool on, const std::string& exchange) {
    if (on) to += exchange + ' ';
  };
  std::string r1, r2;
  // Orders 1 and 2 put the exchanges before the operator's text, any other value after it with
  // sent first. With order 2, both boxes on and reports kept, sent "599001", received "599123" and
  // text "TEST" give "599123 599001 TEST".
  if (v.outOrder == 1 || v.outOrder == 2) {
    const bool rcvdFirst = v.outOrder == 2;
    add(r1, rcvdFirst ? v.rem1Rcvd : v.rem1Sent, rcvdFirst ? rcvd : sent);
    add(r1, rcvdFirst ? v.rem1Sent : v.rem1Rcvd, rcvdFirst ? sent : rcvd);
    r1 += t1;
    add(r2, rcvdFirst ? v.rem2Rcvd : v.rem2Sent, rcvdFirst ? rcvd : sent);
    add(r2, rcvdFirst ? v.rem2Sent : v.rem2Rcvd, rcvdFirst ? sent : rcvd);
    r2 += t2;
    TruncateSjis(r1, 99);
  } else {
    r1 = t1;
    if (!t1.empty()) r1 += ' ';
    add(r1, v.rem1Sent, sent);
    add(r1, v.rem1Rcvd, rcvd);
    TruncateSjis(r1, 100);
    r2 = t2;
    if (!t2.empty()) r2 += ' ';
    add(r2, v.rem2Sent, sent);
    add(r2, v.rem2Rcvd, rcvd);
  }
  r2 += ' ';
  if (v.remIn == 1) r2 += remarks;
  // Cut after the QSO's remarks are appended, so their tail is lost first, and before quoting, so
  // doubled quotes do not count and no pair is split.
  TruncateSjis(r2, 99);
  Quoted(r, r1);
  Quoted(r, r2);

  // 15 flags.
  const int flags = (foreign ? 8 : 0) + (v.chkBox1 == 1 ? 32 : 0) + (v.chkBox2 == 1 ? 64 : 0) + (v.chkBoxCq == 1 ? 16 : 0);
  // Each flag is its own bit, so they add up: foreign with chkBox1 gives 40. Written by hand
  // because the last column ends the line instead of taking a comma.
  r += '"' + std::to_string(flags) + "\"\r\n";
  return r;
}

}  // namespace qbx
