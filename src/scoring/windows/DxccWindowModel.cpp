/*
 * Turns the band's worked keys into a grid of cells, a counting footer, a caption and the copy
 * text. PaintDxccWindow takes the keys from Keys, the column count from Columns and the column
 * step from DxccColumnMetrics, then places the footer below the last row. DxccContentHeight
 * repeats the same row arithmetic without building cells, so a change to the layout has to be made
 * in both. The contest decides the column metrics, the key order, the footer wording and the
 * caption prefix, each through its own list of contests.
 */
#include "scoring/windows/DxccWindowModel.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "app/OneOf.h"
#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "scoring/WorkedMultiList.h"
#include "scoring/windows/UserTestWindowModel.h"

namespace qbx {
namespace {

// A missing worked list gives no keys. Outside the Hamland contests the keys keep the order of the
// worked list.
std::vector<std::string> Keys(const MultiWindowView& view) {
  std::vector<std::string> keys;
  if (!view.worked) return keys;
  for (int i = 0; i < view.worked->Count(); ++i) keys.emplace_back(view.worked->Key(i));
  if (OneOf(view.contest,
         {kContestHamlandSummer2005, kContestHamlandSummer2006, kContestHamlandSummer}))
    SortHamlandKeys(keys);
  return keys;
}

// paint selects the wider divider of 5 × h for the two Russian WW contests; the size rule passes
// false and stays with the metrics. With h = 12 and a width of 400 that is 400 / 60 = 6 columns
// when painting. The fallback of 30 keeps the division valid when h is 0.
int Columns(const MultiWindowView& view, const ListGeometry& geo, bool paint) {
  int divider = DxccColumnMetrics(view.contest, geo.h).divider;
  if (paint && OneOf(view.contest, {kContestRussianWwDigital, kContestRussianWwRtty}))
    divider = 5 * geo.h;
  if (divider <= 0) divider = 30;
  return std::max(1, geo.clientWidth / divider);
}

// Formats with fewer than three numbers are fine, as printf ignores surplus arguments. The
// arguments are long long, so each placeholder has to be %lld.
std::string Format(const char* format, long long a, long long b = 0, long long c = 0) {
  char buf[256];
  std::snprintf(buf, sizeof buf, format, a, b, c);
  return buf;
}

// A 4-character grid square: two letters A-R, two digits.
bool IsGridKey(std::string_view k) {
  // Upper case and exactly four characters: "PM95" passes, "pm95" and "PM95AA" do not.
  return k.size() == 4 && k[0] >= 'A' && k[0] <= 'R' && k[1] >= 'A' && k[1] <= 'R' && k[2] >= '0' && k[2] <= '9' &&
         k[3] >= '0' && k[3] <= '9';
}

}  // namespace

// The divider is smaller than the step, so a last column still counts when just the tail of its
// step would cross the edge. In the default case h = 12 gives a step of 43 and a divider of 40.
DxccColumns DxccColumnMetrics(int contest, int h) {
  if (OneOf(contest,
         {kContestRsgbIotaOld, kContestAriIntlDx, kContestYoDx, kContestUkrainianDxClassicRtty,
          kContestUbaDx, kContestJlrsHinaUntil2025, kContestUndx, kContestRsgbIota,
          kContestTriathlonDx, kContestWapcDxUntil2018, kContestRussianWwPsk,
          kContestUkrainianDxDigi, kContestEuropeanPskDx, kContestUkEiDx, kContestUbaPsk63Prefix,
          kContestWapcDx2019, kContestWapcDx, kContestScryRttyops}))
    return {ScaledHeight(h, 4.0f), ScaledHeight(h, 3.6f)};
  if (OneOf(contest, {kContestTelecomQsoParty, kContestCqmmDx}))
    return {ScaledHeight(h, 4.2f), ScaledHeight(h, 3.8f)};
  if (OneOf(contest, {kContestRussianWwDigital, kContestRussianWwRtty}))
    return {ScaledHeight(h, 4.8f), ScaledHeight(h, 4.1f)};
  return {ScaledHeight(h, 3.6f), ScaledHeight(h, 3.4f)};
}

// Compares the first character, then the last, then the characters from the second on, and finally
// the length. "A21" sorts before "A12" because 1 is less than 2 at the end, and "A10" sorts after
// "A19" because its last '0' counts as the character following '9'.
int CompareHamlandKeys(std::string_view a, std::string_view b) {
  auto sign = [](int d) { return d > 0 ? 1 : d < 0 ? -1 : 0; };
  // First and last characters compare as signed bytes, so a byte from 0x80 up sorts before ASCII;
  // an empty key counts as 0.
  const signed char a0 = a.empty() ? 0 : static_cast<signed char>(a[0]);
  const signed char b0 = b.empty() ? 0 : static_cast<signed char>(b[0]);
  if (a0 != b0) return sign(a0 - b0);
  // Byte i of a key with its last character '0' read as ':'.
  auto at = [](std::string_view k, std::size_t i) -> unsigned char {
    const char c = (i + 1 == k.size() && k[i] == '0') ? ':' : k[i];
    return static_cast<unsigned char>(c);
  };
  // The empty check has to come first, since size() - 1 would wrap around on an empty key.
  const signed char al = a.empty() ? 0 : static_cast<signed char>(at(a, a.size() - 1));
  const signed char bl = b.empty() ? 0 : static_cast<signed char>(at(b, b.size() - 1));
  if (al != bl) return sign(al - bl);
  // From the second character on, as unsigned bytes; a shorter key sorts first.
  const std::size_t n = std::min(a.size(), b.size());
  // Stops at the shorter length, so at is not asked for a byte beyond either key.
  for (std::size_t i = 1; i < n; ++i)
    if (at(a, i) != at(b, i)) return sign(at(a, i) - at(b, i));
  return sign(static_cast<int>(a.size()) - static_cast<int>(b.size()));
}

void SortHamlandKeys(std::vector<std::string>& keys) {
  // The order of the gap-halving exchange sort, reached in n log n: keys that compare equal
  // (only a last '0' against a last ':') keep their list order.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const std::string& a, const std::string& b) { return CompareHamlandKeys(a, b) < 0; });
}

std::string DxccFooter(const MultiWindowView& view) {
  const int c = view.contest;
  const long long n = view.worked ? view.worked->Count() : 0;
  // The singular form covers 0 as well as 1: " Worked 0 entity", " Worked 2 entities".
  auto pick = [&](const char* one, const char* many, long long count) { return Format(count <= 1 ? one : many, count); };
  if (OneOf(c,
         {kContest6mAndDown, kContestZenshiZengun, kContestKantoUhf, kContest6mAndDownFieldDayOld,
          kContestLocal, kContestNiigata2400, kContestGigahertz, kContestOitaUntil2010,
          kContestFieldDay, kContestOita2011To2017, kContestHabikino, kContestAllAsahikawa}))
    return Format(" Worked %lld JCC/JCG", n);
  const bool entity =
      OneOf(c, {kContestCqWwDx, kContestJapanIntlDx, kContestArrl10m, kContestMarconiMemorialUntil2013,
             kContestRussianDx, kContestWwsaGacw, kContestCqWwRttyDx, kContestCqWw160m,
             kContestArrlRttyRoundup, kContestWaeDx, kContestRussianRadioRtty, kContestUkDxRtty,
             kContestWaeDxRtty, kContestOkOmDx, kContestMarconiMemorial2014To2017,
             kContestMarconiMemorial, kContestEuDx});
  // In the All Asian contest this wording is for stations outside Asia; a station in "AS" falls
  // through to the plain multi count at the end.
  if (entity || (c == kContestAllAsianDx && view.ownContinent != "AS"))
    return pick(" Worked %lld entity", " Worked %lld entities", n);
  if (OneOf(c, {kContestTokaiMarathon, kContestQrpQrppOld}))
    return pick(" Operated %lld day", " Operated %lld days", n);
  if (c == kContestNaQsoParty)
    return pick("Worked %lld North American entity", "Worked %lld North American entities", n);
  if (c == kContestIwateYukimatsuri) {
    long long days = n;
    // The key "QQ7QD" is not an operating day and is taken off the count once: three keys
    // including it give " Operated 2 days".
    for (int i = 0; view.worked && i < view.worked->Count(); ++i)
      if (view.worked->Key(i) == "QQ7QD") {
        --days;
        break;
      }
    return pick(" Operated %lld day", " Operated %lld days", days);
  }
  if (OneOf(c, {kContestJagDigital2023To2025, kContestQrpSprintDigital2025})) {
    long long grids = 0, others = 0;
    // The conditional yields the counter itself, so the increment reaches grids or others.
    // Together they add up to n.
    for (int i = 0; view.worked && i < view.worked->Count(); ++i) (IsGridKey(view.worked->Key(i)) ? grids : others)++;
    // The format holds a full-width blank, so it is converted to CP932 first, the encoding of the
    // footer.
    return Format(Utf8ToCp932(" Worked %lld GL + %lld prefix 　total %lld multi").c_str(), grids, others, n);
  }
  return Format(" Worked %lld multi", n);
}

DxccPaint PaintDxccWindow(const MultiWindowView& view, const ListGeometry& geo) {
  DxccPaint out;
  const std::vector<std::string> keys = Keys(view);
  const int cols = Columns(view, geo, true);
  const int step = DxccColumnMetrics(view.contest, geo.h).step;
  CellGrid grid(cols, step, geo.h, 1 - geo.firstLine);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string cell = FormatCells(" %-6s", keys[i]);
    out.model.cells.push_back({cell, grid.X(), grid.Y(), CellColour::kNormal});
    out.copyText += cell + "\t";
    // Step has to run for each cell, hence its place on the left. The second test ends a short
    // last row, and when both hold there is still just one line end.
    if (grid.Step() || i + 1 == keys.size()) out.copyText += "\r\n";
  }
  // Rounds up: 7 keys in 3 columns make 3 rows, no keys make 0.
  const int rows = (static_cast<int>(keys.size()) + cols - 1) / cols;
  const std::string footer = DxccFooter(view);
  // Scrolls with the cells through firstLine. With 3 rows, firstLine 1 and h = 12 the footer sits
  // at 3 × 12 + 4 = 40.
  out.model.cells.push_back({footer, 5, (rows + 1 - geo.firstLine) * geo.h + geo.h / 3, CellColour::kInfo});
  out.copyText += "\r\n" + footer + "\r\n";

