/*
 * Shows two decoder models as rows of Qt widgets and passes what the user does back to the model.
 * The model holds the state: Refresh copies it into the widgets, and the button, box and slider
 * handlers call the model. Both constructors keep one order: build the widgets, restore the
 * window's place, settle the row height, set initialised_, lay out the rows, then show. The close
 * box saves the place, tells the owner and hides the window, so the object lives until its owner
 * destroys it. The factory gives both windows a picker that ends in its own Pick.
 */
#include "digital/ui/QtMmvariDecoderWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "digital/MmvariDecoderText.h"
#include "digital/ui/QtRttyShortHands.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "windows/ChildWindows.h"
#include "windows/WindowPlacement.h"
#include "windows/ui/ChildWindowQt.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {

namespace {

using rtty_ui::Q;

// Only a stored 1 turns the fit on; any other number counts as off.
bool AutoFit(const IniStore& ini) { return ReadIntSetting(ini, "Settings", "WindowAutoFit") == 1; }

// A size of zero or less leaves Qt's default size, as setPixelSize takes only positive numbers.
// The weight is held to the 100-900 scale, so a stored 0 becomes 100 and a stored 1000 becomes
// 900.
QFont DecoderFont(const IniStore& ini) {
  QFont f(Q(ReadTextSetting(ini, "Font", "FontMMVARI")));
  const int size = ReadIntSetting(ini, "Font", "SizeMMVARI");
  if (size > 0) f.setPixelSize(size);
  f.setItalic(ReadIntSetting(ini, "Font", "ItalicMMVARI") != 0);
  f.setWeight(static_cast<QFont::Weight>(std::clamp(ReadIntSetting(ini, "Font", "WeightMMVARI"), 100, 900)));
  return f;
}

// A row height the windows accept (the up-down control's range).
int SaneRowHeight(int h) { return std::clamp(h, 5, 40); }

// Unchanged text returns first, so a repeated refresh does not disturb a selection or scroll
// position in the box. Changed text puts the cursor at its end, which scrolls a long line to its
// last characters.
void SetTextKeepingEnd(QLineEdit* box, const QString& text) {
  if (box->text() == text) return;
  box->setText(text);
  box->setCursorPosition(static_cast<int>(text.size()));
}

// The prefix keeps the two windows' places apart in the settings. It has to match the one
// SavePlace writes with, or a moved window would open at the defaults again.
void PlaceDecoderWindow(QWidget* w, const IniStore& ini, const std::string& prefix, const WinRect& defaults) {
  const WinRect stored = SaneWindowRect(ReadChildWindowRect(ini, prefix, defaults, true), 200, 80);
  PlaceChildWindow(w, stored, true, AutoFit(ini));
}

// Qt reports the main Return key and the keypad's Enter as different keys, so both are listed.
bool SwallowedKey(QKeyEvent* e) {
  return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape;
}

}  // namespace

// ---- the multi-channel window ----

