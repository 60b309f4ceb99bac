/*
 * Edits a private copy of the recording settings. The constructor fills the widgets from data_,
 * replacing codes outside their range with a default, and accept reads them back, limits the
 * numbers and closes. Cancel leaves data_ as it was passed in, so the caller should take Data()
 * after an accepted dialog. The "on" check box governs which fields can be edited, not which are
 * saved.
 */
#include "keying/ui/DlgRecordingSet.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// Entry 0 is the default device, so a stored index is shifted by one: -1 selects entry 0 and
// device 0 selects entry 1. With two devices an index of 3 would need entry 4 of a three-entry
// list, so entry 0 is chosen.
QComboBox* DeviceCombo(QWidget* parent, const std::vector<std::string>& names, int selected) {
  auto* combo = new QComboBox(parent);
  combo->addItem("Default");
  for (const std::string& n : names) combo->addItem(FromCp932(n));
  // An index beyond the list plays on the default device.
  combo->setCurrentIndex(selected + 1 >= 0 && selected + 1 < combo->count() ? selected + 1 : 0);
  return combo;
}

}  // namespace

CDlgRecordingSet::CDlgRecordingSet(RecordingSetEnv env, RecordingSettingsData data, QWidget* parent)
    : QDialog(parent), env_(std::move(env)), data_(std::move(data)) {
  setWindowTitle(U("録音の設定"));
  auto* top = new QVBoxLayout(this);
  on_ = new QCheckBox(U("録音をする"), this);
  on_->setChecked(data_.on == 1);
  top->addWidget(on_);

  auto* timeRow = new QHBoxLayout;
  timeRow->addWidget(new QLabel(U("録音時間"), this));
  time_ = new QSpinBox(this);
  // The box takes any number; OK limits it.
  time_->setRange(0, 99999);
  time_->setValue(data_.time);
  timeRow->addWidget(time_);
  timeRow->addWidget(new QLabel(U("(Max.120秒)"), this));
  top->addLayout(timeRow);

  auto* folderRow = new QHBoxLayout;
  folderButton_ = new QPushButton(U("録音データ保存フォルダー"), this);
  // The folder is held as UTF-8, unlike the device names, which are CP932.
  folder_ = new QLineEdit(QString::fromStdString(data_.folder), this);
  folderRow->addWidget(folderButton_);
  folderRow->addWidget(folder_);
  top->addLayout(folderRow);

  auto* rateGroup = new QGroupBox(U("wavファイルのサンプリング周波数 (16bit モノラル)"), this);
  auto* rateLayout = new QHBoxLayout(rateGroup);
  // The position in this list is the stored sampling code: 0 is 44.1kHz and 4 is 16kHz. Reordering
  // the texts would change the meaning of saved settings.
  const char* rateTexts[5] = {"44.1kHz", "32kHz", "24kHz", "22.05kHz", "16kHz"};
  for (int i = 0; i < 5; ++i) {
    // Radio buttons sharing a parent exclude each other, so each group box keeps its own single
    // choice.
    rates_[i] = new QRadioButton(U(rateTexts[i]), rateGroup);
    rateLayout->addWidget(rates_[i]);
  }
  rates_[data_.samplingCode >= 0 && data_.samplingCode <= 4 ? data_.samplingCode : 0]->setChecked(true);
  top->addWidget(rateGroup);

  auto* f2Group = new QGroupBox(U("Ctrl+F2を押したときの再生時間"), this);
  auto* f2Layout = new QHBoxLayout(f2Group);
  // The setting holds the position, not the seconds; a code outside 0-3 falls back to 2, which is
  // 15 seconds.
  const char* f2Texts[4] = {"30秒", "20秒", "15秒", "10秒"};
  for (int i = 0; i < 4; ++i) {
    ctrlF2_[i] = new QRadioButton(U(f2Texts[i]), f2Group);
    f2Layout->addWidget(ctrlF2_[i]);
  }
  ctrlF2_[data_.ctrlF2 >= 0 && data_.ctrlF2 <= 3 ? data_.ctrlF2 : 2]->setChecked(true);
  top->addWidget(f2Group);

  auto* inGroup = new QGroupBox(U("録音の入力端子"), this);
  auto* inLayout = new QHBoxLayout(inGroup);
  inputs_[0] = new QRadioButton(U("Line In"), inGroup);
  inputs_[1] = new QRadioButton(U("Microphone"), inGroup);
  inLayout->addWidget(inputs_[0]);
  inLayout->addWidget(inputs_[1]);
  // The buttons show the stored input but cannot be changed; accept still reads them, so a value
  // other than 1 comes back as 0.
  inputs_[data_.input == 1 ? 1 : 0]->setChecked(true);
  // The input is chosen with the input device; this platform has no mixer to switch.
  inputs_[0]->setEnabled(false);
  inputs_[1]->setEnabled(false);
  top->addWidget(inGroup);

  auto* errRow = new QHBoxLayout;
  errRow->addWidget(new QLabel(U("ドライブ容量不足エラー表示"), this));
  threshold_ = new QSpinBox(this);
  threshold_->setRange(0, 99999);
  threshold_->setValue(data_.errorStation);
  errRow->addWidget(threshold_);
  errRow->addWidget(new QLabel(U("局以下の時"), this));
  top->addLayout(errRow);

  auto* devRow = new QGridLayout;
  devRow->addWidget(new QLabel("In", this), 0, 0);
  inDevices_ = DeviceCombo(this, env_.inputDevices, data_.inDevice);
  devRow->addWidget(inDevices_, 0, 1);
  devRow->addWidget(new QLabel("Out", this), 1, 0);
  outDevices_ = DeviceCombo(this, env_.outputDevices, data_.outDevice);
  devRow->addWidget(outDevices_, 1, 1);
  top->addLayout(devRow);

  auto* note = new QLabel(U("注：MMTTYを使用する場合、本録音機能は使えません。"), this);
  note->setStyleSheet("color: rgb(200,30,30);");
  top->addWidget(note);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(U("キャンセル"));
  top->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgRecordingSet::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgRecordingSet::reject);
  // Connected after the box got its first state, which is why EnableByCheck is also called at the
  // end of the constructor.
  connect(on_, &QCheckBox::toggled, this, [this] { EnableByCheck(); });
  connect(folderButton_, &QPushButton::clicked, this, [this] {
    const std::string current = folder_->text().toStdString();
    // The caller's chooser comes first, the system's dialog is used without one. Both give an
    // empty string on cancel, which keeps the folder already entered.
    const std::string chosen =
        env_.browseFolder ? env_.browseFolder(this, current)
                          : QFileDialog::getExistingDirectory(this, U("録音したwavファイルの保存ﾌｫﾙﾀﾞを選択してください"),
                                                              QString::fromStdString(current))
                                .toStdString();
    if (!chosen.empty()) folder_->setText(QString::fromStdString(chosen));
  });
  EnableByCheck();
}

