/*
 * Builds the form for a new preset and reads it back through the accessors. Both lists start with
 * nothing chosen, while the rig and antenna groups start on their "none" button. The dialog stores
 * nothing itself: after OK the caller fetches the two list indexes and the preset, and has to
 * refuse an index of -1. A button's place in its array is the rig or antenna number it stands for.
 */
#include "rig/ui/DlgAddBand.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "platform/ui/QtConvert.h"
#include "contest/ui/OkCancelButtons.h"

namespace qbx {

CDlgAddBand::CDlgAddBand(const std::vector<std::string>& bandNames, const std::vector<std::string>& modeNames,
                         QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("dlg217"));
  setWindowTitle(QString::fromUtf8("バンド・モード追加"));
  band_ = new QComboBox(this);
  band_->setObjectName(QStringLiteral("c954"));
  for (const std::string& n : bandNames) band_->addItem(FromCp932(n));
  // A QComboBox selects its first item when that is added to the empty list, so the selection is
  // cleared after the filling, not before it.
  band_->setCurrentIndex(-1);
  mode_ = new QComboBox(this);
  mode_->setObjectName(QStringLiteral("c955"));
  for (const std::string& n : modeNames) mode_->addItem(FromCp932(n));
  mode_->setCurrentIndex(-1);
  frequency_ = new QLineEdit(this);
  frequency_->setObjectName(QStringLiteral("c956"));
  auto* freqRow = new QHBoxLayout;
  freqRow->addWidget(frequency_);
  freqRow->addWidget(new QLabel(QString::fromUtf8("MHz（小数点3桁）"), this));
  auto* form = new QFormLayout;
  form->addRow(QString::fromUtf8("バンド"), band_);
  form->addRow(QString::fromUtf8("モード"), mode_);
  form->addRow(QString::fromUtf8("リグへの設定周波数"), freqRow);

  auto* rigBox = new QGroupBox(this);
  auto* rigLayout = new QHBoxLayout(rigBox);
  const char* rigLabels[3] = {"無し", "Rig1", "Rig2"};
  auto* rigGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(rigLabels[i]), rigBox);
    b->setObjectName(QStringLiteral("c%1").arg(957 + i));
    rigGroup->addButton(b, i);
    rigLayout->addWidget(b);
    rigs_[static_cast<std::size_t>(i)] = b;
  }
  rigs_[0]->setChecked(true);
  auto* antBox = new QGroupBox(this);
  auto* antLayout = new QHBoxLayout(antBox);
  const char* antLabels[4] = {"無し", "ANT1", "ANT2", "ANT3"};
  auto* antGroup = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(antLabels[i]), antBox);
    b->setObjectName(QStringLiteral("c%1").arg(960 + i));
    antGroup->addButton(b, i);
    antLayout->addWidget(b);
    antennas_[static_cast<std::size_t>(i)] = b;
  }
  antennas_[0]->setChecked(true);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(rigBox);
  layout->addWidget(antBox);
  AddOkCancelRow(this, layout);
}

int CDlgAddBand::BandIndex() const { return band_->currentIndex(); }
int CDlgAddBand::ModeIndex() const { return mode_->currentIndex(); }

BandModePreset CDlgAddBand::Preset() const {
  BandModePreset p;
  // atof reads as far as the text is a number: "7.05MHz" gives 7.05, and an empty box gives 0.
  // CDlgFset's list shows no row for a frequency that is not above 0.
  p.frequency = std::atof(ToCp932(frequency_->text()).c_str());
  // The group is exclusive and button 0 was checked at the start, so one match is found.
  for (int i = 0; i < 3; ++i) {
    if (rigs_[static_cast<std::size_t>(i)]->isChecked()) p.rig = i;
  }
  for (int i = 0; i < 4; ++i) {
    if (antennas_[static_cast<std::size_t>(i)]->isChecked()) p.antenna = i;
  }
  return p;
}

}  // namespace qbx
