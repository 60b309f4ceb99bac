// The log files', printing's, keying's, QTC's, the modem host's, the dialogs' and the view's
// link sets under audit. A dialog's links made when it opens are read as the wiring makes them
// for an opening now; a window's links while the window is open.
#include <memory>

#include "digital/MmttyLink.h"
#include "digital/MmvariDecoderWindows.h"
#include "digital/MmvariHost.h"
#include "digital/MmvariMultiChannel.h"
#include "digital/MmvariRttyEngine.h"
#include "keying/ui/CwSettingsCommand.h"
#include "logio/CabrilloCommand.h"
#include "logio/ELogWriter.h"
#include "logio/FileCommand.h"
#include "logio/HamlogCommands.h"
#include "logio/LogIO.h"
#include "logio/TextLogCommands.h"
#include "logio/ui/DlgELogJARL.h"
#include "print/Printing.h"
#include "print/PrintSelection.h"
#include "print/SummarySheet.h"
#include "print/ui/DlgJarl.h"
#include "print/ui/DlgSummary.h"
#include "settings/ui/DlgSetEtc.h"
#include "tools/QtcSendSession.h"
#include "tools/QtcTraffic.h"
#include "tools/RttyQtcOperations.h"
#include "tools/ui/DlgQtc.h"
#include "tools/ui/DlgQtcReceive.h"
#include "tools/ui/DlgQtcSend.h"
#include "view/DupeRecheckCommands.h"
#include "view/GridLocatorCommands.h"
#include "view/PartialCheckView.h"
#include "view/EntryView.h"
#include "view/EntryViewScoringHost.h"
#include "view/EntryViewHosts.h"
#include "view/EntryViewSelectionHost.h"
#include "view/GeneralSettingsApply.h"
#include "program/wiring/ContestWiring.h"
#include "program/wiring/DigitalWiring.h"
#include "program/wiring/DupeWiring.h"
#include "program/wiring/EntryWiring.h"
#include "program/wiring/GeneralSettingsWiring.h"
#include "program/wiring/HamlogWiring.h"
#include "program/wiring/KeyingWiring.h"
#include "program/wiring/LogIoWiring.h"
#include "program/wiring/MmvariDecoderWiring.h"
#include "program/wiring/MmvariWiring.h"
#include "program/wiring/PrintWiring.h"
#include "program/wiring/ProgramLinks.h"
#include "program/wiring/ProgramLinkAudit.h"
#include "program/ProgramWiring.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/QtcWiring.h"
#include "program/wiring/RigWiring.h"
#include "program/wiring/RttyQtcWiring.h"
#include "program/wiring/ScoringWiring.h"
#include "program/wiring/StartupWiring.h"

