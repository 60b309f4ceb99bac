/*
 * Builds the text and the figures of a contest's score sheet from per-band totals. BuildScoreSheet
 * picks a layout and a formula by contest; the layout step writes the rows and adds up QSOs,
 * points and multipliers in the sheet, and the formula step reads those sums to get the score. The
 * table therefore has to come first. Log-wide counts are fetched through a callback interface when
 * a layout or formula needs them. Some formulas also produce a new point coefficient, which the
 * sheet hands back to the caller.
 */
#include "scoring/windows/ScoreSheet.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "platform/Cp932.h"
#include "platform/Format.h"
#include "scoring/windows/ScoreSheetTables.h"

namespace qbx {

namespace {

// 136 kHz has a code above the other bands although it is the lowest in frequency, so code order
// alone would list it last.
constexpr BandCode k136kHz = 22;
constexpr BandCode k28MHz = 8;

// The %lld format needs exactly long long, while int64_t is plain long on some platforms.
long long L(std::int64_t v) { return static_cast<long long>(v); }

// The score with comma groups of three.
std::string Grouped(std::int64_t score) {
  std::string out;
  // 1234567 becomes 1,234,567.
  InsertThousandsSeparators(FormatBytes("%lld", L(score)), out);
  return out;
}

// The log-wide counts, each asked once.
class CachedCounts {
 public:
  explicit CachedCounts(IScoreSheetCounts& counts) : counts_(counts) {}
  std::int64_t Qtcs() {
    // A weighted sheet may need the QTC count twice, for its table and for its formula; the second
    // request gets the stored value.
    if (!qtcs_) qtcs_ = counts_.CountQtcs();
    return *qtcs_;
  }
  // Counts asked for through this reference are not cached, so a caller should ask once and keep
  // the result.
  IScoreSheetCounts& Counts() { return counts_; }

