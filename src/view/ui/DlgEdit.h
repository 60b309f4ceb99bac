// CDlgEdit ("QSOデータの編集"): the fields of one logged QSO. The six time fields with the
// zone label in red, the call and both exchanges in capitals, band and mode through the
// pickers, the operator combo filling the operator box, the six remark buttons, the check
// boxes for a zero-point QSO, for dropping illegal characters and for converting the reports
// on a mode change, and the three position radios. Enter moves to the next field, F1
// confirms like OK; OK asks about a changed sent number first, then checks every field and
// stays open on the first that fails. "データ消去" ends the dialog with its own id.
//
// CDlgEditPru ("複数行のQSOデータ編集"): the fields to change in every selected QSO;
// empty fields change nothing.
#pragma once

#include <QDialog>

#include "view/QsoEditDialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qbx {

class IEntryPickers;
class IMessageBox;

// The keys both edit dialogs share: Enter moves to the next box, F1 is OK.
class QsoEditDialogBase : public QDialog {
 public:
  using QDialog::QDialog;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class CDlgEdit : public QsoEditDialogBase {
  Q_OBJECT
 public:
  // pickers may be null: the band and mode buttons then answer as cancelled.
  CDlgEdit(IMessageBox& box, IEntryPickers* pickers, QWidget* parent = nullptr);
  // Shows the fields; after OK they hold what was typed, after 135 the position radios.
  QsoEditEnd Run(QsoEditFields& fields, const QsoEditContext& context);
  // Shows the fields without running (Run does this first; tests drive a shown dialog).
  void Load(const QsoEditFields& f, const QsoEditContext& context);
  const QsoEditFields& Fields() const { return fields_; }
  int CurrentMode() const { return currentMode_; }

  void OnFreqButton();
  void OnModeButton();

 protected:
  void accept() override;

 private:
  QLineEdit* Field(const char* name, int maxChars, bool upper);
  // Reads and checks every field into `out`; false (message shown, focus on the field) on
  // the first failure.
  bool Exchange(QsoEditFields& out);
  void OnRemarkButton(int index);
  void OnOperatorSelected(int index);
  void ShowBand(int band);
  void ShowMode(int mode);
  int PositionRadio() const;

  IMessageBox& box_;
  IEntryPickers* pickers_;
  QsoEditFields fields_;      // the last data exchange
  QsoEditContext context_;
  std::string sentAtOpen_;
  int modeAtOpen_ = 0;
  int currentMode_ = 0;
  int shownBand_ = 0;
  QLabel* zone_;
  QLineEdit *year_, *month_, *day_, *hour_, *minute_, *second_;
  QLineEdit *call_, *rcvd_, *sent_, *band_, *mode_, *op_, *remarks_;
  QComboBox* operators_;
  QCheckBox *dupe_, *removeIllegal_, *autoConv_;
  QRadioButton* position_[3];
  QWidget* remarkButtons_[6];
};

class CDlgEditPru : public QsoEditDialogBase {
  Q_OBJECT
 public:
  CDlgEditPru(IEntryPickers* pickers, QWidget* parent = nullptr);
  QsoEditEnd Run(SeveralEditFields& fields, const QsoEditContext& context);
  void Load(const SeveralEditFields& f, const QsoEditContext& context);
  const SeveralEditFields& Fields() const { return fields_; }

  void OnFreqButton();
  void OnModeButton();
  void OnClear();

 protected:
  void accept() override;

 private:
  void ShowMembers();

  IEntryPickers* pickers_;
  SeveralEditFields fields_;
  QsoEditContext context_;
  int shownBand_ = -1;
  int shownMode_ = -1;
  QLineEdit *band_, *mode_, *op_, *sent_;
  QComboBox* operators_;
  QRadioButton* dupeChoice_[3];
  QCheckBox *autoConv_, *addTx_;
  QRadioButton* tx_[2];
};

// The view's edit dialogs on a Qt parent window.
class QtQsoEditDialog : public IQsoEditDialog {
 public:
  QtQsoEditDialog(IMessageBox& box, IEntryPickers* pickers, QWidget* parent)
      : box_(box), pickers_(pickers), parent_(parent) {}
  QsoEditEnd RunQsoEdit(QsoEditFields& fields, const QsoEditContext& context) override;
  QsoEditEnd RunEditSeveral(SeveralEditFields& fields, const QsoEditContext& context) override;
  int RunDupeChoice(const std::string& message) override;

 private:
  IMessageBox& box_;
  IEntryPickers* pickers_;
  QWidget* parent_;
};

}  // namespace qbx
