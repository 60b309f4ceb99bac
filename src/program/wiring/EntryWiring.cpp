/*
 * Makes the entry view on the services of the other subsystems, then puts the frame, the form and
 * the child windows on top of it and joins dialogs, posted messages and menu commands to them. The
 * constructor makes just the view; BuildWindows must come before the Wire steps, which use the
 * frame view and the form it makes. Objects other wirings need are owned here and published as
 * plain pointers in the shared ProgramParts. The links are lambdas that capture this and look up
 * the parts when they run, so this object has to outlive the queue handler, the frame and the view
 * that hold them. DestroyWindows takes the windows down while the view still lives.
 */
#include "program/wiring/EntryWiring.h"

#include <QTimer>

#include "keying/CwKeyer.h"
#include "keying/ui/VoiceComponents.h"
#include "logio/LogIO.h"
#include "logio/WsjtxImport.h"
#include "print/ui/QtPrintCommands.h"
#include "rig/RigComponent.h"
#include "station/StationCommands.h"
#include "station/StationRigSelect.h"
#include "view/DupeRecheckCommands.h"
#include "view/EntryView.h"
#include "view/GridLocatorCommands.h"
#include "view/PartialCheckView.h"
#include "view/ViewMessages.h"
#include "view/ui/DlgEdit.h"
#include "view/ui/DlgInput.h"
#include "view/ui/DlgOpName.h"
#include "view/ui/DlgRemSet.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramMultiWindows.h"
#include "program/ProgramOtherCommands.h"
#include "program/ProgramScoreWindows.h"
#include "program/wiring/NetWiring.h"
#include "view/ui/QtEntryPickers.h"
#include "view/ui/SentNumbersCommand.h"
#include "program/wiring/KeyingWiring.h"
#include "program/wiring/LogIoWiring.h"
#include "program/wiring/PrintWiring.h"
#include "program/wiring/GeneralSettingsWiring.h"
#include "program/wiring/ProgramParts.h"
#include "tools/QtcTraffic.h"
#include "program/wiring/QtcWiring.h"
#include "cluster/FreqListComponent.h"
#include "digital/DigitalComponent.h"
#include "program/wiring/FreqListWiring.h"
#include "program/wiring/RigWiring.h"
#include "program/wiring/ScoringWiring.h"
#include "program/wiring/VoiceWiring.h"
#include "dupe/CtyDatCommands.h"
#include "logio/HamlogCommands.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"
#include "windows/ui/CommonDialogsQt.h"
#include "settings/catalogue/SettingsLoad.h"
#include "contest/ContestCatalogue.h"
#include "rig/ui/DlgRigBandSel.h"
#include "rig/ui/DlgRigSet.h"
#include "scoring/ScoringComponent.h"
#include "dupe/EntityLookup.h"

