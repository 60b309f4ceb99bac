/*
 * Turns table entries into rows of display text and keeps them sorted, coloured and selectable for
 * a listening window. Table changes arrive as appended, updated or rebuilt calls; each one changes
 * rows_ first and then tells the listener, if there is one. Rows exist only while the model is
 * shown. The selection is held as a table index, not a row number, so it survives sorting. A
 * lookup from entry to row is built on demand and must be cleared whenever rows are added, removed
 * or moved.
 */
#include "cluster/FreqListModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/ModeCode.h"
#include "cluster/FreqListText.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

// The position in this array is the column number used by the kFreqListCol constants, the row
// texts and the width arrays, so the order must match all three. A null key means the width is not
// saved.
const std::array<FreqListColumn, kFreqListColumnCount>& FreqListColumns() {
  static const std::array<FreqListColumn, kFreqListColumnCount> columns{{{"Dupe", "Dupe", 20, false},
                                                                         {"Freq.", "Freq", 150, true},
                                                                         {"Call", "Call", 80, false},
                                                                         {"Mode", "Mode", 80, false},
                                                                         {"Rig", "Rig", 60, false},
                                                                         {"No.", "Index", 1, false},
                                                                         {"Time", "Time", 60, false},
                                                                         {"MyRST", "MyCnum", 60, false},
                                                                         {"Multi", "Multi", 60, false},
                                                                         {"Telnet", nullptr, 1, false},
                                                                         {"Rem", "Rem", 100, false}}};
  return columns;
}

FreqListColumnWidths ReadFreqListColumnWidths(const IniStore& ini) {
  FreqListColumnWidths widths{};
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const FreqListColumn& c = FreqListColumns()[i];
    // "No." and "Telnet" are always hidden; Index is written but never read back.
    if (i == kFreqListColIndex || i == kFreqListColTelnet) {
      widths[i] = 1;
      continue;
    }
    widths[i] = ReadIntSetting(ini, "QColumn", c.key);
  }
  // Either setting turns the remarks column on. Without them its saved width is replaced by 1
  // here, after the loop has read it.
  const bool remarks = ReadIntSetting(ini, "TelnetSetting", "REMSET") == 1 ||
                       ReadIntSetting(ini, "TelnetSetting", "Reporter") == 1;
  if (!remarks) widths[kFreqListColRem] = 1;
  return widths;
}

void WriteFreqListColumnWidths(IniStore& ini, const FreqListColumnWidths& widths) {
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const FreqListColumn& c = FreqListColumns()[i];
    if (c.key) WriteIntSetting(ini, "QColumn", c.key, widths[i]);
  }
}

FreqListView FreqListView::Read(const IniStore& ini) {
  FreqListView v;
  v.khz = ReadIntSetting(ini, "RIGCTL", "FLISTKHZ");
  v.freqDigit = ReadIntSetting(ini, "RIGCTL", "FreqDigit");
  v.freqRound = ReadIntSetting(ini, "RIGCTL", "FREQROUND");
  v.autoSort = ReadIntSetting(ini, "RIGCTL", "AutoSort");
  v.dupeUtc = ReadIntSetting(ini, "CurrentData", "DupeUTC");
  v.remSet = ReadIntSetting(ini, "TelnetSetting", "REMSET");
  v.reporter = ReadIntSetting(ini, "TelnetSetting", "Reporter");
  const auto colour = [&ini](const char* key) { return static_cast<ColorRef>(ReadIntSetting(ini, "QSOWinColor", key)); };
  v.dupe = colour("Dupe");
  v.call = colour("Call");
  v.vfo = colour("VFO");
  v.myFreq = colour("MyFreq");
  v.newMulti = colour("NewMulti");
  v.myInput = colour("MyInput");
  // The Dialog colour is read only when System is not 1. windowText is not read from the settings
  // and keeps its default.
  v.window = ReadIntSetting(ini, "QSOWinColor", "System") == 1 ? kSystemWindowColour : colour("Dialog");
  return v;
}