// Only the time, the folder with its button and the threshold follow the check box; rates,
// playback time and devices stay open to change while recording is off.
void CDlgRecordingSet::EnableByCheck() {
  const bool on = on_->isChecked();
  time_->setEnabled(on);
  folder_->setEnabled(on);
  folderButton_->setEnabled(on);
  threshold_->setEnabled(on);
}

// Disabled fields are stored as well, so switching recording off loses none of their values.
void CDlgRecordingSet::accept() {
  data_.on = on_->isChecked() ? 1 : 0;
  // A time of 0 becomes 1 and 500 becomes 120; the threshold is held to 1-2000 in the same way.
  data_.time = std::clamp(time_->value(), 1, 120);
  data_.errorStation = std::clamp(threshold_->value(), 1, 2000);
  data_.folder = folder_->text().toStdString();
  for (int i = 0; i < 5; ++i)
    if (rates_[i]->isChecked()) data_.samplingCode = i;
  for (int i = 0; i < 4; ++i)
    if (ctrlF2_[i]->isChecked()) data_.ctrlF2 = i;
  data_.input = inputs_[1]->isChecked() ? 1 : 0;
  // Undoes the shift made in DeviceCombo: entry 0 is stored as -1. An index that was beyond the
  // list is therefore saved as the default device.
  data_.inDevice = inDevices_->currentIndex() - 1;
  data_.outDevice = outDevices_->currentIndex() - 1;
  // Closes last, so data_ is complete when the caller's exec returns.
  QDialog::accept();
}

}  // namespace qbx
