/*
 * Shows one band map as a Qt tool window: it draws the primitives the band map model lays out, and
 * passes buttons, mouse, wheel and menu choices to the model or to the callbacks in the links. A
 * change in the model schedules a frame; the frame lays out anew, compares the result with what is
 * shown and asks for a repaint of the difference, which paintEvent then draws. The list of shown
 * places runs parallel to the model's primitives, index by index, and both must change together.
 * Handlers fetch the model's state when they run and do without it when it is null.
 */
#include "cluster/ui/DlgBandMap.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <QWheelEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QRegion>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "cluster/BandMapActions.h"
#include "cluster/BandMapPopup.h"
#include "platform/IniStore.h"
#include "platform/ui/FrameWait.h"
#include "platform/ui/QtConvert.h"
#include "settings/ui/WindowFonts.h"
#include "windows/ChildWindows.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {

namespace {

// The design rectangles of the controls down the right edge (top and height at 96 dots per
// inch): the eight buttons, the "AT" box and the two halves of the spin control.
constexpr int kButtonTop[8] = {2, 24, 46, 72, 94, 120, 146, 168};
constexpr int kButtonHeight = 20;
constexpr int kAutoTop = 194;
constexpr int kSpinTop = 216;
constexpr int kSpinHeight = 14;

// One index means the same button in kButtonTop, kButtonText, kButtonId and the kRange table of
// WireButtons, so a change of order has to be made in all four. Indexes 6 and 7 are the band and
// mode pickers, which are wired apart from the first six.
const char* const kButtonText[8] = {"大", "小", "戻", "↑", "↓", "?", "B", "M"};
// The controls' ids, for their tooltips.
constexpr int kButtonId[8] = {1345, 1346, 1347, 1348, 1349, 1350, 1351, 1352};
constexpr int kAutoId = 925;
constexpr int kSpinId = 1153;

QString Tip(int control) {
  const std::string_view tip = BandMapButtonTip(control);
  return QString::fromUtf8(tip.data(), static_cast<int>(tip.size()));
}

// A missing callback and a factor of zero or less both count as 1.0, so the constructor can divide
// by the result.
double Scale(const std::function<double()>& f) {
  const double v = f ? f() : 1.0;
  return v > 0 ? v : 1.0;
}

// Labels kept per font; past this many (a long contest's worth of calls) the cache starts over.
constexpr std::size_t kMaxLabels = 8192;
// Past this many changed places they are joined by rows (see ChangedRegion).
constexpr std::size_t kMaxChangedPlaces = 48;

// The result depends on the order of the values, so a drawing with x and y exchanged normally gets
// another number.
void Mix(std::size_t& h, std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); }

// What a primitive draws, as one number: equal drawings give equal numbers.
std::size_t Fingerprint(const BandMapPrimitive& p) {
  // Whatever paintEvent draws from has to be mixed in here. Relayout takes equal numbers for equal
  // drawings, so a property left out could change without being repainted.
  std::size_t h = std::hash<std::string>{}(p.text);
  Mix(h, static_cast<std::size_t>(p.kind));
  for (int i = 0; i < 3; ++i) {
    Mix(h, static_cast<std::size_t>(p.x[static_cast<std::size_t>(i)]));
    Mix(h, static_cast<std::size_t>(p.y[static_cast<std::size_t>(i)]));
  }
  Mix(h, static_cast<std::size_t>(p.penWidth));
  Mix(h, p.colour);
  // Adding 1 keeps opaque text on colour 0 (1) apart from text without a background (0).
  Mix(h, p.opaque ? p.background + 1 : 0);
  Mix(h, static_cast<std::size_t>(p.font));
  return h;
}

