/*
 * Turns a log into Cabrillo text. CabrilloText writes the header, then one line per QSO in log
 * order, with QTC lines placed between them for the WAE contests, and closes the log. Each QSO
 * line joins a frequency, a mode, a time and two calls of Side, first for the sent and then for
 * the received exchange, and the contest number selects the column layout. CabrilloClaimedScore
 * stands apart: it reads the band totals without recounting them, and the header prints the score
 * found in the options, so recount and score have to come before the text.
 */
#include "logio/CabrilloWriter.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "app/ContestIds.h"
#include "app/OneOf.h"
#include "contest/ExchangeSplitters.h"
#include "contest/ExchangeText.h"
#include "contest/QtcRemark.h"
#include "contest/TextChecks.h"
#include "logio/ExportHelpers.h"
#include "platform/Clock.h"
#include "platform/Format.h"

namespace qbx {

namespace {

// A negative or too large index gives an empty text instead of reading outside the list, so an
// unset choice of -1 is allowed. The sign is tested before the cast, which would turn -1 into a
// huge number.
const char* TextAt(const std::vector<const char*>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index] : "";
}

// An empty text counts as blank too, because all_of is true for an empty range.
bool IsBlankText(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// The decimal reading of the standard conversion: blanks skipped, a sign, digits up to the
// first other character; 0 without digits. Kept within int.
int NumberOf(std::string_view text, std::size_t* used = nullptr) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
  bool negative = false;
  // The sign is consumed even when no digit follows; the result is then 0 and the used count tells
  // that nothing was read.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  const std::size_t digitsStart = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    // Capping at one above INT_MAX stops long digit runs from overflowing and still leaves room
    // for INT_MIN once the sign is applied. For example 99999999999 ends as 2147483647 after the
    // final clamp.
    value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    ++i;
  }
  // Zero means that no digits were found, even if blanks or a sign were passed over. This lets
  // callers tell a real 0 from a missing number.
  if (used) *used = i == digitsStart ? 0 : i;
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The word after position i (blanks skipped, up to the next blank).
std::string WordAfter(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t end = i;
  while (end < text.size() && text[end] != ' ') ++end;
  return std::string(text.substr(i, end - i));
}

// The number at the start of the text and the word that follows it.
void FirstNumberAndWord(std::string_view text, int& number, std::string& word) {
  std::size_t used = 0;
  number = NumberOf(text, &used);
  // Without a number nothing is read further.
  word = used == 0 ? std::string() : WordAfter(text, used);
}

// The second reading starts right after the last digit of the first, so a separator can become a
// sign: 012-15 gives 12 and -15. Without a first number both are 0.
void TwoNumbers(std::string_view text, int& first, int& second) {
  std::size_t used = 0;
  first = NumberOf(text, &used);
  second = used == 0 ? 0 : NumberOf(text.substr(used));
}

// The two blank-separated words of the text.
void TwoWords(std::string_view text, std::string& first, std::string& second) {
  first = WordAfter(text, 0);
  std::size_t i = text.find_first_not_of(' ');
  // Finds the blank that ends the first word. With a single word there is none, i becomes npos and
  // the second word stays empty.
  i = i == std::string_view::npos ? text.size() : text.find(' ', i);
  second = i == std::string_view::npos ? std::string() : WordAfter(text, i);
}

// Phone reports have two characters and the others three: 59025 gives 59 in SSB and 599025 gives
// 599 in CW. A shorter exchange is returned whole.
std::string ReportOf(const std::string& x, ModeCode mode) { return x.substr(0, IsPhoneMode(mode) ? 2 : 3); }

// The exchange is taken by value because StripReportFromExchange edits its argument in place.
std::string RestOf(std::string x, ModeCode mode) {
  StripReportFromExchange(x, mode);
  return x;
}

// The text up to its first character above '9'.
std::string CutBeforeLetters(const std::string& x) {
  // The cast makes bytes from 0x80 up negative on every platform, so they do not end the cut.
  // Blanks, minus signs and slashes lie below '9' and stay as well: 599001EU120 gives 599001.
  const auto it = std::find_if(x.begin(), x.end(), [](char c) { return static_cast<signed char>(c) > '9'; });
  return std::string(x.begin(), it);
}

// TX:0 wins if both marks are present, and remarks without a mark count as transmitter 0.
int TxNumber(std::string_view remarks) {
  if (remarks.find("TX:0") != std::string_view::npos) return 0;
  return remarks.find("TX:1") != std::string_view::npos ? 1 : 0;
}

// The frequency in kHz of a number of MHz such as "14.0255", the fraction cut off; read as
// decimal digits, so 7.012 gives 7012 (a binary floating-point product would give 7011).
long long KhzOf(std::string_view mhz) {
  long long whole = 0;
  std::size_t i = 0;
  // Characters other than digits are passed over, and the cap keeps the later multiplication by
  // 1000 within range.
  for (; i < mhz.size() && mhz[i] != '.'; ++i)
    if (mhz[i] >= '0' && mhz[i] <= '9') whole = std::min<long long>(whole * 10 + (mhz[i] - '0'), 1000000000LL);
  long long fraction = 0;
  int digits = 0;
  // The first step moves past the dot; without a dot i is then beyond the end and no fraction is
  // read. At most three digits count and missing ones are filled with zeros: 14.0255 gives 14025
  // and 7.1 gives 7100.
  for (++i; i < mhz.size() && digits < 3; ++i) {
    if (mhz[i] == '.') break;
    fraction = fraction * 10 + (mhz[i] - '0');
    ++digits;
  }
  while (digits++ < 3) fraction *= 10;
  return whole * 1000 + fraction;
}

// The real frequency is used just for bands up to kBand28 and when the remarks yield a positive
// one. Otherwise the column holds the band's text, padded to the same minimum width of five.
std::string FrequencyColumn(const CabrilloOptions& o, const CQsoData& q) {
  if (o.realFrequency && q.GetBand() <= kBand28) {
    std::string mhz;
    if (FreqFromRemark(mhz, q.GetRemarks()) > 0) return FormatBytes("%5lld", KhzOf(mhz));
  }
  return FormatBytes("%5s", CabrilloBandText(q.GetBand()));
}

// A mode's name of the dialog; an empty one keeps the default, so the column is never blank.
std::string Named(const std::string& name, const char* fallback) {
  return " " + (name.empty() ? std::string(fallback) : name.substr(0, 16));
}

// The result carries its own leading blank, since the frequency column before it ends without one.
// The user's assignment is asked first and so overrides even the fixed codes such as CW.
std::string ModeColumn(const CabrilloOptions& o, int contest, const CQsoData& q) {
  std::string assigned;
  if (CabrilloAssignedModeName(o.assign, q.GetMode(), assigned) == 1) return assigned;
  const CabrilloModeNames& n = o.names;
  switch (q.GetMode()) {
    case kModeCW: return " CW";
    case kModeRTTY: return " RY";
    case kModeSSB: case kModeAM: case kModeC4FM: return " PH";
    case kModeFM: return " FM";
    case kModePSK:
      if (contest == kContestRussianWwPsk) {
        // The keying speed in the remarks selects the code within a tolerance: 62.5 gives PM, 125
        // gives PO, and a speed outside both windows gives PS.
        const double rate = SpeedFromRemark(q.GetRemarks());
        if (rate >= 61.5 && rate <= 63.5) return " PM";
        if (rate >= 124 && rate <= 126) return " PO";
        return " PS";
      }
      return Named(n.psk31, "RY");
    case kModeGMSK: return Named(n.gmsk, "RY");
    case kModeMFSK: return Named(n.mfsk, "RY");
    case kModeQPSK: return Named(n.qpsk, "RY");
    case kModeFSK: return Named(n.fsk, "RY");
    case kModeDSTAR: return Named(n.dstar, "PH");
    case kModeJT65: return Named(n.jt65, "DG");
    case kModeFT8: return Named(n.ft8, "DG");
    case kModeFT4: return Named(n.ft4, "DG");
    case kModeFST4: return Named(n.fst4, "DG");
    case kModeFT2: return Named(n.ft2, "DG");
    // Image and digital modes without a Cabrillo code of their own.
    case kModeATV: case kModeSSTV: case kModeJT9: case kModeISCAT: case kModeJT4: case kModeQRA64:
    case kModeMSK144: case kModeWSPR: case kModeJTMS: return " DG";
    default: return " CW";
  }
}

// A column that a transmitter number follows is never left empty: readers that split the
// line on blanks would take the number for the exchange. An empty one holds the placeholder.
std::string Kept(const std::string& column) { return column.empty() ? std::string("-") : column; }

// One side of the line: the call column and the exchange columns.
std::string Side(int contest, const std::string& call, const std::string& x, bool received, const CQsoData& q,
                 ICabrilloScoring& scoring) {
  const ModeCode mode = q.GetMode();
  // The split depends on the mode of the QSO, which is the same for both sides. Contests whose
  // exchange has no report ignore these two values and work on x directly.
  const std::string report = ReportOf(x, mode);
  const std::string rest = RestOf(x, mode);
  switch (contest) {
    case kContestRsgbIotaOld:
    case kContestRsgbIota: {
      // The letters are cut off before the report, so that just report and serial remain:
      // 599001EU120 becomes 599001, then 001, and is written as 0001.
      std::string cut = CutBeforeLetters(x);
      StripReportFromExchange(cut, mode);
      const std::string iota = ExtractIotaReference(x, 1);
      // A five-character reference such as EU120 is written as EU-120. Any other result becomes
      // six dashes, which keeps the column width.
      const std::string ref = iota.size() == 5 ? " " + iota.substr(0, 2) + "-" + iota.substr(2) : " ------";
      return FormatBytes(" %-13s %-3s %.4d", call.c_str(), report.c_str(), NumberOf(cut)) + ref;
    }
    case kContestRsgb21And28Mhz: {
      std::string cut = CutBeforeLetters(x);
      StripReportFromExchange(cut, mode);
      // The district is looked up in the whole exchange, because the cut copy has lost its
      // letters.
      const std::string district = scoring.CheckRsgbDistrict(x);
      std::string d;
      // The sent side gets four more blanks than the received one, so that the other station's
      // call starts in the same column whether or not a district was found.
      if (received) d = district.size() == 2 ? " " + district : " --";
      else d = district.size() == 2 ? " " + district + "    " : " --    ";
      // At least three digits, right-aligned in four places: serial 7 is written as a blank and
      // 007.
      return FormatBytes(" %-13s %-3s %4.3d", call.c_str(), report.c_str(), NumberOf(cut)) + d;
    }
    case kContestNaQsoParty: {
      if (!received) return FormatBytes(" %-15s %-10s DX ", call.c_str(), rest.c_str());
      std::string first, second;
      // The words are separated first and the report is then taken off the first one. If there is
      // no second word, DX fills the last column.
      SplitExchangeWords(x, first, second);
      StripReportFromExchange(first, mode);
      return FormatBytes(" %-15s %-10s", call.c_str(), first.c_str()) +
             (second.empty() ? std::string(" DX") : FormatBytes(" %-3s", second.c_str()));
    }
    case kContestUbaDx: {
      const std::string head = FormatBytes(" %-13s %-3s", call.c_str(), report.c_str());
      // Two dashes stand for the missing letters, both on the sent side and when the received
      // exchange has digits alone.
      if (!received || IsAllDigits(rest) == 1) return head + FormatBytes(" %04d --    ", NumberOf(rest));
      std::size_t digits = 0;
      while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
      // Splits at the first character that is not a digit: a rest of 012AN is written as 0012 AN.
      return head + FormatBytes(" %04d %s", NumberOf(rest.substr(0, digits)), rest.substr(digits).c_str());
    }
    case kContestBartgHfRtty:
    case kContestDrcgLongDistance: {
      int number = 0;
      std::string word;
      FirstNumberAndWord(rest, number, word);
      // Both contests send a number and a word; they differ in the width of the call and in the
      // digits of the number, at least four for BARTG HF and two for the other.
      return contest == kContestBartgHfRtty ? FormatBytes(" %-10s %-3s %.4d %-4s", call.c_str(),
                                                          report.c_str(), number, word.c_str())
                                            : FormatBytes(" %-12s %-3s %.2d %-4s", call.c_str(),
                                                          report.c_str(), number, word.c_str());
    }
    case kContestTaraGridDip:
      // The last four characters form a column of their own. A shorter exchange has to leave here,
      // because size() - 4 is unsigned and would wrap around to a huge length.
      if (x.size() < 4) return FormatBytes(" %-13s %-12s %-4s", call.c_str(), x.c_str(), "");
      return FormatBytes(" %-13s %-12s %-4s", call.c_str(), x.substr(0, x.size() - 4).c_str(),
                         x.substr(x.size() - 4).c_str());
    case kContestCqWwRttyDx: {
      std::string shown = rest;
      if (received) InsertBlankBeforeLetters(shown);
      else shown += " DX";
      return FormatBytes(" %-13s %-3s %-6s", call.c_str(), report.c_str(), shown.c_str());
    }
    case kContestJarlWwRtty:
      return received ? FormatBytes("     %-12s   %-3s %02d", call.c_str(), report.c_str(), NumberOf(rest))
                      : FormatBytes(" %-12s %-3s %02d", call.c_str(), report.c_str(), NumberOf(rest));
    case kContestSartgRtty: {
      int number = 0;
      std::string word;
      FirstNumberAndWord(rest, number, word);
      return FormatBytes(" %-13s %-3s    %.3d", call.c_str(), report.c_str(), number);
    }
    case kContestProCw: {
      if (!received) return FormatBytes(" %-13s %-3s %-6s", call.c_str(), report.c_str(), rest.c_str());
      std::size_t digits = 0;
      while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
      std::string out = FormatBytes(" %-13s %-3s %.3d", call.c_str(), report.c_str(), NumberOf(rest.substr(0, digits)));
      if (IsAllDigits(rest) != 1) out += FormatBytes(" %s", rest.substr(digits).c_str());
      return out;
    }
    case kContestWaeDx:
    case kContestWaeDxRtty:
      return FormatBytes(" %-13s %-3s %6s", call.c_str(), report.c_str(), rest.c_str());
    case kContestCwOpenOld: {
      std::string cut = CutBeforeLetters(x);
      // The name starts where the cut text ends, so its position must be taken before the report
      // is stripped. Afterwards cut is shorter and the name would begin too early.
      const std::string name = x.substr(cut.size());
      StripReportFromExchange(cut, mode);
      return FormatBytes(" %-13s %-3s %.4d %-10s", call.c_str(), report.c_str(), NumberOf(cut), name.c_str());
    }
    case kContestBartgSprint:
      return received ? FormatBytes("      %-10s     %4s", call.c_str(), x.c_str())
                      : FormatBytes(" %-10s     %4s", call.c_str(), x.c_str());
    case kContestCwOpen: {
      const std::string cut = CutBeforeLetters(x);
      return FormatBytes(" %-13s %.4d %-10s", call.c_str(), NumberOf(cut), x.substr(cut.size()).c_str());
    }
    case kContestStewPerry:
    case kContestMakrothen:
    case kContestCqWwVhf:
    case kContestBataviaFt8:
    case kContestYbdxpiFt8:
    case kContestArrlIntlDigital:
    case kContestJagDigital2023To2025:
    case kContestQrpSprintDigital2025:
    case kContestCqWwVhfDigital:
    case kContestAllOkayamaFt8Ft4:
    // These contests write the exchange whole. The empty three-character column keeps it at the
    // same place as in the layouts that print a report.
    case kContestJagDigital: return FormatBytes(" %-13s %-3s %-6s", call.c_str(), "", x.c_str());
    case kContestVoltaRtty: {
      int serial = 0, zone = 0;
      TwoNumbers(rest, serial, zone);
      // The zone may have been read with a minus sign from a form such as 012-15, which gives -15,
      // so the sign is dropped. Values outside 1 to 40 are written as 00.
      zone = std::abs(zone);
      if (zone < 1 || zone > 40) zone = 0;
      std::string out = FormatBytes(" %-13s %-3s  %.4d %.2d", call.c_str(), report.c_str(), serial, zone);
      // The points column belongs to the QSO and not to one side, so it is added once, after the
      // received exchange.
      if (received) out += FormatBytes("  %.3d", scoring.ScoreQsoVoltaRtty(q.GetCall(), q.GetBand(), q.GetRcvd()));
      return out;
    }
    case kContestDrcgWwRtty: {
      int number = 0;
      std::string word;
      FirstNumberAndWord(rest, number, word);
      return FormatBytes(" %-13s %-3s %.2d", call.c_str(), report.c_str(), number);
    }
    case kContestTaraSkirmish: {
      std::string first, second;
      TwoWords(rest, first, second);
      return FormatBytes(" %-13s %-3s %-10s %-7s", call.c_str(), report.c_str(), first.c_str(), second.c_str());
    }
    case kContestWwDigi:
    case kContestFt4Ft8Dx: {
      // The first four characters are used. A shorter exchange counts as missing and, on the
      // received side, shows the placeholder, because the transmitter number follows it.
      const std::string grid = x.size() < 4 ? std::string() : x.substr(0, 4);
      std::string out = FormatBytes(" %-13s %-8s", call.c_str(), received ? Kept(grid).c_str() : grid.c_str());
      if (received) out += FormatBytes("    %d", TxNumber(q.GetRemarks()));
      return out;
    }
    case kContestOpenUkraineRtty:
      // With fewer than two characters the columns stay blank, which also guards the reads of x[0]
      // and x[1] below. Otherwise KI012 is written as KI 012.
      if (x.size() < 2) return FormatBytes(" %-13s       ", call.c_str());
      return FormatBytes(" %-13s %c%c %.3d", call.c_str(), x[0], x[1], NumberOf(x.substr(2)));
    case kContestFtChallenge: {
      std::string signedReport, signedRest;
      SplitSignedReport(x, signedReport, signedRest);
      // The transmitter number follows the received side alone, so the sent columns may stay
      // empty.
      if (received) {
        signedReport = Kept(signedReport);
        signedRest = Kept(signedRest);
      }
      std::string out = FormatBytes(" %-13s %-3s %-4s", call.c_str(), signedReport.c_str(), signedRest.c_str());
      if (received) out += FormatBytes("    %d", TxNumber(q.GetRemarks()));
      return out;
    }
    default: {
      // The listed contests add a transmitter number to the received side. Report and rest then go
      // through Kept, so that neither column can vanish when the line is split on blanks.
      const bool txColumn = received && OneOf(contest, {7, 9, 10, 58, 86, 91});
      const std::string shownReport = contest == kContestYuDxOldItuOnly ? std::string() : report;
      std::string out = FormatBytes(" %-13s %-3s %-6s", call.c_str(), txColumn ? Kept(shownReport).c_str() : shownReport.c_str(),
                                    txColumn ? Kept(rest).c_str() : rest.c_str());
      if (txColumn) out += FormatBytes(" %d", TxNumber(q.GetRemarks()));
      return out;
    }
  }
}

}  // namespace

