// The two passes of the summary-sheet page: the entries and the blank form.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "print/SummarySettings.h"
#include "print/SummarySheet.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// Both limits count CP932 bytes, not characters: the first bounds multiplier texts, the second the
// figures kept in a SummaryBandRow.
constexpr std::size_t kMultiMax = 255;
constexpr std::size_t kRowTextMax = 31;

// The cast makes the argument match the %lld in each format passed here, whatever type
// std::int64_t is on the platform.
std::string Format(const char* format, std::int64_t value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, static_cast<long long>(value));
  return buffer;
}

// Pads on the left to four bytes, as "%4lld" does for numbers: "12" becomes "  12", while "12345"
// stays as it is. An empty text becomes four spaces, which Pen::AtY then leaves undrawn.
std::string Format4s(const std::string& text) {
  const std::string cut = CutCp932(text, kMultiMax);
  return cut.size() >= 4 ? cut : std::string(4 - cut.size(), ' ') + cut;
}

// The scale is read as text; one that does not begin with a number gives 0. Callers multiply
// before dividing by 100, so a height of 40 at 85 percent becomes 3400 / 100 = 34.
int Percent(const IniStore& ini, const char* key) {
  return std::atoi(ReadTextSetting(ini, "Print", key).c_str());
}

// Draws texts on the grid with one font description at changing heights.
class Pen {
 public:
  // Selects nothing itself. The caller must already have selected the same font, because Height
  // skips the canvas call while the stored height is unchanged. Canvas and grid are held by
  // reference and must outlive the Pen.
  Pen(PrintCanvas& canvas, const SummaryGrid& grid, PrintFont font)
      : canvas_(canvas), grid_(grid), font_(std::move(font)), base_(font_.height) {}
  void Height(int height) {
    if (font_.height == height) return;
    font_.height = height;
    canvas_.SelectFont(font_);
  }
  void Base() { Height(base_); }
  int BaseHeight() const { return base_; }
  void At(int column, int row, const std::string& text) const { AtY(column, grid_.Y(row), text); }
  void AtY(int column, int y, const std::string& text) const {
    // An empty or blank text shows nothing.
    if (text.find_first_not_of(' ') != std::string::npos) canvas_.Text(grid_.X(column), y, text);
  }

 private:
  PrintCanvas& canvas_;
  const SummaryGrid& grid_;
  // Must stay declared before base_, whose initialiser reads font_.height.
  PrintFont font_;
  int base_;
};

// The fixed bands of table lines 0-12.
constexpr BandCode kFixedBands[13] = {kBand1R9, kBand3R5,  kBand7,    kBand14,   kBand21,   kBand28,  kBand50,
                                      kBand144, kBand430,  kBand1200, kBand2400, kBand5600, kBand10G};

struct FreeBand {
  BandCode band;
  const char* label;
};
// The order decides which free row a band gets: with QSOs only on 10 MHz and 24 GHz, those two
// take the first and second rows.
constexpr FreeBand kFreeBands[10] = {{kBand136K, "136kHz"}, {kBand10, "10MHz"},   {kBand18, "18MHz"},
                                     {kBand24, "24MHz"},    {kBand24G, "24GHz"},  {kBand47G, "47GHz"},
                                     {kBand75G, "75GHz"},   {kBand77G, "77GHz"},  {kBand135G, "135GHz"},
                                     {kBand248G, "248GHz"}};

// For 21, 24 and 51, ComputeSummaryFigures writes the total multiplier as a product such as "12 X
// 34". The contests listed here get that text drawn without padding and three columns further
// left, at 99 instead of 102.
bool IsFormulaMultiContest(int contest) {
  for (int c : {15, 21, 24, 42, 51, 232, 243})
    if (c == contest) return true;
  return false;
}

}  // namespace

int SummaryGrid::TableY(int row, int k) const {
  const double extra = 4.765 * static_cast<double>(k) * static_cast<double>(unitY);
  return yOffset + row * unitY + static_cast<int>(extra);
}

SummaryGrid SummaryGridOf(const PrintJobState& job) {
  return SummaryGrid{job.xOffset, job.yOffset, job.unitX, job.unitY};
}

