// What the frequency-list window shows, without the window: one row per entry of the table
// with its eleven column texts and numeric sort keys, the unsorted order (newest on top, the
// rig's own row at the bottom), the header-click sort, the row colours and the selected row.
// The Qt window draws from it and hears its row changes; tests read it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cluster/FreqListTable.h"
#include "settings/catalogue/ColorRef.h"

namespace qbx {

class IniStore;

inline constexpr int kFreqListColumnCount = 11;
// Columns whose numbers the rules name.
inline constexpr int kFreqListColDupe = 0;
inline constexpr int kFreqListColFreq = 1;
inline constexpr int kFreqListColCall = 2;
inline constexpr int kFreqListColMode = 3;
inline constexpr int kFreqListColIndex = 5;
inline constexpr int kFreqListColTime = 6;
inline constexpr int kFreqListColTelnet = 9;
inline constexpr int kFreqListColRem = 10;

struct FreqListColumn {
  const char* header;  // "Dupe", "Freq." ...
  const char* key;     // its width key in [QColumn]
  int defaultWidth;
  bool rightAligned;
};
const std::array<FreqListColumn, kFreqListColumnCount>& FreqListColumns();
using FreqListColumnWidths = std::array<int, kFreqListColumnCount>;
// The widths of [QColumn]; the "No." and "Telnet" columns stay 1 (hidden), "Rem" is 1 unless
// REMSET or Reporter is 1.
FreqListColumnWidths ReadFreqListColumnWidths(const IniStore& ini);
// Written at close: every column but "Telnet" ("No." as Index, written but not read).
void WriteFreqListColumnWidths(IniStore& ini, const FreqListColumnWidths& widths);

// The settings the rows and their colours read.
struct FreqListView {
  int khz = 0;        // [RIGCTL] FLISTKHZ
  int freqDigit = 3;  // [RIGCTL] FreqDigit
  int freqRound = 1;  // [RIGCTL] FREQROUND
  int autoSort = 0;   // [RIGCTL] AutoSort
  int dupeUtc = 0;    // [CurrentData] DupeUTC: times in UTC with a "z"
  int remSet = 1;     // [TelnetSetting] REMSET
  int reporter = 1;   // [TelnetSetting] Reporter
  // [QSOWinColor]
  ColorRef dupe = MakeColorRef(160, 160, 160);
  ColorRef call = MakeColorRef(255, 255, 0);
  ColorRef vfo = MakeColorRef(0, 0, 255);
  ColorRef myFreq = MakeColorRef(0, 255, 0);
  ColorRef newMulti = MakeColorRef(0, 255, 255);
  ColorRef myInput = MakeColorRef(124, 96, 53);
  ColorRef window = kSystemWindowColour;  // the background: System window colour or Dialog
  ColorRef windowText = kSystemWindowTextColour;
  static FreqListView Read(const IniStore& ini);
};

// One row: the entry it shows and its column texts.
struct FreqListRow {
  int entry = 0;  // the "No." column: the table index
  std::array<std::string, kFreqListColumnCount> text;
  double mhz = 0;  // the sort key of "Freq." (0 for a frequency not above 0)
};

// The texts of one entry's row.
FreqListRow MakeFreqListRow(const FreqListEntry& e, int index, const FreqListView& v);

// Texts as wide as the widest a column will show, so that a column fitted while the list holds
// few rows (only the rig's "******") does not cut the rows to come: a long call, the highest
// frequency in the view's format, every mode name, a time. Empty for columns fitted to their
// rows alone.
std::vector<std::string> FreqListWidestTexts(int column, const FreqListView& v);

// The header-click sort; it lives with the list (not the window) and is not stored.
struct FreqListSortState {
  int byFrequency = 1;
  int callAscending = 1;
  int modeAscending = 1;
  int timeAscending = 1;
  int column = kFreqListColFreq;  // -1: the table index
  // A click on a header.
  void HeaderClicked(int column);
};
// Below zero when a sorts before b, zero when equal, above zero after.
int CompareFreqListRows(const FreqListRow& a, const FreqListRow& b, const FreqListSortState& s);

struct FreqListRowColour {
  bool hasText = false;  // false: the text keeps the list's default colour
  ColorRef text = 0;
  ColorRef back = 0;
  bool operator==(const FreqListRowColour&) const = default;
};
// The colours of a row; vfoMhz is the VFO row's frequency as the list shows it.
FreqListRowColour FreqListRowColourOf(const FreqListRow& row, double vfoMhz, const FreqListView& v);

// What the window hears of the rows.
class IFreqListModelListener {
 public:
  virtual ~IFreqListModelListener() = default;
  virtual void FreqListRowsReset() = 0;
  virtual void FreqListRowInserted(int row) = 0;
  virtual void FreqListRowChanged(int row) = 0;
  // The rows kept their texts but moved (a sort).
  virtual void FreqListRowsReordered() = 0;
  // The selection moved to the row (-1: none).
  virtual void FreqListSelectionMoved(int row) = 0;
  // The row is scrolled into view (the VFO row) and the columns fit their texts.
  virtual void FreqListShowRow(int row) = 0;
};

class FreqListModel : public IFreqListListener {
 public:
  explicit FreqListModel(const FreqListTable& table) : table_(table) {}

  void SetView(const FreqListView& v) { view_ = v; }
  const FreqListView& View() const { return view_; }
  void SetListener(IFreqListModelListener* listener) { listener_ = listener; }
  IFreqListModelListener* Listener() const { return listener_; }
  // Rows are kept only while the window is shown and not minimised; other times they are
  // dropped and rebuilt when it comes back.
  void SetShown(bool shown);
  bool Shown() const { return shown_; }

  int RowCount() const { return static_cast<int>(rows_.size()); }
  const FreqListRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  // The row showing an entry; -1 when none.
  int RowOfEntry(int entry) const;
  // The VFO row's frequency as the list shows it (0 when there is no such row).
  double VfoRowMhz() const;
  // The VFO row's Mode column; empty when the list shows no rows.
  std::string VfoRowModeText() const;

  // All rows anew; sorted when sort is set or AutoSort is 1.
  void Rebuild(bool sort);
  // The VFO row scrolled into view.
  void ShowVfoRow();
  // The VFO row rewritten after the rig moved; with AutoSort 1 the rows are sorted again when
  // it no longer stands between its neighbours.
  void VfoRowMoved();
  // The sort of a header click (rows rebuilt and sorted).
  void HeaderClicked(int column);
  FreqListSortState& Sort() { return sort_; }
  // Back to the sort at start-up.
  void ResetSort() { sort_ = FreqListSortState{}; }

  // ---- IFreqListListener: the table changed ----
  void FreqListRowAppended(int index) override;
  void FreqListRowUpdated(int index) override;
  void FreqListRebuilt() override { Rebuild(false); }

  // ---- the selection, kept as the entry its row shows ----
  // The window's selection moved (-1: none).
  void SelectRow(int row);
  int SelectedRow() const;
  // The selected row's entry; -1 when none.
  int SelectedEntry() const { return selected_; }
  // Takes the selected entry and clears the selection; -1 when none.
  int TakeSelectedEntry();
  void SelectNext();
  void SelectPrev();

 private:
  void SortRows();
  void Moved() const;

  const FreqListTable& table_;
  FreqListView view_;
  FreqListSortState sort_;
  std::vector<FreqListRow> rows_;
  mutable std::vector<int> rowOfEntry_;  // the row of each entry (-1: none); empty when due again
  IFreqListModelListener* listener_ = nullptr;
  bool shown_ = false;
  int selected_ = -1;
};

}  // namespace qbx
