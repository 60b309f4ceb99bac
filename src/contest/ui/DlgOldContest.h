// The older-rule contest dialog (caption "旧ルールのコンテスト"): contests under their former
// rule sets and contests no longer held. OK ends with 1 and the caller takes Selected();
// Cancel, Esc and closing end with 2.
#pragma once

#include <QDialog>

#include "contest/SelectionDialogTable.h"

namespace qbx {

class IClock;
class ContestRadioPanel;

class CDlgOldContest : public QDialog {
  Q_OBJECT
 public:
  CDlgOldContest(int currentContest, const IClock& clock, QWidget* parent = nullptr);
  int Selected() const { return model_.Ok(); }
  SelectionDialogModel& Model() { return model_; }
  ContestRadioPanel& Panel() { return *panel_; }

 private:
  SelectionDialogModel model_;
  ContestRadioPanel* panel_ = nullptr;
};

}  // namespace qbx