DlgMmvariMulti::DlgMmvariMulti(IniStore& ini, MmvariMultiChannel& model, MmvariDecoderWindows& owner,
                               MmvariModePicker pick)
    : QWidget(nullptr), ini_(ini), model_(model), owner_(owner), pick_(std::move(pick)) {
  // Qt deletes the widgets along with this window through their parents; the raw pointers in rows_
  // and bulk_ do not own them.
  setWindowTitle(U("MMVARI マルチ表示"));
  setObjectName("DlgMmvariMulti");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(2);

  auto* top = new QHBoxLayout;
  auto* clear = new QPushButton(U("消去"), this);
  clear->setObjectName("mmvarimClear");
  spread_ = new QPushButton(U("再配置"), this);
  spread_->setObjectName("mmvarimSpread");
  auto* assign = new QPushButton(U("ﾓｰﾄﾞ設定"), this);
  assign->setObjectName("mmvarimAssign");
  auto* group = new QGroupBox(U("モード・速度一括設定"), this);
  auto* groupRow = new QHBoxLayout(group);
  groupRow->setContentsMargins(4, 0, 4, 0);
  for (int box = 0; box < kMmvariModeCount; ++box) {
    bulk_[static_cast<std::size_t>(box)] = new QCheckBox(group);
    groupRow->addWidget(bulk_[static_cast<std::size_t>(box)]);
    // toggled also fires when the code sets the box, not just on a click, which is why Refresh
    // blocks the box's signals while it copies the model's state.
    connect(bulk_[static_cast<std::size_t>(box)], &QCheckBox::toggled, this,
            [this, box](bool on) { model_.SetBulkChecked(box, on); });
  }
  scan_ = new QPushButton("SCAN", this);
  scan_->setObjectName("mmvarimScan");
  scan_->setCheckable(true);
  squelch_ = new QSlider(Qt::Horizontal, this);
  squelch_->setRange(0, 1500);
  squelch_->setValue(300);
  squelch_->setTickInterval(150);
  squelch_->setTickPosition(QSlider::TicksBelow);
  squelchText_ = new QLineEdit(this);
  squelchText_->setReadOnly(true);
  squelchText_->setMaximumWidth(70);
  height_ = new QSpinBox(this);
  height_->setRange(5, 40);
  top->addWidget(clear);
  top->addWidget(spread_);
  top->addWidget(assign);
  top->addWidget(group);
  top->addWidget(scan_);
  top->addWidget(new QLabel("Squelch", this));
  top->addWidget(squelch_);
  top->addWidget(squelchText_);
  top->addWidget(new QLabel(U("行高"), this));
  top->addWidget(height_);
  outer->addLayout(top);

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(2);
  grid->setHorizontalSpacing(2);
  // Channels count from 1, while rows_ and the grid count from 0: channel 1 is rows_[0] in grid
  // row 0.
  for (int ch = 1; ch <= kMultiChannelCount; ++ch) {
    RowWidgets& r = rows_[static_cast<std::size_t>(ch - 1)];
    r.check = new QCheckBox(this);
    r.number = new QPushButton(QString::number(ch), this);
    r.number->setMaximumWidth(28);
    r.freq = new QLineEdit(this);
    r.freq->setReadOnly(true);
    r.freq->setMaximumWidth(90);
    r.mode = new QPushButton(this);
    r.mode->setMaximumWidth(60);
    r.call = new QLineEdit(this);
    r.call->setReadOnly(true);
    r.call->setMaximumWidth(90);
    r.call->setCursor(Qt::PointingHandCursor);
    // A QLineEdit has no clicked signal, so eventFilter takes the box's gain of focus as the
    // click.
    r.call->installEventFilter(this);
    r.text = new QLineEdit(this);
    r.text->setReadOnly(true);
    r.text->setMaxLength(static_cast<int>(kDecoderTextLimit));
    const QString tag = QString::number(ch);
    r.check->setObjectName("mmvarimCheck" + tag);
    r.number->setObjectName("mmvarimNumber" + tag);
    r.freq->setObjectName("mmvarimFreq" + tag);
    r.mode->setObjectName("mmvarimMode" + tag);
    r.call->setObjectName("mmvarimCall" + tag);
    r.text->setObjectName("mmvarimText" + tag);
    const int row = ch - 1;
    grid->addWidget(r.check, row, 0);
    grid->addWidget(r.number, row, 1);
    grid->addWidget(r.freq, row, 2);
    grid->addWidget(r.mode, row, 3);
    grid->addWidget(r.call, row, 4);
    grid->addWidget(r.text, row, 5);
    // clicked fires for the user's clicks and not for setChecked, so ShowRow can set the tick
    // without calling the model back.
    connect(r.check, &QCheckBox::clicked, this, [this, ch] { model_.SetActiveChannels(ch); });
    connect(r.number, &QPushButton::clicked, this, [this, ch] { model_.MakeChannelMain(ch); });
    connect(r.mode, &QPushButton::clicked, this, [this, ch] {
      // With no picker, m is -1, the same kind of negative value a picker gives when nothing was
      // chosen. PickChannelMode is called either way.
      const int m = pick_ ? pick_(rows_[static_cast<std::size_t>(ch - 1)].mode) : -1;
      model_.PickChannelMode(ch, m);
    });
  }
  grid->setColumnStretch(5, 1);
  outer->addLayout(grid);
  outer->addStretch(1);

  connect(clear, &QPushButton::clicked, this, [this] { model_.Clear(); });
  connect(spread_, &QPushButton::clicked, this, [this] { model_.SpreadCarriers(); });
  connect(assign, &QPushButton::clicked, this, [this] { model_.AssignModes(); });
  // A checkable button flips by itself when clicked. Setting it again from ScanOn() makes it show
  // the model's real state: if the scan did not start, the button comes back up.
  connect(scan_, &QPushButton::clicked, this, [this] {
    model_.OnScanButton();
    scan_->setChecked(model_.ScanOn());
  });
  // sliderReleased comes once at the end of a drag, so the model is not called for each position
  // passed on the way. The text is read back from the model, which words the level.
  connect(squelch_, &QSlider::sliderReleased, this, [this] {
    model_.OnSquelch(squelch_->value());
    squelchText_->setText(Q(model_.SquelchText()));
  });
  // The constructor's own setValue fires this too; the flag keeps that call from reaching the
  // model and the rows before the window is ready.
  connect(height_, &QSpinBox::valueChanged, this, [this](int h) {
    if (!initialised_) return;
    model_.SetRowHeight(h);
    LayoutRows();
  });

  // Placed while initialised_ is still false, so move events from the placing are not written back
  // as if the user had moved the window.
  PlaceDecoderWindow(this, ini_, "mmvarim", {0, 0, 830, 205});
  // The spin box and the model must start from the same accepted height: a stored 60 becomes 40
  // and a stored 2 becomes 5. The valueChanged handler still ignores changes here, so the model is
  // told directly on the next line.
  height_->setValue(SaneRowHeight(model_.RowHeight()));
  model_.SetRowHeight(height_->value());
  initialised_ = true;
  LayoutRows();
  show();
}

