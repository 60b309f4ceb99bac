/*
 * Lays out the state, province or oblast names as a grid of cells and builds the footer, the title
 * and the copy text along with it. Entries picks the names for the contest, then one pass places
 * them, with a column counter, a row counter and a flag for a row that has just filled up deciding
 * each position. In call-area contests some entries are headings, which take a cell in the window
 * but are neither counted as worked nor put in the copy text.
 */
#include "scoring/windows/ArrlWindowModel.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "app/ContestIds.h"
#include "app/OneOf.h"
#include "contest/StateTables.h"
#include "platform/IniStore.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/windows/UserTestWindowModel.h"

namespace qbx {
namespace {

// A contest in none of the branches leaves the span empty, so the window then has no names, just
// the footer with a count of 0.
std::vector<std::string> Entries(int contest, const std::vector<std::string>& names) {
  std::span<const char* const> table;
  if (OneOf(contest,
         {kContestArrlIntlDx, kContestCqWwRttyDx, kContestCqWw160m, kContestArrlRttyRoundup}))
    table = WveStateTable();
  else if (contest == kContestArrl10m)
    table = NaStateTable();
  else if (contest == kContestNaQsoParty)
    table = NaqpStateTable();
  else if (OneOf(contest, {kContestRussianDx, kContestRussianRadioRtty, kContestUkDxRtty}))
    return names;
  return {table.begin(), table.end()};
}

bool NameWorked(const WorkedMultiFlags* flags, std::size_t i) {
  // The flag value 1 means still needed; anything else counts as worked. An index past the end of
  // the flags, or no flags at all, counts as not worked.
  return flags != nullptr && i < flags->nameWorked.size() && flags->nameWorked[i] != 1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ArrlHasCallAreas(int contest) {
  return OneOf(contest, {kContestArrlIntlDx, kContestArrl10m, kContestCqWwRttyDx, kContestCqWw160m,
                      kContestArrlRttyRoundup});
}

// Any stored value other than 1 reads as off, so a toggle from there writes 1.
bool ReadCanadaLineBreak(const IniStore& ini) { return ini.GetInt("CurrentData", "ARRTret", 1) == 1; }

bool ToggleCanadaLineBreak(IniStore& ini) {
  const bool on = !ReadCanadaLineBreak(ini);
  ini.WriteInt("CurrentData", "ARRTret", on ? 1 : 0);
  return on;
}

ArrlPaint PaintArrlWindow(const MultiWindowView& view, const ListGeometry& geo, const std::vector<std::string>& names,
                          bool canadaBreak) {
  ArrlPaint out;
  const int w = ScaledHeight(geo.h, 3.0f);
  // With h = 13 a column is 39 pixels wide, and a client width of 400 gives 10 columns. A zero
  // width falls back to 30 pixels, and there is at least one column.
  const int cols = std::max(1, w > 0 ? geo.clientWidth / w : geo.clientWidth / 30);
  const std::vector<std::string> entries = Entries(view.contest, names);
  const bool areas = ArrlHasCallAreas(view.contest);
  int c = 0, rows = 0, worked = 0;
  bool wrapped = false;
  auto draw = [&](std::string text, CellColour colour, int column) {
    out.model.cells.push_back({std::move(text), 5 + column * w, rows * geo.h, colour});
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string& s = entries[i];
    const char z = s.empty() ? '\0' : s.back();
    const char s0 = s.size() > 0 ? s[0] : '\0';
    const char s2 = s.size() > 2 ? s[2] : '\0';
    bool lineHeading = false, inlineHeading = false;
    if (areas) {
      if (canadaBreak) {
        // With the switch on, each entry ending in a digit or '*' starts its own row, so "VE3"
        // does too, unless it begins with 'R'.
        lineHeading = (IsDigit(z) || z == '*') && s0 != 'R';
      } else {
        // With the switch off, the W, K and X areas, the entry framed by '*' and "VE1" start a
        // row; a later "VE3" stays in the running row as an inline heading.
        lineHeading = (IsDigit(z) && (s0 == 'W' || s0 == 'K' || s0 == 'X')) || (s0 == '*' && z == '*') ||
                      s.rfind("VE1", 0) == 0;
        inlineHeading = !lineHeading && s0 == 'V' && (IsDigit(s2) || s2 == '*');
      }
    }
    if (lineHeading) {
      c = 0;
      // A row that has just filled up has already moved on, so a second step would leave a blank
      // row. "W1" takes the current row, which keeps the first heading at the top.
      if (s.rfind("W1", 0) != 0 && !wrapped) ++rows;
      draw(s, CellColour::kInfo, 0);
    } else if (inlineHeading) {
      draw(s, CellColour::kInfo, c);
    } else {
      // A continued row starts at column 1, leaving column 0 free under its area heading.
      if (areas && canadaBreak && wrapped) ++c;
      const bool isWorked = NameWorked(view.flags, i);
      if (isWorked) ++worked;
      const std::string cell = FormatCells("  %-9s", s);
      draw(cell, isWorked ? CellColour::kWorked : CellColour::kNormal, c);
      out.copyText += cell;
    }
    wrapped = false;
    if (++c >= cols) {
      ++rows;
      c = 0;
      wrapped = true;
      out.copyText += "\r\n";
    }
  }
  // The plain grid ends its last row in the copy text too.
  if (!areas && c > 0) out.copyText += "\r\n";

  const char* footer = OneOf(view.contest, {kContestRussianDx, kContestRussianRadioRtty})
                           ? "Worked %d oblast "
                       : view.contest == kContestUkDxRtty ? "Worked %d UK area "
                                                          : "Worked %d states/province ";
  char buf[64];
  std::snprintf(buf, sizeof buf, footer, worked);
  // One row is left free after the current one, plus a third of a row: rows = 2 and h = 13 give 39
  // + 4 = 43.
  out.model.cells.push_back({buf, 5, (rows + 1) * geo.h + geo.h / 3, CellColour::kInfo});
  out.copyText += std::string("\r\n") + buf;

  const char* prefix = "";
  switch (view.contest) {
    case kContestArrlIntlDx: prefix = "ARRL State/Province "; break;
    case kContestArrl10m: prefix = "ARRL 10m State/Province "; break;
    case kContestRussianDx:
    case kContestRussianRadioRtty: prefix = "Russian DX Oblast "; break;
    case kContestNaQsoParty: prefix = "NAQP State/Province "; break;
    case kContestUkDxRtty: prefix = "UK area "; break;
    default: break;
  }
  out.model.caption = TitleWithBand(prefix, view);
  return out;
}

}  // namespace qbx
