// The two option dialogs of the builders that read a Hamlog database: grid locators
// (CDlgHamlogGL) and a partial-check file (CDlgHamlogPckSet). Both show the database path
// kept in [Hamlog] DataImportHDB, take a new one from the open-file dialog and write it back,
// and remind the operator in red to close Turbo HAMLOG first.
#pragma once

#include <QDialog>
#include <string>

#include "app/FileDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qbx {

class IniStore;

// The path box with its browse button, shared by both dialogs.
class HamlogPathDialog : public QDialog {
 public:
  HamlogPathDialog(IniStore& ini, IFileDialog& files, QWidget* parent);
  QLineEdit* PathBox() const { return path_; }
  QLabel* Note() const { return note_; }
  // The browse button: a chosen path (at most 260 characters) is kept and shown.
  void OnBrowse();
  std::string Path() const;  // UTF-8

 protected:
  // Lays out the path row, the red note (in this colour) and OK / キャンセル under the rest.
  void Finish(const char* browseText, QColor noteColour);

  IniStore& ini_;
  IFileDialog& files_;
  QLineEdit* path_ = nullptr;
  QLabel* note_ = nullptr;
};

class CDlgHamlogGL : public HamlogPathDialog {
 public:
  CDlgHamlogGL(IniStore& ini, IFileDialog& files, QWidget* parent = nullptr);
};

struct HamlogPckOptions {
  int stations = 0;  // 0 "JAのみ", 1 "全てのデータ"
  int fixed = 1;     // 0 "最新QSOのみ", 1 "コードが異なったら全て"
  int portable = 0;
  bool nameInRemark = false;
  bool gridInRemark = false;
};

class CDlgHamlogPckSet : public HamlogPathDialog {
 public:
  CDlgHamlogPckSet(IniStore& ini, IFileDialog& files, QWidget* parent = nullptr);
  HamlogPckOptions Options() const;
  // Shows stored options (the presets otherwise).
  void SetOptions(const HamlogPckOptions& o);
  QRadioButton* Radio(int group, int i) const { return radios_[group][i]; }
  QCheckBox* NameBox() const { return name_; }
  QCheckBox* GridBox() const { return grid_; }

 private:
  QRadioButton* radios_[3][2] = {};
  QCheckBox* name_ = nullptr;
  QCheckBox* grid_ = nullptr;
};

}  // namespace qbx
