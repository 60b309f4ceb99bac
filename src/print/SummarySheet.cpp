/*
 * Works out a contest's summary figures, takes them through the dialog and prints the page.
 * PrepareSummarySheet recounts the log, loads the stored texts, computes the figures and runs the
 * dialog; on OK it saves everything to the settings. PrintPage later reads those settings back, so
 * the ini keys are the link between the two steps. The oath is the exception: it stays in oath_,
 * loaded on first use and shared by both.
 */
#include "print/SummarySheet.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "app/ContestIds.h"
#include "logio/CabrilloScoring.h"
#include "logio/ELogWriter.h"
#include "logio/StationFactor.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "print/SummarySettings.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// Indexed by BandCode, so the order must follow the codes; 136 kHz comes last, not first. The
// strings form setting names such as "7_QSO", and changing one would lose touch with values
// already stored.
constexpr const char* kBandKeys[kBandCount] = {"1R9",  "3R5",  "7",    "10",  "14",  "18",  "21",   "24",
                                               "28",   "50",   "144",  "430", "1200", "2400", "5600", "10G",
                                               "24G",  "47G",  "75G",  "77G", "135G", "248G", "136K"};

bool IsOneOf(int contest, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), contest) != list.end();
}

std::string FormatSheetValue(const char* format, std::int64_t value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, static_cast<long long>(value));
  return buffer;
}

std::string Format2(const char* format, std::int64_t a, std::int64_t b) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, format, static_cast<long long>(a), static_cast<long long>(b));
  return buffer;
}

// "%d" of a count, empty below 1.
std::string CountText(std::int64_t n) { return n < 1 ? std::string() : FormatSheetValue("%lld", n); }

// The weight of a band's multipliers in contests 141 and 164.
std::int64_t QtcWeight(BandCode b) {
  if (b == kBand1R9 || b == kBand3R5 || b == kBand136K) return 4;
  if (b == kBand7 || b == kBand10) return 3;
  return 2;
}

// The 13 bands of the two-count contests: 1.9 MHz to 10 GHz without 10, 18 and 24 MHz.
bool IsTableBand(BandCode b) { return b <= kBand10G && b != kBand10 && b != kBand18 && b != kBand24; }

}  // namespace

// A code at or above kBandCount gives an empty string instead of a read past the table.
const char* SummaryBandKey(BandCode band) { return band < kBandCount ? kBandKeys[band] : ""; }

