/*
 * Edits the club operator names in two stages: the texts standing in the boxes, and names_, the
 * set last given to SetNames or passed by Validate. A save writes the boxes as they stand, while a
 * load and OK go through Validate, the only step that moves box texts into names_. RunDlgOpName
 * connects this to the settings: it reads the [CLUB] keys, fills the dialog and writes names_ back
 * after OK. A cancel leaves those keys alone, but a file already saved and its remembered folder
 * stay.
 */
#include "view/ui/DlgOpName.h"

#include <cerrno>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/FileDialog.h"
#include "app/LogFile.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniPaths.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "windows/ui/FieldValidationQt.h"

namespace qbx {
namespace {

// The name of a path without its folder and extension.
std::string BaseName(const std::string& path) {
  // Both kinds of slash end a folder, and only the last extension goes: logs/may.test.abc gives
  // may.test. A name that merely starts with a dot, such as .abc, is kept whole.
  std::string name = path;
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace

// The boxes start empty, so SetNames comes before exec. The settings, file dialog and message box
// are held by reference and must outlive the dialog.
CDlgOpName::CDlgOpName(IniStore& ini, IFileDialog& files, IMessageBox& box, std::string logTitle, QWidget* parent)
    : QDialog(parent), ini_(ini), files_(files), box_(box), logTitle_(std::move(logTitle)) {
  setWindowTitle(U("クラブ局オペレータ名設定"));
  auto* grid = new QGridLayout;
  for (int op = 1; op <= kOpNameCount; ++op) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("ctl%1").arg(kFirstNameBox + op - 1));
    // Typing stops at 20 bytes of the CP932 text; a longer loaded text stays for the check on OK.
    connect(edit, &QLineEdit::textEdited, this, [edit](const QString& text) {
      // The limit counts bytes, which QLineEdit's own maximum length cannot do: eleven full-width
      // characters are 22 bytes, so the box goes back to the first ten.
      const std::string bytes = ToCp932(text);
      if (bytes.size() <= kNameBytes) return;
      const int caret = edit->cursorPosition();
      edit->setText(FromCp932(CutCp932(bytes, kNameBytes)));
      // The text may now be shorter than the old caret position, so the caret is held within it.
      edit->setCursorPosition(std::min(caret, static_cast<int>(edit->text().size())));
    });
    boxes_[static_cast<std::size_t>(op - 1)] = edit;
    // Ten names go into each column pair, label on the left and box on the right. OP12 has op - 1
    // = 11, which gives columns 2 and 3 in row 1.
    const int column = (op - 1) / 10 * 2;
    const int row = (op - 1) % 10;
    grid->addWidget(new QLabel(QStringLiteral("OP%1").arg(op), this), row, column);
    grid->addWidget(edit, row, column + 1);
  }
  auto* hint = new QLabel(U("全角で10文字（半角で20文字）以内"), this);
  note_ = new QLabel(U("注：JARL電子ログでは、全角文字の使用が禁止されています。\n"
                       "　　　OP名付きで電子ログを提出する必要がある場合は半角英数を使用してください。"),
                     this);
  note_->setObjectName(QStringLiteral("ctl%1").arg(kNote));
  QPalette red = note_->palette();
  red.setColor(QPalette::WindowText, QColor(250, 10, 10));
  note_->setPalette(red);
  clear_ = new QPushButton(U("全て消去"), this);
  save_ = new QPushButton(U("保存"), this);
  load_ = new QPushButton(U("読込む"), this);
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  cancel_ = new QPushButton(U("ｷｬﾝｾﾙ"), this);
  ok_->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(clear_);
  buttons->addWidget(save_);
  buttons->addWidget(load_);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(hint);
  layout->addWidget(note_);
  layout->addLayout(buttons);

