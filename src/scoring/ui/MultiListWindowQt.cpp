/*
 * Provides a frame for list windows that paints the cells a derived class computes and scrolls
 * them by line. Create must follow construction, since it uses virtual functions of the finished
 * object. Scroll input from the bar or the wheel changes scroll_, whose first line Geometry hands
 * to the next paint; a resize recounts the content and resets the bar. DlgUserTest adds two
 * spacing numbers to that geometry, and its opener replaces the window held in the slot.
 */
#include "scoring/ui/MultiListWindowQt.h"

#include <QCloseEvent>
#include <algorithm>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "scoring/WorkedMultiFlags.h"
#include "platform/ui/QtConvert.h"
#include "scoring/ui/DlgUsertestxpitch.h"
#include "scoring/windows/ColumnSpacing.h"
#include "settings/catalogue/SettingsLoad.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

MultiListWindowQt::MultiListWindowQt(IMultiWindowHost& host, ListWindowKeys keys)
    : QWidget(nullptr, Qt::Tool), host_(host), keys_(keys) {
  // Qt does not clear the background with this set, so paintEvent has to fill the whole rectangle
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  scrollBar_ = new QScrollBar(Qt::Vertical, this);
  SetBar(bar_);
  connect(scrollBar_, &QScrollBar::actionTriggered, this, &MultiListWindowQt::OnBarAction);
  // Dragging sends kThumbTrack through OnBarAction; letting go sends the final position once more
  // as kThumbPosition.
  connect(scrollBar_, &QScrollBar::sliderReleased, this,
          [this] { VScroll(ScrollCode::kThumbPosition, scrollBar_->sliderPosition()); });
  exitSizeMove_ = new SizeMoveEnd(this, [this] { OnExitSizeMove(); });
}

MultiListWindowQt::~MultiListWindowQt() { ReportDestroyed(); }

void MultiListWindowQt::Create() {
  look_ = ReadMultiWindowLook(host_.Ini(), host_.ScreenScale());
  QFont font(FromCp932(look_.face));
  font.setPixelSize(LineHeight());
  font.setItalic(look_.italic != 0);
  font.setWeight(static_cast<QFont::Weight>(std::clamp(look_.weight, 1, 1000)));
  setFont(font);
  const bool autoFit = ReadIntSetting(host_.Ini(), "Settings", "WindowAutoFit") == 1;
  // Shown first, so that the frame's size is known when the stored rectangle is applied.
  show();
  PlaceChildWindow(this, ReadListWindowRect(host_.Ini(), keys_), true, autoFit);
  // A missing list is said once per opening, never from the paint.
  ReportMissingLists();
}

// Reached from DestroyWindow and again from the destructor, and only the first call acts. A
// minimised window leaves the rectangle stored earlier untouched.
void MultiListWindowQt::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  exitSizeMove_->Stop();
  if (!isMinimized()) WriteListWindowRect(host_.Ini(), keys_, WindowRectOf(this));
  host_.Slots().OnWindowDestroyed(this);
}

// Slots are emptied at once, but deletion waits for the event loop, because closeEvent calls this
// while the window is still handling its event.
void MultiListWindowQt::DestroyWindow() {
  ReportDestroyed();
  hide();
  deleteLater();
}

ListGeometry MultiListWindowQt::Geometry() const {
  ListGeometry geo;
  geo.h = look_.height > 0 ? look_.height : 10;
  // The bar covers part of the widget: a width of 216 with a bar of 16 leaves 200. A window
  // narrower than its bar gives 0, not a negative width.
  geo.clientWidth = std::max(0, width() - (scrolls_ ? scrollBar_->width() : 0));
  geo.clientHeight = height();
  geo.firstLine = scroll_.firstLine;
  return geo;
}

PaintModel MultiListWindowQt::CurrentModel() { return Model(Geometry()); }

void MultiListWindowQt::SetBar(const ScrollBarState& bar) {
  bar_ = bar;
  settingBar_ = true;
  // The state counts max as the last line, while Qt wants the last first line: min 0, max 29 and
  // page 10 give 0 to 20. When the page exceeds the content, the range shrinks to min alone.
  scrollBar_->setRange(bar.min, std::max(bar.min, bar.max - bar.page + 1));
  scrollBar_->setPageStep(bar.page);
  scrollBar_->setSingleStep(1);
  scrollBar_->setValue(bar.pos);
  // OnBarAction ignores actions while the flag is set, so changes made here are not taken for the
  // user's scrolling.
  settingBar_ = false;
}