// The region to repaint for the changed places (which may overlap, in any order). Up to
// kMaxChangedPlaces they are repainted each on its own; past that the places that share rows
// are joined into one strip per run of rows, so a burst over the whole map still leaves its
// untouched rows alone.
QRegion ChangedRegion(std::vector<QRect> changed) {
  if (changed.size() > kMaxChangedPlaces) {
    // Sorted by top row, a place can share rows only with the last strip, so one pass is enough.
    // Rows 10-20, 15-30 and 40-50 give the strips 10-30 and 40-50.
    std::sort(changed.begin(), changed.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    std::vector<QRect> strips;
    for (const QRect& r : changed) {
      if (r.isEmpty()) continue;
      if (!strips.empty() && r.top() <= strips.back().bottom()) strips.back() |= r;
      else strips.push_back(r);
    }
    changed = std::move(strips);
  }
  QRegion region;
  for (const QRect& r : changed) region += r;
  return region;
}

}  // namespace

CDlgBandMap::CDlgBandMap(std::shared_ptr<BandMapWindows> maps, int index, BandMapWindowLinks links)
    : ReportingChildWindow(nullptr, Qt::Tool), maps_(std::move(maps)), index_(index), links_(std::move(links)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Qt does not clear the background of such a widget, so paintEvent has to fill all of the
  // exposed area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  BandMapWindow& w = maps_->Create(index_);
  // Kept for the destructor, which hands it to Destroy with the index, so that a later window on
  // the same index can be told apart from this one.
  serial_ = w.serial;
  // A refresh or a rig-frequency repaint is shown at the next frame.
  w.painter = [this] { ScheduleFrame(); };
  frame_ = new QTimer(this);
  frame_->setSingleShot(true);
  QObject::connect(frame_, &QTimer::timeout, this, [this] { OnFrame(); });

  const double scaleY = Scale(links_.screenScaleY);
  const char* family = index_ == 0 ? "BandMap" : "BandMapSub";
  if (links_.ini) {
    font_ = WindowFont(*links_.ini, family, scaleY);
    // The main map has a companion font for its header; a Sub window uses its one font for both,
    // as does a main map without settings.
    headerFont_ = index_ == 0 ? WindowCompanionFont(*links_.ini, family, 13, scaleY) : font_;
  }
  // Slot 0 is the body font and slot 1 the header font, the same numbering as in labels_ and
  // LayOutGlyphs.
  rawFonts_ = {QRawFont::fromFont(font_), QRawFont::fromFont(headerFont_)};
  // The font was made for the screen's scale, so dividing by it goes back to design units: 18
  // pixels at a scale of 1.5 give 12. At least 1, so the layout never gets a height of zero.
  charHeight_ = std::max(1, static_cast<int>(QFontInfo(font_).pixelSize() / scaleY));
  w.colours.windowText = ColorRefOfQColor(palette().color(QPalette::WindowText));

  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i] = new QPushButton(QString::fromUtf8(kButtonText[i]), this);
    buttons_[i]->setFocusPolicy(Qt::NoFocus);
  }
  // "B" and "M" serve the Sub windows' own band and mode.
  buttons_[6]->setEnabled(index_ != 0);
  buttons_[7]->setEnabled(index_ != 0);
  auto_ = new QCheckBox(QStringLiteral("AT"), this);
  auto_->setFocusPolicy(Qt::NoFocus);
  // Set before the signal is connected, so that showing the stored state does not write it back to
  // the model.
  auto_->setChecked(w.autoBandModeSel);
  auto_->setEnabled(index_ == kBandMapOtherRigWindow);
  QObject::connect(auto_, &QCheckBox::toggled, this, [this](bool on) {
    if (BandMapWindow* s = State()) maps_->SetAutoBandModeSel(*s, on);
  });
  spinUp_ = new QToolButton(this);
  spinUp_->setArrowType(Qt::UpArrow);
  spinDown_ = new QToolButton(this);
  spinDown_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {spinUp_, spinDown_}) b->setFocusPolicy(Qt::NoFocus);

  setWindowTitle(index_ == 0 ? QStringLiteral("Band Map Main") : QStringLiteral("Band Map Sub%1").arg(index_));
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  resize(128, 384);
  // Qt holds back the resize event of a hidden widget until it is shown, so the controls are
  // placed here once by hand.
  LayOutButtons();
  WireButtons();
}

