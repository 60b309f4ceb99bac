// The QSO lines and totals of the JARL log sheet. The run of sheets is worked out once per
// print job (BuildJarlSheetRun): each QSO's points and multiplier text, which count only on
// the QSO that first brought the multiplier in the run, and the counters of every sheet and
// of the whole run. Each page then draws its sheet's lines, the line markers, the sheet's
// totals, or on the extra last page the score, from that data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "logio/LogSheet.h"
#include "print/JarlSheetForm.h"

namespace qbx {

// The points rule of a contest on the printed sheet: the band-by-band walk's table, with the
// all-band walk's rules for the contests that have one there, the old Oita rule for contest
// 138 and the triathlon rule given the received exchange without its report.
const LogSheetPointsRow& FindJarlSheetPointsRow(int contest);

// The multiplier column of one line: result/status of the multiplier columns, the run's
// lists after the QSO, the evaluator's text (contests 42, 232, 243, 249) and the extra count.
std::string FormatJarlSheetMultiplier(int contest, int result, int status, const MultiplierRun& run,
                                      const std::string& evaluatorText, int extraCount);

// Counters of one sheet or of the run.
struct JarlSheetTotals {
  std::int64_t qsos = 0;  // QSOs in the sheet's QSO box
  std::int64_t points = 0;
  std::int64_t multi = 0;
  std::int64_t multi2 = 0;
};

struct JarlSheetLine {
  const CQsoData* qso = nullptr;
  std::int64_t points = 0;
  std::string multi;   // the multiplier column's text (empty: none)
  bool bothNew = false;  // both texts new: one unit further left on the new A4 form
};

struct JarlSheetRun {
  int linesPerPage = 50;
  std::vector<JarlSheetLine> lines;     // every sheet's lines in order
  std::vector<JarlSheetTotals> sheets;  // per sheet
  JarlSheetTotals total;                // the whole run (qsos unused)
  int Sheets() const { return static_cast<int>(sheets.size()); }
};

// The QSOs of the sheet (every QSO on an all-band sheet, else those of the sheet band) in log
// order, as many as the job's sheet QSO count, scored once.
JarlSheetRun BuildJarlSheetRun(const QsoList& log, int contest, const PrintJobState& job, int allBandLogSheet,
                               ILogSheetScoring& scoring);

// CEntryView::PrintJarlSheetLines: the lines, markers and totals of the page's sheet, or the
// score on the score page; the font selected on entry is put back.
void PrintJarlSheetLines(PrintCanvas& canvas, const JarlSheetPageInput& in, const JarlSheetRun& run);

// Pieces of a page, also for a plain walk: one line at index k of a page, the markers after
// line k, the totals of a sheet and the score of the run. Each expects the data font and the
// data colour selected and leaves them so.
void DrawJarlSheetLine(PrintCanvas& canvas, const JarlSheetPageInput& in, int k, const JarlSheetLine& line);
void DrawJarlSheetMarker(PrintCanvas& canvas, const JarlSheetPageInput& in, int k);
void DrawJarlSheetTotals(PrintCanvas& canvas, const JarlSheetPageInput& in, const JarlSheetTotals& sheet);
void DrawJarlSheetScore(PrintCanvas& canvas, const JarlSheetPageInput& in, const JarlSheetTotals& total);

// Sheets of a sheet QSO count: 0 for none.
int JarlSheetCount(std::int64_t sheetQsoCount, int linesPerPage);
// The QSOs of sheet s (1-based).
int JarlSheetLinesOf(int sheet, std::int64_t sheetQsoCount, int linesPerPage);

// One QSO of the run against its lists: points, multiplier text and the counters it adds.
JarlSheetLine ScoreJarlSheetQso(const CQsoData& q, int contest, const PrintJobState& job, int type,
                                MultiplierRun& run, ILogSheetScoring& scoring, JarlSheetTotals& sheet,
                                JarlSheetTotals& total);

}  // namespace qbx
