// CDlgUserFile ("ユーザ定義ファイル一覧"): the user-defined contest files of a folder in
// a list, the folder in a read-only box, "フォルダー変更" through the folder browser, OK, a
// double click (as OK) and "ｷｬﾝｾﾙ". What OK and Cancel leave for the
// view is UserFileChooser's.
#pragma once

#include <string>

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace qbx {

class ICommonDialogs;
class IMessageQueue;
class IniStore;

class CDlgUserFile : public QDialog {
  Q_OBJECT
 public:
  // folder: where the list starts (CP932, ending in the separator); programFolder: the folder
  // an empty folder box stands for.
  CDlgUserFile(IniStore& ini, IMessageQueue& queue, ICommonDialogs& dialogs, std::string folder,
               std::string programFolder, QWidget* parent = nullptr);

  void OnChangeFolder();

 protected:
  void accept() override;
  void reject() override;

 private:
  void Fill(const std::string& folder);

  IniStore& ini_;
  IMessageQueue& queue_;
  ICommonDialogs& dialogs_;
  std::string startFolder_;
  std::string programFolder_;
  QListWidget* list_;
  QLineEdit* folder_;
};

}  // namespace qbx
