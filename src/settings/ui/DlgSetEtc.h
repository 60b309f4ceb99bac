// The general settings dialog (CDlgSetEtc, "各種設定"): seven tab pages built from the page
// table, each control bound to the page model, which decides what is enabled after every
// click. OK runs the model's pass; Cancel drops the pages (only the spin arrows of the timer
// page and the folder button of the file page have acted by then).
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "settings/etc/SetEtcPages.h"

class QAbstractButton;
class QLineEdit;
class QTabWidget;

namespace qbx {

class IniStore;

struct SetEtcDialogLinks {
  ViewSettings* settings = nullptr;  // the program's settings (required)
  IniStore* ini = nullptr;           // the settings file (required)
  // The folder picker of the file page with its prompt: true and the folder (CP932) when one
  // is chosen.
  std::function<bool(std::string& folder)> browseFolder;
  // The lookup program's button on the last page.
  std::function<void()> lookupProgram;
  // A spin arrow changed the CQ-repeat interval (0.1 s): the running repeat takes it now.
  std::function<void(int tenths)> repeatIntervalChanged;
  // The read-only CQ1 and CQ2 frequency texts of the timer page (UTF-8).
  std::string cq1Text = "現時点の周波数・モード";
  std::string cq2Text = "CQ2が未設定です";
};

class CDlgSetEtc : public QDialog {
  Q_OBJECT
 public:
  // startPage: 1-6 open that tab, anything else the first; caption: the window's (UTF-8).
  CDlgSetEtc(SetEtcModel& model, SetEtcDialogLinks links, int startPage, const std::string& caption,
             QWidget* parent = nullptr);

  QTabWidget* Tabs() const { return tabs_; }
  // A control of a page by its id (a radio option by the option's id; the spin arrows of the
  // timer page as 847/851 with "up"/"down"); null when there is none.
  QWidget* Control(int page, int id, const char* suffix = nullptr) const;

  // What OK decided, for the runner's steps (valid after the dialog was accepted).
  const SetEtcAfterOk& AfterOk() const { return after_; }

  void accept() override;

 private:
  QWidget* BuildPage(int page);
  QWidget* BuildControl(const EtcControl& c, QWidget* parent);
  void Register(QWidget* w, int page, int id, const char* suffix = nullptr);
  void Refresh();
  void OnSpin(int editId, bool up);

  SetEtcModel& model_;
  SetEtcDialogLinks links_;
  QTabWidget* tabs_ = nullptr;
  std::map<std::string, QWidget*> controls_;
  // The edits, to show the model's texts after a spin or a folder choice.
  std::map<std::pair<int, int>, QLineEdit*> edits_;
  SetEtcAfterOk after_;
  bool refreshing_ = false;
};

}  // namespace qbx
