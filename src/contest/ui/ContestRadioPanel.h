// The radio buttons of one contest selection dialog, laid out in their groups and columns,
// with the month highlighting; shared by the three selection dialogs.
#pragma once

#include <map>

#include <QColor>
#include <QWidget>

#include "contest/SelectionDialogTable.h"

class QRadioButton;
class QPushButton;

namespace qbx {

class ContestRadioPanel : public QWidget {
  Q_OBJECT
 public:
  ContestRadioPanel(SelectionDialogModel& model, QColor highlight, QWidget* parent = nullptr);

  QRadioButton* Radio(int control) const;
  // Colours the buttons of the model's month (after the month changed).
  void ApplyHighlight();
  bool IsDrawnHighlighted(int control) const;

 private:
  SelectionDialogModel& model_;
  QColor highlight_;
  std::map<int, QRadioButton*> radios_;
};

// The month button: a click steps the month forward, a right click back.
class MonthButton : public QObject {
  Q_OBJECT
 public:
  MonthButton(SelectionDialogModel& model, ContestRadioPanel& panel, QWidget* parent);
  QPushButton* Button() const { return button_; }

 private:
  void Refresh();
  SelectionDialogModel& model_;
  ContestRadioPanel& panel_;
  QPushButton* button_;
};

}  // namespace qbx