void CDlgBandMap::WireButtons() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setToolTip(Tip(kButtonId[i]));
  auto_->setToolTip(Tip(kAutoId));
  spinUp_->setToolTip(Tip(kSpinId));
  spinDown_->setToolTip(Tip(kSpinId));
  static constexpr BandMapButton kRange[6] = {BandMapButton::kZoomOut, BandMapButton::kZoomIn,
                                              BandMapButton::kRestore, BandMapButton::kScrollUp,
                                              BandMapButton::kScrollDown, BandMapButton::kWide};
  for (std::size_t i = 0; i < 6; ++i) {
    QObject::connect(buttons_[i], &QPushButton::clicked, this, [this, i] {
      if (BandMapWindow* w = State()) PressBandMapButton(*maps_, *w, kRange[i]);
    });
  }
  QObject::connect(buttons_[6], &QPushButton::clicked, this, [this] {
    BandMapWindow* w = State();
    if (!w || !links_.pickBand) return;
    const int band = links_.pickBand(this, w->dispBand);
    // The state is fetched again because it may have changed or gone while the operator was
    // picking; the pointer taken before the pick is not used after it.
    if (BandMapWindow* again = State()) SetBandMapBand(*maps_, *again, band);
  });
  QObject::connect(buttons_[7], &QPushButton::clicked, this, [this] {
    BandMapWindow* w = State();
    if (!w || !links_.pickMode) return;
    const int mode = links_.pickMode(this, w->dispMode);
    if (BandMapWindow* again = State()) SetBandMapMode(*maps_, *again, mode);
  });
  // The up arrow moves the spin's position down (delta -1): a wider pitch.
  QObject::connect(spinUp_, &QToolButton::clicked, this, [this] {
    if (BandMapWindow* w = State()) SpinBandMapRows(*maps_, *w, -1);
  });
  QObject::connect(spinDown_, &QToolButton::clicked, this, [this] {
    if (BandMapWindow* w = State()) SpinBandMapRows(*maps_, *w, 1);
  });
}

// Finds what lies at a point, using the window's present size and the rows of the last layout;
// nothing is laid out anew. Without state the hit is an empty one, which the callers treat like a
// point beside everything.
BandMapHit CDlgBandMap::HitAt(const QPoint& p, BandMapHitUse use) const {
  const BandMapWindow* w = State();
  if (!w) return {};
  const BandMapGeometry g = WindowGeometry(*w, width(), height(), charHeight_);
  return HitTestBandMap(g, w->layout.metrics, w->layout.rows, p.x(), p.y(), use);
}

bool CDlgBandMap::event(QEvent* event) {
  // Once the links are gone, input to this window is accepted and dropped here, before the mouse,
  // wheel and key handlers could reach a callback. Other events, painting and closing among them,
  // go on as usual.
  if (!LinksAlive()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ContextMenu:
      case QEvent::ToolTip:
        event->accept();
        return true;
      default: break;
    }
  }
  return ReportingChildWindow::event(event);
}

void CDlgBandMap::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  switch (event->button()) {
    case Qt::LeftButton: {
      BandMapWindow* w = State();
      if (w && links_.clickHost) {
        // The hit is worked out before any callback runs, so its spot index belongs to the same
        // state as the snapshot copied next.
        const BandMapHit hit = HitAt(p, BandMapHitUse::kLeftClick);
        const BandMapSnapshot snapshot = w->snapshot;  // the take may repaint the window
        const BandMapClickOptions options = links_.clickOptions ? links_.clickOptions() : BandMapClickOptions{};
        pointerMhz_ = OnBandMapLeftClick(hit, snapshot, options, *links_.clickHost);
      }
      break;
    }
    case Qt::MiddleButton:
      if (links_.cancel) links_.cancel();
      break;
    case Qt::RightButton: ShowPopup(p); return;
    default: break;
  }
  QWidget::mousePressEvent(event);
}

