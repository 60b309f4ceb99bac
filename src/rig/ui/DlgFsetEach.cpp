/*
 * Shows one preset in its controls and builds a new one from them on request. The preset passed in
 * is copied into the widgets and not changed; the caller takes the result from Preset after the
 * dialog was accepted. Deleting is accepted like OK, with a flag that makes Preset return
 * frequency -1.
 */
#include "rig/ui/DlgFsetEach.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/QtConvert.h"
#include "contest/ui/OkCancelButtons.h"

namespace qbx {

CDlgFsetEach::CDlgFsetEach(const BandModePreset& preset, bool allowOmniRigs, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlg216"));
  setWindowTitle(QString::fromUtf8("詳細設定"));
  char text[64];
  // Four decimals are shown and later read back, so OK without an edit turns 7.01234 into 7.0123.
  std::snprintf(text, sizeof text, "%.4f", preset.frequency);
  frequency_ = new QLineEdit(QString::fromLatin1(text), this);
  frequency_->setObjectName(QStringLiteral("c946"));
  auto* freqRow = new QHBoxLayout;
  freqRow->addWidget(frequency_);
  freqRow->addWidget(new QLabel(QString::fromUtf8("MHｚ"), this));

  auto* rigBox = new QGroupBox(this);
  auto* rigLayout = new QHBoxLayout(rigBox);
  const char* rigLabels[5] = {"無し", "Rig1", "Rig2", "Rig3", "Rig4"};
  // The numbers jump from 951 to 956 because 952 to 955 name the antenna buttons.
  const int rigIds[5] = {949, 950, 951, 956, 957};
  auto* rigGroup = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(rigLabels[i]), rigBox);
    b->setObjectName(QStringLiteral("c%1").arg(rigIds[i]));
    rigGroup->addButton(b, i);
    rigLayout->addWidget(b);
    rigs_[static_cast<std::size_t>(i)] = b;
  }
  // Disabling only stops clicks: a preset already on rig 3 or 4 still gets its button checked and
  // keeps that rig.
  rigs_[3]->setEnabled(allowOmniRigs);
  rigs_[4]->setEnabled(allowOmniRigs);
  // A rig outside 0-4 checks nothing, and Preset then leaves the rig at the default of
  // BandModePreset.
  if (preset.rig >= 0 && preset.rig <= 4) rigs_[static_cast<std::size_t>(preset.rig)]->setChecked(true);

  auto* antBox = new QGroupBox(QString::fromUtf8("アンテナ(JRCのみに有効)"), this);
  auto* antLayout = new QHBoxLayout(antBox);
  const char* antLabels[4] = {"指定無", "ANT1", "ANT2", "ANT3"};
  auto* antGroup = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(antLabels[i]), antBox);
    b->setObjectName(QStringLiteral("c%1").arg(952 + i));
    antGroup->addButton(b, i);
    antLayout->addWidget(b);
    antennas_[static_cast<std::size_t>(i)] = b;
  }
  if (preset.antenna >= 0 && preset.antenna <= 3) antennas_[static_cast<std::size_t>(preset.antenna)]->setChecked(true);

  delete_ = new QPushButton(QString::fromUtf8("このバンド・\nモードを削除"), this);
  delete_->setObjectName(QStringLiteral("c947"));
  connect(delete_, &QPushButton::clicked, this, [this] {
    // Set before accept, so that the flag stands when the caller reads Preset.
    deleted_ = true;
    accept();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(freqRow);
  layout->addWidget(rigBox);
  layout->addWidget(antBox);
  AddOkCancelRow(this, layout).row->insertWidget(0, delete_);
}

BandModePreset CDlgFsetEach::Preset() const {
  BandModePreset p;
  if (deleted_) {
    p.frequency = -1;
  } else {
    // The cut comes after the conversion, so it counts CP932 bytes. Text that does not start with
    // a number gives 0.
    const std::string text = ToCp932(frequency_->text()).substr(0, 16);
    p.frequency = std::atof(text.c_str());
  }
  for (int i = 0; i < 5; ++i) {
    if (rigs_[static_cast<std::size_t>(i)]->isChecked()) p.rig = i;
  }
  for (int i = 0; i < 4; ++i) {
    if (antennas_[static_cast<std::size_t>(i)]->isChecked()) p.antenna = i;
  }
  return p;
}

}  // namespace qbx
