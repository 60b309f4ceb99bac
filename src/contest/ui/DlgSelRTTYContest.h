// The digital-mode contest dialog (caption "RTTY/PSK/Digital contest"), with the month
// highlighting of the main dialog. OK ends with 1 and the caller takes Selected(); Cancel,
// Esc and closing end with 2.
#pragma once

#include <cstdint>

#include <QDialog>

#include "contest/SelectionDialogTable.h"

class QPushButton;

namespace qbx {

class IClock;
class ContestRadioPanel;
class MonthButton;

class CDlgSelRTTYContest : public QDialog {
  Q_OBJECT
 public:
  CDlgSelRTTYContest(int currentContest, const IClock& clock, std::uint32_t highlightColour,
                     QWidget* parent = nullptr);
  int Selected() const { return model_.Ok(); }
  SelectionDialogModel& Model() { return model_; }
  ContestRadioPanel& Panel() { return *panel_; }
  QPushButton* MonthButtonWidget() const;

 private:
  SelectionDialogModel model_;
  ContestRadioPanel* panel_ = nullptr;
  MonthButton* month_ = nullptr;
};

}  // namespace qbx
