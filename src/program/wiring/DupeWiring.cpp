/*
 * Builds the partial check, the sub-band dupe window, the log recheck, the grid locators and the
 * country-file choice, and joins them to the rest of the program through link structures filled
 * with lambdas. The constructor registers the command handlers first; WirePartialCheck and
 * WireDupeRecheck later create the objects those handlers call, so both must have run before such
 * a command arrives. The lambdas read the settings, the view and the log when they are called, so
 * they follow changes without new wiring. The two child windows are not built here: creators left
 * with the child factory build them on request.
 */
#include "program/wiring/DupeWiring.h"

#include <QApplication>
#include <QTimer>

#include "dupe/CtyDatCommands.h"
#include "dupe/GridLocatorStore.h"
#include "dupe/PartialWindowModel.h"
#include "dupe/ui/DlgPart.h"
#include "dupe/ui/DlgPartCtyDat.h"
#include "dupe/ui/DlgPckRec.h"
#include "dupe/ui/DlgSubDupe.h"
#include "platform/Cp932.h"
#include "rig/RigComponent.h"
#include "station/StationRigSelect.h"
#include "view/DupeRecheckCommands.h"
#include "view/EntryView.h"
#include "view/GridLocatorCommands.h"
#include "view/PartialCheckView.h"
#include "view/PickerLayout.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "view/ui/QtEntryPickers.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/RigWiring.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"
#include "settings/catalogue/SettingsLoad.h"
#include "contest/ContestCatalogue.h"
#include "view/ViewMessages.h"

