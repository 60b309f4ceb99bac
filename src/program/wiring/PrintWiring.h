// Printing: the print path with its dialogs and print loop, the JARL sheets and the summary
// sheet.
#pragma once

#include <memory>

namespace qbx {

struct ProgramParts;
class ScoringWiring;
class LogIoWiring;
class IPrintSelection;
class IPrintChoosers;
class QtJarlSheetDialogs;
struct DlgJarlLinks;
struct SummaryDialogLinks;
struct SummarySheetLinks;
class Printing;
class QtPrintCommands;
class QtSummaryDialog;
class SummarySheet;
class ICabrilloScoring;

class PrintWiring {
 public:
  // The print path and its commands (before the view, which reaches them).
  PrintWiring(ProgramParts& parts, LogIoWiring& logio, ScoringWiring& scoring);
  ~PrintWiring();
  PrintWiring(const PrintWiring&) = delete;
  PrintWiring& operator=(const PrintWiring&) = delete;

  // The summary sheet on the log's totals, with its dialog.
  void WireSummarySheet(ICabrilloScoring& totals);

  Printing& Print() { return *printing_; }
  QtPrintCommands& Commands() { return *printCommands_; }
  // The links the log sheet's and the summary sheet's dialogs were given (null before the
  // summary sheet is wired).
  const DlgJarlLinks& JarlLinks() const;
  const SummaryDialogLinks* SummaryLinks() const;
  const SummarySheetLinks* SheetLinks() const;

 private:
  ProgramParts& p_;
  ScoringWiring& scoring_;
  LogIoWiring& logio_;
  std::unique_ptr<IPrintSelection> printSelection_;
  std::unique_ptr<IPrintChoosers> printChoosers_;
  std::unique_ptr<QtJarlSheetDialogs> jarlDialogs_;
  std::unique_ptr<Printing> printing_;
  std::unique_ptr<QtPrintCommands> printCommands_;
  std::unique_ptr<QtSummaryDialog> summaryDialog_;
  std::unique_ptr<SummarySheet> summarySheet_;
};

}  // namespace qbx
