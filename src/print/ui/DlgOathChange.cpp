/*
 * Lets the user edit the organiser and the two lines of the oath, starting from the caller's
 * SummaryOathFields. Each change of the organiser rebuilds the read-only title and prefix, so
 * these two cannot drift from it. The caller's fields are written only on OK; cancelling leaves
 * them as they were.
 */
#include "print/ui/DlgOathChange.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

// Keeps a reference to the caller's fields, which must outlive the dialog.
CDlgOathChange::CDlgOathChange(SummaryOathFields& fields, QWidget* parent) : QDialog(parent), fields_(fields) {
  setWindowTitle(U("宣誓文変更"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QGridLayout;
  // Registers each box under its number. OnChangeOrganizer and accept fetch the boxes through
  // Control without a null check, so the numbers here and there must stay the same.
  const auto edit = [this](int id) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::number(id));
    controls_[id] = e;
    return e;
  };
  QLineEdit* organiser = edit(1920);
  QLineEdit* title = edit(1921);
  title->setReadOnly(true);
  top->addWidget(new QLabel(U("主催者"), this), 0, 0);
  top->addWidget(organiser, 0, 1);
  top->addWidget(new QLabel(U("サマリーシートタイトル"), this), 1, 0);
  top->addWidget(title, 1, 1);
  layout->addLayout(top);

  auto* group = new QGroupBox(U("宣誓文"), this);
  auto* oath = new QGridLayout(group);
  QLineEdit* prefix = edit(1901);
  prefix->setReadOnly(true);
  prefix->setAlignment(Qt::AlignRight);
  QLineEdit* body = edit(937);
  QLineEdit* second = edit(938);
  body->setMinimumWidth(520);
  oath->addWidget(prefix, 0, 0);
  oath->addWidget(body, 0, 1);
  oath->addWidget(second, 1, 0, 1, 2);
  layout->addWidget(group);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(U("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(U("キャンセル"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // OnInitDialog: the boxes open with the texts cut to their limits.
  const SummaryOathFields opening = OpeningOathFields(fields.oathBody, fields.oath2, fields.organiser);
  body->setText(FromCp932(opening.oathBody));
  second->setText(FromCp932(opening.oath2));
  // The explicit call after setText is needed for an empty organiser: setting an empty text on a
  // new box changes nothing, so textChanged is not sent and the title and prefix would stay blank.
  connect(organiser, &QLineEdit::textChanged, this, &CDlgOathChange::OnChangeOrganizer);
  organiser->setText(FromCp932(opening.organiser));
  OnChangeOrganizer();
}

QLineEdit* CDlgOathChange::Control(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

void CDlgOathChange::OnChangeOrganizer() {
  // The title and prefix are composed from CP932 text, hence the conversion on the way in and out.
  const std::string organiser = ToCp932(Control(1920)->text());
  Control(1921)->setText(FromCp932(SummaryOathTitle(organiser)));
  Control(1901)->setText(FromCp932(SummaryOathPrefix(organiser)));
}

void CDlgOathChange::accept() {
  // All four arguments are strings, so the compiler cannot catch a swap: first line body, second
  // line, organiser, prefix. The title is display only and is not taken. The fields are filled
  // before the base class ends the dialog, so they are ready when exec() returns.
  fields_ = TakenOathFields(ToCp932(Control(937)->text()), ToCp932(Control(938)->text()),
                            ToCp932(Control(1920)->text()), ToCp932(Control(1901)->text()));
  QDialog::accept();
}

}  // namespace qbx
