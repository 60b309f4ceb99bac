// Start-up of the program: which settings file this process uses and whether it may run at
// all (a first instance, a second one only with [CurrentData] MultiRun, never a third).
#pragma once

#include <functional>
#include <string>

#include "app/IniChoice.h"
#include "app/InstanceLock.h"
#include "app/SettingsFileName.h"
#include "platform/WindowServices.h"

namespace qbx {

struct StartupRequest {
  std::string programFolder;
  std::string programPath;         // the program's own file (argv[0])
  std::string commandLine;         // the log named on the command line, or empty
  std::string legacySettingsPath;  // seed of a missing first settings file, or empty
};

enum class StartupOutcome { kFirstInstance, kSecondInstance, kRefused };

struct StartupDecision {
  StartupOutcome outcome = StartupOutcome::kRefused;
  std::string settingsPath;  // the settings file in use
  SettingsFileNames names;
};

// Caption of the program's own message boxes.
inline constexpr const char* kAppCaption = "QUELBRIX";

class AppStartup {
 public:
  // runIniDialog shows the settings-file choice; without one the choice is never offered.
  AppStartup(IMessageBox& box, InstanceLock& lock, IniChoiceDialogRunner runIniDialog = {});
  ~AppStartup();
  AppStartup(const AppStartup&) = delete;
  AppStartup& operator=(const AppStartup&) = delete;

  // Decides the instance. On success the instance lock is held (until the lock object ends)
  // and, for a second instance, the marker file stays locked for the life of this object. A
  // start on a program folder that can't be written says so once.
  StartupDecision Decide(const StartupRequest& request);

  // Why a folder can't be written (empty when it can); the default tries to create a file.
  void SetFolderProbe(std::function<std::string(const std::string& folder)> probe) {
    folderProblem_ = std::move(probe);
  }

 private:
  bool HoldSecondInstanceMarker(const std::string& path);
  void WarnIfFolderReadOnly(const std::string& folder);

  IMessageBox& box_;
  InstanceLock& lock_;
  IniChoiceDialogRunner runIniDialog_;
  std::function<std::string(const std::string&)> folderProblem_;
  int markerFd_ = -1;
};

}  // namespace qbx
