#include "view/ui/DlgEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"
#include "view/ui/FieldValidationQt.h"

namespace qbx {

QLineEdit* CDlgEdit::Field(const char* name, int maxChars, bool upper) {
  auto* e = new QLineEdit(this);
  e->setObjectName(name);
  e->setMaxLength(maxChars);
  if (upper) {
    connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
      const QString up = t.toUpper();
      if (up != t) {
        const int caret = e->cursorPosition();
        e->setText(up);
        e->setCursorPosition(caret);
      }
    });
  }
  return e;
}

CDlgEdit::CDlgEdit(IMessageBox& box, QWidget* parent) : QDialog(parent), box_(box) {
  setObjectName("CDlgEdit");
  setWindowTitle(QString::fromUtf8("QSOデータの編集"));
  auto* layout = new QVBoxLayout(this);

  auto* timeRow = new QHBoxLayout();
  year_ = Field("ctlYear", 4, false);
  month_ = Field("ctlMonth", 2, false);
  day_ = Field("ctlDay", 2, false);
  hour_ = Field("ctlHour", 2, false);
  minute_ = Field("ctlMinute", 2, false);
  second_ = Field("ctlSecond", 2, false);
  for (QLineEdit* e : {year_, month_, day_, hour_, minute_, second_}) timeRow->addWidget(e);
  zone_ = new QLabel(this);
  zone_->setObjectName("ctl1620");
  zone_->setStyleSheet("QLabel { color: rgb(250, 0, 0); }");
  timeRow->addWidget(zone_);
  layout->addLayout(timeRow);

  auto* grid = new QGridLayout();
  call_ = Field("ctl104", 20, true);
  rcvd_ = Field("ctl141", 30, true);
  sent_ = Field("ctl142", 30, true);
  op_ = Field("ctl688", 20, false);
  remarks_ = Field("ctlRemarks", 50, false);
  const struct { const char* caption; QLineEdit* e; } rows[] = {
      {"Call Sign", call_}, {"My RST", rcvd_}, {"Ur RST", sent_}, {"OP", op_}, {"Remarks", remarks_}};
  int r = 0;
  for (const auto& row : rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(row.caption), this), r, 0);
    grid->addWidget(row.e, r, 1);
    ++r;
  }
  layout->addLayout(grid);
  dupe_ = new QCheckBox("Dupe", this);
  dupe_->setObjectName("ctl781");
  layout->addWidget(dupe_);

  auto* buttons = new QHBoxLayout();
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("ctlOK");
  auto* cancel = new QPushButton(QString::fromUtf8("キャンセル"), this);
  cancel->setObjectName("ctlCancel");
  auto* erase = new QPushButton(QString::fromUtf8("データ消去"), this);
  erase->setObjectName("ctl135");
  for (QPushButton* b : {ok, cancel, erase}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  connect(ok, &QPushButton::clicked, this, &CDlgEdit::accept);
  connect(cancel, &QPushButton::clicked, this, &CDlgEdit::reject);
  connect(erase, &QPushButton::clicked, this, [this] { done(kQsoEditDelete); });
  layout->addLayout(buttons);
}

void CDlgEdit::Load(const QsoEditFields& f) {
  fields_ = f;
  zone_->setText(f.utc ? "UTC" : "JST");
  year_->setText(QString::number(f.time.year));
  month_->setText(QString::number(f.time.month));
  day_->setText(QString::number(f.time.day));
  hour_->setText(QString::number(f.time.hour));
  minute_->setText(QString::number(f.time.minute));
  second_->setText(QString::number(f.time.second));
  call_->setText(FromCp932(f.call));
  rcvd_->setText(FromCp932(f.rcvd));
  sent_->setText(FromCp932(f.sent));
  op_->setText(FromCp932(f.op));
  remarks_->setText(FromCp932(f.remarks));
  dupe_->setChecked(f.dupe);
}

QsoEditEnd CDlgEdit::Run(QsoEditFields& fields) {
  Load(fields);
  call_->setFocus();
  const int r = exec();
  if (r == QDialog::Accepted) {
    fields = fields_;
    return kQsoEditOk;
  }
  return r == kQsoEditDelete ? kQsoEditDelete : kQsoEditCancel;
}

void CDlgEdit::accept() {
  QsoEditFields f = fields_;
  const std::vector<FieldRule> rules = {
      {year_, true, 1900, 9999, 0, &f.time.year, nullptr},
      {month_, true, 1, 12, 0, &f.time.month, nullptr},
      {day_, true, 1, 31, 0, &f.time.day, nullptr},
      {hour_, true, 0, 23, 0, &f.time.hour, nullptr},
      {minute_, true, 0, 59, 0, &f.time.minute, nullptr},
      {second_, true, 0, 59, 0, &f.time.second, nullptr},
      {call_, false, 0, 0, 20, nullptr, &f.call},
      {rcvd_, false, 0, 0, 30, nullptr, &f.rcvd},
      {sent_, false, 0, 0, 30, nullptr, &f.sent},
  };
  if (!ValidateFields(rules, box_)) return;
  f.op = ToCp932(op_->text());
  f.remarks = ToCp932(remarks_->text());
  f.dupe = dupe_->isChecked();
  fields_ = f;
  QDialog::accept();
}

void CDlgEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      focusNextChild();
      event->accept();
      return;
    case Qt::Key_F1:
      accept();
      event->accept();
      return;
    default: QDialog::keyPressEvent(event);
  }
}

QsoEditEnd QtQsoEditDialog::RunQsoEdit(QsoEditFields& fields) {
  CDlgEdit dlg(box_, parent_);
  return dlg.Run(fields);
}

}  // namespace qbx
