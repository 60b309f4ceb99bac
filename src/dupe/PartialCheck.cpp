/*
 * Runs the partial check window: call lists are loaded from files into list_, edited or filtered
 * there, and searched together with the log to fill the window's rows. Most commands end in
 * StartPartialSearch, which replaces the rows and updates exactFound_. windowOpenFlag_ becomes 1
 * in ShowWindow and the editing commands do nothing before that. filterMode_ is 0 for all entries,
 * 1 for Japanese only and 2 for the others.
 */
#include "dupe/PartialCheck.h"

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {
namespace {

// Pairs of a shown name and its patterns, parted by bars; a double bar ends the list.
constexpr char kOpenFilter[] =
    "Partial check files(pck/scp/dta)|*.pck;*.scp;*.dta|Partial check files(*.pck)|*.pck|"
    "Partial check files(*.scp)|*.scp|Partial check files(*.dta)|*.dta|All Files(*.*)|*.*||";
constexpr char kSaveFilter[] = "Partial check file(*.pck)|plist.pck|All Files(*.*)|*.*||";
constexpr char kBuiltInFile[] = "quelbrix.pck";

FileDialogRequest SaveRequest(const char* titleUtf8, const std::string& folder) {
  FileDialogRequest r;
  r.save = true;
  r.title = J(titleUtf8);
  r.defaultExt = "pck";
  r.proposedName = "*.pck";
  r.filter = kSaveFilter;
  r.initialFolder = folder;
  return r;
}

}  // namespace

// Mode 1 is a new load, other values add to the list. On a read failure the list's entries stay as
// they were.
bool PartialCheck::LoadFile(const std::string& path, int mode) {
  const std::optional<std::string> contents = ReadRegularFile(path, kCallListMaxBytes);
  if (!contents) return false;
  list_.Load(PartialFileKindOf(path), *contents, mode == 1, settings_.PckSameDatDel() == 1);
  // The window shows list_.fileName and not path, so callers set that name before calling.
  if (window_.Exists()) window_.SetFileName(list_.fileName);
  return true;
}

bool PartialCheck::ReloadRememberedFile() {
  // The name is set even when the load then fails.
  list_.fileName = settings_.RememberedFile();
  if (LoadFile(list_.fileName, 1)) return true;
  box_.Show(J("PCKﾌｧｲﾙが見つかりません"), "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
  return false;
}

// The setting written here is what makes ReopenAtStartup open the window at the next start.
void PartialCheck::ShowWindow(const std::string& callText, bool search) {
  window_.Recreate(list_.fileName);
  settings_.SetWindowPart(1);
  windowOpenFlag_ = 1;
  if (search) StartPartialSearch(callText);
}

void PartialCheck::RecreateWindow(const std::string& callText) {
  if (window_.Exists()) ShowWindow(callText, true);
}

void PartialCheck::OpenPartialCheckFile(int mode, const std::string& callText) {
  // The setting says the window was open, but it has not been shown in this run: the remembered
  // file is loaded without asking.
  if (settings_.WindowPart() == 1 && windowOpenFlag_ == 0) {
    ReloadRememberedFile();
  } else {
    FileDialogRequest r;
    r.save = false;
    r.title = J(mode == 1 ? "新規読込するパーシャルチェックファイルを指定してください"
                          : "追加するパーシャルチェックファイルを指定してください");
    r.filter = kOpenFilter;
    r.proposedName = "*.pck;*.scp;*.dta";
    const std::string remembered = settings_.RememberedFile();
    if (!remembered.empty()) r.initialFolder = FolderOf(remembered);
    if (const std::optional<std::string> path = files_.Ask(r)) {
      // Set before LoadFile, which shows this name in the window.
      list_.fileName = *path;
      if (LoadFile(*path, mode)) {
        // Only a new load is remembered; an added file leaves the remembered one as it was.
        if (mode == 1) settings_.SetRememberedFile(*path);
      } else {
        list_.fileName.clear();
        box_.Show(J("PCKﾌｧｲﾙが見つかりません"), "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
      }
    }
  }
  // The window is shown even when the dialog was cancelled or the load failed.
  ShowWindow(callText, true);
}

// While windowOpenFlag_ is still 0 this takes the branch that loads the remembered file, so no
// dialog appears.
void PartialCheck::ReopenAtStartup(const std::string& callText) {
  if (settings_.WindowPart() == 1) OpenPartialCheckFile(1, callText);
}

void PartialCheck::OnAddBuiltInPartialData(const std::string& programFolder, const std::string& callText) {
  const std::string missing = J("PCKﾌｧｲﾙ quelbrix.pckが見つかりません");
  if (settings_.WindowPart() == 1 && windowOpenFlag_ == 0) {
    list_.fileName = settings_.RememberedFile();
    if (!LoadFile(list_.fileName, 1)) box_.Show(missing, "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
  } else {
    // Mode 0 adds the built-in entries to those already in the list.
    list_.fileName = JoinPath(programFolder, kBuiltInFile);
    if (!LoadFile(list_.fileName, 0)) {
      list_.fileName.clear();
      box_.Show(missing, "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
    }
  }
  // Shown without a search; the search runs after the message below has been closed.
  ShowWindow(callText, false);
  box_.Show(J("quelbrix.pckのデータを追加しました\r\n追加したデータを保存する場合は「ファイル出力」"
              "「現パーシャルチェックデータをファイル出力」を実行してください"),
            "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
  // Tested again, since the window may be gone by the time the message is closed.
  if (window_.Exists()) StartPartialSearch(callText);
}

void PartialCheck::OnSavePartialData() {
  const std::optional<std::string> path =
      files_.Ask(SaveRequest("記録するパーシャルチェックのファイル名を指定してください", settings_.SaveFolder()));
  if (!path) return;
  // The folder is kept for the next save dialog before the write is tried.
  settings_.SetSaveFolder(FolderOf(*path));
  WriteFileAtomic(*path, FormatPartialFile(list_.entries()));  // a failed save says nothing
}

// Edits change list_ only, so the search must run again for the window to show them.
void PartialCheck::AfterEdit(const std::string& callText) {
  if (window_.Exists()) window_.SetFileName(list_.fileName);
  StartPartialSearch(callText);
}

void PartialCheck::OnPartialDeleteDupes(const std::string& callText) {
  if (windowOpenFlag_ != 1) return;
  list_.DeleteDupes();
  AfterEdit(callText);
}

void PartialCheck::OnPartialMergeDupes(const std::string& callText) {
  if (windowOpenFlag_ != 1) return;
  list_.MergeDupes();
  AfterEdit(callText);
}

void PartialCheck::OnPartialDeletePortables(const std::string& callText) {
  if (windowOpenFlag_ != 1) return;
  list_.DeletePortables();
  AfterEdit(callText);
}

void PartialCheck::OnPartialJaOnly(const std::string& callText) {
  if (windowOpenFlag_ != 1 || filterMode_ == 1) return;
  // The other filter has removed the entries wanted now, so they must be read back from the file
  // before filtering. From mode 0 the list is still complete and no reload is needed.
  if (filterMode_ == 2) ReloadRememberedFile();
  list_.KeepJapanese(true);
  filterMode_ = 1;
  AfterEdit(callText);
}

void PartialCheck::OnPartialDxOnly(const std::string& callText) {
  if (windowOpenFlag_ != 1 || filterMode_ == 2) return;
  // Coming from Japanese only, the list no longer holds the other stations until it is reloaded.
  if (filterMode_ == 1) ReloadRememberedFile();
  list_.KeepJapanese(false);
  filterMode_ = 2;
  AfterEdit(callText);
}

void PartialCheck::OnPartialAll(const std::string& callText) {
  if (windowOpenFlag_ != 1) return;
  // Without a filter there is nothing to bring back, and the list is searched as it is.
  if (filterMode_ != 0) ReloadRememberedFile();
  filterMode_ = 0;
  AfterEdit(callText);
}

void PartialCheck::OnAddLogToPartialFile(const PartialMergeContext& contest, const std::string& contestName,
                                         const std::function<void()>& warningBeep) {
  const std::optional<std::string> path = files_.Ask(
      SaveRequest("現データを追加するパーシャルチェックのファイル名を指定してください", settings_.SaveFolder()));
  if (!path) return;
  PartialEntries entries;
  // A file that cannot be read leaves entries empty, so the log's calls alone make up the new
  // file.
  if (const std::optional<std::string> existing = ReadWholeFile(*path)) {
    settings_.SetSaveFolder(FolderOf(*path));
    entries = ReadPartialFileUnsorted(*existing);
  }
  const std::optional<PartialMergeOptions> options = mergeDialog_.Ask(DefaultMergeOptions(contest.contestNo, contestName));
  // Cancelling the options leaves both the file and the list unchanged.
  if (!options) return;
  MergeLogIntoEntries(entries, log_, *options, contest);
  if (!WriteFileAtomic(*path, FormatPartialFile(entries))) {
    box_.Show(J("fileが開けません29"), "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
    if (warningBeep) warningBeep();
    return;
  }
  list_.fileName = *path;
  // The file just written becomes the current list, loaded as new.
  LoadFile(*path, 1);
}

bool PartialCheck::StartPartialSearch(const std::string& text, int source) {
  // Cleared before the window test, so that a search without a window does not leave an old
  // result. A listener hears false and then true when two searches in a row both find an exact
  // call.
  SetExactFound(false);
  if (!window_.Exists()) return false;
  listSource_ = source;
  PartialSearchResult r = SearchPartial(text, list_.entries(), log_, settings_.SearchSettings());
  window_.SetRows(std::move(r.rows));
  SetExactFound(r.exactFound);
  return exactFound_;
}

// The listener is called only on a change, and after the field is set, so it sees the new value if
// it asks back.
void PartialCheck::SetExactFound(bool found) {
  const bool changed = found != exactFound_;
  exactFound_ = found;
  if (changed && exactListener_) exactListener_(found);
}

// Unlike StartPartialSearch this leaves exactFound_ alone and tells the listener nothing.
void PartialCheck::FillPartialListByExchange(const std::string& text) {
  if (!window_.Exists()) return;
  listSource_ = 0;
  window_.SetRows(ListPartialByExchange(text, log_, settings_.SearchSettings()));
}

bool PartialCheck::SelectNextPartialRow() {
  // An empty list is turned away here, so the step below has at least one row to choose from.
  if (!window_.Exists() || window_.Rows().empty()) return false;
  window_.SelectRow(NextPartialRow(window_.SelectedRow(), static_cast<int>(window_.Rows().size())));
  return true;
}

bool PartialCheck::SelectPrevPartialRow() {
  if (!window_.Exists() || window_.Rows().empty()) return false;
  window_.SelectRow(PrevPartialRow(window_.SelectedRow(), static_cast<int>(window_.Rows().size())));
  return true;
}

// The index is checked against the rows, so no selection or an outdated one gives nothing. The row
// is returned as a copy and stays good when the rows are replaced.
std::optional<PartialRow> PartialCheck::SelectedRow() const {
  if (!window_.Exists()) return std::nullopt;
  const int selected = window_.SelectedRow();
  if (selected < 0 || selected >= static_cast<int>(window_.Rows().size())) return std::nullopt;
  return window_.Rows()[static_cast<std::size_t>(selected)];
}

// The call is emptied first, so it is blank when 0 is returned.
int PartialCheck::GetSelectedPartialCall(std::string& call) const {
  call.clear();
  const std::optional<PartialRow> row = SelectedRow();
  if (!row) return 0;
  call = CutCp932(row->call, kPartialCallMax);
  return 1;
}

// Looks at the rows now shown, not at the whole loaded list, and needs the call to match exactly.
int PartialCheck::IsCallInPartialWindow(const std::string& call) const {
  if (!window_.Exists()) return 0;
  for (const PartialRow& r : window_.Rows()) {
    if (r.call == call) return 1;
  }
  return 0;
}

void PartialCheck::AppendPartialRow(const PartialRow& row) {
  if (window_.Exists()) window_.AppendRow(row);
}

void PartialCheck::FitPartialColumnWidths() {
  if (window_.Exists()) window_.FitColumnWidths();
}

// Stricter than IsCallInPartialWindow: the same row must match both the call and the exchange.
int PartialCheck::IsInPartialList(const std::string& call, const std::string& exchange) const {
  if (!window_.Exists()) return 0;
  for (const PartialRow& r : window_.Rows()) {
    if (r.call == call && r.number == exchange) return 1;
  }
  return 0;
}

}  // namespace qbx
