/*
 * Draws the score sheet that the host builds and passes the popup's commands back to the host.
 * Render is the single source of content: it asks the host for the sheet and the paint input, lays
 * them out, and leaves the plain text in text_ for the copy commands. Each paint event goes
 * through it, so the drawn lines and the copied text come from the same data. The close event and
 * the destructor both lead to ReportDestroyed, which hands the window's place to the owner once.
 */
#include "scoring/ui/PointDispQt.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <algorithm>

#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"
#include "scoring/windows/ListWindowFrame.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

constexpr int kLeftMargin = 5;
constexpr ColorRef kWarningRed = MakeColorRef(255, 0, 0);

}  // namespace

CPointDisp::CPointDisp(IPointDispHost& host, ChildWindows* windows)
    : ReportingChildWindow(nullptr, Qt::Tool), host_(host), windows_(windows) {
  setWindowTitle(QStringLiteral("Points"));
  const MultiWindowLook look = ReadMultiWindowLook(host_.Ini(), host_.ScreenScale());
  // A height of zero or less falls back to 13 pixels; the same number sets the font size here and
  // the line pitch in Render, so text and rows stay in step.
  lineHeight_ = look.height > 0 ? look.height : 13;
  QFont font(FromCp932(look.face));
  font.setPixelSize(lineHeight_);
  font.setItalic(look.italic != 0);
  // The clamp keeps a stored weight within the range setWeight accepts: 400 passes unchanged, 0
  // becomes 1.
  font.setWeight(static_cast<QFont::Weight>(std::clamp(look.weight, 1, 1000)));
  setFont(font);
  // The colours are read once, when the window is made.
  normal_ = static_cast<ColorRef>(ReadIntSetting(host_.Ini(), "TextColor", "PointNor"));
  point_ = static_cast<ColorRef>(ReadIntSetting(host_.Ini(), "TextColor", "PointPoint"));
  // Parented to the window, so Qt deletes it after the destructor body has run and ReportDestroyed
  // can still stop it there.
  exitSizeMove_ = new SizeMoveEnd(this, [this] { host_.RefocusCurrentBox(); });
}

CPointDisp::~CPointDisp() { ReportDestroyed(); }

// Runs its body once, from closeEvent or from the destructor, whichever comes first. A second
// report would come from a window that is already closed. After Detach windows_ is null and just
// the timer is stopped.
void CPointDisp::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  exitSizeMove_->Stop();
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kPointDisp, 0, WindowRectOf(this), isMinimized());
}

// Also called without a paint event, by the copy commands of a window that has not been painted
// yet; hence painted_ is set here and not in paintEvent.
PointDispPaint CPointDisp::Render() {
  const ScoreSheet sheet = host_.BuildSheet();
  PointDispInput in = host_.PaintInput();
  in.lineHeight = lineHeight_;
  PointDispPaint paint = PaintPointDisp(sheet, in);
  text_ = paint.text;
  painted_ = true;
  return paint;
}

void CPointDisp::paintEvent(QPaintEvent*) {
  const PointDispPaint paint = Render();
  QPainter painter(this);
  painter.fillRect(rect(), QColorOfColorRef(host_.Background()));
  const QFont normalFont = font();
  QFont smallFont = normalFont;
  // Seven tenths of the line height in whole pixels: 13 gives 91 / 10 = 9. The lower bound of 1 is
  // there because setPixelSize needs a positive size.
  smallFont.setPixelSize(std::max(1, lineHeight_ * 7 / 10));
  for (const PointDispLine& line : paint.lines) {
    painter.setFont(line.small ? smallFont : normalFont);
    ColorRef colour = normal_;
    if (line.colour == PointColour::kPoint) colour = point_;
    else if (line.colour == PointColour::kWarning) colour = kWarningRed;
    painter.setPen(QColorOfColorRef(colour));
    // line.y is the top of the row while drawText wants the baseline, so the ascent of the font
    // just set is added; small lines therefore use their own, smaller ascent.
    painter.drawText(kLeftMargin, line.y + painter.fontMetrics().ascent(), FromCp932(line.text));
  }
  const QString caption = FromCp932(paint.caption);
  // The title is set just when it differs, so an ordinary repaint does not touch the window frame.
  if (windowTitle() != caption) setWindowTitle(caption);
}

void CPointDisp::CopyText(const std::string& cp932) {
  if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setText(FromCp932(cp932));
}

void CPointDisp::OnCommand(int command) {
  switch (command) {
    case point_cmd::kFont: host_.OnFontMulti(); break;
    case point_cmd::kPointSettings: host_.OnSetPoints(); break;
    case point_cmd::kClearTarget:
      host_.ClearTarget();
      update();
      break;
    case point_cmd::kColours: host_.OnColorSettings(); break;
    case point_cmd::kCopyImage:
      if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setImage(grab().toImage());
      break;
    case point_cmd::kCopyText:
      if (!painted_) Render();
      CopyText(text_);
      break;
    case point_cmd::kCopyTextWithHeading: {
      if (!painted_) Render();
      // The text of the last paint; the name chosen now shows in the caption at the next one.
      const std::string text = text_;
      const int year = host_.FirstQsoYearOfLog();
      const std::string name = host_.ChooseOfficialContestName();
      CopyText(PointCopyHeading(host_.OwnCall(), year, name) + text);
      update();
      break;
    }
    case point_cmd::kShowContestName:
      host_.ChooseOfficialContestName();
      update();
      break;
    default: break;
  }
}

QMenu* CPointDisp::BuildPopupMenu() {
  auto* menu = new QMenu(this);
  const auto add = [this, menu](int command, const char* text) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setData(command);
    // command is captured by value because the parameter of add is gone by the time the action
    // fires.
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
  };
  add(point_cmd::kFont, "ﾌｫﾝﾄ変更");
  add(point_cmd::kPointSettings, "点数設定");
  add(point_cmd::kClearTarget, "目標消去");
  add(point_cmd::kColours, "文字色変更");
  menu->addSeparator();
  add(point_cmd::kCopyImage, "画像コピー");
  add(point_cmd::kCopyText, "文字コピー");
  add(point_cmd::kCopyTextWithHeading, "文字コピー(Call,Contest名付)");
  menu->addSeparator();
  add(point_cmd::kShowContestName, "コンテスト名表示");
  return menu;
}

void CPointDisp::contextMenuEvent(QContextMenuEvent* event) {
  activateWindow();
  raise();
  QMenu* menu = BuildPopupMenu();
  menu->exec(event->globalPos());
  // The menu is a child of the window and would otherwise stay until the window dies, one more for
  // each right click. exec returns after the menu has closed, so the chosen command has already
  // run.
  delete menu;
}

void CPointDisp::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kPointDisp, 0);
  event->accept();
  // The window is gone for the operator: it stores its place now.
  ReportDestroyed();
}

}  // namespace qbx