void MultiListWindowQt::OnBarAction(int action) {
  if (settingBar_) return;
  ScrollCode code = ScrollCode::kOther;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: code = ScrollCode::kLineDown; break;
    case QAbstractSlider::SliderSingleStepSub: code = ScrollCode::kLineUp; break;
    case QAbstractSlider::SliderPageStepAdd: code = ScrollCode::kPageDown; break;
    case QAbstractSlider::SliderPageStepSub: code = ScrollCode::kPageUp; break;
    case QAbstractSlider::SliderMove: code = ScrollCode::kThumbTrack; break;
    default: break;
  }
  // Qt sends the action after moving the slider position but before making it the value, so the
  // position set below is the one the bar takes.
  const int s = scroll_.OnVScroll(code, scrollBar_->sliderPosition());
  // The bar shows the window's own first line, not the step the slider would take.
  scrollBar_->setSliderPosition(s);
  bar_.pos = s;
  update();
}

// For scrolling that does not start as a bar action, such as the wheel: scroll_ decides the line
// first, then the bar and bar_ follow it. The thumb counts for position codes; line steps leave it
// at 0.
void MultiListWindowQt::VScroll(ScrollCode code, int thumb) {
  const int s = scroll_.OnVScroll(code, thumb);
  settingBar_ = true;
  scrollBar_->setValue(s);
  settingBar_ = false;
  bar_.pos = s;
  update();
}

// Needed whenever the content or client height changes, because the bar's range rests on both.
// Without scrolling only the repaint is left.
void MultiListWindowQt::Recount() {
  if (!scrolls_) {
    update();
    return;
  }
  const ListGeometry geo = Geometry();
  SetBar(scroll_.OnResize(ContentHeight(geo), geo.clientHeight, geo.h));
  update();
}

void MultiListWindowQt::OnExitSizeMove() { host_.RefocusCurrentBox(); }

QMenu* MultiListWindowQt::BuildPopupMenu() {
  auto* menu = new QMenu(this);
  menu->addAction(QString::fromUtf8("ﾌｫﾝﾄ変更"), this, [this] { host_.OnFontMulti(); });
  menu->addAction(QString::fromUtf8("文字色変更"), this, [this] { host_.OnColorSettings(); });
  AddPopupCommands(menu);
  return menu;
}

void MultiListWindowQt::ReportMissingLists() {
  // The text is tested first, so a window without one never reads its list here.
  if (const char* text = MissingListText(); text != nullptr && !ReadList()) host_.ShowListWarning(Utf8ToCp932(text));
}

// Collected from the host on each call, so a repaint is enough to show a new band, mode or worked
// state.
MultiWindowView MultiListWindowQt::View() const {
  MultiWindowView view;
  view.contest = host_.ContestNo();
  view.band = host_.Band();
  view.mode = host_.Mode();
  view.show18 = host_.Show18();
  view.worked = host_.Worked();
  view.flags = host_.Flags();
  view.ownContinent = host_.OwnContinent();
  view.listPath = ListPath();
  return view;
}

void MultiListWindowQt::SetNoScrolling() {
  // This flag also gives the bar's width back to the client area in Geometry and stops Recount and
  // the wheel.
  scrolls_ = false;
  scrollBar_->hide();
}

void MultiListWindowQt::paintEvent(QPaintEvent*) {
  const PaintModel model = CurrentModel();
  QPainter painter(this);
  painter.fillRect(rect(), QColorOfColorRef(host_.Background()));
  painter.setFont(font());
  const int ascent = painter.fontMetrics().ascent();
  for (const PaintCell& cell : model.cells) {
    // Skips cells wholly outside: with a line height of 10 and a window height of 200, y -11 and y
    // 201 are skipped, while -10 and 200 are drawn.
    if (cell.y + LineHeight() < 0 || cell.y > height()) continue;
    painter.setPen(QColorOfColorRef(ColourOf(look_, cell.colour)));
    painter.drawText(cell.x, cell.y + ascent, FromCp932(cell.text));
  }
  const QString caption = FromCp932(model.caption);
  // Compared first, so that ordinary repaints do not set the window title again.
  if (windowTitle() != caption) setWindowTitle(caption);
}