// Returns 1 with a leading blank and at most 30 characters of the name, or 0 with out emptied when
// neither slot matches.
int CabrilloAssignedModeName(const CabrilloModeAssign& assign, ModeCode mode, std::string& out) {
  out.clear();
  const std::string* name = nullptr;
  // A slot stores the mode plus one, so that 0 can mean an unused slot and mode 0 can still be
  // assigned, as 1. If both slots hold the same mode, the first one wins.
  if (assign.mode0 != 0 && assign.mode0 == mode + 1) name = &assign.name0;
  else if (assign.mode1 != 0 && assign.mode1 == mode + 1) name = &assign.name1;
  if (!name) return 0;
  out = " " + name->substr(0, 30);
  return 1;
}

// The options keep positions in this list, so inserting a text in the middle would shift the
// meaning of the choices behind it. The same holds for the other lists read by index.
const std::vector<const char*>& CabrilloBandTexts() {
  static const std::vector<const char*> t = {
      "ALL", "160M", "80M", "40M", "20M", "15M", "10M", "LIMITED", "6M", "2M", "222", "432", "902", "1.2G",
      "2.3G", "3.4G", "5.7G", "10G", "24G", "47G", "75G", "122G", "134G", "241G", "Light", "VHF-3-BAND",
      "VHF-FM-ONLY"};
  return t;
}
const std::vector<const char*>& CabrilloPowerTexts() {
  static const std::vector<const char*> t = {"HIGH", "LOW", "QRP"};
  return t;
}
const std::vector<const char*>& CabrilloModeTexts() {
  // The empty entry at index 6 stands for no mode, and the presets in CabrilloContestNames.cpp
  // refer to it by number.
  static const std::vector<const char*> t = {"CW", "SSB", "FM", "RTTY", "DIGI", "MIXED", ""};
  return t;
}
const std::vector<const char*>& CabrilloOverlayTexts() {
  static const std::vector<const char*> t = {"",           "ROOKIE",      "BAND-LIMITED", "TB-WIRES",
                                             "OPEN",       "RESTRICTED",  "NOVICE-TECH",  "OVER-50",
                                             "CLASSIC",    "SINGLE - ELEMENT ANTENNA", "YOUTH"};
  return t;
}
// The two lists are not parallel: index 1 is SINGLE-OP-ASSISTED in version 2 but MULTI-OP
// otherwise. An index has to be read with the version it was chosen for.
const std::vector<const char*>& CabrilloCategoryTable(int version) {
  static const std::vector<const char*> v2 = {"SINGLE-OP",   "SINGLE-OP-ASSISTED", "MULTI-ONE", "MULTI-TWO",
                                              "MULTI-MULTI", "SCHOOL-CLUB",        "CHECKLOG",  "SINGLE-OP-PORTABLE",
                                              "ROVER",       "MULTI-LIMITED",      "MULTI-UNLIMITED"};
  static const std::vector<const char*> v3 = {"SINGLE-OP", "MULTI-OP", "CHECKLOG"};
  return version == 2 ? v2 : v3;
}

