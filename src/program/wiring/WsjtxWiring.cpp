/*
 * Assembles the WSJT-X input from the program's parts and gives it its surroundings as callbacks.
 * The constructor builds the view target first, then the input on top of it, then the dialog and
 * the automatic-import links, and last the timer target that joins the view's timers with the
 * input. Imports that must wait are pushed to the shared queue of outside changes, and settings
 * flow back through storeSettings into the two copies kept by the program. The view must exist
 * before construction, as it is dereferenced at once.
 */
#include "program/wiring/WsjtxWiring.h"

#include <QApplication>

#include "logio/LogIO.h"
#include "logio/WsjtxImport.h"
#include "logio/ui/WsjtxLogDialog.h"
#include "scoring/ScoringComponent.h"
#include "view/EntryView.h"
#include "view/ViewStartupEntryForm.h"
#include "view/OutsideLogChanges.h"
#include "view/WsjtxViewLinks.h"
#include "program/wiring/LogIoWiring.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/ScoringWiring.h"
#include "program/wiring/StartupWiring.h"
#include "view/ui/EntryForm.h"
#include "view/ViewMessages.h"

namespace qbx {

WsjtxWiring::WsjtxWiring(ProgramParts& p, LogIoWiring& logio, IViewTimerTarget& viewTimers, OutsideLogChanges& outside,
                         ScoringWiring& scoring, StartupWiring& startup)
    : p_(p), scoring_(scoring), startup_(startup), logio_(logio) {
  // Input() is only evaluated when a command arrives; wsjtx_ is still null at this point, so no
  // command may be run before the constructor is done.
  p_.commands.AddAll(kWsjtxInputCommands, "wsjtx", [this](int c) { return Input().OnCommand(c); });
  wsjtxTarget_ = std::make_unique<WsjtxViewTarget>(*p_.view, scoring_.Scoring());
  WsjtxInputContext context{p_.ini, p_.box, p_.clock, *wsjtxTarget_, [] { QApplication::beep(); },
                            [this] { return p_.view->State().contest; },
                            // One queue with the Sub OP link's QSOs, in arrival order.
                            [&outside](std::function<void()> change) { outside.Push(std::move(change)); },
                            [this]() -> std::shared_ptr<void> {
                              // The gate is held for as long as the caller keeps the returned
                              // pointer. A shared_ptr<void> made this way still destroys a real
                              // Hold, which lets the caller keep it without knowing the type.
                              return std::make_shared<FileCommandGate::Hold>(logio_.LogInOut().Gate());
                            }};
  wsjtx_ = std::make_unique<WsjtxInput>(std::move(context));
  wsjtxDialog_ = std::make_unique<QtWsjtxLogDialog>(p_.ini, p_.dialog, p_.form);
  wsjtx_->SetDialog(wsjtxDialog_.get());
  WsjtxAutoLinks links;
  // The view's copy (the start-up and shut-down read it) and the timers' copy.
  links.storeSettings = [this](const WsjtxSettings& s) {
    ClusterSettings::AdifIn& a = p_.settings.cluster.adifIn;
    a.WSJTX_datain_auto = s.autoOn;
    a.WSJTX_datain_autosel = s.autoSel;
    a.WSJTX_datain_time = s.periodSec;
    a.WSJTX_datain_hour = s.hours;
    a.WSJTX_datain_port = s.port;
    a.WSJTX_datain_ip = s.address;
    a.WSJTX_RST_sel = s.rstSel;
    a.WSJTX_fdigit = s.freqDigits;
    a.WSJTX_OPin = s.takeOperator;
    p_.timerState.settings.wsjtxAuto = s.autoOn;
    p_.timerState.settings.wsjtxAutoSel = s.autoSel;
    p_.timerState.settings.wsjtxTime = s.periodSec;
    p_.timerState.settings.wsjtxRstSel = s.rstSel;
  };
  // The start-up's timers, links and form are looked up when a link is called, not while this
  // object is being built.
  links.startPoll = [this] { startup_.Timers().StartWsjtxPoll(); };
  links.openSocket = [this] { startup_.Links().OpenWsjtxSocket(); };
  links.closeSocket = [this] { startup_.Links().CloseWsjtxSocket(); };
  links.setButtonOn = [this](bool on) { startup_.Form().SetWsjtxButtonOn(on); };
  wsjtx_->SetAutoLinks(std::move(links));
  // Declared last in the class, so it is destroyed before the input it refers to.
  wsjtxTimers_ = std::make_unique<WsjtxTimerTarget>(viewTimers, *wsjtx_);
}

// Placed here because the owned types are complete only in this file.
WsjtxWiring::~WsjtxWiring() = default;

}  // namespace qbx
