/*
 * Ties the band maps, their pop-up menu and the call copy bar to the entry view, the rig, the
 * keyer, the frequency list and the message queue. The constructor fills sets of callbacks and
 * hands them over; after that, control arrives through those callbacks, the program's events and
 * the menu commands. The callbacks look up settings when they are called, so a changed setting
 * takes effect without wiring again. Window creators run later, when a window is opened, and share
 * maps_ and bar_ with it, because a window may be deleted after this object. The destructor
 * therefore takes the callbacks back, starting with the shared linksAlive_ flag.
 */
#include "program/wiring/BandMapWiring.h"

#include <QMenu>
#include <QTimer>

#include "app/MenuCommandIds.h"
#include "cluster/BandMapPopup.h"
#include "cluster/BandMapWindows.h"
#include "cluster/BandPlanDialogModel.h"
#include "cluster/BandPlans.h"
#include "cluster/BandRangeEdit.h"
#include "cluster/CopyBar.h"
#include "cluster/FreqListComponent.h"
#include "cluster/ui/DlgBandMap.h"
#include "cluster/ui/DlgBandMapCallSet.h"
#include "cluster/ui/DlgBandMapFset.h"
#include "cluster/ui/DlgBandmapFSetAll.h"
#include "cluster/ui/DlgBandmapCallCopy.h"
#include "dupe/EntityLookup.h"
#include "keying/ui/VoiceComponents.h"
#include "platform/ui/QtConvert.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/ViewRigReplyTarget.h"
#include "view/ui/MainFrame.h"
#include "program/wiring/ProgramParts.h"
#include "app/FileDialog.h"
#include "view/PickerLayout.h"
#include "platform/Cp932.h"
#include "rig/RigComponent.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/ViewTimers.h"
#include "view/ui/QtEntryPickers.h"
#include "program/wiring/AppearanceWiring.h"
#include "program/wiring/BandPlanWiring.h"
#include "program/wiring/EntryWiring.h"
#include "program/wiring/RigWiring.h"
#include "program/wiring/ScoringWiring.h"
#include "program/wiring/VoiceWiring.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

namespace {

// The entry form as the call copy bar uses it.
class ViewCopyBarHost : public ICopyBarHost {
 public:
  ViewCopyBarHost(ProgramParts& p, VoiceWiring& voice, IEntityLookup& entities)
      : p_(p), voice_(voice), entities_(entities) {}
  std::string CallBoxText() override { return p_.view ? p_.view->BoxText(kCtlCallBox) : std::string(); }
  void SetCallBox(const std::string& call) override {
    if (p_.view) p_.view->SetBoxText(kCtlCallBox, call);
  }
  void ResetNumberBox() override {
    if (p_.view) p_.view->ResetNumberBox();
  }
  void FocusCallBox() override {
    if (p_.view) p_.view->FocusCallBox();
  }
  bool EntryModeIsCw() override { return p_.view && p_.view->State().mode == kModeCW; }
  // A speed of zero or below leaves the keyer as it is, so a spot without a usable speed changes
  // nothing.
  void SetCwSpeed(int wpm) override {
    if (wpm > 0) voice_.Voice().Keyer().SetCwSpeed(wpm);
  }
  // The lookup's own result is not looked at; the prefix it writes into info decides, and it must
  // be exactly "JA".
  bool IsJaCall(const std::string& call) override {
    EntityInfo info;
    entities_.LookupEntity(call, 0, info);
    return info.prefix == "JA";
  }

