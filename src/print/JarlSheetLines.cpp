/*
 * Scores the QSOs of a log sheet once, then draws any page from the stored result.
 * BuildJarlSheetRun walks the log in order and hands each QSO to ScoreJarlSheetQso, which feeds
 * one shared MultiplierRun and adds to the counters of the sheet and of the run.
 * PrintJarlSheetLines takes its page's slice of the lines and draws them with markers and totals,
 * or draws the score. The run keeps pointers into the log, so the log must stay unchanged until
 * the last page is drawn.
 */
#include "print/JarlSheetLines.h"

#include <algorithm>
#include <cstdio>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "logio/ExportHelpers.h"
#include "platform/Clock.h"
#include "platform/Format.h"

namespace qbx {

namespace {

// Contests whose second multiplier is counted apart in multi2; elsewhere a new second text adds to
// multi. A contest added here also needs its own case in DrawJarlSheetTotals and
// DrawJarlSheetScore, whose default cases print multi alone.
bool IsSecondMultiContest(int contest) {
  return contest == kContestKansaiVhfOld || contest == kContestNaraVuhf ||
         contest == kContestKoko || contest == kContestJagDigital2023To2025 ||
         contest == kContestQrpSprintDigital2025 || contest == kContestJagDigital;
}

// The points of these contests are still added up; the column and its total print as blanks.
bool HasNoPointsColumn(int contest) {
  return contest == kContestNoMultiCheck || contest == kContestTelecomQsoParty ||
         contest == kContest7MhzExpansionQsoParty || contest == kContestNewcomerHamtteWelcome;
}

LogSheetPointsRow OitaOldRow() {
  LogSheetPointsRow row = FindLogSheetPointsRow(59, false);
  row.contests = {138};
  return row;
}

LogSheetPointsRow TriathlonRow() {
  LogSheetPointsRow row = FindLogSheetPointsRow(151, false);
  row.strip = LogSheetStrip::kReceived;
  return row;
}

// Positions in layout units. pitch serves ScaleShift alone: LineTop and DrawJarlSheetMarker hold
// the line distances 4.5 and 5 themselves, so a new pitch has to be entered there too.
struct Layout {
  bool newA4;
  double date, time, call, sent, rcvd, multi, points, remarks, modeV, marker;
  double totalQsos, totalPoints, totalY;
  double firstLine, pitch;
};

// Paper types other than new A4 and old A4 get the old B5 positions. modeV stays 0 on the new A4
// form because DrawJarlSheetLine gives the mode a fixed place there.
Layout LayoutOf(const JarlSheetPageInput& in) {
  const PrintJobState& job = *in.job;
  Layout l{};
  l.newA4 = job.paperType == kJarlPaperNewA4;
  if (l.newA4) {
    const bool right = job.timeRight == 1;
    l.date = right ? 16 : 14;
    l.time = right ? 40 : 27;  // with the time-right flag a fifth of a unit further right
    l.call = 78, l.sent = 110, l.rcvd = 137;
    l.multi = in.contest == kContestKyotoOutside ? 159 : 160;
    l.points = 173, l.remarks = 181, l.modeV = 0, l.marker = 6;
    l.totalQsos = 54, l.totalPoints = l.points - 1, l.totalY = 267.5;
    l.firstLine = 39, l.pitch = 4.5;
  } else if (job.paperType == kJarlPaperOldA4) {
    l.date = 10, l.time = 23, l.call = 45, l.sent = 77, l.rcvd = 113;
    l.multi = in.contest == kContestKyotoOutside ? 140 : 143;
    l.points = 161, l.remarks = 169, l.modeV = 186, l.marker = 4;
    l.totalQsos = 58, l.totalPoints = l.points, l.totalY = 284;
    l.firstLine = 33, l.pitch = 5;
  } else {
    l.date = 10, l.time = 23, l.call = 45, l.sent = 77, l.rcvd = 113;
    l.multi = 147, l.points = 166, l.remarks = 174, l.modeV = 176, l.marker = 4;
    l.totalQsos = 58, l.totalPoints = l.points, l.totalY = 244;
    l.firstLine = 43, l.pitch = 5;
  }
  return l;
}

// Top of line k of a page in pixels.
int LineTop(const PrintJobState& job, const Layout& l, int k) {
  // firstLine loses any fraction before the multiplication, so it has to be a whole number, as 39,
  // 33 and 43 are.
  const int first = job.yOffset + static_cast<int>(l.firstLine) * job.unitY;
  if (l.newA4) return first + static_cast<int>(4.5 * k * job.unitY);
  return first + 5 * k * job.unitY;
}

// The downward shift of a column in a font reduced to scale percent.
int ScaleShift(const PrintJobState& job, const Layout& l, int scale) {
  // Half of the space that the smaller font leaves free goes above the text, which centres it:
  // with pitch 5, unitY 20 and scale 70 the shift is 30 * 100 / 100 * 0.5 = 15 pixels. A scale
  // above 100 shifts upward.
  const double pitch = l.pitch * job.unitY;
  return static_cast<int>((100 - scale) * pitch / 100 * 0.5);
}

PrintFont Scaled(const PrintFont& font, int scale) {
  PrintFont f = font;
  f.height = font.height * scale / 100;
  return f;
}

// "%-13s" of an exchange, with contest 111's slash before the last character taken out and
// contest 100's report cut off.
std::string ExchangeText(int contest, std::string text, ModeCode mode) {
  if (contest == kContestDenshinDenwaKinenbi && text.size() >= 2 && text[text.size() - 2] == '/')
    text.erase(text.size() - 2, 1);
  std::string out = FormatBytes("%-13s", text.c_str());
  // Cutting after the padding leaves at least 11 characters for phone and 10 for other modes;
  // "599001" becomes "001" and seven blanks.
  if (contest == kContestYuDxOldItuOnly)
    out.erase(0, std::min<std::size_t>(out.size(), IsPhoneMode(mode) ? 2 : 3));
  return out;
}

}  // namespace

// The two special contests are tested first, so a table row for the same contest cannot take their
// place. Their rows are static because the caller gets a reference.
const LogSheetPointsRow& FindJarlSheetPointsRow(int contest) {
  static const LogSheetPointsRow oitaOld = OitaOldRow();
  static const LogSheetPointsRow triathlon = TriathlonRow();
  if (contest == kContestOita2011To2017) return oitaOld;
  if (contest == kContestTriathlonDx) return triathlon;
  for (const LogSheetPointsRow& row : LogSheetAllBandRows())
    for (int c : row.contests)
      if (c == contest) return row;
  return FindLogSheetPointsRow(contest, false);
}

// result 0 means that this QSO brought a new text to the first list, status 0 that it brought one
// to the second; p and s are the newest texts of those lists. The call therefore has to come
// before the next QSO is scored. Other combinations, such as 1 and 1 for a duplicate, give an
// empty text.
std::string FormatJarlSheetMultiplier(int contest, int result, int status, const MultiplierRun& run,
                                      const std::string& e, int extraCount) {
  const char* p = run.first.Last().c_str();
  const char* p2 = run.first.Last(1).c_str();
  const char* s = run.second.Last().c_str();
  const bool zoneRules = contest == kContestCqWwRttyDx || contest == kContestCqWw160m;
  if (result == 0 && status == 0) {
    switch (contest) {
      case kContestKansaiVhfOld: return FormatBytes("%-4s,%s", p, s);
      case kContestKyotoOutside:
      case kContestKyotoInside: return FormatBytes("%-3s,%s", p, s);
      case kContestKoko: return FormatBytes("%-3s %s", p, e.c_str());
      case kContestUbaDx: return FormatBytes("%-2s,%s", p, s);
      case kContestJagDigital2023To2025:
      case kContestQrpSprintDigital2025: return FormatBytes("%-4s %s", p, e.c_str());
      case kContestJagDigital: return FormatBytes("%-7s", e.c_str());
      default:
        // With two new texts from one QSO, both are shown, p2 before p.
        if (zoneRules && extraCount == 2) return FormatBytes("%s,%s,%-7s", s, p2, p);
        return FormatBytes("%s,%-7s", s, p);
    }
  }
  if (result == 0 && status == 1) {
    if (zoneRules && extraCount == 2) return FormatBytes("%s,%-7s", p2, p);
    return FormatBytes("%-7s", p);
  }
  if (result == 1 && status == 0) {
    // Four blanks replace the missing first text, as wide as "%-3s " above, so the evaluator's
    // text keeps its place.
    if (contest == kContestKoko) return FormatBytes("    %s", e.c_str());
    return s;
  }
  return {};
}

int JarlSheetCount(std::int64_t count, int linesPerPage) {
  // Also keeps zero out of the division. With 50 lines, 50 QSOs make 49 / 50 + 1 = 1 sheet and 51
  // make 2.
  if (count <= 0 || linesPerPage <= 0) return 0;
  return static_cast<int>((count - 1) / linesPerPage + 1);
}

int JarlSheetLinesOf(int sheet, std::int64_t count, int linesPerPage) {
  const int sheets = JarlSheetCount(count, linesPerPage);
  if (sheet < 1 || sheet > sheets) return 0;
  if (sheet < sheets) return linesPerPage;
  // A remainder of 0 means a full last sheet: 100 QSOs at 50 lines leave 50 on sheet 2, while 120
  // leave 20 on sheet 3. A linesPerPage of 0 has already returned above, as it gives no sheets.
  const int rest = static_cast<int>(count % linesPerPage);
  return rest == 0 ? linesPerPage : rest;
}

// Has to be called in log order with one run for all sheets, because what counts as new depends on
// the QSOs before it. The returned line points to q, which has to outlive it.
JarlSheetLine ScoreJarlSheetQso(const CQsoData& q, int contest, const PrintJobState& job, int type,
                                MultiplierRun& run, ILogSheetScoring& scoring, JarlSheetTotals& sheet,
                                JarlSheetTotals& total) {
  JarlSheetLine line;
  line.qso = &q;
  // Duplicates count as QSOs of the sheet except in this one contest.
  if (!(contest == kContestNewcomerHamtteWelcome && q.GetDupeFlag() != 0)) ++sheet.qsos;
  const bool zero = q.GetDupeFlag() != 0 || scoring.IsExcludedByFreqModeLimit(q.GetMode(), q.GetBand()) == 1;
  // These defaults mean nothing new. A duplicate or excluded QSO keeps them and never reaches the
  // lists, so a later valid QSO can still bring the same multiplier.
  int result = 1, status = 1, extra = 0;
  if (!zero) result = scoring.GetQsoMultiplierColumns(q, type, run, status, extra);
  if (result == 0) {
    sheet.multi += extra;
    total.multi += extra;
  }
  if (status == 0) {
    if (IsSecondMultiContest(contest)) {
      ++sheet.multi2;
      ++total.multi2;
    } else {
      ++sheet.multi;
      ++total.multi;
    }
  }
  std::string ruleText;
  std::int64_t points = 0;
  if (!zero) {
    const LogSheetPointsRow& row = FindJarlSheetPointsRow(contest);
    // Such a contest takes one value per mode from the job, filled in by PrepareJarlSheet for the
    // sheet band; ruleText then stays empty.
    if (row.kind == LogSheetPointsKind::kBandValue) {
      points = IsPhoneMode(q.GetMode()) ? job.phonePoints : job.cwPoints;
    } else {
      std::string rcvd = q.GetRcvd();
      std::string sent = q.GetSent();
      if (row.strip != LogSheetStrip::kAsLogged) StripReportFromExchange(rcvd, q.GetMode());
      if (row.strip == LogSheetStrip::kBoth) StripReportFromExchange(sent, q.GetMode());
      ILogSheetScoring::Points p = scoring.ScoreQso(contest, row, q, rcvd, sent);
      points = p.points;
      ruleText = std::move(p.text);
    }
  }
  sheet.points += points;
  total.points += points;
  line.points = points;
  line.multi = FormatJarlSheetMultiplier(contest, result, status, run, ruleText, extra);
  line.bothNew = result == 0 && status == 0;
  return line;
}

// One MultiplierRun spans all sheets, so a multiplier worked on sheet 1 is not new on sheet 3. A
// count of 0 returns a run without sheets, for which PrintJarlSheetLines draws nothing.
JarlSheetRun BuildJarlSheetRun(const QsoList& log, int contest, const PrintJobState& job, int allBandLogSheet,
                               ILogSheetScoring& scoring) {
  JarlSheetRun out;
  // PrintJarlSheetLines pages by this stored value and not by the job's, so the fallback of 50
  // holds there too.
  out.linesPerPage = job.linesPerPage > 0 ? job.linesPerPage : 50;
  const int sheets = JarlSheetCount(job.sheetQsoCount, out.linesPerPage);
  if (sheets == 0) return out;
  const int type = scoring.SelectMultiplierType(job.sheetBand);
  MultiplierRun lists;
  auto it = log.begin();
  // Keeps its place between calls, so each sheet goes on where the one before it ended. The band
  // test has to match the count in PrepareJarlSheet.
  const auto next = [&]() -> const CQsoData* {
    while (it != log.end()) {
      const CQsoData& q = *it;
      ++it;
      if (allBandLogSheet == 1 || q.GetBand() == job.sheetBand) return &q;
    }
    return nullptr;
  };
  out.lines.reserve(static_cast<std::size_t>(job.sheetQsoCount < 1000000 ? job.sheetQsoCount : 1000000));
  for (int s = 1; s <= sheets; ++s) {
    JarlSheetTotals sheet;
    const int n = JarlSheetLinesOf(s, job.sheetQsoCount, out.linesPerPage);
    for (int k = 0; k < n; ++k) {
      const CQsoData* q = next();
      if (!q) break;  // the log holds fewer QSOs than the job counted
      out.lines.push_back(ScoreJarlSheetQso(*q, contest, job, type, lists, scoring, sheet, out.total));
    }
    out.sheets.push_back(sheet);
  }
  return out;
}

void DrawJarlSheetLine(PrintCanvas& canvas, const JarlSheetPageInput& in, int k, const JarlSheetLine& line) {
  const PrintJobState& job = *in.job;
  const Layout l = LayoutOf(in);
  const CQsoData& q = *line.qso;
  const int y = LineTop(job, l, k);
  const auto x = [&job](double units) { return JarlX(job, units); };

  const TimeFields t = job.utc == 1 ? UtcFields(q.GetTime()) : LocalFields(q.GetTime());
  if (l.newA4 && job.timeRight == 1) canvas.Text(x(l.date), y, FormatBytes("%4d-%2d-%d", t.year, t.month, t.day));
  else canvas.Text(x(l.date), y, FormatBytes("%2d/%d", t.month, t.day));
  const int timeX = l.newA4 && job.timeRight == 1 ? x(l.time) + job.unitX / 5 : x(l.time);
  canvas.Text(timeX, y,
              job.colon == 1 ? FormatBytes("%02d:%02d", t.hour, t.minute) : FormatBytes("%02d%02d", t.hour, t.minute));
  canvas.Text(x(l.call), y, FormatBytes("%-13s", q.GetCall()));

  const int exchgShift = ScaleShift(job, l, in.exchgScale);
  canvas.SelectFont(Scaled(in.dataFont, in.exchgScale));
  canvas.Text(x(l.sent), y + exchgShift, ExchangeText(in.contest, q.GetSent(), q.GetMode()));
  canvas.Text(x(l.rcvd), y + exchgShift, ExchangeText(in.contest, q.GetRcvd(), q.GetMode()));

  if (!line.multi.empty()) {
    canvas.SelectFont(Scaled(in.dataFont, in.multiScale));
    const double multiX = l.newA4 && line.bothNew ? l.multi - 1 : l.multi;
    canvas.Text(x(multiX), y + ScaleShift(job, l, in.multiScale), line.multi);
  }
  // The exchange or multiplier font is still selected here, and the points need the full size.
  canvas.SelectFont(in.dataFont);
  canvas.Text(x(l.points), y,
              HasNoPointsColumn(in.contest) ? std::string("  ")
                                            : FormatBytes("%2lld", static_cast<long long>(line.points)));

  const int remShift = ScaleShift(job, l, in.remScale);
  if (job.operatorInRemarks == 1) {
    canvas.SelectFont(Scaled(in.dataFont, in.remScale));
    canvas.Text(x(l.remarks), y + remShift, q.GetOperator());
    canvas.SelectFont(in.dataFont);
  }
  if (in.contest == kContestNewcomerHamtteWelcome && q.GetDupeFlag() == 1)
    canvas.Text(x(l.remarks), y + remShift, "dupe");

  if (l.newA4) {
    std::string mode;
    // A matching alias replaces the whole mode text, rate included.
    if (GetPrintModeAlias(in.alias, q.GetMode(), mode) != 1)
      mode = ModeTextWithRate(q.GetMode(), SpeedFromRemark(q.GetRemarks()), false);
    canvas.SelectFont(Scaled(in.dataFont, in.modeScale));
    canvas.Text(x(65), y + ScaleShift(job, l, in.modeScale), mode);
    canvas.SelectFont(in.dataFont);
    std::string band = q.GetBandText(in.show18);
    // The last three characters are cut off; a text of three or fewer becomes empty, as the length
    // for substr would otherwise wrap round.
    band = band.size() > 3 ? band.substr(0, band.size() - 3) : std::string();
    canvas.Text(x(54), y, band);
  } else if (in.contest == kContestGigahertz || in.contest == kContestJa9VuOld ||
             in.contest == kContestJa9Vu) {
    canvas.Text(x(l.modeV), y, ModeText(q.GetMode()));
  }
}

void DrawJarlSheetMarker(PrintCanvas& canvas, const JarlSheetPageInput& in, int k) {
  const PrintJobState& job = *in.job;
  const Layout l = LayoutOf(in);
  const int first = LineTop(job, l, 0);
  const int y = l.newA4 ? first + static_cast<int>((4.5 * k + 3) * job.unitY) : first + (5 * k + 3) * job.unitY;
  canvas.SetTextColour(in.formColour);
  PrintFont small = in.dataFont;
  small.height = in.dataFont.height * 7 / 10;
  canvas.SelectFont(small);
  canvas.Text(JarlX(job, l.marker), y, FormatBytes("%2d", k + 1));
  canvas.SetTextColour(in.dataColour);
  canvas.SelectFont(in.dataFont);
}

void DrawJarlSheetTotals(PrintCanvas& canvas, const JarlSheetPageInput& in, const JarlSheetTotals& sheet) {
  const PrintJobState& job = *in.job;
  const Layout l = LayoutOf(in);
  const int y = JarlY(job, l.totalY);
  const auto n = [](std::int64_t v) { return static_cast<long long>(v); };
  canvas.SelectFont(in.formFont);
  canvas.SetTextColour(in.dataColour);
  canvas.Text(JarlX(job, l.totalQsos), y, FormatBytes("%2lld", n(sheet.qsos)));
  std::string multi;
  switch (in.contest) {
    case kContestNoMultiCheck:
    case kContest7MhzExpansionQsoParty:
    case kContestFcwaCwQsoParty:
    case kContestNewcomerHamtteWelcome: break;
    case kContestKansaiVhfOld:
    case kContestKoko:
    case kContestJagDigital2023To2025:
    case kContestQrpSprintDigital2025:
      multi = FormatBytes("%2lld,%2lld", n(sheet.multi), n(sheet.multi2));
      break;
    // Reversed to agree with the lines, where FormatJarlSheetMultiplier puts the second text in
    // front for this contest.
    case kContestNaraVuhf:
      multi = FormatBytes("%2lld,%2lld", n(sheet.multi2), n(sheet.multi));
      break;
    case kContestJagDigital: multi = FormatBytes("%2lld", n(sheet.multi2)); break;
    default: multi = FormatBytes("%2lld", n(sheet.multi)); break;
  }
  if (!multi.empty()) canvas.Text(JarlX(job, l.multi), y, multi);
  canvas.Text(JarlX(job, l.totalPoints), y,
              HasNoPointsColumn(in.contest) ? std::string("  ") : FormatBytes("%2lld", n(sheet.points)));
  canvas.SelectFont(in.dataFont);
}

// Works from the counters of the whole run, but takes the station count from the job, because
// ScoreJarlSheetQso adds QSOs to the sheet alone.
void DrawJarlSheetScore(PrintCanvas& canvas, const JarlSheetPageInput& in, const JarlSheetTotals& total) {
  const PrintJobState& job = *in.job;
  const auto n = [](std::int64_t v) { return static_cast<long long>(v); };
  canvas.SelectFont(in.dataFont);
  canvas.SetTextColour(in.dataColour);
  canvas.SetTransparentBackground(false);
  const int x = JarlX(job, 50);
  const auto line = [&](int units, const std::string& text) { canvas.Text(x, JarlY(job, units), text); };
  line(50, FormatBytes("total worked station is %4lld", n(job.sheetQsoCount)));
  if (in.contest != kContestNoMultiCheck) {
    const std::int64_t p = total.points, m = total.multi, m2 = total.multi2;
    line(55, FormatBytes("total point is %4lld", n(p)));
    line(60, FormatBytes("total multi is %4lld", n(m)));
    switch (in.contest) {
      case kContestJa0VhfUntil2005:
        // Multipliers are added, not multiplied: 120 points and 15 multipliers give 120 + 150 =
        // 270.
        line(65, FormatBytes("totalpoints= point + multi*10 = %lld", n(p + 10 * m)));
        break;
      case kContestKansaiVhfOld:
      case kContestNaraVuhf:
        line(65, FormatBytes("total 2nd multi is %4lld", n(m2)));
        line(70, FormatBytes("point * multi1 * multi2 = %lld", n(m2 * m * p)));
        break;
      case kContestKoko:
        line(65, FormatBytes("total 2nd multi is %4lld", n(m2)));
        // The two counts are added first: 100 points with 10 and 5 multipliers give 1500, where
        // the product above would give 5000.
        line(70, FormatBytes("point * (multi1 + multi2) = %lld", n((m2 + m) * p)));
        break;
      case kContestMakrothen:
      case kContestAegeanRtty: line(65, FormatBytes("point = %lld", n(p))); break;
      case kContestSaSprint:
        // Without a multiplier the points stand alone, as the product would be 0.
        line(65, m == 0 ? FormatBytes("point  = %lld", n(p)) : FormatBytes("point * multi = %lld", n(m * p)));
        break;
      case kContestJagDigital2023To2025:
      case kContestQrpSprintDigital2025:
        line(65, FormatBytes("total prefix multi is %4lld", n(m2)));
        line(70, FormatBytes("point * multiGL * multiprefix = %lld", n(m2 * m * p)));
        break;
      case kContestJagDigital: line(65, FormatBytes("point * multi = %lld", n(m2 * p))); break;
      default:  // contest 99 as the summary sheet counts it
        line(65, FormatBytes("point * multi = %lld", n(m * p)));
        break;
    }
  }
  canvas.SetTransparentBackground(true);
}

void PrintJarlSheetLines(PrintCanvas& canvas, const JarlSheetPageInput& in, const JarlSheetRun& run) {
  canvas.SetTextColour(in.dataColour);
  const PrintFont previous = canvas.SelectFont(in.dataFont);
  const int sheets = run.Sheets();
  if (sheets == 0) {
    canvas.SelectFont(previous);
    return;
  }
  const bool scorePage = IsJarlScorePage(in);
  // A page number past the last sheet skips this block, which also keeps the index into run.sheets
  // valid.
  if (in.page >= 1 && in.page <= sheets) {
    const int perPage = run.linesPerPage;
    const std::size_t first = static_cast<std::size_t>(in.page - 1) * static_cast<std::size_t>(perPage);
    for (int k = 0; k < perPage; ++k) {
      const std::size_t at = first + static_cast<std::size_t>(k);
      // The first test covers a log shorter than the job's count, the second the unused lines of a
      // partly filled sheet.
      if (at < run.lines.size() && k < JarlSheetLinesOf(in.page, in.job->sheetQsoCount, perPage))
        DrawJarlSheetLine(canvas, in, k, run.lines[at]);
      // Every tenth line gets its marker, with or without a QSO on it.
      if ((k + 1) % 10 == 0 && !scorePage) DrawJarlSheetMarker(canvas, in, k);
    }
    DrawJarlSheetTotals(canvas, in, run.sheets[static_cast<std::size_t>(in.page - 1)]);
  }
  if (scorePage) DrawJarlSheetScore(canvas, in, run.total);
  canvas.SelectFont(previous);
}

}  // namespace qbx
