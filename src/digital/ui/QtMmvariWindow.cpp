/*
 * Builds the modem's window and carries events both ways: each Qt signal is turned into a call on
 * the host, and the host answers through the window's setters, which write the widgets. Text
 * crosses that border as CP932 and is converted on each side. The constructor creates the widgets
 * first and the host last, then OpenWindow places and shows the window before it opens the host.
 * Setters rely on Qt signals that fire for user input only, or on updating_, so that a value
 * written by the host is not reported back to it as a new input.
 */
#include "digital/ui/QtMmvariWindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "windows/ChildWindows.h"
#include "windows/WindowPlacement.h"
#include "windows/ui/ChildWindowQt.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {

namespace {

// Key prefix for reading and writing the window's place; both sides must use the same one, or the
// saved place is not found again.
constexpr const char* kPlaceKeys = "mmvari";
const WinRect kDefaultPlace{0, 0, 830, 205};
// Height limit at 96 dpi; OpenWindow scales it to the screen.
constexpr int kMaxHeight = 205;

QLineEdit* ReadOnlyBox(int width) {
  auto* box = new QLineEdit;
  box->setReadOnly(true);
  box->setFixedWidth(width);
  return box;
}

// The spin box is only 18 pixels wide, so just its arrows show; the number itself appears in the
// carrier box beside it. The range also clamps what SetUpDown writes.
QSpinBox* UpDown() {
  auto* s = new QSpinBox;
  s->setRange(0, 4000);
  s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  s->setFixedWidth(18);
  return s;
}

}  // namespace

