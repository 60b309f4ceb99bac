// The system's colour and font dialogs and the phone/CW question (dialog 192) for the print path.
#pragma once

#include <functional>

#include <QWidget>

#include "print/Printing.h"

namespace qbx {

class QtPrintChoosers : public IPrintChoosers {
 public:
  explicit QtPrintChoosers(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}
  std::optional<ColorRef> ChooseColour(ColorRef current, const std::array<ColorRef, 16>& custom) override;
  std::optional<PrintFont> ChooseFont(const PrintFont& initial) override;
  int AskPhoneOrCw() override;

 private:
  QWidget* Parent() const { return parent_ ? parent_() : nullptr; }
  std::function<QWidget*()> parent_;
};

}  // namespace qbx
