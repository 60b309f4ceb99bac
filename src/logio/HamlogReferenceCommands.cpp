// The reference-data commands of the Hamlog link: grid locators and the partial-check file
// from the operator's Hamlog contacts.
#include <memory>

#include "app/AppStartup.h"
#include "app/FileDialog.h"
#include "logio/HamlogCsv.h"
#include "logio/HamlogCommands.h"
#include "logio/HamlogWorker.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// The dump as the worker reads it: nullopt when the file can't be read.
std::optional<std::string> ReadDump(HamlogWorkerContext& worker, const std::string& path) {
  // The total is set before the read so that the progress display has its range first.
  worker.SetTotal(HamlogDumpCount(path));
  std::optional<std::string> dump = ReadWholeFile(path);
  // A directory counts as unreadable even if the read returned a text.
  if (dump && IsDirectory(path)) dump.reset();
  return dump;
}

// Expects bare LF line ends: a CR already there would be doubled.
std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

HamlogPckRules LoadPckRules(IniStore& ini) {
  HamlogPckRules r;
  r.ja = ReadIntSetting(ini, "HamlogPck", "JA");
  r.fixLatest = ReadIntSetting(ini, "HamlogPck", "FixLatest");
  r.mobLatest = ReadIntSetting(ini, "HamlogPck", "MobLatest");
  r.name = ReadIntSetting(ini, "HamlogPck", "Name");
  r.gl = ReadIntSetting(ini, "HamlogPck", "GL");
  return r;
}

// Section and key names must match those in LoadPckRules, or a saved choice is not found on the
// next run.
void SavePckRules(IniStore& ini, const HamlogPckRules& r) {
  WriteIntSetting(ini, "HamlogPck", "JA", r.ja);
  WriteIntSetting(ini, "HamlogPck", "FixLatest", r.fixLatest);
  WriteIntSetting(ini, "HamlogPck", "MobLatest", r.mobLatest);
  WriteIntSetting(ini, "HamlogPck", "Name", r.name);
  WriteIntSetting(ini, "HamlogPck", "GL", r.gl);
}

}  // namespace

