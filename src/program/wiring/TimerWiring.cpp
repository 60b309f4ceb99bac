/*
 * Connects the two timer windows to the rest of the program through callbacks. The constructor
 * registers the menu commands, subscribes to the two repaint events and installs a creator for
 * both child-window slots. A creator fills a links struct with lambdas that look up the view, the
 * settings or the form of the moment when they are called, and keeps a guarded pointer to the
 * window it made. Commands come in through OnCommand, which opens or resets windows itself and
 * passes font, end-time and rule-check work to the other methods. The lambdas capture this, so the
 * object has to outlive their use.
 */
#include "program/wiring/TimerWiring.h"

#include <QTimer>

#include "app/MenuCommandIds.h"
#include "app/ModeCode.h"
#include "logio/LogIO.h"
#include "platform/ui/QtTimerService.h"
#include "settings/catalogue/SettingsLoad.h"
#include "tools/EndTimer.h"
#include "tools/TenMinuteRuleCheck.h"
#include "tools/TenMinuteTimerText.h"
#include "tools/ui/Dlg10mTimer.h"
#include "tools/ui/DlgEndTimer.h"
#include "view/EntryView.h"
#include "view/ui/EntryForm.h"
#include "program/wiring/AppearanceWiring.h"
#include "program/wiring/LogIoWiring.h"
#include "program/wiring/CqRepeatVoice.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/StartupWiring.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

namespace {

// [QSOWinColor] Dialog, or the system window colour while System is 1.
ColorRef WindowBackground(const ProgramParts& p) { return p.settings.colours.QsoListBackground(); }

}  // namespace

TimerWiring::TimerWiring(ProgramParts& p, LogIoWiring& logio, AppearanceWiring& appearance, StartupWiring& startup)
    : p_(p), startup_(startup), logio_(logio), appearance_(appearance) {
  p_.commands.AddAll(Commands(), "timers", [this](int c) { return OnCommand(c); });
  // The second argument is the key of the subscription; the destructor leaves the event with the
  // same key.
  p_.events.tenMinuteWindowRepaint.Subscribe([this] { RepaintTenMinuteWindow(); }, this);
  p_.events.endTimerWindowRepaint.Subscribe([this] { RepaintEndTimerWindow(); }, this);
  // The font commands run once the pop-up has returned: they re-create the window it came from.
  const auto later = [this](int command) {
    // A zero-length single shot runs from the event loop, after the current handler has unwound.
    // The frame widget is its context object, so the call is dropped if the frame is destroyed
    // first.
    return [this, command] { QTimer::singleShot(0, p_.FrameWidget(), [this, command] { OnFontCommand(command); }); };
  };
  p_.childFactory->SetCreator(ChildWindowId::kTimer, [this, later](const ChildWindowRequest&) -> QWidget* {
    TenMinuteWindowLinks l;
    l.ini = &p_.ini;
    l.reading = [this] {
      TenMinuteTimerState& t = p_.view->TenMinuteTimer();
      // A reading also changes state: once the timer is no longer running, the view's band text is
      // emptied, so a later reading does not get the old band.
      const TenMinuteReading r = TenMinuteTimerText(t.minutes, t.seconds, t.bandText);
      if (!r.running) t.bandText.clear();
      return r;
    };
    // The rule and the warning are handed out as references, so a value the window assigns lands
    // straight in the view's settings.
    l.rule = [this]() -> int& { return p_.view->Settings().timer10mMode; };
    l.warn = [this]() -> int& { return p_.view->Settings().timer10mWarn; };
    l.clear = [this] { p_.view->ClearTenMinuteTimer(); };
    l.fontCommand = later(kCmdFontTenMinuteTimer);
    l.background = [this] { return WindowBackground(p_); };
    l.scaleY = p_.view->Layout().DisplayScaleY();
    auto* window = new CDlg10mTimer(p_.windows, std::move(l));
    // The QPointer turns null by itself when Qt destroys the window, which is why the other
    // methods test it before use.
    tenMinute_ = window;
    return window;
  });
  p_.childFactory->SetCreator(ChildWindowId::kEndTimer, [this, later](const ChildWindowRequest&) -> QWidget* {
    EndTimerWindowLinks l;
    l.ini = &p_.ini;
    l.clock = &p_.clock;
    // The address is taken anew at each call, so the window holds no pointer of its own into the
    // view's running state.
    l.cqRepeat = [this]() -> const CqRepeatState* { return &p_.view->Running().CqRepeat(); };
    // A CQ from a rig's voice memory in a phone mode waits for the memory to play too.
    l.voiceExtraTenths = [this] { return CqRepeatVoiceTenthsNow(p_); };
    l.setEndTime = [this] { OnSetEndTime(); };
    l.fontCommand = later(kCmdFontEndTimer);
    l.colours = &p_.colourChooser;
    l.background = [this] { return WindowBackground(p_); };
    l.scaleY = p_.view->Layout().DisplayScaleY();
    // Without a factory set through SetEndTimerServices the window gets Qt timers. The choice is
    // made when the window is created, so a factory set later affects the next window only.
    std::unique_ptr<ITimerService> timers = makeTimers_ ? makeTimers_() : std::make_unique<QtTimerService>();
    auto* window = new CDlgEndTimer(p_.windows, std::move(l), std::move(timers));
    endTimer_ = window;
    return window;
  });
}

