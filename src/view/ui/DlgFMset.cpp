/*
 * Lets the user tick a set of modes and bands, for one of four purposes that decide the title and
 * the blue marking. The caller fills modeFlags, bandFlags and saveFlag, exec() copies them into
 * the boxes, and accept() copies the boxes back, so a cancel leaves the caller's flags alone.
 * Arrays with the same index tie together a box, its id, its label and its flag.
 */
#include "view/ui/DlgFMset.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qbx {

namespace {

// Position i means the same mode here, in kModeLabels, modes_ and modeFlags, so entries may be
// added or moved only in all of them together. The ids are not continuous: 925 is missing because
// the save box uses it. FT8, for example, is index 17 and has id 927.
constexpr int kModeIds[CDlgFMset::kModeCount] = {884, 885, 886, 887, 888, 889, 890, 891, 917, 918, 919, 920, 921,
                                                 922, 923, 924, 926, 927, 928, 929, 930, 931, 932, 933, 934, 935};
const char* const kModeLabels[CDlgFMset::kModeCount] = {
    "CW",     "SSB",  "FM",    "AM",   "RTTY",   "PSK",  "SSTV", "ATV",  "GMSK", "MFSK", "QPSK", "FSK",  "D-STAR",
    "C4FM",   "JT65", "JT9",   "ISCAT", "FT8",   "JT4",  "QRA64", "MSK144", "WSPR", "JTMS", "FT4", "FST4", "FT2"};
// Follows the same rule for bands: kBandLabels, bands_ and bandFlags share this order, and the ids
// skip 900.
constexpr int kBandIds[CDlgFMset::kBandCount] = {892, 893, 894, 895, 896, 897, 898, 899, 901, 902, 903, 904,
                                                 905, 906, 907, 908, 909, 910, 911, 912, 913, 914, 915};
const char* const kBandLabels[CDlgFMset::kBandCount] = {
    "1.9MHz", "3.5MHz", "7MHz", "10MHz", "14MHz", "18MHz", "21MHz", "24MHz", "28MHz", "50MHz", "144MHz", "430MHz",
    "1200MHz", "2400MHz", "5600MHz", "10GHz", "24GHz", "47GHz", "75GHz", "77GHz", "135GHz", "248GHz", "136kHz"};

QCheckBox* MakeBox(QWidget* parent, int id, const char* text) {
  auto* box = new QCheckBox(QString::fromUtf8(text), parent);
  box->setObjectName(QStringLiteral("c%1").arg(id));
  return box;
}

}  // namespace

const char* CDlgFMset::CaptionOf(int purpose) {
  switch (purpose) {
    case 0: return "ボタン表示 モード周波数設定";
    case 1: return "JARLログ印刷/ファイル出力 モード周波数の設定";
    case 2: return "周波数リストモード周波数の制限設定";
    case 3: return "他バンドマルチ取得確認の周波数設定";
    default: return "";
  }
}

// Colours the boxes whose entry is not zero, and only for purpose 1, where the legend below the
// boxes is enabled too. It never takes the colour off, so a second call adds to the marks of the
// first.
void CDlgFMset::MarkInLog(const std::array<int, kBandCount>& bands, const std::array<int, kModeCount>& modes) {
  if (purpose_ != 1) return;
  const QString blue = QStringLiteral("color: rgb(0, 0, 250);");
  for (int i = 0; i < kModeCount; ++i)
    if (modes[i] != 0) modes_[i]->setStyleSheet(blue);
  for (int b = 0; b < kBandCount; ++b)
    if (bands[b] != 0) bands_[b]->setStyleSheet(blue);
}

CDlgFMset::CDlgFMset(int purpose, bool saveSwitch, bool modeSwitch, QWidget* parent)
    : QDialog(parent), purpose_(purpose) {
  setWindowTitle(QString::fromUtf8(CaptionOf(purpose)));
  auto* top = new QVBoxLayout(this);
  auto* modeGroup = new QGroupBox(QString::fromUtf8("モード"), this);
  auto* modeGrid = new QGridLayout(modeGroup);
  for (int i = 0; i < kModeCount; ++i) {
    modes_[i] = MakeBox(modeGroup, kModeIds[i], kModeLabels[i]);
    // With modeSwitch off the boxes are greyed but still take part in exec() and accept(), so the
    // caller's mode choice passes through the dialog.
    modes_[i]->setEnabled(modeSwitch);
    // Six boxes to a row: index 17 lands in row 2, column 5, both counted from 0.
    modeGrid->addWidget(modes_[i], i / 6, i % 6);
  }
  top->addWidget(modeGroup);
  auto* bandGroup = new QGroupBox(QString::fromUtf8("周波数"), this);
  auto* bandGrid = new QGridLayout(bandGroup);
  for (int b = 0; b < kBandCount; ++b) {
    bands_[b] = MakeBox(bandGroup, kBandIds[b], kBandLabels[b]);
    bandGrid->addWidget(bands_[b], b / 6, b % 6);
  }
  top->addWidget(bandGroup);
  auto* inLog = new QLabel(QString::fromUtf8("青字はQSO済み"), this);
  inLog->setObjectName("c1689");
  inLog->setEnabled(purpose == 1);
  if (purpose == 1) inLog->setStyleSheet(QStringLiteral("color: rgb(0, 0, 250);"));
  top->addWidget(inLog);
  auto* note = new QLabel(QString::fromUtf8("保存すると次回QUELBRIXを立ち上げたときにこの条件でマルチチェックを行います。\n"
                                            "条件外のQSOはマルチとしてカウントされないので注意してください。"),
                          this);
  note->setObjectName("c1025");
  note->setEnabled(saveSwitch);
  if (saveSwitch) note->setStyleSheet(QStringLiteral("color: rgb(250, 0, 0);"));
  top->addWidget(note);
  auto* row = new QHBoxLayout;
  save_ = MakeBox(this, 925, "限定条件を\n保存する");
  save_->setEnabled(saveSwitch);
  row->addWidget(save_);
  row->addStretch();
  auto* ok = new QPushButton(QString::fromUtf8("OK"), this);
  ok->setObjectName("c1");
  ok->setDefault(true);
  auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  cancel->setObjectName("c2");
  connect(ok, &QPushButton::clicked, this, &CDlgFMset::accept);
  connect(cancel, &QPushButton::clicked, this, &CDlgFMset::reject);
  row->addWidget(ok);
  row->addWidget(cancel);
  top->addLayout(row);
}

// The flags must be set before this call. Showing the dialog in another way would skip the copy,
// and accept() would then overwrite the flags with the state of unfilled boxes.
int CDlgFMset::exec() {
  // The caller's flags go into the boxes when the dialog starts.
  for (int i = 0; i < kModeCount; ++i) modes_[i]->setChecked(modeFlags[i] != 0);
  for (int b = 0; b < kBandCount; ++b) bands_[b]->setChecked(bandFlags[b] != 0);
  save_->setChecked(saveFlag != 0);
  return QDialog::exec();
}

// Flags come back as 0 or 1 whatever went in: a 5 ticks its box and returns as 1. They are stored
// before QDialog::accept() ends exec(), so the caller can read them as soon as it returns.
void CDlgFMset::accept() {
  for (int i = 0; i < kModeCount; ++i) modeFlags[i] = modes_[i]->isChecked() ? 1 : 0;
  for (int b = 0; b < kBandCount; ++b) bandFlags[b] = bands_[b]->isChecked() ? 1 : 0;
  saveFlag = save_->isChecked() ? 1 : 0;
  QDialog::accept();
}

}  // namespace qbx
