// The Hamlog CSV (V5) export on the Hamlog worker, and the Hamlog K3, Hamlog TXT and LOGCSW
// exports on the GUI thread.
#include <cerrno>
#include <memory>

#include "logio/FileCommand.h"
#include "logio/FileCommandGate.h"
#include "logio/HamlogCommands.h"
#include "logio/HamlogDxCode.h"
#include "logio/HamlogOldFormats.h"
#include "logio/HamlogV5.h"
#include "logio/HamlogWorker.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// Everything the V5 worker reads: taken on the GUI thread, owned by the worker's closure.
struct HamlogCsvSnapshot {
  // Its qsl.noQsl pointer is set by the worker, to the noQsl list of this same snapshot.
  HamlogV5Options options;
  NoQslList noQsl;
  std::vector<CQsoData> qsos;
  // Runs parallel to qsos: entities[i] belongs to qsos[i].
  std::vector<HamlogEntityFacts> entities;
  std::string path;      // the output file (UTF-8)
  std::string dumpPath;  // hldat.csv of the program folder
  std::string database;
  HamlogToolContext tool;
  bool dataImport = false;
};

// Filled by the worker and read by the finished handler; both hold it through a shared pointer.
struct HamlogCsvResult {
  bool written = false;
  int error = 0;
};

// The environment keeps the addresses of ini and box, so both must outlive it.
FileCommandEnv EnvOf(IniStore& ini, IMessageBox& box, const HamlogExportLinks& links) {
  FileCommandEnv env;
  env.ini = &ini;
  env.dialog = links.files;
  env.box = &box;
  env.beep = links.beep;
  env.logPath = links.logPath;
  env.writer = links.writer;
  env.gate = links.gate;
  return env;
}

enum class OldFormat { kK3, kTxt, kLogcsw };

FileCommandSpec OldFormatSpec(OldFormat format) {
  FileCommandSpec spec;
  switch (format) {
    case OldFormat::kK3:
      spec = {"K3", J("HAMLOG K3フォーマット保存のファイル名を入力してください"),
              "K3 Files(*.k3)|*.k3|All Files(*.*)|*.*||", "k3", "25"};
      break;
    case OldFormat::kTxt:
      spec = {"HamLogTxt", J("HAMLOG TXT形式保存のファイル名を入力してください"),
              "TXT Files(*.txt)|*.txt|All Files(*.*)|*.*||", "txt", "26"};
      break;
    case OldFormat::kLogcsw:
      spec = {"LOGCSW", J("LOGCSW CSV形式保存のファイル名を入力してください"),
              "CSV Files(*.csv)|*.csv|All Files(*.*)|*.*||", "csv", "28"};
      break;
  }
  spec.asIs = true;  // the lines carry their own CR LF
  return spec;
}

// With add599 false the Add599NoRST key is left as stored. The TXT export needs this: it never
// loads that value, and saving would replace the setting with the struct's initial 0.
void SaveContestNameKeys(IniStore& ini, const HamlogDialogValues& v, bool add599) {
  if (add599) WriteIntSetting(ini, "Hamlog", "Add599NoRST", v.add599NoRst);
  WriteIntSetting(ini, "Hamlog", "CnamePercent", v.cnamePercent);
  WriteIntSetting(ini, "Hamlog", "CnameRem1", v.cnameRem1);
}

}  // namespace

