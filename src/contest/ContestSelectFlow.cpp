/*
 * Turns the end of each selection dialog into a computed result, a selection or a cancellation,
 * and carries it out through Apply. Apply replaces the view's state first, then hands over the
 * point values and runs the requests, so the host's recounts already find the new contest and its
 * points.
 */
#include "contest/ContestSelectFlow.h"

#include "contest/UserContestLoad.h"

namespace qbx {

void ContestSelectFlow::Apply(ContestSetupState& state, ContestSelectResult result) {
  state = std::move(result.state);
  if (result.pointsChosen) host_.TakePointValues(state.points, state.pointTwice);
  ApplyContestRequests(result.requests, host_);
}

void ContestSelectFlow::OnContestButton(ContestSetupState& state) {
  const int current = state.contestNo < 0 ? 0 : state.contestNo;
  const int code = dialogs_.RunContestDialog(current);
  std::optional<int> chosen;
  ContestChoicePath path = ContestChoicePath::kSubDialog;
  switch (code) {
    // The chooser reports by a posted message, so this click itself ends as a cancellation.
    case kContestDialogUserContest:
      ShowUserContestFileDialog();
      break;
    case kContestDialogDigital:
      chosen = dialogs_.RunDigitalContestDialog(state.contestNo);
      break;
    case kContestDialogOldRules:
      chosen = dialogs_.RunOldContestDialog(state.contestNo);
      break;
    case kContestDialogCancelled:
      break;
    default:
      // Other codes count as contest numbers; SelectContest turns one outside its range into 0.
      chosen = code;
      path = ContestChoicePath::kMainDialog;
      break;
  }
  if (chosen) {
    Apply(state, SelectContest(state, *chosen, path, env_));
  } else {
    Apply(state, CancelContestSelection(state));
  }
}

void ContestSelectFlow::ShowUserContestFileDialog() {
  dialogs_.ShowUserContestFileDialog(UserContestChooserFolder(env_.ini, programFolder_));
}

int ContestSelectFlow::OnLoadUserContest(ContestSetupState& state, std::int64_t wParam) {
  Apply(state, qbx::OnLoadUserContest(state, wParam, env_));
  return 1;
}

}  // namespace qbx
