/*
 * Keeps entries in the order they were added, plus an order vector telling which entry a shown row
 * displays; sorting rewrites only that vector. Texts are built on demand from the record, its
 * number and display_, for showing as well as for sort keys, so a fill sets display_ before it
 * sorts. While numbers and order are plain they are computed from the index, and code that breaks
 * the pattern has them written out first.
 */
#include "view/QsoListModel.h"

#include "platform/IniStore.h"
#include "view/QsoListSort.h"

namespace qbx {

// The position in this table is the column index that BuildCell, MakeQsoSortKey and the per-column
// arrays use, so moving or inserting a column means changing those switches as well.
const std::array<QsoListColumn, kQsoListColumns>& QsoListColumns() {
  static const std::array<QsoListColumn, kQsoListColumns> columns = {{
      {"No.", false, "Line", 55},
      {"Date", false, "Date", 58},
      {"Time", false, "Time", 55},
      {"Call", false, "Call", 90},
      {"Freq.  ", true, "Freq", 70},
      {"Mode", false, "Mode", 58},
      {"My", false, "My", 96},
      {"Ur", false, "Ur", 96},
      {"OP", false, "OpName", 96},
      {"Dupe", false, "Dupe", 96},
      {"Rem", false, "Rem", 96},
  }};
  return columns;
}

QsoListModel::QsoListModel() {
  for (int c = 0; c < kQsoListColumns; ++c) widths_[static_cast<std::size_t>(c)] = QsoListColumns()[static_cast<std::size_t>(c)].defaultWidth;
  ResetSortState();
}

void QsoListModel::LoadColumnWidths(const IniStore& ini) {
  for (int c = 0; c < kQsoListColumns; ++c) {
    const QsoListColumn& col = QsoListColumns()[static_cast<std::size_t>(c)];
    widths_[static_cast<std::size_t>(c)] = ini.GetInt("Column", col.widthKey, col.defaultWidth);
  }
}

void QsoListModel::SaveColumnWidths(IniStore& ini) const {
  for (int c = 0; c < kQsoListColumns; ++c)
    ini.WriteInt("Column", QsoListColumns()[static_cast<std::size_t>(c)].widthKey, widths_[static_cast<std::size_t>(c)]);
}

namespace {

// Pointer slots reserved beyond the log's size at a fill; numbers_ and order_ take over the same
// capacity when they are written out.
constexpr std::size_t kRowsAhead = 4096;

}  // namespace

QsoListRow QsoListModel::BuildRow(const CQsoData& qso, int number, const QsoListDisplay& display) {
  QsoListRow row;
  for (int c = 0; c < kQsoListColumns; ++c) row.cells[static_cast<std::size_t>(c)] = BuildCell(qso, number, c, display);
  return row;
}

std::string QsoListModel::BuildCell(const CQsoData& qso, int number, int column, const QsoListDisplay& display) {
  switch (column) {
    case 0: return std::to_string(number);
    case 1: return display.utc ? qso.FormatUtcDate(display.yearDisp) : qso.FormatLocalDate(display.yearDisp);
    case 2: return display.utc ? qso.FormatUtcHhmm() : qso.FormatLocalHhmm();
    case 3: return qso.GetCall();
    case 4: return qso.GetBandText(display.show18);
    case 5: return qso.GetModeText();
    case 6: return qso.GetRcvd();
    case 7: return qso.GetSent();
    case 8: return qso.GetOperator();
    case 9: return qso.GetDupeMark();
    case 10: return qso.GetRemarks();
    default: return {};
  }
}

// The range check comes first because EntryOfRow and RecordOf index without one.
QsoListRow QsoListModel::Row(int row) const {
  if (row < 0 || row >= RowCount()) return {};
  const std::size_t e = EntryOfRow(row);
  return BuildRow(RecordOf(e), NumberOf(e), display_);
}

std::string QsoListModel::Cell(int row, int column) const {
  if (row < 0 || row >= RowCount()) return {};
  const std::size_t e = EntryOfRow(row);
  return BuildCell(RecordOf(e), NumberOf(e), column, display_);
}

void QsoListModel::FillQsoList(const QsoList& log, const QsoListDisplay& display) {
  display_ = display;
  records_.clear();
  copies_.clear();
  numbers_ = {};
  order_ = {};
  plainNumbers_ = true;
  plainOrder_ = true;
  // Room for the QSOs still to come: the first one of a session on a big log would otherwise
  // move every row to a new block.
  records_.reserve(log.size() + kRowsAhead);
  for (const CQsoData& qso : log) records_.push_back(&qso);
  UpdateLogOrderFlag();
  // Sorts from the plain order set above, so QSOs with equal keys end up in log order here.
  SortBy(sortColumn_);
  widestKnown_ = false;
  if (listener_) {
    listener_->OnQsoRowsReset();
    listener_->OnWidenColumnsToContents();
  }
}

// The map owns the copy through a pointer, so its address stays valid when the map grows; the
// address is read before the pointer is moved away.
const CQsoData* QsoListModel::KeepCopy(const CQsoData& record) {
  auto copy = std::make_unique<CQsoData>(record);
  const CQsoData* at = copy.get();
  copies_.emplace(at, std::move(copy));
  return at;
}

// Erasing an address that is not in the map does nothing, so callers may pass a record of the log
// without checking.
void QsoListModel::ReleaseCopy(const CQsoData* record) { copies_.erase(record); }

void QsoListModel::AddQsoToList(const CQsoData& qso, const QsoListDisplay& display) {
  Append(KeepCopy(qso), RowCount() + 1, display);
}

void QsoListModel::AddLoggedQsoToList(const CQsoData& record, const QsoListDisplay& display) {
  Append(&record, RowCount() + 1, display);
}

// Has to run while the record still exists, since its contents are copied here. Numbers, places
// and texts stay the same, so the listener is not told.
void QsoListModel::DetachQso(const CQsoData& record) {
  // A copy of the model's never has the address of a record of the log.
  for (const CQsoData*& at : records_)
    if (at == &record) at = KeepCopy(record);
}

// Must run before records_ changes: it gives entry e the number e + 1 for the entries present now,
// which is what NumberOf answered until then.
void QsoListModel::SpellNumbers() {
  if (!plainNumbers_) return;
  numbers_.reserve(records_.capacity());  // the room for the QSOs to come, as records_ has
  numbers_.resize(records_.size());
  for (std::size_t e = 0; e < numbers_.size(); ++e) numbers_[e] = static_cast<std::int32_t>(e + 1);
  plainNumbers_ = false;
}

void QsoListModel::SpellOrder() {
  if (!plainOrder_) return;
  order_.reserve(records_.capacity());
  order_.resize(records_.size());
  for (std::size_t r = 0; r < order_.size(); ++r) order_[r] = static_cast<std::uint32_t>(r);
  plainOrder_ = false;
}

void QsoListModel::Append(const CQsoData* record, int number, const QsoListDisplay& display) {
  display_ = display;
  // A new entry is shown last whatever the sort: a plain order stays plain.
  if (plainNumbers_ && number != static_cast<int>(records_.size()) + 1) SpellNumbers();
  // With 3 entries, number 4 continues the plain pattern and nothing more is stored; once written
  // out, numbers_ and order_ must grow together with records_. The new entry's index is its size
  // after the push less one, here 3.
  records_.push_back(record);
  if (!plainNumbers_) numbers_.push_back(number);
  if (!plainOrder_) order_.push_back(static_cast<std::uint32_t>(records_.size() - 1));
  // Comes after the number is stored, because measuring column 0 reads it.
  NoteWidest(records_.size() - 1);
  if (listener_) listener_->OnQsoRowAppended(RowCount() - 1);
}

// The sort column, the directions, the widths and the display choices survive, so the next fill
// sorts as before.
void QsoListModel::Clear() {
  records_.clear();
  numbers_.clear();
  copies_.clear();
  order_.clear();
  plainNumbers_ = true;
  plainOrder_ = true;
  widestKnown_ = false;
  if (listener_) listener_->OnQsoRowsReset();
}

// Both vectors are written out first, because a gap in the entries ends the e + 1 rule. The
// remaining QSOs keep the numbers they had.
bool QsoListModel::RemoveRowByNumber(int number) {
  SpellNumbers();
  SpellOrder();
  for (std::size_t r = 0; r < order_.size(); ++r) {
    const std::uint32_t gone = order_[r];
    if (numbers_[gone] != number) continue;
    ReleaseCopy(records_[gone]);
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(gone));
    numbers_.erase(numbers_.begin() + static_cast<std::ptrdiff_t>(gone));
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(r));
    widestKnown_ = false;
    // Entries behind the erased one moved down by one, so the order must follow: with order
    // 3,0,2,1 and entry 2 gone, 3,0,1 is left and becomes 2,0,1.
    for (std::uint32_t& e : order_)
      if (e > gone) --e;
    if (listener_) listener_->OnQsoRowsReset();
    return true;
  }
  return false;
}

