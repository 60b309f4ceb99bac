// The point settings dialog (CDlgPSet, caption "点数セット"): per band the points of a phone
// QSO and of a CW/RTTY QSO, the values to set on every band, the point coefficient (1-90)
// and the target score; in a user-defined contest the file's point directives can be read
// again. Every edit takes a signed integer; a value the checks refuse keeps the dialog open.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "contest/ContestSetupTable.h"

class QLineEdit;

namespace qbx {

class IMessageBox;

struct PointSetValues {
  PointTables points;    // phone and CW/RY points per band
  int coefficient = 1;   // the point coefficient itself (stored minus one)
  int target = 0;        // [CurrentData] TargetPoint
};

class CDlgPSet : public QDialog {
  Q_OBJECT

 public:
  // readUserContest: the re-read button (the user-defined contest only): the user-defined contest's
  // points and coefficient as read from its file again.
  CDlgPSet(const PointSetValues& values, int contest, IMessageBox& box,
           std::function<PointSetValues()> readUserContest, QWidget* parent = nullptr);

  // The values after OK.
  const PointSetValues& Values() const { return values_; }
  QLineEdit* Edit(int id) const;

  // The all-bands button: the points and the coefficient shown onto every band.
  void OnSetAllBands();
  // The re-read button.
  void OnReadUserContest();
  void accept() override;

  // The edit ids of a band's phone and CW/RY values.
  static int PhoneEditId(int band);

 private:
  void PutValues(const PointSetValues& v, bool withTarget);
  // Reads every control into `out`; the first failed check's edit and message when one fails.
  bool ReadControls(PointSetValues& out, int& allPhone, int& allOther, QLineEdit** failed, std::string* message);

  PointSetValues values_;
  IMessageBox& box_;
  std::function<PointSetValues()> readUserContest_;
  std::array<QLineEdit*, kBandCount> phone_{};
  std::array<QLineEdit*, kBandCount> other_{};
  QLineEdit* allPhone_ = nullptr;
  QLineEdit* allOther_ = nullptr;
  QLineEdit* coefficient_ = nullptr;
  QLineEdit* target_ = nullptr;
};

}  // namespace qbx