  const char* prefix = "Worked multi ";
  const int c = view.contest;
  if (OneOf(c,
         {kContest6mAndDown, kContestZenshiZengun, kContestKantoUhf, kContest6mAndDownFieldDayOld,
          kContestLocal, kContestNiigata2400, kContestGigahertz, kContestOitaUntil2010,
          kContestFieldDay, kContestOita2011To2017, kContestHabikino, kContestAllAsahikawa}))
    prefix = "JCC/JCG Multi ";
  else if (OneOf(c, {kContestCqWwDx, kContestAllAsianDx, kContestJapanIntlDx, kContestArrl10m,
                  kContestMarconiMemorialUntil2013, kContestRussianDx, kContestNaQsoParty,
                  kContestWwsaGacw, kContestCqWwRttyDx, kContestCqWw160m, kContestArrlRttyRoundup,
                  kContestWaeDx, kContestRussianRadioRtty, kContestUkDxRtty, kContestWaeDxRtty,
                  kContestMarconiMemorial2014To2017, kContestMarconiMemorial}))
    prefix = "DXCC Multi ";
  else if (c == kContestOkOmDx)
    prefix = "DXCC+OK-OM County Multi ";
  else if (c == kContestEuDx)
    prefix = "DXCC+EU region Multi ";
  // A contest whose multipliers count across all bands gets the bare prefix, since a band in the
  // title would not apply.
  out.model.caption = IsAllBandMultiContest(c) == 1 ? std::string(prefix) : TitleWithBand(prefix, view);
  return out;
}

int DxccContentHeight(const MultiWindowView& view, const ListGeometry& geo) {
  const int h = geo.h > 0 ? geo.h : 10;
  ListGeometry g = geo;
  // Columns reads the height from the geometry, so the fallback of 10 has to be in the copy it
  // gets.
  g.h = h;
  const int count = view.worked ? view.worked->Count() : 0;
  const int cols = Columns(view, g, false);
  // Seven keys in 3 columns with firstLine 1 give 0 + 3 + 1 = 4 rows; with h = 12 the height is 4
  // + 48 = 52, one line below the footer's top at 40.
  const int rows = (1 - geo.firstLine) + (count + cols - 1) / cols + 1;
  return h / 3 + rows * h;
}

}  // namespace qbx
