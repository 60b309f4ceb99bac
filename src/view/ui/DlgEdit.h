// CDlgEdit (107, "QSOデータの編集"): the fields of one logged QSO. The six time fields with the
// zone label 1620 in red, the call and both exchanges in capitals, operator 688, remarks and
// the zero-point check box 781. Enter moves to the next field, F1 confirms like OK; OK checks
// every field first and stays open on the first that fails. "データ消去" (135) ends with 135.
#pragma once

#include <QDialog>

#include "view/QsoEditDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace qbx {

class IMessageBox;

class CDlgEdit : public QDialog {
  Q_OBJECT
 public:
  CDlgEdit(IMessageBox& box, QWidget* parent = nullptr);
  // Shows the fields; after OK they hold what was typed.
  QsoEditEnd Run(QsoEditFields& fields);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void accept() override;

 private:
  void Load(const QsoEditFields& f);
  QLineEdit* Field(const char* name, int maxChars, bool upper);

  IMessageBox& box_;
  QsoEditFields fields_;
  QLabel* zone_;
  QLineEdit *year_, *month_, *day_, *hour_, *minute_, *second_;
  QLineEdit *call_, *rcvd_, *sent_, *op_, *remarks_;
  QCheckBox* dupe_;
};

// The view's edit dialog on a Qt parent window.
class QtQsoEditDialog : public IQsoEditDialog {
 public:
  QtQsoEditDialog(IMessageBox& box, QWidget* parent) : box_(box), parent_(parent) {}
  QsoEditEnd RunQsoEdit(QsoEditFields& fields) override;

 private:
  IMessageBox& box_;
  QWidget* parent_;
};

}  // namespace qbx