 private:
  ProgramParts& p_;
  VoiceWiring& voice_;
  IEntityLookup& entities_;
};

// What a click in a band map does in the program.
class ViewBandMapClickHost : public IBandMapClickHost {
 public:
  ViewBandMapClickHost(ProgramParts& p, VoiceWiring& voice, RigWiring& rig) : p_(p), voice_(voice), rig_(rig) {}
  // Sending can come from several sources, so each is stopped in turn: the running operation, the
  // keyer's voice message and the rig's voice memory. The CQ repeat timer goes too, as otherwise
  // it could start the next CQ after the operator has clicked away.
  void StopSending() override {
    if (p_.view) p_.view->Running().OnAbortSending();
    voice_.Voice().Keyer().StopVoiceMessage();
    rig_.ViewRig().PlayRigVoiceMemory(-1);
    p_.timers.KillTimer(kTimerCqRepeat);
  }
  void QsyRig(const std::string& mhz) override { rig_.ViewRig().QsyRig(mhz, "", 0); }
  void FocusCallBox() override {
    if (p_.view) p_.view->FocusCallBox();
  }
  // Hands the spot over field by field to the frequency list, which carries out the take; nothing
  // is set in the entry form here.
  void TakeBandMapSpot(const BandMapSpot& spot) override {
    rig_.List().TakeBandMapSpot(spot.rig, spot.mode, spot.frequency, spot.antenna, spot.call, spot.exchange);
  }
  bool EntryModeIsCw() override { return p_.view && p_.view->State().mode == kModeCW; }
  void SetCwSpeed(int wpm) override {
    if (wpm > 0) voice_.Voice().Keyer().SetCwSpeed(wpm);
  }

 private:
  ProgramParts& p_;
  VoiceWiring& voice_;
  RigWiring& rig_;
};

// Turns MHz into kHz text with one decimal: 7.0125 becomes "7012.5" and 14.025 becomes "14025.0".
std::string SpotFrequencyText(double mhz) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", mhz * 1000.0);
  return text;
}

}  // namespace

int BandMapOfCommand(int command) {
  if (command == kCmdBandMapMain) return 0;
  // The sub commands are stored from index 0 while the sub maps count from 1, so the command at
  // kCmdBandMapSub[0] gives map 1 and the one at kCmdBandMapSub[4] gives map 5.
  for (int n = 1; n < kBandMapCount; ++n)
    if (kCmdBandMapSub[n - 1] == command) return n;
  return -1;
}


// The view and the child factory must exist, since WireWindows and WireCopyBar use them without a
// check. The order of the body matters too: maps_ has to exist before the reply target, the events
// and the windows refer to it, and bar_ before its settings are read.
BandMapWiring::BandMapWiring(ProgramParts& parts, EntryWiring& entry, VoiceWiring& voice, BandPlanWiring& bandPlans,
                             AppearanceWiring& appearance, RigWiring& rig, ScoringWiring& scoring)
    : p_(parts),
      rig_(rig),
      scoring_(scoring),
      entry_(entry),
      voice_(voice),
      bandPlans_(bandPlans),
      appearance_(appearance) {
  p_.commands.AddAll(Commands(), "band maps", [this](int c) { return OnCommand(c); });
  BandMapWindowsLinks links;
  links.ini = &p_.ini;
  links.queue = &p_.queue;
  links.table = &rig_.List().Table();
  // Builds a fresh snapshot at each call from the view, the settings and the highlight list.
  // Without a view the entry band and mode keep their defaults.
  links.settings = [this] {
    BandMapViewSettings s;
    if (p_.view) {
      s.entryBand = p_.view->State().band;
      s.entryMode = p_.view->State().mode;
    }
    const ViewSettings& v = p_.settings;
    s.decimalKhz = v.station.rigctl.BandMapVFOdecimalkHz;
    s.boldCallMode = v.cluster.bandMap.BoldCallMode == 1;
    const HighlightCallList& highlights = rig_.List().Highlights();
    s.boldCallMode = highlights.enabled;
    s.highlighted = highlights.Calls();
    s.ownCall = v.entry.myLoc.CALL;
    s.freshnessOn = v.cluster.bandMap.Freshness == 1;
    s.listOpen = p_.windows && p_.windows->HasWindow(ChildWindowId::kFreqList);
    // Either setting alone is enough to keep the remarks; the window's tip uses the same pair for
    // showRemark.
    s.keepRemarks = v.cluster.telnetSetting.REMSET == 1 || v.cluster.telnetSetting.Reporter == 1;
    return s;
  };
  links.show18 = [this] { return p_.view && p_.view->Settings().band18MHz == 1; };
  links.atVfoSpot = [this](const BandMapSpot& spot) {
    // This link is made before WireCopyBar creates the bar, so a spot reported in between is
    // dropped.
    if (!bar_) return;
    // The bar holds its own copy of the settings, so they are read again before the spot is shown;
    // otherwise it could act on switches that have since changed.
    ReadCopyBarSettings();
    bar_->ShowCallInCopyBar(spot.call, spot.dupe != 0, SpotFrequencyText(spot.frequency), spot.remark, spot.frequency);
  };
  // Loaded before the maps are created and attached, so that the settings link above finds the
  // highlighted calls already in place.
  rig_.List().Highlights().Load(p_.ini);
  maps_ = std::make_shared<BandMapWindows>(std::move(links));
  maps_->Attach();
  // The reply target is given a plain pointer and no ownership, which is why the destructor sets
  // it back to null.
  rig_.ReplyTarget().SetBandMaps(maps_.get());
  WireCopyBar();
  // Created before WireWindows, whose window creator passes this host's address to each window.
  clickHost_ = std::make_unique<ViewBandMapClickHost>(p_, voice_, rig_);
  WirePopup();
  WireWindows();
  WireMenu();
  // What the rig settings, the frequency list, the spots and the colours ask of the band maps.
  p_.events.bandMapsChanged.Subscribe([this](int n) { maps_->RefreshBandMaps(n); }, this);
  p_.events.bandMapRangesReload.Subscribe([this] { maps_->ReloadBandMapRanges(); }, this);
  p_.events.rigFrequencyMoved.Subscribe([this](double mhz) { maps_->RigFrequencyChanged(mhz); }, this);
  p_.events.bandMapColoursChanged.Subscribe([this] { ReloadColours(); }, this);
  // This event asks a question and wants a result, so it takes an answer instead of a subscriber;
  // the spot intake uses it to learn a map's limits.
  p_.events.bandMapRange.Answer([this](int n, double& low, double& high) { return maps_->Range(n, low, high); });
}

