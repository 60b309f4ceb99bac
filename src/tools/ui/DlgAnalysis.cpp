/*
 * Shows one kind of analysis as a table and carries out its pop-up commands. ShowTable has the
 * host count into grid_, and FillList copies that grid into the table widget; text copy and CSV
 * output reuse the same grid without counting again. Commands that alter what is counted store
 * their setting first and then call ShowTable. The services can be cleared while the window lives,
 * so the host and the callbacks are tested before use.
 */
#include "tools/ui/DlgAnalysis.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/FileDialog.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "tools/ui/DlgAnalysisFreqSet.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {

namespace {

QString FromCp932(const std::string& text) { return QString::fromStdString(Cp932ToUtf8(text)); }

Qt::Alignment AlignOf(CellAlign a) {
  switch (a) {
    case CellAlign::kLeft: return Qt::AlignLeft | Qt::AlignVCenter;
    case CellAlign::kRight: return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlign::kCentre: break;
  }
  // kCentre leaves the switch by break and ends here, as would a value outside the enumeration.
  return Qt::AlignCenter;
}

// The one table behind both lookups below, so that kind to slot and slot to kind cannot disagree.
// A new kind needs its row here, or AnalysisSlot gives it the band slot.
constexpr std::pair<AnalysisKind, ChildWindowId> kSlots[] = {
    {AnalysisKind::kBand, ChildWindowId::kAnalysisBand},   {AnalysisKind::kArea, ChildWindowId::kAnalysisArea},
    {AnalysisKind::kContinent, ChildWindowId::kAnalysisContinent},
    {AnalysisKind::kCross, ChildWindowId::kAnalysisCross}, {AnalysisKind::kMulti, ChildWindowId::kAnalysisMulti},
    {AnalysisKind::kGetMulti, ChildWindowId::kAnalysisGetMulti}};

}  // namespace

ChildWindowId AnalysisSlot(AnalysisKind kind) {
  for (const auto& [k, id] : kSlots)
    if (k == kind) return id;
  return ChildWindowId::kAnalysisBand;
}

// Unlike AnalysisSlot this has no fallback: a slot that belongs to no analysis window gives an
// empty result.
std::optional<AnalysisKind> AnalysisKindOfSlot(ChildWindowId id) {
  for (const auto& [k, slot] : kSlots)
    if (slot == id) return k;
  return std::nullopt;
}

// The slot of the request wins over the kind's usual one; it is kept in slot_ because the close
// and destroy reports must name the same slot. The table is filled before the constructor returns,
// after the font is set, since the column widths are measured with it.
DlgAnalysis::DlgAnalysis(AnalysisKind kind, AnalysisWindowServices services, ChildWindows* windows,
                         const ChildWindowRequest& request)
    : ReportingChildWindow(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      kind_(kind),
      s_(std::move(services)),
      windows_(windows),
      slot_(request.slot ? request.slot->id : AnalysisSlot(kind)),
      list_(new QTableWidget(this)) {
  setWindowTitle(QString::fromUtf8(AnalysisInfo(kind).caption));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  list_->horizontalHeader()->hide();
  list_->verticalHeader()->hide();
  list_->setShowGrid(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setContextMenuPolicy(Qt::NoContextMenu);  // the window's own pop-up
  if (s_.font) list_->setFont(s_.font());
  resize(600, 190);
  ShowTable();
}

DlgAnalysis::~DlgAnalysis() { ReportDestroyed(); }

// Runs from closeEvent or from the destructor, whichever comes first, and does its work once. The
// position is read while the widget still exists.
void DlgAnalysis::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  if (windows_) windows_->OnChildWindowDestroyed(slot_, 0, WindowRectOf(this), isMinimized());
  // The callback is moved into a local first, so it stays alive even if the call clears the
  // services. A moved-from function has no defined content, hence the explicit reset after it.
  if (auto gone = std::move(s_.gone)) gone(kind_, this);
  s_.gone = nullptr;
}

void DlgAnalysis::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(slot_, 0);
  event->accept();
  ReportDestroyed();
}

void DlgAnalysis::ShowTable() {
  // Counts the requests, including those that stop at the next line for want of a host.
  ++rebuilds_;
  if (!s_.host) return;
  // Only these two kinds take their caption from the host, so it is renewed with each count; the
  // others keep the fixed one set in the constructor.
  if (kind_ == AnalysisKind::kArea || kind_ == AnalysisKind::kContinent)
    setWindowTitle(FromCp932(AnalysisCaption(kind_, *s_.host)));
  grid_ = BuildAnalysisGrid(kind_, *s_.host);
  FillList();
}

void DlgAnalysis::FillList() {
  list_->clear();
  const int rows = static_cast<int>(grid_.rows.size());
  const int columns = static_cast<int>(grid_.Columns());
  list_->setRowCount(rows);
  list_->setColumnCount(columns);
  for (int r = 0; r < rows; ++r) {
    const auto& row = grid_.rows[static_cast<std::size_t>(r)];
    // A row may be shorter than the column count; its remaining cells get no item and stay blank.
    for (int c = 0; c < columns && c < static_cast<int>(row.size()); ++c) {
      auto* item = new QTableWidgetItem(FromCp932(row[static_cast<std::size_t>(c)]));
      if (static_cast<std::size_t>(c) < grid_.align.size()) item->setTextAlignment(AlignOf(grid_.align[static_cast<std::size_t>(c)]));
      // The table takes ownership of the item, and clear() deletes it at the next fill.
      list_->setItem(r, c, item);
    }
  }
  list_->resizeColumnsToContents();
  // The hour and multiplier columns all as wide as the widest of them.
  int widest = 0;
  // The range is half open and must be measured after the columns are fitted to their contents.
  // With equalFrom 1, equalTo 4 and widths 30, 42 and 36, columns 1 to 3 all become 42; an empty
  // range changes nothing.
  for (std::size_t c = grid_.equalFrom; c < grid_.equalTo; ++c)
    widest = std::max(widest, list_->columnWidth(static_cast<int>(c)));
  for (std::size_t c = grid_.equalFrom; c < grid_.equalTo; ++c) list_->setColumnWidth(static_cast<int>(c), widest);
}