// Works in three stages: the dialog, a worker job that makes the dump and collects locators, and a
// finish step that merges and reports them. False means that no job was started.
bool HamlogCommands::OnHamlogGlExtract() {
  if (c_.frame.IsRunning() || reference_.glDialog == nullptr) return false;
  FindHamlogDll(c_.programFolder, ReadPathSetting(c_.ini, "Hamlog", "DataImportHDB"));
  if (!reference_.glDialog->Run()) {
    if (reference_.focusCallBox) reference_.focusCallBox();
    return false;
  }
  // The dialog may have changed the database.
  const std::string database = ReadPathSetting(c_.ini, "Hamlog", "DataImportHDB");
  const std::string dumpPath = DumpPath();
  // The host stays null until the job runs, since the worker context exists only there.
  HamlogToolContext tool{c_.programFolder, c_.toolFolder, &c_.runner, nullptr};
  struct Result {
    bool read = false;
    GridLocatorRows rows;
  };
  // Shared by the job, which fills it, and the finish step, which reads it; both may outlive this
  // function's locals.
  auto result = std::make_shared<Result>();
  // Set before Start, so that it is in place when the job ends.
  c_.frame.SetFinished([this, result] {
    // Stays false when the dump could not be opened; then nothing is merged and no report is
    // shown.
    if (result->read) {
      const std::size_t before = reference_.locatorCount ? reference_.locatorCount() : 0;
      const int replaced = reference_.mergeLocators ? reference_.mergeLocators(result->rows) : 0;
      // Falls back to the old count, so the difference is 0 without a counter. With 1200 locators
      // before and 1215 after, 15 are reported as new.
      const std::size_t after = reference_.locatorCount ? reference_.locatorCount() : before;
      c_.box.Show(HamlogLocatorReport(static_cast<int>(after - before), replaced), kAppCaption,
                  MB_OK | MB_ICONEXCLAMATION);
    }
    if (reference_.focusCallBox) reference_.focusCallBox();
  });
  return c_.frame.Start([tool, database, dumpPath, result](HamlogWorkerContext& worker) mutable {
    tool.host = &worker;
    RunHamlogTool(tool, database, dumpPath);  // a failed run leaves the previous dump to read
    worker.SetProgressCaption(J("Grid Locatorを抽出中"));
    const std::optional<std::string> dump = ReadDump(worker, dumpPath);
    if (!dump) {
      worker.ShowMessage(J("fileが開けません37"), MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    result->rows = CollectHamlogLocators(*dump);
    // Set only after the rows are complete, as it tells the finish step to use them.
    result->read = true;
    worker.SetPosition(HamlogDumpRecordCount(*dump));
  });
}

// Asks for rules and a target file first, then lets the worker read the contacts; the finish step
// writes the list and loads it. Each early exit after the first check goes through end, which
// returns the focus to the call box.
bool HamlogCommands::OnHamlogPartialCheck() {
  if (c_.frame.IsRunning() || reference_.pckDialog == nullptr || links_.files == nullptr) return false;
  const auto end = [this] {
    if (reference_.focusCallBox) reference_.focusCallBox();
    return false;
  };
  FindHamlogDll(c_.programFolder, ReadPathSetting(c_.ini, "Hamlog", "DataImportHDB"));
  HamlogPckRules rules = LoadPckRules(c_.ini);
  if (!reference_.pckDialog->Run(rules)) return end();
  // Stored as soon as the dialog is accepted, so the rules are kept even if no file is chosen
  // afterwards.
  SavePckRules(c_.ini, rules);

  const auto cannotOpen = [this, &end] {
    c_.box.Show(J("fileが開けません36"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    if (links_.beep) links_.beep();
    return end();
  };
  FileDialogRequest request;
  request.save = true;
  request.defaultExt = "pck";
  request.proposedName = "*.pck";
  request.overwritePrompt = true;
  request.filter = "Partial check file(*.pck)|plist.pck|All Files(*.*)|*.*||";
  request.title = J("パーシャルチェック保存のファイル名を入力してください");
  request.initialFolder = ReadPathSetting(c_.ini, "Fpath", "PckFile");
  const std::optional<std::string> chosen = links_.files->Ask(request);
  // A cancelled file dialog takes this path too, with the same message and beep.
  if (!chosen || chosen->empty()) return cannotOpen();
  // A file that can't be made ends the run before korvemat, with nothing changed.
  const std::string path = *chosen;
  const std::string folder = FolderOf(path);
  // A bare file name has no folder part, so the current folder is checked instead.
  if (IsDirectory(path) || !IsDirectory(folder.empty() ? std::string(".") : folder)) return cannotOpen();

  const std::string database = ReadPathSetting(c_.ini, "Hamlog", "DataImportHDB");
  const std::string dumpPath = DumpPath();
  HamlogToolContext tool{c_.programFolder, c_.toolFolder, &c_.runner, nullptr};
  auto records = std::make_shared<HamlogPckRecords>();
  // Path and rules are captured by value because the local variables may be gone when this runs;
  // the records are shared with the job.
  c_.frame.SetFinished([this, records, rules, path] {
    const std::string text = BuildHamlogPckText(*records, rules, reference_.isJapanese);
    // If the write fails, the step ends here: the viewer is not opened, no list is loaded and the
    // stored folder stays unchanged.
    if (!WriteFileAtomic(path, WithCrLf(text))) {
      c_.box.Show(J("fileが開けません36"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
      if (links_.beep) links_.beep();
      if (reference_.focusCallBox) reference_.focusCallBox();
      return;
    }
    if (links_.openInViewer) links_.openInViewer(path);
    if (reference_.loadPartialList && reference_.loadPartialList(path)) {
      // The folder is remembered only after the new list has loaded, with a closing slash:
      // "data/out" is stored as "data/out/".
      std::string folder = FolderOf(path);
      if (!folder.empty() && folder.back() != '/') folder += '/';
      WritePathSetting(c_.ini, "Fpath", "PckFile", folder);
    } else {
      c_.box.Show(J("PCKﾌｧｲﾙが見つかりません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    }
    if (reference_.focusCallBox) reference_.focusCallBox();
  });
  // The job only collects records; building and writing the text is left to the finish step.
  return c_.frame.Start([tool, database, dumpPath, records](HamlogWorkerContext& worker) mutable {
    tool.host = &worker;
    RunHamlogTool(tool, database, dumpPath);  // a failed run leaves the previous dump to read
    worker.SetProgressCaption(J("pckファイルを出力中"));
    const std::optional<std::string> dump = ReadDump(worker, dumpPath);
    if (!dump) {
      // The empty list is still written and loaded.
      worker.ShowMessage(J("file hldat.csvが開けません"), MB_OK | MB_ICONEXCLAMATION);
      // Leaves the shared records empty, and the finish step builds its text from that.
      return;
    }
    *records = ReadHamlogPckRecords(*dump);
    worker.SetPosition(HamlogDumpRecordCount(*dump));
    worker.HideProgressWindow();
  });
}

}  // namespace qbx
