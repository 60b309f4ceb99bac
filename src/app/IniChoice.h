// Choice of the settings file at start-up: the standard file or one of the four most recently
// written other settings files in the program folder, with a delete from the choice dialog.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/WindowServices.h"

namespace qbx {

// Names (as on disk, UTF-8) of the four newest candidate settings files (empty when fewer exist) and the times
// (seconds since 1970 UTC) of the standard file (index 0) and of the four candidates.
struct RecentIniFiles {
  std::array<std::string, 4> names;
  std::array<std::int64_t, 5> times{};
};

// Enumerates <folder>/*.ini. Returns true when at least one candidate was found.
bool FindRecentIniFiles(const std::string& folder, RecentIniFiles& out);

// "%Y/%m/%d %H:%M" in local time; empty for time 0.
std::string IniTimeText(std::int64_t utcSeconds);

// What the choice dialog shows and what it decided. The window (a Qt dialog or a test
// double) drives it and ends with the code its handlers return.
class IniChoiceDialogModel {
 public:
  // Dialog end codes beside the five choice buttons (0-4).
  static constexpr int kEnterResult = 1;   // Enter, chosen flag stays 0
  static constexpr int kCancelResult = 2;  // Esc, close box and the cancel button
  static constexpr int kDeleteResult = 5;  // a delete was offered: show the list again

  IniChoiceDialogModel(std::string folder, const RecentIniFiles& files);

  const std::string& Name(int file) const { return files_.names[file - 1]; }  // file 1-4
  // Tooltip of button 0-4: the time text, cut to 32 bytes.
  std::string TimeText(int button) const;
  // Caption of buttons 1-4: the file name (names are UTF-8 as on disk).
  std::string Caption(int button) const;

  // A choice button (0 standard file, 1-4 the files): sets the chosen flag; the dialog ends
  // with the returned code.
  int PressChoice(int button);
  bool Chosen() const { return chosen_; }

  // Right button over a choice button: true when a context menu is offered (files 1-4 only).
  bool ContextMenuOn(int button);
  int DeleteTarget() const { return deleteTarget_; }
  // The menu's delete: asks, deletes on Yes. Returns kDeleteResult when the dialog is to end
  // (after Yes and after No), -1 when it stays open (nothing to delete, or the delete failed).
  int DeleteIniFile(IMessageBox& box);

 private:
  std::string folder_;
  RecentIniFiles files_;
  bool chosen_ = false;
  int deleteTarget_ = -1;
};

// Shows the dialog and returns its end code.
using IniChoiceDialogRunner = std::function<int(IniChoiceDialogModel&)>;

// 1-4: settingsPath was switched to that file; 0: nothing switched; 5: a delete was offered
// (ask again with a fresh list); -1: no candidate (no dialog) or the standard file chosen.
int ChooseIniFile(const std::string& folder, const IniChoiceDialogRunner& runDialog,
                  std::string& settingsPath);

}  // namespace qbx
