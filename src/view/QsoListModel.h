// The QSO list's content in plain C++: eleven columns of texts per row, the sort state and the
// header-click sort, filling from the log and appending one QSO. The Qt list (view/ui/
// QsoListView) only shows these rows; the entry view owns the model and calls it.
//
// The model keeps, per row, the QSO's number and where its record is: a row filled from the log
// (or appended from it) refers to the log's own record, so a fill of a big log copies no
// records; a row given a record that is not the log's (an update, a QSO shown but not logged)
// keeps a copy of it. A row's texts are made when the row is asked for. The log's records never
// move (a list); a record about to leave the log is handed to DetachQso first, and its rows keep
// a copy of it until the next fill.
//
// Invariant: column 0 of every row holds the 1-based position of its QSO in the log; sorting
// moves rows but never changes that text, so a selected row finds its QSO by that number.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/QsoList.h"

namespace qbx {

class IniStore;

constexpr int kQsoListColumns = 11;

struct QsoListColumn {
  const char* header;     // ASCII
  bool alignRight;
  const char* widthKey;   // key in [Column]
  int defaultWidth;       // pixels
};

// The columns in order: No., Date, Time, Call, Freq., Mode, My, Ur, OP, Dupe, Rem.
const std::array<QsoListColumn, kQsoListColumns>& QsoListColumns();

// The display choices a fill uses (the view's, as they were at the last fill).
struct QsoListDisplay {
  bool utc = false;     // [CurrentData] DupeUTC non-zero
  int yearDisp = 0;     // [CurrentData] YearDisp: 0 m/d, 1 yy/m/d, 2 yyyy/m/d
  bool show18 = false;  // [CurrentData] 1R8MHz
};

struct QsoListRow {
  std::array<std::string, kQsoListColumns> cells;  // CP932 texts
};

// What the Qt list needs to hear after a change of the model.
class IQsoListListener {
 public:
  virtual ~IQsoListListener() = default;
  virtual void OnQsoRowsReset() = 0;           // emptied, filled or reordered
  virtual void OnQsoRowAppended(int row) = 0;  // one row added at the end
  virtual void OnAutoSizeColumns() {}           // the columns are to fit their contents
  virtual void OnWidenColumnsToContents() {}    // a column too narrow for its contents widens
};

class QsoListModel {
 public:
  QsoListModel();

  void SetListener(IQsoListListener* listener) { listener_ = listener; }

  // ---- column widths ([Column]) ----
  void LoadColumnWidths(const IniStore& ini);
  void SaveColumnWidths(IniStore& ini) const;
  int ColumnWidth(int column) const { return widths_[static_cast<std::size_t>(column)]; }
  void SetColumnWidth(int column, int width) { widths_[static_cast<std::size_t>(column)] = width; }

  // ---- rows ----
  static QsoListRow BuildRow(const CQsoData& qso, int number, const QsoListDisplay& display);
  // One cell of BuildRow's row.
  static std::string BuildCell(const CQsoData& qso, int number, int column, const QsoListDisplay& display);
  // Empties the list, builds one row per QSO in log order, then sorts by the remembered
  // column and direction (the log-order flag follows them).
  void FillQsoList(const QsoList& log, const QsoListDisplay& display);
  // Appends one row numbered one more than the rows there, with a copy of the record; no sort.
  void AddQsoToList(const CQsoData& qso, const QsoListDisplay& display);
  // The same for a record of the log (just appended): the row refers to it.
  void AddLoggedQsoToList(const CQsoData& record, const QsoListDisplay& display);
  // A record of the log is about to be removed from it: the rows referring to it keep a copy.
  void DetachQso(const CQsoData& record);
  void Clear();
  // Asks the list on screen to fit its columns to their contents. A fill widens a column too
  // narrow for its texts (the stored widths stay otherwise).
  void AutoSizeListColumns() {
    if (listener_) listener_->OnAutoSizeColumns();
  }
  // Removes the row showing this QSO number (a take-back of the last QSO); false when none.
  bool RemoveRowByNumber(int number);
  // Shows (a copy of) the changed record in the row of this QSO number (any sort order); false
  // when none.
  bool UpdateQsoByNumber(int number, const CQsoData& qso);

  int RowCount() const { return static_cast<int>(records_.size()); }
  // The texts of the row shown at this place (0 top), made now.
  QsoListRow Row(int row) const;
  // One cell of it; empty for a row or column outside the list.
  std::string Cell(int row, int column) const;
  // The QSO number (1-based log position) a row shows in column 0; 0 for a bad row.
  int QsoNumberOfRow(int row) const;
  // The row (shown place) whose text in the column is the longest of all rows, visible or
  // not (the first of equals in log order); -1 for an empty list or a bad column. The column
  // widths follow it.
  int WidestRow(int column) const;

