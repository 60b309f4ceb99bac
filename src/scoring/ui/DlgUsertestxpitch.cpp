/*
 * Edits one stored number in a spin box whose label and limits come from the row of the given
 * contest. The number is read in the constructor and written in accept, before the dialog ends, so
 * a caller can read it again as soon as exec returns.
 */
#include "scoring/ui/DlgUsertestxpitch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "scoring/windows/ColumnSpacing.h"

namespace qbx {

DlgUsertestxpitch::DlgUsertestxpitch(IniStore& ini, int contest, QWidget* parent)
    : QDialog(parent), ini_(ini), contest_(contest) {
  setWindowTitle(QString::fromUtf8("表示間隔設定"));
  const ColumnSpacingRow& row = ColumnSpacingRowOf(contest);
  label_ = new QLabel(QString::fromUtf8(row.label), this);
  value_ = new QSpinBox(this);
  // The range must come before the value, because a spin box cuts a value to its present range, 0
  // to 99 by default. A stored number outside the row's limits is shown as the nearest limit.
  value_->setRange(row.min, row.max);
  value_->setValue(ReadColumnSpacing(ini, contest));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QString::fromUtf8("キャンセル"), this);
  ok->setDefault(true);
  // The slot is virtual, so the click reaches the accept below and not just the base one.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* edit = new QHBoxLayout;
  edit->addWidget(value_);
  edit->addWidget(new QLabel(QString::fromUtf8("文字"), this));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  layout->addLayout(edit);
  layout->addLayout(buttons);
}

void DlgUsertestxpitch::accept() {
  // The row is chosen again by the same contest: the key written is the key shown.
  value_->interpretText();
  // Read after interpretText, so that digits typed but not yet taken over by the box count.
  WriteColumnSpacing(ini_, contest_, value_->value());
  QDialog::accept();
}

}  // namespace qbx
