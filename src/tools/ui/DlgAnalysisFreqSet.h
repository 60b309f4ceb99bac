// The frequency choice of the area and continent analysis windows: one group of
// 25 radio buttons, "全周波数", "現選択周波数に従う" and the 23 bands; a value that matches no
// button leaves all of them unchecked, and OK without a choice gives -1.
#pragma once

#include <QDialog>
#include <optional>

class QButtonGroup;

namespace qbx {

class DlgAnalysisFreqSet : public QDialog {
 public:
  DlgAnalysisFreqSet(int value, QWidget* parent = nullptr);
  // The index of the checked button, -1 when none is checked.
  int Value() const;
  QButtonGroup* Group() const { return group_; }

 private:
  QButtonGroup* group_;
};

// Runs the dialog modally: the chosen index on OK, nothing on Cancel.
std::optional<int> RunAnalysisFreqDialog(int value, QWidget* parent);

}  // namespace qbx