// The lambdas below dereference host_, which is null until the last statement. That works because
// they run on user input, and none is handled while the constructor runs. The customised window
// flags give a title bar without asking for a close button.
QtMmvariWindow::QtMmvariWindow(IniStore& ini, IMessageBox& box, IMmvariModem& modem, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ini_(ini) {
  setWindowTitle("MMVARI");
  setModal(false);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);

  // Left: the mode buttons, the filter radios and the display buttons.
  auto* modes = new QGridLayout;
  static constexpr const char* kModeCaptions[kMmvariModeCount] = {"RTTY", "PSK31", "PSK63", "PSK125", "RTTY75",
                                                                   "QPSK63"};
  for (int i = 0; i < kMmvariModeCount; ++i) {
    modeButtons_[i] = new QPushButton(kModeCaptions[i]);
    modeButtons_[i]->setAutoFillBackground(true);
    modeButtons_[i]->setFlat(false);
    connect(modeButtons_[i], &QPushButton::clicked, this, [this, i] { host_->OnModeButton(i); });
    // Three buttons to a row: index 4 lands in row 1, column 1.
    modes->addWidget(modeButtons_[i], i / 3, i % 3);
  }
  grid->addLayout(modes, 0, 0);

  auto* bpfGroup = new QGroupBox("BPF");
  auto* bpfRow = new QHBoxLayout(bpfGroup);
  auto* bpfButtons = new QButtonGroup(this);
  static constexpr const char* kBpf[4] = {"広", "中", "狭", "極狭"};
  for (int i = 0; i < 4; ++i) {
    bpf_[i] = new QRadioButton(U(kBpf[i]));
    bpfButtons->addButton(bpf_[i], i);
    bpfRow->addWidget(bpf_[i]);
    // clicked comes from the user only, so CheckBpf can set a radio without calling OnBpf again.
    // The button group unchecks the other three.
    connect(bpf_[i], &QRadioButton::clicked, this, [this, i] { host_->OnBpf(i); });
  }
  grid->addWidget(bpfGroup, 1, 0);

  auto* displayRow = new QHBoxLayout;
  fft_ = new QPushButton("FFT");
  waterfall_ = new QPushButton("W.F.");
  for (QPushButton* b : {fft_, waterfall_}) b->setCheckable(true);
  fft_->setToolTip(U("FFT表示"));
  waterfall_->setToolTip(U("Water Fall表示"));
  connect(fft_, &QPushButton::clicked, this, [this] { host_->OnDisplayKind(0); });
  connect(waterfall_, &QPushButton::clicked, this, [this] { host_->OnDisplayKind(1); });
  auto* settings = new QPushButton(U("設定"));
  settings->setToolTip(U("設定値変更"));
  connect(settings, &QPushButton::clicked, this, [this] { host_->OnSettings(); });
  displayRow->addWidget(fft_);
  displayRow->addWidget(waterfall_);
  displayRow->addWidget(settings);
  grid->addLayout(displayRow, 2, 0);

  // Middle: the modem's view and level meter (drawn by the engine) and the status boxes.
  viewArea_ = new QFrame;
  viewArea_->setFrameShape(QFrame::Box);
  viewArea_->setMinimumSize(300, 60);
  auto* level = new QFrame;
  level->setFrameShape(QFrame::Box);
  level->setFixedWidth(16);
  auto* middle = new QHBoxLayout;
  middle->addWidget(viewArea_, 1);
  middle->addWidget(level);
  grid->addLayout(middle, 0, 1, 2, 1);

  auto* status = new QHBoxLayout;
  // boxes_ holds only the read-only status boxes. The carrier boxes are combo boxes and are
  // resolved separately in Box().
  boxes_[mmvari_ctl::kEngineModeBox] = ReadOnlyBox(60);
  boxes_[mmvari_ctl::kSpeedBox] = ReadOnlyBox(80);
  boxes_[mmvari_ctl::kSnBox] = ReadOnlyBox(70);
  boxes_[mmvari_ctl::kMethodBox] = ReadOnlyBox(140);
  for (int id : {mmvari_ctl::kEngineModeBox, mmvari_ctl::kSpeedBox, mmvari_ctl::kSnBox, mmvari_ctl::kMethodBox})
    status->addWidget(boxes_[id]);
  tone_ = new QCheckBox(U("tone表示"));
  connect(tone_, &QCheckBox::clicked, this, [this](bool on) { host_->OnToneCheck(on); });
  status->addWidget(tone_);
  grid->addLayout(status, 2, 1);

  // Right: the modem's buttons, the carriers and the multi windows.
  auto* right = new QGridLayout;
  static constexpr const char* kButtons[kMmvariButtonCount] = {"AFC", "NET", "500", "1K", "2K", "3K"};
  static constexpr const char* kTips[kMmvariButtonCount] = {"AFC ON/OFF", "送信キャリア周波数を受信キャリアに追従",
                                                            "表示幅500Hz", "表示幅1kHz", "表示幅2kHz", "表示幅3kHz"};
  for (int i = 0; i < kMmvariButtonCount; ++i) {
    modemButtons_[i] = new QPushButton(kButtons[i]);
    modemButtons_[i]->setCheckable(true);
    modemButtons_[i]->setToolTip(U(kTips[i]));
    QPushButton* button = modemButtons_[i];
    // Property 5 carries the pressed state, and other properties leave the look alone. A value
    // that is not a bool counts as not pressed. The lambda holds the button pointer itself, so it
    // works as soon as the host sets a property.
    buttonControls_[i].onSet = [button](int dispid, const MmvariValue& v) {
      if (dispid != 5) return;
      const bool* pressed = std::get_if<bool>(&v);
      button->setChecked(pressed && *pressed);
    };
    connect(button, &QPushButton::clicked, this, [this, i] {
      // The look follows the logic, not the click.
      modemButtons_[i]->setChecked(!modemButtons_[i]->isChecked());
      // Event 1 goes to the handler registered on this control. If the logic accepts the click,
      // the new look comes back through onSet; without a handler nothing happens and the button
      // stays as it was.
      buttonControls_[i].Fire(1, {});
    });
    // The first two buttons fill row 0, the four widths row 1: index 5 goes to row 1, column 3.
    right->addWidget(button, i < 2 ? 0 : 1, i < 2 ? i : i - 2);
  }

  auto carrierRow = [](const char* label, QComboBox*& box, QSpinBox*& updown, const char* tip) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label));
    box = new QComboBox;
    box->setEditable(true);
    for (const std::string& item : MmvariCarrierItems()) box->addItem(QString::fromStdString(item));
    // An editable combo box would otherwise start with its first item as text, which would look
    // like a chosen carrier.
    box->setCurrentIndex(-1);
    box->setToolTip(U(tip));
    updown = UpDown();
    row->addWidget(box);
    row->addWidget(updown);
    return row;
  };
  right->addLayout(carrierRow("RX", rxBox_, rxUpDown_, "受信キャリア周波数"), 2, 0, 1, 2);
  right->addLayout(carrierRow("TX", txBox_, txUpDown_, "送信キャリア周波数"), 2, 2, 1, 2);
  // activated also fires when the item already selected is picked again, unlike a change signal,
  // so choosing the same frequency twice still reaches the host.
  connect(rxBox_, &QComboBox::activated, this,
          [this](int index) { host_->OnRxListClosed(ToCp932(rxBox_->itemText(index))); });
  connect(txBox_, &QComboBox::activated, this,
          [this](int index) { host_->OnTxListClosed(ToCp932(txBox_->itemText(index))); });
  // textEdited is emitted for typing but not for setEditText, so text written by the arrows or the
  // host does not come back as typed input.
  connect(rxBox_->lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString& text) { host_->OnRxTyped(ToCp932(text)); });
  connect(txBox_->lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString& text) { host_->OnTxTyped(ToCp932(text)); });
  // The host receives the value before the step. Going from 1000 to 1001 it is called with 1000;
  // then rxBefore_ becomes 1001 and the box shows 1001. Text the host puts in the box during that
  // call is overwritten by the new value. While SetUpDown runs, updating_ suppresses the host
  // call.
  connect(rxUpDown_, &QSpinBox::valueChanged, this, [this](int v) {
    if (!updating_) host_->OnRxUpDown(rxBefore_);
    rxBefore_ = v;
    rxBox_->setEditText(QString::number(v));
  });
  connect(txUpDown_, &QSpinBox::valueChanged, this, [this](int v) { txBox_->setEditText(QString::number(v)); });

  auto* correct = new QPushButton(U("C補正"));
  correct->setToolTip(U("Rig周波数を補正"));
  connect(correct, &QPushButton::clicked, this, [this] { host_->OnCarrierCorrection(ToCp932(rxBox_->currentText())); });
  auto* multi = new QPushButton(U("ﾏﾙﾁ表示"));
  connect(multi, &QPushButton::clicked, this, [this] { host_->OnMultiChannel(); });
  auto* multiMode = new QPushButton(U("ﾏﾙﾁﾓｰﾄﾞ"));
  connect(multiMode, &QPushButton::clicked, this, [this] { host_->OnMultiMode(); });
  right->addWidget(correct, 3, 0);
  right->addWidget(multi, 3, 1);
  right->addWidget(multiMode, 3, 2);
  grid->addLayout(right, 0, 2, 3, 1);
  grid->setColumnStretch(1, 1);

  // The host gets pointers into buttonControls_, so that array must outlive it. Declaring host_ as
  // the last member ensures this, since members are destroyed in reverse order.
  std::array<IMmvariButton*, kMmvariButtonCount> controls{};
  for (int i = 0; i < kMmvariButtonCount; ++i) controls[i] = &buttonControls_[i];
  host_ = std::make_unique<MmvariHost>(ini, box, modem, view_, level_, controls, *this);
}