namespace qbx {

// ---- the link sets, member by member ----

QBX_LINK_FIELDS(FileCommandEnv, ini, dialog, box, beep, logPath, writer, openInViewer, gate);
QBX_LINK_FIELDS(RttyPttPorts, keyer, rig, winKeyerPath, winKeyerPttOn, winKeyerPttOff);

// As with the other field lists, the names must follow the struct's own members: a link left out
// of its list has no name for the audit to report.
QBX_LINK_FIELDS(CwKeyWindowLinks, exists, visible, focusText, destroy, open);
QBX_LINK_FIELDS(CwSettingsLinks, ini, box, programFolder, settings, keyer, sideTone, files, comPorts, contest, cwMode,
                serialSet, usbSet, setCqPause, setViewSpKeys, openPorts, reopenPorts, refreshKeyingState, refreshView,
                parent);
// PrintWiring's constructor fills these four, and SummaryDialogLinks further down repeats them
// with windowAutoFit added. A change to one of the shared links usually concerns both sets.
QBX_LINK_FIELDS(DlgJarlLinks, officialNames, chooseName, setOfficialName, redrawScore);
QBX_LINK_FIELDS(DupeRecheckLinks, log, contest, dupeMode, settings, index, logEdited, rerunInitialUpdate, showLastRow);
QBX_LINK_FIELDS(ELogDialogLinks, ini, box, files, officialNames, setOfficialName, redrawScore, outputLimit, chooseName);
QBX_LINK_FIELDS(GeneralSettingsHooks, applyTopMost, tooltips, partialWindowOpen, refillPartial, qsoCacheSwitch,
                updateRttyCqButton, refreshConsoles);
// The type is spelled with its scope here, but the audit knows the set by the string given to
// Watch below, which is plain HamlogCsvImportLinks.
QBX_LINK_FIELDS(LogIO::HamlogCsvImportLinks, dialog, checks);
QBX_LINK_FIELDS(HamlogExportLinks, files, entities, dialog, beep, log, logPath, contest, show18, selectedRows,
                openInViewer, writer, gate);
QBX_LINK_FIELDS(HamlogReferenceLinks, glDialog, pckDialog, locatorCount, mergeLocators, isJapanese, loadPartialList,
                focusCallBox);
QBX_LINK_FIELDS(LogIO::MergeLinks, initialUpdate, sortByTime);
QBX_LINK_FIELDS(LogIO::AccessLinks, dialog, entities);
QBX_LINK_FIELDS(CabrilloCommandEnv, files, scoring, dialog, log, contest, band, mode, setBand, setMode, multiCaption,
                refreshAll, myLocationIsJapan, pickMode, qtcLines);
QBX_LINK_FIELDS(ELogCommandEnv, files, totals, sheet, dialog, log, contest, recountAllBands, afterSheetWalk,
                myLocationIsJapan, now, oathText, noNumberDash, job);
QBX_LINK_FIELDS(GridLocatorCommandLinks, log, contest, noReport, beep, ini);
QBX_LINK_FIELDS(PartialCommandLinks, callText, mergeContext, contestName, syncLog, warningBeep, programFolder);
// Of these, setSpeed is left unset on purpose and has its entry in the UnwiredOnPurpose table as
// MmvariHostLinks.setSpeed.
QBX_LINK_FIELDS(MmvariHostLinks, changeMode, setSpeed, sendToView, ptt, pttSettings, qsyByOffset, ownCall, toneDisplay,
                setToneDisplay, callDisp, applyWindowColors, runSettingsDialog, applyMultiFont, restartScan,
                openMultiChannel, openMultiMode, extraRxCarrier, extraRxText, mainCarrierMoved, closed);
QBX_LINK_FIELDS(MmvariMultiChannelLinks, rigMhz, addSpot, pickCall, startScan, stopScan, changed);
// Watched under its qualified name, so an entry for one of its members would have to read like
// MmvariRttyEngine::Links.ptt.
QBX_LINK_FIELDS(MmvariRttyEngine::Links, host, txState, ptt, pttSettings, whenTxIdle);
QBX_LINK_FIELDS(PrSelHooks, chooseColour, outputLimit);
QBX_LINK_FIELDS(QtcLinks, doc, clock, box, contest, show18, qtcFilePath, programFolder, copySeries, backupEveryLine,
                remarksChanged, openWindow);
QBX_LINK_FIELDS(QtcSessionLinks, traffic, keyer, repaintScore, pause, stopAllSending);
// The pause here is excused in the UnwiredOnPurpose table; the pause of QtcSessionLinks just above
// has no such entry, since the two sets are named separately.
QBX_LINK_FIELDS(QtcWindowLinks, windows, ini, traffic, keyer, fontChooser, focusEntry, repaintScore, stopAllSending,
                pause, scaleY);
QBX_LINK_FIELDS(EntryViewScoringHost::RecountLinks, waitCursor, qsosMarked);
QBX_LINK_FIELDS(RttyQtcLinks, traffic, ini, box, sendText, expandMacros, stopTx, beginQtcOnlyEntry, sameContinent,
                isInvalidCall, focusEntry, repaintScore, backupEveryLine, startBackupWorker);
// One list for two windows: the send and receive windows' sets share this type and are watched
// below under different names.
QBX_LINK_FIELDS(RttyQtcWindowLinks, windows, qtc, scaleX, scaleY, closed);
QBX_LINK_FIELDS(SetEtcDialogLinks, settings, ini, browseFolder, lookupProgram, repeatIntervalChanged, cq1Text, cq2Text);
QBX_LINK_FIELDS(SummaryDialogLinks, officialNames, chooseName, setOfficialName, redrawScore, windowAutoFit);
// ini, clock, scoring and dialog are filled with addresses and the other four with callbacks;
// WireSummarySheet sets all eight before it makes the sheet.
QBX_LINK_FIELDS(SummarySheetLinks, ini, clock, scoring, dialog, contest, log, recountAllBands, startupOath);
QBX_LINK_FIELDS(TextLogLinks, dialogs, badLines, contest, hasLocator, refillOperators, thisYear);
QBX_LINK_FIELDS(EntryViewLinks, loadUserContest, addPartialFile, toggleDupeUtc, userContestChooser, showEndTimer,
                openPartialFile, setSentNumbers, multiBoxFocus, clubOperatorNames, remarkButtonSettings,
                rerunInitialUpdate, repaintTenMinuteWindow, repaintEndTimerWindow, initialUpdate, frameTitleRefresh,
                variScanStep, qsoListFont, subOpMemo, pickers, queue, freqList, analysis, subDupe, programFolder);

namespace {

// A set the wiring makes anew for each opening of its dialog: read as an opening now gets it.
template <class T, class Make>
std::function<const T*()> MadeNow(Make make) {
  // The set lives in a shared_ptr so that the pointer handed out does not dangle when the reader
  // returns, and so that copies of the reader, which a std::function may make, use the same
  // object. T must be default-constructible and assignable.
  auto held = std::make_shared<T>();
  // Each read makes the set afresh and overwrites the previous one in place. A pointer from an
  // earlier read then shows the new contents, and it is valid only while a copy of the reader
  // lives.
  return [held, make] {
    *held = make();
    return held.get();
  };
}

// The callbacks a part takes through its setters, each checked by the setter's name.
template <class Part>
void CheckSetters(LinkAudit& audit, const std::string& set, const Part* part) {
  // This pass is only for the names: wired, the state at registration, is not used. A callback the
  // part does not list at this moment gets no check.
  for (const auto& [name, wired] : part->CallbacksSet()) {
    // The check asks the part again by name, so a setter called after registration is still seen.
    // The name is copied into the lambda so that it does not depend on the list being walked here,
    // and part must outlive the audit.
    audit.Check(set, name, [part, name = std::string(name)] {
      // Because name is a std::string, the comparison is by text and not by address.
      for (const auto& [n, w] : part->CallbacksSet())
        if (n == name) return w;
      // A name that has dropped out of the part's list counts as not wired.
      return false;
    });
  }
}

}  // namespace

// ---- the program's sets ----

void WatchLogLinks(QuelbrixProgram& q, LinkAudit& audit) {
  // The program parts are dereferenced without a test, so they must exist before the audit is put
  // together; the wirings below are tested one by one.
  ProgramParts& p = *q.parts_;
  // Without a view this whole block is skipped, including the two dialogs' sets, whose links are
  // made from the view's surroundings.
  if (CEntryView* view = p.view) {
    audit.Watch<EntryViewLinks>("EntryViewLinks", [view] { return &view->Links(); });
    audit.Watch<CwKeyWindowLinks>("CwKeyWindowLinks", [view] { return &view->Sending().CwKeyWindow(); });
    CheckSetters(audit, "CEntryView", view);
    // The dialog keeps no links while it is closed, so they are made as for an opening. Capturing
    // p by reference is sound: it refers to the program's own parts object, not to a local.
    // Reading this set needs entry_ to be built.
    audit.Watch<SetEtcDialogLinks>(
        "SetEtcDialogLinks", MadeNow<SetEtcDialogLinks>([&p, &q] { return SetEtcLinksFor(p, q.entry_->Other()); }));
    audit.Watch<GeneralSettingsHooks>(
        "GeneralSettingsHooks", MadeNow<GeneralSettingsHooks>([&p, &q] {
          // Reading this set dereferences the entry, scoring, rig and digital wirings with no null
          // test, so all four must be built by the time the audit reads it, and not merely the
          // view.
          return GeneralSettingsHooksFor(p, {q.entry_->Other(), *q.scoring_, q.rig_->So2r(), q.digital_->Component()});
        }));
  }
  // The log host belongs to the program parts and not to the view, so it is checked even when
  // there is no view.
  CheckSetters(audit, "EntryLogHost", &p.logHost);
  // The view's start-up and shut-down reach the other subsystems through these.
  if (StartupWiring* startup = q.startup_.get())
    if (const auto* links = dynamic_cast<const ProgramLinks*>(&startup->Links()))
      CheckSetters(audit, "ProgramLinks", links);
  if (ContestWiring* contest = q.contest_.get())
    CheckSetters(audit, "EntryViewSelectionHost", &contest->SelectionHost());
  // The frame view is looked up once, here: one that is created after the audit was put together
  // is not covered.
  if (const EntryFrameView* frame = p.frameView) CheckSetters(audit, "EntryFrameView", frame);
  if (EntryWiring* entry = q.entry_.get()) CheckSetters(audit, "EntryChildWindowHost", &entry->ChildHost());
  // CwSettingsLinksNow is called again for each read, so the audit sees the links an opening at
  // that moment would get.
  if (KeyingWiring* keying = q.keying_.get())
    audit.Watch<CwSettingsLinks>("CwSettingsLinks",
                                 MadeNow<CwSettingsLinks>([keying] { return keying->CwSettingsLinksNow(); }));
  if (ScoringWiring* scoring = q.scoring_.get())
    audit.Watch<EntryViewScoringHost::RecountLinks>("RecountLinks", [scoring] { return &scoring->ViewHost().Recount(); });
  // The three command sets hang off the dupe wiring, so one null test covers them; none of them is
  // registered without it.
  if (DupeWiring* dupe = q.dupe_.get()) {
    audit.Watch<DupeRecheckLinks>("DupeRecheckLinks", [dupe] { return &dupe->RecheckCommands().Links(); });
    audit.Watch<GridLocatorCommandLinks>("GridLocatorCommandLinks", [dupe] { return &dupe->GridCommands().Links(); });
    audit.Watch<PartialCommandLinks>("PartialCommandLinks", [dupe] { return &dupe->PartialCommands().Links(); });
  }

  // The log files.
  if (LogIoWiring* logio = q.logio_.get()) {
    // The set's name is LogIO.Env although its type is FileCommandEnv, so a member is known as,
    // for example, LogIO.Env.gate.
    audit.Watch<FileCommandEnv>("LogIO.Env", [logio] { return &logio->LogInOut().Env(); });
    audit.Watch<TextLogLinks>("TextLogLinks", [logio] { return &logio->LogInOut().TextLog(); });
    audit.Watch<LogIO::MergeLinks>("MergeLinks", [logio] { return &logio->LogInOut().Merge(); });
    audit.Watch<LogIO::AccessLinks>("AccessLinks", [logio] { return &logio->LogInOut().Access(); });
    // Cabrillo() and ELog() give pointers already, unlike the accessors above, whose results have
    // their address taken here. The pointer goes to the audit unchanged, null included.
    audit.Watch<CabrilloCommandEnv>("CabrilloCommandEnv", [logio] { return logio->LogInOut().Cabrillo(); });
    audit.Watch<ELogCommandEnv>("ELogCommandEnv", [logio] { return logio->LogInOut().ELog(); });
    audit.Watch<LogIO::HamlogCsvImportLinks>("HamlogCsvImportLinks",
                                             [logio] { return &logio->LogInOut().HamlogCsvImport(); });
    audit.Watch<ELogDialogLinks>("ELogDialogLinks", [logio] { return logio->ELogLinks(); });
  }
  if (HamlogWiring* hamlog = q.hamlog_.get()) {
    audit.Watch<HamlogExportLinks>("HamlogExportLinks", [hamlog] { return &hamlog->Hamlog().ExportLinks(); });
    audit.Watch<HamlogReferenceLinks>("HamlogReferenceLinks", [hamlog] { return &hamlog->Hamlog().ReferenceLinks(); });
  }

  // Printing and the sheets' dialogs.
  if (PrintWiring* print = q.print_.get()) {
    // The JARL links exist from PrintWiring's constructor on. The next two readers return null
    // until WireSummarySheet has run, and because they ask anew each time, the audit may be put
    // together before that.
    audit.Watch<DlgJarlLinks>("DlgJarlLinks", [print] { return &print->JarlLinks(); });
    audit.Watch<SummaryDialogLinks>("SummaryDialogLinks", [print] { return print->SummaryLinks(); });
    audit.Watch<SummarySheetLinks>("SummarySheetLinks", [print] { return print->SheetLinks(); });
    // The selection dialog's hooks are made for each opening, so they are read through MadeNow;
    // the PrintWiring itself is asked for its Printing at every read.
    audit.Watch<PrSelHooks>("PrSelHooks", MadeNow<PrSelHooks>([print] { return print->Print().SelectionHooks(); }));
    // The printing's own links (its services are references, always there).
    const auto context = [print]() -> const PrintingContext& { return print->Print().Context(); };
    // The cast asks only whether a callback is set and does not call it, so no log or view is
    // needed. A show18 that would answer false still counts as wired, because its answer is never
    // looked at.
    audit.Check("PrintingContext", "log", [context] { return static_cast<bool>(context().log); });
    audit.Check("PrintingContext", "contest", [context] { return static_cast<bool>(context().contest); });
    audit.Check("PrintingContext", "show18", [context] { return static_cast<bool>(context().show18); });
    audit.Check("PrintingContext", "myLocationIsJapan",
                [context] { return static_cast<bool>(context().myLocationIsJapan); });
    audit.Check("PrintingContext", "outputLimit", [context] { return static_cast<bool>(context().outputLimit); });
    // This member is a plain pointer, so it is compared with null instead of being tested as a
    // callback.
    audit.Check("PrintingContext", "jarlDialogs", [context] { return context().jarlDialogs != nullptr; });
    // Only the link itself is checked here: it counts as wired even if the scoring it would return
    // is null.
    audit.Check("PrintingContext", "sheetScoring", [context] { return static_cast<bool>(context().sheetScoring); });
    audit.Check("PrintingContext", "afterSheetWalk", [context] { return static_cast<bool>(context().afterSheetWalk); });
  }

  // QTC traffic and its windows (while they are open).
  if (QtcWiring* qtc = q.qtc_.get()) {
    audit.Watch<QtcLinks>("QtcLinks", [qtc] { return &qtc->Traffic().Links(); });
    // The reader captures the wiring and asks it for the window each time. Holding the window
    // itself would leave a dangling pointer once it closed; this way a closed window simply gives
    // null.
    audit.Watch<QtcWindowLinks>("QtcWindowLinks", [qtc]() -> const QtcWindowLinks* {
      const CDlgQTC* window = qtc->Window();
      return window ? &window->Links() : nullptr;
    });
    // The session is reached through the window, so its links too are there only while the window
    // is open.
    audit.Watch<QtcSessionLinks>("QtcSessionLinks", [qtc]() -> const QtcSessionLinks* {
      const CDlgQTC* window = qtc->Window();
      return window ? &window->Session().Links() : nullptr;
    });
  }
  if (RttyQtcWiring* rttyQtc = q.rttyQtc_.get()) {
    // The send and receive windows open and close independently, so each has its own reader, and
    // one can give null while the other gives its links.
    audit.Watch<RttyQtcWindowLinks>("RttyQtcSendWindowLinks", [rttyQtc]() -> const RttyQtcWindowLinks* {
      const CDlgQTCSend* window = rttyQtc->SendWindow();
      return window ? &window->Links() : nullptr;
    });
    // The receive window's name matters to the exceptions: an unset closed here is
    // RttyQtcReceiveWindowLinks.closed, which the table does not excuse.
    audit.Watch<RttyQtcWindowLinks>("RttyQtcReceiveWindowLinks", [rttyQtc]() -> const RttyQtcWindowLinks* {
      const CDlgQTCReceive* window = rttyQtc->ReceiveWindow();
      return window ? &window->Links() : nullptr;
    });
  }

  // The multi-mode modem's host window and its multi-channel window (while they are open).
  if (MmvariWiring* mmvari = q.mmvari_.get()) {
    // The engine's links are read without a null test because Engine() returns the engine itself,
    // while the host below comes as a pointer that may be null.
    audit.Watch<MmvariRttyEngine::Links>("MmvariRttyEngine::Links", [mmvari] { return &mmvari->Engine().LinkSet(); });
    audit.Watch<MmvariHostLinks>("MmvariHostLinks", [mmvari]() -> const MmvariHostLinks* {
      const MmvariHost* host = mmvari->Host();
      return host ? &host->Links() : nullptr;
    });
  }
  if (MmvariDecoderWiring* decoders = q.mmvariDecoders_.get())
    audit.Watch<MmvariMultiChannelLinks>("MmvariMultiChannelLinks", [decoders]() -> const MmvariMultiChannelLinks* {
      // The multi-channel window is asked for at each read, so the set follows it as it opens and
      // closes.
      const MmvariMultiChannel* channels = decoders->Windows().MultiChannel();
      return channels ? &channels->Links() : nullptr;
    });
}

}  // namespace qbx
