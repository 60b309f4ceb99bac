/*
 * Registers the program's link sets with an audit that can tell which links have been given a
 * value. The field lists name the members of each set, and WatchProgramLinks pairs a set's name
 * with a reader that fetches the set from the component keeping it. A wiring that has not been
 * built adds nothing. AuditLinks collects these readers into one audit, and the table at the end
 * gives the reason for each link left unset on purpose, under the same set and member names.
 */
#include "program/wiring/ProgramLinkAudit.h"

#include "cluster/FreqListComponent.h"
#include "cluster/SpotCommand.h"
#include "digital/DigitalComponent.h"
#include "digital/FldigiLink.h"
#include "digital/FldigiMmvariModem.h"
#include "digital/MmttyLink.h"
#include "digital/MmvariDecoderWindows.h"
#include "digital/RttyQsoSequence.h"
#include "digital/RttyTerminal.h"
#include "digital/RttyWindowActions.h"
#include "digital/ui/QtRttyWindows.h"
#include "platform/CompanionWindow.h"
#include "station/RotatorLink.h"
#include "station/StationRigSelect.h"
#include "program/wiring/DigitalWiring.h"
#include "program/wiring/MmvariDecoderWiring.h"
#include "program/wiring/MmvariWiring.h"
#include "program/ProgramWiring.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/RigWiring.h"