// A window already hidden by its close box writes nothing here, because closeEvent has stored its
// place.
DlgMmvariMulti::~DlgMmvariMulti() {
  SavePlace();
  initialised_ = false;
}

// A minimized or hidden window is skipped, so the settings keep the last place where it was really
// on screen.
void DlgMmvariMulti::SavePlace() {
  if (!isMinimized() && isVisible()) WriteChildWindowRect(ini_, "mmvarim", WindowRectOf(this), true);
}

// The six widgets of a row get one fixed height, so the grid row is exactly that high. The height
// is clamped again because it is read from the model, not from the spin box.
void DlgMmvariMulti::LayoutRows() {
  const int h = SaneRowHeight(model_.RowHeight());
  for (RowWidgets& r : rows_)
    for (QWidget* w : {static_cast<QWidget*>(r.check), static_cast<QWidget*>(r.number), static_cast<QWidget*>(r.freq),
                       static_cast<QWidget*>(r.mode), static_cast<QWidget*>(r.call), static_cast<QWidget*>(r.text)})
      w->setFixedHeight(h);
}

// The channel must be within 1 to kMultiChannelCount, as it indexes rows_ unchecked; Refresh sees
// to that before it calls.
void DlgMmvariMulti::ShowRow(int channel) {
  const MmvariChannelRow& m = model_.Row(channel);
  RowWidgets& r = rows_[static_cast<std::size_t>(channel - 1)];
  r.check->setChecked(m.on);
  r.freq->setText(Q(m.freqText));
  r.mode->setText(Q(m.modeName));
  r.call->setText(Q(m.call));
  SetTextKeepingEnd(r.text, Q(m.text));
}

// A valid channel number redraws that row alone, which keeps frequent text updates cheap. Any
// other number redraws the rows and also the bulk boxes, squelch text and scan button, so a change
// to those needs the full refresh.
void DlgMmvariMulti::Refresh(int channel) {
  if (IsMultiChannel(channel)) {
    ShowRow(channel);
    return;
  }
  for (int ch = 1; ch <= kMultiChannelCount; ++ch) ShowRow(ch);
  for (int box = 0; box < kMmvariModeCount; ++box) {
    QCheckBox* b = bulk_[static_cast<std::size_t>(box)];
    b->setText(Q(model_.BulkCaption(box)));
    // Without the blocker, setChecked would emit toggled and send the value just read from the
    // model back into SetBulkChecked.
    const QSignalBlocker quiet(b);
    b->setChecked(model_.BulkChecked(box));
  }
  squelchText_->setText(Q(model_.SquelchText()));
  scan_->setChecked(model_.ScanOn());
}

// The font is read from the settings on each call, so a new choice must be stored there first. It
// goes to the decoded text boxes; the other columns keep the window's font.
void DlgMmvariMulti::ApplyFont() {
  const QFont f = DecoderFont(ini_);
  for (RowWidgets& r : rows_) r.text->setFont(f);
}