void CDlgBandMap::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const BandMapHit hit = HitAt(p, BandMapHitUse::kPointer);
  const BandMapWindow* w = State();
  if (hit.kind == BandMapHit::Kind::kScale) {
    pointerMhz_ = hit.frequency;
    cursorState_ = 1;
    setCursor(Qt::ArrowCursor);
    QToolTip::showText(event->globalPosition().toPoint(), QString::fromStdString(BandMapScaleTip(hit.frequency)), this);
  } else if (hit.kind == BandMapHit::Kind::kLabel && w && hit.spot >= 0 && hit.spot < w->snapshot.Count()) {
    // The last five pixels at the right and bottom count as outside the label: in a window 128
    // wide, x from 123 on shows neither hand nor tip.
    if (p.x() >= width() - 5 || p.y() >= height() - 5) {
      cursorState_ = 0;
      unsetCursor();
      QToolTip::hideText();
    } else {
      cursorState_ = 2;
      setCursor(Qt::PointingHandCursor);
      const BandMapTipOptions options = links_.tipOptions ? links_.tipOptions() : BandMapTipOptions{};
      // The index is in range here: the branch was entered only after checking it against this
      // same snapshot.
      const std::string tip = BandMapLabelTip(w->snapshot.spots[static_cast<std::size_t>(hit.spot)], options);
      QToolTip::showText(event->globalPosition().toPoint(), FromCp932(tip), this);
    }
  } else {
    cursorState_ = 0;
    // Only a place off both scale and labels clears the frequency; over a label the value from the
    // scale or the last click stays.
    pointerMhz_ = 0;
    unsetCursor();
    QToolTip::hideText();
  }
  QWidget::mouseMoveEvent(event);
}

void CDlgBandMap::wheelEvent(QWheelEvent* event) {
  if (BandMapWindow* w = State()) TurnBandMapWheel(*maps_, *w, event->angleDelta().y());
  // Accepted even without state, so that Qt does not offer the wheel turn to a parent widget.
  event->accept();
}

void CDlgBandMap::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_W && (event->modifiers() & Qt::ControlModifier)) {
    if (links_.focusCallBox) links_.focusCallBox();
    // Ctrl+W ends here even when there is no callback; it is not passed on as an ordinary key.
    return;
  }
  QWidget::keyPressEvent(event);
}

// Builds the menu for the clicked point and stores the spot under it in rightClick_, which
// RunPopupCommand reads when an item is picked. The spot therefore stays the one from the click,
// even if the map moves while the menu is open. Null when the window has no state.
QMenu* CDlgBandMap::BuildPopup(const QPoint& at) {
  BandMapWindow* w = State();
  if (!w) return nullptr;
  const BandMapGeometry g = WindowGeometry(*w, width(), height(), charHeight_);
  const int row = SpotAtPoint(g, w->layout.metrics, w->layout.rows, w->snapshot, at.x(), at.y());
  rightClick_ = links_.rememberSpot ? links_.rememberSpot(row) : RightClickSpot{};
  BandMapPopupInput in = links_.popupInput ? links_.popupInput() : BandMapPopupInput{};
  // These three marks belong to this window, so they replace whatever the shared input brought for
  // them.
  in.twoColumns = w->twoColumns;
  in.newMultiOnly = w->newMultiOnly;
  in.notWorkedOnly = w->notWorkedOnly;
  // A remembered row below 1 means no spot, so no rig is taken from it.
  if (rightClick_.row < 1) in.spotRig = 0;
  const BandMapPopupMarks marks = BandMapPopupState(in);

  auto* menu = new QMenu(this);
  // The menu deletes itself when it closes, so no pointer to it may be kept beyond that.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Adds one item with its marks; parent is -1 at the top level, else the position of the item
  // that opens the submenu. The numbers 15 (rigs), 21 (decimals) and 27 are positions in the menu
  // and not command numbers, so they must follow if the items of BandMapPopupItems are renumbered.
  const auto add = [&](QMenu* into, const BandMapPopupItem& item, int parent) {
    QAction* a = into->addAction(QString::fromStdString(item.text));
    a->setData(item.command);
    if (parent < 0) {
      if (item.position >= 0 && item.position < static_cast<int>(marks.checked.size()) && marks.checked[static_cast<std::size_t>(item.position)]) {
        // Qt ignores a check on an action that is not checkable, so this has to come first.
        // Unmarked items stay plain.
        a->setCheckable(true);
        a->setChecked(true);
      }
      if (item.position == 27) a->setEnabled(marks.cq2Enabled);
    } else if (parent == 21 && item.position == marks.decimalChecked) {
      a->setCheckable(true);
      a->setChecked(true);
    } else if (parent == 15) {
      a->setEnabled(marks.rigEnabled[static_cast<std::size_t>(item.position)]);
      if (item.position == marks.rigChecked) {
        a->setCheckable(true);
        a->setChecked(true);
      }
    }
  };
  for (const BandMapPopupItem& item : BandMapPopupItems()) {
    if (item.children.empty()) {
      add(menu, item, -1);
      continue;
    }
    QMenu* sub = menu->addMenu(QString::fromStdString(item.text));
    for (const BandMapPopupItem& child : item.children) add(sub, child, item.position);
  }
  // One connection serves the submenus too, since Qt reports their actions through the menu that
  // was opened. Each action carries its command number as data.
  QObject::connect(menu, &QMenu::triggered, this, [this](QAction* a) { RunPopupCommand(a->data().toInt()); });
  return menu;
}

