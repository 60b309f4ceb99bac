// The choosers on screen: Qt's font dialog and colour dialog behind IFontChooser and
// IColourChooser, and the conversions between a chooser font and a QFont. Fonts are sized in
// pixels (setPixelSize), never in points, except the printer's point fonts.
#pragma once

#include <QFont>
#include <functional>

#include "platform/Choosers.h"

class QWidget;

namespace qbx {

// The QFont of a font description at the given pixel height (the installed family for the
// stored face; italic and weight as described).
QFont QFontOfChooserFont(const ChooserFont& font, int pixelHeight);
// The description of a QFont: the stored face name, the pixel height (points converted at
// 96 dots per inch when the font has none), italic and weight.
ChooserFont ChooserFontOfQFont(const QFont& font);

class QtFontChooser : public IFontChooser {
 public:
  explicit QtFontChooser(std::function<QWidget*()> parent = {}) : parent_(std::move(parent)) {}
  std::optional<ChooserFont> ChooseFont(const ChooserFont& initial, FontHeightUnit unit) override;

 private:
  std::function<QWidget*()> parent_;
};

class QtColourChooser : public IColourChooser {
 public:
  explicit QtColourChooser(std::function<QWidget*()> parent = {}) : parent_(std::move(parent)) {}
  std::optional<std::uint32_t> ChooseColour(std::uint32_t initial, const std::array<std::uint32_t, 16>& custom) override;

 private:
  std::function<QWidget*()> parent_;
};

}  // namespace qbx
