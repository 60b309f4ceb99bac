// The JARL summary sheet: its data (the recount's figures, the station data of the settings,
// the oath texts), the form that edits them before printing, and the two passes that print
// one page: the operator's entries in the data colour, then the blank form around them in the
// form colour. The form's keys are shared with the electronic log's summary dialog. Reads the
// document's log and the entry form's contest number through the links.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/QsoList.h"
#include "print/PrintCanvas.h"
#include "print/PrintJob.h"
#include "scoring/LogCounters.h"

namespace qbx {

class IClock;
class ICabrilloScoring;
class IniStore;

// Stem of a band's [ELogJARL] result keys ("1R9" .. "10G", "136K"), by band code.
const char* SummaryBandKey(BandCode band);

// One band of the form: QSOs, points and the multiplier text.
struct SummaryBandFigure {
  std::int64_t qsos = 0;
  std::int64_t points = 0;
  std::string multi;
};

// The computed boxes of the form.
struct SummaryFigures {
  std::array<SummaryBandFigure, kBandCount> bands{};
  std::int64_t allQso = 0;
  std::int64_t allPts = 0;   // P
  std::string allMul;
  std::int64_t factor = 1;   // F, the station factor
  std::int64_t score = 0;    // the total score
};

// QSOs per band (counts), points, multiplier texts, station factor, total multiplier text and
// total score of a contest from the recount's totals. twice: [Point] twice. All products are
// 64-bit, left to right, divisions last.
SummaryFigures ComputeSummaryFigures(int contest, const BandCounts& counts, ICabrilloScoring& scoring, int twice);

// The members of the form (texts CP932).
struct SummaryFormData {
  int contest = 0;
  std::string cname1, cname2, catName1, catName2, catCode, catCall, opCall, date;
  std::string adr1, adr2, name, email, license, tel, pow;
  int powType = 0;  // 0 "定格出力", 1 "実測出力", -1 none
  std::string place, ps, rig1, rig2, comment1, comment2, comment3, clubReg, clubName, clubName1, sign;
  int printFactor = 0;  // "1でも印刷"
  SummaryFigures figures;
  // The oath: organiser, first line body, second line, and the prefix the oath dialog returns.
  std::string organiser, oathBody, oath2, prefix;
};

// The station texts of the settings with the form's defaults and fallbacks; the date is the
// local date of nowUtc; the comments start empty.
void LoadSummaryForm(const IniStore& ini, std::int64_t nowUtc, SummaryFormData& data);
// Every key of the form, in the order the sponsor's sheet lists them.
void SaveSummaryForm(IniStore& ini, const SummaryFormData& data);

// The view's oath texts: organiser, first line body, second line, and the first line as
// printed ("　私は、" + organiser + body, empty until the form's first OK).
struct SummaryOathTexts {
  std::string sponsor, oath1, oath2, oathLine1;
};

// Results of the form: 1 OK, 2 Esc or the close box, 3 "取消".
enum SummaryFormResult : int { kSummaryOk = 1, kSummaryClosed = 2, kSummaryCancel = 3 };

class ISummaryDialog {
 public:
  virtual ~ISummaryDialog() = default;
  virtual int Run(SummaryFormData& data) = 0;
};

// One free row of the band table: QSO, points and multiplier texts and the band label, each
// at most 31 bytes.
struct SummaryBandRow {
  std::string qso, points, multi, label;
};
// Slots 0-3 are the four free rows; slot 4 takes every band beyond the fourth.
using SummaryExtraBands = std::array<SummaryBandRow, 5>;

struct SummarySheetLinks {
  IniStore* ini = nullptr;
  const IClock* clock = nullptr;
  ICabrilloScoring* scoring = nullptr;
  ISummaryDialog* dialog = nullptr;
  std::function<int()> contest;
  std::function<const QsoList&()> log;
  // Every band recounted in turn, then the current band again and the windows repainted.
  std::function<void()> recountAllBands;
  // The oath texts as the start-up loaded them; asked once, on first use.
  std::function<SummaryOathTexts()> startupOath;
};

// The layout of one page: the offsets and units of the job, in device pixels.
struct SummaryGrid {
  int xOffset = 0, yOffset = 0, unitX = 0, unitY = 0;
  int X(int column) const { return xOffset + column * unitX; }
  int Y(int row) const { return yOffset + row * unitY; }
  // Row r of band-table line k: r units plus the truncated 4.765 k units.
  int TableY(int row, int k) const;
};
SummaryGrid SummaryGridOf(const PrintJobState& job);

// The entries pass: the texts of the settings in the data colour with DataPrintFont (height
// h); fills the free rows. contest: the entry form's contest.
void PrintSummarySheetEntries(PrintCanvas& canvas, const SummaryGrid& grid, const PrintFont& dataFont,
                              const IniStore& ini, int contest, SummaryExtraBands& extra);
// The form pass: title, captions, band labels, rules, boxes and the seal circle in the form
// colour with FormPrintFont (height H), then the oath lines.
void PrintSummarySheetForm(PrintCanvas& canvas, const SummaryGrid& grid, const PrintFont& formFont,
                           const IniStore& ini, int contest, bool show18, const SummaryOathTexts& oath,
                           const SummaryExtraBands& extra);

class SummarySheet {
 public:
  explicit SummarySheet(SummarySheetLinks links) : links_(std::move(links)) {}
  const SummarySheetLinks& Links() const { return links_; }

  // The recount, the form, and on OK the keys and the oath texts: 1; 2 when the form ended
  // any other way (nothing written).
  int PrepareSummarySheet();
  // Both passes on one page.
  void PrintPage(PrintCanvas& canvas, const PrintJobState& job, const PrintFont& dataFont,
                 const PrintFont& formFont, bool show18);

  SummaryOathTexts& Oath();
  const SummaryExtraBands& ExtraBands() const { return extra_; }

 private:
  SummarySheetLinks links_;
  std::optional<SummaryOathTexts> oath_;
  SummaryExtraBands extra_;
};

}  // namespace qbx
