/*
 * Shows a set of keyer settings and takes the edited ones back into v_ on OK. In the radio groups
 * a button's id is the stored value itself, and in the combo boxes the entry's index is, so
 * loading and saving need no translation. The constructor checks the buttons first and then calls
 * EnableNoRig and EnableSpeeds, which read the checked ids; clicks call them again. Disabled
 * controls keep their choice, and accept() still reads them. Cancel leaves v_ as it was handed in.
 */
#include "keying/ui/DlgWinkeySet.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qbx {
namespace {

QString Id(int id) { return QStringLiteral("c%1").arg(id); }

QRadioButton* Radio(const char* text, int id, QButtonGroup* group, int value, QLayout* layout) {
  auto* r = new QRadioButton(QString::fromUtf8(text));
  r->setObjectName(Id(id));
  // The value becomes the button's id, which accept() reads back through checkedId(), so it must
  // be unique within its group and not negative.
  group->addButton(r, value);
  layout->addWidget(r);
  return r;
}

// A stored value without a button selects the fallback: 7 for the key output finds none and gives
// button 0. If the fallback is absent too, the group stays as it is.
void Check(QButtonGroup* group, int value, int fallback) {
  QAbstractButton* b = group->button(value);
  if (!b) b = group->button(fallback);
  if (b) b->setChecked(true);
}

// The position is the number stored for a pushbutton, for example 4 for CQ, so inserting or
// reordering entries changes what stored settings mean.
const char* const kActions[] = {"無し", "CW停止", "コール欄クリア", "CQ連続", "CQ",  "UR",  "DE",
                                "B4",   "NR?",    "TU",             "F11",    "F12", "F13", "F14"};
// Entry i is 4000 / (i + 1) Hz cut to a whole number: entry 5 is 4000 / 6 = 666. The index is what
// gets stored.
const char* const kTones[] = {"4000Hz", "2000Hz", "1333Hz", "1000Hz", "800Hz",
                              "666Hz",  "571Hz",  "500Hz",  "444Hz",  "400Hz"};

}  // namespace

CDlgWinkeySet::CDlgWinkeySet(const WinkeySetValues& values, QWidget* parent) : QDialog(parent), v_(values) {
  setWindowTitle(QString::fromUtf8("WinKeyer 設定"));
  auto* top = new QVBoxLayout(this);

  auto* outBox = new QGroupBox(QString::fromUtf8("WinKeyer Key出力"));
  auto* outLayout = new QVBoxLayout(outBox);
  out_ = new QButtonGroup(this);
  Radio("Key1 固定", 1002, out_, 0, outLayout);
  Radio("Key2 固定", 1003, out_, 1, outLayout);
  Radio("リグコントロールによる自動選択", 1004, out_, 2, outLayout);
  outLayout->addWidget(new QLabel(QStringLiteral("Rig1:Key1")));
  outLayout->addWidget(new QLabel(QStringLiteral("Rig2:Key2")));
  auto* noRigBox = new QGroupBox(QString::fromUtf8("Rig無し選択時のKey設定"));
  auto* noRigLayout = new QHBoxLayout(noRigBox);
  noRig_ = new QButtonGroup(this);
  Radio("Key1", 1018, noRig_, 0, noRigLayout);
  Radio("Key2", 1019, noRig_, 1, noRigLayout);
  Radio("無し", 1020, noRig_, 2, noRigLayout);
  outLayout->addWidget(noRigBox);
  top->addWidget(outBox);

  auto* buttonBox = new QGroupBox(QString::fromUtf8("ボタンにキーボードﾞを割付"));
  auto* buttonGrid = new QGridLayout(buttonBox);
  const char* const names[] = {"赤ボタン", "黒ボタン1", "黒ボタン2", "黒ボタン3"};
  for (int i = 0; i < 4; ++i) {
    auto* combo = new QComboBox;
    combo->setObjectName(Id(1006 + i));
    for (const char* a : kActions) combo->addItem(QString::fromUtf8(a));
    const int action = v_.buttons[static_cast<std::size_t>(i)];
    // A number outside the list shows as entry 0, no action, and OK then stores that 0.
    combo->setCurrentIndex(action >= 0 && action < combo->count() ? action : 0);
    buttonGrid->addWidget(new QLabel(QString::fromUtf8(names[i])), i, 0);
    buttonGrid->addWidget(combo, i, 1);
    buttons_[static_cast<std::size_t>(i)] = combo;
  }
  top->addWidget(buttonBox);

  auto* toneBox = new QGroupBox(QString::fromUtf8("モニター周波数"));
  auto* toneLayout = new QHBoxLayout(toneBox);
  monFreq_ = new QComboBox;
  monFreq_->setObjectName(Id(1005));
  for (const char* t : kTones) monFreq_->addItem(QString::fromUtf8(t));
  // 10 is the length of kTones and has to follow it; an index outside the list falls back to 4,
  // which is 800Hz.
  monFreq_->setCurrentIndex(v_.monFreq >= 0 && v_.monFreq < 10 ? v_.monFreq : 4);
  toneLayout->addWidget(monFreq_);
  top->addWidget(toneBox);

  auto* versionRow = new QHBoxLayout;
  versionRow->addWidget(new QLabel(QStringLiteral("WinKeyer\nROM Ver.")));
  auto* version = new QLineEdit(QString::number(v_.version));
  version->setObjectName(Id(1021));
  version->setReadOnly(true);
  versionRow->addWidget(version);
  top->addLayout(versionRow);

  auto* pinBox = new QGroupBox(QStringLiteral("WK1 Pin5"));
  auto* pinLayout = new QHBoxLayout(pinBox);
  pin5_ = new QButtonGroup(this);
  Radio("PTT", 2048, pin5_, 0, pinLayout);
  Radio("Sidetone", 2049, pin5_, 1, pinLayout);
  Radio("KeyOut", 2050, pin5_, 2, pinLayout);
  top->addWidget(pinBox);

  auto* speedBox = new QGroupBox(QString::fromUtf8("速度変更"));
  auto* speedLayout = new QVBoxLayout(speedBox);
  speedBy_ = new QButtonGroup(this);
  Radio("QUELBRIXの設定による", 1010, speedBy_, 0, speedLayout);
  Radio("WinKeyerのつまみに従う", 1011, speedBy_, 1, speedLayout);
  // SpeedBox sets speedH_ and speedL_ through its reference parameter and returns the whole row,
  // so that EnableSpeeds can switch box, arrows and unit together.
  speedRows_[0] = SpeedBox(speedH_, 1014, 1015, v_.speedH);
  speedRows_[1] = SpeedBox(speedL_, 1013, 1016, v_.speedL);
  auto* maxRow = new QHBoxLayout;
  maxRow->addWidget(new QLabel(QString::fromUtf8("最大")));
  maxRow->addWidget(speedRows_[0]);
  speedLayout->addLayout(maxRow);
  auto* minRow = new QHBoxLayout;
  minRow->addWidget(new QLabel(QString::fromUtf8("最小")));
  minRow->addWidget(speedRows_[1]);
  speedLayout->addLayout(minRow);
  top->addWidget(speedBox);

  auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // accept is virtual, so this connection reaches the override below, which collects the values
  // before the dialog ends.
  connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ok, &QDialogButtonBox::rejected, this, &QDialog::reject);
  top->addWidget(ok);

  Check(out_, v_.out, 0);
  Check(noRig_, v_.outNoRig, 1);
  Check(pin5_, v_.wk1Pin5, 0);
  Check(speedBy_, v_.speedChange == 1 ? 1 : 0, 0);
  // Pin 5 means something only on a first-generation keyer that answered.
  const bool wk1 = v_.version >= 1 && v_.version <= 19;
  // Versions 1 to 19 enable the buttons; 0 and 20 leave them grey with the stored choice still
  // shown.
  for (QAbstractButton* b : pin5_->buttons()) b->setEnabled(wk1);
  EnableNoRig();
  EnableSpeeds();
  // idClicked comes from clicks and not from the setChecked calls above, which is why both methods
  // are also called directly.
  connect(out_, &QButtonGroup::idClicked, this, [this](int) { EnableNoRig(); });
  connect(speedBy_, &QButtonGroup::idClicked, this, [this](int) { EnableSpeeds(); });
}