void DlgMmvariMulti::closeEvent(QCloseEvent* e) {
  // The window hides; it stays the open decoder window until the host closes it.
  e->ignore();
  // This has to come before hide(), since SavePlace skips a window that is not visible.
  SavePlace();
  owner_.OnMultiChannelCloseBox();
  // setChecked does not emit clicked, so this changes the button's look without calling
  // OnScanButton.
  scan_->setChecked(false);
  hide();
}

// Moves are stored as they happen. A change of size without a move is stored later, by closeEvent
// or the destructor.
void DlgMmvariMulti::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (initialised_) SavePlace();
}

// Returning here leaves the event accepted, so Qt takes the key as handled.
void DlgMmvariMulti::keyPressEvent(QKeyEvent* e) {
  if (SwallowedKey(e)) return;
  QWidget::keyPressEvent(e);
}

// The box that gained the focus is looked up in rows_ to find its channel: rows_[6].call gives
// channel 7. Focus gained with the Tab key counts as well as a mouse click. The event is still
// passed on, so the box handles its focus as usual.
bool DlgMmvariMulti::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    for (int ch = 1; ch <= kMultiChannelCount; ++ch) {
      if (rows_[static_cast<std::size_t>(ch - 1)].call != watched) continue;
      // The focus goes on to "再配置" so the next click on a call box takes it again.
      spread_->setFocus();
      model_.PickChannelCall(ch);
      break;
    }
  }
  return QWidget::eventFilter(watched, e);
}

// ---- the multi-mode window ----

DlgMmvariMultiMode::DlgMmvariMultiMode(IniStore& ini, MmvariMultiMode& model, MmvariDecoderWindows& owner,
                                       MmvariModePicker pick)
    : QWidget(nullptr), ini_(ini), model_(model), owner_(owner), pick_(std::move(pick)) {
  // Rows count from 0 here, in the model calls as well as in rows_, unlike the channels of the
  // other window.
  setWindowTitle(U("MMVARI マルチモード"));
  setObjectName("DlgMmvariMultiMode");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(2);
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(2);
  for (int row = 0; row < kMultiModeRows; ++row) {
    RowWidgets& r = rows_[static_cast<std::size_t>(row)];
    r.check = new QCheckBox(this);
    r.mode = new QPushButton(this);
    r.mode->setMaximumWidth(70);
    // This policy makes a right click emit customContextMenuRequested. No menu opens; the handler
    // below makes the row's mode the main one.
    r.mode->setContextMenuPolicy(Qt::CustomContextMenu);
    r.text = new QLineEdit(this);
    r.text->setReadOnly(true);
    r.text->setMaxLength(static_cast<int>(kDecoderTextLimit));
    const QString tag = QString::number(row);
    r.check->setObjectName("mmvarimmCheck" + tag);
    r.mode->setObjectName("mmvarimmMode" + tag);
    r.text->setObjectName("mmvarimmText" + tag);
    grid->addWidget(r.check, row, 0);
    grid->addWidget(r.mode, row, 1);
    grid->addWidget(r.text, row, 2);
    connect(r.check, &QCheckBox::clicked, this, [this, row](bool on) { model_.OnRowCheck(row, on); });
    connect(r.mode, &QPushButton::clicked, this, [this, row] {
      const int m = pick_ ? pick_(rows_[static_cast<std::size_t>(row)].mode) : -1;
      model_.PickRowMode(row, m);
      // The row is redrawn from the model at once, so the button shows the mode the model settled
      // on, even when nothing was picked.
      ShowRow(row);
    });
    connect(r.mode, &QWidget::customContextMenuRequested, this, [this, row] { model_.SelectRowModeAsMain(row); });
  }
  grid->setColumnStretch(2, 1);
  outer->addLayout(grid);
  auto* bottom = new QHBoxLayout;
  height_ = new QSpinBox(this);
  height_->setRange(5, 40);
  auto* clear = new QPushButton(U("消去"), this);
  clear->setObjectName("mmvarimmClear");
  clear->setToolTip(U("画面消去"));
  bottom->addWidget(new QLabel(U("行高"), this));
  bottom->addWidget(height_);
  bottom->addWidget(clear);
  bottom->addStretch(1);
  outer->addLayout(bottom);
  outer->addStretch(1);
  connect(clear, &QPushButton::clicked, this, [this] { model_.Clear(); });
  connect(height_, &QSpinBox::valueChanged, this, [this](int h) {
    if (!initialised_) return;
    model_.SetRowHeight(h);
    LayoutRows();
  });

  // The prefix has one more m than the other window's; with the same one the two would overwrite
  // each other's place.
  PlaceDecoderWindow(this, ini_, "mmvarimm", {0, 0, 602, 188});
  height_->setValue(SaneRowHeight(model_.RowHeight()));
  model_.SetRowHeight(height_->value());
  initialised_ = true;
  LayoutRows();
  show();
}