// The place is saved while the widget still exists, and the host is closed while the controls and
// this window's overrides are still usable.
QtMmvariWindow::~QtMmvariWindow() {
  SavePlace();
  host_->Close();
}

void QtMmvariWindow::OpenWindow(bool autoFit) {
  const WinRect stored = SaneWindowRect(ReadChildWindowRect(ini_, kPlaceKeys, kDefaultPlace, true), 100, 40);
  PlaceChildWindow(this, stored, true, autoFit);
  const double scale = screen() ? screen()->logicalDotsPerInchY() / 96.0 : 1.0;
  // At 120 dpi the scale is 1.25 and the limit 256 pixels. The layout's minimum wins if it is
  // taller, so that large fonts do not squeeze the controls.
  setMaximumHeight(std::max(static_cast<int>(kMaxHeight * scale), minimumSizeHint().height()));
  show();
  // Set after placing and showing, so that the move events these cause do not overwrite the stored
  // place.
  placed_ = true;
  host_->Open();
}

// A minimised window's rectangle is not its working place, so it is not stored.
void QtMmvariWindow::SavePlace() {
  if (!placed_ || isMinimized()) return;
  WriteChildWindowRect(ini_, kPlaceKeys, WindowRectOf(this), true);
}

void QtMmvariWindow::SetModeButton(int index, const std::string& caption, bool selected) {
  QPushButton* b = modeButtons_[index];
  b->setText(FromCp932(caption));
  QPalette pal = b->palette();
  if (selected) pal.setColor(QPalette::Button, QColorOfColorRef(selectedColour_));
  else pal = QPalette();
  b->setPalette(pal);
  b->setProperty("selectedMode", selected);
}

