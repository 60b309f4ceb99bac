/*
 * Asks for the end of the contest and stores it when the operator accepts. The constructor fills
 * the fields from the stored time and the given day, Entry turns them into end time fields, and
 * accept writes those to the ini store before the dialog closes. Cancel writes nothing.
 */
#include "tools/ui/DlgDateTime.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "platform/Clock.h"
#include "platform/IniStore.h"

namespace qbx {

CDlgDateTime::CDlgDateTime(IniStore& ini, int todayYear, int todayMonth, int todayDay, QWidget* parent)
    : QDialog(parent), ini_(ini) {
  setWindowTitle(QString::fromUtf8("コンテスト終了日時設定"));
  const EndTimeFields stored = ReadEndTime(ini_);
  // Only the hour and minute come from the stored end time; the date starts at the given day.
  date_ = new QDateEdit(QDate(todayYear, todayMonth, todayDay), this);
  date_->setDisplayFormat("yyyy'/'M'/'d");
  date_->setCalendarPopup(true);
  hour_ = new QSpinBox(this);
  // The object name carries the control number, so the box can be found by it from outside.
  hour_->setObjectName(QString("ctl%1").arg(kHourBox));
  hour_->setRange(0, 23);
  hour_->setValue(stored.hour);
  minute_ = new QSpinBox(this);
  minute_->setObjectName(QString("ctl%1").arg(kMinuteBox));
  minute_->setRange(0, 59);
  minute_->setValue(stored.minute);
  // Starts unchecked on each opening, whatever was stored.
  utc_ = new QCheckBox("UTC", this);
  utc_->setObjectName(QString("ctl%1").arg(kUtcBox));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QString::fromUtf8("キャンセル"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* grid = new QGridLayout(this);
  grid->addWidget(date_, 0, 0, 1, 5);
  grid->addWidget(hour_, 1, 0);
  grid->addWidget(new QLabel(":", this), 1, 1);
  grid->addWidget(minute_, 1, 2);
  // Seconds are fixed text; Entry passes on only hour and minute.
  grid->addWidget(new QLabel(":  00", this), 1, 3);
  grid->addWidget(utc_, 1, 4);
  grid->addWidget(buttons, 2, 0, 1, 5);
}

EndTimeFields CDlgDateTime::Entry() const {
  const QDate d = date_->date();
  return EndTimeFromEntry(d.year(), d.month(), d.day(), hour_->value(), minute_->value(), utc_->isChecked());
}

void CDlgDateTime::accept() {
  // Stored first, because QDialog::accept ends the modal loop and lets the caller go on, which may
  // then read the new time.
  WriteEndTime(ini_, Entry());
  QDialog::accept();
}

bool RunSetEndTime(IniStore& ini, const IClock& clock, QWidget* parent, const DateTimeDialogRunner& run) {
  // The proposed day is the local one, not the UTC day of the clock.
  const TimeFields today = LocalFields(clock.NowUtc());
  CDlgDateTime dialog(ini, today.year, today.month, today.day, parent);
  // A given runner replaces the modal loop and decides the result; the dialog lives only until
  // this function returns.
  if (run) return run(dialog);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace qbx
