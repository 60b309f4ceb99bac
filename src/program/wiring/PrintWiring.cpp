/*
 * Builds the print path, the JARL sheet dialogs and the summary sheet, and joins them to the log,
 * the view and the scoring through callbacks. The constructor runs before the view exists, so the
 * callbacks look the view up through the shared program parts when they are called.
 * WireSummarySheet runs later, when the caller has the scoring totals to pass, and hands the
 * finished sheet to the print path. Both sets of dialogs write the chosen official contest name
 * into the same field of the view's state.
 */
#include "program/wiring/PrintWiring.h"
#include "print/PrintCommands.h"

#include <QApplication>

#include "contest/OfficialContestName.h"
#include "contest/ui/DlgSelCname.h"
#include "logio/LogIO.h"
#include "print/Printing.h"
#include "print/SummarySheet.h"
#include "print/ui/DlgJarl.h"
#include "print/ui/DlgPrSel.h"
#include "print/ui/DlgSummary.h"
#include "print/ui/QtPrintChoosers.h"
#include "print/ui/QtPrintCommands.h"
#include "program/wiring/GeneralSettingsWiring.h"
#include "view/EntryView.h"
#include "program/ProgramMultiWindows.h"
#include "view/ui/QtEntryPickers.h"
#include "program/wiring/LogIoWiring.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/ScoringWiring.h"
#include "scoring/ScoringComponent.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

PrintWiring::PrintWiring(ProgramParts& p, LogIoWiring& logio, ScoringWiring& scoring)
    : p_(p), scoring_(scoring), logio_(logio) {
  // Commands() dereferences printCommands_, which the constructor's last statement makes, so a
  // print command must not be dispatched before construction ends.
  p_.commands.AddAll(print_cmd::kCommands, "print", [this](int c) { return Commands().OnCommand(c); });
  const auto parent = [this] { return p_.FrameWidget(); };
  printSelection_ = std::make_unique<QtPrintSelection>(parent);
  printChoosers_ = std::make_unique<QtPrintChoosers>(parent, p_.fontChooser, p_.colourChooser);
  DlgJarlLinks jarlLinks;
  // The contest is read at the moment of the lookup, so one chosen after start-up gets its own
  // names; the view must exist by then.
  jarlLinks.officialNames = [this] {
    std::vector<std::string> names;
    LookupOfficialContestName(p_.folder, p_.view->State().contest, p_.ini, names);
    return names;
  };
  jarlLinks.chooseName = [this](const std::vector<std::string>& names) {
    return CDlgSelCname::Choose(names, p_.FrameWidget());
  };
  jarlLinks.setOfficialName = [this](const std::string& name) { p_.view->State().officialContestName = name; };
  jarlLinks.redrawScore = [this] { scoring_.MultiWindows().RefreshAllWindows(); };
  jarlDialogs_ = std::make_unique<QtJarlSheetDialogs>(
      std::move(jarlLinks),
      [this](const QsoList& log) {
        int band = -1;
        // Without pickers the answer is a fixed 2; otherwise RunBandPicker's return value goes
        // back as it is.
        return p_.pickers ? p_.pickers->RunBandPicker(band, &log) : 2;
      },
      parent);
  PrintingContext context{p_.ini,
                          p_.box,
                          p_.clock,
                          *printSelection_,
                          *printChoosers_,
                          [this]() -> const QsoList& { return p_.doc.GetQsoList(); },
                          [this] { return p_.view->State().contest; },
                          [this] { return p_.view && p_.view->Settings().band18MHz == 1; },
                          [this](int contest) { return logio_.LogInOut().CheckMyLocationIsJapan(contest); },
                          p_.folder,
                          [this] { OnOutputModeFreqLimit(p_, scoring_); }};
  // These links must be set before the context is moved into Printing below. The raw pointer holds
  // because jarlDialogs_ is declared before printing_ and is therefore destroyed after it.
  context.jarlDialogs = jarlDialogs_.get();
  context.sheetScoring = [this]() -> ILogSheetScoring* { return logio_.SheetScoring(); };
  context.afterSheetWalk = [this] { scoring_.Scoring().RestoreCurrentBandAfterWalk(); };
  printing_ = std::make_unique<Printing>(std::move(context));
  printCommands_ = std::make_unique<QtPrintCommands>(
      *printing_, p_.dialog, p_.box, [] { QApplication::beep(); }, [this] { return p_.doc.GetPathName(); }, parent);
}

// Defaulted here because the header only forward-declares the types its unique_ptrs own, and
// deleting them needs the full definitions.
PrintWiring::~PrintWiring() = default;

const DlgJarlLinks& PrintWiring::JarlLinks() const { return jarlDialogs_->Links(); }
const SummaryDialogLinks* PrintWiring::SummaryLinks() const {
  return summaryDialog_ ? &summaryDialog_->Links() : nullptr;
}
const SummarySheetLinks* PrintWiring::SheetLinks() const { return summarySheet_ ? &summarySheet_->Links() : nullptr; }

void PrintWiring::WireSummarySheet(ICabrilloScoring& totals) {
  SummaryDialogLinks dialog;
  dialog.officialNames = [this] {
    std::vector<std::string> names;
    LookupOfficialContestName(p_.folder, p_.view->State().contest, p_.ini, names);
    return names;
  };
  dialog.chooseName = [this](const std::vector<std::string>& names) {
    return CDlgSelCname::Choose(names, p_.FrameWidget());
  };
  dialog.setOfficialName = [this](const std::string& name) { p_.view->State().officialContestName = name; };
  dialog.redrawScore = [this] { scoring_.MultiWindows().RefreshAllWindows(); };
  dialog.windowAutoFit = [this] { return ReadIntSetting(p_.ini, "Settings", "WindowAutoFit"); };
  summaryDialog_ = std::make_unique<QtSummaryDialog>(std::move(dialog), [this] { return p_.FrameWidget(); });
  SummarySheetLinks links;
  links.ini = &p_.ini;
  links.clock = &p_.clock;
  // The links hold only the address of totals, so the caller's object must outlive the sheet.
  links.scoring = &totals;
  links.dialog = summaryDialog_.get();
  links.contest = [this] { return p_.view->State().contest; };
  links.log = [this]() -> const QsoList& { return p_.doc.GetQsoList(); };
  links.recountAllBands = [this] {
    // The counts start at zero and are dropped on return: this link hands no counts back to the
    // sheet.
    BandCounts counts{};
    scoring_.RecountEveryBandForSheets(counts);
  };
  // The oath texts the start-up loaded; the form changes the program's copy only.
  links.startupOath = [this] {
    const auto& s = p_.settings.entry.summaryJarl;
    return SummaryOathTexts{s.Sponser, s.Oath1, s.Oath2, ""};
  };
  // summaryDialog_ is declared before summarySheet_, so at destruction the sheet goes first and
  // its dialog pointer never outlives the dialog.
  summarySheet_ = std::make_unique<SummarySheet>(std::move(links));
  printing_->SetSummarySheet(summarySheet_.get());
}

}  // namespace qbx
