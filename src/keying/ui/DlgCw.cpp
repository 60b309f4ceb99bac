/*
 * Builds the CW settings form in code and moves values between its controls and private copies of
 * the settings and messages. Spin, Check and Radios each tie a control to an int in those copies
 * through a stored pointer; the sliders, the port list and the message fields are read by hand.
 * Nothing tied this way is written back until OK has passed the message check, when TakeControls
 * collects it all. Buttons that act at once go through the service callbacks instead, most of
 * which may be left empty. Controls are also kept in a map under their dialog numbers, which
 * PathChosen uses to enable and disable them.
 */
#include "keying/ui/DlgCw.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

// The address of value is kept until TakeControls writes through it, so it must belong to a member
// of this dialog, such as edited_ or extras_. The spin box clamps what it is given: with a range
// of 1 to 200, a stored 0 shows as 1, and OK writes back 1.
QSpinBox* CDlgCw::Spin(int id, int min, int max, int& value) {
  auto* spin = new QSpinBox;
  spin->setRange(min, max);
  spin->setValue(value);
  controls_[id] = spin;
  spins_.push_back({spin, &value});
  return spin;
}

// Only 1 shows as checked. Any other stored number shows as off and comes back from OK as 0.
QCheckBox* CDlgCw::Check(int id, const char* text, int& value) {
  auto* check = new QCheckBox(U(text));
  check->setChecked(value == 1);
  controls_[id] = check;
  checks_.push_back({check, &value});
  return check;
}

// A radio group: each radio's number and text, in the order of its values 0, 1, 2 ...
QButtonGroup* CDlgCw::Radios(std::initializer_list<std::pair<int, const char*>> radios, int& value, QWidget* box) {
  // The id inside the group is the radio's position, not its dialog number: USBIF4CW has dialog
  // number 734 but is third in its group, so its value is 2. Reordering a list therefore changes
  // the meaning of stored settings.
  auto* group = new QButtonGroup(this);
  auto* row = new QHBoxLayout(box);
  int n = 0;
  for (const auto& [id, text] : radios) {
    auto* radio = new QRadioButton(U(text), box);
    group->addButton(radio, n++);
    row->addWidget(radio);
    controls_[id] = radio;
  }
  // A stored value with no radio, such as 7 in a group of four, leaves the group unchecked, and
  // TakeControls then keeps that value.
  if (auto* b = group->button(value)) b->setChecked(true);
  groups_.push_back({group, &value});
  return group;
}

