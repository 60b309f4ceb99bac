#include "app/AppStartup.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/GeneralKeyDefaults.h"
#include "platform/Cp932.h"
#include "platform/FileRecovery.h"
#include "platform/Files.h"
#include "platform/IniStore.h"

namespace qbx {

AppStartup::AppStartup(IMessageBox& box, InstanceLock& lock, IniChoiceDialogRunner runIniDialog)
    : box_(box), lock_(lock), runIniDialog_(std::move(runIniDialog)), folderProblem_(FolderWriteProblem) {}

bool AppStartup::HoldSecondInstanceMarker(const std::string& path) {
  // The marker is held like the instance lock: the kernel drops it with the process, so a
  // second instance that crashed or quit can be started again while the first still runs.
  const int fd = OpenForLocking(path);
  if (fd < 0) return false;  // can't tell a third start from a second one: refuse it
  if (FlockRetry(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  markerFd_ = fd;
  return true;
}

void AppStartup::WarnIfFolderReadOnly(const std::string& folder) {
  const std::string problem = folderProblem_ ? folderProblem_(folder) : std::string();
  if (problem.empty()) return;
  box_.Show(J("プログラムフォルダに書き込めません: ") + PathForMessage(folder) + " (" + problem + ")\r" +
                J("設定、ログと一時コピーは保存されません。"),
            kAppCaption, MB_OK | MB_ICONEXCLAMATION);
}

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
  const int multiRun = ReadGeneralKey(first, GeneralKey::MultiRun);

  // Concurrent starts decide one after the other.
  lock_.EnterStartup();
  if (lock_.AnotherInstanceRuns()) {
    if (multiRun == 0) {
      lock_.LeaveStartup();
      box_.Show(J("２重起動はできません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
      return decision;
    }
    if (!HoldSecondInstanceMarker(names.marker)) {
      lock_.LeaveStartup();
      box_.Show(J("これ以上QUELBRIXを起動できません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
      return decision;
    }
    if (!FileExists(names.second) && FileExists(names.first)) {
      CopyFileTo(names.first, names.second, true);
    }
    decision.settingsPath = names.second;
    lock_.Hold();
    lock_.LeaveStartup();
    decision.outcome = StartupOutcome::kSecondInstance;
    WarnIfFolderReadOnly(names.folder);
    return decision;
  }

  // No instance runs: a marker left by an earlier second instance goes.
  if (FileExists(names.marker)) DeleteFileAt(names.marker);
  lock_.Hold();
  // The lock is ours; later starts may decide while the operator picks a settings file.
  lock_.LeaveStartup();
  decision.outcome = StartupOutcome::kFirstInstance;
  WarnIfFolderReadOnly(names.folder);

  if (multiRun == 0 && ReadGeneralKey(first, GeneralKey::IniSel) == 1) {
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
