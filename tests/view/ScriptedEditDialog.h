// The QSO edit dialogs with scripted answers: each run records what it opened with, applies
// the test's edit and ends as told; the dupe choice answers from a list.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "view/QsoEditDialog.h"

namespace qbx {

class ScriptedEditDialog : public IQsoEditDialog {
 public:
  QsoEditEnd RunQsoEdit(QsoEditFields& f, const QsoEditContext& c) override {
    ++runs;
    opened = f;
    context = c;
    if (edit) edit(f);
    return end;
  }
  QsoEditEnd RunEditSeveral(SeveralEditFields& f, const QsoEditContext& c) override {
    ++severalRuns;
    openedSeveral = f;
    context = c;
    if (editSeveral) editSeveral(f);
    return severalEnd;
  }
  int RunDupeChoice(const std::string& message) override {
    dupeMessages.push_back(message);
    if (duringDupeChoice) duringDupeChoice();
    if (dupeAnswers.empty()) return kDupeChoiceRecordNormal;
    const int a = dupeAnswers.front();
    dupeAnswers.pop_front();
    return a;
  }

  std::function<void(QsoEditFields&)> edit;
  QsoEditEnd end = kQsoEditOk;
  QsoEditFields opened;
  int runs = 0;
  std::function<void(SeveralEditFields&)> editSeveral;
  QsoEditEnd severalEnd = kQsoEditOk;
  SeveralEditFields openedSeveral;
  int severalRuns = 0;
  QsoEditContext context;
  std::deque<int> dupeAnswers;
  // Runs while the dupe choice is open (the windows behind it may be painted then).
  std::function<void()> duringDupeChoice;
  std::vector<std::string> dupeMessages;
};

}  // namespace qbx