// The row keeps its number and its place even if the changed text would sort elsewhere. It refers
// to a copy from now on, so later changes to the log's record show only after the next fill.
bool QsoListModel::UpdateQsoByNumber(int number, const CQsoData& qso) {
  for (std::size_t e = 0; e < records_.size(); ++e) {
    if (NumberOf(e) != number) continue;
    // The copy is made before the old one goes: qso may be it.
    const CQsoData* old = records_[e];
    records_[e] = KeepCopy(qso);
    ReleaseCopy(old);
    widestKnown_ = false;
    if (listener_) listener_->OnQsoRowsReset();
    return true;
  }
  return false;
}

int QsoListModel::QsoNumberOfRow(int row) const {
  if (row < 0 || row >= RowCount()) return 0;
  return NumberOf(EntryOfRow(row));
}

// Does nothing while the lengths are unknown, as WidestRow will then measure all entries anyway.
// The strict comparison keeps the first of equally long texts.
void QsoListModel::NoteWidest(std::size_t entry) const {
  if (!widestKnown_) return;
  for (std::size_t c = 0; c < kQsoListColumns; ++c) {
    const std::size_t bytes = BuildCell(RecordOf(entry), NumberOf(entry), static_cast<int>(c), display_).size();
    if (bytes > widestBytes_[c]) {
      widestBytes_[c] = bytes;
      widestEntry_[c] = entry;
    }
  }
}