namespace qbx {

// ---- the link sets, member by member ----

QBX_LINK_FIELDS(DigitalLinks, boxText, setBoxText, currentBox, mode, band, contest, noReportContest, ownCall,
                workedBeforeLine, lastDupeQso, lastDupeTime, lastLogCall, exchangeInvalid, freezeSentExchange,
                thawSentExchange, callPicked, isCallInLog, inPartialList, freqListCallStatus, findDupe,
                showWorkedBefore, takeSequenceCall, settings, wordScanned, candidateChanged);
// A macro sees only the names it is given, so a member added to one of these structs must be added
// to its list too, or the audit has no name to check it by.
QBX_LINK_FIELDS(DigitalWindowHooks, syncBox, clearCallBoxes, closeWindows, paneMessage, mmvariMessage,
                updateCqButton, qsoSequence, takeCandidate, transferRun, whenTxIdle, txIdle, mmvariInUse,
                mmvariNotice, setSequenceState);
// This one list serves two sets of the same type, the RTTY side's link and the MMVARI side's,
// which are told apart only by the name given to Watch.
QBX_LINK_FIELDS(FldigiLinkHooks, receivedText, txState, showStatus, lost, rigHz, carrier);
QBX_LINK_FIELDS(FldigiMmvariLinks, showStatus, lost, report, rigHz);
QBX_LINK_FIELDS(MmttyLinkHooks, showStatus, rttyWindow, receivedChar, timeStamp, settings, runningChanged);
QBX_LINK_FIELDS(RttyTerminalLinks, boxText, setBoxText, currentBox, mode, setMode, savedMode, contest,
                noReportContest, serialMode, sentNumberText, serialKeying, closeKeyingPorts, reopenKeyingPorts,
                startMmtty, stopMmtty, startMmvari, stopMmvari, showDigitalStatus, windowsOpen, clearWorkedBefore,
                endCqRepeat, cqRepeatCaption, setClipboard, callListAllowed, colours, cancelEntry, registerQso,
                settings);
QBX_LINK_FIELDS(RttySequenceLinks, active, callBox, rcvdBox, setCallBox, focus, setCqButton, workedBeforeLine,
                clearWorkedBefore, mark, send, exchangeValid, refreshFrequency, appendSpeed, registerQso,
                cancelEntry, callListShown, buttonMode, txIdle, stopAllSending, clearStatus, settings);
QBX_LINK_FIELDS(RttyWindowActions, sendMessage, sendButtonText, sendText, sendTyped, startTx, stopTx, endCqRepeat,
                formKey, registerQso, cancelEntry, sequence, takeCandidate, stepSentNumber, homeBand,
                openQtcReceive, openQtcSend, cqRepeat, copy, settings, chooseFont, refocus, focusBox, currentBox,
                contest, picked, paneMessage, close, setScrollPaused, clearWorkedBefore, takeListCall,
                removeListCall, cutChar, wordColour);

QBX_LINK_FIELDS(FreqListLinks, cache, log, scoring, multiplierMarks, sentExchange, rigControlOn, refreshAllWindows,
                refreshBandMaps, reloadBandMaps, rigFrequencyChanged, cqFrequency, setCqFrequency, altCq,
                guessExchange, listOpen, box, take, rowCall, focusCallBox);
QBX_LINK_FIELDS(SpotCommandLinks, mainTelnetOpen, putInMainInput, firstSelectedQso, qsoCallAndRemarks, warn,
                focusCallBox);
QBX_LINK_FIELDS(MmvariDecoderLinks, rigMhz, addSpot, pickCall);

// ---- the program's sets ----

void WatchProgramLinks(QuelbrixProgram& q, LinkAudit& audit) {
  // The station and log sets are registered from their own functions, so calling WatchProgramLinks
  // alone covers all three groups; calling those two as well would register their sets twice.
  WatchStationLinks(q, audit);
  WatchLogLinks(q, audit);
  if (DigitalWiring* d = q.digital_.get()) {
    // The reader returns the address of the component's own set, not a copy taken now, so a link
    // set or replaced later shows up when the audit reads it. It captures a plain pointer, so the
    // wiring must still exist then.
    audit.Watch<DigitalLinks>("DigitalLinks", [d] { return &d->Component().Links(); });
    audit.Watch<DigitalWindowHooks>("DigitalWindowHooks", [d] { return &d->Component().WindowHooks(); });
    // The QTC capture is not a member of a link set, so it is checked by a single yes-or-no
    // question instead of a field list.
    audit.Check("DigitalComponent", "qtcCapture", [d] { return d->Component().HasQtcCapture(); });
    audit.Watch<MmttyLinkHooks>("MmttyLinkHooks", [d] { return &d->Mmtty().Hooks(); });
    audit.Watch<FldigiLinkHooks>("FldigiLinkHooks", [d] { return &d->Fldigi().Hooks(); });
    audit.Watch<RttyTerminalLinks>("RttyTerminalLinks", [d] { return &d->Terminal().Links(); });
    audit.Watch<RttySequenceLinks>("RttySequenceLinks", [d] { return &d->Sequence().Links(); });
    audit.Watch<RttyWindowActions>("RttyWindowActions", [d] { return &d->Windows().Actions(); });
  }
  if (MmvariWiring* mmvari = q.mmvari_.get()) {
    audit.Watch<FldigiMmvariLinks>("FldigiMmvariLinks", [mmvari] { return &mmvari->Fldigi().Links(); });
    // The separate name keeps the exceptions apart: the table's FldigiLinkHooks.carrier covers the
    // RTTY link only, so an unset carrier here would appear as MmvariFldigiLinkHooks.carrier and
    // match no entry.
    audit.Watch<FldigiLinkHooks>("MmvariFldigiLinkHooks", [mmvari] { return &mmvari->Fldigi().Link().Hooks(); });
  }
  if (MmvariDecoderWiring* decoders = q.mmvariDecoders_.get())
    audit.Watch<MmvariDecoderLinks>("MmvariDecoderLinks", [decoders] { return &decoders->Windows().Links(); });
  if (RigWiring* rig = q.rig_.get()) {
    audit.Watch<FreqListLinks>("FreqListLinks", [rig] { return &rig->List().Links(); });
    // The spot command hangs off the frequency list, so its links are reached through the list and
    // need no wiring of their own.
    audit.Watch<SpotCommandLinks>("SpotCommandLinks", [rig] { return &rig->List().Spotting().Links(); });
    audit.Check("RotatorLink", "transport", [rig] {
      const RotatorLink* rotator = rig->Station().Rotator();
      return rotator && !dynamic_cast<const NullCompanionWindow*>(&rotator->Transport());
    });
  }
}

LinkAudit QuelbrixProgram::AuditLinks() {
  LinkAudit audit;
  // The readers point into this program, so the returned audit must not be read after the program
  // is gone.
  WatchProgramLinks(*this, audit);
  return audit;
}

// ---- the links left unset on purpose ----

namespace {

constexpr UnwiredLink kUnwired[] = {
    {"IViewStartupLinks.SetKeyerOwner",
     "one view, one keyer: the wiring hands the keyer its view when both are built, nothing to register at start-up"},
    {"IViewStartupLinks.ClearWsjtxCounters",
     "the WSJT-X receiver keeps no receive counters: each datagram is taken or dropped as it comes"},
    {"FldigiLinkHooks.carrier",
     "the RTTY window shows no carrier: only the multi-mode window's fldigi link polls it"},
    {"MmttyLinkHooks.runningChanged",
     "nothing follows the engine's start and stop: the RTTY windows' opening and closing tell the timers"},
    {"RigSelectLines::Links.altCqTransmitting",
     "the alternate-CQ console has no window in this program: nothing shows its transmitting flag"},
    {"GraphWindowLinks.askTitle", "left empty the window runs its title dialog itself; only tests answer it"},
    {"SkimmerDialogLinks.runAntennaDialog", "left empty the antenna dialog runs modally; only tests answer it"},
    {"TelnetWindowServices.later", "left empty the window waits on a Qt single-shot timer; only tests pace it"},
    {"BandSelectServices.runDisplayDialog", "left empty the display dialog runs modally; only tests answer it"},
    {"AnalysisWindowServices.freqDialog", "left empty the frequency dialog runs modally; only tests answer it"},
    {"PartialWindowLinks.popup.setHeader", "the header is the window's own: the window sets this link itself"},
    {"MmvariHostLinks.setSpeed",
     "the speed remark reads the host's speed through the MMVARI engine; nothing keeps a copy"},
    {"QtcWindowLinks.pause",
     "the window's own one-shot: the program's timer service has one handler for all its timers"},
    {"RttyQtcSendWindowLinks.closed", "the send window captures nothing; only the receive window's capture ends"},
};

}  // namespace

// The table has static storage, so the span stays valid for as long as the program runs.
std::span<const UnwiredLink> UnwiredOnPurpose() { return kUnwired; }

}  // namespace qbx