QMenu* DlgAnalysis::BuildPopupMenu() {
  const AnalysisWindowInfo& info = AnalysisInfo(kind_);
  auto* menu = new QMenu(this);
  auto add = [&](int command, const char* text, bool enabled) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setData(command);
    a->setEnabled(enabled);
    // The command number is captured by value, because the lambda runs after this method has
    // returned.
    connect(a, &QAction::triggered, this, [this, command] { OnCommand(command); });
    return a;
  };
  add(kCmdAnalysisFont, "フォント", true);
  add(kCmdAnalysisRecalc, "再計算", true);
  add(kCmdAnalysisCopyText, "クリップボードヘ文字コピー", true);
  add(kCmdAnalysisCopyImage, "クリップボードヘ画像コピー", true);
  add(kCmdAnalysisFreq, "周波数指定", info.freqItem);
  add(kCmdAnalysisCsv, "CSVファイル出力", true);
  QAction* areaJa = add(kCmdAnalysisAreaJa, "7K-7M局は１エリアとしてカウント", info.areaJaItem);
  QAction* dupe = add(kCmdAnalysisDupeCount, "Dupe局もカウントする", info.dupeItem);
  areaJa->setCheckable(true);
  dupe->setCheckable(true);
  // Without a host both check marks stay off. The marks are set anew for each menu from the host's
  // flag and the ini value, so no copy of them is kept here.
  if (s_.host) {
    areaJa->setChecked(s_.host->AreaJaFlag());
    dupe->setChecked(s_.host->Ini().GetInt("Settings", "AnalysysDupeCount", 0) != 0);
  }
  return menu;
}

void DlgAnalysis::contextMenuEvent(QContextMenuEvent* event) {
  raise();
  activateWindow();
  QMenu* menu = BuildPopupMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void DlgAnalysis::OnCommand(int command) {
  const AnalysisWindowInfo& info = AnalysisInfo(kind_);
  switch (command) {
    case kCmdAnalysisFont:
      // The command re-creates this window too: nothing of it may run afterwards.
      if (s_.fontCommand) s_.fontCommand();
      return;
    case kCmdAnalysisRecalc: ShowTable(); return;
    case kCmdAnalysisCopyText: OnCopyText(); return;
    case kCmdAnalysisCopyImage: OnCopyImage(); return;
    case kCmdAnalysisFreq:
      // The menu greys this item for kinds without it, but OnCommand is public and can be called
      // directly, so the kind is tested again here and for the two toggles.
      if (info.freqItem) OnFreqSelect();
      return;
    case kCmdAnalysisCsv: OnCsvOut(); return;
    case kCmdAnalysisAreaJa:
      if (info.areaJaItem && s_.host) {
        ToggleAnalysisAreaJa(kind_, *s_.host);
        ShowTable();
      }
      return;
    case kCmdAnalysisDupeCount:
      if (info.dupeItem && s_.host) {
        ToggleAnalysisDupeCount(kind_, *s_.host);
        ShowTable();
      }
      return;
    default: return;
  }
}

void DlgAnalysis::OnCopyText() {
  // Copies the table as last counted; changes to the log since then appear only after a
  // recalculation.
  if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setText(FromCp932(AnalysisText(kind_, grid_)));
}

void DlgAnalysis::OnCopyImage() {
  if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setPixmap(grab());
}

void DlgAnalysis::OnCsvOut() {
  if (!s_.files) return;
  FileDialogRequest request;
  request.save = true;
  request.title = J("出力するファイル名を入力してください");
  request.defaultExt = "csv";
  request.proposedName = "*.csv";
  request.filter = "CSV Files(*.csv)|*.csv|All Files(*.*)|*.*||";
  request.overwritePrompt = true;
  const std::optional<std::string> path = s_.files->Ask(request);
  // An empty result means no file was chosen, which ends the command without a message.
  if (!path) return;
  if (!WriteFileAtomic(*path, AnalysisCsv(kind_, grid_))) {
    if (s_.box) s_.box->Show(J(AnalysisInfo(kind_).csvError), "", MB_OK | MB_ICONEXCLAMATION);
    if (s_.warningBeep) s_.warningBeep();
  }
}

void DlgAnalysis::OnFreqSelect() {
  if (!s_.host) return;
  const char* key = AnalysisFreqKey(kind_);
  const int value = s_.host->Ini().GetInt("Settings", key, 0);
  // OK with no button checked gives the value -1, which is not the empty result of Cancel, so it
  // is stored like any other choice.
  const std::optional<int> chosen = s_.freqDialog ? s_.freqDialog(value, this) : RunAnalysisFreqDialog(value, this);
  if (!chosen) return;
  // Written before the rebuild.
  s_.host->Ini().WriteInt("Settings", key, *chosen);
  ShowTable();
}

}  // namespace qbx
