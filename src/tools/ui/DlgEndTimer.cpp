/*
 * Shows the time left to the stored contest end and the countdown to the next CQ in a small
 * window, and offers a pop-up to change the end time, font and colour. The two timers feed
 * OnTimer, which updates state and asks for repaints; paintEvent reads the clock and links again
 * and does the drawing. The second tick sets ended_, which decides the colour and when its
 * repaints stop, while the fast tick builds countdown_ for the paint to use. Closing, detaching
 * and destruction stop the timers, since their handler points back at this window.
 */
#include "tools/ui/DlgEndTimer.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <array>

#include "app/MenuCommandIds.h"
#include "keying/CqRepeatState.h"
#include "platform/Choosers.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtChoosers.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/ui/WindowFonts.h"
#include "tools/EndTimer.h"

namespace qbx {

CDlgEndTimer::CDlgEndTimer(ChildWindows* windows, EndTimerWindowLinks links, std::unique_ptr<ITimerService> timers)
    : ReportingChildWindow(nullptr, Qt::Window), windows_(windows), l_(std::move(links)), timers_(std::move(timers)) {
  setWindowTitle("End Timer");
  // The Call box keeps the focus when the window opens.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Qt does not erase the background under this attribute, so paintEvent has to fill the whole
  // area before it draws text.
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (l_.ini) {
    font_ = WindowFont(*l_.ini, "EndTimer", l_.scaleY);
    textColour_ = static_cast<ColorRef>(ReadIntSetting(*l_.ini, "TextColor", "EndTimer"));
  }
  fontHeight_ = QFontMetrics(font_).height();
  if (timers_) {
    timers_->SetHandler([this](int id) { OnTimer(id); });
    timers_->SetTimer(kSecondTimer, 1000);
    timers_->SetTimer(kCqTimer, 100);
  }
}

// Covers deletion without a close; after closeEvent has reported, reported_ keeps this from
// sending a second report.
CDlgEndTimer::~CDlgEndTimer() {
  ReportDestroyed();
  StopTimers();
}

// May run several times, from Detach, ReportDestroyed and the destructor. Dropping the handler
// releases the lambda that holds this.
void CDlgEndTimer::StopTimers() {
  if (!timers_) return;
  timers_->KillTimer(kSecondTimer);
  timers_->KillTimer(kCqTimer);
  timers_->SetHandler(nullptr);
}

void CDlgEndTimer::ReportDestroyed() {
  StopTimers();
  if (reported_) return;
  reported_ = true;
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kEndTimer, 0, WindowRectOf(this), isMinimized());
}

void CDlgEndTimer::Detach() {
  StopTimers();
  windows_ = nullptr;
}

// The closed notice goes out before the destroyed report, which carries the window's last
// rectangle and minimized state.
void CDlgEndTimer::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kEndTimer, 0);
  event->accept();
  ReportDestroyed();
}

void CDlgEndTimer::OnTimer(int id) {
  if (id == kSecondTimer) {
    endedBefore_ = ended_;
    const std::int64_t now = l_.clock ? l_.clock->NowUtc() : 0;
    // Without settings the window counts as ended, matching the fallback text in paintEvent. On
    // the tick that passes the end, endedBefore_ is 0 and ended_ is 1, which gives the final
    // repaint; on the next both are 1 and nothing is drawn. ClearEnded puts ended_ back to 0, so
    // the following tick repaints even if the new end has passed too.
    ended_ = l_.ini && !EndTimerText(*l_.ini, now).ended ? 0 : 1;
    // Counting down: every tick. Ended: once as it ends, then no more.
    if (ended_ == 0 || endedBefore_ == 0) update();
    return;
  }
  if (id != kCqTimer) return;
  const CqRepeatState* cq = l_.cqRepeat ? l_.cqRepeat() : nullptr;
  countdown_.clear();
  if (cq && cq->on != 0 && l_.clock)
    countdown_ = CqCountdownText(*cq, l_.voiceExtraTenths ? l_.voiceExtraTenths() : 0, l_.clock->NowMs());
  // A running countdown repaints at every fast tick. When the text becomes empty, countdownShown_
  // still holds the old one, so one more repaint wipes it from the window and later ticks stay
  // idle.
  if (!countdown_.empty()) {
    update();
    countdownShown_ = countdown_;
  } else if (!countdownShown_.empty()) {
    update();
    countdownShown_.clear();
  }
}

void CDlgEndTimer::paintEvent(QPaintEvent*) {
  ++paints_;
  QPainter painter(this);
  painter.fillRect(rect(), QColorOfColorRef(l_.background ? l_.background() : kSystemWindowColour));
  const std::int64_t now = l_.clock ? l_.clock->NowUtc() : 0;
  const EndTimerReading r = l_.ini ? EndTimerText(*l_.ini, now) : EndTimerReading{"Ended", true};
  const CqRepeatState* cq = l_.cqRepeat ? l_.cqRepeat() : nullptr;
  line1_ = QString::fromStdString(r.text);
  line2_ = cq ? QString::fromStdString(CqCountdownLine(*cq, countdown_)) : QString();
  // The text comes from the clock at paint time, but the colour follows ended_ as the last second
  // tick or ClearEnded left it.
  paintedColour_ = ended_ == 1 ? QColor(0, 0, 255) : QColorOfColorRef(textColour_);
  painter.setFont(font_);
  painter.setPen(paintedColour_);
  const QRect area = rect();
  painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, line1_);
  painter.drawText(area.adjusted(0, fontHeight_, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, line2_);
}

QMenu* CDlgEndTimer::BuildPopup() {
  auto* menu = new QMenu(this);
  const auto add = [this, menu](int command, const char* text) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { OnPopupCommand(command); });
  };
  add(kCmdPopupSetEndTime, "終了時刻設定");
  add(kCmdFontEndTimer, "FONT変更");
  add(kCmdEndTimerColour, "色変更");
  return menu;
}

void CDlgEndTimer::contextMenuEvent(QContextMenuEvent* event) {
  raise();
  activateWindow();
  QMenu* menu = BuildPopup();
  // popup() returns at once, so the menu must outlive this call; without this attribute each
  // right-click would leave another menu alive until the window goes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void CDlgEndTimer::OnPopupCommand(int command) {
  switch (command) {
    case kCmdPopupSetEndTime:
      if (l_.setEndTime) l_.setEndTime();
      break;
    case kCmdFontEndTimer:
      if (l_.fontCommand) l_.fontCommand();
      break;
    case kCmdEndTimerColour: ChooseColour(); break;
    default: break;
  }
}

// Cancel changes nothing. A picked colour is stored under the key the constructor reads, so the
// next window starts with it. The 16 custom colours start white at each call and are not kept.
void CDlgEndTimer::ChooseColour() {
  std::array<std::uint32_t, 16> custom;
  custom.fill(0xFFFFFF);
  QtColourChooser screen([this] { return this; });
  IColourChooser& chooser = l_.colours ? *l_.colours : screen;
  const std::optional<std::uint32_t> picked = chooser.ChooseColour(textColour_, custom);
  if (!picked) return;
  textColour_ = static_cast<ColorRef>(*picked);
  if (l_.ini) WriteIntSetting(*l_.ini, "TextColor", "EndTimer", static_cast<int>(textColour_));
  update();
}

}  // namespace qbx
