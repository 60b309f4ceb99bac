#include "app/AppStartup.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"

namespace qbx {

AppStartup::AppStartup(IMessageBox& box, InstanceLock& lock, IniChoiceDialogRunner runIniDialog)
    : box_(box), lock_(lock), runIniDialog_(std::move(runIniDialog)) {}

AppStartup::~AppStartup() {
  if (markerFd_ >= 0) ::close(markerFd_);
}

StartupDecision AppStartup::Decide(const StartupRequest& request) {
  StartupDecision decision;
  decision.names = SettingsFileNamesFor(request.programFolder, request.programPath);
  const SettingsFileNames& names = decision.names;

  // A missing first settings file is seeded from the legacy one (never overwriting).
  if (!FileExists(names.first) && !request.legacySettingsPath.empty() &&
      FileExists(request.legacySettingsPath)) {
    CopyFileTo(request.legacySettingsPath, names.first, true);
  }
  decision.settingsPath = names.first;
  IniStore first(names.first);
  const int multiRun = first.GetInt("CurrentData", "MultiRun", 0);

  // Concurrent starts decide one after the other.
  lock_.EnterStartup();
  if (lock_.AnotherInstanceRuns()) {
    if (multiRun == 0) {
      lock_.LeaveStartup();
      box_.Show(J("２重起動はできません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
      return decision;
    }
    if (FileExists(names.marker)) {
      lock_.LeaveStartup();
      box_.Show(J("これ以上QUELBRIXを起動できません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
      return decision;
    }
    if (!FileExists(names.second) && FileExists(names.first)) {
      CopyFileTo(names.first, names.second, true);
    }
    decision.settingsPath = names.second;
    markerFd_ = ::open(names.marker.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    lock_.Hold();
    lock_.LeaveStartup();
    decision.outcome = StartupOutcome::kSecondInstance;
    return decision;
  }

  // No instance runs: a marker left by an earlier second instance goes.
  if (FileExists(names.marker)) DeleteFileAt(names.marker);
  lock_.Hold();
  // The lock is ours; later starts may decide while the operator picks a settings file.
  lock_.LeaveStartup();
  decision.outcome = StartupOutcome::kFirstInstance;

  if (multiRun == 0 && first.GetInt("CurrentData", "IniSel", 0) == 1) {
    if (!request.commandLine.empty()) {
      std::string forLog = SettingsFileForLog(names.folder, request.commandLine);
      if (!forLog.empty()) {
        if (auto found = FindFileNoCase(names.folder, FileNameOf(forLog))) {
          decision.settingsPath = *found;
        }
      }
    } else if (runIniDialog_) {
      while (ChooseIniFile(names.folder, runIniDialog_, decision.settingsPath) == 5) {
      }
    }
  }
  return decision;
}

}  // namespace qbx