namespace {

const std::vector<const char*>& AssistedTexts() {
  // The empty entry at index 0 matches the header's test for a value above 0, which leaves out the
  // line.
  static const std::vector<const char*> t = {"", "NON-ASSISTED", "ASSISTED"};
  return t;
}
const std::vector<const char*>& DxpeditionTexts() {
  static const std::vector<const char*> t = {"NON-DXPEDITION", "DXPEDITION"};
  return t;
}
const std::vector<const char*>& TimeTexts() {
  static const std::vector<const char*> t = {"6-HOURS", "12-HOURS", "24-HOURS"};
  return t;
}
const std::vector<const char*>& TxTexts() {
  // The empty entry at index 5 is written as ONE by the header, like an index outside the list.
  static const std::vector<const char*> t = {"ONE", "TWO", "LIMITED", "UNLIMITED", "SWL", ""};
  return t;
}
const std::vector<const char*>& StationTexts() {
  static const std::vector<const char*> t = {"FIXED",      "MOBILE", "PORTABLE", "ROVER",      "EXPEDITION",
                                             "HQ",         "SCHOOL", "DISTRIBUTED", "EXPLORER"};
  return t;
}
const std::vector<const char*>& JidxTexts() {
  static const std::vector<const char*> t = {"AB",  "28",  "21",  "14",  "7",  "3.5",  "1.8",  "MOP",
                                             "ABL", "28L", "21L", "14L", "7L", "3.5L", "1.8L", "MM"};
  return t;
}

// The last band is included, so 22 covers every band and 15 leaves out those above it. The member
// pointer selects which total is added.
std::int64_t SumBands(ICabrilloScoring& s, int last, std::int64_t CabrilloBandTotal::*field) {
  std::int64_t sum = 0;
  for (int b = 0; b <= last; ++b) sum += s.BandTotal(static_cast<BandCode>(b)).*field;
  return sum;
}

}  // namespace

