// The club station's operator names ("クラブ局オペレータ名設定"): thirty boxes OP1-OP30,
// saving them to and loading them from an operator-name file (.op). The dialog changes only
// its boxes, the file and the file's folder; the opener keeps the names on OK.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "app/MenuCommandIds.h"
#include "view/OperatorNameFile.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qbx {

class IFileDialog;
class IMessageBox;
class IniStore;

// The menu command that opens the dialog.

class CDlgOpName : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kFirstNameBox = 684;  // OPn is box 683 + n
  static constexpr int kClearAllButton = 714;
  static constexpr int kSaveButton = 1605;
  static constexpr int kLoadButton = 1606;
  static constexpr int kNote = 1769;
  static constexpr std::size_t kNameBytes = 20;

  // logTitle is the log's title: its name without folder and extension is proposed for a save.
  CDlgOpName(IniStore& ini, IFileDialog& files, IMessageBox& box, std::string logTitle, QWidget* parent = nullptr);

  // The names (CP932) put into the boxes before the dialog runs.
  void SetNames(const OpNames& names);
  // The names as the dialog ended with OK.
  const OpNames& Names() const { return names_; }

  QLineEdit* NameBox(int op) const { return boxes_[static_cast<std::size_t>(op - 1)]; }
  QPushButton* Button(int id) const;
  QLabel* Note() const { return note_; }

  void OnClearAll();
  void OnSaveNames();
  void OnLoadNames();
  void accept() override;

 private:
  OpNames BoxTexts() const;
  bool Validate();
  void ShowFileError(const char* utf8);
  void StoreFolderOf(const std::string& path);

  IniStore& ini_;
  IFileDialog& files_;
  IMessageBox& box_;
  std::string logTitle_;
  OpNames names_;
  std::array<QLineEdit*, kOpNameCount> boxes_{};
  QPushButton* clear_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* load_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* note_ = nullptr;
};

// The names of [CLUB] OP1-OP30 (CP932).
OpNames ReadClubOperatorNames(IniStore& ini);
void WriteClubOperatorNames(IniStore& ini, const OpNames& names);

// Runs the dialog on the [CLUB] names and writes them back on OK; true when it ended with OK.
bool RunDlgOpName(IniStore& ini, IFileDialog& files, IMessageBox& box, const std::string& logTitle,
                  QWidget* parent);

}  // namespace qbx
