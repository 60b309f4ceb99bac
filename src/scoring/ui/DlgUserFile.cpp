/*
 * Lists the contest files of one folder and passes the user's choice on when the dialog ends. The
 * folder box is more than display: accept reads the folder back from it, so Fill and the box text
 * must change together. Strings are CP932 and are converted only where they enter or leave a
 * widget.
 */
#include "scoring/ui/DlgUserFile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"
#include "scoring/windows/UserFileChooser.h"
#include "windows/CommonDialogs.h"

namespace qbx {

CDlgUserFile::CDlgUserFile(IniStore& ini, IMessageQueue& queue, ICommonDialogs& dialogs, std::string folder,
                           std::string programFolder, QWidget* parent)
    : QDialog(parent),
      ini_(ini),
      queue_(queue),
      dialogs_(dialogs),
      startFolder_(std::move(folder)),
      programFolder_(std::move(programFolder)) {
  setObjectName("CDlgUserFile");
  setWindowTitle(QString::fromUtf8("ユーザ定義ファイル一覧"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      QString::fromUtf8("コンテストを選んでください。\n\nユーザー定義とユーザ定義（点数付）は自動判定します"), this));
  list_ = new QListWidget(this);
  list_->setObjectName("ctl606");
  list_->setSortingEnabled(false);  // filled in order already
  layout->addWidget(list_);
  auto* folderRow = new QHBoxLayout();
  folder_ = new QLineEdit(this);
  folder_->setObjectName("ctl1894");
  folder_->setReadOnly(true);
  auto* change = new QPushButton(QString::fromUtf8("フォルダー変更"), this);
  change->setObjectName("ctl1895");
  change->setAutoDefault(false);
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(change);
  layout->addLayout(folderRow);
  auto* buttons = new QHBoxLayout();
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("ctl1");
  ok->setDefault(true);
  auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  cancel->setObjectName("ctl2");
  cancel->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(change, &QPushButton::clicked, this, &CDlgUserFile::OnChangeFolder);
  connect(ok, &QPushButton::clicked, this, &CDlgUserFile::accept);
  connect(cancel, &QPushButton::clicked, this, &CDlgUserFile::reject);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // accept looks at the current item, so the row clicked is made current first.
    list_->setCurrentItem(item);
    accept();
  });

  folder_->setText(FromCp932(startFolder_));
  Fill(startFolder_);
}

// Replaces the whole list, so no name from the former folder stays. A folder without such files
// leaves it empty, and accept then has no name to pass.
void CDlgUserFile::Fill(const std::string& folder) {
  list_->clear();
  for (const std::string& name : ListUserContestFiles(folder)) list_->addItem(FromCp932(name));
}

void CDlgUserFile::OnChangeFolder() {
  std::string chosen;
  // Browsing starts from startFolder_ each time, not from the folder chosen last. Any result but 1
  // leaves the list and the box as they were.
  if (dialogs_.BrowseForFolder(startFolder_, chosen, 1) != 1) return;
  // The folder is kept ending in a separator: "/a/b" becomes "/a/b/", "/a/b/" stays, and an empty
  // one stays empty.
  if (!chosen.empty() && chosen.back() != '/') chosen += '/';
  Fill(chosen);
  folder_->setText(FromCp932(chosen));
}

void CDlgUserFile::accept() {
  QListWidgetItem* item = list_->currentItem();
  std::optional<std::string> name;
  // A row can be current without being selected, so both are tested. Otherwise name stays nullopt
  // and is still passed on.
  if (item != nullptr && item->isSelected()) name = ToCp932(item->text());
  // Done before the dialog ends, so the outcome is in place when exec returns to the caller.
  ConfirmUserFile(ini_, queue_, name, ToCp932(folder_->text()), programFolder_);
  QDialog::accept();
}

void CDlgUserFile::reject() {
  // Escape comes here too, since QDialog turns it into reject().
  CancelUserFile(ini_);
  QDialog::reject();
}

}  // namespace qbx