namespace qbx {

DupeWiring::DupeWiring(ProgramParts& p, RigWiring& rig) : p_(p), rig_(rig) {
  // The handlers go through the accessors at call time instead of capturing the command objects,
  // because none of those objects exists yet. The accessors dereference their pointers unchecked.
  p_.commands.AddAll(dupe_cmd::kCommands, "dupe recheck", [this](int c) { return RecheckCommands().OnCommand(c); });
  p_.commands.AddAll(grid_cmd::kCommands, "grid locators", [this](int c) { return GridCommands().OnCommand(c); });
  p_.commands.AddAll(ctydat_cmd::kCommands, "cty.dat", [this](int c) { return CtyDat().OnCommand(c); });
  p_.commands.AddAll(partial_cmd::kCommands, "partial check", [this](int c) { return PartialCommands().OnCommand(c); });
  // The call-lookup program's "G:" text and the rotator's bearing are linked by the station's
  // geography wiring.
  gridStore_ = std::make_unique<GridLocatorStore>(p_.folder, p_.box);
  // Both texts are fetched from the settings at each call, so an edit to the settings reaches the
  // store without linking it again.
  gridStore_->SetLinks({[this] { return p_.settings.entry.currentData.qrzcom; },
                        [this] { return p_.settings.entry.currentData.rotator; }, {}, {}});
  p_.dupe.AttachNormalizeFiles(p_.folder, [this] { return ReadTextSetting(p_.ini, "CurrentData", "MultiUSERTEST"); });
  // The log files' imports read the store; the entry view's messages open the partial files.
  p_.events.gridStore.Answer([this] { return gridStore_.get(); });
  // The last argument marks this object as the subscriber; the destructor passes the same pointer
  // to Leave to end the subscription.
  p_.events.addPartialFile.Subscribe([this] { PartialCommands().OnAddPartialFile(); }, this);
  p_.events.openPartialFile.Subscribe([this] { PartialCommands().OnCommand(partial_cmd::kFileLoad); }, this);
}

DupeWiring::~DupeWiring() {
  // The destructor body runs before the members are destroyed, so the answer is withdrawn while
  // the store still exists and nobody can be handed a dangling pointer.
  p_.events.gridStore.Answer(nullptr);
  p_.events.addPartialFile.Leave(this);
  p_.events.openPartialFile.Leave(this);
}

void DupeWiring::WirePartialCheck() {
  // Each call builds a fresh snapshot from the settings and the view, so band, mode and contest
  // are those of the moment. The lambda dereferences the view, which must therefore exist by the
  // time a snapshot is asked for, though not yet here.
  partialSettings_ = std::make_unique<IniPartialCheckSettings>(p_.ini, p_.folder, [this] {
    const EntrySettings::CurrentData& cd = p_.settings.entry.currentData;
    const EntrySettings::Partial& p = p_.settings.entry.partial;
    PartialSearchSettings s;
    s.qsoOnly = cd.PCKQSOonly != 0;
    s.fixStnDisp = p.FixStnDisp != 0;
    s.dispSimilar = p.DispSimilar != 0;
    s.dispSimilarQso = p.DispSimilarQSO != 0;
    s.enableFindPartial = p.EnableFindPartial != 0;
    s.dupeUtc = p_.view->Settings().dupeUtc != 0;
    s.show18 = p_.view->Settings().band18MHz != 0;
    s.noReport = IsNoReportContest(p_.view->State().contest) != 0;
    s.currentBand = p_.view->State().band;
    s.currentMode = p_.view->State().mode;
    return s;
  });
  // The size lambda reads partial_, which is created a few lines below. It captures this and not
  // the object, so it is valid as soon as that assignment is done, but must not be called earlier.
  partialWindow_ = std::make_unique<PartialWindowState>([this] { p_.windows->Open(ChildWindowId::kPart); },
                                                        [this] { return partial_->List().size(); });
  partialMergeDialog_ = std::make_unique<QtPartialMergeDialog>([this] { return p_.FrameWidget(); });
  // The check takes the window state, the merge dialog and the settings by dereferenced pointer,
  // so these three have to be made first.
  partial_ = std::make_unique<PartialCheck>(*partialWindow_, p_.dialog, *partialMergeDialog_, *partialSettings_, p_.box);
  // Only a plain pointer is passed; partial_ stays the owner.
  p_.dupe.AttachPartial(partial_.get());
  // A typed call that is an entry of the database shows on the FindPartial colour.
  partial_->SetExactFoundListener([this](bool found) {
    if (p_.view) p_.view->Layout().SetPartialFound(found ? 1 : 0);
  });
  // The first lambda gives the address of the live entry list, not a copy, so the reader sees
  // later changes to it and depends on partial_ staying alive.
  p_.contest.SetPartialFill([this] { return &partial_->List().entries(); },
                          [this](BandCode band) { return p_.dupe.NormalizeContextFor(band); });
  PartialCommandLinks links;
  // The call is cut to kPartialCallMax here and in the popup's search below, so both routes work
  // on the same text for a long entry.
  links.callText = [this] { return CutCp932(p_.view->BoxText(kCtlCallBox), kPartialCallMax); };
  links.mergeContext = [this] {
    PartialMergeContext c;
    c.contestNo = p_.view->State().contest;
    c.noReport = IsNoReportContest(c.contestNo) != 0;
    c.show18 = p_.view->Settings().band18MHz != 0;
    return c;
  };
  links.contestName = [this] { return GetCurrentContestName(p_.view->State().contest, p_.ini); };
  links.syncLog = [this] { p_.dupe.SyncPartialLog(); };
  links.warningBeep = [] { QApplication::beep(); };
  links.programFolder = p_.folder;
  partialCommands_ = std::make_unique<PartialCheckCommands>(*partial_, std::move(links));
  WirePartialWindow();
  ctyDatDialog_ = std::make_unique<QtCtyDatChoiceDialog>([this] { return p_.FrameWidget(); });
  CtyDatCommandLinks cty;
  cty.inPartialCheck = [this](std::string_view call) {
    const PartialEntries& list = partial_->List().entries();
    int index = 0;
    // The third argument is the last valid index, not the count: three entries give 2, an empty
    // list gives -1. Only a result of 1 counts as found, and the position written to index is not
    // used.
    return FindCallInSortedList(call, list, static_cast<int>(list.size()) - 1, index) == 1;
  };
  cty.focusCallBox = [this] { p_.view->FocusCallBox(); };
  ctyDatCommands_ = std::make_unique<CtyDatCommands>(p_.ini, p_.dialog, p_.box, *ctyDatDialog_, std::move(cty));
}

void DupeWiring::WirePartialWindow() {
  p_.childFactory->SetCreator(ChildWindowId::kPart, [this](const ChildWindowRequest&) -> QWidget* {
    PartialWindowLinks l;
    l.ini = &p_.ini;
    l.windows = p_.windows;
    l.closed = [this] { partial_->OnWindowClosed(); };
    // Posting puts the check in the queue for the entry view instead of running it inside the
    // window's own call.
    l.checkCall = [this] { p_.queue.Post(PostedMessage{kEntryViewWindow, WM_CHECK_CALL, 0, 0, {}}); };
    l.refocus = [this] {
      p_.frame->activateWindow();
      p_.view->RefocusCurrentBox();
    };
    l.fontScale = [this] { return p_.view->Layout().DisplayScaleY(); };
    l.popup.viewCommand = [this](int command) { partialCommands_->OnCommand(command); };
    l.popup.state = [this] {
      PartialMenuState s;
      s.filterMode = partial_->FilterMode();
      s.qsoOnly = p_.settings.entry.currentData.PCKQSOonly == 1;
      s.dispSimilar = p_.settings.entry.partial.DispSimilar == 1;
      s.dispSimilarQso = p_.settings.entry.partial.DispSimilarQSO == 1;
      return s;
    };
    // Makes one switch handler per setting. The value is held by reference, so the settings in
    // memory change at once, and the same number is then written to the ini file: switching on
    // "PCKQSOonly" stores 1 and writes 1 under "CurrentData". The section and key are kept as bare
    // pointers, so they must be string literals or live as long.
    const auto setter = [this](int& value, const char* section, const char* key) {
      return [this, &value, section, key](bool on) {
        value = on ? 1 : 0;
        WriteIntSetting(p_.ini, section, key, value);
      };
    };
    l.popup.setQsoOnly = setter(p_.settings.entry.currentData.PCKQSOonly, "CurrentData", "PCKQSOonly");
    l.popup.setDispSimilar = setter(p_.settings.entry.partial.DispSimilar, "Partial", "DispSimilar");
    l.popup.setDispSimilarQso = setter(p_.settings.entry.partial.DispSimilarQSO, "Partial", "DispSimilarQSO");
    l.popup.search = [this] { p_.dupe.StartPartialSearch(CutCp932(p_.view->BoxText(kCtlCallBox), kPartialCallMax)); };
    // "ﾌｫﾝﾄ変更" and "文字色変更" run the menu's commands once the popup has returned (they
    // build the window anew; the old one goes away then).
    l.popup.font = [this] {
      // The frame widget is the timer's context, so Qt drops the call if the frame is destroyed
      // first. The lambda holds the wiring and not the popup's window, which may be gone by then.
      QTimer::singleShot(0, p_.FrameWidget(), [this] { p_.events.fontCommand(32834); });
    };
    l.popup.colours = [this] {
      QTimer::singleShot(0, p_.FrameWidget(), [this] { p_.events.colourSettings(); });
    };
    return new CDlgPart(*partialWindow_, std::move(l));
  });
}

// The view must already exist, since its links are filled in directly here. The reference object
// is made first because the view, the key-line handler and the window creator all use it.
void DupeWiring::WireSubDupeWindow() {
  subDupe_ = std::make_unique<SubDupeWindowRef>();
  // The sub-dupe window shows the rig-select output's key line.
  p_.events.rigOutKeyLineChanged.Subscribe([this] {
    // The reference holds no window until the creator has attached one, so a key-line change
    // before that does nothing.
    if (subDupe_->Window()) subDupe_->Window()->RefreshRts();
  });
  p_.view->Links().subDupe = subDupe_.get();
  p_.childFactory->SetCreator(ChildWindowId::kSubDupe, [this](const ChildWindowRequest& request) -> QWidget* {
    SubDupeWindowLinks l;
    l.ini = &p_.ini;
    l.ref = subDupe_.get();
    l.windows = p_.windows;
    l.check.findWorkedBefore = [this](const std::string& call, BandCode band,
                                      ModeCode mode) -> std::optional<std::string> {
      // Call, band and mode come from the sub-dupe window, while the dupe mode and contest come
      // from the entry view. A band other than the one in the entry window can thus be checked
      // under the same contest rules.
      const DupeLookup q{call, band, p_.view->State().dupeMode, mode, p_.view->State().contest, {}, p_.clock.NowUtc()};
      if (const std::optional<QsoPos> found = p_.dupe.FindQso(q)) return p_.dupe.FormatWorkedBefore(*found);
      return std::nullopt;
    };
    l.check.jMode = [this] { return p_.view->State().jMode == 1; };
    l.check.beepMode = [this] { return p_.view->Settings().beepMode == 1; };
    l.check.beep = [] { QApplication::beep(); };
    l.focusEntryCall = [this] {
      p_.frame->activateWindow();
      p_.view->FocusCallBox();
    };
    l.copyToEntryCall = [this](const std::string& call) { p_.view->SetBoxText(kCtlCallBox, call); };
    l.pickBand = [this](int band) -> std::optional<int> {
      // A negative result means nothing was picked and becomes an empty optional; 0 is a valid
      // band and is passed on. The mode picker below follows the same rule.
      const int picked = PickerBandOfResult(p_.pickers->RunBandPicker(band));
      return picked < 0 ? std::nullopt : std::optional<int>(picked);
    };
    l.pickMode = [this](int mode) -> std::optional<int> {
      const int picked = PickerModeOfResult(p_.pickers->RunModePicker(mode));
      return picked < 0 ? std::nullopt : std::optional<int>(picked);
    };
    l.bandText = [this](BandCode band) { return std::string(BandText(band, p_.view->Settings().band18MHz == 1)); };
    l.cycleRig = [this] { rig_.ViewRig().CycleActiveRig(); };
    l.toggleRts = [this] { rig_.Station().ToggleRigOutRts(); };
    l.rigOn = [this] { return p_.settings.station.rigctl.ONOFF == 1; };
    l.dupeColour = [this] { return p_.settings.colours.mainColor.Dupe; };
    // The band and mode texts as the entry form's band and mode boxes.
    l.bandModeColour = [this] { return p_.settings.colours.mainColor.Freq; };
    l.screenScale = [this] { return p_.view->Layout().DisplayScaleY(); };
    auto* window = new CDlgSubDupe(std::move(l), request.band, request.mode);
    // Attaching the new window lets the key-line handler above reach it.
    subDupe_->Attach(window);
    return window;
  });
}

void DupeWiring::WireDupeRecheck() {
  DupeRecheckLinks links;
  links.log = [this]() -> QsoList& { return p_.documentLog.Log(); };
  links.contest = [this] { return p_.view->State().contest; };
  links.dupeMode = [this] { return p_.view->State().dupeMode; };
  links.settings = [this] { return p_.CurrentDupeSettings(); };
  // The index is lent only while it is in step with the log; otherwise null is given, so that
  // outdated positions are not used.
  links.index = [this] { return p_.dupe.IndexInStep() ? &p_.dupe.CallIndex() : nullptr; };
  // The recheck changes the log through the reference given above, so this call is what marks the
  // document modified and tells the dupe check that the log has changed.
  links.logEdited = [this] {
    p_.documentLog.SetModified();
    p_.dupe.OnLogEdited();
  };
  links.rerunInitialUpdate = [this] { p_.events.runInitialUpdate(); };
  links.showLastRow = [this] { p_.form->ShowLastQsoRow(); };
  dupeCommands_ = std::make_unique<DupeRecheckCommands>(p_.box, std::move(links));
  GridLocatorCommandLinks grid;
  // The grid commands get the log as const, unlike the recheck, and so cannot alter QSOs through
  // this link.
  grid.log = [this]() -> const QsoList& { return p_.doc.GetQsoList(); };
  grid.contest = [this] { return p_.view->State().contest; };
  grid.noReport = [this] { return IsNoReportContest(p_.view->State().contest) != 0; };
  grid.beep = [] { QApplication::beep(); };
  grid.ini = &p_.ini;
  gridCommands_ = std::make_unique<GridLocatorCommands>(*gridStore_, p_.dialog, p_.box, std::move(grid));
}

}  // namespace qbx