void CDlgBandMap::RunPopupCommand(int command) {
  BandMapWindow* w = State();
  // Checked at the moment of the pick, since the links or the state may have gone while the menu
  // was open, and the pick does not pass through this window's event filter for input.
  if (w && LinksAlive() && links_.popupCommand) links_.popupCommand(*w, rightClick_, command);
}

void CDlgBandMap::ShowPopup(const QPoint& at) {
  raise();
  activateWindow();
  QMenu* menu = BuildPopup(at);
  // popup() returns at once and the choice arrives later through the triggered signal, so nothing
  // after this line can count on it.
  if (menu) menu->popup(mapToGlobal(at));
}

CDlgBandMap::~CDlgBandMap() {
  // Has to come before Destroy, because saving the window's keys needs the state that Destroy is
  // told to drop.
  ReportDestroyed();
  maps_->Destroy(index_, serial_);
}

void CDlgBandMap::ReportDestroyed() {
  if (reported_) return;
  // Set before the calls out, so the report is made once, whether closing or destruction comes
  // first, and also if one of the calls leads back here.
  reported_ = true;
  if (BandMapWindow* w = State()) maps_->SaveWindowKeys(*w);
  if (links_.windows) links_.windows->OnChildWindowDestroyed(ChildWindowId::kBandMap, index_, WindowRectOf(this), isMinimized());
}

// Places the controls against the right edge from their design sizes. At a width of 128 and a
// scale of 1 the buttons start at 108 and are 17 wide, which leaves 3 free at the edge; the "AT"
// box starts at 88.
void CDlgBandMap::LayOutButtons() {
  const double sx = Scale(links_.screenScaleX);
  const double sy = Scale(links_.screenScaleY);
  const int cx = width();
  const int left = static_cast<int>(cx - sx * 20);
  const auto place = [&](QWidget* widget, int designTop, int designHeight, bool shown, int from) {
    const int top = static_cast<int>(designTop * sy);
    if (shown) {
      widget->setGeometry(from, top, std::max(1, cx - 3 - from), std::max(1, static_cast<int>(designHeight * sy)));
    } else {
      // A control this window does not use is not hidden but shrunk to a single pixel near the
      // edge.
      widget->setGeometry(cx - 6, top, 1, 1);
    }
  };
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const bool shown = i < 6 || index_ != 0;
    place(buttons_[i], kButtonTop[i], kButtonHeight, shown, left);
  }
  place(auto_, kAutoTop, kButtonHeight, index_ == kBandMapOtherRigWindow, static_cast<int>(cx - sx * 40));
  place(spinUp_, kSpinTop, kSpinHeight, true, left);
  place(spinDown_, kSpinTop + kSpinHeight, kSpinHeight, true, left);
}