const std::vector<const char*>& CabrilloYuCategoryTexts() {
  // Presets refer to these texts by position, 0 for A and 23 for SOLP, so the order must not
  // change.
  static const std::vector<const char*> t = {
      "A",         "B",        "C",        "D80",       "D40",      "D20",      "D15",  "D10",
      "D",         "E",        "F",        "G",         "Class-A",  "Class-B",  "Class-C", "Class-D",
      "LOWER QRP", "LOWER LP", "LOWER HP", "UPPER QRP", "UPPER LP", "UPPER HP", "SOHP", "SOLP",
      "MO",        "H",        "I",        "J",         "K",        "L",        "M"};
  return t;
}

// Computes points times multipliers times a factor, with exceptions for both the multiplier and
// the final formula. The band totals must have been recounted before the call, as nothing is
// recounted here.
std::int64_t CabrilloClaimedScore(int contest, int twice, ICabrilloScoring& s) {
  const std::int64_t p = SumBands(s, 22, &CabrilloBandTotal::otherPoints) + SumBands(s, 22, &CabrilloBandTotal::phonePoints);
  std::int64_t m = 0;
  if (contest == kContestArrl10m) {
    m = s.Contest18CwMultipliers() + s.Contest18OtherMultipliers();
  } else if (OneOf(contest, {21, 24, 42, 51, 232, 243})) {
    // The two multiplier sums are multiplied with each other, so 20 and 5 count as 100.
    m = SumBands(s, 15, &CabrilloBandTotal::multi1) * SumBands(s, 15, &CabrilloBandTotal::multi2);
  } else if (contest == kContestTokaiMarathon) {
    m = SumBands(s, 15, &CabrilloBandTotal::multi1) * s.CountOperatingDays();
  } else if (contest == kContestQrpQrppOld) {
    m = SumBands(s, 15, &CabrilloBandTotal::multi1) * s.CountOperatingDaysUtc();
  } else if (contest == kContestWaeDx || contest == kContestWaeDxRtty) {
    for (int b = 0; b <= 22; ++b) {
      // Multipliers weigh 4 on bands 0, 1 and 22, 3 on bands 2 and 3, and 2 on the rest. Ten on
      // band 1 and ten on band 4 make 40 + 20 = 60.
      const int weight = b == 0 || b == 1 || b == 22 ? 4 : b == 2 || b == 3 ? 3 : 2;
      m += weight * s.BandTotal(static_cast<BandCode>(b)).multi1;
    }
  } else if (OneOf(contest, {184, 199, 248, 254})) {
    // With a multiplier of 1 the score is the points times the factor.
    m = 1;
  } else if (contest == kContestJagDigital) {
    m = SumBands(s, 15, &CabrilloBandTotal::multi2);
  } else {
    m = SumBands(s, 22, &CabrilloBandTotal::multi1);
  }

  // The factor is one more than the argument, so 0 leaves the score unscaled. The contests below
  // replace it with a count from the scoring rules.
  std::int64_t f = static_cast<std::int64_t>(twice) + 1;
  if (OneOf(contest, {89, 150, 156, 158, 175, 209})) f = s.CountWorkedContinents();
  else if (contest == kContestAllShigaOutside)
    f = s.CountBonusBands();
  else if (contest == kContestVoltaRtty)
    f = s.CountValidQsos();

  // The division comes last so that the fraction is lost once: 100 points, 5 multipliers and
  // factor 2 give 1000 / 23 = 43, while dividing the factor first would give 0.
  if (OneOf(contest, {10, 39, 68, 86, 133, 149, 150, 162, 175, 185, 187, 192, 226})) return p * m * f / 23;
  // Without multipliers the points still count, times the factor and undivided.
  if (contest == kContestSaSprint) return m == 0 ? p * f : p * m * f / 23;
  if (contest == kContestKyotoOutside || contest == kContestKyotoInside)
    return f <= 1 ? p * m * f : (p * m * f + 9) / 10;
  // From factor 2 on the score is raised by a fixed fifth, cut down to a whole number: a product
  // of 7 gives 42 / 5 = 8.
  if (contest == kContestAllYokohama60th) return f < 2 ? p * m * f : 6 * p * m / 5;
  // The factor is in tenths here too, but the fraction is dropped instead of rounded up.
  if (contest == kContestStewPerry) return f <= 1 ? p * m * f : p * m * f / 10;
  if (contest == kContestFcwaCwQsoParty) return p;
  // Each QTC counts like one point and is added before the multiplication: 100 points, 20 QTCs, 50
  // multipliers and factor 1 give 6000.
  if (contest == kContestWaeDx || contest == kContestWaeDxRtty) return (s.CountQtcs() + p) * m * f;
  if (contest == kContestOpenUkraineRtty) return p + 10 * m;
  return p * m * f;
}

