// "宣誓文変更": the organiser of the contest, the sheet's title and the oath's
// prefix that follow it as it is typed, and the two oath lines.
#pragma once

#include <map>

#include <QDialog>

#include "print/SummaryOath.h"

class QLineEdit;

namespace qbx {

class CDlgOathChange : public QDialog {
  Q_OBJECT

 public:
  // Opens on fields.oathBody, fields.oath2 and fields.organiser; OK writes all four back.
  CDlgOathChange(SummaryOathFields& fields, QWidget* parent = nullptr);
  // 1920 organiser, 1921 title, 1901 prefix, 937 first line body, 938 second line.
  QLineEdit* Control(int id) const;

  void accept() override;  // OnOK
  void OnChangeOrganizer();

 private:
  SummaryOathFields& fields_;
  std::map<int, QLineEdit*> controls_;
};

}  // namespace qbx
