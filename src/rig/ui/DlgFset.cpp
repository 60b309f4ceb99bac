/*
 * Edits a private copy of the band/mode presets that is loaded from the settings store when the
 * dialog is built. Row clicks, the range buttons, the add button and the open button change that
 * copy, and each of them ends in FillPresetList, which rebuilds the list from it. The list is
 * therefore only a view; two of its columns carry the band and mode numbers that lead from a row
 * back to its cell. The copy reaches the settings and the rig and antenna tables in accept.
 */
#include "rig/ui/DlgFset.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "rig/ui/DlgAddBand.h"
#include "rig/ui/DlgFsetEach.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {
namespace {

// Columns that hold the band and mode numbers as text. Cells without a frequency get no row, so a
// row number alone does not tell which cell it shows.
constexpr int kColumnI = 5, kColumnJ = 6;

}  // namespace

// The ini pointer must be set, as it is dereferenced here and again in accept. The tables, file
// dialog and message box may be null.
CDlgFset::CDlgFset(const PresetDialogServices& services, QWidget* parent) : QDialog(parent), s_(services) {
  setObjectName(QStringLiteral("dlg215"));
  setWindowTitle(QString::fromUtf8("Ctrl+F9の周波数設定"));
  cells_ = LoadPresetCells(*s_.ini);

  auto* rigRow = new QHBoxLayout;
  auto* rigGroup = new QButtonGroup(this);
  const char* rigLabels[5] = {"無し", "RIG1", "RIG２", "RIG3", "RIG4"};
  for (int i = 0; i < 5; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(rigLabels[i]), this);
    b->setObjectName(QStringLiteral("c%1").arg(953 + i));
    rigGroup->addButton(b, i);
    rigRow->addWidget(b);
    rigs_[static_cast<std::size_t>(i)] = b;
  }
  rigs_[0]->setChecked(true);
  const auto button = [this](int id, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QStringLiteral("c%1").arg(id));
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* hf = button(945, "HFに設定");
  QPushButton* hf6 = button(946, "HF+6mに設定");
  QPushButton* vu = button(947, "2m～1.2GHzに設定");
  QPushButton* add = button(948, "バンド・モードを追加");
  QPushButton* save = button(965, "保存");
  QPushButton* open = button(966, "開く");
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("c1"));
  // OK answers Enter; the other buttons have auto-default switched off so that they do not take
  // the key.
  ok->setDefault(true);
  // The arguments are the first and last band of the range: HF ends at band 8, HF+6m goes on to
  // band 9, and the third button covers 10 to 12.
  connect(hf, &QPushButton::clicked, this, [this] { AssignRig(0, 8); });
  connect(hf6, &QPushButton::clicked, this, [this] { AssignRig(0, 9); });
  connect(vu, &QPushButton::clicked, this, [this] { AssignRig(10, 12); });
  connect(add, &QPushButton::clicked, this, &CDlgFset::OnAddBandMode);
  connect(save, &QPushButton::clicked, this, [this] {
    if (s_.files && s_.box) SavePresetFile(*s_.files, *s_.box, s_.beep, cells_);
  });
  connect(open, &QPushButton::clicked, this, [this] {
    // The file replaces the working copy only, so OK is still needed to store it. The list is
    // refilled whether or not a file was read.
    if (s_.files && s_.box) OpenPresetFile(*s_.files, *s_.box, s_.beep, cells_);
    FillPresetList();
  });
  connect(ok, &QPushButton::clicked, this, &CDlgFset::accept);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("c944"));
  list_->setRootIsDecorated(false);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setHeaderLabels({QStringLiteral("Band"), QStringLiteral("Mode"), QStringLiteral("Rig"),
                          QStringLiteral("Freqency"), QStringLiteral("Ant"), QStringLiteral("i"), QStringLiteral("j"),
                          QString()});
  const IniStore& ini = *s_.ini;
  const int widths[8] = {ReadIntSetting(ini, "RIGCTL", "ColumnBand"), ReadIntSetting(ini, "RIGCTL", "ColumnMode"),
                         ReadIntSetting(ini, "RIGCTL", "ColumnRig"),  ReadIntSetting(ini, "RIGCTL", "ColumnFreq"),
                         ReadIntSetting(ini, "RIGCTL", "ColumnAnt"),  5,
                         5,                                           200};
  for (int c = 0; c < 8; ++c) list_->setColumnWidth(c, widths[c]);
  connect(list_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { EditRow(list_->indexOfTopLevelItem(item)); });

  auto* assign = new QHBoxLayout;
  assign->addWidget(hf);
  assign->addWidget(hf6);
  assign->addWidget(vu);
  assign->addWidget(add);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(QString::fromUtf8("左クリックで編集または削除"), this));
  bottom->addStretch();
  bottom->addWidget(save);
  bottom->addWidget(open);
  bottom->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rigRow);
  layout->addLayout(assign);
  layout->addWidget(list_);
  layout->addLayout(bottom);
  resize(620, 480);
  FillPresetList();
}