// Takes the totals of all bands once, then fills the band rows, the multiplier texts and finally
// the total and score, which need allPts to be complete. The contest number selects the formula.
SummaryFigures ComputeSummaryFigures(int contest, const BandCounts& counts, ICabrilloScoring& s, int twice) {
  SummaryFigures f;
  // These contests still get QSO counts, but their points, multiplier texts and score stay zero or
  // empty. Contest 0 is what PrepareSummarySheet passes when there is no contest link.
  const bool noScore = IsOneOf(contest, {0, 115, 250});
  std::array<CabrilloBandTotal, kBandCount> t{};
  for (BandCode b = 0; b < kBandCount; ++b) t[b] = s.BandTotal(b);

  // Station factor.
  f.factor = StationFactor(contest, s, twice);
  const std::int64_t F = f.factor;

  // QSOs and points per band.
  for (BandCode b = 0; b < kBandCount; ++b) {
    SummaryBandFigure& band = f.bands[b];
    band.qsos = counts[b];
    band.points = noScore ? 0 : t[b].otherPoints + t[b].phonePoints;
    f.allQso += band.qsos;
    f.allPts += band.points;
  }

  // Multiplier text per band.
  const std::int64_t k18 = s.Contest18CwMultipliers() + s.Contest18OtherMultipliers();
  for (BandCode b = 0; b < kBandCount; ++b) {
    std::string& text = f.bands[b].multi;
    const std::int64_t a = t[b].multi1, bb = t[b].multi2;
    if (IsOneOf(contest, {0, 115, 119, 250})) {
      text.clear();
    } else if (IsOneOf(contest, {21, 24, 42, 51, 232, 243})) {
      // Both counts appear once either is above zero: 5 and 12 give " 5,12", 0 and 3 give " 0, 3".
      if (IsTableBand(b) && (a > 0 || bb > 0)) text = Format2("%2lld,%2lld", a, bb);
    } else if (contest == kContestWaeDx || contest == kContestWaeDxRtty) {
      // Shows the weighted count, the same product that w adds up below, so the column matches the
      // total: 10 multipliers on 7 MHz show as 30.
      if (a >= 1) text = FormatSheetValue("%lld", a * QtcWeight(b));
    } else if (contest == kContestJagDigital) {
      text = CountText(bb);
    } else if (contest == kContestArrl10m && b == kBand28) {
      text = CountText(k18);
    } else {
      text = CountText(a);
    }
  }

  // Total multiplier text and score.
  std::int64_t sa = 0, sb = 0, sa16 = 0, sb16 = 0, w = 0;
  for (BandCode b = 0; b < kBandCount; ++b) {
    sa += t[b].multi1;
    sb += t[b].multi2;
    if (b <= kBand10G) {
      sa16 += t[b].multi1;
      sb16 += t[b].multi2;
    }
    w += t[b].multi1 * QtcWeight(b);
  }
  const std::int64_t P = f.allPts;
  std::string& text = f.allMul;
  std::int64_t& score = f.score;
  if (noScore) {
    text.clear();
    score = 0;
  } else if (IsOneOf(contest, {10, 39, 68, 86, 133, 149, 150, 162, 175, 185, 187, 192, 193, 226})) {
    // The 23 is the number of bands summed into sa. If each band reports the same 40, sa is 920
    // and the text reads 40. The score divides last, after all the products, so no remainder is
    // lost early.
    text = FormatSheetValue("%-3lld", sa / 23);
    score = sa * P * F / 23;
  } else if (contest == kContestJa0VhfUntil2005) {
    // With 4 multipliers and 50 points the text is "4 x 10" and the score (50 + 40) * F.
    text = FormatSheetValue("%lld x 10", sa16);
    score = (P + 10 * sa16) * F;
  } else if (contest == kContestArrl10m) {
    text = FormatSheetValue("%-3lld", k18);
    score = k18 * P * F;
  } else if (IsOneOf(contest, {21, 24, 51})) {
    text = Format2("%lld X %lld", sa16, sb16);
    score = sb16 * sa16 * P * F;
  } else if (contest == kContestJagDigital2023To2025 || contest == kContestQrpSprintDigital2025) {
    text = Format2("%lld x %lld", sa16, sb16);
    score = sb16 * sa16 * P * F;
  } else if (contest == kContestKyotoOutside || contest == kContestKyotoInside) {
    text = FormatSheetValue("%-3lld", sa);
    // A factor above 1 is in tenths, and adding 9 rounds the result up: 3 multipliers, 7 points
    // and factor 12 give 252, then 261 / 10 = 26.
    score = F > 1 ? (sa * P * F + 9) / 10 : sa * P * F;
  } else if (contest == kContestKoko) {
    text = Format2("%lld + %lld", sa16, sb16);
    score = (sa16 + sb16) * P * F;
  } else if (contest == kContestAllYokohama60th) {
    text = FormatSheetValue("%-3lld", sa);
    // The factor acts as a switch here: from 2 upwards the score is multiplied by 1.2, whatever
    // its value, and the remainder is dropped.
    score = F >= 2 ? sa * P * 6 / 5 : sa * P;
  } else if (contest == kContestFcwaCwQsoParty) {
    text.clear();
    score = P;
  } else if (contest == kContestWaeDx || contest == kContestWaeDxRtty) {
    text = FormatSheetValue("%-3lld", w);
    // Each QTC counts as one more point before the weighted multiplier is applied.
    score = (s.CountQtcs() + P) * w * F;
  } else if (contest == kContestStewPerry) {
    text = FormatSheetValue("%-3lld", sa);
    // Also in tenths, but rounded down: 3 * 7 * 15 = 315 gives 31.
    score = F > 1 ? sa * P * F / 10 : sa * P * F;
  } else if (IsOneOf(contest, {184, 199, 227, 248, 254})) {
    // No multiplier applies, so the text is a constant 1 and the score just points times factor.
    text = FormatSheetValue("%-3lld", 1);
    score = P * F;
  } else if (contest == kContestOpenUkraineRtty) {
    text = FormatSheetValue("%-3lld", sa);
    score = P + 10 * sa;
  } else if (contest == kContestJagDigital) {
    text = FormatSheetValue("%-3lld", sb);
    score = sb * P * F;
  } else {
    text = FormatSheetValue("%-3lld", sa);
    score = sa * P * F;
  }
  return f;
}