// Asks for options and file name, copies all the worker needs into a snapshot, then starts the
// worker. Returns false when a run is active, a needed link is missing or the operator cancels;
// otherwise it returns what Start gives.
bool HamlogCommands::OnHamlogCsvExport() {
  if (c_.frame.IsRunning() || links_.dialog == nullptr || links_.files == nullptr || !links_.log) return false;
  std::unique_ptr<FileCommandGate::Hold> hold;
  // The hold lasts until this method returns, so it spans the dialogs, the snapshot and the call
  // to Start.
  if (links_.gate) hold = std::make_unique<FileCommandGate::Hold>(*links_.gate);

  auto snap = std::make_shared<HamlogCsvSnapshot>();
  snap->database = ReadPathSetting(c_.ini, "Hamlog", "DataImportHDB");
  // The result is ignored, because RunHamlogTool looks for the library again and shows a message
  // if it is still missing.
  FindHamlogDll(c_.programFolder, snap->database);
  HamlogDialogValues v;
  LoadHamlogCsvKeys(c_.ini, v);
  LoadHamlogStopRules(c_.ini, v);
  // Neither flag has an ini key in the table, so both are off each time the dialog opens.
  v.forceMode = false;
  v.selectedOnly = false;
  if (!links_.dialog->Run({true, true, false, true}, v)) return false;
  // Saved before the file name is asked, so the options are kept even if that dialog is cancelled.
  SaveHamlogCsvKeys(c_.ini, v);

  FileCommandSpec spec{"HamLogV5", J("HAMLOG CSV形式保存のファイル名を入力してください"),
                       v.extCsv == 1 ? "CSV Log Files(*.csv)|*.csv|All Files(*.*)|*.*||"
                                     : "CSV Log Files(*.txt)|*.txt|All Files(*.*)|*.*||",
                       v.extCsv == 1 ? "csv" : "txt", "27"};
  // Shared, because the finished handler still uses the command after this method has returned.
  auto command = std::make_shared<FileCommand>(EnvOf(c_.ini, c_.box, links_), std::move(spec));
  const std::optional<std::string> path = command->AskPath(true);
  if (!path) return false;

  // The snapshot: options, tables read once, the QSOs and their entities.
  snap->path = *path;
  // The stored value, just written by SaveHamlogCsvKeys, decides. Only 1 turns the import on, and
  // the dialog copy is then brought to 0 or 1 to agree with it.
  snap->dataImport = ReadIntSetting(c_.ini, "Hamlog", "DataImport") == 1;
  v.dataImport = snap->dataImport ? 1 : 0;
  HamlogV5Options& o = snap->options;
  o.dialog = v;
  o.rules = LoadHamlogDataImportSettings(c_.ini);
  // The dialog can change these four rules without their being saved here, so its values replace
  // those just read from the ini store.
  o.rules.fmode = v.fmode;
  o.rules.qthJudge = v.qthJudge;
  o.rules.noMove = v.noMove;
  o.rules.noGl = v.noGl;
  o.qsl.noQslN = v.noQslN;
  o.qsl.findNoQslStation = v.findNoQslStation;
  o.qsl.jnChange = v.qslJnChange;
  o.qsl.chars = LoadHamlogQslChars(c_.ini);
  o.contest = links_.contest ? links_.contest() : 0;
  o.show18 = links_.show18 && links_.show18();
  if (v.findNoQslStation == 1) snap->noQsl = NoQslList::Load(c_.programFolder);
  const QsoList& log = links_.log();
  if (v.selectedOnly && links_.selectedRows) {
    // Pointers to the log's QSOs by position, so that a row number can be looked up directly.
    std::vector<const CQsoData*> byNumber;
    byNumber.reserve(log.size());
    for (const CQsoData& q : log) byNumber.push_back(&q);
    for (const int number : links_.selectedRows()) {
      // Caps the output at the size of the log, even if row numbers repeat: with three QSOs, the
      // rows 2, 2, 2, 2 give three copies.
      if (snap->qsos.size() >= log.size()) break;
      // Row numbers count from 1, and those outside the log are skipped. With three QSOs, the rows
      // 3, 1, 7 give the third and then the first.
      if (number >= 1 && static_cast<std::size_t>(number) <= byNumber.size())
        snap->qsos.push_back(*byNumber[static_cast<std::size_t>(number) - 1]);
    }
  } else {
    snap->qsos.assign(log.begin(), log.end());
  }
  const HamlogDxCodeTable dx = HamlogDxCodeTable::Load(c_.programFolder);
  snap->entities.reserve(snap->qsos.size());
  // Entity facts are worked out here, so the worker needs neither the entity link nor the DX code
  // table. Without the link an empty entry is added to keep the indexes in step with qsos.
  for (const CQsoData& q : snap->qsos)
    snap->entities.push_back(links_.entities ? HamlogEntityFactsOf(*links_.entities, dx, q.GetCall())
                                             : HamlogEntityFacts{});
  snap->dumpPath = DumpPath();
  // The host stays null until the worker runs, since the worker itself is the host; RunHamlogTool
  // dereferences it without a check.
  snap->tool = {c_.programFolder, c_.toolFolder, &c_.runner, nullptr};

  auto result = std::make_shared<HamlogCsvResult>();
  // Set before Start, so the handler is in place when the run ends. It captures this, so the
  // command object must outlive the run.
  c_.frame.SetFinished([this, command, snap, result] {
    // After a failed write the folder is not stored, no viewer opens and no backup runs.
    if (!result->written) {
      command->ReportOpenFailure(result->error);
      return;
    }
    command->StoreFolderOf(snap->path);
    if (links_.openInViewer) links_.openInViewer(snap->path);
    OnHamlogBackup();
  });
  return c_.frame.Start([snap, result](HamlogWorkerContext& worker) {
    worker.SetTotal(static_cast<std::int64_t>(snap->qsos.size()));
    worker.ShowProgressWindow();
    // With no QSOs there is nothing to look up, so the dump is skipped and an empty file is still
    // written.
    if (!snap->qsos.empty() && snap->dataImport) {
      HamlogToolContext tool = snap->tool;
      tool.host = &worker;
      HamlogToolRun run;
      run.everyRecord = false;
      run.caption = J("HAMLOGからQRA,QTHを抽出中");
      run.missingDatabase = J("Hamlogのhdbデータが見つかりません。\r\n「HAMLOGデータ取込設定」の「設定」ボタンを\r\n"
                              "押してファイルを指定してください");
      RunHamlogTool(tool, snap->database, snap->dumpPath, run);  // a failure only shows its message
    }
    worker.SetProgressCaption(J("CSVファイルを出力中"));
    HamlogV5Options& o = snap->options;
    // The list lives in the snapshot, which the closure keeps alive, so the pointer holds for the
    // whole loop.
    o.qsl.noQsl = &snap->noQsl;
    const HamlogPastIndex index = snap->dataImport ? HamlogPastIndex::Load(snap->dumpPath) : HamlogPastIndex{};
    std::string text;
    // 96 bytes per record is only a first reservation; longer records make the string grow.
    text.reserve(snap->qsos.size() * 96);
    HamlogPastFacts past;
    for (std::size_t i = 0; i < snap->qsos.size(); ++i) {
      const CQsoData& q = snap->qsos[i];
      worker.Step();
      if (snap->dataImport) {
        // Replaced for each QSO, so nothing carries over from the one before; past.qsl is filled
        // only when the QSL column comes from the past data.
        past.data = index.LookupHamlogPastData(q.GetCall(), o.rules.fmode, o.rules.qthJudge);
        if (o.dialog.qslSel == 2) past.qsl = index.LookupHamlogPastQsl(q.GetCall(), q.GetMode(), q.GetBand(), o.rules);
      }
      // A null pointer tells the record writer that no past data is in use.
      text += HamlogV5Record(o, q, snap->entities[i], snap->dataImport ? &past : nullptr);
    }
    // Cleared first and read right after the write, so that neither an older error nor a later
    // call decides the reported code.
    errno = 0;
    result->written = WriteFileAtomic(snap->path, text);
    result->error = errno;
    worker.HideProgressWindow();
  });
}

