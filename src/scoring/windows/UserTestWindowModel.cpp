/*
 * Turns the text of a multiplier list into coloured cells on a grid, or only counts the rows those
 * cells would fill. Paint and height calculation take the same path: the contest number selects a
 * reading, Entries splits the text by that reading's form, and LayOut walks the entries over a
 * CellGrid. A null model tells LayOut to count, which follows slightly simpler rules than
 * painting. The worked list is asked only while painting. Nothing is kept between calls except
 * constant texts and the title table, so each call starts again from the list text.
 */
#include "scoring/windows/UserTestWindowModel.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "app/ContestIds.h"
#include "app/OneOf.h"
#include "contest/ExchangeSplitters.h"
#include "contest/LeadingNumber.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "scoring/ListFileReaders.h"
#include "scoring/WorkedMultiList.h"

namespace qbx {
namespace {

// Longest word, name and cell the window handles (a longer one is cut, never inside a
// double-byte character).
constexpr std::size_t kWordMax = 255;

bool InContests(int contest, const std::vector<int>& list) {
  return std::find(list.begin(), list.end(), contest) != list.end();
}

// Works on its own copy because TruncateSjis shortens the string in place.
std::string Cut(std::string text, std::size_t n) {
  TruncateSjis(text, n);
  return text;
}

std::vector<std::string> Words(std::string_view text) { return ListWindowWords(text); }

// One entry of the list as its form reads it.
struct Entry {
  std::string code, name;
};

// Pairs and triples are taken from the flat word sequence, so line ends have no meaning there and
// an incomplete group at the end is dropped: five words read as pairs give two entries. The line
// forms look at each line separately.
std::vector<Entry> Entries(UserTestForm form, std::string_view text) {
  std::vector<Entry> out;
  switch (form) {
    case UserTestForm::kGeneric:
    case UserTestForm::kPairs: {
      const std::vector<std::string> w = Words(text);
      for (std::size_t i = 0; i + 1 < w.size(); i += 2) out.push_back({w[i], w[i + 1]});
      break;
    }
    case UserTestForm::kTriples: {
      const std::vector<std::string> w = Words(text);
      for (std::size_t i = 0; i + 2 < w.size(); i += 3) {
        // Triples read before the bad number stay in the result; only the rest of the text is
        // given up.
        if (!LeadingNumber(w[i + 2])) break;  // "%d" fails: the reading ends
        out.push_back({w[i], w[i + 1]});
      }
      break;
    }
    case UserTestForm::kWords:
    case UserTestForm::kHeadings:
      // The words live in a temporary vector that lasts for the whole loop, so moving each one out
      // is allowed.
      for (std::string& w : Words(text)) out.push_back({std::move(w), {}});
      break;
    case UserTestForm::kShortLines:
    case UserTestForm::kLines:
    case UserTestForm::kNamedLines: {
      // Only the line limit separates the short form from the other two; the first word is found
      // in the same way for all three.
      const std::size_t max = form == UserTestForm::kShortLines ? kShortListLineMax : kListLineMax;
      for (const std::string& line : ListLines(text, max)) {
        LineFirstWord first = SplitFirstWord(line);
        // Blank lines give no entry, so they take up no cell on the grid.
        if (first.word.empty()) continue;
        Entry e{Cut(std::move(first.word), kWordMax), {}};
        if (form == UserTestForm::kNamedLines) SplitListLine(line, e.name);
        out.push_back(std::move(e));
      }
      break;
    }
  }
  return out;
}

// The widths only pad, so a longer code or name pushes the text further right instead of being
// cut. The distance between cells comes from UserTestColumnChars, not from these numbers; a
// changed format therefore needs a look at that table too.
const char* GenericFormat(int contest) {
  if (OneOf(contest, {kContestAllJa8, kContestKcwaCw})) return "%-3s%-10s";
  if (contest == kContestKyotoInside) return "%-5s%-14s";
  if (OneOf(contest,
         {kContestRacCanadaDayWinter, kContestSpDx, kContestHelvetiaOld, kContestDutchPaccOld,
          kContestSpDxRttyOld, kContestPolskaBpsk63, kContestDutchPacc, kContestHelvetia}))
    return "%-3s%-20s";
  if (OneOf(contest,
         {kContestPortugalDayDxOld, kContestMexicoRtty, kContestPortugalDayDx, kContestYuDx}))
    return "%-4s%-20s";
  if (contest == kContestAllJa8Special2013) return "%-8s%-10s";
  if (contest == kContestAllJa8Special2023) return "%-4s%-14s";
  return "%-7s%-10s";
}

UserTestKey GenericKey(int contest) {
  if (OneOf(contest, {kContestPortugalDayDxOld, kContestPortugalDayDx, kContestSpDxRttyOld,
                   kContestPolskaBpsk63, kContestHelvetia}))
    return UserTestKey::kCodeBlank;
  if (contest == kContestDutchPacc) return UserTestKey::kPhoneLetter;
  return UserTestKey::kCode;
}

bool Found(const WorkedMultiList* worked, std::string_view key) { return IsWorkedKey(worked, key); }

// Each kind adds its own tail to the code before the lookup, so a code "AB" is searched as "AB "
// for kCodeBlank and as "ABs" or "ABc" for kPhoneLetter. The tail has to agree with the keys held
// in the worked list, otherwise the cell stays in its normal colour.
bool IsWorked(const UserTestView& view, UserTestKey kind, const std::string& code) {
  const WorkedMultiList* w = view.worked;
  switch (kind) {
    case UserTestKey::kCode: return Found(w, code);
    case UserTestKey::kCodeBlank: return Found(w, code + " ");
    case UserTestKey::kPhoneLetter: return Found(w, code + (IsPhoneMode(view.mode) ? "s" : "c"));
    case UserTestKey::kPhoneUnderscore: return Found(w, code + (IsPhoneMode(view.mode) ? "_s" : "_c"));
    case UserTestKey::kModeUnderscore:
      if (view.mode == 0) return Found(w, code + "_c");
      if (view.mode >= 2 && view.mode <= 4) return Found(w, code + "_s");
      return Found(w, code);
    // This kind calls the list directly and so needs its own null check. A result of -1 is what
    // counts as worked here; the index is only there because the call wants it.
    case UserTestKey::kSuffix: {
      int index = 0;
      return w != nullptr && w->IsWorkedMultiSuffix(index, code) == -1;
    }
    case UserTestKey::kAnyModeSuffix:
      for (const char* s : {"__p", "__r", "__c", "__s"})
        if (Found(w, code + s)) return true;
      return false;
  }
  return false;
}

// The digit rules compare the last byte with '9', which also lets through lower bytes such as '-'
// or '*'. The cast to unsigned matters for double-byte text: a byte of 0x80 or more could
// otherwise be negative and pass as "at most '9'".
bool IsHeadingWord(HeadingRule rule, std::string_view w) {
  if (w.empty()) return false;
  const unsigned char last = static_cast<unsigned char>(w.back());
  switch (rule) {
    case HeadingRule::kDigitEndsIn1:
    case HeadingRule::kDigitEndsInI1:
    case HeadingRule::kDigitEndsIn2: return last <= '9';
    case HeadingRule::kDigitOrStarK1: return last <= '9' || last == '*';
    case HeadingRule::kStarN:
    case HeadingRule::kStarOE: return last == '*';
    case HeadingRule::kNone: break;
  }
  return false;
}

// Recognises the heading that may stay on the current row instead of opening a new one. It goes by
// spelling, not by position in the list, and LayOut asks it only for words that IsHeadingWord has
// accepted. The size checks come before substr so that a short word simply fails the test.
bool IsFirstHeading(HeadingRule rule, std::string_view w) {
  auto endsWith = [&](std::string_view s) { return w.size() >= s.size() && w.substr(w.size() - s.size()) == s; };
  auto middle = [&](std::string_view s) { return w.size() >= 3 && w.substr(1, 2) == s; };
  switch (rule) {
    case HeadingRule::kDigitEndsIn1: return endsWith("1");
    case HeadingRule::kDigitEndsInI1: return endsWith("I1");
    case HeadingRule::kDigitEndsIn2: return endsWith("2");
    case HeadingRule::kDigitOrStarK1: return middle("K1");
    case HeadingRule::kStarN: return middle("N*");
    case HeadingRule::kStarOE: return w.substr(0, 2) == "OE";
    case HeadingRule::kNone: break;
  }
  return false;
}

// The cell text of an entry.
std::string CellText(const UserTestReading& r, const Entry& e) {
  std::string_view format = r.format;
  // An all-digit code drops its name, because the replacement format has one conversion: "101"
  // becomes "101 " whatever name follows it.
  if (r.digitsAlone && IsAllDigits(e.code) == 1) format = "%-4s";
  return Cut(FormatCells(format, e.code, e.name), kWordMax);
}

const std::string& UserTestFullWidthBlank() {
  static const std::string s = Utf8ToCp932("　");
  return s;
}

const std::string& OtherMultiText() {
  static const std::string s = Utf8ToCp932("その他マルチ入力可");
  return s;
}

// Lays the list out on the grid: the paint (out set) or the resize count (out null, with its
// simplifications). Ends with the grid on the row after the last cell step.
void LayOut(const UserTestView& view, const UserTestReading& reading, std::string_view text, CellGrid& grid,
            PaintModel* out) {
  // Painting and counting share this one walk so that their row breaks stay close; each spot that
  // asks for counting is a deliberate difference between the two.
  const bool counting = out == nullptr;
  // Takes the grid's present position, so it has to be called before the Step or NewRow that moves
  // on. While counting it does nothing, and only the grid moves.
  auto cell = [&](std::string t, CellColour colour) {
    if (out) out->cells.push_back({std::move(t), grid.X(), grid.Y(), colour});
  };
  auto heading = [&](const std::string& name) {
    // A "|" line: closes a partly filled row; a name other than "　" stands on a row of its own.
    if (grid.Column() > 0) grid.NewRow();
    grid.SetColumn(0);
    // A full-width blank as the name makes the line a mere row break: the partly filled row is
    // closed and no heading row is used up.
    if (name != UserTestFullWidthBlank()) {
      cell(name, CellColour::kInfo);
      grid.NewRow();
    }
  };

  // A local copy, because the count may replace the form while the rest of the reading stays as it
  // is. After the swap, "|", "%" and "*" entries of those lists act as markers in the count,
  // whereas the paint treats them as ordinary pairs.
  UserTestForm form = reading.form;
  // The resize counts these pair lists by the generic layout's rules.
  if (counting && OneOf(view.contest,
                     {kContestHolyland, kContestWapcDxUntil2018, kContestWwPmc, kContestWapcDx2019,
                      kContestHungarianDx, kContestWapcDx, kContestCroatianDx}))
    form = UserTestForm::kGeneric;

  // Remembers whether the last cell step ended a row, so the next entry knows that the grid
  // already stands on a fresh one.
  bool justWrapped = false;
  for (Entry& e : Entries(form, text)) {
    // Names are shortened before the cell is formatted, so the padding is worked out from the cut
    // name.
    if (reading.cutName40) TruncateSjis(e.name, 40);
    if (reading.nameCut > 0) TruncateSjis(e.name, static_cast<std::size_t>(reading.nameCut));
    if (form == UserTestForm::kGeneric) {
      const char first = e.code[0];
      if (first == '|') {
        heading(e.name);
        continue;
      }
      // Ends the whole list, not just this entry; whatever follows the "%" line is neither drawn
      // nor counted.
      if (first == '%') break;
      // The entry's own name is ignored and a fixed text is shown as an information cell. It uses
      // one ordinary grid step and is never tested as worked.
      if (first == '*') {
        cell(OtherMultiText(), CellColour::kInfo);
        grid.Step();
        continue;
      }
    } else if (reading.headingLines && e.code[0] == '|') {
      heading(e.name);
      continue;
    }
    // A skipped code takes no grid step either, so the next entry moves up into its place. The
    // test comes after the marker checks because a short "|" would otherwise be lost: with a
    // minimum of 4, "123" is skipped but "|" still makes a heading.
    if (reading.minCode > 0 && e.code.size() < static_cast<std::size_t>(reading.minCode)) continue;

    if (form == UserTestForm::kHeadings && IsHeadingWord(reading.heading, e.code)) {
      grid.SetColumn(0);
      const bool first = IsFirstHeading(reading.heading, e.code);
      // With kDigitEndsIn1 and five columns, "X1 AB AC X2 AD" puts X1 in column 0 of the first row
      // with AB and AC beside it; X2 then opens the second row and AD follows in column 1. If the
      // previous step has just wrapped, the paint adds no further row, since that would leave an
      // empty one. The count looks only at the first-heading exception.
      if (counting ? !first : !(first || justWrapped)) grid.NewRow();
      cell(e.code, CellColour::kInfo);
      justWrapped = grid.Step();
      continue;
    }
    // Column 0 belongs to the headings. When an area runs over the end of a row, its next code
    // starts in column 1, so codes stay lined up to the right of their heading.
    if (form == UserTestForm::kHeadings && justWrapped && !counting) grid.SetColumn(grid.Column() + 1);
    // The worked lookup and the formatting are skipped while counting, so the count does not
    // depend on the worked list.
    if (out) {
      const bool worked = IsWorked(view, reading.key, e.code);
      cell(CellText(reading, e), worked ? CellColour::kWorked : CellColour::kNormal);
    }
    justWrapped = grid.Step();
  }
}

struct TitleRow {
  const char* text;
  std::vector<int> contests;
};

// Built on first use and searched from the top. The numbers are contest numbers, and a contest
// without a row gets the user-defined caption from UserTestCaption.
const std::vector<TitleRow>& Titles() {
  static const std::vector<TitleRow> rows = {
      {"All JA8コンテスト ", {6, 30}},
      {"All JA8コンテスト(2013年特別規約)", {153}},
      {"All JA8コンテスト(2023年特別規約) ", {231}},
      {"広島コンテスト ", {20}},
      {"大阪コンテスト ", {22}},
      {"KCWAコンテスト ", {25}},
      {"京都コンテスト ", {28, 29}},
      {"静岡コンテスト ", {31}},
      {"千葉コンテスト ", {32, 94, 95, 109, 110}},
      {"オール神奈川コンテスト ", {33, 186}},
      {"RAC contest ", {40}},
      {"関西VUSコンテスト ", {41}},
      {"高校コンテスト ", {42}},
      {"SP DXコンテスト ", {48}},
      {"Helvetiaコンテスト ", {49, 210}},
      {"King of Spainコンテスト ", {54, 92, 161}},
      {"ARI International DXコンテスト ", {55}},
      {"YO DXコンテスト ", {56}},
      {"KCJコンテスト ", {57, 221}},
      {"JA9コンテスト VU ", {60, 173}},
      {"Portugal Day DXコンテスト ", {66, 144}},
      {"RSGBコンテスト ", {67}},
      {"OK-OM DXコンテスト ", {71, 166}},
      {"LZ DXコンテスト ", {72}},
      {"Ukrainian DXコンテスト ", {75}},
      {"World Wide Holyland Contest ", {79}},
      {"UBA DXコンテスト ", {80}},
      {"Dutch PACCコンテスト ", {81, 190}},
      {"オール山口コンテスト ", {82, 83, 102, 103, 134, 135}},
      {"EA RTTYコンテスト ", {85, 169}},
      {"Mexico International RTTYコンテスト ", {88}},
      {"山梨コンテスト ", {101, 191}},
      {"胆振日高支部QSOコンテスト ", {105}},
      {"電信電話記念日コンテスト ", {111}},
      {"オール横浜コンテスト2008年60周年ルール ", {112}},
      {"オール横浜コンテスト ", {113, 203}},
      {"The Australian Shires Contest ", {118}},
      {"UN DXコンテスト ", {129}},
      {"宮崎コンテスト ", {130, 131}},
      {"鹿児島コンテスト ", {140}},
      {"Japan International DX contest(海外局) ", {142}},
      {"電通大コンテスト ", {148}},
      {"WAPC DXコンテスト ", {155, 207, 215}},
      {"SP DX RTTYコンテスト ", {156, 209}},
      {"PMCコンテスト ", {163}},
      {"Russian WW Digital/MultiMode Contest ", {176}},
      {"Polska WW BPSK63コンテスト ", {177}},
      {"EPC Ukraine DXコンテスト ", {178}},
      {"Russian WW PSK Contest ", {181}},
      {"UKRAINIAN DX DIGI CONTEST  ", {182}},
      {"Hawaii QSO Party ", {188}},
      {"UK/EI DX contest ", {189}},
      {"UBA PSK63 Prefix Contest ", {197}},
      {"おいでませオール山口コンテスト ", {202}},
      {"YU DX Contest ", {208}},
      {"ARRL 160-Meter Contest ", {213}},
      {"Hungarian DXコンテスト ", {214}},
      {"大分コンテスト ", {218}},
      {"いわてWINTERコンテスト ", {229}},
      {"EU DX contest ", {230}},
      {"CROATIAN DX CONTEST ", {234}},
      {"URC DX RTTYコンテスト ", {236}},
      {"Russian WW RTTY Contest ", {238}},
      {"オール埼玉コンテスト ", {240}},
      {"British Columbia QSO Party ", {244}},
  };
  return rows;
}

}  // namespace

// Widths count bytes, so a double-byte character takes two. With "%-3s%-10s", "AB" and "XYZ" give
// "AB " followed by "XYZ" and seven blanks, 13 bytes in all.
std::string FormatCells(std::string_view format, std::string_view first, std::string_view second) {
  std::string out;
  int arg = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 >= format.size()) {
      out += format[i];
      continue;
    }
    std::size_t j = i + 1;
    const bool left = j < format.size() && format[j] == '-';
    if (left) ++j;
    std::size_t width = 0;
    while (j < format.size() && format[j] >= '0' && format[j] <= '9') width = width * 10 + (format[j++] - '0');
    // Anything other than an "s" conversion is copied as plain text: the "%" goes out here, the
    // bytes after it follow in the next rounds, and no argument is used up.
    if (j >= format.size() || format[j] != 's') {
      out += format[i];
      continue;
    }
    // A third or later conversion gets an empty value and so gives only its padding.
    const std::string_view value = arg == 0 ? first : arg == 1 ? second : std::string_view{};
    ++arg;
    if (!left && value.size() < width) out.append(width - value.size(), ' ');
    out += value;
    if (left && value.size() < width) out.append(width - value.size(), ' ');
    // Leaves i on the "s"; the loop's own increment then moves past it.
    i = j;
  }
  return out;
}