CDlgCw::CDlgCw(const CwDialogServices& services, const ViewSettings& settings, const CwDialogExtras& extras,
               QWidget* parent)
    : QDialog(parent), s_(services), edited_(settings), extras_(extras) {
  setWindowTitle(FromCp932(s_.title));
  // These references point into edited_, not into the caller's settings. The controls made below
  // keep pointers to the same fields, so cancelling needs no undo.
  StationSettings::Cw& cw = edited_.station.cw;
  EntrySettings::CurrentData& cd = edited_.entry.currentData;
  cqPause_ = s_.cqPauseTenths;
  cqRepeatN_ = s_.cqRepeatN;

  // Must be set before BuildMessages, which fills its fields from messages_.
  messages_ = s_.messages;
  spCall_ = cd.SendEnterSPCall;
  spMyRst_ = cd.SendEnterSPMyRST;

  auto* content = new QWidget;
  auto* grid = new QGridLayout(content);
  int row = 0;
  // The label and its control share one row, and only the second call moves the row on. The
  // counter is captured by reference, so rows appear in the order of the put calls.
  auto put = [&](const char* label, QWidget* w) {
    grid->addWidget(new QLabel(U(label)), row, 0);
    grid->addWidget(w, row++, 1);
  };
  // This runs before the $a and $b period boxes exist, which is why ShowMessageFields and
  // TakeMessageFields test those pointers for null.
  grid->addWidget(BuildMessages(), row++, 0, 1, 2);
  auto line = [&](std::initializer_list<QWidget*> widgets) {
    auto* box = new QWidget;
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets) h->addWidget(w);
    return box;
  };

  // Keyer timing.
  speed_ = new QSlider(Qt::Horizontal);
  speed_->setRange(20, 100);
  speed_->setTickInterval(10);
  speed_->setTickPosition(QSlider::TicksBelow);
  // Sliders are not in the lists that TakeControls walks, so the clamping is done here and the
  // value is read by name later. A stored 150 shows as 100 and is stored as 100 on OK.
  speed_->setValue(std::clamp(cw.Speed, 20, 100));
  controls_[344] = speed_;
  wpm_ = new QLineEdit;
  wpm_->setReadOnly(true);
  controls_[851] = wpm_;
  auto* faster = new QPushButton(U("速"));
  auto* slower = new QPushButton(U("遅"));
  controls_[889] = faster;
  controls_[888] = slower;
  auto showWpm = [this] { wpm_->setText(QString::number(DialogWpm(speed_->value()))); };
  // The signal is connected only after the slider has its value, so the first text must be set by
  // hand. The ratio and pitch labels below work the same way.
  showWpm();
  connect(speed_, &QSlider::valueChanged, this, showWpm);
  // Dragging the slider changes only the WPM text and waits for OK or Test. The two buttons also
  // pass the new dot to the keyer at once.
  auto step = [this](int dot) {
    speed_->setValue(dot);
    if (s_.setBaseDot) s_.setBaseDot(dot);
  };
  connect(faster, &QPushButton::clicked, this, [this, step] { step(FasterDialogDot(speed_->value())); });
  connect(slower, &QPushButton::clicked, this, [this, step] { step(SlowerDialogDot(speed_->value())); });
  put("CW Speed", line({speed_, wpm_, new QLabel("WPM"), faster, slower}));

  ratio_ = new QSlider(Qt::Horizontal);
  ratio_->setRange(50, 100);
  ratio_->setTickInterval(5);
  ratio_->setValue(std::clamp(cw.SpeedChange, 50, 100));
  controls_[828] = ratio_;
  auto* ratioBox = new QLabel;
  controls_[853] = ratioBox;
  auto showRatio = [this, ratioBox] { ratioBox->setText(QString("%1%").arg(ratio_->value())); };
  showRatio();
  connect(ratio_, &QSlider::valueChanged, this, showRatio);
  put("速遅比率", line({ratio_, ratioBox}));

  pitch_ = new QSlider(Qt::Horizontal);
  pitch_->setRange(0, 99);
  pitch_->setTickInterval(10);
  pitch_->setValue(std::clamp(cw.Pitch, 0, 99));
  controls_[827] = pitch_;
  auto* pitchBox = new QLabel;
  controls_[852] = pitchBox;
  // The slider counts hundredths after the 3: 5 reads 1:3.05 and 50 reads 1:3.50. Without the
  // two-digit padding, 5 would look like 3.5.
  auto showPitch = [this, pitchBox] { pitchBox->setText(QString::asprintf("1:3.%02d", pitch_->value())); };
  showPitch();
  connect(pitch_, &QSlider::valueChanged, this, showPitch);
  put("短長点比率", line({pitch_, pitchBox}));

  // PathChosen uses control 1234 directly, so this box must be created before the path section
  // calls it.
  QSpinBox* spc = Spin(1234, 3, 6, cw.SPC);
  QSpinBox* firstExt = Spin(1001, 1, 200, cw.k1ST_EXT);
  put("文字間隔 (短点)", spc);
  put("1文字目延長 (ms)", firstExt);
  put("step", Spin(1889, 1, 5, cw.PWM_STEP));
  put("run速度 (WPM)", line({Spin(1959, 12, 60, cw.WPM_DEF), Check(1884, "run mode切替時設定", cw.RunCWWPMdef)}));
  auto* test = new QPushButton("Test");
  controls_[829] = test;
  connect(test, &QPushButton::clicked, this, [this, firstExt] {
    // The values come straight from the controls, because edited_ does not have them until OK.
    if (s_.test) s_.test(speed_->value(), pitch_->value(), firstExt->value());
  });
  put("", test);

  // PTT.
  QCheckBox* pttCtl = Check(926, "PTT制御する", cw.PTTCtl);
  QSpinBox* pttDelay = Spin(738, 1, 200, cw.PTTDELAY);
  QSpinBox* txDelay = Spin(743, 1, 200, cw.TXDELAY);
  QSpinBox* homeKey = Spin(1170, 1, 30, cw.HOMEKEYTIMER);
  // A disabled box keeps its number and TakeControls still reads it, so switching PTT control off
  // does not lose the times.
  auto pttBoxes = [pttCtl, pttDelay, txDelay, homeKey] {
    for (QWidget* w : {static_cast<QWidget*>(pttDelay), static_cast<QWidget*>(txDelay), static_cast<QWidget*>(homeKey)})
      w->setEnabled(pttCtl->isChecked());
  };
  pttBoxes();
  connect(pttCtl, &QCheckBox::toggled, this, pttBoxes);
  put("PTT 制御", line({pttCtl, new QLabel(U("送信後wait")), pttDelay, new QLabel(U("送信前wait")), txDelay,
                       new QLabel("x10ms"), new QLabel(U("ﾀｲﾏ-（分)")), homeKey}));
  auto* pttKeyBox = new QWidget;
  pttKey_ = Radios({{1168, "Ctrl+X"}, {1171, "Home"}, {1172, "\\"}, {1173, "無変換"}, {1174, "変換"}}, cw.PTT_Key_CtrlX,
                   pttKeyBox);
  // Keys that other functions already use cannot be chosen. Disabling a radio does not uncheck it,
  // so a stored choice that is now taken stays selected, and is kept, until another one is
  // clicked.
  const std::array<bool, 5> free = PttKeyRadiosEnabled(s_.pttKeyOwners);
  for (int i = 0; i < 5; ++i) pttKey_->button(i)->setEnabled(free[static_cast<std::size_t>(i)]);
  QCheckBox* contOn = Check(1867, "連続押し", cw.PTT_Key_ContON);
  // Positions 3 and 4 are 無変換 and 変換, the only keys for which the 連続押し box is enabled. idClicked
  // fires for user clicks only, so the rule is also run once by hand for the stored key.
  auto contOnRule = [this, contOn] { contOn->setEnabled(pttKey_->checkedId() == 3 || pttKey_->checkedId() == 4); };
  contOnRule();
  connect(pttKey_, &QButtonGroup::idClicked, this, contOnRule);
  put("PTT ONキー割当", line({pttKeyBox, contOn}));

  put("", line({Check(331, "CW Beep ON", cw.Beep), Check(336, "BeepにDirectSound使用", cw.DirectX)}));

  // Numbers and greetings.
  auto* zeroBox = new QWidget;
  zero_ = Radios({{348, "ｾﾞﾛ"}, {349, "T"}, {350, "O"}}, cw.k0CODE, zeroBox);
  put("ｾﾞﾛのコード", zeroBox);
  auto* zero001Box = new QWidget;
  // The group's values are 0 ｾﾞﾛ, 1 無, 2 T, 3 O.
  zero001_ = Radios({{351, "ｾﾞﾛ"}, {354, "無"}, {352, "T"}, {353, "O"}}, cw.k001_0CODE, zero001Box);
  // Disabling the box disables the radios inside it, but the checked one is still read on OK, so
  // the stored choice survives while SMode is not 1.
  zero001Box->setEnabled(s_.sMode == 1);
  put("001形式上位桁ｾﾞﾛのｺｰﾄﾞ", zero001Box);
  QCheckBox* spaceAdd = Check(925, "RST-Nr間ｽﾍﾟｰｽ追加", cw.SPACE_ADD);
  QCheckBox* spaceHalf = Check(929, "ｽﾍﾟｰｽを1/2にする", cw.SPACE_HALF);
  spaceHalf->setEnabled(spaceAdd->isChecked());
  connect(spaceAdd, &QCheckBox::toggled, spaceHalf, &QWidget::setEnabled);
  put("", line({Check(1166, "1をAにする", cw.k1toA_conv), Check(1167, "9をNにする", cw.k9toN_conv), spaceAdd, spaceHalf}));
  put("挨拶切替時刻", line({new QLabel("GE→GM"), Spin(498, 0, 23, cw.GM), new QLabel("GM→GA"), Spin(499, 0, 23, cw.GA),
                           new QLabel("GA→GE"), Spin(500, 0, 23, cw.GE), new QLabel(U("時"))}));

  // Run mode and CQ repeat.
  put("", Check(334, "CW UR Auto mode", cw.URAuto));
  put("", Check(1650, "run modeでCallにドットあれば進まない", cw.dotNoGo));
  put("", Check(1651, "run modeをリグ切替時、周波数変更時OFF", cw.RunModeOffRigChg));
  put("", Check(1652, "run modeにてCallにFocus移ったらF6送出する", cw.RunReturnF6));
  put("", Check(928, "CQ繰返し中にキー入力で強制停止", cw.Stop_while_CQ));
  // The pause is held in tenths of a second and shown in seconds, so 50 appears as 5.0.
  pause_ = new QLineEdit(QString::asprintf("%.1f", cqPause_ / 10.0));
  controls_[1877] = pause_;
  auto* up = new QPushButton("+");
  auto* down = new QPushButton("-");
  auto stepPause = [this](bool upward) {
    // The text is read again before each step, so a number typed by hand is the starting point:
    // 3.2 is stepped from 32 tenths, not from the last stepped value. Text that is typed but not
    // stepped reaches the view only with OK.
    cqPause_ = StepCqPauseTenths(CqPauseTenthsFromText(ToCp932(pause_->text())), upward);
    pause_->setText(QString::asprintf("%.1f", cqPause_ / 10.0));
    if (s_.setCqPause) s_.setCqPause(cqPause_);
  };
  connect(up, &QPushButton::clicked, this, [stepPause] { stepPause(true); });
  connect(down, &QPushButton::clicked, this, [stepPause] { stepPause(false); });
  auto* repeatN = new QSpinBox;
  repeatN->setRange(2, 99);
  repeatN->setValue(std::clamp(cqRepeatN_, 2, 99));
  controls_[1878] = repeatN;
  // accept hands the count to storeCqRepeat before TakeControls runs, so the member has to follow
  // each change instead of being collected with the other boxes.
  connect(repeatN, &QSpinBox::valueChanged, this, [this](int v) { cqRepeatN_ = v; });
  put("CQ繰返し", line({pause_, up, down, new QLabel(U("秒間隔")), repeatN, new QLabel(U("回"))}));
  QCheckBox* spEnter = Check(1913, "S&&P時Enterキー", cd.SendEnterSP);
  QCheckBox* spNr = Check(1175, "NR?", cd.SendEnterSPNR);
  QCheckBox* spDel = Check(1176, "Callコピー時にMyRSTを削除する", cd.SendEnterSPdelRST);
  auto* spCallKey = new QPushButton;
  auto* spMyRstKey = new QPushButton;
  controls_[1914] = spCallKey;
  controls_[1915] = spMyRstKey;
  auto nameSpKeys = [this, spCallKey, spMyRstKey] {
    spCallKey->setText(FromCp932(SendEnterKeyName(spCall_)));
    spMyRstKey->setText(FromCp932(SendEnterKeyName(spMyRst_)));
  };
  nameSpKeys();
  // Each choice is stored at once, and both buttons are named again.
  auto chooseSpKey = [this, nameSpKeys](int& key) {
    // The chooser works on a copy, so a cancelled choice leaves the key as it was. key refers to
    // spCall_ or spMyRst_, and both are stored together whichever one changed.
    int choice = key;
    if (!s_.chooseSpKey || !s_.chooseSpKey(this, choice)) return;
    key = choice;
    if (s_.storeSpKeys) s_.storeSpKeys(spCall_, spMyRst_);
    nameSpKeys();
  };
  connect(spCallKey, &QPushButton::clicked, this, [this, chooseSpKey] { chooseSpKey(spCall_); });
  connect(spMyRstKey, &QPushButton::clicked, this, [this, chooseSpKey] { chooseSpKey(spMyRst_); });
  // The four controls matter only while the S&P Enter key is on. Their values stay and are read on
  // OK even when they are disabled.
  auto spRule = [spEnter, spNr, spDel, spCallKey, spMyRstKey] {
    for (QWidget* w : {static_cast<QWidget*>(spNr), static_cast<QWidget*>(spDel), static_cast<QWidget*>(spCallKey),
                       static_cast<QWidget*>(spMyRstKey)})
      w->setEnabled(spEnter->isChecked());
  };
  spRule();
  connect(spEnter, &QCheckBox::toggled, this, spRule);
  put("", line({spEnter, new QLabel(U("Call欄")), spCallKey, new QLabel(U("MyRST欄")), spMyRstKey, spNr, spDel}));

  // Keying path.
  auto* pathBox = new QWidget;
  path_ = Radios({{733, "指定無"}, {736, "ｼﾘｱﾙ"}, {734, "USBIF4CW"}, {744, "WinKeyer"}}, cw.CW_PORT, pathBox);
  com_ = new QComboBox;
  com_->addItem("None");
  // Entry 0 is "None", so port i sits at index i + 1. With ports 3 and 5 listed, a stored 5 gives
  // index 2. A stored 7 is not found and current stays 0, which the line after the loop turns into
  // -1, a blank box.
  int current = 0;
  for (std::size_t i = 0; i < s_.comPorts.size(); ++i) {
    com_->addItem(QString("COM%1").arg(s_.comPorts[i]));
    if (s_.comPorts[i] == cw.COM) current = static_cast<int>(i) + 1;
  }
  // A stored port the system does not list is not selected, and OK keeps it.
  com_->setCurrentIndex(cw.COM != 0 && current == 0 ? -1 : current);
  controls_[333] = com_;
  auto* serialSet = new QPushButton("SerialSet");
  auto* winKeyerSet = new QPushButton("WinKeyerSet");
  auto* usbSet = new QPushButton("USBIF4CW");
  controls_[1922] = serialSet;
  controls_[1007] = winKeyerSet;
  controls_[1192] = usbSet;
  // The sub-dialogs change edited_ itself, so their results wait for this dialog's OK unless they
  // store them on their own. A field that also has a control on this form gets the control's value
  // at OK, whatever the sub-dialog wrote.
  auto sub = [this](QPushButton* button, std::function<bool(QWidget*, ViewSettings&)> run) {
    connect(button, &QPushButton::clicked, this, [this, run] {
      if (run) run(this, edited_);
    });
  };
  sub(serialSet, s_.serialSet);
  sub(winKeyerSet, s_.winKeyerSet);
  sub(usbSet, s_.usbSet);
  connect(path_, &QButtonGroup::idClicked, this, [this](int id) { PathChosen(id); });
  // Sets the first enabled state for the stored path. It must come after the port list and the
  // three buttons exist, because PathChosen uses them all.
  PathChosen(cw.CW_PORT);
  put("CWポート", line({pathBox, com_, serialSet, winKeyerSet, usbSet}));
  auto* tuneOn = new QPushButton("ON");
  auto* tuneOff = new QPushButton("OFF");
  controls_[830] = tuneOn;
  controls_[831] = tuneOff;
  QSpinBox* tuneTimer = Spin(1016, 1, 20, cw.TUNE_TIMER);
  connect(tuneOn, &QPushButton::clicked, this, [this, tuneTimer] {
    // Outside CW nothing is sent and the operator is told why. The mode is the one read when the
    // dialog was opened.
    if (!s_.cwMode) {
      if (s_.warn) s_.warn("CWモードにしないと動きません");
      return;
    }
    if (s_.tuneOn) s_.tuneOn(std::clamp(tuneTimer->value(), 1, 20));
  });
  connect(tuneOff, &QPushButton::clicked, this, [this] {
    if (s_.tuneOff) s_.tuneOff();
  });
  put("Tune", line({tuneTimer, new QLabel(U("秒")), tuneOn, tuneOff}));

  // Messages and others.
  auto* open = new QPushButton(U("開く"));
  auto* save = new QPushButton(U("保存"));
  controls_[964] = open;
  controls_[963] = save;
  connect(open, &QPushButton::clicked, this, [this] {
    CwFileLines lines;
    if (!s_.readMessageFile || !s_.readMessageFile(lines)) return;
    // Typed text is taken first. Otherwise ShowMessageFields would put older text back into any
    // field that the file's lines do not replace.
    TakeMessageFields();
    TakeCwFileLines(lines, messages_);
    ShowMessageFields();
  });
  connect(save, &QPushButton::clicked, this, [this] {
    // messages_ does not follow the typing, so without this the file would get the texts from the
    // last time the fields were taken.
    TakeMessageFields();
    if (s_.writeMessageFile) s_.writeMessageFile(CwFileLinesOf(messages_));
  });
  // The period lives in two places: the box writes cw.DA_NUM_MAX on OK, and TakeMessageFields
  // writes the same number as text into messages_ for the operator's file. $b works alike.
  daPeriod_ = Spin(338, 1, 30, cw.DA_NUM_MAX);
  dbPeriod_ = Spin(340, 1, 30, cw.DB_NUM_MAX);
  put("$a / $b", line({daPeriod_, dbPeriod_, Check(1882, "contest連動", cw.CWMSGCONTEST), open, save}));
  put("ﾎﾞﾀﾝ幅", Spin(1675, 15, 60, extras_.cwBtnWidth));
  QCheckBox* cwtx = Check(1188, "CW略語", edited_.station.cwtx.ENABLE);
  auto* cwtxSet = new QPushButton(U("CW略語設定"));
  controls_[1605] = cwtxSet;
  cwtxSet->setEnabled(cwtx->isChecked());
  connect(cwtx, &QCheckBox::toggled, cwtxSet, &QWidget::setEnabled);
  sub(cwtxSet, s_.abbreviationSet);
  put("", line({cwtx, cwtxSet}));

  // The form is taller than many screens, so it scrolls, while the OK and Cancel buttons stay
  // outside the scrolled part and remain in reach.
  auto* scroll = new QScrollArea;
  scroll->setWidget(content);
  scroll->setWidgetResizable(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // accept is virtual, so although the base class is named here, OK runs CDlgCw::accept with its
  // message check.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(scroll);
  outer->addWidget(buttons);
}

