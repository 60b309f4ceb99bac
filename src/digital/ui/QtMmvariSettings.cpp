/*
 * Copies a settings form into the widgets of a five-page dialog and back into the form on OK. The
 * form is held by reference, with its texts in CP932, so they pass through FromCp932 on the way in
 * and ToCp932 on the way out. Fill and Take do this for the combo boxes, and accept gathers the
 * rest. OnEngineModeClosed is the exception in timing: it writes a row's engine and speed to the
 * form as soon as an engine is chosen. The second dialog offers six modes as buttons, and
 * RunMmvariModePicker turns its outcome into one number, -1 when nothing was chosen.
 */
#include "digital/ui/QtMmvariSettings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "digital/MmvariModes.h"
#include "digital/MmvariSettings.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// Made without a parent; the layout it is added to gives it one, and with that an owner that
// deletes it.
QLineEdit* Edit(const std::string& text, int width = 70) {
  auto* e = new QLineEdit(FromCp932(text));
  e->setFixedWidth(width);
  return e;
}

// An up-down beside a box: each step writes the number into the box (range lo-hi).
QSpinBox* UpDownFor(QLineEdit* box, int lo, int hi) {
  auto* s = new QSpinBox;
  s->setRange(lo, hi);
  // toInt gives 0 for text that is no number, so with the range 3-20 an empty box starts the
  // arrows at 3 and "25" starts them at 20. The value is set before the signal is connected, so
  // the box keeps its stored text until the first step.
  s->setValue(std::clamp(box->text().toInt(), lo, hi));
  s->setFixedWidth(18);
  QObject::connect(s, &QSpinBox::valueChanged, box, [box](int v) { box->setText(QString::number(v)); });
  return s;
}

// Qt lets radio buttons with the same parent exclude one another, so each separate choice needs a
// group box of its own.
QRadioButton* Radio(const char* text, bool on) {
  auto* r = new QRadioButton(U(text));
  r->setChecked(on);
  return r;
}

// Any number but 0 shows as ticked. accept writes back 0 or 1, so a stored 2 comes back as 1.
QCheckBox* Check(const char* text, int on) {
  auto* c = new QCheckBox(U(text));
  c->setChecked(on != 0);
  return c;
}

}  // namespace

// The index goes first, because choosing an item overwrites the edit text. Setting the text
// afterwards lets a value that is not in the list show as it was stored. A box that is not
// editable shows the selected item alone.
void QtMmvariSettingsDialog::Fill(QComboBox* box, const MmvariCombo& combo) {
  box->clear();
  for (const std::string& item : combo.items) box->addItem(FromCp932(item));
  box->setCurrentIndex(combo.selected);
  if (box->isEditable()) box->setEditText(FromCp932(combo.text));
}

// Both parts are needed: text typed into an editable box can differ from the item the index still
// points to. The list of items is not copied back.
void QtMmvariSettingsDialog::Take(const QComboBox* box, MmvariCombo& combo) {
  combo.selected = box->currentIndex();
  combo.text = ToCp932(box->currentText());
}

