/*
 * Asks what to do with a duplicate QSO and returns the answer as the result of exec(). The caller
 * sets Message before the dialog is shown, and the clicked button hands its own code to done().
 */
#include "view/ui/DlgDupeSel.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

CDlgDupeSel::CDlgDupeSel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("CDlgDupeSel");
  setWindowTitle("Dupe");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8("Dupe(重複QSO)です。\n処理方法を以下から選んでください。"), this));
  message_ = new QLineEdit(this);
  message_->setObjectName("ctl786");
  message_->setReadOnly(true);
  message_->setFocusPolicy(Qt::NoFocus);
  message_->setStyleSheet("QLineEdit { color: rgb(200, 30, 30); }");
  layout->addWidget(message_);
  auto* grid = new QGridLayout();
  struct Row { int id; const char* caption; const char* text; int result; };
  const Row rows[] = {{784, "記録(重複)", "重複局としてデータを記録します（点数ゼロ）", kRecordAsDupe},
                      {783, "記録(正常)", "データを記録します", kRecordNormal},
                      {782, "消去", "データを消去します", kDelete}};
  int r = 0;
  for (const Row& row : rows) {
    auto* b = new QPushButton(QString::fromUtf8(row.caption), this);
    b->setObjectName(QString("ctl%1").arg(row.id));
    b->setAutoDefault(false);
    grid->addWidget(b, r, 0);
    grid->addWidget(new QLabel(QString::fromUtf8(row.text), this), r, 1);
    // The lambda needs its own copy, since the rows array is gone when a button is clicked.
    const int result = row.result;
    connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
    ++r;
  }
  layout->addLayout(grid);
}

void CDlgDupeSel::showEvent(QShowEvent* event) {
  // The text is read when the dialog is shown, so a Message set after that stays unseen.
  message_->setText(FromCp932(Message));
  QDialog::showEvent(event);
}

// These keys must not reach QDialog: its usual Esc result, Rejected, is 0, the same number as
// kDelete, and would read as an order to erase the QSO.
void CDlgDupeSel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: event->accept(); return;
    default: QDialog::keyPressEvent(event);
  }
}

void CDlgDupeSel::closeEvent(QCloseEvent* event) {
  // Only the three buttons end the dialog (done() hides it without a close event).
  if (isVisible()) event->ignore();
  else QDialog::closeEvent(event);
}

}  // namespace qbx