// Builds a row from the entry and the view alone. The view's settings are baked into the texts, so
// after SetView the rows keep their old format until they are rebuilt.
FreqListRow MakeFreqListRow(const FreqListEntry& e, int index, const FreqListView& v) {
  FreqListRow row;
  row.entry = index;
  auto& t = row.text;
  if (e.worked) t[0] = "#";
  if (e.frequency > 0) {
    t[1] = FormatFrequency(e.frequency, v.khz == 1, v.freqDigit, v.freqRound);
    // mhz keeps the full value for sorting, while the text may be rounded. A frequency of 0 or
    // below leaves mhz at 0, so those rows sort first by frequency.
    row.mhz = e.frequency;
  } else {
    t[1] = "     0.0000";
  }
  t[2] = e.call;
  t[3] = ModeCodeToName(e.mode);
  if (t[3].empty()) t[3] = "      ";
  if (e.rig != 0) t[4] = "Rig" + std::to_string(e.rig);
  t[5] = std::to_string(index);
  const TimeFields f = v.dupeUtc ? UtcFields(e.time) : LocalFields(e.time);
  char hhmm[16];
  // UTC ends in "z" and local time in a space, so both forms have six characters.
  std::snprintf(hhmm, sizeof hhmm, v.dupeUtc ? "%02d:%02dz" : "%02d:%02d ", f.hour, f.minute);
  t[6] = hhmm;
  t[7] = e.exchange;
  t[8] = e.multiplier;
  // A session below 0 leaves this text empty, which the row colours take as the sign of the user's
  // own input.
  if (e.session >= 0) t[9] = std::to_string(e.session);
  if (v.remSet == 1 || v.reporter == 1) t[10] = e.remark;
  return row;
}

std::vector<std::string> FreqListWidestTexts(int column, const FreqListView& v) {
  switch (column) {
    case kFreqListColCall:
      // Longer than most calls in the widest letter (portable and maritime calls included).
      return {std::string(10, 'W')};
    case kFreqListColFreq: {
      FreqListEntry e;
      // The top frequency itself is refused when a list is loaded, so the widest value is taken
      // just below it and formatted the way a real row is.
      e.frequency = kFreqListTopMhz - 0.000001;
      return {MakeFreqListRow(e, 0, v).text[kFreqListColFreq]};
    }
    case kFreqListColMode: {
      std::vector<std::string> names;
      for (int mode = 0; mode < kModeCount; ++mode) {
        if (const char* name = ModeCodeToName(static_cast<ModeCode>(mode))) names.emplace_back(name);
      }
      return names;
    }
    case kFreqListColTime: return {v.dupeUtc ? "00:00z" : "00:00 "};
    default: return {};
  }
}

// ---- sorting ----

void FreqListSortState::HeaderClicked(int c) {
  switch (c) {
    case kFreqListColFreq: byFrequency = 1; break;
    case kFreqListColCall: byFrequency = 0; callAscending = callAscending ? 0 : 1; break;
    case kFreqListColMode: byFrequency = 0; modeAscending = modeAscending ? 0 : 1; break;
    case kFreqListColTime: byFrequency = 0; timeAscending = timeAscending ? 0 : 1; break;
    default: break;
  }
  const bool known = c == kFreqListColFreq || c == kFreqListColCall || c == kFreqListColMode || c == kFreqListColTime;
  column = known ? c : -1;
}

namespace {
int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }
}  // namespace

// Frequency and index compare as numbers; Call, Mode and Time compare as shown text. Time
// therefore sorts by clock and not by date: 23:50 from yesterday comes after 00:10 from today.
// Rows that compare equal return 0, and their order is left to the caller.
int CompareFreqListRows(const FreqListRow& a, const FreqListRow& b, const FreqListSortState& s) {
  if (s.byFrequency) {
    // The shown number of the sort column: the frequency, or the table index.
    if (s.column == kFreqListColFreq) return Sign(a.mhz - b.mhz);
    return Sign(static_cast<double>(a.entry) - b.entry);
  }
  int ascending = 1;
  switch (s.column) {
    case kFreqListColCall: ascending = s.callAscending; break;
    case kFreqListColMode: ascending = s.modeAscending; break;
    case kFreqListColTime: ascending = s.timeAscending; break;
    case kFreqListColFreq: return Sign(a.mhz - b.mhz);
    default: return Sign(static_cast<double>(a.entry) - b.entry);
  }
  const std::string& x = a.text[static_cast<std::size_t>(s.column)];
  const std::string& y = b.text[static_cast<std::size_t>(s.column)];
  const int c = x.compare(y);  // byte-wise
  const int sign = c < 0 ? -1 : (c > 0 ? 1 : 0);
  return ascending ? sign : -sign;
}

// ---- colours ----

