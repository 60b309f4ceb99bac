// The log-sheet header dialog "JARLログシート印刷指示" (CDlgJarl): call sign,
// contest name with the official-name button, year, time zone, the colon and operator
// options, the four mode renaming slots, and the per-band and all-band print buttons.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "print/JarlSheetPrepare.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qbx {

// What the dialog's contest-name button reaches.
struct DlgJarlLinks {
  // The official names of the running contest (empty: none found).
  std::function<std::vector<std::string>()> officialNames;
  // The choice among several names: the chosen index, nothing on Cancel.
  std::function<std::optional<int>(const std::vector<std::string>&)> chooseName;
  // The chosen name goes to the view; then the score and graph windows are redrawn.
  std::function<void(const std::string&)> setOfficialName;
  std::function<void()> redrawScore;
};

class CDlgJarl : public QDialog {
  Q_OBJECT
 public:
  CDlgJarl(JarlDialogValues& values, int contest, int& allBandLogSheet, DlgJarlLinks links,
           QWidget* parent = nullptr);

  // A control by its number ("edit313", "button615", "list1772" ... as object names).
  QWidget* Control(int id) const;

  // CDlgJarl::UpdateModeAssignControls.
  void UpdateModeAssignControls();
  // The mode-assignment check box.
  void OnModeAssign();
  // A renaming list closed: its name box follows its choice.
  void OnModeListCloseup(int slot);
  // The contest-name button.
  void OnGetContestName();
  // 615, 616 and 3.
  void OnPrintBand();
  void OnPrintAllBands();
  void OnCancelPrint();
  void reject() override { OnCancelPrint(); }
  void accept() override {}  // Enter presses no print button

 private:
  void TakeControls();

  JarlDialogValues& values_;
  int& allBand_;
  DlgJarlLinks links_;
  QLineEdit* call_;
  QLineEdit* name_;
  QLineEdit* year_;
  QRadioButton* jst_;
  QRadioButton* utc_;
  QCheckBox* colon_;
  QCheckBox* operator_;
  QCheckBox* renaming_;
  QComboBox* lists_[4];
  QLineEdit* names_[4];
};

// The log sheet's dialogs on screen: CDlgJarl and the band picker.
class QtJarlSheetDialogs : public IJarlSheetDialogs {
 public:
  QtJarlSheetDialogs(DlgJarlLinks links, std::function<int(const QsoList&)> bandPicker,
                     std::function<QWidget*()> parent)
      : links_(std::move(links)), bandPicker_(std::move(bandPicker)), parent_(std::move(parent)) {}
  int RunJarlDialog(JarlDialogValues& values, int contest, int& allBandLogSheet) override;
  int RunBandPicker(const QsoList& log) override { return bandPicker_ ? bandPicker_(log) : kDlgJarlCancel; }
  const DlgJarlLinks& Links() const { return links_; }

 private:
  DlgJarlLinks links_;
  std::function<int(const QsoList&)> bandPicker_;
  std::function<QWidget*()> parent_;
};

}  // namespace qbx
