// The contest button of the entry form: runs the selection dialogs, applies the chosen
// contest to the view's state and carries out what follows through the view's services.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "contest/ContestSelectHost.h"
#include "contest/ContestSetup.h"

namespace qbx {

// End codes of the contest selection dialog besides a contest number.
constexpr int kContestDialogUserContest = 605;
constexpr int kContestDialogDigital = 774;
constexpr int kContestDialogOldRules = 775;
constexpr int kContestDialogCancelled = 10000;

// The three modal selection dialogs.
class IContestDialogs {
 public:
  virtual ~IContestDialogs() = default;
  // The selection dialog opened with the current contest (a negative number given as 0):
  // a contest number or one of the codes above.
  virtual int RunContestDialog(int currentContest) = 0;
  // The digital-mode and the older-rule dialogs: the chosen number after OK, else nothing.
  virtual std::optional<int> RunDigitalContestDialog(int currentContest) = 0;
  virtual std::optional<int> RunOldContestDialog(int currentContest) = 0;
  // The user-contest file chooser, opening at the folder given; it posts
  // WM_LOAD_USER_CONTEST when the operator has chosen.
  virtual void ShowUserContestFileDialog(const std::string& startFolder) = 0;
};

class ContestSelectFlow {
 public:
  ContestSelectFlow(IContestDialogs& dialogs, IContestSelectionHost& host, ContestSetupEnv& env,
                    std::string programFolder)
      : dialogs_(dialogs), host_(host), env_(env), programFolder_(std::move(programFolder)) {}

  // The click on the contest button; `state` is the view's and is updated.
  void OnContestButton(ContestSetupState& state);
  // The right click on the contest button: the user-contest file chooser.
  void ShowUserContestFileDialog();
  // WM_LOAD_USER_CONTEST.
  int OnLoadUserContest(ContestSetupState& state, std::int64_t wParam);

 private:
  void Apply(ContestSetupState& state, ContestSelectResult result);

  IContestDialogs& dialogs_;
  IContestSelectionHost& host_;
  ContestSetupEnv& env_;
  std::string programFolder_;
};

}  // namespace qbx