// Fills the text fields only; the figures and oath texts are left to PrepareSummarySheet. The
// category name and address fall back to the electronic log's keys when the summary's own are
// empty. The date comes from nowUtc and the comments start blank, so stored values of these four
// are not shown again.
void LoadSummaryForm(const IniStore& ini, std::int64_t nowUtc, SummaryFormData& d) {
  const auto elog = [&ini](const char* key) { return ReadTextSetting(ini, "ELogJARL", key); };
  const auto summary = [&ini](const char* key) { return ReadTextSetting(ini, "SummaryJARL", key); };
  d.cname1 = SummaryFormText(ini, "SummaryJARL", "CName1");
  d.cname2 = summary("CName2");
  d.catName1 = summary("CatName1");
  if (d.catName1.empty()) d.catName1 = SummaryFormText(ini, "ELogJARL", "CatName");
  d.catName2 = summary("CatName2");
  d.catCode = elog("CatCode");
  d.catCall = elog("CatCall");
  d.opCall = elog("OPCall");
  d.date = ELogDateText(nowUtc);
  d.adr1 = summary("Adr1");
  if (d.adr1.empty()) d.adr1 = SummaryFormText(ini, "ELogJARL", "Adr");
  d.adr2 = summary("Adr2");
  d.name = elog("Name");
  d.email = elog("Email");
  d.license = elog("License");
  d.tel = elog("Tel");
  d.pow = elog("Pow");
  // Stored values start at 1 and the dialog's index at 0, so a stored 0 becomes -1, no choice.
  // SaveSummaryForm adds the 1 back.
  d.powType = ReadIntSetting(ini, "SummaryJARL", "PowTypeNum") - 1;
  d.place = elog("Place");
  d.ps = elog("PS");
  d.rig1 = summary("Rig1");
  d.rig2 = summary("Rig2");
  d.comment1.clear();
  d.comment2.clear();
  d.comment3.clear();
  d.clubReg = elog("ClubReg");
  d.clubName = elog("ClubName");
  d.clubName1 = elog("ClubName1");
  d.sign = SummaryFormText(ini, "ELogJARL", "Sign");
}

// Writes the keys that PrintSummarySheetEntries reads, so both must use the same names and
// sections. A category name or address that came from the electronic log is stored under the
// summary's own key and is found there next time. The oath texts are not written.
void SaveSummaryForm(IniStore& ini, const SummaryFormData& d) {
  // Lives until the function returns, so it spans every write below.
  IniStore::Batch batch(ini);
  const auto elog = [&ini](std::string_view key, const std::string& value) {
    WriteTextSetting(ini, "ELogJARL", key, value);
  };
  const auto summary = [&ini](std::string_view key, const std::string& value) {
    WriteTextSetting(ini, "SummaryJARL", key, value);
  };
  summary("CName1", d.cname1);
  summary("CName2", d.cname2);
  elog("CatCode", d.catCode);
  summary("CatName1", d.catName1);
  summary("CatName2", d.catName2);
  elog("CatCall", d.catCall);
  elog("OPCall", d.opCall);
  // 1.9 MHz .. 248 GHz, then 136 kHz: band codes 0-22 in order.
  for (BandCode b = 0; b < kBandCount; ++b) {
    const std::string key = SummaryBandKey(b);
    const SummaryBandFigure& f = d.figures.bands[b];
    WriteSummaryInt(ini, "ELogJARL", key + "_QSO", f.qsos);
    WriteSummaryInt(ini, "ELogJARL", key + "_PTS", f.points);
    elog(key + "_MUL", f.multi);
  }
  WriteSummaryInt(ini, "ELogJARL", "ALL_QSO", d.figures.allQso);
  WriteSummaryInt(ini, "ELogJARL", "ALL_PTS", d.figures.allPts);
  elog("ALL_MUL", d.figures.allMul);
  WriteSummaryInt(ini, "ELogJARL", "FDCOE", d.figures.factor);
  WriteSummaryInt(ini, "ELogJARL", "FDCOEPR", d.printFactor);
  WriteSummaryInt(ini, "ELogJARL", "TSCORE", d.figures.score);
  summary("Adr1", d.adr1);
  summary("Adr2", d.adr2);
  elog("Tel", d.tel);
  elog("Name", d.name);
  elog("Email", d.email);
  elog("License", d.license);
  elog("Pow", d.pow);
  WriteIntSetting(ini, "SummaryJARL", "PowTypeNum", d.powType + 1);
  elog("Place", d.place);
  elog("PS", d.ps);
  summary("Rig1", d.rig1);
  summary("Rig2", d.rig2);
  summary("Comment1", d.comment1);
  summary("Comment2", d.comment2);
  summary("Comment3", d.comment3);
  elog("ClubReg", d.clubReg);
  elog("ClubName", d.clubName);
  elog("ClubName1", d.clubName1);
  elog("Date", d.date);
  elog("Sign", d.sign);
}