DlgMmvariMultiMode::~DlgMmvariMultiMode() {
  SavePlace();
  initialised_ = false;
}

void DlgMmvariMultiMode::SavePlace() {
  if (!isMinimized() && isVisible()) WriteChildWindowRect(ini_, "mmvarimm", WindowRectOf(this), true);
}

void DlgMmvariMultiMode::LayoutRows() {
  const int h = SaneRowHeight(model_.RowHeight());
  for (RowWidgets& r : rows_)
    for (QWidget* w : {static_cast<QWidget*>(r.check), static_cast<QWidget*>(r.mode), static_cast<QWidget*>(r.text)})
      w->setFixedHeight(h);
}

void DlgMmvariMultiMode::ShowRow(int row) {
  const MmvariMultiModeRow& m = model_.Row(row);
  RowWidgets& r = rows_[static_cast<std::size_t>(row)];
  r.check->setChecked(m.on);
  r.mode->setText(Q(m.modeName));
  r.mode->setToolTip(Q(model_.ModeToolTip(row)));
  SetTextKeepingEnd(r.text, Q(m.text));
}

// Row 0 is a real row, so a full redraw needs a negative number or one from kMultiModeRows up.
void DlgMmvariMultiMode::Refresh(int row) {
  if (row >= 0 && row < kMultiModeRows) {
    ShowRow(row);
    return;
  }
  for (int r = 0; r < kMultiModeRows; ++r) ShowRow(r);
}

void DlgMmvariMultiMode::ApplyFont() {
  const QFont f = DecoderFont(ini_);
  for (RowWidgets& r : rows_) r.text->setFont(f);
}

void DlgMmvariMultiMode::closeEvent(QCloseEvent* e) {
  e->ignore();
  // Saved while the window is still visible; after hide() SavePlace would write nothing.
  SavePlace();
  owner_.OnMultiModeCloseBox();
  hide();
}

void DlgMmvariMultiMode::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (initialised_) SavePlace();
}

void DlgMmvariMultiMode::keyPressEvent(QKeyEvent* e) {
  if (SwallowedKey(e)) return;
  QWidget::keyPressEvent(e);
}

bool DlgMmvariMultiMode::eventFilter(QObject* watched, QEvent* e) { return QWidget::eventFilter(watched, e); }

// ---- the factory ----

QtMmvariDecoderWindowFactory::QtMmvariDecoderWindowFactory(IniStore& ini) : ini_(ini) {}

// pick_ is looked up at each call, so a picker set later also serves windows that are already
// open. The menu opens just below the button, or at the mouse pointer without one. Each entry
// carries its mode index as data, and a menu closed without a choice gives -1.
int QtMmvariDecoderWindowFactory::Pick(QWidget* anchor) {
  if (pick_) return pick_(anchor);
  QMenu menu(anchor);
  for (int m = 0; m < kMmvariModeCount; ++m) menu.addAction(Q(DefaultMmvariMode(m).name))->setData(m);
  const QAction* chosen = menu.exec(anchor ? anchor->mapToGlobal(QPoint(0, anchor->height())) : QCursor::pos());
  return chosen ? chosen->data().toInt() : -1;
}

std::unique_ptr<IMmvariDecoderWindow> QtMmvariDecoderWindowFactory::MakeMultiChannelWindow(MmvariMultiChannel& model,
                                                                                         MmvariDecoderWindows& owner) {
  // The window's picker captures this factory, so the factory must outlive the window. The caller
  // owns the window; channels_ is a QPointer and turns null by itself when the window is
  // destroyed.
  auto w = std::make_unique<DlgMmvariMulti>(ini_, model, owner, [this](QWidget* a) { return Pick(a); });
  channels_ = w.get();
  return w;
}

std::unique_ptr<IMmvariDecoderWindow> QtMmvariDecoderWindowFactory::MakeMultiModeWindow(MmvariMultiMode& model,
                                                                                      MmvariDecoderWindows& owner) {
  auto w = std::make_unique<DlgMmvariMultiMode>(ini_, model, owner, [this](QWidget* a) { return Pick(a); });
  modes_ = w.get();
  return w;
}

}  // namespace qbx
