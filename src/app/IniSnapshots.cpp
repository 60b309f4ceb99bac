/*
 * Makes copies of the settings file on command and gathers the copies that can be restored. The
 * copy functions build a target path, create the folder and return the path, or an empty string on
 * failure. The restore choice reads the Backup folder once, when it is constructed, and its
 * handlers then only set the path from those stored lists.
 */
#include "app/IniSnapshots.h"

#include <algorithm>
#include <cstdio>

#include "app/SettingsFileName.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {
namespace {

constexpr std::size_t kMaxPath = 260;

// Slot 0 has no number: "quelbrixbk.ini", then "quelbrixbk-1.ini" up to "quelbrixbk-9.ini".
std::string SnapshotName(const std::string& base, int n) {
  return n == 0 ? base + "bk.ini" : base + "bk-" + std::to_string(n) + ".ini";
}

// Compares part with the characters that start fromEnd places before the end. For
// "quelbrixbk-3.ini", 8 places back is "bk-3.ini", which starts with "bk-".
bool EndsWithNoCase(std::string_view name, std::size_t fromEnd, std::string_view part) {
  if (name.size() < fromEnd) return false;
  return FileNameEqualNoCase(name.substr(name.size() - fromEnd, part.size()), part);
}

}  // namespace

bool IsIniCommandEnabled(int command, int instanceIndex) {
  if (command == ini_cmd::kSaveFromLogName) return true;
  return instanceIndex == 0 || instanceIndex == 1;
}

// The test is case-sensitive and wants a stem: "A.INI" becomes "A.INI.ini" and ".ini" becomes
// ".ini.ini". The cut comes first, so the suffix is never cut off.
std::string IniFileNameFor(std::string_view typed) {
  std::string name = CutCp932(typed, kMaxPath);
  if (name.empty()) return {};
  if (name.size() < 5 || name.compare(name.size() - 4, 4, ".ini") != 0) name += ".ini";
  return name;
}

std::string SaveIniCopyAs(const std::string& settingsPath, const std::string& folder,
                          std::string_view typed) {
  const std::string name = IniFileNameFor(typed);
  if (name.empty()) return {};
  MakeFolder(folder);
  const std::string target = JoinPath(folder, Cp932ToUtf8(name));
  return CopyFileTo(settingsPath, target, false) ? target : std::string();
}

// The stamp goes down to the minute, so two backups within one minute share a path. With the date
// in front, sorting by name also sorts by time.
std::string StampedIniBackupPath(const std::string& programFolder, std::int64_t nowUtc) {
  const TimeFields f = LocalFields(nowUtc);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d", f.year, f.month, f.day, f.hour, f.minute);
  return JoinPath(JoinPath(programFolder, "Backup"), std::string(stamp) + "quelbrix.ini");
}

std::string BackupIniStamped(const std::string& programFolder, const std::string& settingsPath,
                             std::int64_t nowUtc) {
  MakeFolder(JoinPath(programFolder, "Backup"));
  const std::string target = StampedIniBackupPath(programFolder, nowUtc);
  return CopyFileTo(settingsPath, target, false) ? target : std::string();
}

// The first line with a valid value wins; a malformed one is passed over and the search goes on.
// The character after "CloseTime" is skipped unchecked.
std::string ReadCloseTime(const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return {};
  for (const std::string& line : SplitLines(*text)) {
    if (line.compare(0, 9, "CloseTime") != 0 || line.size() <= 10) continue;
    std::string word = line.substr(10);
    word = word.substr(0, word.find_first_of(" \t"));
    // Fourteen plain digits are required before the conversions below, as std::stoi would throw on
    // text without a number.
    if (word.size() != 14 ||
        !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    TimeFields f;
    f.year = std::stoi(word.substr(0, 4));
    f.month = std::stoi(word.substr(4, 2));
    f.day = std::stoi(word.substr(6, 2));
    f.hour = std::stoi(word.substr(8, 2));
    f.minute = std::stoi(word.substr(10, 2));
    f.second = std::stoi(word.substr(12, 2));
    // Read as local time, so that an out-of-range field rolls over as the calendar does.
    const TimeFields n = LocalFields(LocalFieldsToInstant(f));
    char out[64];
    std::snprintf(out, sizeof out, "%04d/%02d/%02d/ %02d:%02d:%02d", n.year, n.month, n.day, n.hour,
                  n.minute, n.second);
    return out;
  }
  return {};
}

// The filter knows no base name, so it drops the snapshots of both instances. It matches a single
// digit after "bk-", which covers the numbers 1 to 9.
std::vector<std::string> FillOtherBackups(const std::string& backupFolder) {
  std::vector<std::string> names;
  for (const DirEntry& e : ListFolder(backupFolder, "*.ini")) {
    if (e.isDirectory || e.name == "." || e.name == "..") continue;
    const std::string& n = e.name;
    // <b>bk.ini and <b>bk-N.ini are the exit snapshots, offered on the buttons.
    if (n.size() > 8 && (EndsWithNoCase(n, 6, "bk") || EndsWithNoCase(n, 8, "bk-"))) continue;
    names.push_back(n);
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return LowerFileName(a) < LowerFileName(b); });
  return names;
}

// Slots keep their number when a snapshot is missing, so button n always means snapshot n. A
// snapshot without a readable close time still gets the caption " (name)", so an empty caption
// marks a missing file only.
IniRestoreChoice::IniRestoreChoice(const std::string& programFolder, const std::string& settingsPath)
    : backupFolder_(JoinPath(programFolder, "Backup")) {
  const std::string base = GetInstanceIndex(settingsPath) == 1 ? "quelbrix1" : "quelbrix";
  for (int n = 0; n < 10; ++n) {
    const auto found = FindFileNoCase(backupFolder_, SnapshotName(base, n));
    if (!found) continue;
    names_[n] = FileNameOf(*found);
    captions_[n] = ReadCloseTime(*found) + " (" + names_[n] + ")";
  }
  others_ = FillOtherBackups(backupFolder_);
}

// A button without a snapshot clears the path, so an earlier choice does not stay in force.
void IniRestoreChoice::OnSnapshotButton(int n) {
  if (n < 0 || n >= 10) return;
  path_ = captions_[n].empty() ? std::string() : JoinPath(backupFolder_, names_[n]);
}

void IniRestoreChoice::OnListCloseUp(int index) {
  if (index < 0 || index >= static_cast<int>(others_.size())) return;
  path_ = JoinPath(backupFolder_, others_[index]);
}

}  // namespace qbx
