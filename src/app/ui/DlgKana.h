// "ローマ字 -> カナ変換": one QSO's exchange before and after the conversion; the operator
// applies (4), skips (1, the default) or stops (2).
#pragma once

#include <QDialog>

#include "app/KanaDialog.h"

class QLineEdit;
class QPushButton;

namespace qbx {

class CDlgKana : public QDialog, public IKanaDialog {
  Q_OBJECT
 public:
  explicit CDlgKana(QWidget* parent = nullptr);
  int Show(const std::string& qsoLine, const std::string& before, std::string& after) override;

  QLineEdit* AfterEdit() const { return after_; }
  QPushButton* Button(int id) const;

 private:
  QLineEdit* line_ = nullptr;
  QLineEdit* before_ = nullptr;
  QLineEdit* after_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* skip_ = nullptr;
  QPushButton* stop_ = nullptr;
};

}  // namespace qbx