QtMmvariSettingsDialog::QtMmvariSettingsDialog(MmvariSettingsForm& form, std::function<void()> chooseFont,
                                               QWidget* parent)
    : QDialog(parent), form_(form) {
  setWindowTitle(U("MMVARI 設定画面"));
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget;
  layout->addWidget(tabs_);

  // Page 1: the mode buttons.
  auto* page1 = new QWidget;
  auto* g1 = new QGridLayout(page1);
  // The number of rows comes from rows_, so form.rows must hold at least as many.
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    RowWidgets& w = rows_[r];
    w.name = Edit(form.rows[r].name);
    w.engine = new QComboBox;
    // The box must be editable before Fill runs, or Fill would skip the stored text and show just
    // the selected item.
    w.engine->setEditable(true);
    Fill(w.engine, form.rows[r].engine);
    w.speed = new QComboBox;
    w.speed->setEditable(true);
    Fill(w.speed, form.rows[r].speed);
    const int row = static_cast<int>(r);
    // activated fires when the user chooses an item, not when Fill sets the index, so filling the
    // boxes does not start OnEngineModeClosed.
    connect(w.engine, &QComboBox::activated, this, [this, row] { OnEngineModeClosed(row); });
    g1->addWidget(w.name, row, 0);
    g1->addWidget(w.engine, row, 1);
    g1->addWidget(w.speed, row, 2);
  }
  tabs_->addTab(page1, U("モードボタン"));

  // Page 2: reception.
  auto* page2 = new QWidget;
  auto* v2 = new QVBoxLayout(page2);
  hpf_ = Check("HPF使う", form.hpf);
  v2->addWidget(hpf_);
  auto* afc = new QGroupBox("AFC");
  auto* afcRow = new QHBoxLayout(afc);
  afcWidth_ = new QComboBox;
  afcWidth_->setEditable(true);
  Fill(afcWidth_, form.afcWidth);
  afcLevel_ = Edit(form.afcLevel, 40);
  afcRow->addWidget(new QLabel(U("吸込み範囲±")));
  afcRow->addWidget(afcWidth_);
  afcRow->addWidget(new QLabel("Hz"));
  afcRow->addWidget(new QLabel(U("吸込みレベル")));
  afcRow->addWidget(afcLevel_);
  afcRow->addWidget(UpDownFor(afcLevel_, 3, 20));
  afcRow->addWidget(new QLabel("dB"));
  v2->addWidget(afc);
  auto* demod = new QGroupBox(U("RTTY 復調器"));
  auto* demodRow = new QHBoxLayout(demod);
  // The stored number runs against the field's name: 0 means IIR and anything else FFT. accept
  // writes it back the same way round.
  iir_ = Radio("IIR", form.iir == 0);
  fftDemod_ = Radio("FFT", form.iir != 0);
  demodRow->addWidget(iir_);
  demodRow->addWidget(fftDemod_);
  auto* curve = new QGroupBox(U("FFTカーブ"));
  auto* curveRow = new QHBoxLayout(curve);
  // Here 0 means dB and any other number the squared amplitude.
  db_ = Radio("dB", form.fftType == 0);
  squared_ = Radio("二乗振幅", form.fftType != 0);
  curveRow->addWidget(db_);
  curveRow->addWidget(squared_);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(demod);
  kinds->addWidget(curve);
  v2->addLayout(kinds);
  auto* atc = new QGroupBox("ATC");
  auto* atcRow = new QHBoxLayout(atc);
  atcLevel_ = Edit(form.atcLevel, 40);
  atcRange_ = new QComboBox;
  atcRange_->setEditable(true);
  Fill(atcRange_, form.atcRange);
  atcRow->addWidget(new QLabel(U("検出ﾚﾍﾞﾙ(S/N)")));
  atcRow->addWidget(atcLevel_);
  atcRow->addWidget(UpDownFor(atcLevel_, 3, 20));
  atcRow->addWidget(new QLabel("dB"));
  atcRow->addWidget(new QLabel(U("追従範囲±")));
  atcRow->addWidget(atcRange_);
  atcRow->addWidget(new QLabel("ppm"));
  v2->addWidget(atc);
  callDisp_ = Check("受信コールサインを中央に表示する", form.callDisp);
  v2->addWidget(callDisp_);
  auto* scan = new QGroupBox("Scan");
  auto* scanGrid = new QGridLayout(scan);
  scanGrid->addWidget(new QLabel(U("開始周波数")), 0, 1);
  scanGrid->addWidget(new QLabel(U("終了周波数")), 0, 2);
  scanGrid->addWidget(new QLabel(U("ステップ")), 0, 3);
  scanGrid->addWidget(new QLabel(U("周期")), 0, 4);
  // Row 0 of the grid holds the headings, so scan i sits in row i + 1. The three scans share one
  // period, placed beside the first of them.
  for (int i = 0; i < 3; ++i) {
    ScanWidgets& s = scan_[i];
    s.enable = new QCheckBox;
    s.enable->setChecked(form.scan[i].enable != 0);
    s.start = Edit(form.scan[i].start);
    s.end = Edit(form.scan[i].end);
    s.step = Edit(form.scan[i].step, 40);
    scanGrid->addWidget(s.enable, i + 1, 0);
    scanGrid->addWidget(s.start, i + 1, 1);
    scanGrid->addWidget(s.end, i + 1, 2);
    scanGrid->addWidget(s.step, i + 1, 3);
  }
  scanPeriod_ = Edit(form.scanPeriod, 40);
  scanGrid->addWidget(scanPeriod_, 1, 4);
  scanGrid->addWidget(new QLabel(U("分")), 1, 5);
  v2->addWidget(scan);
  auto* font = new QPushButton(U("ﾏﾙﾁ表示Font"));
  // chooseFont is captured by value, since the constructor's parameter is gone by the time of a
  // click. With an empty function the button does nothing.
  connect(font, &QPushButton::clicked, this, [chooseFont] {
    if (chooseFont) chooseFont();
  });
  v2->addWidget(font);
  tabs_->addTab(page2, U("受信"));

  // Page 3: transmission.
  auto* page3 = new QWidget;
  auto* v3 = new QVBoxLayout(page3);
  auto* ptt = new QGroupBox(U("PTT (送受信切替)"));
  auto* pttRow = new QHBoxLayout(ptt);
  port_ = new QComboBox;
  // The port list is not editable, so the selected index decides what it shows.
  Fill(port_, form.port);
  pttLock_ = Check("専有使用", form.pttLock);
  pttRow->addWidget(port_);
  pttRow->addWidget(pttLock_);
  v3->addWidget(ptt);
  auto* lines = new QGroupBox(U("PTT信号出力"));
  auto* linesRow = new QHBoxLayout(lines);
  pttRts_ = Check("RTS", form.pttRts);
  pttDtr_ = Check("DTR", form.pttDtr);
  linesRow->addWidget(pttRts_);
  linesRow->addWidget(pttDtr_);
  v3->addWidget(lines);
  auto* fsk = new QGroupBox("FSK(RTTY)");
  auto* fskRow = new QHBoxLayout(fsk);
  comFsk_ = Check("出力する", form.comFsk);
  comFskInvert_ = Check("論理反転", form.comFskInvert);
  fskRow->addWidget(comFsk_);
  fskRow->addWidget(comFskInvert_);
  v3->addWidget(fsk);
  auto* out = new QGroupBox(U("デジタル信号出力"));
  auto* outRow = new QHBoxLayout(out);
  dout_ = new QSlider(Qt::Horizontal);
  // The range has to be set before the value: a new slider runs from 0 to 99 and would cut a
  // stored 20000 down to 99. The ticks, 3276 apart, divide the range into about ten steps.
  dout_->setRange(0, 32767);
  dout_->setTickInterval(3276);
  dout_->setTickPosition(QSlider::TicksBelow);
  dout_->setValue(form.dout);
  outRow->addWidget(new QLabel("Min."));
  outRow->addWidget(dout_);
  outRow->addWidget(new QLabel("Max."));
  v3->addWidget(out);
  tabs_->addTab(page3, U("送信"));

  // Page 4: clock, carrier and sound cards.
  auto* page4 = new QWidget;
  auto* v4 = new QVBoxLayout(page4);
  auto* clock = new QGroupBox("Clock");
  auto* clockRow = new QHBoxLayout(clock);
  // Makes the box editable before filling it, so a clock value outside the list is kept.
  auto clockBox = [](const MmvariCombo& combo) {
    auto* box = new QComboBox;
    box->setEditable(true);
    Fill(box, combo);
    return box;
  };
  rxClock_ = clockBox(form.rxClock);
  txClock_ = clockBox(form.txClock);
  // Both buttons keep their own copy of step and call it with 1 or -1. The returned layout has no
  // parent yet; addLayout takes it over, and the buttons with it.
  auto arrows = [this](std::function<void(int)> step) {
    auto* up = new QPushButton(U("▲"));
    auto* down = new QPushButton(U("▼"));
    for (QPushButton* b : {up, down}) b->setFixedWidth(20);
    connect(up, &QPushButton::clicked, this, [step] { step(1); });
    connect(down, &QPushButton::clicked, this, [step] { step(-1); });
    auto* box = new QVBoxLayout;
    box->setSpacing(0);
    box->addWidget(up);
    box->addWidget(down);
    return box;
  };
  clockRow->addWidget(new QLabel("RX"));
  clockRow->addWidget(rxClock_);
  clockRow->addLayout(arrows([this](int d) { StepRxClock(d); }));
  clockRow->addWidget(new QLabel("Hz  Tx Offset"));
  clockRow->addWidget(txClock_);
  clockRow->addLayout(arrows([this](int d) {
    // The step starts from the text as it stands in the box, so it also counts on from a value
    // just typed.
    txClock_->setEditText(FromCp932(StepMmvariClock(ToCp932(txClock_->currentText()), d)));
  }));
  clockRow->addWidget(new QLabel("Hz"));
  v4->addWidget(clock);
  auto* carrier = new QGroupBox(U("キャリア周波数(C補正,周波数リスト基準)"));
  auto* carrierRow = new QHBoxLayout(carrier);
  baseCarrier_ = Edit(form.baseCarrier, 60);
  carrierRow->addWidget(baseCarrier_);
  carrierRow->addWidget(new QLabel(U("Hz (初期値：2210Hz)")));
  v4->addWidget(carrier);
  auto* sound = new QGroupBox(U("サウンドカード指定"));
  auto* soundGrid = new QGridLayout(sound);
  soundIn_ = new QComboBox;
  Fill(soundIn_, form.soundIn);
  soundOut_ = new QComboBox;
  Fill(soundOut_, form.soundOut);
  soundGrid->addWidget(new QLabel("In"), 0, 0);
  soundGrid->addWidget(soundIn_, 0, 1);
  soundGrid->addWidget(new QLabel("Out"), 1, 0);
  soundGrid->addWidget(soundOut_, 1, 1);
  v4->addWidget(sound);
  auto* input = new QGroupBox(U("入力"));
  auto* inputRow = new QHBoxLayout(input);
  static constexpr const char* kChannels[3] = {"Mono", "Left", "Right"};
  for (int i = 0; i < 3; ++i) {
    // The button's position is the stored number: 0 Mono, 1 Left, 2 Right. Any other number leaves
    // the three unticked.
    channel_[i] = Radio(kChannels[i], form.soundInChannel == i);
    inputRow->addWidget(channel_[i]);
  }
  v4->addWidget(input);
  tabs_->addTab(page4, U("その他"));

  // Page 5: the multi-channel window's frequency display.
  auto* page5 = new QWidget;
  auto* v5 = new QVBoxLayout(page5);
  auto* display = new QGroupBox(U("周波数表示"));
  auto* displayColumn = new QVBoxLayout(display);
  static constexpr const char* kDisplays[3] = {"リグの周波数を加算しない", "リグ周波数＋MMVARIキャリア周波数",
                                               "設定したキャリア周波数の時のリグ周波数\n     (2210Hz等)"};
  for (int i = 0; i < 3; ++i) {
    // Stored by position too, from 0 for the first caption to 2 for the last, so reordering the
    // captions would change what a stored number means.
    fdisp_[i] = Radio(kDisplays[i], form.frequencyDisplay == i);
    displayColumn->addWidget(fdisp_[i]);
  }
  v5->addWidget(display);
  tabs_->addTab(page5, U("マルチ表示"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // accept is virtual, so this reaches the dialog's own accept, which fills the form before the
  // dialog closes.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void QtMmvariSettingsDialog::StepRxClock(int direction) {
  rxClock_->setEditText(FromCp932(StepMmvariClock(ToCp932(rxClock_->currentText()), direction)));
}

// The order matters: the chosen engine must be in the form row before FillMmvariSpeeds works on
// that row, and the speed box is filled from the result. Whatever the speed box showed before is
// replaced.
void QtMmvariSettingsDialog::OnEngineModeClosed(int row) {
  MmvariModeRow& r = form_.rows[row];
  Take(rows_[row].engine, r.engine);
  FillMmvariSpeeds(r);
  Fill(rows_[row].speed, r.speed);
}

// The form is filled first and QDialog::accept comes last, because that call ends the dialog and
// whoever ran it may then read the form.
void QtMmvariSettingsDialog::accept() {
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    form_.rows[r].name = ToCp932(rows_[r].name->text());
    Take(rows_[r].engine, form_.rows[r].engine);
    Take(rows_[r].speed, form_.rows[r].speed);
  }
  form_.hpf = hpf_->isChecked() ? 1 : 0;
  form_.callDisp = callDisp_->isChecked() ? 1 : 0;
  Take(afcWidth_, form_.afcWidth);
  form_.afcLevel = ToCp932(afcLevel_->text());
  form_.iir = iir_->isChecked() ? 0 : 1;
  form_.fftType = db_->isChecked() ? 0 : 1;
  form_.atcLevel = ToCp932(atcLevel_->text());
  Take(atcRange_, form_.atcRange);
  for (int i = 0; i < 3; ++i) {
    form_.scan[i].enable = scan_[i].enable->isChecked() ? 1 : 0;
    form_.scan[i].start = ToCp932(scan_[i].start->text());
    form_.scan[i].end = ToCp932(scan_[i].end->text());
    form_.scan[i].step = ToCp932(scan_[i].step->text());
  }
  form_.scanPeriod = ToCp932(scanPeriod_->text());
  Take(port_, form_.port);
  form_.pttLock = pttLock_->isChecked() ? 1 : 0;
  form_.pttRts = pttRts_->isChecked() ? 1 : 0;
  form_.pttDtr = pttDtr_->isChecked() ? 1 : 0;
  form_.comFsk = comFsk_->isChecked() ? 1 : 0;
  form_.comFskInvert = comFskInvert_->isChecked() ? 1 : 0;
  form_.dout = dout_->value();
  Take(rxClock_, form_.rxClock);
  Take(txClock_, form_.txClock);
  form_.baseCarrier = ToCp932(baseCarrier_->text());
  Take(soundIn_, form_.soundIn);
  Take(soundOut_, form_.soundOut);
  // With no button ticked nothing is written, so a stored number outside 0-2 stays as it was. The
  // display choice below works the same way.
  for (int i = 0; i < 3; ++i)
    if (channel_[i]->isChecked()) form_.soundInChannel = i;
  for (int i = 0; i < 3; ++i)
    if (fdisp_[i]->isChecked()) form_.frequencyDisplay = i;
  QDialog::accept();
}