FreqListRowColour FreqListRowColourOf(const FreqListRow& row, double vfoMhz, const FreqListView& v) {
  FreqListRowColour c;
  c.back = v.window;
  const std::string& call = row.text[kFreqListColCall];
  if (call.empty() || v.autoSort != 1) return c;
  auto text = [&c](ColorRef colour) {
    c.hasText = true;
    c.text = colour;
  };
  if (call == kFreqListVfoCall) text(v.vfo);
  else if (row.text[kFreqListColTelnet].empty()) text(v.myInput);
  if (!row.text[8].empty()) c.back = v.newMulti;
  // Rows within 100 Hz of the VFO count as on it. The extra 1e-9 lets in a difference of exactly
  // 100 Hz that floating point makes slightly larger, as 7.0301 - 7.03 can.
  if (std::fabs(row.mhz - vfoMhz) < 0.0001 + 1e-9) c.back = v.call;
  if (row.text[kFreqListColDupe] == "#") text(v.dupe);
  if (IsFreqListMarkerName(call)) text(v.myFreq);
  return c;
}

// ---- the rows ----

void FreqListModel::SetShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  if (!shown_) {
    rows_.clear();
    rowOfEntry_.clear();
    selected_ = -1;
    if (listener_) listener_->FreqListRowsReset();
  }
}

int FreqListModel::RowOfEntry(int entry) const {
  // Asked for every spot: the rows of the entries are worked out once per change of the rows'
  // order, not looked for row by row.
  if (rowOfEntry_.empty() && !rows_.empty()) {
    int last = 0;
    for (const FreqListRow& row : rows_) last = std::max(last, row.entry);
    // Rows showing entries 2, 0, 1 give the lookup {1, 2, 0}: entry 0 is in row 1, entry 1 in row
    // 2, entry 2 in row 0. Gaps stay -1.
    rowOfEntry_.assign(static_cast<std::size_t>(last) + 1, -1);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
      if (rows_[r].entry >= 0) rowOfEntry_[static_cast<std::size_t>(rows_[r].entry)] = static_cast<int>(r);
    }
  }
  if (entry < 0 || static_cast<std::size_t>(entry) >= rowOfEntry_.size()) return -1;
  return rowOfEntry_[static_cast<std::size_t>(entry)];
}

double FreqListModel::VfoRowMhz() const {
  for (const FreqListRow& r : rows_) {
    if (r.text[kFreqListColCall] == kFreqListVfoCall) {
      // Read back from the text, not from mhz, so the result carries the rounding the user sees.
      // Commas are removed because atof would stop at them: with khz at 1, "7,030.0" becomes
      // 7030.0 and returns 7.03.
      const double shown = std::atof(StripCommas(r.text[kFreqListColFreq]).c_str());
      return view_.khz == 1 ? shown / 1000.0 : shown;
    }
  }
  return 0;
}

std::string FreqListModel::VfoRowModeText() const {
  for (const FreqListRow& r : rows_) {
    if (r.text[kFreqListColCall] == kFreqListVfoCall) return r.text[kFreqListColMode];
  }
  return {};
}

// Makes every row again from the table with the current view. The selection is lost, and row
// numbers held from before no longer apply.
void FreqListModel::Rebuild(bool sort) {
  if (!shown_) return;
  rows_.clear();
  rowOfEntry_.clear();
  selected_ = -1;
  const int count = table_.Count();
  rows_.reserve(static_cast<std::size_t>(count));
  // Newest on top, the rig's own row (entry 0) at the bottom.
  for (int i = count - 1; i >= 0; --i) rows_.push_back(MakeFreqListRow(table_.Entry(i), i, view_));
  if (sort || view_.autoSort == 1) SortRows();
  if (listener_) listener_->FreqListRowsReset();
}

void FreqListModel::ShowVfoRow() {
  if (!shown_ || !listener_) return;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (rows_[r].text[kFreqListColCall] == kFreqListVfoCall) {
      listener_->FreqListShowRow(static_cast<int>(r));
      return;
    }
  }
}

void FreqListModel::VfoRowMoved() {
  if (!shown_) return;
  // Row 0 of the table is rewritten first, so the neighbour check below uses the new frequency.
  FreqListRowUpdated(0);
  const int r = RowOfEntry(0);
  if (r < 0 || view_.autoSort != 1) return;
  const double f = rows_[static_cast<std::size_t>(r)].mhz;
  const double prev = r > 0 ? rows_[static_cast<std::size_t>(r - 1)].mhz : 0;
  const double next = r + 1 < RowCount() ? rows_[static_cast<std::size_t>(r + 1)].mhz : 999999999.0;
  // Sorts only when the VFO has reached or passed a neighbour, or come very near: within 0.0001
  // MHz of the one above or 0.001 MHz of the one below. Between 7.010 and 7.030, a move to 7.020
  // leaves the rows alone, while 7.0295 is only 0.0005 short of the next row and sorts them.
  if (prev - f >= -0.0001 || f - next >= -0.001) {
    SortRows();
    Moved();
    // Comes after the sort because it looks up the VFO row's new place; r is out of date by now.
    ShowVfoRow();
  }
}

