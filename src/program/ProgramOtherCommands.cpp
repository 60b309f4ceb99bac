/*
 * Sends a menu command to the object that carries it out and opens the modal dialogs it needs. The
 * constructor builds those objects from the one context in c_, handing over many values as
 * callbacks, so that a setting or the Call box is read when it is used. OnCommand offers an id to
 * the ini commands, then to the help commands, then compares it with the two it runs itself; false
 * leaves the id to the caller.
 */
#include "program/ProgramOtherCommands.h"

#include <QWidget>

#include "app/AboutBox.h"
#include "app/Version.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/DlgKana.h"
#include "app/ui/IniDialogs.h"
#include "view/EntryViewKana.h"
#include "view/MainFrameLogic.h"

namespace qbx {

class ProgramOtherCommands::Dialogs : public IIniCommandDialogs {
 public:
  explicit Dialogs(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}
  std::optional<std::string> AskFileName() override { return CDlgFnameIn::Ask(parent_()); }
  std::optional<std::string> ChooseRestore(IniRestoreChoice& choice) override {
    CDlginirestore dialog(choice, parent_());
    // Anything but OK gives an empty optional, which tells a cancelled restore from a chosen path.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return choice.path();
  }

 private:
  std::function<QWidget*()> parent_;
};

ProgramOtherCommands::ProgramOtherCommands(Context c) : c_(std::move(c)) {
  // The body uses c_, since c has been moved from. The order matters: ini_ takes a reference to
  // *dialogs_, and lookup_ one to *companion_.
  dialogs_ = std::make_unique<Dialogs>(c_.parent);
  ini_ = std::make_unique<EntryViewIniCommands>(EntryViewIniCommands::Context{
      c_.programFolder, [this] { return c_.ini.Path(); }, c_.clock, c_.box, *dialogs_,
      c_.view.StartupState().iniRestore, [this] { c_.doc.CopyIniFile(false); }, c_.closeMainWindow});
  help_ = std::make_unique<EntryViewHelpCommands>(EntryViewHelpCommands::Context{
      c_.ini, c_.programFolder, c_.opener, c_.starter, c_.box, c_.fileDialog,
      [this] { return c_.settings.entry.currentData.NotepadMode; }});
  companion_ = std::make_unique<CompanionProgram>(c_.starter, c_.programFolder);
  lookup_ = std::make_unique<StationDbLookup>(StationDbLookup::Context{
      c_.dupe, *companion_, c_.timers, c_.box, [this] { return c_.view.BoxText(kCtlCallBox); },
      [this] { return c_.settings.entry.currentData.soumuMin; },
      [this] { return c_.settings.entry.partial.EnableFindPartial; },
      [this] { return c_.settings.entry.currentData.DupeWidth; }});
}

// Defined here because deleting dialogs_ needs the complete type Dialogs.
ProgramOtherCommands::~ProgramOtherCommands() = default;

IViewTimerTarget& ProgramOtherCommands::TimerTarget(IViewTimerTarget& view) {
  // The wrapper is made once, around the first caller's view; later calls get the same one.
  if (!timerTarget_) timerTarget_ = std::make_unique<LookupTimerTarget>(view, *lookup_);
  return *timerTarget_;
}

bool ProgramOtherCommands::IsEnabled(int command) const {
  // An id that is not an ini command counts as enabled.
  return !EntryViewIniCommands::Handles(command) || ini_->IsEnabled(command);
}

bool ProgramOtherCommands::OnCommand(int command) {
  if (EntryViewIniCommands::Handles(command)) {
    ini_->OnCommand(command);
    return true;
  }
  if (help_->OnCommand(command)) return true;
  if (command == frame_cmd::kAppAbout) {
    OnAbout();
    return true;
  }
  if (command == kKanaConversionCommand) {
    OnKanaConversion();
    return true;
  }
  return false;
}

void ProgramOtherCommands::OnAbout() {
  const AboutBoxTexts texts =
      MakeAboutBoxTexts(c_.ini, GetProgramVersion(), c_.entities.GetDxccMdVersion(), c_.ini.Path());
  CAboutDlg dialog(
      texts, [this] { OpenHomePage(c_.ini, c_.opener, c_.box); }, [this] { OpenContactMail(c_.opener, c_.box); },
      c_.parent());
  dialog.exec();
}

void ProgramOtherCommands::OnKanaConversion() {
  CDlgKana dialog(c_.parent());
  KanaConversionContext k{c_.doc,
                          c_.view.List().Model(),
                          c_.box,
                          dialog,
                          c_.view.State().contest,
                          c_.settings.entry.currentData.k1R8MHz == 1};
  // Without qbx:: the name would find this member, which takes no argument.
  qbx::OnKanaConversion(k);
}

}  // namespace qbx