// A number that was never registered gives null, so callers must use a number that the constructor
// or BuildMessages enters, or test the result.
QWidget* CDlgCw::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

// The path radios enable the port list and the buttons of their path; the path itself changes
// only with OK.
void CDlgCw::PathChosen(int path) {
  // Paths 1 (serial) and 3 (WinKeyer) need a COM port; 0 and 2 do not. The character spacing box
  // is switched off for the WinKeyer only.
  com_->setEnabled(path == 1 || path == 3);
  Control(1922)->setEnabled(path == 1);
  Control(1007)->setEnabled(path == 3);
  Control(1192)->setEnabled(path == 2);
  Control(1234)->setEnabled(path != 3);
}

// Writes through the stored pointers into edited_ and extras_. accept calls it only once the
// messages have passed, so a refused OK leaves the form's values out of both.
void CDlgCw::TakeControls() {
  for (auto& [spin, value] : spins_) *value = spin->value();
  for (auto& [check, value] : checks_) *value = check->isChecked() ? 1 : 0;
  for (auto& [group, value] : groups_) {
    // checkedId is -1 when no radio is checked; writing that would replace a stored value the form
    // could not show.
    if (group->checkedId() >= 0) *value = group->checkedId();
  }
  StationSettings::Cw& cw = edited_.station.cw;
  cw.Speed = speed_->value();
  cw.SpeedChange = ratio_->value();
  cw.Pitch = pitch_->value();
  // Reverses the shift made when the list was filled: with ports 3 and 5, index 2 takes
  // comPorts[1], which is 5.
  const int k = com_->currentIndex();
  if (k == 0) cw.COM = 0;  // "None"; no selection keeps the stored port
  else if (k > 0 && static_cast<std::size_t>(k) <= s_.comPorts.size()) cw.COM = s_.comPorts[static_cast<std::size_t>(k - 1)];
}

