// The log import and export component: the file commands of the "ﾌｧｲﾙ出力(&I)" menu on the
// shared file-command frame, and the remark helpers the entry view asks through ILogIO.
// Reads the log of the document and the view's 1.8 MHz display flag.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "contest/ContestCatalogue.h"
#include "logio/AccessCsv.h"
#include "logio/AdifExport.h"
#include "logio/AdifImport.h"
#include "logio/CabrilloCommand.h"
#include "logio/ELogWriter.h"
#include "logio/FileCommand.h"
#include "logio/FileCommandGate.h"
#include "logio/HamlogCsvImport.h"
#include "logio/LogIOCommands.h"
#include "logio/LogMerge.h"
#include "logio/TextLogCommands.h"
#include "ports/ILogIO.h"

namespace qbx {

class CQuelbrixDoc;

// The settings and program services the component works with.
struct LogIOContext {
  CQuelbrixDoc& doc;
  IniStore& ini;
  IFileDialog& dialog;
  IMessageBox& box;
  std::function<void()> beep;
  std::function<bool()> show18;                           // the view's 1.8 MHz flag
  std::function<void(const std::string&)> openInViewer;   // UTF-8 path
};

class LogIO : public ILogIO {
 public:
  explicit LogIO(LogIOContext context);

  int IsQtcOnlyRemark(const std::string& remarks) override;

  // Runs a menu command of the component; false when the id is not one of its commands.
  bool OnCommand(int command);
  // The log text, with remarks (1) or without (0).
  void WriteLogText(int withRemarks);
  // The Cabrillo file, version 2 or 3 (nothing until the Cabrillo links are set).
  void WriteCabrillo(int version);

  // The TXT log (the time-base and format dialogs, "fileが開けません21").
  void WriteTxtLog();
  // The check list, JST (0) or UTC (1) ("fileが開けません23").
  void WriteCheckList(int utc);
  // The stations without grid locator ("fileが開けません38").
  void WriteStationsWithoutGl();
  // The replacing imports of the TXT log ("fileが開けません30") and the Cabrillo file
  // ("fileが開けません35").
  void ImportTxtLog();
  void ImportCabrillo();
  // The old binary log (.lg1/.lg2, "fileが開けません24"), the JARL log sheet or zLog text
  // ("fileが開けません32") and the zLog .all file ("fileが開けません31").
  void ImportOldLog();
  void ImportJarlOrZlogText();
  void ImportZlogAll();
  // The ADIF file ("fileが開けません40"); nothing until the dialog is linked.
  void WriteAdif();
  void SetAdifDialog(IAdifDialog* dialog) { adifDialog_ = dialog; }
  // The ADIF file as the log ("fileが開けません34"): the options dialog comes before the log
  // is touched, so Cancel leaves it as it was; nothing until the dialog is linked.
  void ImportAdif();
  void SetAdifImportDialog(IAdifImportDialog* dialog) { adifImportDialog_ = dialog; }
  // The Hamlog CSV file as the log ("fileが開けません33"): the options dialog comes before the
  // log is touched, so Cancel leaves the log and its name as they were; nothing until the
  // dialog is linked. checks: the contest, dupe settings and scoring each line is checked under.
  void ImportHamlogCsv();
  struct HamlogCsvImportLinks {
    IHamlogTxtOpenDialog* dialog = nullptr;
    std::function<HamlogCsvChecks()> checks;
  };
  void SetHamlogCsvImportLinks(HamlogCsvImportLinks links) { hamlogCsv_ = std::move(links); }
  const HamlogCsvImportLinks& HamlogCsvImport() const { return hamlogCsv_; }
  // The Access CSV file ("fileが開けません20"): the settings dialog, then the file; nothing
  // until the dialog is linked. entities: made once per export (its tables read then), the
  // own country or the Hamlog code of a call's entity.
  void WriteAccessCsv();
  using AccessEntityLookup = std::function<AccessEntity(std::string_view call)>;
  struct AccessLinks {
    IAccessDialog* dialog = nullptr;
    std::function<AccessEntityLookup()> entities;
  };
  void SetAccessLinks(AccessLinks links) { access_ = std::move(links); }
  const AccessLinks& Access() const { return access_; }
  void SetTextLogLinks(TextLogLinks links) { text_ = std::move(links); }
  const TextLogLinks& TextLog() const { return text_; }
  // The merge of another log file; the view's first update and the sort by time come from
  // the links (none set: the QSOs are appended and the log marked modified only).
  void MergeLog();
  struct MergeLinks {
    std::function<void()> initialUpdate;
    std::function<void()> sortByTime;
  };
  void SetMergeLinks(MergeLinks links) { merge_ = std::move(links); }
  const MergeLinks& Merge() const { return merge_; }

  // The view, scoring and dialog the Cabrillo command works with; its file frame and the
  // overseas check are the component's own.
  void SetCabrilloLinks(CabrilloCommandEnv env);
  const CabrilloCommandEnv* Cabrillo() const { return cabrillo_ ? &*cabrillo_ : nullptr; }
  // The scoring, dialog and view links of the JARL electronic log; its file frame and the
  // overseas check are the component's own.
  void SetELogLinks(ELogCommandEnv env);
  const ELogCommandEnv* ELog() const { return elog_ ? &*elog_ : nullptr; }
  // 0 when the own location is set abroad for a contest that asks; asked once a run (the
  // electronic log and printing share it).
  int CheckMyLocationIsJapan(int contest);
  // The own location changed: the next check asks again.
  void ResetMyLocationCheck() { japanCheck_.Reset(); }

  // Changes of the log from outside wait here while a file command runs.
  FileCommandGate& Gate() { return gate_; }
  const FileCommandEnv& Env() const { return env_; }

 private:
  LogIOContext c_;
  FileCommandGate gate_;
  FileCommandEnv env_;
  JapanLocationCheck japanCheck_;
  std::optional<CabrilloCommandEnv> cabrillo_;
  std::optional<ELogCommandEnv> elog_;
  TextLogLinks text_;
  MergeLinks merge_;
  IAdifDialog* adifDialog_ = nullptr;
  IAdifImportDialog* adifImportDialog_ = nullptr;
  HamlogCsvImportLinks hamlogCsv_;
  AccessLinks access_;
};

}  // namespace qbx
