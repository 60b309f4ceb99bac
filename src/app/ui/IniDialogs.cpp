/*
 * Holds two small modal dialogs for settings files and the combo box one of them needs. The name
 * dialog returns the typed text. The restore dialog does no restoring itself: snapshot buttons and
 * the backup list report to the shared IniRestoreChoice, and after each report the path field is
 * refilled from it. OK only closes the dialog, so the caller finds the outcome in that object.
 */
#include "app/ui/IniDialogs.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

CDlgFnameIn::CDlgFnameIn(QWidget* parent) : QDialog(parent) {
  setObjectName("dialog304");
  setWindowTitle(U("ファイル名入力"));
  auto* layout = new QVBoxLayout(this);
  edit_ = new QLineEdit(this);
  edit_->setObjectName("edit686");
  edit_->setMaxLength(260);
  layout->addWidget(edit_);
  layout->addWidget(new QLabel(U("拡張子(ini)は自動的に付けるので入力不要"), this));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(U("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(U("キャンセル"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// Cancel gives no value, whereas OK on an empty field gives an empty string, so a caller has to
// tell the two apart.
std::optional<std::string> CDlgFnameIn::Ask(QWidget* parent) {
  CDlgFnameIn dialog(parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return ToCp932(dialog.NameEdit()->text());
}

// The signal comes after the base class has closed the list, and also when the list is dismissed
// without a choice.
void CloseUpComboBox::hidePopup() {
  QComboBox::hidePopup();
  emit closedUp();
}

// Only a reference to choice is kept, so it must outlive the dialog.
CDlginirestore::CDlginirestore(IniRestoreChoice& choice, QWidget* parent) : QDialog(parent), choice_(choice) {
  setObjectName("dialog303");
  setWindowTitle(U("quelbrix.iniファイルの復元"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(U("復元したいファイルが表示されているボタンを押して、「復元」ボタンを押してください"), this));
  auto* grid = new QGridLayout;
  for (int n = 0; n < 10; ++n) {
    auto* b = new QPushButton(QString::fromStdString(choice_.captions()[static_cast<std::size_t>(n)]), this);
    b->setObjectName(QString("button%1").arg(1605 + n));
    // Keeps Enter from pressing whichever snapshot button has the focus.
    b->setAutoDefault(false);
    b->setMinimumWidth(260);
    connect(b, &QPushButton::clicked, this, [this, n] {
      choice_.OnSnapshotButton(n);
      ShowPath();
    });
    buttons_[static_cast<std::size_t>(n)] = b;
    // Fills two columns of five from the top down: n = 7 goes to row 2, column 1.
    grid->addWidget(b, n % 5, n / 5);
  }
  layout->addLayout(grid);
  combo_ = new CloseUpComboBox(this);
  combo_->setObjectName("combo1658");
  for (const std::string& name : choice_.otherBackups()) combo_->addItem(QString::fromStdString(name));
  // This only displays an entry. The choice object hears of it when the list closes, and the path
  // field stays blank until then or until a snapshot button is pressed.
  if (combo_->count() > 0) combo_->setCurrentIndex(0);
  connect(combo_, &CloseUpComboBox::closedUp, this, &CDlginirestore::OnListCloseUp);
  layout->addWidget(combo_);
  path_ = new QLineEdit(this);
  path_->setObjectName("edit1657");
  path_->setReadOnly(true);
  layout->addWidget(path_);
  auto* buttons = new QDialogButtonBox(this);
  restore_ = buttons->addButton(U("復元"), QDialogButtonBox::AcceptRole);
  buttons->addButton(U("キャンセル"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// With an empty list the index passed on is -1.
void CDlginirestore::OnListCloseUp() {
  choice_.OnListCloseUp(combo_->currentIndex());
  ShowPath();
}

void CDlginirestore::ShowPath() { path_->setText(QString::fromStdString(choice_.path())); }

}  // namespace qbx