// Prints what SaveSummaryForm stored, reading the settings and not the log. It clears and refills
// the caller's extra rows, whose labels PrintSummarySheetForm draws, so this pass must run first
// with the same object. The previous font is put back at the end, but the text colour stays that
// of the entries.
void PrintSummarySheetEntries(PrintCanvas& canvas, const SummaryGrid& grid, const PrintFont& dataFont,
                              const IniStore& ini, int contest, SummaryExtraBands& extra) {
  const PrintFont previous = canvas.SelectFont(dataFont);
  (void)canvas.Metrics();
  canvas.SetTextColour(static_cast<ColorRef>(ReadIntSetting(ini, "PrintColor", "QSO")));
  Pen pen(canvas, grid, dataFont);
  const int h = pen.BaseHeight();
  const auto summary = [&ini](const char* key) { return ReadTextSetting(ini, "SummaryJARL", key); };
  const auto elog = [&ini](const std::string& key) { return ReadTextSetting(ini, "ELogJARL", key); };
  const auto number = [&ini](const std::string& key) { return ReadSummaryInt(ini, "ELogJARL", key); };

  // 1. Contest name, on one or two lines.
  const std::string cname2 = summary("CName2");
  // A single line sits at row 37, between the rows 35 and 40 of the two-line layout; either way
  // the name starts inside the form's box of rows 34 to 45.
  if (cname2.empty()) {
    pen.At(124, 37, SummaryFormText(ini, "SummaryJARL", "CName1"));
  } else {
    pen.At(124, 35, SummaryFormText(ini, "SummaryJARL", "CName1"));
    pen.At(124, 40, cname2);
  }
  // 2. Category name.
  pen.Height(h * Percent(ini, "CategoryScale") / 100);
  const std::string cat2 = summary("CatName2");
  if (cat2.empty()) {
    pen.At(144, 63, summary("CatName1"));
  } else {
    pen.At(144, 60, summary("CatName1"));
    pen.At(144, 66, cat2);
  }
  // Each scale is taken from h and each scaled section ends at the base height, so no scale builds
  // on another.
  pen.Base();
  // 3. Call sign.
  pen.Height(h * 13 / 10);
  pen.At(130, 82, elog("CatCall"));
  pen.Base();
  // 4. Category code.
  pen.Height(h * Percent(ini, "CategoryCodeScale") / 100);
  pen.At(124, 63, elog("CatCode"));
  pen.Base();
  // 5. Operator's call sign.
  pen.At(125, 105, elog("OPCall"));

  // When set, the multiplier cells of the bands stay blank and only the ALL_MUL total is printed.
  const bool allBandMulti = IsAllBandMultiContest(contest) == 1;
  // 6. Fixed bands.
  for (int k = 0; k < 13; ++k) {
    const std::string key = SummaryBandKey(kFixedBands[k]);
    // Entries start at row 38, one grid row below the rule that PrintSummarySheetForm draws from
    // row 37 for the same k.
    const int y = grid.TableY(38, k);
    const std::int64_t qsos = number(key + "_QSO");
    // Figures of zero or less leave the cell blank. The multiplier depends on the points, so a
    // band with QSOs but no points shows its QSO count alone.
    if (qsos > 0) pen.AtY(50, y, Format("%4lld", qsos));
    const std::int64_t points = number(key + "_PTS");
    if (points > 0) pen.AtY(75, y, Format("%4lld", points));
    if (!allBandMulti && points > 0) pen.AtY(102, y, Format4s(elog(key + "_MUL")));
  }
  // 7. Free rows: the less common bands with QSOs, in table order, four at most.
  for (int i = 0; i < 4; ++i) extra[i] = SummaryBandRow{};
  int slot = 0;
  for (const FreeBand& free : kFreeBands) {
    const std::string key = SummaryBandKey(free.band);
    const std::int64_t qsos = number(key + "_QSO");
    if (qsos <= 0) continue;
    SummaryBandRow& row = extra[slot];
    row = SummaryBandRow{};
    row.qso = CutCp932(Format("%4lld", qsos), kRowTextMax);
    // Only stored here: the form pass draws the label in its own font and colour, beside the
    // figures printed below.
    row.label = free.label;
    const std::int64_t points = number(key + "_PTS");
    if (points > 0) row.points = CutCp932(Format("%4lld", points), kRowTextMax);
    if (!allBandMulti && points > 0) row.multi = CutCp932(Format4s(elog(key + "_MUL")), kRowTextMax);
    if (slot < 4) ++slot;
  }
  for (int i = 0; i < 4; ++i) {
    const int y = grid.TableY(38, 13 + i);
    pen.AtY(50, y, extra[i].qso);
    pen.AtY(75, y, extra[i].points);
    pen.AtY(102, y, extra[i].multi);
  }
  // 8. Totals.
  const std::int64_t allQso = number("ALL_QSO");
  if (allQso > 0) pen.At(50, 121, Format("%4lld", allQso));
  const std::int64_t allPts = number("ALL_PTS");
  if (allPts > 0) pen.At(75, 121, Format("%4lld", allPts));
  const std::string allMul = CutCp932(elog("ALL_MUL"), kMultiMax);
  if (IsFormulaMultiContest(contest)) pen.At(99, 121, allMul);
  else pen.At(102, 121, Format4s(allMul));
  // PrepareSummarySheet sets this flag for the Field Day contest or a factor above 1; otherwise
  // the factor's place stays blank.
  if (number("FDCOEPR") == 1) {
    const std::int64_t factor = number("FDCOE");
    if (contest == kContestAllYokohama60th) {
      // The stored factor only tells whether the increase applies. ComputeSummaryFigures then
      // multiplies by 6/5, so the printed value is fixed.
      pen.At(119, 121, "  1.2");
    } else if (contest == kContestKyotoOutside || contest == kContestKyotoInside) {
      // The factor is held in tenths for these two contests: 12 prints as "  1.2", in line with
      // the division by 10 in the score.
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "  %.1f", static_cast<double>(factor) / 10.0);
      pen.At(119, 121, buffer);
    } else {
      pen.At(121, 121, Format("%4lld", factor));
    }
  }
  const std::int64_t score = number("TSCORE");
  if (score > 0) {
    std::string grouped;
    InsertThousandsSeparators(Format("%lld", score), grouped);
    pen.At(150, 121, grouped);
  }
  // 9. Power type.
  const int powType = ReadIntSetting(ini, "SummaryJARL", "PowTypeNum");
  // The marks fall on the two small boxes of the form pass, at rows 181-184 and 186-189. The
  // stored value is one above the dialog's index, so 0 means no choice and marks neither.
  if (powType == 1) pen.At(90, 180, "v");
  else if (powType == 2) pen.At(90, 185, "v");
  // 10. Registered club.
  pen.Height(h * 8 / 10);
  pen.At(159, 148, elog("ClubReg"));
  pen.At(159, 157, elog("ClubName"));
  pen.At(159, 162, elog("ClubName1"));
  pen.Base();
  // 11. Contact, station, comments, date and signature.
  pen.At(41, 134, summary("Adr1"));
  pen.At(28, 142, summary("Adr2"));
  pen.At(89, 142, elog("Tel"));
  pen.At(75, 150, elog("Name"));
  pen.At(36, 159, elog("Email"));
  pen.At(67, 167, elog("License"));
  pen.At(135, 177, elog("Place"));
  pen.At(70, 185, elog("Pow"));
  pen.At(135, 185, elog("PS"));
  pen.At(32, 200, summary("Rig1"));
  pen.At(32, 206, summary("Rig2"));
  pen.At(32, 226, summary("Comment1"));
  pen.At(32, 233, summary("Comment2"));
  pen.At(32, 240, summary("Comment3"));
  pen.At(38, 264, elog("Date"));
  // Read through SummaryFormText so that a missing key prints nothing instead of the catalogue's
  // default.
  pen.At(138, 264, SummaryFormText(ini, "ELogJARL", "Sign"));
  canvas.SelectFont(previous);
}