// Each branch sets only what differs from the defaults in UserTestReading, so a field that is not
// mentioned, such as the key of a plain word list, keeps its default. The first matching branch
// wins.
UserTestReading UserTestReadingOf(int contest, ModeCode mode) {
  (void)mode;
  UserTestReading r;
  using F = UserTestForm;
  using K = UserTestKey;
  auto pairs = [&](const char* format, K key, int minCode = 0) {
    r.form = F::kPairs;
    r.format = format;
    r.key = key;
    r.minCode = minCode;
  };
  // One switch sets both the shown blank and the searched blank, so the cell text and the lookup
  // key agree for heading lists.
  auto headings = [&](bool blank, HeadingRule rule) {
    r.form = F::kHeadings;
    r.format = blank ? "%s " : "%s";
    r.key = blank ? K::kCodeBlank : K::kCode;
    r.heading = rule;
  };
  if (contest == kContestKyotoOutside)
    pairs("%-6s%-13s", K::kCode, 3);
  else if (OneOf(contest, {kContestAllChibaOutside, kContestMiyazakiOutside}))
    pairs("%-6s%-13s", K::kCode, 4);
  else if (OneOf(contest, {kContestDenshinDenwaKinenbi, kContestMiyazakiInside, kContestKagoshima,
                        kContestOita}))
    pairs("%-6s%-13s", K::kCode);
  else if (OneOf(contest, {kContestKcjOld, kContestKcj})) {
    r.form = F::kTriples;
    r.format = "%-4s%-13s";
    r.digitsAlone = contest == kContestKcj;
  } else if (OneOf(contest, {kContestWapcDxUntil2018, kContestWapcDx2019, kContestWapcDx})) {
    pairs("%-3s%-20s", K::kCodeBlank);
    r.cutName40 = true;
  } else if (contest == kContestHungarianDx) {
    pairs("%-7s%-10s", K::kCodeBlank);
    r.cutName40 = true;
  } else if (contest == kContestCroatianDx) {
    pairs("%-7s%-10s", K::kPhoneUnderscore);
    r.cutName40 = true;
  } else if (contest == kContestWwPmc) {
    pairs("%-4s%-20s", K::kModeUnderscore);
    r.cutName40 = true;
  } else if (contest == kContestHolyland) {
    pairs("%-3s%-20s", K::kSuffix);
    r.cutName40 = true;
  } else if (contest == kContestAllKanagawaOutside) {
    pairs("%-7s%-10s", K::kCode, 4);
    r.headingLines = true;
  } else if (OneOf(contest, {kContestRsgb21And28Mhz, kContestLzDx})) {
    r.form = F::kWords;
    r.format = "%s";
  } else if (OneOf(contest,
                {kContestUndx, kContestRussianWwPsk, kContestSpDxRtty, kContestRussianWwRtty})) {
    r.form = F::kWords;
    r.format = "%s ";
    r.key = K::kCodeBlank;
  } else if (contest == kContestRussianWwDigital) {
    r.form = F::kWords;
    r.format = "%s";
    r.key = K::kAnyModeSuffix;
  } else if (OneOf(contest, {kContestUkrainianDxClassicRtty, kContestUkrainianDxDigi, kContestUkEiDx,
                          kContestUbaPsk63Prefix})) {
    r.form = F::kShortLines;
    r.format = "%s ";
    r.key = K::kCodeBlank;
  } else if (contest == kContestUrcDxRtty) {
    r.form = F::kShortLines;
    r.format = "%s";
  } else if (contest == kContestArrl160m) {
    r.form = F::kLines;
    r.format = "%s";
  } else if (OneOf(contest, {kContestHawaiiQsoParty, kContestBcQsoParty})) {
    r.form = F::kNamedLines;
    r.format = "%-3s %-30s";
    // The cut is wider than the padding, so a long name can fill two bytes more than the 30 of the
    // format: 3 + 1 + 32 = 36 bytes for a three-byte code.
    r.nameCut = 32;
  } else if (contest == kContestAustralianShires) {
    r.form = F::kNamedLines;
    r.format = "%-3s %-20s";
    // With at most 17 bytes in a field of 20, at least three blanks follow each name.
    r.nameCut = 17;
    r.key = K::kPhoneLetter;
  } else if (OneOf(contest, {kContestKingOfSpainOld}))
    headings(false, HeadingRule::kDigitEndsIn1);
  else if (OneOf(contest, {kContestEaRttyOld, kContestKingOfSpain2005To2012, kContestKingOfSpain,
                        kContestEaDxRttyPsk63}))
    headings(true, HeadingRule::kDigitEndsIn1);
  else if (contest == kContestAriIntlDx)
    headings(true, HeadingRule::kDigitEndsInI1);
  else if (contest == kContestYoDx)
    headings(true, HeadingRule::kDigitEndsIn2);
  else if (contest == kContestOkOmDxCwOld)
    headings(false, HeadingRule::kDigitOrStarK1);
  else if (contest == kContestOkOmDx)
    headings(true, HeadingRule::kDigitOrStarK1);
  else if (contest == kContestUbaDx)
    headings(false, HeadingRule::kStarN);
  else if (contest == kContestEuDx)
    headings(false, HeadingRule::kStarOE);
  else {
    // A contest that no branch above names ends up here, and its format and key come from the two
    // generic helpers.
    r.form = F::kGeneric;
    r.format = GenericFormat(contest);
    r.key = GenericKey(contest);
    r.cutName40 = true;
  }
  return r;
}