 private:
  IScoreSheetCounts& counts_;
  std::optional<std::int64_t> qtcs_;
};

// The weight of a band's multipliers in the weighted layout.
std::int64_t Weight(BandCode b) {
  if (b == k136kHz || b == 0 || b == 1) return 4;  // 136 kHz, 1.9 MHz, 3.5 MHz
  if (b == 2 || b == 3) return 3;                  // 7 MHz, 10 MHz
  return 2;
}

// In these layouts 136 kHz heads the table; others that show it leave it at its place in code
// order.
bool ListsLongwaveFirst(SheetLayout layout) {
  return layout == SheetLayout::kPerBand || layout == SheetLayout::kDistance || layout == SheetLayout::kWeighted;
}

// Whether a band gets a row in the layout.
bool Shown(SheetLayout layout, const ScoreSheetInput& in, BandCode b) {
  const BandScoreTotals& t = in.totals;
  // Points alone are enough to show a band, even with a QSO count of 0.
  const bool plain = t.pointsOther[b] > 0 || t.pointsPhone[b] > 0 || in.qsos[b] > 0;
  switch (layout) {
    case SheetLayout::kPlain:
    case SheetLayout::kCounted:
    case SheetLayout::kAllBand:
    case SheetLayout::kSumOnly: return plain;
    // The multiplier that counts here is the one the layout works with. A band holding only a
    // first multiplier stays out of this layout but appears in the default case.
    case SheetLayout::kSecond: return plain || t.multiCount2[b] > 0;
    case SheetLayout::kGridPrefix: return plain || t.multiCount[b] > 0 || t.multiCount2[b] > 0;
    // This layout has two fixed rows and is built by BuildByMode, without a band loop.
    case SheetLayout::kByMode: return false;
    default: return plain || t.multiCount[b] > 0;
  }
}

void BuildByMode(const ScoreSheetInput& in, ScoreSheet& sheet) {
  const BandScoreTotals& t = in.totals;
  // The rows read the counts and points of the 28-MHz band alone, while the multipliers come from
  // the log-wide CW and phone totals.
  const BandCode b = k28MHz;
  sheet.lines.push_back(FormatBytes(" CW      %4lld %5lld %4lld", L(in.cw[b]), L(t.pointsOther[b]), L(t.multiTotalCw)));
  sheet.lines.push_back(
      FormatBytes(" Phone   %4lld %5lld %4lld", L(in.phone[b]), L(t.pointsPhone[b]), L(t.multiTotalPhone)));
  sheet.q = in.cw[b] + in.phone[b];
  sheet.p = t.pointsOther[b] + t.pointsPhone[b];
  sheet.m = t.multiTotalCw + t.multiTotalPhone;
  sheet.lines.push_back(std::string(26, '-'));
  sheet.lines.push_back(FormatBytes(" Total   %4lld %5lld %4lld", L(sheet.q), L(sheet.p), L(sheet.m)));
  // PaintPointDisp then puts no blank line between the total and the score in the copied text.
  sheet.blankAfterTotal = false;
}

void BuildTable(const ScoreSheetInput& in, int contest, SheetLayout layout, CachedCounts& counts,
                ScoreSheet& sheet) {
  // Leaves before the band loop, since BuildByMode writes its own rows, rule and total.
  if (layout == SheetLayout::kByMode) return BuildByMode(in, sheet);
  const BandScoreTotals& t = in.totals;
  std::vector<BandCode> order;
  if (ListsLongwaveFirst(layout)) order.push_back(k136kHz);
  // Stopping at 136 kHz avoids listing it twice where it was already put first; the HF layout
  // stops there too and so leaves it out altogether.
  const BandCode last = layout == SheetLayout::kHfOnly || ListsLongwaveFirst(layout) ? k136kHz : kBandCount;
  for (BandCode b = 0; b < last; ++b) order.push_back(b);

  std::int64_t countedSum = 0;
  for (BandCode b : order) {
    // A hidden band is also left out of the sums, so the total line matches the rows above it.
    if (!Shown(layout, in, b)) continue;
    const char* name = BandText(b, in.show18);
    const std::int64_t q = in.qsos[b];
    const std::int64_t p = t.pointsOther[b] + t.pointsPhone[b];
    const std::int64_t m = t.multiCount[b];
    const std::int64_t m2 = t.multiCount2[b];
    // QSOs and points are summed here for every layout; the cases below only deal with the row
    // text and the multipliers.
    sheet.q += q;
    sheet.p += p;
    switch (layout) {
      case SheetLayout::kPlain: sheet.lines.push_back(FormatBytes(" %-7s %4lld", name, L(q))); break;
      case SheetLayout::kCounted:
        sheet.lines.push_back(FormatBytes(" %-7s %4lld %4lld", name, L(q), L(in.counted[b])));
        // This sum is printed in the total line but not stored in the sheet, so the formula cannot
        // see it.
        countedSum += in.counted[b];
        break;
      case SheetLayout::kAllBand:
        sheet.lines.push_back(FormatBytes(" %-7s %4lld %5lld", name, L(q), L(p)));
        // Takes the highest band count instead of adding: bands with 12 and 30 multipliers give
        // 30.
        sheet.m = std::max(sheet.m, m);
        break;
      case SheetLayout::kSumOnly:
        sheet.lines.push_back(FormatBytes(" %-7s %4lld %5lld", name, L(q), L(p)));
        sheet.m += m;
        break;
      case SheetLayout::kDistance:
        sheet.lines.push_back(FormatBytes(" %-7s %4lld %7lld", name, L(q), L(p)));
        sheet.m += m;
        break;
      case SheetLayout::kHfOnly:
        sheet.lines.push_back(FormatBytes(" %-7s %4lld %5lld", name, L(q), L(p)));
        // Fixed at 1, so that a formula of points times multipliers leaves the points unchanged.
        sheet.m = 1;
        break;
      case SheetLayout::kTwoMulti:
      case SheetLayout::kGridPrefix:
        sheet.lines.push_back(FormatBytes(" %-7s %4lld %5lld %4lld %4lld", name, L(q), L(p), L(m), L(m2)));
        sheet.m += m;
        sheet.m2 += m2;
        break;
      case SheetLayout::kSecond:
        sheet.lines.push_back(FormatBytes(" %-7s %4lld %5lld %4lld", name, L(q), L(p), L(m2)));
        // Only the second multiplier is shown and summed; sheet.m is not touched, so the formula
        // for this layout has to use M2.
        sheet.m2 += m2;
        break;
      case SheetLayout::kWeighted:
        if (b == k136kHz) {
          sheet.lines.push_back(FormatBytes(" %-7s %4lld %5lld %4lld", name, L(q), L(p), L(m)));
        } else {
          sheet.lines.push_back(
              FormatBytes(" %-7s %4lld %5lld %4lld x %lld", name, L(q), L(p), L(m), L(Weight(b))));
        }
        // The sum is already weighted: 10 multipliers on 3.5 MHz, weight 4, add 40. The formula
        // must not apply the weights again.
        sheet.m += Weight(b) * m;
        break;
      default:  // per band
        sheet.lines.push_back(FormatBytes(" %-7s %4lld %5lld %4lld", name, L(q), L(p), L(m)));
        sheet.m += m;
        break;
    }
  }

  std::int64_t qtcs = 0;
  if (layout == SheetLayout::kWeighted) {
    qtcs = counts.Qtcs();
    if (contest == kContestWaeDxRtty) {
      const std::int64_t rx = counts.Counts().CountReceivedQtcLines();
      // The sent lines are what remains of the QTC count after the received ones, so that count
      // has to include both: 120 in all with 50 received shows TX:70.
      sheet.lines.push_back(FormatBytes(" QTC          %5lld (RX:%lld TX:%lld)", L(qtcs), L(rx), L(qtcs - rx)));
    } else {
      sheet.lines.push_back(FormatBytes(" QTC          %5lld", L(qtcs)));
    }
  }

  // The total line repeats the column widths of the rows above. A new layout needs a case in both
  // switches, or it falls into the per-band format.
  switch (layout) {
    case SheetLayout::kPlain:
      sheet.lines.push_back(std::string(17, '-'));
      sheet.lines.push_back(FormatBytes(" Total   %4lld", L(sheet.q)));
      break;
    case SheetLayout::kCounted:
      sheet.lines.push_back(std::string(19, '-'));
      sheet.lines.push_back(FormatBytes(" Total   %4lld %4lld", L(sheet.q), L(countedSum)));
      break;
    case SheetLayout::kAllBand:
    case SheetLayout::kHfOnly:
      sheet.lines.push_back(std::string(26, '-'));
      sheet.lines.push_back(FormatBytes(" Total   %4lld %5lld", L(sheet.q), L(sheet.p)));
      break;
    case SheetLayout::kSumOnly:
      sheet.lines.push_back(std::string(22, '-'));
      sheet.lines.push_back(FormatBytes(" Total   %4lld %5lld", L(sheet.q), L(sheet.p)));
      break;
    case SheetLayout::kDistance:
      sheet.lines.push_back(std::string(22, '-'));
      sheet.lines.push_back(FormatBytes(" Total   %4lld %7lld", L(sheet.q), L(sheet.p)));
      break;
    case SheetLayout::kTwoMulti:
    case SheetLayout::kGridPrefix:
      sheet.lines.push_back(std::string(31, '-'));
      sheet.lines.push_back(
          FormatBytes(" Total   %4lld %5lld %4lld %4lld", L(sheet.q), L(sheet.p), L(sheet.m), L(sheet.m2)));
      break;
    case SheetLayout::kSecond:
      sheet.lines.push_back(std::string(31, '-'));
      sheet.lines.push_back(FormatBytes(" Total   %4lld %5lld %4lld", L(sheet.q), L(sheet.p), L(sheet.m2)));
      break;
    case SheetLayout::kWeighted:
      sheet.lines.push_back(std::string(28, '-'));
      // The QTCs are added to the printed points only. sheet.p stays without them because the
      // formula adds them itself: 500 points and 120 QTCs print 620 here and enter the score as
      // (500+120).
      sheet.lines.push_back(FormatBytes(" Total   %4lld %5lld   %4lld", L(sheet.q), L(sheet.p + qtcs), L(sheet.m)));
      break;
    default:
      sheet.lines.push_back(std::string(26, '-'));
      sheet.lines.push_back(FormatBytes(" Total   %4lld %5lld %4lld", L(sheet.q), L(sheet.p), L(sheet.m)));
      break;
  }
}

// The score, its line and the target value; c is the point coefficient.
void ApplyFormula(SheetFormula formula, std::int64_t c, CachedCounts& counts, ScoreSheet& sheet) {
  // Copies of the finished sums; S below is a reference, so assigning it writes the score straight
  // into the sheet.
  const std::int64_t P = sheet.p, M = sheet.m, M2 = sheet.m2;
  std::int64_t& S = sheet.score;
  std::string line;
  // The target value is the score unless the formula keeps a fraction.
  std::optional<double> value;
  // Shared by the two day formulas, which differ in how operating days are counted. The
  // coefficient is applied and printed from 2 up; below that it is left out.
  const auto days = [&](std::int64_t d) {
    if (c >= 2) {
      S = c * M * d * P;
      line = FormatBytes("\r\nScore : %lldx%lldx%lldx%lld=%s", L(P), L(M), L(d), L(c), Grouped(S).c_str());
    } else {
      S = P * M * d;
      line = FormatBytes("\r\nScore : %lldx%lldx%lld=%s", L(P), L(M), L(d), Grouped(S).c_str());
    }
  };
  switch (formula) {
    // Returns before hasScore is set, so the sheet has neither a score line nor a target value,
    // and the window draws no target line.
    case SheetFormula::kNone: return;
    case SheetFormula::kArrl10m:
      S = P * M;  // the layout's P is the 28-MHz points
      line = FormatBytes("\r\nScore : %lldx%lld = %s", L(P), L(M), Grouped(S).c_str());
      break;
    case SheetFormula::kPlusTen:
      // Each multiplier adds ten points instead of multiplying: 50 points and 3 multipliers give
      // 80.
      S = P + 10 * M;
      line = FormatBytes("\r\nScore : %lld+%lldx10=%s", L(P), L(M), Grouped(S).c_str());
      break;
    case SheetFormula::kPlusTenSpaced:
      S = P + 10 * M;
      line = FormatBytes("\r\nScore : %lld + %lld x 10 =%s", L(P), L(M), Grouped(S).c_str());
      break;
    case SheetFormula::kTwoMultiProduct:
      if (c >= 2) {
        S = P * M * M2 * c;
        line = FormatBytes("\r\nScore : %lldx%lldx%lldx%lld=%s", L(P), L(M), L(M2), L(c), Grouped(S).c_str());
      } else {
        S = P * M * M2;
        line = FormatBytes("\r\nScore : %lldx%lldx%lld=%s", L(P), L(M), L(M2), Grouped(S).c_str());
      }
      break;
    case SheetFormula::kTwoMultiSum:
      if (c >= 2) {
        // The two multiplier kinds are added before multiplying: 100 points with 5 and 3
        // multipliers give 800, and 1600 with coefficient 2.
        S = (M + M2) * c * P;
        line = FormatBytes("\r\nScore : %lldx(%lld+%lld)x%lld=%s", L(P), L(M), L(M2), L(c), Grouped(S).c_str());
      } else {
        S = (M + M2) * P;
        line = FormatBytes("\r\nScore : %lldx(%lld+%lld)=%s", L(P), L(M), L(M2), Grouped(S).c_str());
      }
      break;
    case SheetFormula::kLocalDays: days(counts.Counts().CountOperatingDays()); break;
    case SheetFormula::kUtcDays: days(counts.Counts().CountOperatingDaysUtc()); break;
    case SheetFormula::kTimesOnePointTwo:
      if (c >= 2) {
        // A coefficient of 2 or more just switches the factor 1.2 on; its size does not matter.
        // Multiplying before dividing keeps the integer result exact until the final cut: 7 points
        // and 3 multipliers give 126 / 5 = 25, while the target value keeps 25.2.
        S = P * M * 6 / 5;
        line = FormatBytes("\r\nScore : %lldx%lldx1.2=%s", L(P), L(M), Grouped(S).c_str());
        value = static_cast<double>(P) * static_cast<double>(M) * 1.2;
      } else {
        S = P * M;
        line = FormatBytes("\r\nScore : %lldx%lld=%s", L(P), L(M), Grouped(S).c_str());
      }
      break;
    case SheetFormula::kMultiOnly:
      S = M;
      line = FormatBytes("\r\nScore :   %s", Grouped(S).c_str());
      break;
    case SheetFormula::kPointsPlusQtcs: {
      const std::int64_t qtcs = counts.Qtcs();
      S = (P + qtcs) * M;
      line = FormatBytes("\r\nScore : (%lld+%lld)x%lld=%s", L(P), L(qtcs), L(M), Grouped(S).c_str());
      break;
    }
    case SheetFormula::kTenthDistance:
      if (c >= 2) {
        // The coefficient counts tenths, so 15 means 1.5. 101 points with one multiplier give 1515
        // / 10 = 151, the fraction cut off; the target value keeps 151.5. Below 2 the factor is 1,
        // not a tenth.
        S = c * P * M / 10;
        line = FormatBytes("\r\nScore : %lldx%1.1f=%s", L(P), static_cast<double>(c) / 10.0, Grouped(S).c_str());
        value = static_cast<double>(P) * static_cast<double>(M) * static_cast<double>(c) / 10.0;
      } else {
        S = P * M;
        line = FormatBytes("\r\nScore : %s", Grouped(S).c_str());
      }
      break;
    case SheetFormula::kTenthRoundedUp: {
      const double f = c >= 2 ? static_cast<double>(c) / 10.0 : 1.0;
      if (c >= 2) {
        // Adding 9 before the integer division rounds up: 1511 gives 152, while an exact 1510
        // stays at 151.
        S = (c * P * M + 9) / 10;
        line = FormatBytes("\r\nScore : %lldx%lldx%1.1f=%s", L(P), L(M), f, Grouped(S).c_str());
      } else {
        S = P * M;
        line = FormatBytes("\r\nScore : %lldx%lld=%s", L(P), L(M), Grouped(S).c_str());
      }
      // The 0.9 is added without cutting the fraction, so the target value can lie above the
      // score: an exact 151 is stored as 151.9.
      value = static_cast<double>(P) * static_cast<double>(M) * f + 0.9;
      break;
    }
    case SheetFormula::kValidQsos: {
      const std::int64_t n = counts.Counts().CountValidQsos();
      sheet.setsTwice = true;
      // The count of valid QSOs becomes the coefficient and replaces the one passed in. It is
      // stored less one, as BuildScoreSheet adds one when reading it: 40 QSOs store 39.
      sheet.twice = static_cast<int>(n - 1);
      S = n * P * M;
      line = FormatBytes("\r\nScore : %lldx%lldx%lld=%s", L(P), L(M), L(n), Grouped(S).c_str());
      break;
    }
    case SheetFormula::kPointsWhenNoMulti:
      // Without multipliers the points stand alone, where the product would be 0.
      if (M == 0) {
        S = P;
        line = FormatBytes("\r\nScore : %s", Grouped(S).c_str());
      } else {
        S = P * M;
        line = FormatBytes("\r\nScore : %lldx%lld=%s", L(P), L(M), Grouped(S).c_str());
      }
      break;
    case SheetFormula::kPointsOnly:
      S = P;
      line = FormatBytes("\r\nScore : %s", Grouped(S).c_str());
      break;
    case SheetFormula::kCoefficientOnly:
      if (c >= 2) {
        S = c * P;
        line = FormatBytes("\r\nScore : %lldx%lld=%s", L(P), L(c), Grouped(S).c_str());
      } else {
        S = P;
        line = FormatBytes("\r\nScore : %s", Grouped(S).c_str());
      }
      break;
    case SheetFormula::kGridPrefix:
      S = P * M * M2;
      line = FormatBytes("\r\nScore : %lldx%lldx%lld=%s", L(P), L(M), L(M2), Grouped(S).c_str());
      break;
    case SheetFormula::kSecondOnly:
      S = P * M2;
      line = FormatBytes("\r\nScore : %lldx%lld=%s", L(P), L(M2), Grouped(S).c_str());
      break;
    // For the first two BuildScoreSheet has already replaced c by a count, so from here on they
    // work like the usual formula.
    case SheetFormula::kContinents:
    case SheetFormula::kBonusBands:
    case SheetFormula::kUsual:
      if (c >= 2) {
        S = c * P * M;
        line = FormatBytes("\r\nScore : %lldx%lldx%lld=%s", L(P), L(M), L(c), Grouped(S).c_str());
      } else {
        S = P * M;
        line = FormatBytes("\r\nScore : %lldx%lld=%s", L(P), L(M), Grouped(S).c_str());
      }
      break;
  }
  sheet.hasScore = true;
  // Up to here the line starts with a line break, which the copy keeps and PaintPointDisp removes
  // for drawing.
  sheet.scoreLine = line + J("点");
  sheet.targetValue = value ? *value : static_cast<double>(S);
}

}  // namespace

ScoreSheet BuildScoreSheet(const ScoreSheetInput& in, IScoreSheetCounts& counts) {
  ScoreSheet sheet;
  CachedCounts cached(counts);
  const SheetLayout layout = ScoreSheetLayout(in.contest);
  sheet.lines.push_back(ScoreSheetHeading(in.contest));
  BuildTable(in, in.contest, layout, cached, sheet);

  const SheetFormula formula = ScoreSheetFormula(in.contest);
  // The stored coefficient is one less than the factor: 0 means times one, 1 means times two.
  std::int64_t c = static_cast<std::int64_t>(in.twice) + 1;
  // These formulas take the coefficient from a count and store it as the view's coefficient.
  if (formula == SheetFormula::kContinents || formula == SheetFormula::kBonusBands) {
    // The count also fills sheet.note, which PaintPointDisp prints after its label for contests
    // that have one.
    const std::int64_t k = formula == SheetFormula::kContinents ? counts.CountWorkedContinents(sheet.note)
                                                                : counts.CountBonusBands(sheet.note);
    sheet.setsTwice = true;
    // Four continents store 3 and multiply by 4. A count of 0 stores -1, and the formula then
    // takes its branch without a coefficient.
    sheet.twice = static_cast<int>(k - 1);
    c = k;
  }
  ApplyFormula(formula, c, cached, sheet);
  // Has to follow ApplyFormula, which may set a coefficient as well. Otherwise the input value is
  // passed through, so sheet.twice holds the current one either way.
  if (!sheet.setsTwice) sheet.twice = in.twice;
  return sheet;
}

}  // namespace qbx
