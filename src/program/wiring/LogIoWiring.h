// The log's import and export: the log file commands with the Cabrillo, JARL electronic log,
// TXT, ADIF, Hamlog CSV and Access files and their dialogs.
#pragma once

#include <memory>

namespace qbx {

struct ProgramParts;
class ScoringWiring;
class Printing;
class QtcTraffic;
class QtProgramLauncher;
class LogIO;
class ICabrilloScoring;
class ICabrilloDialog;
class ILogSheetScoring;
class QtELogDialog;
struct ELogDialogLinks;
class ITextLogDialogs;
class ITxtFileErrorBox;
class IAdifDialog;
class IAdifImportDialog;
class IHamlogTxtOpenDialog;
class IAccessDialog;

class LogIoWiring {
 public:
  // The log file commands (before the view, which reaches them).
  LogIoWiring(ProgramParts& parts, ScoringWiring& scoring);
  ~LogIoWiring();
  LogIoWiring(const LogIoWiring&) = delete;
  LogIoWiring& operator=(const LogIoWiring&) = delete;

  // The exports and imports with their dialogs (the JARL electronic log prints through
  // printing; the Cabrillo file counts the QTCs).
  void WireExports(Printing& printing, QtcTraffic& qtc);
  // The Access export's dialog and its entity lookup.
  void WireAccessExport();

  LogIO& LogInOut() { return *logio_; }
  ILogSheetScoring* SheetScoring() { return logSheetScoring_.get(); }
  // The log's totals the Cabrillo file and the summary sheet count (once the exports are wired).
  ICabrilloScoring& CabrilloScoring() { return *cabrilloScoring_; }
  // The links the JARL electronic-log dialog was given (null before it is wired).
  const ELogDialogLinks* ELogLinks() const;
  ITxtFileErrorBox* BadLineBox() { return badLineBox_.get(); }

 private:
  void WireJarlELog(Printing& printing);

  ProgramParts& p_;
  ScoringWiring& scoring_;
  std::unique_ptr<QtProgramLauncher> launcher_;
  std::unique_ptr<LogIO> logio_;
  std::unique_ptr<ICabrilloScoring> cabrilloScoring_;
  std::unique_ptr<ICabrilloDialog> cabrilloDialog_;
  // The JARL electronic log: the log sheet's scoring, the summary-sheet dialog and the view's
  // NoNumberDash flag.
  std::unique_ptr<ILogSheetScoring> logSheetScoring_;
  std::unique_ptr<QtELogDialog> elogDialog_;
  int elogNoNumberDash_ = 0;
  std::unique_ptr<ITextLogDialogs> textLogDialogs_;
  std::unique_ptr<ITxtFileErrorBox> badLineBox_;
  std::unique_ptr<IAdifDialog> adifDialog_;
  std::unique_ptr<IAdifImportDialog> adifImportDialog_;
  std::unique_ptr<IHamlogTxtOpenDialog> hamlogTxtOpenDialog_;
  std::unique_ptr<IAccessDialog> accessDialog_;
};

}  // namespace qbx
