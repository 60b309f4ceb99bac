// The choice dialog of the cty.dat conversions (CDlgPartCtyDat): three contents and the CSV
// form for DXCC.md, or three line forms (call, call with CQ zone, call with ITU zone) for a
// partial-check file, where the CSV form is not offered.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "dupe/CtyDatCommands.h"

class QCheckBox;
class QRadioButton;

namespace qbx {

class CDlgPartCtyDat : public QDialog {
 public:
  CDlgPartCtyDat(bool partialCheckMode, QWidget* parent = nullptr);
  CtyDatChoiceAnswer Answer() const;
  QRadioButton* Choice(int i) const { return choices_[static_cast<std::size_t>(i)]; }
  QCheckBox* CsvBox() const { return csv_; }

 private:
  std::array<QRadioButton*, 3> choices_{};
  QCheckBox* csv_ = nullptr;
};

class QtCtyDatChoiceDialog : public ICtyDatChoiceDialog {
 public:
  explicit QtCtyDatChoiceDialog(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}
  std::optional<CtyDatChoiceAnswer> Ask(bool partialCheckMode) override;

 private:
  std::function<QWidget*()> parent_;
};

}  // namespace qbx