QtMmvariModePicker::QtMmvariModePicker(const IniStore& ini, QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("モード設定"));
  auto* layout = new QVBoxLayout(this);
  const MmvariSettings stored = LoadMmvariSettings(ini);
  // i is the button's position and kMmvariPickerModes gives the mode shown there, with the name
  // taken from the stored settings. The click handler keeps its own copy of i and turns it into
  // the result through MmvariPickerResult, so the position itself is not what the caller gets.
  for (int i = 0; i < 6; ++i) {
    const int mode = kMmvariPickerModes[i];
    buttons_[i] = new QPushButton(FromCp932(MmvariModeParamsOf(stored, mode).name));
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] {
      // Set before accept(), since that ends exec() and Result() is read right after.
      result_ = MmvariPickerResult(i);
      accept();
    });
    layout->addWidget(buttons_[i]);
  }
  auto* cancel = cancel_ = new QPushButton(U("キャンセル"));
  connect(cancel, &QPushButton::clicked, this, [this] {
    result_ = -1;
    reject();
  });
  layout->addWidget(cancel);
}

int RunMmvariModePicker(const IniStore& ini, QWidget* parent) {
  QtMmvariModePicker picker(ini, parent);
  // Escape or the title bar's close button rejects the dialog without running the cancel handler,
  // so the outcome of exec() is checked before the result is used.
  return picker.exec() == QDialog::Accepted ? picker.Result() : -1;
}

}  // namespace qbx
