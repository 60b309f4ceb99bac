// The print-selection dialog "印刷" (CPrSel): what is printed, the time zone, the
// header text, the offsets, the print scale, the log-sheet paper and font scales, and the two
// print colours. Enter ends it as the cancel button does.
#pragma once

#include <functional>

#include <QWidget>

#include "print/PrintSelection.h"

namespace qbx {

class QtPrintSelection : public IPrintSelection {
 public:
  explicit QtPrintSelection(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}
  int Run(PrSelControls& controls, ColorRef formColour, ColorRef dataColour, PrSelHooks& hooks) override;

 private:
  std::function<QWidget*()> parent_;
};

}  // namespace qbx
