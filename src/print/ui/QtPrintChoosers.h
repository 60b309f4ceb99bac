// The print path's choosers: the program's colour and font choosers (the printer's fonts in
// points) and the phone/CW question.
#pragma once

#include <functional>

#include <QWidget>

#include "print/Printing.h"

namespace qbx {

class IFontChooser;
class IColourChooser;

class QtPrintChoosers : public IPrintChoosers {
 public:
  QtPrintChoosers(std::function<QWidget*()> parent, IFontChooser& fonts, IColourChooser& colours)
      : parent_(std::move(parent)), fonts_(fonts), colours_(colours) {}
  std::optional<ColorRef> ChooseColour(ColorRef current, const std::array<ColorRef, 16>& custom) override;
  std::optional<PrintFont> ChooseFont(const PrintFont& initial) override;
  int AskPhoneOrCw() override;

 private:
  QWidget* Parent() const { return parent_ ? parent_() : nullptr; }
  std::function<QWidget*()> parent_;
  IFontChooser& fonts_;
  IColourChooser& colours_;
};

}  // namespace qbx
