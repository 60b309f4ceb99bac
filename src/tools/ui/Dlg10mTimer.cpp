/*
 * Paints the ten-minute countdown and runs its pop-up menu, holding no timer state of its own.
 * Each paint asks the links for the current reading, and the menu commands change the rule and the
 * warning flag through references the links return. Links may be unset, so each is tested before
 * use. Closing and destruction are both reported to the child windows, the destruction once.
 */
#include "tools/ui/Dlg10mTimer.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/ui/WindowFonts.h"

namespace qbx {

CDlg10mTimer::CDlg10mTimer(ChildWindows* windows, TenMinuteWindowLinks links)
    : ReportingChildWindow(nullptr, Qt::Window), windows_(windows), l_(std::move(links)) {
  setWindowTitle("10min Timer");
  // The Call box keeps the focus when the window opens.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Qt does not erase the background under this attribute, so paintEvent has to fill the whole
  // rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The font is read only here; a changed Timer font shows once the window is created again.
  if (l_.ini) font_ = WindowFont(*l_.ini, "Timer", l_.scaleY);
}

CDlg10mTimer::~CDlg10mTimer() { ReportDestroyed(); }

void CDlg10mTimer::ReportDestroyed() {
  // Both closeEvent and the destructor come here; the flag lets only the first call report the
  // position and minimized state.
  if (reported_) return;
  reported_ = true;
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kTimer, 0, WindowRectOf(this), isMinimized());
}

void CDlg10mTimer::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kTimer, 0);
  event->accept();
  ReportDestroyed();
}

void CDlg10mTimer::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    if (isMinimized()) setWindowTitle("10min timer");
    else update();
  }
  ReportingChildWindow::changeEvent(event);
}

void CDlg10mTimer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColorOfColorRef(l_.background ? l_.background() : kSystemWindowColour));
  // Without a reading link the window shows " 0:00 " in blue.
  const TenMinuteReading r = l_.reading ? l_.reading() : TenMinuteTimerText(0, 0, "");
  painted_ = FromCp932(r.text);
  paintedColour_ = r.running ? QColor(255, 0, 0) : QColor(0, 0, 255);
  painter.setFont(font_);
  painter.setPen(paintedColour_);
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, painted_);
}

QMenu* CDlg10mTimer::BuildPopup() {
  // The flag the operator switched last is kept from here on.
  if (l_.ini && l_.warn) WriteIntSetting(*l_.ini, "CurrentData", "Timer10mWarn", l_.warn());
  // The window is the parent, so a menu nobody deletes goes with it at the latest.
  auto* menu = new QMenu(this);
  const auto add = [this, menu](int command, const char* text) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { OnPopupCommand(command); });
  };
  add(kCmdTenMinuteRule, TenMinuteRuleItemText(l_.rule ? l_.rule() : 0));
  add(kCmdTenMinuteWarn, TenMinuteWarnItemText(l_.warn ? l_.warn() : 0));
  add(kCmdTenMinuteClear, "タイマークリア");
  add(kCmdTenMinuteFont, "ﾌｫﾝﾄ変更");
  return menu;
}

void CDlg10mTimer::contextMenuEvent(QContextMenuEvent* event) {
  raise();
  activateWindow();
  QMenu* menu = BuildPopup();
  // popup() returns at once, so the menu has to delete itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void CDlg10mTimer::OnPopupCommand(int command) {
  switch (command) {
    case kCmdTenMinuteRule:
      // rule() returns a reference, so this writes the program's own value; 1 becomes 0 and any
      // other value becomes 1.
      if (l_.rule) l_.rule() = l_.rule() == 1 ? 0 : 1;
      break;
    case kCmdTenMinuteWarn:
      if (l_.warn) l_.warn() = l_.warn() == 1 ? 0 : 1;
      break;
    case kCmdTenMinuteClear:
      if (l_.clear) l_.clear();
      update();
      break;
    case kCmdTenMinuteFont:
      // This command re-creates the window, so no member may be touched after it.
      if (l_.fontCommand) l_.fontCommand();
      break;
    default: break;
  }
}

}  // namespace qbx