void QtMmvariWindow::CheckBpf(int bpf) {
  if (bpf >= 0 && bpf < 4) bpf_[bpf]->setChecked(true);
}

void QtMmvariWindow::SetDisplayButtons(bool fftPushed, bool waterfallPushed) {
  fft_->setChecked(fftPushed);
  waterfall_->setChecked(waterfallPushed);
}

// Returns null for an unknown id; SetBoxText and EnableBox then do nothing.
QLineEdit* QtMmvariWindow::Box(int id) {
  if (id == mmvari_ctl::kRxBox) return rxBox_->lineEdit();
  if (id == mmvari_ctl::kTxBox) return txBox_->lineEdit();
  auto it = boxes_.find(id);
  return it == boxes_.end() ? nullptr : it->second;
}

void QtMmvariWindow::SetBoxText(int id, const std::string& text) {
  if (QLineEdit* box = Box(id)) box->setText(FromCp932(text));
}

void QtMmvariWindow::EnableBox(int id, bool enabled) {
  // Disables the whole TX combo box, its list included; other ids reach only the line edit.
  if (id == mmvari_ctl::kTxBox) txBox_->setEnabled(enabled);
  else if (QLineEdit* box = Box(id)) box->setEnabled(enabled);
}

void QtMmvariWindow::SetUpDown(int id, int position) {
  updating_ = true;
  if (id == mmvari_ctl::kRxUpDown) {
    rxUpDown_->setValue(position);
    // Reads the value back because the spin box clamps: a position of 5000 gives 4000 in both
    // controls. The text is written explicitly since valueChanged stays silent when the number is
    // unchanged, although the box may hold something typed.
    rxBefore_ = rxUpDown_->value();
    rxBox_->setEditText(QString::number(rxBefore_));
  } else if (id == mmvari_ctl::kTxUpDown) {
    txUpDown_->setValue(position);
    txBox_->setEditText(QString::number(txUpDown_->value()));
  }
  updating_ = false;
}

void QtMmvariWindow::SetToneCheck(bool checked) { tone_->setChecked(checked); }

int QtMmvariWindow::TrackWaterfallMenu() {
  raise();
  activateWindow();
  if (menuChooser) return menuChooser();
  QMenu menu(this);
  static constexpr std::pair<int, const char*> kItems[] = {
      {mmvari_menu::kRxHere, "ここを受信周波数に設定"},  {mmvari_menu::kTxHere, "ここを送信周波数に設定"},
      {mmvari_menu::kNotchHere, "ここにノッチフィルタ挿入"}, {mmvari_menu::kNotchClear, "ノッチフィルタを全て削除"},
      {mmvari_menu::kCwAt, "ここでAS(CW)送信"},          {mmvari_menu::kCwCall, "ここでCall(CW)送信"},
      {mmvari_menu::kCancel, "キャンセル"}};
  for (const auto& [id, text] : kItems) menu.addAction(U(text))->setData(id);
  QAction* chosen = menu.exec(QCursor::pos());
  // The action carries its command id as data; a menu dismissed without a choice gives 0.
  return chosen ? chosen->data().toInt() : 0;
}

void QtMmvariWindow::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc never close the window: only the view does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Every move is stored at once. A resize that does not move the window is stored by the next move
// or by the destructor.
void QtMmvariWindow::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  SavePlace();
}

void QtMmvariWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace qbx
