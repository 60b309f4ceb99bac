// The user multiplier file chooser's work (its dialog is CDlgUserFile, template 162,
// "ユーザ定義ファイル一覧"): the list of a folder's user-defined contest files, and what OK
// and Cancel leave for the view, [Temp] UserFile and the posted WM_LOAD_USER_CONTEST, which
// the view's handler loads from when its first parameter is 1. Folders and names CP932.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qbx {

class IniStore;
class IMessageQueue;

// The names, without extension, of the "*.md" files of the folder (extension in any case)
// that are not lists shipped with the program, sorted.
std::vector<std::string> ListUserContestFiles(const std::string& folder);

// OK (and a double click): with a chosen name, [Temp] UserFile becomes the folder (the
// program folder when the folder text is empty) followed by the name, and the view is asked
// to load it (1, 0); with none, [Temp] UserFile is emptied and the view is told so (-1, 0).
void ConfirmUserFile(IniStore& ini, IMessageQueue& queue, const std::optional<std::string>& name,
                     const std::string& folder, const std::string& programFolder);

// Cancel: [Temp] UserFile is emptied and nothing is posted.
void CancelUserFile(IniStore& ini);

}  // namespace qbx