void CDlgBandMap::ScheduleFrame() {
  // Set even if a timer is already running: OnFrame and paintEvent go by this flag to know that
  // the shown layout is out of date.
  dirty_ = true;
  // New spots wait for the longer frame; a move of the rig's frequency alone for the shorter
  // one, so the pointer follows the dial.
  const BandMapWindow* w = State();
  const int due = FrameWait(sinceLayout_, w && w->snapshotDue ? kBandMapSpotFrameMs : kBandMapFrameMs);
  // A running timer is only ever brought forward. With 40 ms left, a wait of 10 restarts it, while
  // a wait of 60 leaves it alone, so a stream of changes cannot keep pushing the frame back.
  if (frame_->isActive() && frame_->remainingTime() <= due) return;
  frame_->start(due);
}

// Lays out the waiting change and asks for a repaint of what differs. When the window is hidden it
// returns with dirty_ still set, which makes paintEvent schedule a frame once the window is shown
// again.
void CDlgBandMap::OnFrame() {
  BandMapWindow* w = State();
  // A hidden window lays itself out when it is next painted.
  if (!w || !dirty_ || !isVisible()) return;
  // The buttons hide what lies under them: a change there repaints neither the map nor them.
  const QRegion changed = Relayout(*w) - childrenRegion();
  if (!changed.isEmpty()) update(changed);
}

const CDlgBandMap::Label& CDlgBandMap::LabelOf(const BandMapPrimitive& p) {
  const bool header = p.font == BandMapFont::kHeader;
  auto& cache = labels_[header ? 1 : 0];
  if (auto it = cache.find(p.text); it != cache.end()) return it->second;
  // Clearing ends every reference handed out for this font, so a caller has to finish with one
  // label before asking for the next.
  if (cache.size() >= kMaxLabels) cache.clear();
  const QFont& font = header ? headerFont_ : font_;
  Label label;
  const QFontMetrics metrics(font);
  label.height = metrics.height();
  // Plain ASCII goes the short way as placed glyphs; the rest is shaped by Qt, prepared here so
  // that painting need not do it.
  if (!LayOutGlyphs(p.text, header ? 1 : 0, label)) {
    const QString text = FromCp932(p.text);
    label.text.setTextFormat(Qt::PlainText);
    label.text.setText(text);
    label.text.prepare(QTransform(), font);
    label.width = metrics.horizontalAdvance(text);
  }
  return cache.emplace(p.text, std::move(label)).first->second;
}