// The order matters here. The pause and count are stored first and hold even if the messages are
// refused, then the texts are checked, and only then are the other controls taken and the dialog
// closed.
void CDlgCw::accept() {
  cqPause_ = CqPauseTenthsFromText(ToCp932(pause_->text()));
  if (s_.storeCqRepeat) s_.storeCqRepeat(cqPause_, cqRepeatN_);
  TakeMessageFields();
  const std::string report = CheckAllMessageLines(CwCheckedTextsOf(messages_));
  // Returning without the base class's accept keeps the dialog open with the typed texts still in
  // their fields, so the operator can correct them and press OK again.
  if (!report.empty()) {
    if (s_.reportMessageFaults) s_.reportMessageFaults(report);
    return;
  }
  TakeControls();
  QDialog::accept();
}

// The number is a position in the table: 0 is F5, 7 is F12, 8 is C+F6. Ctrl+F9 is not in the list,
// so 10 is C+F8 and 11 is C+F10. Anything outside 0 to 14, such as -1 or 20, is named 無 like 14.
// The result is CP932, so callers convert it before showing it.
std::string SendEnterKeyName(int key) {
  static const char* const kNames[] = {"F5",   "F6",   "F7",   "F8",    "F9",    "F10",   "F11", "F12",
                                       "C+F6", "C+F7", "C+F8", "C+F10", "C+F11", "C+F12", "無"};
  if (key < 0 || key > 14) key = 14;
  return ToCp932(QString::fromUtf8(kNames[key]));
}