// Finds a button by the number in its object name, such as 945 for the HF button or 1 for OK; null
// when no button has it.
QPushButton* CDlgFset::Button(int id) const { return findChild<QPushButton*>(QStringLiteral("c%1").arg(id)); }

void CDlgFset::FillPresetList() {
  // Clearing deletes the items, so a QTreeWidgetItem pointer taken earlier must not be used after
  // this call.
  list_->clear();
  for (int band = 0; band < kPresetBandCount; ++band) {
    for (int mode = 0; mode < kPresetModeCount; ++mode) {
      const BandModePreset& c = PresetAt(cells_, band, mode);
      // Skips unused cells and deleted ones, whose frequency is -1. The negated test also skips a
      // NaN.
      if (!(c.frequency > 0)) continue;
      char freq[64];
      // Rounded for display only: the cell keeps its full value until it is edited.
      std::snprintf(freq, sizeof freq, "%.4f", c.frequency);
      const QString rig = c.rig == 0 ? QString::fromUtf8("無") : QStringLiteral("Rig%1").arg(c.rig);
      const QString ant = c.antenna == 0 ? QStringLiteral(" ") : QStringLiteral("Ant%1").arg(c.antenna);
      auto* item = new QTreeWidgetItem(QStringList
          {FromCp932(BandText(static_cast<BandCode>(band), s_.show18)),
           FromCp932(ModeText(static_cast<ModeCode>(mode))), rig, QString::fromLatin1(freq), ant,
           QString::number(band), QString::number(mode), QString()});
      item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
      item->setTextAlignment(2, Qt::AlignHCenter | Qt::AlignVCenter);
      item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
      list_->addTopLevelItem(item);
    }
  }
  // Columns 5 and 6 are left out, so fitting to the contents does not widen the two number
  // columns.
  for (int c : {0, 1, 2, 3, 4, 7}) list_->resizeColumnToContents(c);
  if (list_->topLevelItemCount() > 0) list_->scrollToItem(list_->topLevelItem(0));
}

void CDlgFset::EditRow(int row) {
  // A row that does not exist gives null, and then the list is just refilled.
  if (QTreeWidgetItem* item = list_->topLevelItem(row)) {
    const int band = item->text(kColumnI).toInt();
    const int mode = item->text(kColumnJ).toInt();
    if (band >= 0 && band < kPresetBandCount && mode >= 0 && mode < kPresetModeCount) {
      // A reference into the working copy: assigning to it changes the preset itself.
      BandModePreset& cell = PresetAt(cells_, band, mode);
      if (editHook_) {
        editHook_(cell);
      } else {
        // Rigs 3 and 4 are allowed here. A delete also comes back as accepted, with frequency -1,
        // so the refill below drops the row.
        CDlgFsetEach each(cell, true, this);
        if (each.exec() == QDialog::Accepted) cell = each.Preset();
      }
    }
  }
  FillPresetList();
}

void CDlgFset::AssignRig(int firstBand, int lastBand) {
  // The position of the checked button is the rig number, 0 for none.
  int rig = 0;
  for (int i = 0; i < 5; ++i) {
    if (rigs_[static_cast<std::size_t>(i)]->isChecked()) rig = i;
  }
  AssignPresetRig(cells_, firstBand, lastBand, rig);
  FillPresetList();
}

void CDlgFset::OnAddBandMode() {
  // Both stay -1 when the dialog is cancelled or a list has no choice, and the range test below
  // then refuses them.
  int band = -1, mode = -1;
  BandModePreset preset;
  bool ok = false;
  if (addHook_) {
    ok = addHook_(band, mode, preset);
  } else {
    std::vector<std::string> bands, modes;
    // The texts are added in code order, so the index chosen in a list is the band or mode number
    // itself.
    for (int b = 0; b < kPresetBandCount; ++b) bands.emplace_back(BandText(static_cast<BandCode>(b), s_.show18));
    for (int m = 0; m < kPresetModeCount; ++m) modes.emplace_back(ModeText(static_cast<ModeCode>(m)));
    CDlgAddBand dialog(bands, modes, this);
    if (dialog.exec() == QDialog::Accepted) {
      ok = true;
      band = dialog.BandIndex();
      mode = dialog.ModeIndex();
      preset = dialog.Preset();
    }
  }
  if (ok && band >= 0 && band < kPresetBandCount && mode >= 0 && mode < kPresetModeCount) {
    // Replaces the whole cell, rig and antenna included, without asking when that band and mode
    // already had a preset.
    PresetAt(cells_, band, mode) = preset;
  }
  FillPresetList();
}

void CDlgFset::accept() {
  // Takes the table values when the caller gave no tables, so that the cells can still be stored
  // in the settings.
  StationSettings::RigCtl scratch;
  StorePresetCells(*s_.ini, cells_, s_.tables ? *s_.tables : scratch);
  QDialog::accept();
}

bool RunPresetDialog(const PresetDialogServices& services, QWidget* parent) {
  CDlgFset dialog(services, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace qbx