// Fills the label with glyphs and positions for text the font can draw one glyph per character.
// Each false is returned before the label's glyphs are touched, so LabelOf can go on with the
// shaped text.
bool CDlgBandMap::LayOutGlyphs(const std::string& text, int font, Label& label) {
  if (text.empty()) return false;
  for (const char c : text) {
    // Bytes from 0x80 up fail here whether char is signed (negative, below 0x20) or unsigned
    // (above 0x7E), so no CP932 double-byte text gets through.
    if (c < 0x20 || c > 0x7E) return false;
  }
  const QRawFont& raw = rawFonts_[static_cast<std::size_t>(font)];
  if (!raw.isValid()) return false;
  const QList<quint32> indexes = raw.glyphIndexesForString(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  // A character the font lacks is drawn from another font: that takes the shaped text.
  if (indexes.size() != static_cast<qsizetype>(text.size()) || indexes.contains(0u)) return false;
  const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
  QList<QPointF> places;
  places.reserve(advances.size());
  qreal x = 0;
  // Each glyph starts where the advances before it end: advances of 7, 7 and 8 give the places 0,
  // 7 and 14 and a width of 22.
  for (const QPointF& a : advances) {
    places.append(QPointF(x, 0));
    x += a.x();
  }
  label.glyphs.setRawFont(raw);
  label.glyphs.setGlyphIndexes(indexes);
  label.glyphs.setPositions(places);
  label.width = qRound(x);
  return true;
}

void CDlgBandMap::DrawLabel(QPainter& painter, QPoint at, const Label& label) const {
  if (label.glyphs.isEmpty()) {
    painter.drawStaticText(at, label.text);
  } else {
    // Static text is placed by its top left corner but a glyph run by its baseline, so the ascent
    // is added to put both at the same height.
    painter.drawGlyphRun(QPointF(at.x(), at.y() + label.glyphs.rawFont().ascent()), label.glyphs);
  }
}

// Gives the rectangle a primitive is erased and redrawn in. It must cover all that paintEvent
// draws for it, or traces would stay on the screen when the primitive moves. Text is measured
// through LabelOf and so also fills the label cache.
QRect CDlgBandMap::PlaceOf(const BandMapPrimitive& p) {
  switch (p.kind) {
    case BandMapPrimitive::Kind::kLine: {
      const int pen = std::max(1, p.penWidth);
      // The ends may come in either order. A line from (10,40) to (10,20) with pen 1 gives columns
      // 9-11 and rows 19-41.
      return QRect(QPoint(std::min(p.x[0], p.x[1]), std::min(p.y[0], p.y[1])),
                   QPoint(std::max(p.x[0], p.x[1]), std::max(p.y[0], p.y[1])))
          .adjusted(-pen, -pen, pen, pen);
    }
    case BandMapPrimitive::Kind::kTriangle: {
      const auto [xl, xh] = std::minmax({p.x[0], p.x[1], p.x[2]});
      const auto [yl, yh] = std::minmax({p.y[0], p.y[1], p.y[2]});
      return QRect(QPoint(xl, yl), QPoint(xh, yh)).adjusted(-1, -1, 1, 1);
    }
    case BandMapPrimitive::Kind::kText: {
      const Label& label = LabelOf(p);
      // Room for a glyph that reaches past its advance (italics, overhangs).
      const int over = std::max(2, label.height / 3);
      return QRect(p.x[0], p.y[0], label.width, label.height).adjusted(-over, -1, over, 1);
    }
  }
  return {};
}

QRegion CDlgBandMap::Relayout(BandMapWindow& w) {
  // Cleared before the model lays out, so a change reported during that call stays marked for
  // another frame.
  dirty_ = false;
  sinceLayout_.restart();
  const BandMapLayoutResult& layout = maps_->Paint(w, width(), height(), charHeight_);
  const std::vector<BandMapPrimitive>& primitives = layout.primitives;
  std::vector<Shown> now(primitives.size());
  // Only the keys are worked out for all; a place is measured later, and just for what is new.
  for (std::size_t i = 0; i < primitives.size(); ++i) now[i].key = Fingerprint(primitives[i]);
  std::vector<QRect> changed;
  // After a change of size the old places no longer count: everything is measured and the whole
  // window repainted.
  if (laidOut_ != size()) {
    for (std::size_t i = 0; i < primitives.size(); ++i) now[i].place = PlaceOf(primitives[i]);
    changed.push_back(rect());
  } else {
    // What is drawn in both stays, in the place it had; what only one of them draws is
    // repainted. Both drawings in the order of their fingerprints, walked side by side.
    const auto byKey = [](const std::vector<Shown>& list) {
      // Indexes are sorted instead of the entries, because shown_ has to stay in the order of the
      // primitives for paintEvent.
      std::vector<std::uint32_t> order(list.size());
      for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
      std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return list[a].key < list[b].key; });
      return order;
    };
    const std::vector<std::uint32_t> a = byKey(now);
    const std::vector<std::uint32_t> b = byKey(shown_);
    std::size_t i = 0, j = 0;
    // Keys 2, 5, 7 now against 2, 6, 7 before: 2 and 7 keep their places, 5 is measured and
    // repainted, and the old place of 6 is repainted to erase it. Equal keys pair off one by one,
    // so a second copy of a drawing counts as new.
    while (i < a.size() || j < b.size()) {
      if (j == b.size() || (i < a.size() && now[a[i]].key < shown_[b[j]].key)) {
        now[a[i]].place = PlaceOf(primitives[a[i]]);
        changed.push_back(now[a[i++]].place);
      } else if (i == a.size() || shown_[b[j]].key < now[a[i]].key) {
        changed.push_back(shown_[b[j++]].place);
      } else {
        now[a[i++]].place = shown_[b[j++]].place;
      }
    }
  }
  laidOut_ = size();
  shown_ = std::move(now);
  return ChangedRegion(std::move(changed)) & rect();
}