void FreqListModel::HeaderClicked(int column) {
  // The sort state must change first, as Rebuild sorts by it.
  sort_.HeaderClicked(column);
  Rebuild(true);
}

// Does not tell the listener; each caller sends its own notice afterwards.
void FreqListModel::SortRows() {
  rowOfEntry_.clear();
  std::stable_sort(rows_.begin(), rows_.end(),
                   [this](const FreqListRow& a, const FreqListRow& b) { return CompareFreqListRows(a, b, sort_) < 0; });
}

void FreqListModel::FreqListRowAppended(int index) {
  if (!shown_ || index < 0 || index >= table_.Count()) return;
  // An entry some row already shows is rewritten, never listed twice.
  if (RowOfEntry(index) >= 0) {
    FreqListRowUpdated(index);
    return;
  }
  FreqListRow row = MakeFreqListRow(table_.Entry(index), index, view_);
  int at = 0;
  if (view_.autoSort == 1) {
    // Kept sorted: the new row goes straight to its place.
    const auto place = std::upper_bound(rows_.begin(), rows_.end(), row, [this](const FreqListRow& a, const FreqListRow& b) {
      return CompareFreqListRows(a, b, sort_) < 0;
    });
    at = static_cast<int>(place - rows_.begin());
  } else {
    // The row goes in at the entry's index (the end of a list of that many rows); a rebuild
    // puts it on top.
    at = std::min(index, static_cast<int>(rows_.size()));
  }
  rows_.insert(rows_.begin() + at, std::move(row));
  // Every row below the new one has moved down. The lookup is cleared before the listener is
  // called, so a listener asking for a row gets the new number.
  rowOfEntry_.clear();
  if (listener_) listener_->FreqListRowInserted(at);
}

// Rewrites the row where it stands, even if its sort key changed. Because no row moves, the lookup
// stays valid. An entry without a row is ignored.
void FreqListModel::FreqListRowUpdated(int index) {
  if (!shown_) return;
  const int r = RowOfEntry(index);
  if (r < 0) return;
  rows_[static_cast<std::size_t>(r)] = MakeFreqListRow(table_.Entry(index), index, view_);
  if (listener_) listener_->FreqListRowChanged(r);
}

void FreqListModel::Moved() const {
  if (listener_) listener_->FreqListRowsReordered();
}

// ---- the selection ----

void FreqListModel::SelectRow(int row) {
  // Called when the window's own selection moves, so the listener is not told back. A row out of
  // range clears the selection.
  selected_ = row >= 0 && row < RowCount() ? Row(row).entry : -1;
}

int FreqListModel::SelectedRow() const { return selected_ < 0 ? -1 : RowOfEntry(selected_); }

int FreqListModel::TakeSelectedEntry() {
  const int entry = selected_;
  // A selected entry that no row shows any more counts as no selection; it is cleared without a
  // notice.
  if (entry < 0 || RowOfEntry(entry) < 0) {
    selected_ = -1;
    return -1;
  }
  selected_ = -1;
  if (listener_) listener_->FreqListSelectionMoved(-1);
  return entry;
}

void FreqListModel::SelectNext() {
  if (rows_.empty()) return;
  const int r = SelectedRow();
  // With no selection it starts at the top row; from the last row it wraps around, so with 3 rows,
  // row 2 goes to (2 + 1) % 3 = 0. The empty check above keeps the divisor from being 0.
  const int next = r < 0 ? 0 : (r + 1) % RowCount();
  selected_ = Row(next).entry;
  if (listener_) listener_->FreqListSelectionMoved(next);
}

void FreqListModel::SelectPrev() {
  if (rows_.empty()) return;
  const int r = SelectedRow();
  // Here -1 (no selection) and 0 (the top row) both lead to the last row.
  const int prev = r <= 0 ? RowCount() - 1 : r - 1;
  selected_ = Row(prev).entry;
  if (listener_) listener_->FreqListSelectionMoved(prev);
}

}  // namespace qbx
