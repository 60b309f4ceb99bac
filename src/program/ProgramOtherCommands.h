// The commands of the "その他" and help menus as the program runs them: the settings-file
// copies and their restore, the kana conversion, the About box, the help, web and file
// commands, and the link to the companion lookup program.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/FileDialog.h"
#include "keeper/LogBackup.h"
#include "app/QuelbrixDoc.h"
#include "dupe/EntityLookup.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/ViewSettings.h"
#include "view/EntryView.h"
#include "view/EntryViewHelpCommands.h"
#include "view/EntryViewIniCommands.h"
#include "view/StationDbLookup.h"

class QWidget;

namespace qbx {

class ProgramOtherCommands {
 public:
  struct Context {
    IniStore& ini;
    IMessageBox& box;
    IFileDialog& fileDialog;
    const IClock& clock;
    CQuelbrixDoc& doc;
    LogBackup& backup;
    CEntryView& view;
    IDupeCheck& dupe;
    ITimerService& timers;
    const ViewSettings& settings;
    const EntityLookup& entities;
    std::string programFolder;
    IDesktopOpener& opener;
    IProcessStarter& starter;
    std::function<QWidget*()> parent;           // the main window
    std::function<void()> closeMainWindow;
    std::function<void()> reinitialise;         // the view's initial update
  };
  explicit ProgramOtherCommands(Context c);
  ~ProgramOtherCommands();

  // Runs a command of these menus; false when it is none of them.
  bool OnCommand(int command);
  bool IsEnabled(int command) const;

  StationDbLookup& Lookup() { return *lookup_; }
  EntryViewHelpCommands& Help() { return *help_; }
  // The view's timer target with timer 35 answered by the lookup link.
  IViewTimerTarget& TimerTarget(IViewTimerTarget& view);

 private:
  class Dialogs;
  void OnAbout();
  void OnKanaConversion();

  Context c_;
  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<EntryViewIniCommands> ini_;
  std::unique_ptr<EntryViewHelpCommands> help_;
  std::unique_ptr<CompanionProgram> companion_;
  std::unique_ptr<StationDbLookup> lookup_;
  std::unique_ptr<LookupTimerTarget> timerTarget_;
};

}  // namespace qbx