void MultiListWindowQt::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int barWidth = scrollBar_->sizeHint().width();
  // Placed before Recount, because Geometry takes the bar's actual width off the client area.
  scrollBar_->setGeometry(width() - barWidth, 0, barWidth, height());
  Recount();
}

void MultiListWindowQt::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  // Only the sign counts: a delta of 120 or 360 moves one line. A purely sideways turn has 0 here
  // and moves nothing.
  if (scrolls_ && delta != 0) VScroll(delta < 0 ? ScrollCode::kLineDown : ScrollCode::kLineUp);
  event->accept();
}

void MultiListWindowQt::contextMenuEvent(QContextMenuEvent* event) {
  activateWindow();
  raise();
  QMenu* menu = BuildPopupMenu();
  menu->exec(event->globalPos());
  delete menu;
}

void MultiListWindowQt::closeEvent(QCloseEvent* event) {
  // Cleared only on a close event; DestroyWindow alone, as when the opener replaces a window,
  // leaves it as it is.
  host_.Slots().SetMultiWindowsShown(0);
  event->accept();
  DestroyWindow();
}

// ---- DlgUserTest ----

DlgUserTest::DlgUserTest(IMultiWindowHost& host)
    : MultiListWindowQt(host, kKeys), listPath_(host.Slots().MultiListPath()) {
  setWindowTitle(QString::fromUtf8("ﾕｰｻﾞ定義ｺﾝﾃｽﾄ"));
  // Both numbers are kept so that painting need not read the settings; OnSpacingChange refreshes
  // the one that was edited.
  pitch_ = ReadUserTestPitch(host.Ini());
  pitchOffset_ = ReadUserTestPitchOffset(host.Ini());
}

void DlgUserTest::AddPopupCommands(QMenu* menu) {
  menu->addAction(QString::fromUtf8("表示間隔変更"), this, [this] { OnSpacingChange(); });
}

PaintModel DlgUserTest::Model(const ListGeometry& geo) {
  ListGeometry g = geo;
  g.pitch = pitch_;
  g.pitchOffset = pitchOffset_;
  return PaintUserTestList(View(), g, ReadList());
}

// Must use the same pitch and offset as Model, or the bar would be counted for a different layout
// from the one drawn.
int DlgUserTest::ContentHeight(const ListGeometry& geo) {
  ListGeometry g = geo;
  g.pitch = pitch_;
  g.pitchOffset = pitchOffset_;
  return UserTestContentHeight(View(), g, ReadList());
}

bool DlgUserTest::RunSpacingDialog(int contest) {
  DlgUsertestxpitch dialog(host().Ini(), contest);
  return dialog.exec() == QDialog::Accepted;
}

void DlgUserTest::OnSpacingChange() {
  // Taken once, so the number read back belongs to the contest the dialog was opened for.
  const int contest = host().ContestNo();
  if (!RunSpacingDialog(contest)) return;
  if (contest == kContestUserDefined)
    pitch_ = ReadUserTestPitch(host().Ini());
  else pitchOffset_ = ReadUserTestPitchOffset(host().Ini());
  update();
}

DlgUserTest* OpenUserTestWindow(IMultiWindowHost& host) {
  MultiWindowSlots& windowSlots = host.Slots();
  if (IMultiListWindow* old = windowSlots.Slot(MultiWindowSlot::kUserTest)) {
    // The old window is deleted later, but it has already reported itself, so its destructor
    // cannot disturb the slot filled below.
    old->DestroyWindow();
    windowSlots.SetSlot(MultiWindowSlot::kUserTest, nullptr);
  }
  auto* window = new DlgUserTest(host);
  // Stored before Create shows the window. The list path was fixed in the constructor, so
  // MultiListPath must be set before this function is called.
  windowSlots.SetSlot(MultiWindowSlot::kUserTest, window);
  window->Create();
  return window;
}

}  // namespace qbx
