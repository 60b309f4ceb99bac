/*
 * Shows one band's frequency ranges in a modal dialog and hands the edited texts back through the
 * same rows. Run builds the dialog, waits for it, and copies the boxes back only after OK. The
 * texts pass through as typed apart from the CP932 conversion; no number is parsed or checked
 * here.
 */
#include "cluster/ui/DlgBandMapFset.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// Indexed by the row number, so the order must match that of the rows in BandRangeRows.
constexpr const char* kRowLabels[kBandRangeRowCount] = {"許可範囲", "CW", "SSB/AM", "RTTY/PSK", "FM", "その他"};

}  // namespace

CDlgBandMapFset::CDlgBandMapFset(const BandRangeRows& rows, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8("Band Map周波数設定"));
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLineEdit(FromCp932(rows.heading), this);
  heading_->setReadOnly(true);
  layout->addWidget(heading_);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QString::fromUtf8("最小周波数"), this), 0, 1);
  grid->addWidget(new QLabel(QString::fromUtf8("最大周波数"), this), 0, 2);
  for (int r = 0; r < kBandRangeRowCount; ++r) {
    const BandRangeRow& row = rows.rows[static_cast<std::size_t>(r)];
    grid->addWidget(new QLabel(QString::fromUtf8(kRowLabels[r]), this), r + 1, 0);
    for (int edge = 0; edge < 2; ++edge) {
      auto* box = new QLineEdit(FromCp932(edge == 0 ? row.minText : row.maxText), this);
      box->setMaxLength(static_cast<int>(kBandRangeTextBytes));
      box->setEnabled(row.enabled);
      grid->addWidget(box, r + 1, edge + 1);
      // Lower and upper edge lie side by side, as Box reads them: row 2's upper edge is entry 2 *
      // 2 + 1 = 5.
      boxes_[static_cast<std::size_t>(r * 2 + edge)] = box;
    }
  }
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QString::fromUtf8("キャンセル"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // The first enabled edge takes the focus, not the read-only heading.
  for (QLineEdit* box : boxes_) {
    if (box->isEnabled()) {
      box->setFocus();
      break;
    }
  }
}

void CDlgBandMapFset::TakeTexts(BandRangeRows& rows) const {
  for (int r = 0; r < kBandRangeRowCount; ++r) {
    BandRangeRow& row = rows.rows[static_cast<std::size_t>(r)];
    // A greyed row could not be edited; its texts stay exactly as the caller passed them.
    if (!row.enabled) continue;
    row.minText = ToCp932(Box(r, 0)->text());
    row.maxText = ToCp932(Box(r, 1)->text());
  }
}

bool CDlgBandMapFset::Run(BandRangeRows& rows, QWidget* parent) {
  CDlgBandMapFset dialog(rows, parent);
  // Cancel returns before TakeTexts, so the caller's rows are unchanged whenever the result is
  // false.
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.TakeTexts(rows);
  return true;
}

}  // namespace qbx
