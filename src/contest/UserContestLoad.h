// Loading a user-defined contest chosen in the user-contest file chooser (the view's message
// WM_USER+7), reading its directives again for the point settings dialog, and the chooser's
// start folder.
#pragma once

#include <cstdint>
#include <string>

#include "contest/ContestSetupState.h"
#include "platform/WindowServices.h"

namespace qbx {

constexpr unsigned WM_LOAD_USER_CONTEST = WM_USER + 7;

// The handler of WM_LOAD_USER_CONTEST: with wParam 1 loads "[Temp] UserFile" + ".md" as
// contest 16 (a points file that passes the check), 14 (any other file) or 0 (a file that
// cannot be read or a points file with a bad line); any other wParam does nothing.
ContestSelectResult OnLoadUserContest(const ContestSetupState& current, std::int64_t wParam,
                                      ContestSetupEnv& env);

// Reads the contest-14 directives of [CurrentData] MultiUSERTEST (the state's path as the
// default) into the state again.
void ReloadUserContestDirectives(ContestSetupState& state, const IniStore& ini);

// The folder the user-contest file chooser opens at: the folder of [CurrentData]
// MultiUSERTEST, or the program folder when that is empty.
std::string UserContestChooserFolder(const IniStore& ini, const std::string& programFolder);

}  // namespace qbx
