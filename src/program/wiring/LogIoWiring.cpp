/*
 * Creates the log file commands' handler, LogIO, and hands it the dialogs, scoring sources and
 * callbacks its exports and imports work with. LogIO gets bare pointers to dialogs and scoring
 * objects that this class owns, while the lambdas fetch the log, contest, band and mode from the
 * document and the view when they are called. The constructor can run without a view; WireExports
 * and WireAccessExport come later, and WireExports itself calls WireJarlELog once the Cabrillo
 * scoring that it shares exists.
 */
#include "program/wiring/LogIoWiring.h"
#include "logio/LogIOCommands.h"
#include "logio/ELogWriter.h"

#include <QApplication>

#include "contest/OfficialContestName.h"
#include "contest/ui/DlgSelCname.h"
#include "dupe/EntityLookup.h"
#include "dupe/GridLocatorStore.h"
#include "logio/HamlogDxCode.h"
#include "logio/HamlogV5.h"
#include "logio/LogCabrilloScoring.h"
#include "tools/QtcTraffic.h"
#include "logio/LogIO.h"
#include "logio/LogSheetScoring.h"
#include "logio/ui/AdifDialogs.h"
#include "logio/ui/AdifImportDialog.h"
#include "logio/ui/DlgAccess.h"
#include "logio/ui/DlgELogJARL.h"
#include "logio/ui/DlgGabrillo.h"
#include "logio/ui/DlgHamlogTXTOpen.h"
#include "logio/ui/DlgTxtFileError.h"
#include "logio/ui/TextLogDialogs.h"
#include "platform/ui/QtProgramLauncher.h"
#include "print/Printing.h"
#include "scoring/ScoringComponent.h"
#include "program/wiring/GeneralSettingsWiring.h"
#include "view/EntryView.h"
#include "view/OpenInViewer.h"
#include "view/PickerLayout.h"
#include "view/ViewStartupEntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramMultiWindows.h"
#include "program/ProgramScoreWindows.h"
#include "view/ui/QtEntryPickers.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/ScoringWiring.h"
#include "view/ui/EntryForm.h"

