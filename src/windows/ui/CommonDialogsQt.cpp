/*
 * Builds the dialogs' widgets and moves texts between them and their callers: members are CP932,
 * widgets hold QString, and conversion happens on the way in and out. A QtCommonDialogs call makes
 * a dialog on the stack, sets its members and runs exec(). showEvent then loads the members into
 * the widgets, and the confirming button writes the edited text back to Text before done() ends
 * exec(). The caller's string is replaced only on that confirming result. The folder picker uses
 * QFileDialog directly and has a different rule for a cancelled run.
 */
#include "windows/ui/CommonDialogsQt.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

QPushButton* NamedButton(const QString& caption, int id, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  // An id of 1258 gives the object name "ctl1258", by which a button can be found whatever its
  // caption.
  b->setObjectName(QString("ctl%1").arg(id));
  return b;
}

// "OK" (1, the default button) and "キャンセル" (2) under the fields.
void AddOkCancel(QDialog* dialog, QVBoxLayout* layout) {
  auto* row = new QHBoxLayout();
  QPushButton* ok = NamedButton("OK", 1, dialog);
  QPushButton* cancel = NamedButton(QString::fromUtf8("キャンセル"), 2, dialog);
  ok->setDefault(true);
  // The stretch takes the spare width, so both buttons sit at the right edge.
  row->addStretch(1);
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
  // The slots are virtual, so a click runs the dialog's own accept() or reject(): that is how OK
  // stores the text and Cancel ends with the dialog's own result code.
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

}  // namespace

// ---------------------------------------------------------------- CDlgYesNo

CDlgYesNo::CDlgYesNo(QWidget* parent) : QDialog(parent) {
  setObjectName("CDlgYesNo");
  auto* layout = new QVBoxLayout(this);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("ctl1257");
  QFont mono("MS Gothic");
  mono.setStyleHint(QFont::Monospace);
  text_->setFont(mono);
  layout->addWidget(text_);
  auto* row = new QHBoxLayout();
  yes_ = NamedButton(QString::fromUtf8("はい"), 1258, this);
  no_ = NamedButton(QString::fromUtf8("いいえ"), 1259, this);
  cancel_ = NamedButton(QString::fromUtf8("キャンセル"), 1260, this);
  for (QPushButton* b : {yes_, no_, cancel_}) row->addWidget(b);
  layout->addLayout(row);
  // Yes goes through OnYes because the text has to be read back first. No and Cancel end the
  // dialog at once and leave Text as it was.
  connect(yes_, &QPushButton::clicked, this, [this] { OnYes(); });
  connect(no_, &QPushButton::clicked, this, [this] { done(kYesNoNo); });
  connect(cancel_, &QPushButton::clicked, this, [this] { done(kYesNoCancelButton); });
}

// Members are read here, not in the constructor, so whatever the caller sets between construction
// and exec() takes effect. The captions given at construction are replaced too, so a caption
// member left empty yields a blank button.
void CDlgYesNo::showEvent(QShowEvent* event) {
  no_->setEnabled(NoEnabled != 0);
  text_->setReadOnly(TextReadOnly != 0);
  text_->setPlainText(FromCp932(Text));
  yes_->setText(FromCp932(YesCaption));
  no_->setText(FromCp932(NoCaption));
  cancel_->setText(FromCp932(CancelCaption));
  setWindowTitle(FromCp932(Title));
  QDialog::showEvent(event);
}

void CDlgYesNo::OnYes() {
  // Text must be stored before done(), since the caller reads it as soon as exec() returns.
  Text = YesNoReturnedText(ToCp932(text_->toPlainText()));
  done(kYesNoYes);
}

// ---------------------------------------------------------------- CDlgInputGeneral

CDlgInputGeneral::CDlgInputGeneral(QWidget* parent) : QDialog(parent) {
  setObjectName("CDlgInputGeneral");
  auto* layout = new QVBoxLayout(this);
  prompt_ = new QLineEdit(this);
  prompt_->setObjectName("ctl1901");
  prompt_->setReadOnly(true);
  // Together with read-only this lets the line edit serve as a label: neither Tab nor a click
  // brings the focus to it.
  prompt_->setFocusPolicy(Qt::NoFocus);
  input_ = new QLineEdit(this);
  input_->setObjectName("ctl1902");
  layout->addWidget(prompt_);
  layout->addWidget(input_);
  AddOkCancel(this, layout);
}

