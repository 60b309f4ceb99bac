/*
 * Opens each selection dialog modally on the stack with the shared services and parent, and turns
 * its end into a return value. The main dialog passes on its raw exec() code, while the digital
 * and old-rule ones give a contest only after OK.
 */
#include "contest/ui/QtContestDialogs.h"

#include "contest/ui/DlgOldContest.h"
#include "contest/ui/DlgSelRTTYContest.h"

namespace qbx {

int QtContestDialogs::RunContestDialog(int currentContest) {
  // A negative number stands for no contest to start from here and is raised to 0.
  CDlgContest dlg(currentContest < 0 ? 0 : currentContest, services_, parent_);
  return dlg.exec();
}

std::optional<int> QtContestDialogs::RunDigitalContestDialog(int currentContest) {
  CDlgSelRTTYContest dlg(currentContest, services_.clock, services_.highlightColour, parent_);
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  return dlg.Selected();
}

std::optional<int> QtContestDialogs::RunOldContestDialog(int currentContest) {
  CDlgOldContest dlg(currentContest, services_.clock, parent_);
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  return dlg.Selected();
}

void QtContestDialogs::ShowUserContestFileDialog(const std::string& startFolder) {
  // The chooser is optional: with an empty function the request does nothing.
  if (showUserFileChooser_) showUserFileChooser_(startFolder);
}

}  // namespace qbx