namespace {

// Runs one old-format export from dialog to finished file within the call, without the worker. The
// formats differ in their dialog switches, in the text builder and in when their settings are
// saved.
void RunOldExport(HamlogCommandsContext& c, const HamlogExportLinks& links, OldFormat format) {
  if (links.dialog == nullptr || links.files == nullptr || !links.log) return;
  FileCommand command(EnvOf(c.ini, c.box, links), OldFormatSpec(format));
  std::unique_ptr<FileCommandGate::Hold> hold;
  if (links.gate) hold = std::make_unique<FileCommandGate::Hold>(*links.gate);

  HamlogDialogSwitches switches;
  switches.hamlogForm = format != OldFormat::kLogcsw;
  switches.v5Options = false;
  switches.jOnly = format == OldFormat::kTxt;
  switches.timeSelectable = format == OldFormat::kLogcsw;
  HamlogDialogValues v;
  v.timeSel = 0;
  v.remIn = ReadIntSetting(c.ini, "Hamlog", "RemIn");
  // Skipped for TXT, which leaves the initial 0 in place and does not save the key later either.
  if (format != OldFormat::kTxt) v.add599NoRst = ReadIntSetting(c.ini, "Hamlog", "Add599NoRST");
  v.cnamePercent = ReadIntSetting(c.ini, "Hamlog", "CnamePercent");
  v.cnameRem1 = ReadIntSetting(c.ini, "Hamlog", "CnameRem1");
  if (!links.dialog->Run(switches, v)) return;
  // The moment of saving differs by format: K3 right after the dialog, even if no file is chosen;
  // LOGCSW once a file name is given; TXT only after the file is written.
  if (format == OldFormat::kK3) SaveContestNameKeys(c.ini, v, true);
  const std::optional<std::string> path = command.AskPath(true);
  if (!path) return;
  if (format == OldFormat::kLogcsw) SaveContestNameKeys(c.ini, v, true);

  HamlogOldFormatOptions o;
  o.dialog = v;
  // These three come from the ini store and not from v, since this function does not load them
  // into the dialog values.
  o.noQslN = ReadIntSetting(c.ini, "Hamlog", "NoQSL_N");
  o.findNoQslStation = ReadIntSetting(c.ini, "Hamlog", "FindNoQSLstation");
  o.qslJIfRem = ReadIntSetting(c.ini, "Hamlog", "QSL_J_ifREM");
  const NoQslList noQsl = o.findNoQslStation == 1 ? NoQslList::Load(c.programFolder) : NoQslList{};
  // Points to the local list above, which must live until the text is built.
  o.noQsl = &noQsl;
  o.contest = links.contest ? links.contest() : 0;
  o.show18 = links.show18 && links.show18();
  const QsoList& log = links.log();
  const std::string text = format == OldFormat::kK3    ? HamlogK3Text(o, log)
                           : format == OldFormat::kTxt ? HamlogTxtText(o, log)
                                                       : LogcswText(o, log);
  // Cleared so that a failure reports an error from this write and not one left by an earlier
  // call.
  errno = 0;
  const bool written = links.writer ? links.writer(*path, text) : WriteFileAtomic(*path, text);
  if (!written) {
    command.ReportOpenFailure(errno);
    return;
  }
  command.StoreFolderOf(*path);
  if (format == OldFormat::kTxt) SaveContestNameKeys(c.ini, v, false);
  if (links.openInViewer) links.openInViewer(*path);
}

}  // namespace

void HamlogCommands::OnExportHamlogK3() { RunOldExport(c_, links_, OldFormat::kK3); }
void HamlogCommands::OnExportHamlogTxt() { RunOldExport(c_, links_, OldFormat::kTxt); }
void HamlogCommands::OnExportLogcsw() { RunOldExport(c_, links_, OldFormat::kLogcsw); }

}  // namespace qbx
