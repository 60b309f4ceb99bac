/*
 * Fills a form from the highlighted-call list and writes it back on request. The constructor only
 * reads the list, and OK merely accepts the dialog, so nothing is stored until a caller runs Apply
 * with the list and the settings. The switch at the top greys the slots but leaves their contents
 * in place.
 */
#include "cluster/ui/DlgBandMapCallSet.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

CDlgBandMapCallSet::CDlgBandMapCallSet(const HighlightCallList& list, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8("強調表示するCall設定"));
  auto* layout = new QVBoxLayout(this);
  enable_ = new QCheckBox(QString::fromUtf8("コールサイン強調表示機能を有効にする"), this);
  enable_->setChecked(list.enabled);
  layout->addWidget(enable_);
  auto* grid = new QGridLayout;
  for (int i = 0; i < kHighlightSlots; ++i) {
    const auto at = static_cast<std::size_t>(i);
    locks_[at] = new QCheckBox(this);
    locks_[at]->setChecked(list.locks[at]);
    calls_[at] = new QLineEdit(FromCp932(list.calls[at]), this);
    calls_[at]->setMaxLength(static_cast<int>(kHighlightCallBytes));
    // Slots run down eight rows, then start the next pair of columns: slot 10 has its lock at row
    // 2, column 2 and its call at column 3.
    grid->addWidget(locks_[at], i % 8, (i / 8) * 2);
    grid->addWidget(calls_[at], i % 8, (i / 8) * 2 + 1);
  }
  layout->addLayout(grid);
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QString::fromUtf8("キャンセル"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
  connect(enable_, &QCheckBox::toggled, this, [this] { EnableSlots(); });
  // The toggled signal comes only with a change, so a list that starts switched off needs this
  // call to grey its slots.
  EnableSlots();
}

void CDlgBandMapCallSet::EnableSlots() {
  const bool on = enable_->isChecked();
  for (int i = 0; i < kHighlightSlots; ++i) {
    calls_[static_cast<std::size_t>(i)]->setEnabled(on);
    locks_[static_cast<std::size_t>(i)]->setEnabled(on);
  }
}

void CDlgBandMapCallSet::Apply(HighlightCallList& list, IniStore& ini) const {
  list.enabled = enable_->isChecked();
  WriteIntSetting(ini, "BandMap", "BoldCallMode", list.enabled ? 1 : 0);
  for (int i = 0; i < kHighlightSlots; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Slots are saved even while the switch is off, so switching off loses no calls.
    SaveHighlightSlot(ini, list, i, ToCp932(calls_[at]->text().trimmed()), locks_[at]->isChecked());
  }
}

}  // namespace qbx
