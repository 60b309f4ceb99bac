// The links of the station, cluster, band-map, network, tool and small windows' parts: each
// set as its component or window holds it now, and for the commands that build their links as
// they run, the links the wiring hands them.
#include <QApplication>
#include <QWidget>
#include <memory>

#include "cluster/BandMapPopup.h"
#include "cluster/BandMapWindows.h"
#include "cluster/FreqListComponent.h"
#include "cluster/FreqListPopup.h"
#include "cluster/SkimmerScan.h"
#include "cluster/SpotIntake.h"
#include "cluster/ui/DlgBandMap.h"
#include "cluster/ui/DlgBandmapCallCopy.h"
#include "cluster/ui/DlgQsoWindow.h"
#include "cluster/ui/DlgTelnetMain.h"
#include "cluster/ui/DlgSkimmerSet.h"
#include "dupe/CtyDatCommands.h"
#include "dupe/GridLocatorStore.h"
#include "dupe/PartialCheck.h"
#include "dupe/PartialWindowModel.h"
#include "dupe/SubDupeWindowModel.h"
#include "dupe/ui/DlgPart.h"
#include "dupe/ui/DlgSubDupe.h"
#include "logio/LogIO.h"
#include "logio/WsjtxImport.h"
#include "net/NetworkComponent.h"
#include "net/SubOpRoles.h"
#include "net/ui/DlgSubOPclient.h"
#include "net/ui/DlgSubOPmainCallRST.h"
#include "net/ui/DlgSubOPserver.h"
#include "rig/RigComponent.h"
#include "rig/RigControl.h"
#include "rig/RigLink.h"
#include "rig/ui/DlgFset.h"
#include "rig/ui/DlgRigBandSel.h"
#include "rig/ui/DlgRigCommand.h"
#include "settings/location/OwnLocation.h"
#include "station/AntennaServerLinks.h"
#include "station/AntennaSwitches.h"
#include "station/RigOutKeyLine.h"
#include "station/RigSelectLines.h"
#include "station/So2rConsole.h"
#include "station/StationRigSelect.h"
#include "station/ui/DlgAntManualSw.h"
#include "station/ui/DlgSo2r.h"
#include "station/ui/SmeterMeters.h"
#include "tools/TenMinuteRuleCheck.h"
#include "tools/ui/Dlg10mTimer.h"
#include "tools/ui/DlgEndTimer.h"
#include "tools/ui/DlgGraph.h"
#include "tools/ui/DlgAnalysis.h"
#include "view/GridLocatorCommands.h"
#include "view/PartialCheckView.h"
#include "view/SubOpViewLinks.h"
#include "program/wiring/BandMapWiring.h"
#include "program/wiring/DupeWiring.h"
#include "program/wiring/LogIoWiring.h"
#include "program/wiring/NetWiring.h"
#include "program/wiring/ProgramLinkAudit.h"
#include "program/wiring/ProgramLinks.h"
#include "program/ProgramWiring.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/RigWiring.h"
#include "program/wiring/SmeterWiring.h"
#include "program/wiring/StartupWiring.h"
#include "program/wiring/StationConsoleWiring.h"
#include "program/wiring/StationGeoWiring.h"
#include "program/wiring/TelnetWiring.h"
#include "program/wiring/TimerWiring.h"
#include "program/wiring/WsjtxWiring.h"

