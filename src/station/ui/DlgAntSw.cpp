/*
 * Edits the settings of one antenna switch, with the widgets holding the pending values and
 * AntennaSwitches the stored ones. The constructor builds the controls from the stored
 * configuration, connects the live ones last, then calls LoadTable and EnableControls to fill the
 * table and set what can be used. A mode change runs the same two steps again.
 * RunAntennaSwitchDialog reads the widgets back through Data once the dialog was accepted, and
 * hands the result to ApplyDialog.
 */
#include "station/ui/DlgAntSw.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/BandCode.h"
#include "platform/Format.h"
#include "platform/ui/QtConvert.h"

namespace qbx {
namespace {

// The combo ids of bands 0-22 (band 22, 136 kHz, first in the dialog).
constexpr int kComboIds[kAntennaTableBands] = {1885, 1886, 1887, 1888, 1890, 1891, 1892, 1893,
                                               1894, 1895, 1896, 1897, 1898, 1901, 1902, 1905,
                                               1906, 1907, 1908, 1909, 1910, 1911, 1883};

QString Name(int id) { return QStringLiteral("ctl%1").arg(id); }

}  // namespace

CDlgANTsw::CDlgANTsw(AntennaSwitches& switches, int sw, std::vector<int> ports, std::function<void(int)> openWindow,
                     QWidget* parent)
    : QDialog(parent), switches_(switches), sw_(sw), ports_(std::move(ports)), openWindow_(std::move(openWindow)) {
  setObjectName(QStringLiteral("dlg370"));
  setWindowTitle(QString::fromUtf8("Rig%1用アンテナ切替器設定").arg(sw + 1));
  const AntennaSwitchConfig& s = switches_.Switch(sw_);
  // Taken before the enable check can alter the switch live. ApplyDialog gets it beside the final
  // state, as the switch itself no longer tells how it stood at opening.
  enabledAtOpen_ = s.enabled;
  auto* layout = new QVBoxLayout(this);

  auto* top = new QGridLayout;
  enable_ = new QCheckBox(QString::fromUtf8("アンテナ切替を有効にする"), this);
  enable_->setObjectName(Name(1188));
  enable_->setChecked(s.enabled == 1);
  top->addWidget(enable_, 0, 0, 1, 2);
  port_ = new QComboBox(this);
  port_->setObjectName(Name(1714));
  port_->addItem(QStringLiteral("None"), 0);
  // Index 0 is "None", and it stays selected when the stored port is not among the listed ones.
  // With port 5 stored and ports 1 and 3 listed, the combo shows "None", and OK then passes port
  // 0.
  int selected = 0;
  std::size_t count = 0;
  for (int p : ports_) {
    if (++count > 256) break;
    port_->addItem(QStringLiteral("COM%1").arg(p), p);
    if (p == s.comPort) selected = port_->count() - 1;
  }
  port_->setCurrentIndex(selected);
  top->addWidget(port_, 0, 2);
  top->addWidget(new QLabel(QString::fromUtf8("切替後\nDelay"), this), 1, 0);
  delay_ = new QLineEdit(QString::number(s.delayMs), this);
  delay_->setObjectName(Name(2004));
  // The spin buddied with the delay: steps of 1 ms within 0-1000.
  auto* delayRow = new QHBoxLayout;
  delayRow->addWidget(delay_);
  delayUp_ = new QToolButton(this);
  delayUp_->setObjectName(Name(1153) + QStringLiteral("up"));
  delayUp_->setArrowType(Qt::UpArrow);
  delayDown_ = new QToolButton(this);
  delayDown_->setObjectName(Name(1153) + QStringLiteral("down"));
  delayDown_->setArrowType(Qt::DownArrow);
  const auto stepDelay = [this](int step) {
    bool ok = false;
    const long long now = delay_->text().trimmed().toLongLong(&ok);
    // Typed text is brought into range before the step: "1500" becomes 1000, so down gives 999 and
    // up stays at 1000. Text that is no number, or an empty box, steps from the stored delay
    // instead.
    const long long base = ok ? std::clamp<long long>(now, 0, 1000) : switches_.Switch(sw_).delayMs;
    delay_->setText(QString::number(std::clamp<long long>(base + step, 0, 1000)));
  };
  connect(delayUp_, &QToolButton::clicked, this, [stepDelay] { stepDelay(1); });
  connect(delayDown_, &QToolButton::clicked, this, [stepDelay] { stepDelay(-1); });
  delayRow->addWidget(delayUp_);
  delayRow->addWidget(delayDown_);
  top->addLayout(delayRow, 1, 1);
  top->addWidget(new QLabel(QStringLiteral("ms"), this), 1, 2);
  bandMode_ = new QRadioButton(QString::fromUtf8("バンド選択による自動切替"), this);
  bandMode_->setObjectName(Name(1903));
  manualMode_ = new QRadioButton(QString::fromUtf8("マニュアル切替"), this);
  manualMode_->setObjectName(Name(1904));
  auto* modes = new QButtonGroup(this);
  // The ids are the values of the manual flag, since idClicked hands them straight to SetModeLive.
  modes->addButton(bandMode_, 0);
  modes->addButton(manualMode_, 1);
  (s.manual == 1 ? manualMode_ : bandMode_)->setChecked(true);
  top->addWidget(bandMode_, 2, 0, 1, 2);
  top->addWidget(manualMode_, 2, 2);
  remarks_ = new QCheckBox(QString::fromUtf8("備考欄にANTを記録する"), this);
  remarks_->setObjectName(Name(1884));
  remarks_->setChecked(s.remarks == 1);
  top->addWidget(remarks_, 3, 0, 1, 3);
  layout->addLayout(top);

  auto* table = new QGridLayout;
  disabledHeader_ = new QLabel(QString::fromUtf8("無効"), this);
  disabledHeader_->setObjectName(Name(1976));
  table->addWidget(disabledHeader_, 0, 2);
  for (int b = 0; b < kAntennaTableBands; ++b) {
    auto* label = new QLabel(QString::fromLatin1(BandText(static_cast<BandCode>(b), false)), this);
    label->setObjectName(Name(b == 22 ? 1737 : 1715 + b));
    auto* combo = new QComboBox(this);
    combo->setObjectName(Name(kComboIds[b]));
    // The item index is the stored code, so ANT1 is 0 and ANT8 is 7; LoadTable and Data rely on
    // this.
    for (int a = 1; a <= 8; ++a) combo->addItem(QStringLiteral("ANT%1").arg(a));
    labels_[static_cast<std::size_t>(b)] = label;
    combos_[static_cast<std::size_t>(b)] = combo;
    // Bands 0-11 fill the left half and the rest the right: band 12 goes to row 1, column 3, and
    // band 22 to row 11. Row 0 is left for the header.
    const int row = 1 + (b < 12 ? b : b - 12);
    const int col = b < 12 ? 0 : 3;
    table->addWidget(label, row, col);
    table->addWidget(combo, row, col + 1);
    // The first eight rows also stand for the buttons in manual mode, so only they get a disabled
    // check.
    if (b < kAntennaButtons) {
      auto* check = new QCheckBox(this);
      check->setObjectName(Name(994 + b));
      disabled_[static_cast<std::size_t>(b)] = check;
      table->addWidget(check, row, col + 2);
    }
  }
  layout->addLayout(table);

  auto* tests = new QHBoxLayout;
  const std::pair<int, const char*> testButtons[4] = {{1738, "DTR"}, {1739, "RTS"}, {1740, "TXD"}, {1899, "クリア"}};
  const AntennaTestLine lines[4] = {AntennaTestLine::kDtr, AntennaTestLine::kRts, AntennaTestLine::kTxd,
                                    AntennaTestLine::kClear};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(testButtons[i].second), this);
    button->setObjectName(Name(testButtons[i].first));
    // With autoDefault on, a focused test button would take the Enter key from OK.
    button->setAutoDefault(false);
    // The line is captured by value because the local array is gone by the time of a click.
    connect(button, &QPushButton::clicked, this, [this, line = lines[i]] { switches_.TestLine(sw_, line); });
    tests_[static_cast<std::size_t>(i)] = button;
    tests->addWidget(button);
  }
  showWindow_ = new QPushButton(QString::fromUtf8("切替スイッチ表示"), this);
  showWindow_->setObjectName(Name(1900));
  showWindow_->setAutoDefault(false);
  tests->addWidget(showWindow_);
  layout->addLayout(tests);
  note1970_ = new QLabel(QString::fromUtf8("リグコントロールを行っている場合は、Rig%1選択時のみ動作します").arg(sw + 1), this);
  note1970_->setObjectName(Name(1970));
  note1971_ = new QLabel(QString::fromUtf8("テストボタンの注意；\nCOM port変更時は、\n一旦OKボタンを押して画面を閉じて、"
                                           "再度設定画面を開いてテストボタンを押してください。"),
                         this);
  note1971_->setObjectName(Name(1971));
  for (QLabel* note : {note1970_, note1971_}) {
    note->setStyleSheet(QStringLiteral("color: rgb(200, 30, 30);"));
    note->setWordWrap(true);
    layout->addWidget(note);
  }
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(Name(1));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QString::fromUtf8("キャンセル"), this);
  cancel->setObjectName(Name(2));
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // Connected only now because toggled also fires on setChecked. Earlier, loading an enabled
  // switch would have run EnableControls before the mode radios and the table existed.
  connect(enable_, &QCheckBox::toggled, this, [this](bool on) {
    switches_.SetEnabledLive(sw_, on ? 1 : 0);
    EnableControls();
  });
  connect(modes, &QButtonGroup::idClicked, this, [this](int manual) {
    switches_.SetModeLive(sw_, manual);
    // The table is filled from the switch again, so antenna choices and disabled checks not yet
    // taken by OK are replaced. A click on the radio already chosen does this too.
    LoadTable();
    EnableControls();
  });
  connect(showWindow_, &QPushButton::clicked, this, [this] {
    if (openWindow_) openWindow_(sw_);
  });
  LoadTable();
  EnableControls();
}

