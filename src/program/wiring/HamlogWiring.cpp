/*
 * Builds the Hamlog commands and gives them what they use: the worker frame, the backup, output
 * and reference dialogs, and access to the log, the view and the dupe check. The links come in two
 * sets, one for exports and one for reference data, both handed over after the commands object
 * exists. The form and the common dialogs must already be there, as the dialogs made here are
 * built on them. Contest, settings and log are read at each call, so an export works on the
 * current state.
 */
#include "program/wiring/HamlogWiring.h"

#include <QApplication>

#include "contest/ui/DlgSelCname.h"
#include "dupe/EntityCallMatch.h"
#include "dupe/EntityLookup.h"
#include "dupe/GridLocatorStore.h"
#include "dupe/PartialWindowModel.h"
#include "logio/HamlogCommands.h"
#include "logio/HamlogWorker.h"
#include "logio/LogIO.h"
#include "logio/ui/DlgHamlog.h"
#include "logio/ui/DlgHamlogBackup.h"
#include "logio/ui/HamlogReferenceDialogs.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "platform/SharedModule.h"
#include "view/EntryView.h"
#include "view/PartialCheckView.h"
#include "view/ui/EntryForm.h"
#include "program/wiring/DupeWiring.h"
#include "program/wiring/LogIoWiring.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/ScoringWiring.h"
#include "windows/ui/CommonDialogsQt.h"

namespace qbx {

namespace {

// korvemat is found as the modules are: beside the program, then in the installed lib/quelbrix/.
std::string HamlogToolFolder() {
  const std::string place = FirstModulePlace(kHamlogToolFile);
  // If the tool is found in no module place, the program's own folder is used, so the result is
  // still a folder to look in.
  return place.empty() ? ExecutableFolder() : FolderOf(place);
}

}  // namespace

HamlogWiring::HamlogWiring(ProgramParts& p, LogIoWiring& logio, ScoringWiring& scoring, DupeWiring& dupeCheck)
    : p_(p), scoring_(scoring), dupeCheck_(dupeCheck), logio_(logio) {
  // The handler calls Hamlog() when a command runs, so it can be registered before hamlog_ is
  // made. No command may run until the constructor is through.
  p_.commands.AddAll(kHamlogCommands, "hamlog", [this](int c) { return Hamlog().OnCommand(c); });
  hamlogFrame_ = std::make_unique<HamlogWorkerFrame>(p_.queue, p_.box, &p_.progress);
  // The common dialogs are dereferenced here, so EntryWiring::WireDialogs has to come before this
  // constructor.
  hamlogBackupDialog_ = std::make_unique<QtHamlogBackupDialog>(*p_.commonDialogs, p_.form);
  // The commands take the worker frame and the runner by reference or as part of the context, so
  // the frame is made first.
  hamlog_ = std::make_unique<HamlogCommands>(
      HamlogCommandsContext{p_.ini, p_.box, p_.clock, p_.folder, HamlogToolFolder(), hamlogRunner_, *hamlogFrame_});
  hamlog_->SetBackupDialog(hamlogBackupDialog_.get());
  // The Hamlog-family exports: the output dialog and what they read of the program.
  HamlogDialogServices hamlogServices;
  hamlogServices.ini = &p_.ini;
  hamlogServices.box = &p_.box;
  hamlogServices.files = &p_.dialog;
  hamlogServices.programFolder = p_.folder;
  hamlogServices.contest = [this] { return p_.view->State().contest; };
  hamlogServices.chooseName = [this](const std::vector<std::string>& names) {
    const std::optional<int> chosen = CDlgSelCname::Choose(names, p_.form);
    // Closing the chooser without a choice becomes -1, which cannot be mistaken for index 0, the
    // first name.
    return chosen ? *chosen : -1;
  };
  // The chosen name is written into the view's state, where the graph's caption reads it too.
  hamlogServices.keepOfficialName = [this](const std::string& name) { p_.view->State().officialContestName = name; };
  hamlogOutputDialog_ = std::make_unique<QtHamlogOutputDialog>(std::move(hamlogServices), p_.form);
  HamlogExportLinks exports;
  exports.files = &p_.dialog;
  exports.entities = &scoring_.Entities();
  exports.dialog = hamlogOutputDialog_.get();
  exports.beep = [] { QApplication::beep(); };
  exports.log = [this]() -> const QsoList& { return p_.doc.GetQsoList(); };
  // The path is taken here once from the log component's environment, which must be filled in
  // before this; the log itself is asked for at each call.
  exports.logPath = logio_.LogInOut().Env().logPath;
  exports.contest = [this] { return p_.view->State().contest; };
  exports.show18 = [this] { return p_.view->Settings().band18MHz == 1; };
  exports.selectedRows = [this] { return p_.form->SelectedQsoNumbers(); };
  exports.openInViewer = logio_.LogInOut().Env().openInViewer;
  exports.writer = logio_.LogInOut().Env().writer;
  exports.gate = &logio_.LogInOut().Gate();
  hamlog_->SetExportLinks(std::move(exports));
  WireReferenceData();
}

HamlogWiring::~HamlogWiring() = default;

// Makes the GL and PCK dialogs, then the links by which imported data reaches the running program:
// locators go into the dupe check's grid store, and a partial-check file into its list.
void HamlogWiring::WireReferenceData() {
  hamlogGlDialog_ = std::make_unique<QtHamlogGlDialog>(p_.ini, p_.dialog, p_.form);
  hamlogPckDialog_ = std::make_unique<QtHamlogPckDialog>(p_.ini, p_.dialog, p_.form);
  HamlogReferenceLinks links;
  links.glDialog = hamlogGlDialog_.get();
  links.pckDialog = hamlogPckDialog_.get();
  links.locatorCount = [this] { return dupeCheck_.GridStore().Count(); };
  links.mergeLocators = [this](const GridLocatorRows& rows) { return dupeCheck_.GridStore().MergeGridLocators(rows); };
  links.isJapanese = [this](std::string_view call) {
    // The call-sign test decides alone when it gives 1. Otherwise the entity lookup settles it: a
    // call resolved to "JD/o" counts as Japanese, while one that resolves to a prefix outside the
    // three does not.
    if (IsJaCall(call, 1) == 1) return true;
    EntityInfo info;
    scoring_.Entities().LookupEntity(call, 0, info);
    return info.prefix == "JA" || info.prefix == "JD/o" || info.prefix == "JD/m";
  };
  links.loadPartialList = [this](const std::string& path) {
    const std::optional<std::string> contents = ReadWholeFile(path);
    // A file that cannot be read leaves the present list, its remembered name and the window's
    // file name as they were.
    if (!contents) return false;
    PartialCheckList& list = dupeCheck_.Partial().List();
    list.fileName = path;
    // The kind of file is worked out from the path, and the PckSameDatDel setting is read at each
    // load. The path is remembered and shown after the list has been loaded, so list, setting and
    // window name the same file.
    list.Load(PartialFileKindOf(path), *contents, true, dupeCheck_.PartialSettings().PckSameDatDel() == 1);
    dupeCheck_.PartialSettings().SetRememberedFile(path);
    dupeCheck_.PartialWindow().SetFileName(path);
    return true;
  };
  links.focusCallBox = [this] { p_.view->FocusCallBox(); };
  hamlog_->SetReferenceLinks(std::move(links));
}

}  // namespace qbx