// The message rows: label, text and (for the ten keys with a button) the button's caption;
// then the call query and the texts of $a, $b and $e.
QWidget* CDlgCw::BuildMessages() {
  // The table sets the order on screen, while slot and caption say where each field is kept. Every
  // slot and every caption index needs a row here, because ShowMessageFields and TakeMessageFields
  // go through both arrays without testing for null.
  auto* box = new QGroupBox(U("メッセージ"));
  auto* grid = new QGridLayout(box);
  struct Row {
    int slot;
    const char* label;
    const char* key;
    int caption;  // -1 none
    int captionId;
  };
  static const Row kRows[] = {
      {kCwSlotCq, "CQ", "F5", 0, 1042},        {kCwSlotUr, "Call+UR", "F6", 1, 1043},
      {kCwSlotMy, "My Call", "F7", 2, 1044},   {kCwSlotB4, "QSO B4", "F8", 3, 1045},
      {kCwSlotNr, "NR?", "F9", 4, 1046},       {kCwSlotTu, "TU", "F10", 5, 1047},
      {kCwSlotCw1, "F11", "", 6, 1040},        {kCwSlotCw2, "F12", "", 7, 1041},
      {kCwSlotCw3, "F13", "Ctrl+F11", 8, 1048}, {kCwSlotCw4, "F14", "Ctrl+F12", 9, 1049},
      {kCwSlotCw5, "F15", "Ctrl+F6", -1, 0},   {kCwSlotCw6, "F16", "Ctrl+F7", -1, 0},
      {kCwSlotCw7, "F17", "Ctrl+F8", -1, 0},   {kCwSlotCw8, "F18", "Ctrl+F10", -1, 0},
      {kCwSlotCallQuery, "CALL?", "", -1, 0},  {kCwSlotDa, "$a", "", -1, 0},
      {kCwSlotDb, "$b", "", -1, 0},            {kCwSlotDe, "$e", "", -1, 0},
  };
  int r = 0;
  for (const Row& row : kRows) {
    grid->addWidget(new QLabel(U(row.label)), r, 0);
    grid->addWidget(new QLabel(U(row.key)), r, 1);
    auto* text = new QLineEdit;
    const bool userMacro = row.slot == kCwSlotDa || row.slot == kCwSlotDb;
    // The limit applies to text set by the program as well as to typing, so a longer stored
    // message is cut when it is shown, and OK then takes the shortened text.
    text->setMaxLength(userMacro ? 31 : 255);
    texts_[static_cast<std::size_t>(row.slot)] = text;
    grid->addWidget(text, r, 2);
    // The rows from F15 down have no caption field. Their caption is -1, which must not be used as
    // an index.
    if (row.caption >= 0) {
      auto* caption = new QLineEdit;
      caption->setMaxLength(128);
      caption->setMaximumWidth(80);
      captions_[static_cast<std::size_t>(row.caption)] = caption;
      controls_[row.captionId] = caption;
      grid->addWidget(caption, r, 3);
    }
    ++r;
  }
  ShowMessageFields();
  return box;
}