TimerWiring::~TimerWiring() {
  // The subscribed lambdas hold this, so they must be gone before the object is.
  p_.events.tenMinuteWindowRepaint.Leave(this);
  p_.events.endTimerWindowRepaint.Leave(this);
}

CDlg10mTimer* TimerWiring::TenMinuteWindow() const { return tenMinute_.data(); }
CDlgEndTimer* TimerWiring::EndTimerWindow() const { return endTimer_.data(); }

void TimerWiring::RepaintTenMinuteWindow() {
  // A hidden window is skipped as well as a missing one; update() only schedules a paint, so
  // several requests may merge into one.
  if (tenMinute_ && tenMinute_->isVisible()) tenMinute_->update();
}

void TimerWiring::RepaintEndTimerWindow() {
  if (endTimer_ && endTimer_->isVisible()) endTimer_->update();
}

std::span<const int> TimerWiring::Commands() {
  // Static storage keeps the array alive after the return; the span only points to it.
  static constexpr int kCommands[] = {kCmdShowTenMinuteTimer, kCmdShowEndTimer,       kCmdResetTenMinuteTimer,
                                      kCmdResetEndTimer,      kCmdSetEndTime,         kCmdCheckTenMinuteRule,
                                      kCmdFontTenMinuteTimer, kCmdFontEndTimer};
  return kCommands;
}

bool TimerWiring::OnCommand(int command) {
  ChildWindows& windows = *p_.windows;
  switch (command) {
    case kCmdShowTenMinuteTimer: windows.OnShowTenMinuteTimer(); return true;
    case kCmdShowEndTimer: windows.OnShowEndTimer(); return true;
    case kCmdResetTenMinuteTimer:
    // Both resets share one call, because the command number tells ResetPosition which window is
    // meant.
    case kCmdResetEndTimer: windows.ResetPosition(command); return true;
    case kCmdSetEndTime: OnSetEndTime(); return true;
    case kCmdCheckTenMinuteRule: CheckTenMinuteRule(); return true;
    case kCmdFontTenMinuteTimer:
    case kCmdFontEndTimer: OnFontCommand(command); return true;
    default: return false;
  }
}

void TimerWiring::OnFontCommand(int command) {
  appearance_.OnFontCommand(command);
  // OK or Cancel: an open window is made anew with the family's font.
  const ChildWindowId id = command == kCmdFontEndTimer ? ChildWindowId::kEndTimer : ChildWindowId::kTimer;
  // Only a window that exists is opened again, so choosing a font does not bring up a closed one.
  if (p_.windows && p_.windows->HasWindow(id)) p_.windows->Open(id);
}

void TimerWiring::OnSetEndTime() {
  RunSetEndTime(p_.ini, p_.clock, p_.FrameWidget(), dateTimeRun_);
  // The ended state is cleared whatever the dialog's outcome, as no result is looked at here.
  if (endTimer_) endTimer_->ClearEnded();
}

TenMinuteCheckLinks TimerWiring::TenMinuteCheck() {
  TenMinuteCheckLinks links;
  // The log is looked up when the check asks for it, while the gate's address is fixed when the
  // links are built.
  links.log = [this]() -> QsoList& { return p_.documentLog.Log(); };
  links.gate = &logio_.LogInOut().Gate();
  links.logEdited = [this] {
    // An edit has two effects: the document is marked as modified, and the dupe data is told that
    // the log has changed.
    p_.documentLog.SetModified();
    p_.dupe.OnLogEdited();
  };
  links.rerunInitialUpdate = [this] { startup_.OnInitialUpdate(); };
  links.showLastRow = [this] {
    if (p_.form) p_.form->ShowLastQsoRow();
  };
  return links;
}

void TimerWiring::CheckTenMinuteRule() {
  // The qualifier is needed: inside the class the plain name finds the member, which takes no
  // arguments, and hides the free function.
  qbx::CheckTenMinuteRule(p_.box, TenMinuteCheck());
}

}  // namespace qbx
