/*
 * Connects the partial check to the settings file and to the menu. The settings class reads and
 * writes the file at each call and keeps no copy, so a change made elsewhere shows at the next
 * read. The command class turns a command id into one call on the partial check, fetching the Call
 * box text at that moment through links that may be unset.
 */
#include "view/PartialCheckView.h"

#include "platform/Files.h"
#include "platform/IniPaths.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsTable.h"

namespace qbx {

namespace {

int CatalogueInt(const char* section, const char* key) {
  const SettingDef* d = FindSetting(section, key);
  // A key the catalogue doesn't know counts as 0.
  return d ? d->intDefault : 0;
}

}  // namespace

int IniPartialCheckSettings::PckSameDatDel() {
  return ini_.GetInt("CurrentData", "PckSameDatDel", CatalogueInt("CurrentData", "PckSameDatDel"));
}

std::string IniPartialCheckSettings::RememberedFile() {
  std::string path = ReadIniPath(ini_, "Partial", "Filename");
  // An empty path falls back to the catalogue's default, which then goes through the same folder
  // rule below.
  if (path.empty()) {
    const SettingDef* d = FindSetting("Partial", "Filename");
    path = d ? std::string(d->TextDefaultSource()) : std::string();
  }
  // Only a name with no slash at all is joined to the program folder; "sub/x.pck" would stay as it
  // is.
  if (!path.empty() && path.find('/') == std::string::npos) path = JoinPath(folder_, path);
  return path;
}

void IniPartialCheckSettings::SetRememberedFile(const std::string& path) {
  WriteIniPath(ini_, "Partial", "Filename", path);
}

int IniPartialCheckSettings::WindowPart() { return ini_.GetInt("Window", "part", 0); }

void IniPartialCheckSettings::SetWindowPart(int open) { ini_.WriteInt("Window", "part", open); }

std::string IniPartialCheckSettings::SaveFolder() { return ReadIniPath(ini_, "Fpath", "PckFile"); }

void IniPartialCheckSettings::SetSaveFolder(const std::string& folder) {
  WriteIniPath(ini_, "Fpath", "PckFile", folder);
}

bool PartialCheckCommands::OnCommand(int command) {
  using namespace partial_cmd;
  switch (command) {
    case kShowPartial:
    case kFileLoad:
      // Showing and loading pass 1 where the two ways of adding a file pass 0.
      partial_.OpenPartialCheckFile(1, CallText());
      return true;
    case kFileAdd:
      partial_.OpenPartialCheckFile(0, CallText());
      return true;
    case kAddLogToFile: {
      // Must come before the merge, which would otherwise work on the log as it was last handed
      // over.
      if (links_.syncLog) links_.syncLog();
      // Unset links give a default context and an empty contest name, so the merge is still
      // called.
      const PartialMergeContext context = links_.mergeContext ? links_.mergeContext() : PartialMergeContext{};
      partial_.OnAddLogToPartialFile(context, links_.contestName ? links_.contestName() : std::string(),
                                     links_.warningBeep);
      return true;
    }
    case kSaveData:
      partial_.OnSavePartialData();
      return true;
    case kAddBuiltInData:
      partial_.OnAddBuiltInPartialData(links_.programFolder, CallText());
      return true;
    case kDeleteDupes:
      partial_.OnPartialDeleteDupes(CallText());
      return true;
    case kMergeDupes:
      partial_.OnPartialMergeDupes(CallText());
      return true;
    case kDeletePortables:
      partial_.OnPartialDeletePortables(CallText());
      return true;
    case kJaOnly:
      partial_.OnPartialJaOnly(CallText());
      return true;
    case kDxOnly:
      partial_.OnPartialDxOnly(CallText());
      return true;
    case kAll:
      partial_.OnPartialAll(CallText());
      return true;
    default:
      // Tells the caller that the command belongs to someone else.
      return false;
  }
}

int PartialCheckCommands::OnAddPartialFile() {
  partial_.OpenPartialCheckFile(0, CallText());
  return 1;
}

}  // namespace qbx