namespace qbx {

// ---- the link sets, member by member ----

QBX_LINK_FIELDS(AntennaServerLinks::Links, showStatus);
// A macro cannot look inside a struct, so these sets consist of just the names written out here. A
// link added to one of the structs stays unknown to its list until its name is added to the
// matching line as well.
QBX_LINK_FIELDS(AntennaSwitches::Links, rigControlOn, activeRig, currentBand);
QBX_LINK_FIELDS(AntennaWindowLinks, switches, rigControlOn, rigCaption, highlight, font, askName, refocusEntry, ini);
QBX_LINK_FIELDS(BandMapPopupLinks, addMyFreqMarker, addPresets, loadJaPlan, loadDxPlan, loadOtherPlan, editBandRange,
                editWideRange, editAllBands, font, colours, restartRig1, restartRig2, highlightSettings, rigSettings,
                setDecimalKhz, deleteCqFreq, showCopyBar, cq2Marker, focusCallBox, warn, tx3Enable, tx4Enable,
                cq12Enable);
QBX_LINK_FIELDS(BandMapWindowLinks, ini, windows, screenScaleX, screenScaleY, systemColours, dialogColour, refocus,
                clickHost, clickOptions, cancel, tipOptions, popupInput, rememberSpot, popupCommand, pickBand,
                pickMode, focusCallBox, linksAlive);
QBX_LINK_FIELDS(BandMapWindowsLinks, ini, queue, table, settings, show18, atVfoSpot);
QBX_LINK_FIELDS(CopyBarWindowLinks, ini, screenScaleX, screenScaleY, newMultiColour, systemColours, dialogColour,
                stopAllSending, refocus, focusCallBox);
QBX_LINK_FIELDS(CtyDatCommandLinks, inPartialCheck, focusCallBox);
QBX_LINK_FIELDS(EndTimerWindowLinks, ini, clock, cqRepeat, voiceExtraTenths, setEndTime, fontCommand, colours,
                background, scaleY);
QBX_LINK_FIELDS(FreqListPopupLinks, addMyFreqMarker, font, colours, addPresets, restartRig1, restartRig2,
                rigSettings);
QBX_LINK_FIELDS(QsoWindowServices, ini, scaleY, postTake, postRowCall, popup, rigCaption, enter, escape, f3,
                remarkJarl, partialRow, presetFrequency);
QBX_LINK_FIELDS(TelnetWindowServices, ini, box, scaleY, scanColour, lineClicked, chooseNode, limitBandMode,
                modeDecision, settings, focusEntry, forceSpot, fontCommand, scanRunning, setScan, oneBandScanCount,
                later);
QBX_LINK_FIELDS(BandSelectServices, ini, selectBandButton, runPresetDialog, runDisplayDialog, reopen, show18);
QBX_LINK_FIELDS(AnalysisWindowServices, host, files, box, warningBeep, font, fontCommand, freqDialog, gone);
QBX_LINK_FIELDS(PresetDialogServices, ini, tables, files, box, beep, show18);
QBX_LINK_FIELDS(RigCommandDialogServices, ini, box, rig, activeRig, rigControlOn);
QBX_LINK_FIELDS(GraphWindowLinks, ini, box, programFolder, log, contest, excluded, limitFlag, caption, contestName,
                fontCommand, colourCommand, background, askTitle, scaleY);
QBX_LINK_FIELDS(GridLocatorLinks, qrzcom, rotator, sendLookupText, sendBearing);
QBX_LINK_FIELDS(LocationDialogLinks, entityName, lookupCall, gridProblem, beep);
// runDialog is one of the listed names, so the audit looks at whether it is set. That is why
// WatchStationLinks below makes a LocationDialogLogic just to ask for this set.
QBX_LINK_FIELDS(MyLocationLinks, runDialog, scoreWindowOpen, viewPoints, resetLocationCheck, contest,
                setSentNumberAllBands, setOwnLocator, refreshBandMaps);
QBX_LINK_FIELDS(PartialPopupLinks, viewCommand, state, setQsoOnly, setDispSimilar, setDispSimilarQso, setHeader,
                search, font, colours);
QBX_LINK_FIELDS(PartialWindowLinks, ini, windows, closed, checkCall, refocus, fontScale, popup);
QBX_LINK_FIELDS(RigOutKeyLine::Links, port, rigControlOn, repaint);
QBX_LINK_FIELDS(RigSelectLines::Links, rigControlOn, cwRigChanged, altCqTransmitting);
QBX_LINK_FIELDS(SkimmerDialogLinks, ini, antennaOption, updateSameBandLine, connectServer, storeServer, sendText,
                warn, selectedColour, runAntennaDialog);
QBX_LINK_FIELDS(SkimmerScanLinks, ini, ports, clock, sendTelnetText, hasWindow, connected, hasSocket, operatingBand,
                activeRig, warn, connectAntSw, sendAntSw, antSwConnected, bandFilterEnabled, bandFilterChoice,
                sendMainTelnetMacro);
QBX_LINK_FIELDS(SmeterLinks, rigctl, activeRig, rigControlOn, needleColour, font);
QBX_LINK_FIELDS(So2rConsole::Links, activeRig, rigCaption, selectRig, cycleActiveRig, entryBand, entryMode,
                notifyBandModeChange, runMode, endRunMode, rebuildTitle, setEntryCall, stopCqRepeat, focusNumberBox,
                focusEntryCall, skipNoTx, cqCount, cqIntervalTenths, storeCqCount, storeCqIntervalTenths, focusOnCq);
QBX_LINK_FIELDS(So2rWindowLinks, colour, dispFont, dupeFont, bandText, modeText, pickBand, pickMode, countdown,
                runModeCw, rigControlOn, toggleRunMode, stopAllSending, selectedPartialCall, fillPartial, partialRow,
                cancelKey, storeClientSize, warn);
QBX_LINK_FIELDS(SpotIntakeLinks, settings, entities, listOpen, workedBefore, noReportContest, addSpot, bandMapRange,
                refreshBandMap);
QBX_LINK_FIELDS(StationRigSelect::Links, stopTx, winKeyerSelectOutput, ctsWatch, rigCom, rigPort, startTimer);
QBX_LINK_FIELDS(SubDupeLinks, findWorkedBefore, jMode, beepMode, beep);
QBX_LINK_FIELDS(SubDupeWindowLinks, ini, ref, windows, check, focusEntryCall, copyToEntryCall, pickBand, pickMode,
                bandText, toggleRts, cycleRig, rigOn, dupeColour, bandModeColour, screenScale);
QBX_LINK_FIELDS(SubOpCallBarLinks, ini, screenScaleX, screenScaleY, barCall, barMyRst, setBarCall, setBarMyRst,
                phoneMode, setCallBox, setRcvdBox, focusCallBox, focusNumberBox, stopAllSending, refocus);
QBX_LINK_FIELDS(SubOpClientWindowLinks, ini, windows, roles, network, fontChooser, dialogs, box, clock, folder,
                receive, clearReceive, connected, phoneMode, screenScaleY, systemColours, dialogColour, partialOpen,
                fillPartial, selectedPartialCall, prevPartial, nextPartial);
QBX_LINK_FIELDS(SubOpRoles::Links, initSubOp, openWindow, focusCallBox);
QBX_LINK_FIELDS(SubOpServerWindowLinks, ini, windows, roles, network, fontChooser, chat, clearChat, screenScaleY,
                takeCall, focusCallBox, bar);
QBX_LINK_FIELDS(SubOpViewLinks::Hooks, mainWindowOpen, subWindowOpen, computerName, changed);
QBX_LINK_FIELDS(TenMinuteCheckLinks, log, gate, logEdited, rerunInitialUpdate, showLastRow);
QBX_LINK_FIELDS(TenMinuteWindowLinks, ini, reading, rule, warn, clear, fontCommand, background, scaleY);
// These are the four members of UdpLinks in ProgramLinks.h. ProgramLinks tests each before calling
// it and does nothing when it is empty, so an unset one shows no failure at the call itself.
QBX_LINK_FIELDS(ProgramLinks::UdpLinks, initOutput, closeOutput, openWsjtx, closeWsjtx);
// The six members of ViewRefreshLinks in ProgramLinks.h. They run through ProgramLinks::Call,
// which passes over an empty function silently, so a link that was never set would otherwise only
// show as a step that does not happen.
QBX_LINK_FIELDS(ProgramLinks::ViewRefreshLinks, clearRunSequence, resetCqRepeat, updateSpotWorkedStatus, rebuildFreqList,
                repaintScoreWindow, repaintEntryStateWindows);
QBX_LINK_FIELDS(WsjtxAutoLinks, storeSettings, startPoll, openSocket, closeSocket, setButtonOn);

namespace {

// The first window of its kind on screen (null when none is open; a window hidden or waiting
// for its deletion is not the program's now).
template <class W>
W* OpenWindow() {
  // allWidgets() also returns child widgets and hidden ones, in no promised order, so both the
  // cast and isVisible() are needed. With two visible windows of class W either one may be
  // returned. The cast also accepts a class derived from W.
  for (QWidget* w : QApplication::allWidgets())
    if (auto* window = dynamic_cast<W*>(w); window && w->isVisible()) return window;
  // WatchWindow and WatchWindowServices hand this null on to the audit in place of a set's
  // address, so a closed window is an ordinary case there.
  return nullptr;
}

// A window's links while one is open.
template <class W, class T>
void WatchWindow(LinkAudit& audit, const char* set) {
  // The lambda captures nothing and looks the window up again whenever the audit reads the set. No
  // window pointer is kept between reads, so the window may be closed, deleted and opened anew in
  // the meantime.
  audit.Watch<T>(set, []() -> const T* {
    const W* window = OpenWindow<W>();
    // Taking the address compiles only because Links() returns a reference. The pointer leads into
    // the window's own data, so it must be used before control returns to anything that could
    // delete the window.
    return window ? &window->Links() : nullptr;
  });
}

// The twin of WatchWindow for window classes whose accessor is called Services(). Neither W nor T
// can be deduced from the arguments, so callers name both, the window class first.
template <class W, class T>
void WatchWindowServices(LinkAudit& audit, const char* set) {
  audit.Watch<T>(set, []() -> const T* {
    const W* window = OpenWindow<W>();
    return window ? &window->Services() : nullptr;
  });
}

// Links a command builds as it runs: the links the wiring builds now, held for the audit.
template <class T>
void WatchBuilt(LinkAudit& audit, const char* set, std::function<T()> build) {
  // The watch outlives this function, so the set it points to has to live on the heap. Copies of
  // the lambda share the one object. T must be default-constructible and assignable, as it starts
  // empty and is overwritten at each read.
  auto held = std::make_shared<T>();
  // build is a parameter that ends with this function, so it is moved into the lambda. The lambda
  // needs no mutable: the captured shared_ptr stays unchanged and only the object it points to is
  // assigned.
  audit.Watch<T>(set, [held, build = std::move(build)] {
    *held = build();
    // Returning the address of build()'s own result would dangle, which is why it is stored first.
    // The next read of this set overwrites the same object, so a caller must not keep the pointer
    // to compare two reads.
    return held.get();
  });
}

}  // namespace

// ---- the program's sets ----

void WatchStationLinks(QuelbrixProgram& q, LinkAudit& audit) {
  // parts_ is dereferenced without a test, so it must exist before this call. The wirings below
  // are tested here, once: one that is still null registers nothing, and creating it later does
  // not add its sets. Call this after the wirings are built.
  ProgramParts& p = *q.parts_;
  // The lambdas keep this raw pointer, not ownership. The wiring must therefore stay alive for as
  // long as the audit may read its watches and checks, and the same holds for the other wirings
  // below.
  if (RigWiring* rig = q.rig_.get()) {
    // The accessor runs when the audit reads the set, not at registration. The antenna switches
    // are looked up through the wiring at that moment, so nothing about their links is fixed by
    // this line.
    audit.Watch<AntennaSwitches::Links>("AntennaSwitches::Links", [rig] { return &rig->Antennas().CurrentLinks(); });
    audit.Watch<RigSelectLines::Links>("RigSelectLines::Links", [rig] { return &rig->Lines().CurrentLinks(); });
    audit.Watch<StationRigSelect::Links>("StationRigSelect::Links", [rig] { return &rig->Station().CurrentLinks(); });
    audit.Watch<RigOutKeyLine::Links>("RigOutKeyLine::Links", [rig] { return &rig->KeyLine().CurrentLinks(); });
    audit.Watch<So2rConsole::Links>("So2rConsole::Links", [rig] { return &rig->So2r().CurrentLinks(); });
    audit.Watch<SpotIntakeLinks>("SpotIntakeLinks", [rig] { return &rig->List().Intake().Links(); });
    // The checks below capture r by reference and run after this function has returned. That works
    // because r is itself a reference: they reach the RigComponent, not a local variable, so the
    // component has to outlive the audit's use.
    RigComponent& r = rig->ViewRig();
    // Check reports a single named yes or no. It fits here because RigComponent is asked through
    // one Has function per source instead of handing out a struct of links that Watch could go
    // through.
    audit.Check("RigComponent", "transverterSource", [&r] { return r.HasTransverterSource(); });
    audit.Check("RigComponent", "rigKeyReader", [&r] { return r.HasRigKeyReader(); });
    audit.Check("RigComponent", "digitalModeSource", [&r] { return r.HasDigitalModeSource(); });
    audit.Check("RigComponent", "keyerElementSource", [&r] { return r.HasKeyerElementSource(); });
    audit.Check("RigComponent", "omniRigTypeSource", [&r] { return r.HasOmniRigTypeSource(); });
    audit.Check("RigComponent", "settingsFile", [&r] { return r.HasSettingsFile(); });
    // This link counts as set only when both halves are there. A rigctld object without an
    // endpoint gives false, and with no object the endpoint is not asked for at all.
    audit.Check("RigComponent", "rigctld", [&r] { return r.Rigctld() != nullptr && r.HasRigctldEndpoint(); });
    // PresetServices() runs again at each read of this set, so a side effect added to it would
    // also happen during an audit. The template argument is spelled out because T cannot be
    // deduced from a lambda passed as a std::function.
    WatchBuilt<PresetDialogServices>(audit, "PresetDialogServices", [rig] { return rig->PresetServices(); });
    WatchBuilt<RigCommandDialogServices>(audit, "RigCommandDialogServices", [rig] { return rig->RigCommandServices(); });
    audit.Check("RigControl", "omniRigStart", [rig] { return rig->Control().HasOmniRigStart(); });
    audit.Check("RigLink", "portLostHandler", [rig] { return rig->Link().HasPortLostHandler(); });
  }
  if (StationConsoleWiring* consoles = q.stationConsoles_.get()) {
    audit.Watch<AntennaServerLinks::Links>("AntennaServerLinks::Links",
                                           [consoles] { return &consoles->AntennaServer().CurrentLinks(); });
    // The label differs from the type name here, so this set is known to the audit as
    // So2rSubCheck. SubCheckLinks() already yields a pointer, hence no address is taken.
    audit.Watch<SubDupeLinks>("So2rSubCheck", [consoles] { return consoles->SubCheckLinks(); });
  }
  if (BandMapWiring* maps = q.bandMaps_.get()) {
    audit.Watch<BandMapWindowsLinks>("BandMapWindowsLinks", [maps] { return &maps->Maps().Links(); });
    // The popup's links are returned by reference from the wiring itself, so their address can be
    // handed over directly and no rebuilt copy is needed as with WatchBuilt.
    audit.Watch<BandMapPopupLinks>("BandMapPopupLinks", [maps] { return &maps->PopupLinks(); });
  }
  if (TelnetWiring* telnet = q.telnet_.get()) {
    audit.Watch<SkimmerScanLinks>("SkimmerScanLinks", [telnet] { return &telnet->Skimmer().Links(); });
    WatchBuilt<SkimmerDialogLinks>(audit, "SkimmerDialogLinks", [telnet] { return telnet->SkimmerDialogs(); });
  }
  if (DupeWiring* dupe = q.dupe_.get()) {
    audit.Watch<CtyDatCommandLinks>("CtyDatCommandLinks", [dupe] { return &dupe->CtyDat().Links(); });
    audit.Watch<GridLocatorLinks>("GridLocatorLinks", [dupe] { return &dupe->GridStore().Links(); });
    audit.Check("PartialCheck", "exactFoundListener", [dupe] { return dupe->Partial().HasExactFoundListener(); });
  }
  if (WsjtxWiring* wsjtx = q.wsjtx_.get())
    audit.Watch<WsjtxAutoLinks>("WsjtxAutoLinks", [wsjtx] { return &wsjtx->Input().AutoLinks(); });
  if (SmeterWiring* smeter = q.smeter_.get())
    audit.Watch<SmeterLinks>("SmeterLinks", [smeter] { return &smeter->Meters().Links(); });
  if (NetWiring* net = q.net_.get()) {
    audit.Check("NetworkComponent", "contactOutput", [net] { return net->Component().HasContactOutput(); });
    audit.Check("NetworkComponent", "later", [net] { return net->Component().HasLater(); });
    // Roles() is tested inside the lambda, at each read, unlike net_, which is tested once at
    // registration. Roles that come into being later are therefore picked up, and until then the
    // watch yields null.
    audit.Watch<SubOpRoles::Links>("SubOpRoles::Links", [net]() -> const SubOpRoles::Links* {
      return net->Roles() ? &net->Roles()->CurrentLinks() : nullptr;
    });
    audit.Watch<SubOpViewLinks::Hooks>("SubOpViewLinks::Hooks", [net]() -> const SubOpViewLinks::Hooks* {
      return net->Links() ? &net->Links()->CurrentHooks() : nullptr;
    });
  }
  if (q.startup_.get()) {
    StartupWiring* startup = q.startup_.get();
    audit.Watch<ProgramLinks::UdpLinks>("ProgramLinks::UdpLinks", [startup]() -> const ProgramLinks::UdpLinks* {
      // The pointer form of dynamic_cast gives null when the start-up holds another implementation
      // of its links. The watch then has no set to show, where a reference cast would throw.
      const auto* links = dynamic_cast<const ProgramLinks*>(&startup->Links());
      return links ? &links->CurrentUdpLinks() : nullptr;
    });
    audit.Watch<ProgramLinks::ViewRefreshLinks>(
        "ProgramLinks::ViewRefreshLinks", [startup]() -> const ProgramLinks::ViewRefreshLinks* {
          const auto* links = dynamic_cast<const ProgramLinks*>(&startup->Links());
          return links ? &links->CurrentViewRefresh() : nullptr;
        });
    // Adds one row, marked as not set, per operation name that ProgramLinks::Note collected. The
    // names sit in a std::set: if B is noted twice and A once, the rows are A, then B. An
    // operation not called so far does not appear, so no rows means only that none was reached
    // yet.
    audit.Walk([startup](std::vector<LinkState>& out) {
      if (const auto* links = dynamic_cast<const ProgramLinks*>(&startup->Links()))
        for (const std::string& operation : links->DefaultsReached()) out.push_back({"IViewStartupLinks", operation, false});
    });
  }
  if (TimerWiring* timers = q.timerWindows_.get())
    WatchBuilt<TenMinuteCheckLinks>(audit, "TenMinuteCheckLinks", [timers] { return timers->TenMinuteCheck(); });
  if (StationGeoWiring* geo = q.stationGeo_.get()) {
    WatchBuilt<LocationDialogLinks>(audit, "LocationDialogLinks", [geo] { return geo->LocationDialog(); });
    // The box's address is captured by value, so the lambda depends on the message box object
    // itself and not on the local p. That object must live as long as the watch.
    IMessageBox* box = &p.box;
    WatchBuilt<MyLocationLinks>(audit, "MyLocationLinks", [geo, box] {
      // logic ends when this lambda returns, while the links built with it stay in WatchBuilt's
      // held copy. Code that reads this set may test its members but must not call one that leads
      // back to logic.
      LocationDialogLogic logic(*box, geo->LocationDialog());
      return geo->MyLocation(logic);  // runDialog is only tested for being set, never run here
    });
  }

  // The windows' links, while they are open.
  WatchWindow<CDlgANTmanualSW, AntennaWindowLinks>(audit, "AntennaWindowLinks");
  // The window watches are registered without any test, since no window has to be open now. One
  // opened later is found at the next read, and one that is closed or hidden drops out again.
  WatchWindow<CDlgBandMap, BandMapWindowLinks>(audit, "BandMapWindowLinks");
  WatchWindow<CDlgBandmapCallCopy, CopyBarWindowLinks>(audit, "CopyBarWindowLinks");
  WatchWindow<CDlgEndTimer, EndTimerWindowLinks>(audit, "EndTimerWindowLinks");
  WatchWindow<CDlg10mTimer, TenMinuteWindowLinks>(audit, "TenMinuteWindowLinks");
  WatchWindow<CDlgGraph, GraphWindowLinks>(audit, "GraphWindowLinks");
  WatchWindow<CDlgPart, PartialWindowLinks>(audit, "PartialWindowLinks");
  WatchWindow<CDlgSO2R, So2rWindowLinks>(audit, "So2rWindowLinks");
  // These are the links of the window itself. The SubDupeLinks watched above through the station
  // consoles are a separate set that belongs to a check, so a change to one list does not cover
  // the other.
  WatchWindow<CDlgSubDupe, SubDupeWindowLinks>(audit, "SubDupeWindowLinks");
  WatchWindow<CDlgSubOPserver, SubOpServerWindowLinks>(audit, "SubOpServerWindowLinks");
  WatchWindow<CDlgSubOPclient, SubOpClientWindowLinks>(audit, "SubOpClientWindowLinks");
  // From here on the windows offer Services() instead of Links(), so they need the other helper.
  // The lookup by visible window and the null for a closed one are the same.
  WatchWindowServices<CDlgQsoWindow, QsoWindowServices>(audit, "QsoWindowServices");
  WatchWindowServices<CDlgTelnetMain, TelnetWindowServices>(audit, "TelnetWindowServices");
  WatchWindowServices<CDlgRigBandSel, BandSelectServices>(audit, "BandSelectServices");
  WatchWindowServices<DlgAnalysis, AnalysisWindowServices>(audit, "AnalysisWindowServices");
}

}  // namespace qbx