// The value is looked up by contest and never measured from the list, so long names do not widen a
// column. Contests without an entry get 8.
int UserTestColumnChars(int contest) {
  if (contest == kContestUrcDxRtty) return 2;
  if (OneOf(contest, {kContestKingOfSpainOld, kContestAriIntlDx, kContestYoDx, kContestRsgb21And28Mhz,
                   kContestLzDx, kContestUkrainianDxClassicRtty, kContestUbaDx, kContestEaRttyOld,
                   kContestKingOfSpain2005To2012, kContestKingOfSpain, kContestEaDxRttyPsk63,
                   kContestUkrainianDxDigi, kContestUkEiDx, kContestSpDxRtty}))
    return 3;
  if (OneOf(contest, {kContestOkOmDxCwOld, kContestUndx, kContestOkOmDx, kContestRussianWwDigital,
                   kContestRussianWwPsk, kContestUbaPsk63Prefix, kContestArrl160m, kContestEuDx,
                   kContestRussianWwRtty}))
    return 4;
  if (OneOf(contest,
         {kContestAllKanagawaInside, kContestAllYamaguchiIndividual2005,
          kContestAllYamaguchiClub2005, kContestAllYamaguchiIndividual2006To2010,
          kContestAllYamaguchiClub2006To2010, kContestMiyazakiOutside, kContestMiyazakiInside,
          kContestAllYamaguchiIndividual2011To2017, kContestAllYamaguchiClub2011To2017,
          kContestKagoshima, kContestAllKanagawaOutside, kContestOidemaseAllYamaguchi, kContestOita,
          kContestIwateWinter, kContestAllJa8Special2023}))
    return 10;
  if (OneOf(contest, {kContestHiroshimaWas, kContestYamanashiOld, kContestAllYokohamaUntil2015,
                   kContestYamanashi, kContestAllYokohama}))
    return 11;
  if (OneOf(contest, {kContestKyotoOutside, kContestKyotoInside, kContestHungarianDxOld, kContestSpDx,
                   kContestDutchPaccOld, kContestMexicoRtty, kContestAustralianShires,
                   kContestWapcDxUntil2018, kContestSpDxRttyOld, kContestPolskaBpsk63,
                   kContestEpcUkraineDx, kContestDutchPacc, kContestWapcDx2019, kContestYuDx,
                   kContestHungarianDx, kContestWapcDx, kContestCroatianDx}))
    return 12;
  if (OneOf(contest, {kContestPortugalDayDxOld, kContestPortugalDayDx, kContestWwPmc})) return 14;
  if (OneOf(contest, {kContestRacCanadaDayWinter, kContestHelvetiaOld, kContestDenshinDenwaKinenbi,
                   kContestHelvetia}))
    return 15;
  if (contest == kContestAllJa8Special2013) return 17;
  if (OneOf(contest, {kContestHawaiiQsoParty, kContestBcQsoParty})) return 20;
  return 8;
}