// Writes the opening lines, then a category block chosen by contest and version, then the station
// lines common to all contests.
std::string CabrilloHeader(const CabrilloOptions& o, int contest) {
  const bool v3 = o.version == 3;
  std::string h = v3 ? "START-OF-LOG: 3.0\n" : "START-OF-LOG: 2.0\n";
  // A blank section leaves the line out. The IOTA contest is excluded because its version 3 block
  // writes LOCATION from the island name.
  if (contest != kContestRsgbIota && !IsBlankText(o.section))
    h += (v3 ? "LOCATION: " : "ARRL-SECTION: ") + o.section + "\n";
  h += "CONTEST: " + o.contestName + "\n";
  h += "CALLSIGN: " + o.callsign + "\n";

  const std::string band = TextAt(CabrilloBandTexts(), o.band);
  const std::string power = TextAt(CabrilloPowerTexts(), o.power);
  const std::string mode = TextAt(CabrilloModeTexts(), o.mode);
  const std::string overlay = TextAt(CabrilloOverlayTexts(), o.overlay);
  const std::string assisted = TextAt(AssistedTexts(), o.assisted);
  const std::string time = TextAt(TimeTexts(), o.time);
  const std::string yu = TextAt(CabrilloYuCategoryTexts(), o.yu);
  // The helpers below append to h through a reference, so the order in which a branch calls them
  // is the order of the lines in the file.
  auto line = [&h](const char* tag, const std::string& value) { h += std::string(tag) + ": " + value + "\n"; };
  auto OPERATOR = [&] { line("CATEGORY-OPERATOR", o.categoryText); };
  // A transmitter choice outside the list writes the line's default.
  auto TRANSMITTER = [&] {
    const std::string tx = TextAt(TxTexts(), o.tx);
    line("CATEGORY-TRANSMITTER", tx.empty() ? std::string("ONE") : tx);
  };
  auto MODE = [&] { line("CATEGORY-MODE", mode); };
  // Leaves the line out when the mode is blank, whereas MODE writes the tag even then.
  auto MODE_A = [&] { if (!mode.empty()) MODE(); };
  auto POWER = [&] { line("CATEGORY-POWER", power); };
  auto STATION = [&] { line("CATEGORY-STATION", TextAt(StationTexts(), o.station)); };
  auto ASSISTED_B = [&] { if (o.assisted > 0) line("CATEGORY-ASSISTED", assisted); };
  auto BAND = [&] { line("CATEGORY-BAND", band); };
  auto OVERLAY_A = [&] { if (!overlay.empty()) line("CATEGORY-OVERLAY", overlay); };
  auto TIME = [&] { line("CATEGORY-TIME", time); };
  auto SCORE = [&] { h += "CLAIMED-SCORE: " + std::to_string(o.claimedScore) + "\n"; };
  // Version 2 packs category, band, power and, if asked for, mode into a single line.
  auto V2LINE = [&](bool withMode) {
    h += "CATEGORY: " + o.categoryText + " " + band + " " + power + (withMode ? " " + mode : std::string()) + "\n";
  };

  // The version is part of the test, so with version 2 this contest goes on to the later branches.
  if (contest == kContestAllAsianDx && v3) {
    OPERATOR(); TRANSMITTER(); MODE(); POWER(); BAND(); OVERLAY_A(); SCORE();
  } else if (contest == kContestJapanIntlDx) {
    if (v3) { OPERATOR(); BAND(); POWER(); SCORE(); }
    else { line("CATEGORY", TextAt(JidxTexts(), o.jidx)); SCORE(); }
  } else if (contest == kContestRsgbIotaOld || contest == kContestRsgbIota) {
    if (v3) {
      ASSISTED_B(); OPERATOR(); BAND(); POWER(); MODE();
      line("CATEGORY-STATION", TextAt(DxpeditionTexts(), o.dxpedition));
      TIME(); line("LOCATION", o.island); SCORE();
    } else {
      V2LINE(true); line("CATEGORY-DXPEDITION", TextAt(DxpeditionTexts(), o.dxpedition)); TIME(); SCORE();
      line("IOTA-ISLAND-NAME", o.island);
    }
  } else if (OneOf(contest, {73, 100, 132, 154, 208})) {
    // These contests write the category from the YU list in both versions.
    line("CATEGORY", yu); SCORE();
  } else if (contest == kContestJarlWwRtty) {
    if (v3) { OPERATOR(); MODE(); POWER(); BAND(); SCORE(); }
    else { line("CATEGORY", yu); SCORE(); }
  } else if (contest == kContestUndx) {
    V2LINE(true); h += "KDA-SECTION: DX\n"; SCORE();
  } else if (contest == kContestDlDxRtty) {
    h += "CATEGORY: " + yu + " " + power + " " + mode + "\n"; SCORE();
  } else if (contest == kContestUkEiDx) {
    if (v3) { OPERATOR(); TRANSMITTER(); MODE_A(); POWER(); STATION(); ASSISTED_B(); BAND(); TIME(); OVERLAY_A(); SCORE(); }
    else { V2LINE(true); TIME(); OVERLAY_A(); SCORE(); }
  } else if (contest == kContestCqWwVhf || contest == kContestCqWwVhfDigital) {
    if (v3) { OPERATOR(); POWER(); STATION(); ASSISTED_B(); BAND(); OVERLAY_A(); SCORE(); }
    else { V2LINE(false); OVERLAY_A(); SCORE(); }
  } else {
    if (v3) { OPERATOR(); TRANSMITTER(); MODE_A(); POWER(); STATION(); ASSISTED_B(); BAND(); OVERLAY_A(); SCORE(); }
    else { V2LINE(true); OVERLAY_A(); SCORE(); }
  }

  line("OPERATORS", o.operators);
  line("CLUB", o.club);
  line("CREATED-BY", o.createdBy);
  line("NAME", o.name);
  line("ADDRESS", o.address[0]);
  // The first address line is written even when empty; the second and third need some text.
  for (int i = 1; i < 3; ++i)
    if (!o.address[i].empty()) line("ADDRESS", o.address[i]);
  for (const std::string& s : o.soapbox)
    if (!s.empty()) line("SOAPBOX", s);
  if (v3 && !o.email.empty()) line("EMAIL", o.email);
  return h;
}

