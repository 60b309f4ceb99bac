// One rig's page of the S-meter settings dialog: an edit with up-down for each
// number of the meters, the two picture lists of the program folder's *.jpg files, and the
// buttons "保存" and "読出し" that write and read the rig's .sm file.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "app/FileDialog.h"
#include "platform/WindowServices.h"
#include "station/SmeterFile.h"
#include "station/SmeterSettings.h"

class QComboBox;
class QPushButton;
class QSpinBox;

namespace qbx {

class CDlgSmeterSetTab : public QWidget {
  Q_OBJECT
 public:
  // folder: the program folder (UTF-8), where the pictures and .sm files are looked for.
  // analogName, barName: the view's picture names of the page's rig (CP932).
  CDlgSmeterSetTab(const std::string& folder, std::string analogName, std::string barName,
                   IFileDialog* files, IMessageBox* box, QWidget* parent = nullptr);

  // The edit with up-down of a number, by the number or by id (1680-1687; the lists 1826 of
  // the bar meter and 1827 of the analog meter).
  QSpinBox* Edit(SmeterNumber n) const;
  QComboBox* List(int id) const;
  QPushButton* Button(int id) const;

  void SetNumbers(const SmeterRigSettings& s);
  // The up-downs' positions and the page's picture names.
  SmeterRigSettings Values() const;
  // The lists' selected items (empty for none).
  std::string SelectedAnalog() const;
  std::string SelectedBar() const;

  // The groups switched on and off with the meter boxes.
  void EnableAnalog(bool on);
  void EnableBar(bool on);
  void EnableCommon(bool on);

  // The page's texts as a .sm file holds them, and a file's words into the page.
  SmeterFileWords FileWords() const;
  void TakeFileWords(const SmeterFileContent& content);
  void SaveSmeterFile();
  void LoadSmeterFile();

 private:
  std::string folder_;
  std::string analogName_;
  std::string barName_;
  IFileDialog* files_;
  IMessageBox* box_;
  std::array<QSpinBox*, 8> edits_{};
  QComboBox* barList_ = nullptr;
  QComboBox* analogList_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* load_ = nullptr;
};

// The names of the program folder's *.jpg files (CP932, any case of the extension), sorted;
// names with blanks (which a .sm file cannot hold) are left out.
std::vector<std::string> SmeterPictureNames(const std::string& folder);

}  // namespace qbx