int UserTestColumnWidth(int contest, int h, int pitch, int pitchOffset) {
  // Multiplied as long long so that a large font height cannot overflow before the clamp. With h
  // 16, offset 2 and 8 characters the width is 16 × 10 = 160 pixels.
  const long long w =
      contest == kContestUserDefined
          ? static_cast<long long>(h) * pitch
          : static_cast<long long>(h) * (pitchOffset + UserTestColumnChars(contest));
  // The lower bound of 1 matters to PaintUserTestList, which divides the client width by this
  // result.
  return static_cast<int>(std::clamp<long long>(w, 1, 1 << 20));
}

const char* UserTestTitleUtf8(int contest) {
  for (const TitleRow& row : Titles())
    if (InContests(contest, row.contests)) return row.text;
  return nullptr;
}

std::string UserTestCaption(int contest, const std::string& listPathUtf8, BandCode band, bool show18) {
  std::string caption;
  if (const char* title = UserTestTitleUtf8(contest)) {
    caption = Utf8ToCp932(title);
  } else {
    caption = Utf8ToCp932("User定義Contest ") + Utf8ToCp932(listPathUtf8) + " ";
  }
  return caption + BandText(band, show18);
}

PaintModel PaintUserTestList(const UserTestView& view, const ListGeometry& geo, const std::optional<std::string>& listText) {
  PaintModel model;
  // Set before the list is checked, so a window without its list still shows its title and band.
  model.caption = UserTestCaption(view.contest, view.listPath, view.band, view.show18);
  if (!listText) return model;
  const int w = UserTestColumnWidth(view.contest, geo.h, geo.pitch, geo.pitchOffset);
  CellGrid grid(geo.clientWidth / w, w, geo.h, 1 - geo.firstLine);
  LayOut(view, UserTestReadingOf(view.contest, view.mode), *listText, grid, &model);
  return model;
}

int UserTestContentHeight(const UserTestView& view, const ListGeometry& geo, const std::optional<std::string>& listText) {
  if (!listText) return 300;
  // A font height of zero or less would make the height useless, so 10 stands in for it in both
  // the column width and the result.
  const int h = geo.h > 0 ? geo.h : 10;
  const int w = UserTestColumnWidth(view.contest, h, geo.pitch, geo.pitchOffset);
  // The count uses columns 5 pixels narrower than the paint, so it can fit one more: a client
  // width of 310 and a column of 160 give 310 / 155 = 2 here but 1 in the paint. The lower bound
  // keeps the divisor above zero for columns of 5 pixels or less.
  CellGrid grid(geo.clientWidth / std::max(1, w - 5), w, h, 1 - geo.firstLine);
  LayOut(view, UserTestReadingOf(view.contest, view.mode), *listText, grid, nullptr);
  // Rows are numbered from 0, hence the extra one: a grid that ends on row 9 with h 16 gives 160
  // pixels.
  return h * (grid.Row() + 1);
}

}  // namespace qbx