void CDlgANTsw::LoadTable() {
  const AntennaSwitchConfig& s = switches_.Switch(sw_);
  for (int b = 0; b < kAntennaTableBands; ++b) {
    const int code = s.codes[static_cast<std::size_t>(b)];
    // A code outside 0-7 is shown as ANT1, and OK then passes 0 for it.
    combos_[static_cast<std::size_t>(b)]->setCurrentIndex(code >= 0 && code <= 7 ? code : 0);
  }
  for (int i = 0; i < kAntennaButtons; ++i) disabled_[static_cast<std::size_t>(i)]->setChecked(s.disabled[static_cast<std::size_t>(i)] == 1);
}

void CDlgANTsw::LayoutForMode() {
  const bool manual = manualMode_->isChecked();
  for (int b = 0; b < kAntennaTableBands; ++b) {
    QLabel* label = labels_[static_cast<std::size_t>(b)];
    const bool row = !manual || b < kAntennaButtons;
    if (b < kAntennaButtons) {
      // In manual mode the row carries a button's name, with b = 0 for button 1; in band mode the
      // band text comes back.
      label->setText(manual ? FromCp932(switches_.ButtonName(sw_, b + 1)) : QString::fromLatin1(BandText(static_cast<BandCode>(b), false)));
    }
    label->setEnabled(row);
    combos_[static_cast<std::size_t>(b)]->setEnabled(row);
  }
  // Greyed checks keep their state, and Data reads them in band mode as well.
  for (QCheckBox* c : disabled_) c->setEnabled(manual);
  disabledHeader_->setEnabled(manual);
  showWindow_->setEnabled(manual);
  remarks_->setEnabled(manual);
  note1970_->setEnabled(!manual);
}