void CDlgBandMap::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const bool system = !links_.systemColours || links_.systemColours();
  // Without a callback for the system's colour or for the dialog colour, the palette's window
  // colour is used.
  painter.fillRect(event->rect(), system || !links_.dialogColour ? palette().color(QPalette::Window)
                                                                : QColorOfColorRef(links_.dialogColour()));
  BandMapWindow* w = State();
  if (!w) return;
  // A new size is laid out now (what that changes outside this paint follows); a change
  // waiting for its frame is not: this paint shows the layout the screen has.
  if (laidOut_ != size()) {
    const QRegion rest = Relayout(*w) - event->region();
    // Asks for a later paint of what the new layout changed outside the present one; the part
    // inside is drawn below.
    if (!rest.isEmpty()) update(rest);
  } else if (dirty_ && !frame_->isActive()) {
    ScheduleFrame();  // a change that came while the window was hidden
  }
  const QRect area = event->rect();
  // No font has this number, so the first text sets its font; after that the font changes only
  // when the texts do.
  int fontNow = -1;
  // Place i belongs to primitive i; the second test stops the loop if the model's list is longer
  // than the list of places.
  for (std::size_t i = 0; i < w->layout.primitives.size() && i < shown_.size(); ++i) {
    if (!shown_[i].place.intersects(area)) continue;
    const BandMapPrimitive& p = w->layout.primitives[i];
    switch (p.kind) {
      case BandMapPrimitive::Kind::kLine:
        painter.setPen(QPen(QColorOfColorRef(p.colour), p.penWidth));
        painter.drawLine(p.x[0], p.y[0], p.x[1], p.y[1]);
        break;
      case BandMapPrimitive::Kind::kTriangle: {
        const QColor c = QColorOfColorRef(p.colour);
        painter.setPen(QPen(c, 1));
        painter.setBrush(c);
        painter.drawPolygon(QPolygon({QPoint(p.x[0], p.y[0]), QPoint(p.x[1], p.y[1]), QPoint(p.x[2], p.y[2])}));
        painter.setBrush(Qt::NoBrush);
        break;
      }
      case BandMapPrimitive::Kind::kText: {
        const int font = p.font == BandMapFont::kHeader ? 1 : 0;
        if (font != fontNow) {
          painter.setFont(font == 1 ? headerFont_ : font_);
          fontNow = font;
        }
        const Label& label = LabelOf(p);
        // The background covers just the text's own width and height, not the wider place used for
        // repainting.
        if (p.opaque)
          painter.fillRect(QRect(p.x[0], p.y[0], label.width, label.height), QColorOfColorRef(p.background));
        painter.setPen(QColorOfColorRef(p.colour));
        DrawLabel(painter, QPoint(p.x[0], p.y[0]), label);
        break;
      }
    }
  }
}

void CDlgBandMap::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // An event that brings the size already handled ends here, which saves a new placement of the
  // controls and a refresh of the map.
  if (size() == lastSize_) return;
  lastSize_ = size();
  LayOutButtons();
  maps_->RefreshBandMaps(index_);
}

void CDlgBandMap::closeEvent(QCloseEvent* event) {
  // Reported as closed first and as destroyed after that; the destructor later finds the report
  // made and does not repeat it.
  if (links_.windows) links_.windows->OnChildWindowClosed(ChildWindowId::kBandMap, index_);
  event->accept();
  // The window is gone for the operator: it stores its place now; it stays hidden until the
  // view replaces it.
  ReportDestroyed();
  // Comes last, after the keys and the place of the window have been handed over.
  if (links_.refocus) links_.refocus();
}

}  // namespace qbx