int QsoListModel::WidestRow(int column) const {
  if (column < 0 || column >= kQsoListColumns || records_.empty()) return -1;
  if (!widestKnown_) {
    widestBytes_.fill(0);
    widestEntry_.fill(0);
    // Set before the loop, because NoteWidest returns at once while the flag is false.
    widestKnown_ = true;
    for (std::size_t i = 0; i < records_.size(); ++i) NoteWidest(i);
  }
  // The cache holds entries, which sorting does not disturb; the shown row is looked up each time.
  // Lengths 4,6,6 give entry 1, and with order 2,0,1 that is row 2.
  const std::size_t entry = widestEntry_[static_cast<std::size_t>(column)];
  if (plainOrder_) return static_cast<int>(entry);
  for (std::size_t r = 0; r < order_.size(); ++r)
    if (order_[r] == entry) return static_cast<int>(r);
  return -1;
}

void QsoListModel::UpdateLogOrderFlag() {
  listInLogOrder_ = (sortColumn_ == 0 && sortAscending_[0] == 1) ? 1 : 0;
}

// Leaves sortColumn_ as it is; the header click stores the column itself.
void QsoListModel::SortQsoList(int column, int toggle) {
  if (column < 0 || column >= kQsoListColumns) return;
  int& dir = sortAscending_[static_cast<std::size_t>(column)];
  if (toggle == 1) dir = dir == 1 ? 0 : 1;
  listInLogOrder_ = (column == 0 && dir == 1) ? 1 : 0;
  SortBy(column);
  if (listener_) listener_->OnQsoRowsReset();
}