std::string CabrilloQsoLine(const CabrilloOptions& o, int contest, const CQsoData& q, ICabrilloScoring& scoring) {
  std::string line = "QSO: " + FrequencyColumn(o, q) + ModeColumn(o, contest, q);
  // The date is taken from the same conversion as the time, so both change together at midnight of
  // the chosen clock.
  const TimeFields t = o.jst ? LocalFields(q.GetTime()) : UtcFields(q.GetTime());
  line += FormatBytes(" %4d-%02d-%02d %02d%02d", t.year, t.month, t.day, t.hour, t.minute);
  // The own call with the sent exchange must come before the worked call with the received one.
  // Each side starts with its own blank, so no separator is added.
  line += Side(contest, o.callsign, q.GetSent(), false, q, scoring);
  line += Side(contest, q.GetCall(), q.GetRcvd(), true, q, scoring);
  line += '\n';
  return line;
}

namespace {

// Writes the QTC lines later than `after` and earlier than the bound (none: no bound);
// returns the time of the last line taken.
std::int64_t WriteQtcLines(std::string& out, const std::vector<CabrilloQtcLine>& lines, std::int64_t after,
                           const std::int64_t* bound, LastQtcLine& last) {
  for (;;) {
    // The binary search needs the lines sorted by ascending time and finds the first one strictly
    // later than the given time.
    const auto it = std::upper_bound(lines.begin(), lines.end(), after,
                                     [](std::int64_t t, const CabrilloQtcLine& l) { return t < l.time; });
    if (it == lines.end() || (bound && it->time >= *bound)) return after;
    // The last line seen is kept by the caller across calls, so a repeat is noticed even when a
    // QSO lies between the two.
    if (IsNewQtcLine(last, it->text) == 1) {
      std::string text = it->text;
      // The line's own line end is written as one line end.
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      out += text + "\n";
    }
    // The time moves on for a skipped line too; otherwise the next search would find the same line
    // and the loop would not end.
    after = it->time;
  }
}

}  // namespace