void CDlgInputGeneral::showEvent(QShowEvent* event) {
  prompt_->setText(FromCp932(Prompt));
  input_->setText(FromCp932(Text));
  setWindowTitle(FromCp932(Title));
  QDialog::showEvent(event);
  // Puts the caret in the input field, so the operator can type without clicking first.
  input_->setFocus(Qt::OtherFocusReason);
}

// Reached from the OK button, and from Enter through the default button. It copies the input to
// Text and then ends exec() with 1.
void CDlgInputGeneral::accept() {
  Text = ToCp932(input_->text());
  done(1);
}

// ---------------------------------------------------------------- CDlgEditBoxGeneral

CDlgEditBoxGeneral::CDlgEditBoxGeneral(QWidget* parent) : QDialog(parent) {
  setObjectName("CDlgEditBoxGeneral");
  auto* layout = new QVBoxLayout(this);
  edit_ = new QLineEdit(this);
  edit_->setObjectName("ctl1862");
  layout->addWidget(edit_);
  AddOkCancel(this, layout);
}

void CDlgEditBoxGeneral::showEvent(QShowEvent* event) {
  edit_->setText(FromCp932(Text));
  setWindowTitle(FromCp932(Title));
  QDialog::showEvent(event);
}

void CDlgEditBoxGeneral::accept() {
  Text = ToCp932(edit_->text());
  done(1);
}

// ---------------------------------------------------------------- QtCommonDialogs

int QtCommonDialogs::YesNo(YesNoRequest& request) {
  CDlgYesNo dialog(parent_);
  dialog.Title = request.title;
  dialog.Text = request.text;
  dialog.YesCaption = request.yesCaption;
  dialog.NoCaption = request.noCaption;
  dialog.CancelCaption = request.cancelCaption;
  dialog.NoEnabled = request.noEnabled;
  dialog.TextReadOnly = request.textReadOnly;
  const int result = dialog.exec();
  // After No, Cancel, Esc or the close box the caller's text stays unchanged, even if the operator
  // had edited it.
  if (result == kYesNoYes) request.text = dialog.Text;
  return result;
}

int QtCommonDialogs::InputGeneral(const std::string& title, const std::string& prompt, std::string& text) {
  CDlgInputGeneral dialog(parent_);
  dialog.Title = title;
  dialog.Prompt = prompt;
  dialog.Text = text;
  const int result = dialog.exec();
  if (result == 1) text = dialog.Text;
  return result;
}

int QtCommonDialogs::EditBoxGeneral(const std::string& title, std::string& text) {
  CDlgEditBoxGeneral dialog(parent_);
  dialog.Title = title;
  dialog.Text = text;
  const int result = dialog.exec();
  if (result == 1) text = dialog.Text;
  return result;
}

// Returns 1 with the chosen folder in path as CP932, or 2 with path emptied.
int QtCommonDialogs::BrowseForFolder(const std::string& initialFolder, std::string& path, int promptKind) {
  QFileDialog dialog(parent_);
  dialog.setObjectName("BrowseForFolder");
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  dialog.setWindowTitle(FromCp932(BrowseForFolderPrompt(promptKind)));
  if (!initialFolder.empty()) {
    const std::string folder = Cp932ToUtf8(initialFolder);
    // A start folder that no longer exists is skipped, and the picker opens where QFileDialog
    // chooses.
    if (IsDirectory(folder)) dialog.setDirectory(QString::fromStdString(folder));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    // Unlike the text dialogs, a cancelled run clears the caller's string, so an earlier path does
    // not survive it.
    path.clear();
    return 2;
  }
  path = Utf8ToCp932(dialog.selectedFiles().front().toStdString());
  return 1;
}

}  // namespace qbx