// Fills the fields from messages_, overwriting anything typed, so a caller that wants to keep the
// typing must run TakeMessageFields first.
void CDlgCw::ShowMessageFields() {
  for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i]->setText(FromCp932(messages_.texts[i]));
  for (std::size_t i = 0; i < captions_.size(); ++i) captions_[i]->setText(FromCp932(messages_.captions[i]));
  // A period that is not a whole number 1-30 leaves its box as it was.
  int period = 0;
  // The null test covers the first call, made from BuildMessages before the boxes exist. They then
  // start from the stored settings instead of the text in messages_.
  if (daPeriod_ && ParseCwPeriod(messages_.daPeriod, period)) daPeriod_->setValue(period);
  if (dbPeriod_ && ParseCwPeriod(messages_.dbPeriod, period)) dbPeriod_->setValue(period);
}

// The reverse of ShowMessageFields: texts and captions go back to CP932 and the periods to decimal
// text, so a box showing 12 becomes "12". It must run before messages_ is checked, saved or handed
// out.
void CDlgCw::TakeMessageFields() {
  for (std::size_t i = 0; i < texts_.size(); ++i) messages_.texts[i] = ToCp932(texts_[i]->text());
  for (std::size_t i = 0; i < captions_.size(); ++i) messages_.captions[i] = ToCp932(captions_[i]->text());
  if (daPeriod_) messages_.daPeriod = std::to_string(daPeriod_->value());
  if (dbPeriod_) messages_.dbPeriod = std::to_string(dbPeriod_->value());
}

}  // namespace qbx