std::string CabrilloText(const CabrilloOptions& o, int contest, const QsoList& log,
                         const std::vector<CabrilloQtcLine>& qtcLines, ICabrilloScoring& scoring) {
  std::string out = CabrilloHeader(o, contest);
  // A rough estimate per line to save reallocations; longer lines are still stored in full.
  out.reserve(out.size() + log.size() * 90 + qtcLines.size() * 80);
  const bool qtc = contest == kContestWaeDx || contest == kContestWaeDxRtty;
  LastQtcLine last;
  std::int64_t lastQtcTime = 0;
  for (auto it = log.begin(); it != log.end(); ++it) {
    const CQsoData& q = *it;
    bool written = true;
    // The entry is not written as a QSO but the loop goes on, since its time still decides where
    // QTC lines are placed.
    if (qtc && IsQtcOnlyRemark(q.GetRemarks()) == 1) written = false;
    // This contest writes the QSOs of one picked mode, and a negative pick writes none.
    if (contest == kContestTaraSkirmish && (o.pickedMode < 0 || q.GetMode() != o.pickedMode))
      written = false;
    if (written) out += CabrilloQsoLine(o, contest, q, scoring);
    if (!qtc) continue;
    const auto next = std::next(it);
    if (next != log.end()) {
      // The time of the next log entry is the bound, so QTC lines fall between the two QSOs they
      // belong to. This relies on the log being in time order.
      const std::int64_t bound = next->GetTime();
      lastQtcTime = WriteQtcLines(out, qtcLines, q.GetTime(), &bound, last);
    } else {
      // The last QSO has no successor, so the remaining lines are written without a bound. The
      // search resumes from the time returned by the previous call, or from 0 if the log has a
      // single entry.
      WriteQtcLines(out, qtcLines, lastQtcTime, nullptr, last);
    }
  }
  // Written for an empty log as well, which then consists of the header and this line.
  out += "END-OF-LOG:\n";
  return out;
}

}  // namespace qbx