// Fills popupLinks_, which the windows' popupCommand callback passes on when a menu entry is
// chosen. The links test p_.view when they run, not here.
void BandMapWiring::WirePopup() {
  BandMapPopupLinks& l = popupLinks_;
  // Commands that open a modal window or re-create windows run once the menu has returned.
  const auto later = [this](std::function<void()> f) {
    // The function is copied into the timer's callback, so it outlives this call. The frame is the
    // timer's context object: if it is destroyed first, Qt drops the call.
    return [this, f] { QTimer::singleShot(0, p_.FrameWidget(), f); };
  };
  l.addMyFreqMarker = [this] {
    rig_.ViewRig().AddRigFreqToFreqList("My Freq", 0, "");
    rig_.List().RefreshBandMaps();
  };
  l.addPresets = [this] { rig_.ViewRig().AddPresetsToFreqList(); };
  l.loadJaPlan = [this] {
    bandPlans_.Plans().LoadJaBandPlan();
  };
  l.loadDxPlan = [this] {
    bandPlans_.Plans().LoadDxBandPlan();
  };
  l.loadOtherPlan = later([this] { LoadOtherBandPlan(); });
  l.editBandRange = [this](const BandMapWindow& w) {
    // Index and serial are copied because the window reference belongs to the menu's call and may
    // no longer be valid when the timer fires. The edit function gets both to find its window
    // again.
    const int n = w.index, serial = w.serial;
    QTimer::singleShot(0, p_.FrameWidget(), [this, n, serial] {
      const bool show18 = p_.view && p_.view->Settings().band18MHz == 1;
      EditBandMapBandRange(
          *maps_, n, serial, show18,
          [this](BandRangeRows& rows) { return CDlgBandMapFset::Run(rows, p_.FrameWidget()); },
          [this](const std::string& text) { p_.box.Show(text, "Quelbrix", MB_OK | MB_ICONEXCLAMATION); });
    });
  };
  // Deferred like the band range edit, with index and serial in place of the reference, but
  // without the 18 MHz switch.
  l.editWideRange = [this](const BandMapWindow& w) {
    const int n = w.index, serial = w.serial;
    QTimer::singleShot(0, p_.FrameWidget(), [this, n, serial] {
      EditBandMapWideRange(
          *maps_, n, serial, [this](BandRangeRows& rows) { return CDlgBandMapFset::Run(rows, p_.FrameWidget()); },
          [this](const std::string& text) { p_.box.Show(text, "Quelbrix", MB_OK | MB_ICONEXCLAMATION); });
    });
  };
  l.editAllBands = later([this] {
    // The model needs the view's current contest, so without a view no dialog opens.
    if (!p_.view) return;
    BandPlans& plans = bandPlans_.Plans();
    BandPlanDialogModel model(plans, p_.view->State().contest);
    CDlgBandmapFSetAll dialog(model, p_.dialog, plans.Folder(), p_.FrameWidget());
    dialog.exec();
  });
  l.font = [this](bool main) {
    QTimer::singleShot(0, p_.FrameWidget(), [this, main] {
      appearance_.OnFontCommand(main ? kCmdFontBandMapMain : kCmdFontBandMapSub);
    });
  };
  l.colours = later([this] {
    appearance_.OnColorSettings();
  });
  l.restartRig1 = [this] { rig_.ViewRig().RestartRig1Transceive(); };
  l.restartRig2 = [this] { rig_.ViewRig().RestartRig2Transceive(); };
  l.rigSettings = later([this] { rig_.OnRigSettings(); });
  l.highlightSettings = later([this] {
    HighlightCallList& list = rig_.List().Highlights();
    CDlgBandMapCallSet dialog(list, p_.FrameWidget());
    // Cancelling returns before Apply, so the list, the settings file and the windows stay as they
    // were.
    if (dialog.exec() != QDialog::Accepted) return;
    dialog.Apply(list, p_.ini);
    // The program's settings hold their own copy of the switch, which must follow the list or the
    // two would disagree until the next load.
    p_.settings.cluster.bandMap.BoldCallMode = list.enabled ? 1 : 0;
    maps_->RefreshBandMaps(-1);
  });
  l.setDecimalKhz = [this](int v) {
    // Both places are needed: the running copy is what the windows' settings link reads next, and
    // the file keeps the value for a later start.
    p_.settings.station.rigctl.BandMapVFOdecimalkHz = v;
    WriteIntSetting(p_.ini, "RIGCTL", "BandMapVFOdecimalkHz", v);
  };
  l.deleteCqFreq = [this] {
    // The frequency is held by the view and shown as a list entry, so both go. Zeroing the view's
    // value first means the list can't read the old one back through its cqFrequency link.
    if (p_.view) p_.view->Running().SetCqFrequency(0);
    rig_.List().DeleteCqFreqEntry();
  };
  l.showCopyBar = [this] {
    if (p_.windows) p_.windows->OnShowBandmapCallCopy();
  };
  l.cq2Marker = [this] {
    if (p_.view) p_.view->Sending().OnSendingCommand(bandmap_popup::kCq2Freq);
  };
  l.focusCallBox = [this] {
    if (p_.view) p_.view->FocusCallBox();
  };
  l.warn = [this](const std::string& text) { p_.box.Show(J(text), "Quelbrix", MB_OK | MB_ICONEXCLAMATION); };
  l.tx3Enable = [this] { return p_.settings.station.rigctl.TX3enable == 1; };
  l.tx4Enable = [this] { return p_.settings.station.rigctl.TX4enable == 1; };
  l.cq12Enable = [this] { return p_.settings.entry.currentData.CQ12enable == 1; };
}