void CDlgANTsw::EnableControls() {
  const bool on = enable_->isChecked();
  for (QWidget* w : findChildren<QWidget*>()) {
    // The enable check, OK and Cancel stay usable, or a switch that is off could be neither turned
    // on nor left by its buttons.
    if (w == enable_ || w->objectName() == Name(1) || w->objectName() == Name(2)) continue;
    w->setEnabled(on);
  }
  // Must follow the loop, which enables every other child widget; the mode then greys out what
  // does not apply to it.
  if (on) LayoutForMode();
}

AntennaSwitchDialogData CDlgANTsw::Data() const {
  AntennaSwitchDialogData d;
  d.enabled = enable_->isChecked() ? 1 : 0;
  d.comPort = port_->currentData().toInt();
  bool ok = false;
  const long long delay = delay_->text().trimmed().toLongLong(&ok);
  // A typed "1500" gives 1000 and "-5" gives 0, while unreadable text keeps the stored delay.
  d.delayMs = ok ? static_cast<int>(std::clamp<long long>(delay, 0, 1000)) : switches_.Switch(sw_).delayMs;
  d.manual = manualMode_->isChecked() ? 1 : 0;
  d.remarks = remarks_->isChecked() ? 1 : 0;
  for (int b = 0; b < kAntennaTableBands; ++b) d.codes[static_cast<std::size_t>(b)] = combos_[static_cast<std::size_t>(b)]->currentIndex();
  // Manual mode has only eight rows in use, so the codes of bands 8-22 are passed as 0, whatever
  // their greyed combos show.
  if (d.manual == 1) {
    for (int b = kAntennaButtons; b < kAntennaTableBands; ++b) d.codes[static_cast<std::size_t>(b)] = 0;
  }
  for (int i = 0; i < kAntennaButtons; ++i) d.disabled[static_cast<std::size_t>(i)] = disabled_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
  return d;
}

void CDlgANTsw::accept() { QDialog::accept(); }

bool RunAntennaSwitchDialog(AntennaSwitches& switches, int sw, std::vector<int> ports,
                            std::function<void(int sw)> openWindow, QWidget* parent) {
  CDlgANTsw dialog(switches, sw, std::move(ports), std::move(openWindow), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The dialog is a local object and only hidden after exec, so its widgets can still be read
  // here.
  switches.ApplyDialog(sw, dialog.Data(), dialog.EnabledAtOpen());
  return true;
}

}  // namespace qbx