// Directions are remembered per column. From the initial state, a click on 0 sorts it descending,
// a click on 3 sorts that ascending, and a click on 0 again is descending once more, since only a
// repeated click inverts.
bool QsoListModel::OnQsoListColumnClick(int column) {
  if (column < 0 || column >= kQsoListColumns) return false;
  if (column == sortColumn_) {
    SortQsoList(column, 1);
  } else {
    listInLogOrder_ = (column == 0 && sortAscending_[0] == 1) ? 1 : 0;
    SortBy(column);
    if (listener_) listener_->OnQsoRowsReset();
  }
  sortColumn_ = column;
  return true;
}

void QsoListModel::RestoreLogOrder() {
  // The -1 also makes column 0 ascending, while sortColumn_ stays, so the next fill returns to the
  // remembered column.
  SortBy(-1);
  if (listener_) listener_->OnQsoRowsReset();
}

void QsoListModel::ResetSortState() {
  sortAscending_.fill(1);
  sortColumn_ = 0;
  listInLogOrder_ = 1;
}

// Negating is enough for a descending column because the key comparison yields only -1, 0 or 1.
int QsoListModel::CompareQsoRows(const QsoListRow& a, const QsoListRow& b, int column) {
  if (column == -1) {
    sortAscending_[0] = 1;
    column = 0;
  }
  const std::size_t c = static_cast<std::size_t>(column);
  const int r = CompareQsoSortKeys(MakeQsoSortKey(a.cells[c], column, display_.yearDisp),
                                   MakeQsoSortKey(b.cells[c], column, display_.yearDisp));
  return sortAscending_[c] == 1 ? r : -r;
}

std::string QsoListModel::MakeDateSortKey(const std::string& dateText, int yearDisp) {
  // The qualification is needed: the bare name would find this member and call itself without end.
  return qbx::MakeDateSortKey(dateText, yearDisp);
}

// Starts from the order now shown and the sort is stable, so rows with equal keys keep their
// places: sorting by call and then by mode leaves the calls ordered within each mode.
void QsoListModel::SortBy(int column) {
  if (column == -1) {
    sortAscending_[0] = 1;
    column = 0;
  }
  if (column < 0 || column >= kQsoListColumns) return;
  const bool ascending = sortAscending_[static_cast<std::size_t>(column)] == 1;
  // The list as read, by number upwards: already in order.
  if (column == 0 && ascending && plainNumbers_ && plainOrder_) return;
  SpellOrder();
  if (column == 0) {
    // The number column: no texts needed.
    SortQsoRowOrder(order_, [&](std::uint32_t e) { return QsoSortKey{NumberOf(e), {}, true}; }, ascending);
  } else {
    // Keys come from the displayed text, so the display choices affect the result.
    SortQsoRowOrder(order_, [&](std::uint32_t e) {
      return MakeQsoSortKey(BuildCell(RecordOf(e), NumberOf(e), column, display_), column, display_.yearDisp);
    }, ascending);
  }
  // Sorted back into the plain order: not kept written out.
  for (std::size_t r = 0; r < order_.size(); ++r)
    if (order_[r] != r) return;
  // EntryOfRow answers with the row itself once the flag is set, which is right only because the
  // loop above found every place equal to its entry.
  order_ = {};
  plainOrder_ = true;
}

QsoListColours QsoListColours::Read(const IniStore& ini) {
  QsoListColours c;
  // Only the value 1 counts as on; any other stored number reads as false.
  c.useSystem = ini.GetInt("QSOWinColor", "System", 1) == 1;
  c.dialog = static_cast<std::uint32_t>(ini.GetInt("QSOWinColor", "Dialog", 0xFFFFFF));
  c.striped = ini.GetInt("CurrentData", "QSOdatacolor", 0) == 1;
  c.stripe = static_cast<std::uint32_t>(ini.GetInt("TextColor", "QSO", 0xE6E6E6));
  return c;
}

// A stripe wins over both backgrounds. With stripes and the system colour on, rows 0 and 2 get
// nullopt and row 1 the stripe.
std::optional<std::uint32_t> QsoListRowColour(int displayIndex, const QsoListColours& colours) {
  if (colours.striped && displayIndex % 2 == 1) return colours.stripe;
  if (colours.useSystem) return std::nullopt;
  return colours.dialog;
}

}  // namespace qbx