namespace qbx {

// Both command tables go to one handler, registered before logio_ is made. It looks LogIO up when
// a command arrives, so none may be run until the constructor is done.
LogIoWiring::LogIoWiring(ProgramParts& p, ScoringWiring& scoring) : p_(p), scoring_(scoring) {
  const auto logio = [this](int c) { return LogInOut().OnCommand(c); };
  p_.commands.AddAll(logio_cmd::kCommands, "log files", logio);
  p_.commands.AddAll(elog_cmd::kCommands, "log files", logio);
  // Other wirings get the file environment by raising this event; the CW settings links do so, for
  // example.
  p_.events.fileCommandEnv.Answer([this] { return &LogInOut().Env(); });
  launcher_ = std::make_unique<QtProgramLauncher>();
  logio_ = std::make_unique<LogIO>(LogIOContext{
      p_.doc, p_.ini, p_.dialog, p_.box, [] { QApplication::beep(); },
      [this] { return p_.view && p_.view->Settings().band18MHz; },
      [this](const std::string& path) {
        // The viewer mode is read at each opening, so a changed setting counts from the next file
        // on.
        OpenInViewer(p_.settings.entry.currentData.NotepadMode, path, *launcher_, p_.box);
      }});
}

// The answer points into logio_, which is about to go, so it is withdrawn first.
LogIoWiring::~LogIoWiring() { p_.events.fileCommandEnv.Answer(nullptr); }

// The view may still be missing here, since it is touched only inside the lambdas, but printing
// and qtc are captured or pointed into and must outlive the exports.
void LogIoWiring::WireExports(Printing& printing, QtcTraffic& qtc) {
  CEntryForm* form = p_.form;
  // The return type is spelled out because a plain lambda would return a copy of the whole log at
  // each call.
  const auto log = [this]() -> const QsoList& { return p_.doc.GetQsoList(); };
  auto cabrilloScoring = std::make_unique<LogCabrilloScoring>(log, &scoring_.Scoring());
  cabrilloScoring->SetQtcCounter([&qtc] { return qtc.CountQtcs(); });
  cabrilloScoring_ = std::move(cabrilloScoring);
  CabrilloCommandEnv cabrillo;
  cabrillo.scoring = cabrilloScoring_.get();
  cabrilloDialog_ = std::make_unique<QtCabrilloDialog>(p_.ini, p_.box, form);
  cabrillo.dialog = cabrilloDialog_.get();
  cabrillo.log = log;
  cabrillo.contest = [this] { return p_.view->State().contest; };
  cabrillo.band = [this] { return p_.view->State().band; };
  cabrillo.mode = [this] { return p_.view->State().mode; };
  // These two assign the view's state and do no more; the redraw is left to refreshAll.
  cabrillo.setBand = [this](BandCode b) { p_.view->State().band = b; };
  cabrillo.setMode = [this](ModeCode m) { p_.view->State().mode = m; };
  // The recount before the file: each band's multiplier caption, then every window redrawn.
  cabrillo.multiCaption = [this](BandCode b) { scoring_.MultiWindows().MultiCaptionDispatch(b); };
  cabrillo.refreshAll = [this] { scoring_.MultiWindows().RefreshAllWindows(); };
  // Contest 185: the entry form's mode picker, opened on no mode; a mode button picks.
  cabrillo.pickMode = [this]() -> std::optional<ModeCode> {
    // The test is for a negative result because 0 is passed on as a mode; a negative one becomes
    // "nothing picked", which the export can tell apart from any mode.
    int mode = -1;
    const int picked = PickerModeOfResult(p_.pickers->RunModePicker(mode));
    if (picked < 0) return std::nullopt;
    return static_cast<ModeCode>(picked);
  };
  cabrillo.qtcLines = [&qtc](const std::string& ownCall) { return qtc.QtcLinesForCabrillo(ownCall); };
  logio_->SetCabrilloLinks(std::move(cabrillo));
  // Has to follow the Cabrillo scoring above, whose pointer the e-log takes for its totals.
  WireJarlELog(printing);
  // The TXT log's dialogs, the imports' bad-line box and the grid-locator store's lookup.
  textLogDialogs_ = std::make_unique<QtTextLogDialogs>([this] { return p_.FrameWidget(); });
  badLineBox_ = std::make_unique<QtTxtFileErrorBox>(form);
  // The links are filled by position, so their order must match the struct's: the two dialogs, the
  // contest, the grid lookup, the operator list and the year.
  logio_->SetTextLogLinks({textLogDialogs_.get(), badLineBox_.get(), [this] { return p_.view->State().contest; },
                           [this](std::string_view call) {
                             // The store is asked for at each lookup and may be absent; a call
                             // then counts as having no locator.
                             GridLocatorStore* grid = p_.events.gridStore();
                             return grid && grid->HasCall(call);
                           },
                           [this] { p_.events.fillOperatorCombo(); },
                           [this] { return LocalFields(p_.clock.NowUtc()).year; }});
  adifDialog_ = std::make_unique<QtAdifDialog>(p_.ini, p_.box, form);
  logio_->SetAdifDialog(adifDialog_.get());
  adifImportDialog_ = std::make_unique<QtAdifImportDialog>(p_.box, form);
  logio_->SetAdifImportDialog(adifImportDialog_.get());
  logio_->SetMergeLinks({[this] { p_.events.runInitialUpdate(); }, [this] { p_.view->List().OnSortLogByTime(); }});
  // The Hamlog CSV import: its options dialog and the rules each line is checked under.
  hamlogTxtOpenDialog_ = std::make_unique<QtHamlogTxtOpenDialog>(form);
  LogIO::HamlogCsvImportLinks hamlogCsv;
  hamlogCsv.dialog = hamlogTxtOpenDialog_.get();
  // The checks are put together anew at each call, so an import follows the contest, dupe mode and
  // dupe settings of that moment and not those at wiring time.
  hamlogCsv.checks = [this] {
    HamlogCsvChecks checks;
    checks.contest = p_.view->State().contest;
    checks.dupeMode = p_.view->State().dupeMode;
    checks.settings = p_.CurrentDupeSettings();
    checks.scoring = &scoring_.Scoring();
    return checks;
  };
  logio_->SetHamlogCsvImportLinks(std::move(hamlogCsv));
}

// Null until WireExports has made the dialog, so callers must test it. The pointer leads into the
// dialog and is good only as long as that lives.
const ELogDialogLinks* LogIoWiring::ELogLinks() const { return elogDialog_ ? &elogDialog_->Links() : nullptr; }

void LogIoWiring::WireJarlELog(Printing& printing) {
  logSheetScoring_ = std::make_unique<LogSheetScoring>(scoring_.Scoring());
  ELogDialogLinks links;
  links.ini = &p_.ini;
  links.box = &p_.box;
  links.files = logio_->Env();
  links.officialNames = [this] {
    std::vector<std::string> names;
    LookupOfficialContestName(p_.folder, p_.view->State().contest, p_.ini, names);
    return names;
  };
  links.chooseName = [this](const std::vector<std::string>& names) {
    return CDlgSelCname::Choose(names, p_.FrameWidget());
  };
  // The chosen name goes into the view's state, where it outlasts the dialog.
  links.setOfficialName = [this](const std::string& name) { p_.view->State().officialContestName = name; };
  links.redrawScore = [this] { scoring_.MultiWindows().RefreshAllWindows(); };
  links.outputLimit = [this] { OnOutputModeFreqLimit(p_, scoring_); };
  // The links are moved into the dialog, which holds them from here on; ELogLinks reads them back
  // from there.
  elogDialog_ = std::make_unique<QtELogDialog>(std::move(links), p_.form);
  ELogCommandEnv elog;
  elog.totals = cabrilloScoring_.get();
  elog.sheet = logSheetScoring_.get();
  elog.dialog = elogDialog_.get();
  elog.log = [this]() -> const QsoList& { return p_.doc.GetQsoList(); };
  elog.contest = [this] { return p_.view->State().contest; };
  // The recount goes through every band, so afterSheetWalk has to run when the sheets are done to
  // put the scoring back on the current band.
  elog.recountAllBands = [this](BandCounts& counts) { scoring_.RecountEveryBandForSheets(counts); };
  elog.afterSheetWalk = [this] { scoring_.Scoring().RestoreCurrentBandAfterWalk(); };
  elog.now = [this] { return p_.clock.NowUtc(); };
  // This and the next are pointers to live members, not copies: the export sees the oath text as
  // it stands when it runs.
  elog.oathText = &p_.settings.entry.eLogJarl.Oath;
  elog.noNumberDash = &elogNoNumberDash_;
  elog.job = &printing.Job();
  logio_->SetELogLinks(std::move(elog));
}

void LogIoWiring::WireAccessExport() {
  AccessDialogServices services;
  services.bandsInLog = [this] {
    // The braces start every band at false. A band at or beyond kBandCount is skipped, as it would
    // index past the array.
    std::array<bool, kBandCount> in{};
    for (const CQsoData& q : p_.doc.GetQsoList())
      if (q.GetBand() < kBandCount) in[q.GetBand()] = true;
    return in;
  };
  services.findPartialColour = p_.settings.colours.mainColor.FindPartial;
  services.contestNameAndYear = [this]() -> std::optional<std::string> {
    ProgramScoreWindows& scoreWindows = scoring_.ScoreWindows();
    const std::string name = scoreWindows.ChooseOfficialContestName();
    // An empty name gives no title at all and leaves before the windows are refreshed. Otherwise
    // name and year are joined by a blank: "Test" and "2020" become "Test 2020".
    if (name.empty()) return std::nullopt;
    const std::string year = GetFirstQsoYear(p_.doc.GetQsoList(), p_.clock);
    scoreWindows.RefreshWindows();
    return name + " " + year;
  };
  accessDialog_ = std::make_unique<QtAccessDialog>(std::move(services), p_.form);
  LogIO::AccessLinks access;
  access.dialog = accessDialog_.get();
  access.entities = [this]() -> LogIO::AccessEntityLookup {
    // The table is loaded once per call of entities and then serves every callsign looked up
    // through the returned function. The shared pointer keeps it alive as long as a copy of that
    // function exists.
    auto dx = std::make_shared<HamlogDxCodeTable>(HamlogDxCodeTable::Load(p_.folder));
    return [this, dx](std::string_view call) {
      const HamlogEntityFacts facts = HamlogEntityFactsOf(scoring_.Entities(), *dx, call);
      return AccessEntity{facts.foreign, facts.dxCode};
    };
  };
  logio_->SetAccessLinks(std::move(access));
}

}  // namespace qbx
