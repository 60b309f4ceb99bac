// The partial check as the entry view uses it: the database with its load, save and merge
// commands, the popup edits of the window, and the search that fills the window. The window,
// the file dialogs, the merge options dialog and the settings are reached through interfaces.
// A search runs on the calling (GUI) thread and hands the window all its rows at once, so a
// list never holds the rows of two searches.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/FileDialog.h"
#include "app/QsoData.h"
#include "dupe/PartialCheckList.h"
#include "dupe/PartialMerge.h"
#include "dupe/PartialSearch.h"
#include "platform/WindowServices.h"

namespace qbx {

// The partial-check window as a list of rows.
class IPartialWindow {
 public:
  virtual ~IPartialWindow() = default;
  // Destroys the window when it exists and creates and shows it anew.
  virtual void Recreate(const std::string& fileName) = 0;
  virtual bool Exists() const = 0;
  virtual void SetRows(std::vector<PartialRow> rows) = 0;
  virtual const std::vector<PartialRow>& Rows() const = 0;
  virtual int SelectedRow() const = 0;  // -1 for none
  virtual void SelectRow(int row) = 0;  // selects and scrolls into view
  virtual void SetFileName(const std::string& fileName) = 0;
  // A row from outside (a lookup program's result) at the end; the selection stays.
  virtual void AppendRow(PartialRow row) = 0;
  // The columns as wide as their contents (the call's at least as wide as its title).
  virtual void FitColumnWidths() = 0;
};

// The merge options dialog: shows the options and returns those chosen, nothing on cancel.
class IPartialMergeDialog {
 public:
  virtual ~IPartialMergeDialog() = default;
  virtual std::optional<PartialMergeOptions> Ask(const PartialMergeOptions& initial) = 0;
};

// The settings the commands read and write.
class IPartialCheckSettings {
 public:
  virtual ~IPartialCheckSettings() = default;
  virtual int PckSameDatDel() = 0;                          // [CurrentData] PckSameDatDel
  virtual std::string RememberedFile() = 0;                 // [Partial] Filename (UTF-8 path)
  virtual void SetRememberedFile(const std::string& path) = 0;
  virtual int WindowPart() = 0;                             // [Window] part
  virtual void SetWindowPart(int open) = 0;
  virtual std::string SaveFolder() = 0;                     // [Fpath] PckFile (UTF-8)
  virtual void SetSaveFolder(const std::string& folder) = 0;
  virtual PartialSearchSettings SearchSettings() = 0;       // the view's search settings now
};

class PartialCheck {
 public:
  PartialCheck(IPartialWindow& window, IFileDialog& files, IPartialMergeDialog& mergeDialog,
               IPartialCheckSettings& settings, IMessageBox& box)
      : window_(window), files_(files), mergeDialog_(mergeDialog), settings_(settings), box_(box) {}

  PartialCheckList& List() { return list_; }
  int WindowOpenFlag() const { return windowOpenFlag_; }
  void OnWindowClosed() { windowOpenFlag_ = 0; }
  int FilterMode() const { return filterMode_; }

  // The log the searches and the merge read (set by the view whenever it changes).
  void SetLog(std::span<const CQsoData> log) { log_ = log; }

  // Loading. mode 1 new, 0 add; callText is searched when the window is shown.
  void OpenPartialCheckFile(int mode, const std::string& callText);
  void OnAddBuiltInPartialData(const std::string& programFolder, const std::string& callText);
  void OnSavePartialData();
  // A window on screen is built anew (its font or colours changed) and searches callText.
  void RecreateWindow(const std::string& callText);
  // At start-up: a window open at the last exit reopens with the remembered file.
  void ReopenAtStartup(const std::string& callText);

  // Popup edits (nothing unless the window has been opened); each searches callText again.
  void OnPartialDeleteDupes(const std::string& callText);
  void OnPartialMergeDupes(const std::string& callText);
  void OnPartialDeletePortables(const std::string& callText);
  void OnPartialJaOnly(const std::string& callText);
  void OnPartialDxOnly(const std::string& callText);
  void OnPartialAll(const std::string& callText);

  // Merging the log into a file; contest gives the recording rules, name the contest name.
  void OnAddLogToPartialFile(const PartialMergeContext& contest, const std::string& contestName,
                             const std::function<void()>& warningBeep);

  // The search for a typed call into the window (nothing when the window does not exist).
  // Returns whether the typed call is an entry of the database. source names who filled the
  // list: 0 the entry form's Call box, 1 the SO2R window, 2 the Sub OP client window, 3 the
  // input dialog; only a list of the Call box's hands a clicked row to the entry form.
  bool StartPartialSearch(const std::string& text, int source = 0);
  void FillPartialListByExchange(const std::string& text);
  int IsPartialWindowOpen() const { return window_.Exists() ? 1 : 0; }
  int ListSource() const { return listSource_; }
  bool ExactFound() const { return exactFound_; }
  // The typed call is (not) an entry of the database; the listener repaints the Call box.
  void SetExactFound(bool found);
  void SetExactFoundListener(std::function<void(bool)> listener) { exactListener_ = std::move(listener); }
  bool HasExactFoundListener() const { return static_cast<bool>(exactListener_); }

  // The selection: the row after (before) the selected one, the first (last) when none is
  // selected or the last (first) one is. False when the window does not exist or is empty.
  bool SelectNextPartialRow();
  bool SelectPrevPartialRow();
  int GetSelectedPartialCall(std::string& call) const;
  std::optional<PartialRow> SelectedRow() const;
  int IsCallInPartialWindow(const std::string& call) const;
  int IsInPartialList(const std::string& call, const std::string& exchange) const;
  // Rows from outside, at the end of the list, and the columns fitted (nothing without the
  // window).
  void AppendPartialRow(const PartialRow& row);
  void FitPartialColumnWidths();

 private:
  bool LoadFile(const std::string& path, int mode);
  bool ReloadRememberedFile();
  void ShowWindow(const std::string& callText, bool search);
  void AfterEdit(const std::string& callText);

  IPartialWindow& window_;
  IFileDialog& files_;
  IPartialMergeDialog& mergeDialog_;
  IPartialCheckSettings& settings_;
  IMessageBox& box_;
  PartialCheckList list_;
  std::span<const CQsoData> log_;
  int windowOpenFlag_ = 0;
  int filterMode_ = 0;
  int listSource_ = 0;
  bool exactFound_ = false;
  std::function<void(bool)> exactListener_;
};

}  // namespace qbx