  connect(clear_, &QPushButton::clicked, this, [this] { OnClearAll(); });
  connect(save_, &QPushButton::clicked, this, [this] { OnSaveNames(); });
  connect(load_, &QPushButton::clicked, this, [this] { OnLoadNames(); });
  connect(ok_, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

// names_ changes together with the boxes, so Names() answers with this set until Validate accepts
// another.
void CDlgOpName::SetNames(const OpNames& names) {
  names_ = names;
  for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setText(FromCp932(names[i]));
}

QPushButton* CDlgOpName::Button(int id) const {
  switch (id) {
    case kClearAllButton: return clear_;
    case kSaveButton: return save_;
    case kLoadButton: return load_;
    // 1 and 2 are the Windows ids of OK and Cancel. An unknown id gives a null pointer.
    case 1: return ok_;
    case 2: return cancel_;
    default: return nullptr;
  }
}

OpNames CDlgOpName::BoxTexts() const {
  OpNames texts;
  for (std::size_t i = 0; i < boxes_.size(); ++i) texts[i] = ToCp932(boxes_[i]->text());
  return texts;
}

bool CDlgOpName::Validate() {
  OpNames texts;
  std::vector<FieldRule> rules;
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    FieldRule rule;
    rule.field = boxes_[i];
    rule.maxBytes = kNameBytes;
    // Each rule points into the local array, so names_ is untouched while the check runs. One name
    // over the limit keeps the whole earlier set.
    rule.textOut = &texts[i];
    rules.push_back(rule);
  }
  if (!ValidateFields(rules, box_)) return false;
  names_ = texts;
  return true;
}

// This empties names_ too, but the stored [CLUB] names change only if the dialog then ends with
// OK.
void CDlgOpName::OnClearAll() { SetNames(OpNames{}); }

void CDlgOpName::ShowFileError(const char* utf8) {
  box_.Show(J(utf8), "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
  QApplication::beep();
}

void CDlgOpName::StoreFolderOf(const std::string& path) {
  std::string folder = FolderOf(path);
  // The folder is stored with a closing slash, so logs becomes logs/. An empty folder stays empty
  // and does not turn into the root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  WriteIniPath(ini_, "Fpath", "OPNAME", folder);
}

void CDlgOpName::OnSaveNames() {
  FileDialogRequest request;
  request.save = true;
  request.title = J("OP名保存のファイル名を入力してください");
  request.defaultExt = "op";
  request.proposedName = BaseName(logTitle_);
  request.filter = "OP name file(*.op)|*.op|All Files(*.*)|*.*||";
  request.overwritePrompt = true;
  request.initialFolder = ReadIniPath(ini_, "Fpath", "OPNAME");
  const auto path = files_.Ask(request);
  if (!path) return;
  // The boxes as they stand, unsaved edits included.
  if (!SaveOpNameFile(*path, BoxTexts())) {
    ShowFileError("fileが開けません14");
    return;
  }
  // The folder is remembered only after the file was written, so a failed save keeps the earlier
  // one.
  StoreFolderOf(*path);
}

void CDlgOpName::OnLoadNames() {
  FileDialogRequest request;
  request.save = false;
  request.title = J("読み込むOP名ファイルを指定してください");
  request.proposedName = "*.op";
  request.filter = "OP name data file(*.op)|*.op|All Files(*.*)|*.*||";
  request.initialFolder = ReadIniPath(ini_, "Fpath", "OPNAME");
  const auto path = files_.Ask(request);
  if (!path) return;
  // The file is read into a separate set, so a failed load leaves the boxes as they were.
  OpNames loaded;
  if (!LoadOpNameFile(*path, loaded)) {
    ShowFileError("fileが開けません15");
    return;
  }
  StoreFolderOf(*path);
  // The boxes are filled directly and not through SetNames, which would put the names into names_
  // before they are checked.
  for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setText(FromCp932(loaded[i]));
  // A name too long for a box is reported at once; the box keeps it until it is shortened.
  Validate();
}

void CDlgOpName::accept() {
  // A name over the limit keeps the dialog open.
  if (!Validate()) return;
  QDialog::accept();
}

OpNames ReadClubOperatorNames(IniStore& ini) {
  OpNames names;
  for (int op = 1; op <= kOpNameCount; ++op)
    names[static_cast<std::size_t>(op - 1)] = ReadTextSetting(ini, "CLUB", OperatorKey(op));
  return names;
}

void WriteClubOperatorNames(IniStore& ini, const OpNames& names) {
  // All the names are written, empty ones too, so that a cleared box replaces the name stored
  // before.
  for (int op = 1; op <= kOpNameCount; ++op)
    ini.WriteString("CLUB", OperatorKey(op), names[static_cast<std::size_t>(op - 1)]);
}

bool RunDlgOpName(IniStore& ini, IFileDialog& files, IMessageBox& box, const std::string& logTitle,
                  QWidget* parent) {
  CDlgOpName dialog(ini, files, box, logTitle, parent);
  dialog.SetNames(ReadClubOperatorNames(ini));
  // Without OK the function returns before the write below, even if names were cleared or loaded
  // meanwhile.
  if (dialog.exec() != QDialog::Accepted) return false;
  WriteClubOperatorNames(ini, dialog.Names());
  return true;
}

}  // namespace qbx