  // ---- sorting ----
  // Toggle 1 first inverts the column's direction; then sorts by it.
  void SortQsoList(int column, int toggle);
  // Header click: the column sorted last is inverted, another one sorted in the direction it
  // had. Columns outside 0-10 do nothing (false).
  bool OnQsoListColumnClick(int column);
  // Puts the list back into log order (column 0 ascending); the log-order flag stays as it was.
  void RestoreLogOrder();
  // Column 0 ascending, every direction ascending (the view's initial update).
  void ResetSortState();

  int SortColumn() const { return sortColumn_; }
  bool SortAscending(int column) const { return sortAscending_[static_cast<std::size_t>(column)] == 1; }
  bool ListInLogOrder() const { return listInLogOrder_ == 1; }

  // The row comparison: negative, 0 or positive for the rows' texts in the column, with the
  // column's stored direction. Column -1 is column 0 ascending (and makes it ascending).
  int CompareQsoRows(const QsoListRow& a, const QsoListRow& b, int column);
  // The date cell's sort key: "mmdd" for year kind 0, else "yyyymmdd".
  static std::string MakeDateSortKey(const std::string& dateText, int yearDisp);

  int YearDisp() const { return display_.yearDisp; }

 private:
  // An entry is a row as listed (entries_ order); order_ says where it is shown.
  const CQsoData& RecordOf(std::size_t entry) const { return *records_[entry]; }
  int NumberOf(std::size_t entry) const { return plainNumbers_ ? static_cast<int>(entry) + 1 : numbers_[entry]; }
  std::size_t EntryOfRow(int row) const { return plainOrder_ ? static_cast<std::size_t>(row) : order_[static_cast<std::size_t>(row)]; }
  // Write numbers_ / order_ out (they stop being plain).
  void SpellNumbers();
  void SpellOrder();
  // A copy of the record, kept by the model until ReleaseCopy or the next fill.
  const CQsoData* KeepCopy(const CQsoData& record);
  // Lets the copy go, if the record is one of the model's copies.
  void ReleaseCopy(const CQsoData* record);
  void Append(const CQsoData* record, int number, const QsoListDisplay& display);
  void SortBy(int column);
  void UpdateLogOrderFlag();
  // The longest texts kept up to date with an appended entry (while they are known).
  void NoteWidest(std::size_t entry) const;

  // Per entry, in the order they were listed: the log's record or one of copies_, and the QSO
  // number (column 0). Plain arrays: a big log lists one row per QSO. The numbers and the
  // order are not written out while they say nothing (plain): entry e is QSO e + 1 and row r
  // shows entry r, as for a log listed whole in its own order. They are written the first
  // time that stops being so; an order sorted back into the plain one is dropped again.
  std::vector<const CQsoData*> records_;
  std::vector<std::int32_t> numbers_;
  std::vector<std::uint32_t> order_;     // shown row -> entry
  bool plainNumbers_ = true;
  bool plainOrder_ = true;
  // The rows' own copies (few: updated, detached or unlogged QSOs), by their address.
  std::unordered_map<const CQsoData*, std::unique_ptr<CQsoData>> copies_;
  std::array<int, kQsoListColumns> widths_{};
  std::array<int, 20> sortAscending_{};
  int sortColumn_ = 0;
  int listInLogOrder_ = 1;
  QsoListDisplay display_;
  IQsoListListener* listener_ = nullptr;
  // Per column the entry with the longest text and its length; known only while widestKnown_.
  mutable std::array<std::size_t, kQsoListColumns> widestEntry_{};
  mutable std::array<std::size_t, kQsoListColumns> widestBytes_{};
  mutable bool widestKnown_ = false;
};

// ---- row colours ----
struct QsoListColours {
  bool useSystem = true;            // [QSOWinColor] System == 1
  std::uint32_t dialog = 0xFFFFFF;  // [QSOWinColor] Dialog (0x00BBGGRR)
  bool striped = false;             // [CurrentData] QSOdatacolor == 1
  std::uint32_t stripe = 0xE6E6E6;  // [TextColor] QSO
  static QsoListColours Read(const IniStore& ini);
};
// The background of the row shown at a display index (0 top); nullopt: the system window colour.
std::optional<std::uint32_t> QsoListRowColour(int displayIndex, const QsoListColours& colours);

}  // namespace qbx
