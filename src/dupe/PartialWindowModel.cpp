/*
 * Turns settings and row marks into what the partial-check window draws, and carries out its popup
 * commands. PartialWindowState holds the rows, selection and file name whether or not a view is
 * attached; each change is stored first and the view told afterwards, so the view reads the new
 * state. Popup commands reach the rest of the program through optional links, and those that
 * affect the rows end with a new search.
 */
#include "dupe/PartialWindowModel.h"

#include "contest/ExchangeText.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

// The order is that of a row's fields and also the index of PartialColumnWidths, so all three must
// change together. A key can differ from its title: "Date Time" is stored as "Time".
const std::array<PartialColumn, kPartialColumnCount>& PartialColumns() {
  static const std::array<PartialColumn, kPartialColumnCount> columns{{{"Dupe", "Dupe", 20},
                                                                       {"Call", "Call", 90},
                                                                       {"Number", "Number", 40},
                                                                       {"Freq", "Freq", 60},
                                                                       {"Mode", "Mode", 60},
                                                                       {"Date Time", "Time", 90},
                                                                       {"Rem", "Rem", 90}}};
  return columns;
}

PartialColumnWidths ReadPartialColumnWidths(const IniStore& ini) {
  PartialColumnWidths widths{};
  for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = ReadIntSetting(ini, "PColumn", PartialColumns()[i].key);
  return widths;
}

void WritePartialColumnWidths(IniStore& ini, const PartialColumnWidths& widths) {
  for (std::size_t i = 0; i < widths.size(); ++i) WriteIntSetting(ini, "PColumn", PartialColumns()[i].key, widths[i]);
}

std::string PartialWindowTitle(std::size_t count, const std::string& fileName) {
  std::string digits;
  InsertThousandsSeparators(std::to_string(count), digits);
  return digits + "局 " + fileName;
}

// windowText is not read and keeps its default.
PartialWindowColours PartialWindowColours::Read(const IniStore& ini) {
  PartialWindowColours c;
  const auto colour = [&ini](const char* section, const char* key) {
    return static_cast<ColorRef>(ReadIntSetting(ini, section, key));
  };
  // Dialog counts only when System is not 1.
  c.window = ReadIntSetting(ini, "QSOWinColor", "System") == 1 ? kSystemWindowColour : colour("QSOWinColor", "Dialog");
  c.chr = colour("PartColor", "Char");
  c.back = colour("PartColor", "Back");
  c.charOBand = colour("PartColor", "CharOBand");
  c.backOBand = colour("PartColor", "BackOBand");
  c.charSimilar = colour("PartColor", "CharSimilar");
  c.pckBack = colour("PartColor", "PckBack");
  c.user = ReadIntSetting(ini, "PartColor", "User") == 1;
  return c;
}

// The signs swap meaning between the two kinds of row: a logged call has " *" for the current band
// and " +" for another, a similar call "++" for the current band and "+*" for another. Both kinds
// share the band's background. An empty or unknown mark keeps the window's own colours.
PartialRowColour PartialRowColourOf(const std::string& mark, bool selected, const PartialWindowColours& c) {
  PartialRowColour r{c.windowText, c.window, false};
  if (mark == " *") r = {c.chr, c.back, false};
  else if (mark == " +") r = {c.charOBand, c.backOBand, false};
  else if (mark == " #") r = {MakeColorRef(255, 0, 0), c.window, false};
  else if (mark == "++") r = {c.charSimilar, c.back, false};
  else if (mark == "+*") r = {c.charSimilar, c.backOBand, false};
  else if (mark == "+" || mark == "+#") r = {c.charSimilar, c.window, false};
  if (selected) {
    // Only the background is replaced, so the text colour still shows the mark. Otherwise the
    // mark's colours stay in the result and the flag tells the drawing code to pass over them.
    if (c.user) r.back = c.pckBack;
    else r.systemSelection = true;
  }
  return r;
}

