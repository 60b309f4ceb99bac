/*
 * Lists the user contest files of a folder and passes the user's choice on through a setting and a
 * posted message. The text goes into the setting first, and the message then tells the view
 * whether there is something to load.
 */
#include "scoring/windows/UserFileChooser.h"

#include <algorithm>

#include "contest/UserContestFile.h"
#include "contest/UserContestLoad.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Compared unsigned, so that CP932 lead bytes, 0x81 and up, sort after ASCII even where char
    // is signed.
    return static_cast<unsigned char>(Lower(x)) < static_cast<unsigned char>(Lower(y));
  });
}

}  // namespace

std::vector<std::string> ListUserContestFiles(const std::string& folder) {
  std::vector<std::string> names;
  if (folder.empty()) return names;
  for (const DirEntry& e : ListFolder(Cp932ToUtf8(folder), "*.md")) {
    if (e.isDirectory) continue;
    const std::string name = Utf8ToCp932(e.name);
    if (IsUserContestFileName(name) != 1) continue;
    // Drops the three bytes of the extension: "abc.md" becomes "abc".
    names.push_back(name.substr(0, name.size() - 3));
  }
  std::sort(names.begin(), names.end(), LessNoCase);
  return names;
}

void ConfirmUserFile(IniStore& ini, IMessageQueue& queue, const std::optional<std::string>& name,
                     const std::string& folder, const std::string& programFolder) {
  if (!name) {
    WriteTextSetting(ini, "Temp", "UserFile", "");
    queue.Post(PostedMessage{0, WM_LOAD_USER_CONTEST, -1, 0, {}});
    return;
  }
  std::string base = CutCp932(folder, 259);
  if (base.empty()) base = programFolder;
  // Testing the last byte is enough in CP932, because '/' is never the second byte of a
  // double-byte character.
  if (!base.empty() && base.back() != '/') base += '/';
  // Written before the post, so the setting is in place when the message is handled.
  WriteTextSetting(ini, "Temp", "UserFile", base + *name);
  queue.Post(PostedMessage{0, WM_LOAD_USER_CONTEST, 1, 0, {}});
}

void CancelUserFile(IniStore& ini) { WriteTextSetting(ini, "Temp", "UserFile", ""); }

}  // namespace qbx
