// The selection dialogs of the contest button on Qt.
#pragma once

#include <functional>
#include <string>

#include "contest/ContestSelectFlow.h"
#include "contest/ui/DlgContest.h"

class QWidget;

namespace qbx {

class QtContestDialogs : public IContestDialogs {
 public:
  // showUserFileChooser: opens the user-contest file chooser at a folder (it posts
  // WM_LOAD_USER_CONTEST when the operator has chosen).
  QtContestDialogs(ContestDialogServices services, QWidget* parent,
                   std::function<void(const std::string&)> showUserFileChooser)
      : services_(std::move(services)), parent_(parent), showUserFileChooser_(std::move(showUserFileChooser)) {}

  int RunContestDialog(int currentContest) override;
  std::optional<int> RunDigitalContestDialog(int currentContest) override;
  std::optional<int> RunOldContestDialog(int currentContest) override;
  void ShowUserContestFileDialog(const std::string& startFolder) override;

 private:
  ContestDialogServices services_;
  QWidget* parent_;
  std::function<void(const std::string&)> showUserFileChooser_;
};

}  // namespace qbx