// Position equals the index in the list. One of the three filters is checked for modes 0 to 2, and
// exactly one of the two data sources. The colouring of worked similar calls is greyed while
// similar calls are off, but keeps its check mark.
std::vector<PartialMenuItem> PartialPopupMenu(const PartialMenuState& s) {
  using namespace partial_popup;
  std::vector<PartialMenuItem> m = {
      {0, kFileLoad, "ファイル読込"},
      {1, kFileAdd, "ファイル追加"},
      {2, 0, ""},
      {3, kJaOnly, "JAのみ", true, s.filterMode == 1},
      {4, kDxOnly, "DXのみ", true, s.filterMode == 2},
      {5, kAll, "全局(JA+DX)", true, s.filterMode == 0},
      {6, 0, ""},
      {7, kDeleteDupes, "重複CALL,マルチ,備考を削除"},
      {8, kMergeDupes, "重複CALL削除(マルチ,備考を残す)"},
      {9, kDeletePortables, "移動局を削除 (全て移動の時1件残す)"},
      {10, 0, ""},
      {11, kQsoOnly, "参加中QSO済データのみ", true, s.qsoOnly},
      {12, kPckAndQso, "読込PCKファイル+参加中QSO済データ", true, !s.qsoOnly},
      {13, kHeader, "ヘッダ表示", true, s.header},
      {14, kDispSimilar, "1文字違い局を表示する", true, s.dispSimilar},
      {15, kDispSimilarQso, "1文字違いのQSO済み局を色分け表示", s.dispSimilar, s.dispSimilarQso},
      {16, 0, ""},
      {17, kFont, "ﾌｫﾝﾄ変更"},
      {18, kColour, "文字色変更"},
  };
  return m;
}

bool RunPartialPopupCommand(int command, const PartialPopupLinks& l) {
  using namespace partial_popup;
  const auto search = [&l] {
    if (l.search) l.search();
  };
  // Read before anything changes, because the toggles below send the opposite of the current
  // value. Without a state link the defaults are used, so kHeader would send false.
  const PartialMenuState s = l.state ? l.state() : PartialMenuState{};
  switch (command) {
    case kFileLoad:
    case kFileAdd:
    case kJaOnly:
    case kDxOnly:
    case kAll:
    case kDeleteDupes:
    case kMergeDupes:
    case kDeletePortables:
      if (l.viewCommand) l.viewCommand(command);
      // Must follow the change, so that the search works with the new data or setting.
      search();
      return true;
    case kQsoOnly:
    case kPckAndQso:
      if (l.setQsoOnly) l.setQsoOnly(command == kQsoOnly);
      search();
      return true;
    case kHeader:
      // Needs no search: the header does not affect the rows.
      if (l.setHeader) l.setHeader(!s.header);
      return true;
    case kDispSimilar:
      if (l.setDispSimilar) l.setDispSimilar(!s.dispSimilar);
      search();
      return true;
    case kDispSimilarQso:
      if (l.setDispSimilarQso) l.setDispSimilarQso(!s.dispSimilarQso);
      search();
      return true;
    case kFont:
      if (l.font) l.font();
      return true;
    case kColour:
      if (l.colours) l.colours();
      return true;
    default:
      // Separators, with command 0, end here too.
      return false;
  }
}

// The old rows and selection go before open_ runs, since the new window attaches itself and draws
// from this state.
void PartialWindowState::Recreate(const std::string& fileName) {
  fileName_ = fileName;
  rows_.clear();
  selected_ = -1;
  if (open_) open_();
}

void PartialWindowState::SetRows(std::vector<PartialRow> rows) {
  rows_ = std::move(rows);
  // The old index would point into the new rows at an unrelated call.
  selected_ = -1;
  if (view_) view_->RowsChanged();
}

// The selection stays valid, as earlier rows do not move.
void PartialWindowState::AppendRow(PartialRow row) {
  rows_.push_back(std::move(row));
  if (view_) view_->RowsChanged();
}

void PartialWindowState::FitColumnWidths() {
  if (view_) view_->FitColumns();
}

void PartialWindowState::SelectRow(int row) {
  // A row outside the list becomes -1. The window's own picks call PickRow directly, so they are
  // not reported back to it.
  PickRow(row);
  if (view_) view_->SelectionChanged();
}

void PartialWindowState::SetFileName(const std::string& fileName) {
  fileName_ = fileName;
  if (view_) view_->TitleChanged();
}

}  // namespace qbx