// Draws the ruled form, its captions and the oath in the form colour. Pen and font are restored at
// the end. The labels in extra must already have been filled by PrintSummarySheetEntries for this
// page.
void PrintSummarySheetForm(PrintCanvas& canvas, const SummaryGrid& grid, const PrintFont& formFont,
                           const IniStore& ini, int contest, bool show18, const SummaryOathTexts& oath,
                           const SummaryExtraBands& extra) {
  const PrintFont previous = canvas.SelectFont(formFont);
  (void)canvas.Metrics();
  const ColorRef form = static_cast<ColorRef>(ReadIntSetting(ini, "PrintColor", "Nor"));
  const ColorRef data = static_cast<ColorRef>(ReadIntSetting(ini, "PrintColor", "QSO"));
  canvas.SetTextColour(form);
  Pen text(canvas, grid, formFont);
  const int H = text.BaseHeight();
  const PrintPen thin{PenStyle::kSolid, 1, form};
  const PrintPen thick{PenStyle::kSolid, 7, form};
  const PrintPen dotted{PenStyle::kDotted, 1, form};
  const PrintPen previousPen = canvas.SelectPen(thin);
  // These helpers take grid units and draw with whichever pen is selected when they are called, so
  // moving a SelectPen call below changes the style of every shape up to the next one.
  const auto line = [&](int c1, int r1, int c2, int r2) {
    canvas.Line(grid.X(c1), grid.Y(r1), grid.X(c2), grid.Y(r2));
  };
  const auto hline = [&](int c1, int c2, int row) { line(c1, row, c2, row); };
  const auto vline = [&](int column, int r1, int r2) { line(column, r1, column, r2); };
  // a and b are the left and right columns, c and d the top and bottom rows.
  const auto box = [&](int a, int b, int c, int d) {
    line(a, c, b, c);
    line(b, c, b, d);
    line(b, d, a, d);
    line(a, d, a, c);
  };
  // Rules 0 to 17 enclose the table's 17 lines. The last lies 17 * 4.765 = 81.005 rows below row
  // 37 and so meets the solid line at row 118.
  const auto tableRule = [&](int c1, int c2, int k) {
    const int y = grid.TableY(37, k);
    canvas.Line(grid.X(c1), y, grid.X(c2), y);
  };

  // Title, band labels and the signs of the totals row.
  text.Height(H + 3 * H / 10);
  text.At(36, 17, oath.sponsor + J("主催コンテスト用サマリーシート"));
  text.Base();
  // Index k must name the same band as kFixedBands[k], because the entries pass prints that band's
  // figures on the same line.
  static const char* const kLabels[13] = {"1.9MHz", "3.5MHz",  "7MHz",    "14MHz",   "21MHz",
                                          "28MHz",  "50MHz",   "144MHz",  "430MHz",  "1200MHz",
                                          "2400MHz", "5600MHz", "10.1GHz"};
  for (int k = 0; k < 13; ++k)
    text.AtY(24, grid.TableY(38, k), k == 0 && show18 ? std::string("1.8MHz") : std::string(kLabels[k]));
  for (int i = 0; i < 4; ++i) text.AtY(24, grid.TableY(38, 13 + i), extra[i].label);
  text.At(26, 121, J("合計"));
  // This contest adds its multipliers to the points, scoring (P + 10 * n) * F, so the totals row
  // shows a plus where the others multiply.
  text.At(91, 121, contest == kContestJa0VhfUntil2005 ? "+" : "X");
  text.At(118, 121, "X");
  text.At(135, 121, "=");

  // The boxes, each with its caption.
  canvas.SelectPen(dotted);
  box(164, 193, 18, 26);
  text.At(164, 13, J("整理No."));
  canvas.SelectPen(thick);
  box(122, 193, 34, 45);
  text.At(124, 29, J("コンテストの名称"));
  canvas.SelectPen(thin);
  box(122, 193, 52, 72);
  hline(122, 193, 58);
  vline(142, 52, 72);
  text.At(124, 47, J("参加部門および種目など"));
  text.At(150, 54, J("名　　称"));
  box(122, 193, 80, 89);
  text.At(124, 75, J("コールサイン"));
  box(122, 180, 102, 112);
  text.At(124, 94, J("運用者のコールサイン"));
  box(122, 131, 118, 127);
  canvas.SelectPen(thick);
  box(141, 194, 118, 127);
  text.At(142, 113, J("総得点"));
  canvas.SelectPen(thin);
  box(137, 194, 146, 170);
  hline(137, 194, 155);
  vline(157, 146, 170);
  text.At(139, 140, J("登録クラブ対抗"));

  // The band table.
  hline(20, 64, 29);
  hline(20, 64, 37);
  // The band-name column gets solid rules; the QSO column beside it gets dotted ones at the same
  // heights.
  for (int k = 0; k <= 17; ++k) tableRule(20, 42, k);
  canvas.SelectPen(dotted);
  for (int k = 0; k <= 17; ++k) tableRule(42, 64, k);
  canvas.SelectPen(thin);
  hline(20, 64, 118);
  hline(42, 64, 127);
  vline(20, 29, 118);
  vline(42, 29, 127);
  vline(64, 29, 127);
  // One frame drawn twice: columns 69-90 for the points and 95-116 for the multipliers. The thin
  // pen is selected again on each pass because the previous pass ends with the dotted one.
  for (int left : {69, 95}) {
    const int right = left == 69 ? 90 : 116;
    canvas.SelectPen(thin);
    for (int row : {29, 37, 118, 127}) hline(left, right, row);
    vline(left, 29, 127);
    vline(right, 29, 127);
    canvas.SelectPen(dotted);
    for (int k = 0; k <= 17; ++k) tableRule(left, right, k);
  }
  canvas.SelectPen(thin);
  text.At(26, 32, J("バンド"));
  text.At(47, 32, J("交信局数"));
  text.At(74, 32, J("得点"));

  // Contact and station lines.
  hline(41, 132, 139);
  hline(27, 73, 147);
  hline(88, 132, 147);
  hline(73, 132, 155);
  hline(35, 132, 164);
  hline(66, 132, 173);
  text.At(22, 135, J("連絡先:〒"));
  text.At(77, 144, J("TEL:"));
  box(90, 93, 181, 184);
  box(90, 93, 186, 189);
  hline(48, 107, 190);
  text.At(22, 180, J("コンテスト中使用した"));
  text.At(22, 185, J("最大空中線電力："));
  text.At(82, 185, "W");
  text.At(94, 181, J("定格出力"));
  text.At(94, 185, J("実測出力"));
  hline(134, 195, 182);
  hline(134, 195, 190);
  text.At(115, 178, J("運用地："));
  text.At(115, 185, J("使用電源："));
  // The entries pass starts its texts five rows above these rules: the rig lines at 200 and 206,
  // the comments at 226, 233 and 240. The rule at 217 gets no text.
  for (int row : {205, 211, 217, 231, 238, 245}) hline(29, 195, row);
  text.At(22, 193, J("使用した設備 (リグ名称 (自作の場合は最終管名称・個数)、空中線)："));
  hline(136, 195, 269);
  text.At(76, 264, J("局免許者(社団の代表者)の署名"));
  canvas.Ellipse(grid.X(190), grid.Y(263), grid.X(194), grid.Y(267));

  // The oath and the small captions.
  text.Height(H * Percent(ini, "StateScale") / 100);
  // StateScale affects only these two oath lines; the captions after them use fixed heights of 80
  // and 70 percent.
  text.At(22, 248, oath.oathLine1);
  text.At(22, 253, oath.oath2);
  text.Height(H * 8 / 10);
  text.At(22, 151, J("局免許者の氏名(社団の名称)："));
  text.At(22, 160, J("E-mail："));
  text.At(22, 168, J("局免許者の無線従事者資格："));
  text.At(138, 147, J("登録クラブ"));
  text.At(138, 151, J("番　　　号"));
  text.At(138, 159, J("登録クラブ"));
  text.At(138, 163, J("名　　　称"));
  text.At(22, 219, J("意見 （マルチオペ、ゲストオペの場合は運用者のコールサイン(氏名)および無線従事者の資格を記入する）"));
  text.Height(H * 7 / 10);
  text.At(97, 33, J("ﾏﾙﾁﾌﾟﾗｲﾔｰ"));
  text.At(124, 54, J("ｺｰﾄﾞﾅﾝﾊﾞｰ"));
  text.At(124, 98, J("(シングルオペで上記と異なる場合)"));
  text.At(125, 128, J("↑ﾌｨｰﾙﾄﾞﾃﾞｰｺﾝﾃｽﾄの場合は、局種係数を記入"));
  text.At(115, 182, J("(連絡先と同一の場合は記入不要)"));
  // Half a grid row below 263, which places the seal character within the ellipse drawn from row
  // 263 to 267. At takes whole rows only, hence AtY.
  text.AtY(191, grid.Y(263) + grid.unitY / 2, J("印"));
  text.Base();

  canvas.SelectPen(previousPen);
  // Leaves the canvas with the entries' text colour, the same one PrintSummarySheetEntries sets.
  canvas.SetTextColour(data);
  canvas.SelectFont(previous);
}

}  // namespace qbx
