/*
 * Draws a tool window of coloured text cells for a list of bands the user can change. Each paint
 * asks CurrentModel for a new model made from the host's present state and bands_; only the font
 * and colours are read once, in the constructor. Popup choices pass through OnCommand to the host
 * or to OnBandSettings, which replaces the list and repaints. Closing and destruction both end in
 * ReportDestroyed, which acts only once.
 */
#include "scoring/ui/DlgQsyQt.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <algorithm>

#include "platform/ui/QtConvert.h"

namespace qbx {

CDlgQsy::CDlgQsy(IOtherBandWindowHost& host, ChildWindows* windows, std::vector<BandCode> bands)
    : ReportingChildWindow(nullptr, Qt::Tool), host_(host), windows_(windows), bands_(std::move(bands)) {
  setWindowTitle(QString::fromUtf8("他バンド取得マルチ"));
  look_ = ReadMultiWindowLook(host_.Ini(), host_.ScreenScale());
  // Qt needs a pixel size above zero, and CurrentModel hands on the same height, so a stored 0 or
  // negative height becomes 13 before either uses it.
  if (look_.height <= 0) look_.height = 13;
  QFont font(FromCp932(look_.face));
  font.setPixelSize(look_.height);
  font.setItalic(look_.italic != 0);
  // Qt's weights run from 1 to 1000: a stored 0 becomes 1 and 1200 becomes 1000.
  font.setWeight(static_cast<QFont::Weight>(std::clamp(look_.weight, 1, 1000)));
  setFont(font);
}

CDlgQsy::~CDlgQsy() { ReportDestroyed(); }

void CDlgQsy::ReportDestroyed() {
  if (reported_) return;
  // Set before the calls below, so that a callback leading back here returns at once, as does the
  // destructor after a close.
  reported_ = true;
  // The callback is moved to a local so that it stays alive while it runs, even if it clears
  // gone_. It may also call Detach, which is why windows_ is tested only afterwards.
  if (std::function<void()> gone = std::move(gone_)) gone();
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kQsy, 0, WindowRectOf(this), isMinimized());
}

void CDlgQsy::SetBands(std::vector<BandCode> bands) {
  bands_ = std::move(bands);
  if (static_cast<int>(bands_.size()) > kOtherBandMaxBands) bands_.resize(kOtherBandMaxBands);
  update();
}

PaintModel CDlgQsy::CurrentModel() const {
  OtherBandPaintInput in;
  in.contest = host_.ContestNo();
  in.h = look_.height;
  in.show18 = host_.Show18();
  in.exchange = host_.ExchangeText();
  in.bands = bands_;
  in.worked = [this](BandCode band) { return host_.WorkedOnBand(band); };
  return PaintOtherBandWindow(in);
}

void CDlgQsy::OnBandSettings() {
  // The list goes to the dialog as flags and comes back from them, so any order bands_ had before
  // is not kept. A refused dialog returns before bands_ is touched.
  std::vector<int> flags = OtherBandFlagsOfList(bands_);
  if (!host_.RunBandSettings(flags)) return;
  SetBands(OtherBandListOfFlags(flags));
}

void CDlgQsy::OnCommand(int command) {
  switch (command) {
    case kCmdOtherBandFont: host_.OnFontMulti(); break;
    case kCmdOtherBandColours: host_.OnColorSettings(); break;
    case kCmdOtherBandBands: OnBandSettings(); break;
    default: break;
  }
}

QMenu* CDlgQsy::BuildPopupMenu() {
  auto* menu = new QMenu(this);
  for (auto [command, text] : {std::pair{kCmdOtherBandFont, "ﾌｫﾝﾄ変更"}, std::pair{kCmdOtherBandColours, "文字色変更"},
                               std::pair{kCmdOtherBandBands, "表示バンド設定"}}) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setData(command);
    // The init capture gives each action its own copy of the number, valid after the loop has
    // ended.
    connect(action, &QAction::triggered, this, [this, command = command] { OnCommand(command); });
  }
  return menu;
}

void CDlgQsy::paintEvent(QPaintEvent*) {
  const PaintModel model = CurrentModel();
  QPainter painter(this);
  painter.fillRect(rect(), QColorOfColorRef(host_.Background()));
  painter.setFont(font());
  const int ascent = painter.fontMetrics().ascent();
  for (const PaintCell& cell : model.cells) {
    painter.setPen(QColorOfColorRef(ColourOf(look_, cell.colour)));
    // drawText wants the baseline while the model gives the top of the cell: y 13 with an ascent
    // of 11 draws at 24.
    painter.drawText(cell.x, cell.y + ascent, FromCp932(cell.text));
  }
}

void CDlgQsy::contextMenuEvent(QContextMenuEvent* event) {
  activateWindow();
  raise();
  QMenu* menu = BuildPopupMenu();
  menu->exec(event->globalPos());
  // The menu is a child of the window, so without this each right click would leave one more until
  // the window goes.
  delete menu;
}

void CDlgQsy::closeEvent(QCloseEvent* event) {
  // Closed is reported before destroyed, and both while the window still has its rectangle.
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kQsy, 0);
  event->accept();
  ReportDestroyed();
}

}  // namespace qbx
