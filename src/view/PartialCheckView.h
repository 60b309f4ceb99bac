// The partial check as the program carries it: the settings it reads from the settings file,
// the stand-ins for its window and its merge options dialog until those exist, and the
// menu and popup commands that reach it through the view.
#pragma once

#include <functional>
#include <string>

#include "dupe/PartialCheck.h"

namespace qbx {

class IniStore;

namespace partial_cmd {
inline constexpr int kShowPartial = 32833;       // "ﾊﾟｰｼｬﾙﾁｪｯｸ表示"
inline constexpr int kAddLogToFile = 32835;      // "ﾛｸﾞをﾊﾟｰｼｬﾙﾁｪｯｸﾌｧｲﾙに追加"
inline constexpr int kSaveData = 33133;          // "現ﾊﾟｰｼｬﾙﾁｪｯｸﾃﾞｰﾀをﾌｧｲﾙ出力"
inline constexpr int kAddBuiltInData = 33394;    // "QUELBRIX付属のパーシャルチェックデータ追加"
inline constexpr int kFileLoad = 33114;          // popup "ファイル読込"
inline constexpr int kFileAdd = 33115;           // popup "ファイル追加"
inline constexpr int kDeleteDupes = 33304;       // popup "重複CALL,マルチ,備考を削除"
inline constexpr int kMergeDupes = 33400;        // popup "重複CALL削除(マルチ,備考を残す)"
inline constexpr int kDeletePortables = 33398;   // popup "移動局を削除 (全て移動の時1件残す)"
inline constexpr int kJaOnly = 33165;            // popup "JAのみ"
inline constexpr int kDxOnly = 33166;            // popup "DXのみ"
inline constexpr int kAll = 33169;               // popup "全局(JA+DX)"
// The commands PartialCheckCommands::OnCommand carries out.
inline constexpr int kCommands[] = {kShowPartial, kAddLogToFile, kSaveData, kAddBuiltInData, kFileLoad, kFileAdd,
                                   kDeleteDupes, kMergeDupes,  kDeletePortables, kJaOnly,  kDxOnly,  kAll};
}  // namespace partial_cmd

// The settings of the partial check, read from and written to the settings file at each use.
// A remembered file without a folder lies in the program folder.
class IniPartialCheckSettings : public IPartialCheckSettings {
 public:
  IniPartialCheckSettings(IniStore& ini, std::string programFolder, std::function<PartialSearchSettings()> search)
      : ini_(ini), folder_(std::move(programFolder)), search_(std::move(search)) {}

  int PckSameDatDel() override;
  std::string RememberedFile() override;
  void SetRememberedFile(const std::string& path) override;
  int WindowPart() override;
  void SetWindowPart(int open) override;
  std::string SaveFolder() override;
  void SetSaveFolder(const std::string& folder) override;
  PartialSearchSettings SearchSettings() override { return search_ ? search_() : PartialSearchSettings{}; }

 private:
  IniStore& ini_;
  std::string folder_;
  std::function<PartialSearchSettings()> search_;
};

// No partial-check window yet: the database loads, and nothing is listed.
class NoPartialWindow : public IPartialWindow {
 public:
  void Recreate(const std::string&) override {}
  bool Exists() const override { return false; }
  void SetRows(std::vector<PartialRow>) override {}
  const std::vector<PartialRow>& Rows() const override { return rows_; }
  int SelectedRow() const override { return -1; }
  void SelectRow(int) override {}
  void SetFileName(const std::string&) override {}
  void AppendRow(PartialRow) override {}
  void FitColumnWidths() override {}

 private:
  std::vector<PartialRow> rows_;
};

// Until the merge options dialog exists the merge takes its first values.
class DefaultPartialMergeDialog : public IPartialMergeDialog {
 public:
  std::optional<PartialMergeOptions> Ask(const PartialMergeOptions& initial) override { return initial; }
};

// What the commands need of the program around them.
struct PartialCommandLinks {
  std::function<std::string()> callText;            // the Call box now (CP932)
  std::function<PartialMergeContext()> mergeContext;  // the contest's recording rules
  std::function<std::string()> contestName;         // the current contest's name (CP932)
  std::function<void()> syncLog;                    // hands the partial check the log as it is now
  std::function<void()> warningBeep;
  std::string programFolder;
};

// Carries out the partial-check commands; false for a command that is not one of them.
class PartialCheckCommands {
 public:
  // The links as the program has set them.
  const PartialCommandLinks& Links() const { return links_; }
  PartialCheckCommands(PartialCheck& partial, PartialCommandLinks links)
      : partial_(partial), links_(std::move(links)) {}

  bool OnCommand(int command);
  // WM_ADD_PARTIAL_FILE: opens an additional partial-check file; returns 1.
  int OnAddPartialFile();
  // The start-up's reopening of the window with the remembered file ([Window] part 1).
  void ReopenAtStartup() { partial_.ReopenAtStartup(CallText()); }

 private:
  std::string CallText() const { return links_.callText ? links_.callText() : std::string(); }

  PartialCheck& partial_;
  PartialCommandLinks links_;
};

}  // namespace qbx
