/*
 * Finds the settings files that can be offered at start-up and turns the dialog's end code into a
 * settings path. The folder scan fills a list of names and times, the dialog model works on its
 * own copy of that list, and the caller maps the result back onto the list it kept. The model
 * never rescans, so after a delete the caller has to start again with a fresh list.
 */
#include "app/IniChoice.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {
namespace {

bool IsExcluded(const std::string& lowerName) {
  static const char* const kExcluded[] = {"quelbrix1.ini", "mmtty.ini",    "userpara.ini",
                                          "extfsk.ini",    "extfsk64.ini", "fsk8250.ini",
                                          "usbif4cw.ini"};
  for (const char* name : kExcluded) {
    if (lowerName == name) return true;
  }
  return false;
}

}  // namespace

// The standard file gives just its time, in slot 0. It is no candidate, so a folder holding it
// alone returns false.
bool FindRecentIniFiles(const std::string& folder, RecentIniFiles& out) {
  out = RecentIniFiles{};
  struct Candidate {
    std::string name;
    std::int64_t time;
  };
  std::vector<Candidate> found;
  for (const DirEntry& entry : ListFolder(folder, "*.ini")) {
    if (entry.isDirectory) continue;
    std::string lower = LowerFileName(entry.name);
    std::int64_t time = entry.mtime < 0 ? 0 : entry.mtime;
    if (lower == "quelbrix.ini") {
      out.times[0] = time;
      continue;
    }
    if (IsExcluded(lower)) continue;
    found.push_back({entry.name, time});
  }
  // Newest first; equal times in name order so the list does not depend on the folder's order.
  std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
    if (a.time != b.time) return a.time > b.time;
    return LowerFileName(a.name) < LowerFileName(b.name);
  });
  // Times sit one slot above names because slot 0 is the standard file's: the newest candidate is
  // names[0] with times[1].
  for (std::size_t i = 0; i < found.size() && i < 4; ++i) {
    out.names[i] = found[i].name;
    out.times[i + 1] = found[i].time;
  }
  return !found.empty();
}

std::string IniTimeText(std::int64_t utcSeconds) {
  if (utcSeconds <= 0) return {};
  TimeFields f = LocalFields(utcSeconds);
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", f.year, f.month, f.day, f.hour,
                f.minute);
  return text;
}

IniChoiceDialogModel::IniChoiceDialogModel(std::string folder, const RecentIniFiles& files)
    : folder_(std::move(folder)), files_(files) {}

// Button 0 has no name to test. For 1-4 an empty name means an unused slot.
std::string IniChoiceDialogModel::TimeText(int button) const {
  if (button < 0 || button > 4) return {};
  if (button > 0 && files_.names[button - 1].empty()) return {};
  return CutCp932(IniTimeText(files_.times[button]), 32);
}

std::string IniChoiceDialogModel::Caption(int button) const {
  if (button < 1 || button > 4) return {};
  return files_.names[button - 1];
}

// The flag tells a pressed button 1 or 2 from Enter and Cancel, which end the dialog with the same
// codes.
int IniChoiceDialogModel::PressChoice(int button) {
  chosen_ = true;
  return button;
}

// Remembers the file for DeleteIniFile. Button 0 resets the target to -1, so the standard file
// can't be deleted from here.
bool IniChoiceDialogModel::ContextMenuOn(int button) {
  deleteTarget_ = (button >= 1 && button <= 4) ? button : -1;
  return deleteTarget_ != -1;
}

int IniChoiceDialogModel::DeleteIniFile(IMessageBox& box) {
  if (deleteTarget_ < 1 || deleteTarget_ > 4) return -1;
  const std::string& name = files_.names[deleteTarget_ - 1];
  if (name.empty()) return -1;
  std::string question =
      PathForMessage(name) + J("を本当に削除していいですか？\r\nログファイル(LG8)は削除しません。");
  if (box.Show(question, J("起動時の初期値選択"), MB_YESNO | MB_ICONQUESTION) == IDYES) {
    std::string path = JoinPath(folder_, name);
    if (!DeleteFileAt(path)) {
      box.Show(PathForMessage(name) + J(" を削除できませんでした。"), J("起動時の初期値選択"),
               MB_OK | MB_ICONEXCLAMATION);
      return -1;
    }
  }
  return kDeleteResult;
}

// Codes 1-4 count only with the chosen flag set: Cancel ends with 2 but gives 0 here. Button 0
// gives -1 and leaves settingsPath as it was.
int ChooseIniFile(const std::string& folder, const IniChoiceDialogRunner& runDialog,
                  std::string& settingsPath) {
  RecentIniFiles files;
  if (!FindRecentIniFiles(folder, files)) return -1;
  IniChoiceDialogModel model(folder, files);
  int result = runDialog(model);
  if (result >= 1 && result <= 4) {
    const std::string& name = files.names[result - 1];
    if (!model.Chosen() || name.empty()) return 0;
    // The name without its last four characters (".ini" in whatever case) and ".ini".
    std::string stem = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    settingsPath = JoinPath(folder, stem + ".ini");
    return result;
  }
  if (result == IniChoiceDialogModel::kDeleteResult) return 5;
  return -1;
}

}  // namespace qbx