QWidget* CDlgWinkeySet::SpeedBox(QLineEdit*& box, int id, int upDownId, int value) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  box = new QLineEdit(QString::number(value));
  box->setObjectName(Id(id));
  layout->addWidget(box);
  // The up-down control steps the box's number within the range.
  auto* upDown = new QWidget;
  upDown->setObjectName(Id(upDownId));
  auto* arrows = new QVBoxLayout(upDown);
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  for (int step : {1, -1}) {
    auto* b = new QToolButton;
    b->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
    b->setObjectName(Id(upDownId) + (step > 0 ? QStringLiteral("up") : QStringLiteral("down")));
    QLineEdit* target = box;
    connect(b, &QToolButton::clicked, this, [target, step] {
      bool ok = false;
      const int n = target->text().toInt(&ok);
      // The step is added before clamping: 54 stays 54 on up, and 60 goes to 54 on either arrow.
      // Text that is no number becomes 12.
      const int next = std::clamp(ok ? n + step : kSpeedMin, kSpeedMin, kSpeedMax);
      target->setText(QString::number(next));
    });
    arrows->addWidget(b);
  }
  layout->addWidget(upDown);
  layout->addWidget(new QLabel(QStringLiteral("WPM")));
  return row;
}

void CDlgWinkeySet::EnableNoRig() {
  // Id 2 is the automatic selection by rig control, the one setting in which the no-rig choice can
  // be changed.
  const bool byRig = out_->checkedId() == 2;
  for (QAbstractButton* b : noRig_->buttons()) b->setEnabled(byRig);
}

void CDlgWinkeySet::EnableSpeeds() {
  const bool byKnob = speedBy_->checkedId() == 1;
  for (QWidget* w : speedRows_) w->setEnabled(byKnob);
}

int CDlgWinkeySet::SpeedOf(const QLineEdit* box, int stored) {
  // A box that holds no number within the range keeps the stored value.
  bool ok = false;
  const int n = box->text().trimmed().toInt(&ok);
  // The box shows the stored speed even when it lies outside 12 to 54. With 60 stored, an
  // untouched box fails this test and 60 is kept.
  return ok && n >= kSpeedMin && n <= kSpeedMax ? n : stored;
}

void CDlgWinkeySet::accept() {
  // checkedId() is -1 when nothing is checked, which std::max turns into 0.
  v_.out = std::max(out_->checkedId(), 0);
  v_.outNoRig = std::max(noRig_->checkedId(), 0);
  for (std::size_t i = 0; i < buttons_.size(); ++i) v_.buttons[i] = buttons_[i]->currentIndex();
  v_.monFreq = monFreq_->currentIndex();
  v_.wk1Pin5 = std::max(pin5_->checkedId(), 0);
  v_.speedChange = speedBy_->checkedId() == 1 ? 1 : 0;
  v_.speedH = SpeedOf(speedH_, v_.speedH);
  v_.speedL = SpeedOf(speedL_, v_.speedL);
  QDialog::accept();
}

}  // namespace qbx