// Asks for a file, loads it, and reloads the windows' ranges only after a successful load.
// Cancelling the dialog changes nothing.
void BandMapWiring::LoadOtherBandPlan() {
  BandPlans& plans = bandPlans_.Plans();
  FileDialogRequest r;
  r.save = false;
  r.title = J("読み込むBandmapの周波数ファイルを指定してください");
  r.filter = "Bandmap freqency data file(*.bmf)|*.bmf|All Files(*.*)|*.*|||";
  r.proposedName = "*.bmf";
  const std::string& current = plans.CurrentBandPlanPath();
  const std::size_t slash = current.find_last_of("/\\");
  // The dialog opens where the current plan lies, whichever slash its path uses:
  // "D:/plans/test.bmf" gives "D:/plans". A path without a slash falls back to the plans' own
  // folder.
  r.initialFolder = slash == std::string::npos ? plans.Folder() : current.substr(0, slash);
  const std::optional<std::string> path = p_.dialog.Ask(r);
  if (!path) return;
  // A path longer than 260 bytes counts as a failed load and is not tried. Result 0 shows the
  // message, 1 goes on to the reload, and any other result ends quietly.
  const int loaded = path->size() > 260 ? 0 : plans.LoadChosenPlan(*path);
  if (loaded == 0)
    p_.box.Show(J("指定したbandmapファイルを開くことができませんでした"), "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
  if (loaded != 1) return;
  plans.ReloadBandMapRanges();
}

// Needs bar_ to exist. Each switch is on only when its stored value is exactly 1, so 0 and 2 both
// read as off.
void BandMapWiring::ReadCopyBarSettings() {
  const ViewSettings& v = p_.settings;
  CopyBarSettings& s = bar_->Settings();
  s.autoCall = v.station.rigctl.AUTOCALL == 1;
  s.autoCallNoJa = v.station.rigctl.AUTOCALL_NOJA == 1;
  s.remSet = v.cluster.telnetSetting.REMSET == 1;
  s.cwWpmSet = v.cluster.telnetSetting.CW_WPMSET == 1;
  s.sendEnterSpDelRst = v.entry.currentData.SendEnterSPdelRST == 1;
}

// The host comes first because the bar is constructed on a reference to it. The list gets a plain
// pointer, while the window created later shares ownership of the bar.
void BandMapWiring::WireCopyBar() {
  barHost_ = std::make_unique<ViewCopyBarHost>(p_, voice_, scoring_.Entities());
  bar_ = std::make_shared<CopyBar>(*barHost_);
  ReadCopyBarSettings();
  rig_.List().SetCopyBar(bar_.get());
  p_.childFactory->SetCreator(ChildWindowId::kBandmapCall, [this](const ChildWindowRequest&) -> QWidget* {
    CopyBarWindowLinks l;
    l.ini = &p_.ini;
    // Without a view the scale is 1.0, so sizes stay unscaled.
    l.screenScaleX = [this] { return p_.view ? p_.view->Layout().DisplayScaleX() : 1.0; };
    l.screenScaleY = [this] { return p_.view ? p_.view->Layout().DisplayScaleY() : 1.0; };
    l.newMultiColour = [this] { return p_.settings.colours.qsoWinColor.NewMulti; };
    l.systemColours = [this] { return p_.settings.colours.qsoWinColor.System != 0; };
    l.dialogColour = [this] { return p_.settings.colours.qsoWinColor.Dialog; };
    l.stopAllSending = [this] {
      if (p_.view) p_.view->Sending().StopAllSending();
    };
    l.refocus = [this] {
      if (p_.view) p_.view->RefocusCurrentBox();
    };
    l.focusCallBox = [this] {
      if (p_.view) p_.view->FocusCallBox();
    };
    // Brings the bar up to date just before its window is built, as settings may have changed
    // since the wiring.
    ReadCopyBarSettings();
    return new CDlgBandmapCallCopy(p_.windows, bar_, std::move(l));
  });
  entry_.ChildHost().SetAutoCallOnHook([this] {
    // Automatic call is held in the program's settings, in the view's settings and in the bar. The
    // first two are set here, and the bar then copies the first; nothing is written to the
    // settings file.
    p_.settings.station.rigctl.AUTOCALL = 1;
    if (p_.view) p_.view->Settings().autoCall = 1;
    ReadCopyBarSettings();
  });
}

// Undoes the constructor's connections. Windows may still be waiting for deletion and share maps_,
// so callbacks that capture this object must be gone before its members are.
BandMapWiring::~BandMapWiring() {
  *linksAlive_ = false;  // windows still waiting for their deletion take no more input
  // The object's address is the key given at Subscribe, so Leave(this) removes just this object's
  // subscription from each event.
  p_.events.bandMapsChanged.Leave(this);
  p_.events.bandMapRangesReload.Leave(this);
  p_.events.rigFrequencyMoved.Leave(this);
  p_.events.bandMapColoursChanged.Leave(this);
  p_.events.bandMapRange.Answer(nullptr);
  rig_.List().SetCopyBar(nullptr);
  if (p_.childFactory) p_.childFactory->SetCreator(ChildWindowId::kBandmapCall, nullptr);
  entry_.ChildHost().SetAutoCallOnHook({});
  // With the handler gone, messages for the band maps' queue window no longer reach the maps.
  p_.queue.SetHandler(kBandMapQueueWindow, nullptr);
  rig_.ReplyTarget().SetBandMaps(nullptr);
  if (p_.view) p_.view->Sending().SetBandMap0Links({});
  if (p_.childFactory) p_.childFactory->SetCreator(ChildWindowId::kBandMap, nullptr);
  // Windows deleted later only let go of their state.
  maps_->SetLinks({});
}

void BandMapWiring::WireWindows() {
  // The creator captures this shared copy, and each window receives it, so the maps' state lives
  // as long as the last holder.
  std::shared_ptr<BandMapWindows> maps = maps_;
  p_.childFactory->SetCreator(ChildWindowId::kBandMap, [this, maps](const ChildWindowRequest& request) -> QWidget* {
    BandMapWindowLinks l;
    l.ini = &p_.ini;
    l.windows = p_.windows;
    l.screenScaleX = [this] { return p_.view ? p_.view->Layout().DisplayScaleX() : 1.0; };
    l.screenScaleY = [this] { return p_.view ? p_.view->Layout().DisplayScaleY() : 1.0; };
    l.systemColours = [this] { return p_.settings.colours.qsoWinColor.System != 0; };
    l.dialogColour = [this] { return p_.settings.colours.qsoWinColor.Dialog; };
    // The click host is owned by this object, so the window gets an address that ends with it.
    // linksAlive on the next line is a shared flag that the window can still read afterwards, and
    // it then says false.
    l.clickHost = clickHost_.get();
    l.linksAlive = linksAlive_;
    l.clickOptions = [this] {
      BandMapClickOptions o;
      o.remSet = p_.settings.cluster.telnetSetting.REMSET == 1;
      o.cwWpmSet = p_.settings.cluster.telnetSetting.CW_WPMSET == 1;
      return o;
    };
    l.cancel = [this] {
      if (p_.view) p_.view->OnCancelButton();
    };
    l.refocus = [this] {
      if (p_.view) p_.view->RefocusCurrentBox();
    };
    l.tipOptions = [this] {
      BandMapTipOptions o;
      o.showMultiplier = p_.settings.entry.currentData.QsoWindowMulFlag == 1;
      o.showRemark = p_.settings.cluster.telnetSetting.REMSET == 1 || p_.settings.cluster.telnetSetting.Reporter == 1;
      return o;
    };
    l.popupInput = [this] {
      BandMapPopupInput in;
      in.decimalKhz = p_.settings.station.rigctl.BandMapVFOdecimalkHz;
      in.tx3Enable = p_.settings.station.rigctl.TX3enable == 1;
      in.tx4Enable = p_.settings.station.rigctl.TX4enable == 1;
      in.cq12Enable = p_.settings.entry.currentData.CQ12enable == 1;
      return in;
    };
    l.rememberSpot = [this](int row) {
      // The spot is taken out of the table when the right click happens and is later handed to the
      // command, so the command doesn't depend on the row number still meaning the same spot.
      RightClickSpot spot = RememberRightClickSpot(rig_.List().Table(), row);
      return spot;
    };
    l.popupCommand = [this](BandMapWindow& w, const RightClickSpot& spot, int command) {
      RunBandMapPopupCommand(rig_.List(), *maps_, w, spot, command, popupLinks_);
    };
    l.pickBand = [this](QWidget*, int band) {
      // Without pickers the result is -1, which is no choice of band; the mode picker below does
      // the same.
      return p_.pickers ? PickerBandOfResult(p_.pickers->RunBandPicker(band)) : -1;
    };
    l.pickMode = [this](QWidget*, int mode) {
      return p_.pickers ? PickerModeOfResult(p_.pickers->RunModePicker(mode)) : -1;
    };
    l.focusCallBox = [this] {
      if (p_.view) p_.view->FocusCallBox();
    };
    auto* window = new CDlgBandMap(maps, request.number, std::move(l));
    // Number 0 is the main map. main_ is a QPointer, so it turns null by itself when the window is
    // deleted, and the links below then report that no window exists.
    if (request.number == 0) main_ = window;
    return window;
  });
  BandMap0Links l;
  l.exists = [this] { return !main_.isNull(); };
  l.visible = [this] { return main_ && main_->isVisible(); };
  l.focus = [this] {
    if (!main_) return;
    main_->activateWindow();
    main_->setFocus();
  };
  // The view is used without a check, so it must exist before this method runs.
  p_.view->Sending().SetBandMap0Links(std::move(l));
}

void BandMapWiring::WireMenu() {
  if (!p_.frame) return;
  QAction* first = p_.frame->MenuAction(kCmdBandMapSub[0]);
  // The menu is found through the parent of the first sub map's action. If that parent is no
  // QMenu, the texts are set just once.
  auto* menu = first ? qobject_cast<QMenu*>(first->parent()) : nullptr;
  // The labels depend on the settings file and on the 18 MHz switch, both of which can change
  // while the program runs, so they are rebuilt each time the menu is about to show.
  const auto texts = [this] {
    const bool show18 = p_.view && p_.view->Settings().band18MHz == 1;
    for (int n = 1; n < kBandMapCount; ++n) {
      if (QAction* a = p_.frame->MenuAction(kCmdBandMapSub[n - 1])) a->setText(FromCp932(BandMapMenuText(p_.ini, n, show18)));
    }
  };
  texts();
  if (menu) QObject::connect(menu, &QMenu::aboutToShow, menu, texts);
}

// The list is built at the first call and kept in a static, so the returned span stays valid for
// later callers.
std::span<const int> BandMapWiring::Commands() {
  static const std::vector<int> kCommands = [] {
    std::vector<int> ids{kCmdBandMapMain};
    // Takes kBandMapCount - 1 sub commands, because the main map has its own command: with 16 maps
    // that makes 15.
    ids.insert(ids.end(), std::begin(kCmdBandMapSub), std::begin(kCmdBandMapSub) + (kBandMapCount - 1));
    ids.insert(ids.end(), {kCmdShowCallCopyBar, kCmdBandMapReset, kCmdCallCopyBarReset});
    return ids;
  }();
  return kCommands;
}

// Returns true for a recognised command even when there are no child windows to act on, so the
// caller doesn't treat it as unknown.
bool BandMapWiring::OnCommand(int command) {
  if (const int n = BandMapOfCommand(command); n >= 0) {
    if (p_.windows) p_.windows->OpenBandMapWindow(n);
    return true;
  }
  if (command == kCmdShowCallCopyBar) {
    if (p_.windows) p_.windows->OnShowBandmapCallCopy();
    return true;
  }
  if (command == kCmdBandMapReset || command == kCmdCallCopyBarReset) {
    if (p_.windows) p_.windows->ResetPosition(command);
    return true;
  }
  return false;
}

void BandMapWiring::ReloadColours() {
  for (int n = 0; n < kBandMapCount; ++n) {
    if (BandMapWindow* w = maps_->Window(n)) {
      // The window text colour is put aside and restored, so that this reload leaves it unchanged
      // while the map's other colours are read again.
      const ColorRef text = w->colours.windowText;
      maps_->LoadColors(*w);
      w->colours.windowText = text;
      maps_->RefreshBandMaps(n);
    }
  }
}

}  // namespace qbx
