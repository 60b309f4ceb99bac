/*
 * Builds the OK and Cancel pair in one place and wraps it in two layouts. MakePair() names the
 * buttons and connects them to the dialog; the two public functions differ in the Cancel text, the
 * object names and the container.
 */
#include "contest/ui/OkCancelButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace qbx {

namespace {

struct OkCancelPair {
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
};

// The two buttons, named and wired to the dialog: OK accepts it, Cancel rejects it.
OkCancelPair MakePair(QDialog* dialog, const QString& cancelText, const char* okName, const char* cancelName) {
  OkCancelPair p;
  p.ok = new QPushButton(QStringLiteral("OK"), dialog);
  p.ok->setObjectName(QString::fromLatin1(okName));
  p.cancel = new QPushButton(cancelText, dialog);
  p.cancel->setObjectName(QString::fromLatin1(cancelName));
  // accept() is virtual, so a dialog that overrides it gets its own version called although the
  // connection names the base class.
  QObject::connect(p.ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(p.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  return p;
}

}  // namespace

QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(dialog);
  const OkCancelPair p = MakePair(dialog, QString::fromUtf8("ｷｬﾝｾﾙ"), "c1", "c2");
  // The roles serve the placing of the buttons; closing comes from the clicked connections, as the
  // box's own accepted and rejected signals are not connected here.
  buttons->addButton(p.ok, QDialogButtonBox::AcceptRole);
  buttons->addButton(p.cancel, QDialogButtonBox::RejectRole);
  return buttons;
}

OkCancelRow AddOkCancelRow(QDialog* dialog, QBoxLayout* layout) {
  const OkCancelPair p = MakePair(dialog, QString::fromUtf8("キャンセル"), "ctl1", "ctl2");
  OkCancelRow r;
  r.ok = p.ok;
  r.ok->setDefault(true);
  r.cancel = p.cancel;
  r.row = new QHBoxLayout;
  r.row->addStretch();
  r.row->addWidget(r.ok);
  r.row->addWidget(r.cancel);
  // Without a layout the row has no parent, and the caller must place it or delete it.
  if (layout) layout->addLayout(r.row);
  return r;
}

}  // namespace qbx
