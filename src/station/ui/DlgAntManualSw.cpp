/*
 * Shows one antenna switch as a row of buttons and passes clicks on to the shared AntennaSwitches
 * object, which holds the state. The window keeps no copy of names, flags or current antenna:
 * Refresh, Colour and Layout read them from the switch each time, so a change made elsewhere shows
 * after the next Refresh. Without a switches link these methods return early and the window stays
 * inert.
 */
#include "station/ui/DlgAntManualSw.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QResizeEvent>

#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "station/AntennaManualLayout.h"
#include "station/AntennaSwitches.h"

namespace qbx {

CDlgANTmanualSW::CDlgANTmanualSW(ChildWindows* windows, AntennaWindowLinks links, const ChildWindowRequest& request)
    : ReportingChildWindow(nullptr, Qt::Tool), windows_(windows), links_(std::move(links)), sw_(request.number) {
  setObjectName(QStringLiteral("dlg371_%1").arg(sw_));
  for (int n = 1; n <= kAntennaButtons; ++n) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("ctl%1").arg(1892 + n));
    button->setFocusPolicy(Qt::NoFocus);
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, n] { Press(n); });
    buttons_[static_cast<std::size_t>(n - 1)] = button;
  }
  int w = kAntennaManualDesignWidth, h = kAntennaManualDesignHeight;
  if (links_.ini) {
    w = ReadIntSetting(*links_.ini, "Settings", "ANTswwsizex" + std::to_string(sw_));
    h = ReadIntSetting(*links_.ini, "Settings", "ANTswwsizey" + std::to_string(sw_));
    // One size that is zero or negative drops both, so a stored width is not paired with the
    // design height: 300 by 0 opens at the full design size.
    if (w <= 0 || h <= 0) {
      w = kAntennaManualDesignWidth;
      h = kAntennaManualDesignHeight;
    }
  }
  resize(w, h);
  // From here on resizeEvent may write the size back to the settings.
  laidOut_ = true;
  Refresh();
}

CDlgANTmanualSW::~CDlgANTmanualSW() { ReportDestroyed(); }

void CDlgANTmanualSW::ReportDestroyed() {
  // Closing reports first and the destructor comes here again later; the flag lets the owner hear
  // of the destruction once, with the rectangle as it was at the first report.
  if (reported_) return;
  reported_ = true;
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kAntSw, sw_, WindowRectOf(this), isMinimized());
}

void CDlgANTmanualSW::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kAntSw, sw_);
  event->accept();
  ReportDestroyed();
}

void CDlgANTmanualSW::RefreshTitle() {
  const bool rigOn = links_.rigControlOn && links_.rigControlOn();
  // Switches count from 0 and rigs from 1, so switch 0 carries the caption of rig 1.
  const std::string caption = links_.rigCaption ? links_.rigCaption(sw_ + 1) : std::string();
  setWindowTitle(FromCp932(AntennaManualTitle(sw_, rigOn, caption)));
}

void CDlgANTmanualSW::Refresh() {
  if (!links_.switches) return;
  const AntennaSwitchConfig& s = links_.switches->Switch(sw_);
  for (int n = 1; n <= kAntennaButtons; ++n) {
    QPushButton* b = Button(n);
    b->setEnabled(s.disabled[static_cast<std::size_t>(n - 1)] != 1);
    b->setText(FromCp932(links_.switches->ButtonName(sw_, n)));
  }
  RefreshTitle();
  Colour();
  Layout();
}

void CDlgANTmanualSW::Colour() {
  if (!links_.switches) return;
  const int current = links_.switches->Switch(sw_).currentAntenna;
  const QColor high = QColorOfColorRef(links_.highlight ? links_.highlight() : 0x0096FF96u);
  for (int n = 1; n <= kAntennaButtons; ++n) {
    // The empty style sheet takes the highlight off the button that had it before. A current
    // antenna outside the button numbers leaves all of them plain.
    Button(n)->setStyleSheet(n == current ? QStringLiteral("background-color: %1;").arg(high.name()) : QString());
  }
}

void CDlgANTmanualSW::Layout() {
  if (!links_.switches) return;
  const auto rects = AntennaManualLayout(width(), height(), links_.switches->Switch(sw_).disabled);
  QFont font = links_.font ? links_.font() : this->font();
  for (int n = 1; n <= kAntennaButtons; ++n) {
    const AntennaButtonRect& r = rects[static_cast<std::size_t>(n - 1)];
    QPushButton* b = Button(n);
    b->setGeometry(r.x, r.y, r.w, r.h);
    b->setVisible(r.w > 0 && r.h > 0);
  }
  // The font height is 18/20 of button SW1's height.
  const int h = std::max(1, rects[0].h * 18 / 20);
  // A button 40 pixels high gives 40 * 18 / 20 = 36 and a font of 18 pixels; the floor of 6 keeps
  // the size valid when SW1 has no height.
  font.setPixelSize(std::max(6, h / 2));
  for (QPushButton* b : buttons_) b->setFont(font);
}

void CDlgANTmanualSW::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Layout();
  // A minimized window's size is not stored, so the next opening does not start from it.
  if (laidOut_ && links_.ini && !isMinimized()) {
    WriteIntSetting(*links_.ini, "Settings", "ANTswwsizex" + std::to_string(sw_), width());
    WriteIntSetting(*links_.ini, "Settings", "ANTswwsizey" + std::to_string(sw_), height());
  }
}

void CDlgANTmanualSW::Press(int n) {
  if (!links_.switches) return;
  links_.switches->SelectManualButton(sw_, n);
  // Coloured from the switch's current antenna after the call, not from n, so the highlight shows
  // what the switch holds.
  Colour();
  if (links_.refocusEntry) links_.refocusEntry();
}

void CDlgANTmanualSW::Rename(int n) {
  if (!links_.switches || !links_.askName) return;
  const std::string prompt = J("Rig") + std::to_string(sw_ + 1) + "SW" + std::to_string(n) +
                             J("のアンテナ名称を入力してください");
  const std::optional<std::string> name =
      links_.askName(this, J("アンテナの名称入力"), prompt, links_.switches->ButtonName(sw_, n));
  // No value means cancelled and changes nothing, while an empty string is a value and is passed
  // on as the new name.
  if (!name) return;
  links_.switches->RenameButton(sw_, n, *name);
  Button(n)->setText(FromCp932(*name));
}

bool CDlgANTmanualSW::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu) {
    for (int n = 1; n <= kAntennaButtons; ++n) {
      if (watched == Button(n)) {
        Rename(n);
        // The event ends here, so the button does not handle the right click as well.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace qbx