// The startup texts are fetched at most once, or left at their defaults without that link. The
// result is a reference into oath_, so edits by PrepareSummarySheet reach PrintPage.
SummaryOathTexts& SummarySheet::Oath() {
  if (!oath_) oath_ = links_.startupOath ? links_.startupOath() : SummaryOathTexts{};
  return *oath_;
}

// Returns 1 after OK, and 2 when there is no dialog or it ends otherwise; in that case neither the
// settings nor the oath are changed. links_.ini must be set, while the other links are tested
// before use.
int SummarySheet::PrepareSummarySheet() {
  const int contest = links_.contest ? links_.contest() : 0;
  // Every band recounted, the current band's state restored.
  if (links_.recountAllBands) links_.recountAllBands();
  BandCounts all{}, counted{};
  if (links_.log) CountQsosPerBand(links_.log(), contest, all, counted);
  const BandCounts& counts = contest == kContestNewcomerHamtteWelcome ? counted : all;

  SummaryFormData data;
  data.contest = contest;
  LoadSummaryForm(*links_.ini, links_.clock ? links_.clock->NowUtc() : 0, data);
  if (links_.scoring) {
    data.figures = ComputeSummaryFigures(contest, counts, *links_.scoring, links_.ini->GetInt("Point", "twice", 0));
  } else {
    // Without scoring only the QSO counts are filled in; points, multipliers and score keep their
    // initial values.
    for (BandCode b = 0; b < kBandCount; ++b) {
      data.figures.bands[b].qsos = counts[b];
      data.figures.allQso += counts[b];
    }
  }
  SummaryOathTexts& oath = Oath();
  data.oathBody = oath.oath1;
  data.oath2 = oath.oath2;
  data.organiser = oath.sponsor;
  // Field Day prints its factor even when it is 1; other contests only from 2 upwards.
  data.printFactor = contest == kContestFieldDay || data.figures.factor > 1 ? 1 : 0;

  if (links_.dialog == nullptr || links_.dialog->Run(data) != kSummaryOk) return 2;
  SaveSummaryForm(*links_.ini, data);
  // The printed first line is joined from the dialog's organiser and body, after a full-width
  // space and the fixed opening words.
  oath.oathLine1 = J("　私は、") + data.organiser + data.oathBody;
  oath.oath2 = data.oath2;
  oath.sponsor = data.organiser;
  return 1;
}

void SummarySheet::PrintPage(PrintCanvas& canvas, const PrintJobState& job, const PrintFont& dataFont,
                             const PrintFont& formFont, bool show18) {
  const int contest = links_.contest ? links_.contest() : 0;
  const SummaryGrid grid = SummaryGridOf(job);
  // Must come before the form pass, which prints the band labels that this call puts in extra_.
  PrintSummarySheetEntries(canvas, grid, dataFont, *links_.ini, contest, extra_);
  PrintSummarySheetForm(canvas, grid, formFont, *links_.ini, contest, show18, Oath(), extra_);
}

}  // namespace qbx