namespace qbx {

// Copying uses copies its references, so the struct may be a temporary but the wirings it names
// must outlive this object. The services are handed to the view as addresses, so the wirings have
// to be built before this one.
EntryWiring::EntryWiring(ProgramParts& p, const Uses& uses) : p_(p), u_(uses) {
  RigWiring& rig = u_.rig;
  // The document feeds the QSO cache through the log host, on loads and appends alike.
  EntryServices services;
  services.doc = &p_.documentLog;
  services.box = &p_.box;
  services.clock = &p_.clock;
  services.ini = &p_.ini;
  services.contest = &p_.contest;
  services.dupe = &p_.dupe;
  services.rig = &rig.ViewRig();
  services.station = &rig.Station();
  services.activeRig = &rig.Active();
  services.logio = &u_.logio.LogInOut();
  services.printing = &u_.print.Print();
  services.scoring = &u_.scoring.Scoring();
  services.multi = &u_.scoring.MultiWindows();
  services.keyer = &u_.voice.Voice().Keyer();
  services.cluster = &rig.List();
  services.digital = &u_.digital;
  services.network = &u_.net.Network();
  services.tools = &u_.qtc.Traffic();
  // The view starts with settings built here from the program's settings and the settings file. A
  // value changed later in p_.settings has to be carried into view_->Settings() as well, as
  // toggleDupeUtc does.
  view_ = std::make_unique<CEntryView>(services, EntryViewSettingsFrom(p_.settings, p_.ini));
  p_.view = view_.get();
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions. Members go in reverse order of declaration: other_ first, the
// frame before the child-window objects, and view_ last, as the others were built on it.
EntryWiring::~EntryWiring() = default;

// Needs the view from the constructor. The log host gets its view and dupe check before the
// document's log is bound to it, and the frame view exists before the frame, which takes it twice
// by reference.
void EntryWiring::BuildWindows() {
  p_.logHost.Bind(*view_, p_.dupe);
  p_.logHost.BindLog(p_.documentLog);
  p_.dupe.RebuildThroughQueue(p_.queue);
  frameView_ = std::make_unique<EntryFrameView>(*view_);
  p_.frameView = frameView_.get();

  // The form is created without an owner of its own and handed to the frame, which deletes it.
  // form_ and p_.form are therefore borrowed pointers that end with the frame.
  form_ = new CEntryForm(*view_);
  frame_ = std::make_unique<CMainFrame>(p_.ini, p_.doc, *frameView_, *frameView_, p_.box, p_.dialog, form_);
  p_.form = form_;
  p_.frame = frame_.get();

  // The host gets a reader instead of a value, so switching rig control on or off shows at its
  // next question without rebuilding the windows.
  childHost_ = std::make_unique<EntryChildWindowHost>(*view_, [this] { return p_.settings.station.rigctl.ONOFF == 1; });
  childFactory_ = std::make_unique<QtChildWindowFactory>(p_.ini);
  childFactory_->SetAutoFitReader([this] { return ReadIntSetting(p_.ini, "Settings", "WindowAutoFit") == 1; });
  // The multi-window factory wraps the Qt factory, and ChildWindows creates through the wrapper.
  // Other wirings still register their creators on the inner factory, which is the one published
  // in p_.childFactory.
  multiFactory_ = std::make_unique<ProgramMultiWindows::Factory>(*childFactory_, u_.scoring.MultiWindows());
  windows_ = std::make_unique<ChildWindows>(p_.ini, *multiFactory_, *childHost_);
  // The factory and ChildWindows refer to each other. The factory has to exist first, so it learns
  // of the windows object by this call instead of through its constructor.
  childFactory_->SetWindows(windows_.get());
  p_.childFactory = childFactory_.get();
  p_.windows = windows_.get();
}

void EntryWiring::WireOtherCommands() {
  // The context takes the view by reference, so this runs once the view is there. Its close action
  // goes through a zero timer: the command that asked for it returns to the event loop before the
  // frame closes. With the frame as the timer's context object, the call is dropped if the frame
  // has gone by then.
  other_ = std::make_unique<ProgramOtherCommands>(ProgramOtherCommands::Context{
      p_.ini, p_.box, p_.dialog, p_.clock, p_.doc, p_.backup, *view_, p_.dupe, p_.timers, p_.settings,
      u_.scoring.Entities(), p_.folder, opener_, starter_, [this] { return p_.FrameWidget(); },
      [this] { QTimer::singleShot(0, frame_.get(), [this] { frame_->close(); }); },
      [this] { p_.events.runInitialUpdate(); }});
  // The first handler that knows the command decides, and the other menus' commands are the
  // fallback. The handlers say "not mine" in different ways, so a plain false must not be taken
  // for it.
  frameView_->SetCommandEnabled([this](int command) {
    // "RIG無" only while rig control is on.
    if (command == station_cmd::kRigNone) return p_.settings.station.rigctl.ONOFF == 1;
    // The return value tells whether the command was recognised, and enabled carries the answer.
    // With rig control off, the frequency-list command gives true with enabled set to false, so
    // false is returned here and the search ends.
    if (bool enabled = true; IsFreqListCommandEnabled(p_, command, enabled)) return enabled;
    // An empty optional means that the command is not one of the network's. A contained false is a
    // real answer and ends the search.
    if (const std::optional<bool> enabled = u_.net.IsCommandEnabled(command)) return *enabled;
    return other_->IsEnabled(command);
  });
  frameView_->SetLookupReply([this](const std::string& text) { other_->Lookup().OnLookupReply(text); });
}

// The pickers come first because the edit and offline-entry dialogs take their pointer. The common
// dialogs must exist before the offline entry is attached, as they are passed along with it.
void EntryWiring::WireDialogs() {
  // Colour and 18 MHz choice are passed as readers, so a change in the settings reaches the
  // pickers without making them again.
  pickers_ = std::make_unique<QtEntryPickers>(
      p_.ini, [this] { return static_cast<std::uint32_t>(p_.settings.colours.mainColor.BtnSel); },
      [this] { return view_->Settings().band18MHz == 1; }, form_);
  pickers_->SetScale([this] { return view_->Layout().DisplayScaleY(); });
  p_.pickers = pickers_.get();
  view_->Links().pickers = pickers_.get();
  editDialog_ = std::make_unique<QtQsoEditDialog>(p_.box, pickers_.get(), form_);
  view_->Registration().AttachQsoEditDialog(editDialog_.get());
  commonDialogs_ = std::make_unique<QtCommonDialogs>(form_);
  p_.commonDialogs = commonDialogs_.get();
  offlineDialog_ = std::make_unique<QtOfflineEntryDialog>(p_.ini, p_.box, pickers_.get(), form_);
  view_->Registration().AttachOfflineEntry(offlineDialog_.get(), commonDialogs_.get());
  view_->Links().programFolder = p_.folder;
}

// Runs after BuildWindows, since it uses the form. The view and the form are given the same queue.
// The links reach p_.events, windows_ and the scoring wiring at the time of the call.
void EntryWiring::WireViewMessages() {
  // Every message posted to window 0 goes to the view's handler on the GUI thread.
  p_.queue.SetHandler(kEntryViewWindow, [this](const PostedMessage& msg) { view_->OnWindowMessage(msg); });
  view_->Links().queue = &p_.queue;
  form_->SetMessageQueue(&p_.queue);
  EntryViewLinks& links = view_->Links();
  links.loadUserContest = [this](std::int64_t wParam) { p_.events.loadUserContest(wParam); };
  // The last row is shown after the initial update has run its subscribers, so it follows whatever
  // they did to the list.
  links.rerunInitialUpdate = [this] {
    p_.events.runInitialUpdate();
    form_->ShowLastQsoRow();
  };
  links.addPartialFile = [this] { p_.events.addPartialFile(); };
  // Both live copies of DupeUTC and the clock's follow the key.
  links.toggleDupeUtc = [this] {
    const int utc = ToggleDupeUtc(p_.settings.entry.currentData.DupeUTC, p_.ini);
    p_.settings.entry.currentData.DupeUTC = utc;
    view_->Settings().dupeUtc = utc;
    p_.timerState.settings.dupeUtc = utc;
    // The list is filled after the three copies are set, so nothing read during the fill can still
    // hold the old value.
    view_->List().FillQsoList();
  };
  links.userContestChooser = [this] { p_.events.chooseUserContest(); };
  links.showEndTimer = [this] { windows_->OnShowEndTimer(); };
  links.openPartialFile = [this] { p_.events.openPartialFile(); };
  links.multiBoxFocus = [this] { u_.scoring.MultiWindows().OnMultiBoxFocus(); };
  links.setSentNumbers = [this] {
    OnSetSentNumbers(*view_, p_.contest, p_.ini, p_.dialog, p_.box, p_.doc.GetTitle(), p_.FrameWidget());
  };
  links.clubOperatorNames = [this] {
    return RunDlgOpName(p_.ini, p_.dialog, p_.box, p_.doc.GetTitle(), p_.FrameWidget());
  };
  links.remarkButtonSettings = [this] { return RunDlgRemSet(p_.ini, p_.box, p_.FrameWidget()); };
  links.repaintTenMinuteWindow = [this] { p_.events.tenMinuteWindowRepaint(); };
  links.repaintEndTimerWindow = [this] { p_.events.endTimerWindowRepaint(); };
  // This parent is taken once, here, while the dialogs above ask for the frame widget each time
  // they run.
  p_.progressFactory.SetParent(p_.FrameWidget());
}

// Menu commands have one path: the frame view passes the number to p_.commands, where the wirings
// registered their handlers. The table is filled before the frame view gets its way into it.
void EntryWiring::WireCommands() {
  frameView_->SetShutDown([this] { p_.events.shutDown(); });
  frameView_->SetCwMessageFileLoader([this] { u_.keying.LoadCwMessageFile(); });
  RegisterCommands();
  frameView_->SetCommandHandler([this](int command) { p_.commands.Run(command); });
  frameView_->SetAntennaSwitches(&u_.rig.Antennas());
  WireGeneralSettings(p_);
}

void EntryWiring::DestroyWindows() {
  // The child windows go before the frame; the frame deletes the form, which detaches itself
  // from the view.
  u_.scoring.MultiWindows().DestroyAll();
  windows_->DestroyAllWindows();
  frame_.reset();
  // Cleared because the frame and the form are gone now and code such as the top-most hook tests
  // p_.frame before using it. The view, the child factory and the windows object still exist, so
  // their pointers stay.
  p_.frame = nullptr;
  p_.form = form_ = nullptr;
}

}  // namespace qbx
