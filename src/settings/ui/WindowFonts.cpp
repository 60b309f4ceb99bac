/*
 * Turns a font family's saved description into a QFont: the name selects a table row, and the
 * row's unit and scaling decide how the height is set.
 */
#include "settings/ui/WindowFonts.h"

#include <QApplication>
#include <cstdlib>

#include "platform/ui/QtChoosers.h"
#include "settings/appearance/FontFamilies.h"

namespace qbx {

QFont WindowFont(const IniStore& ini, std::string_view family, double scaleY) {
  const FontFamilyRow* row = FontFamilyOf(family);
  if (!row) return QApplication::font();
  const ChooserFont f = ReadFontFamily(ini, *row);
  if (row->unit != FontHeightUnit::kPixels) {
    // The window sizes the font itself: the description without a height.
    QFont font = QFontOfChooserFont(f, 1);
    // Replaces the height of 1 passed above with the application's point size.
    font.setPointSizeF(QApplication::font().pointSizeF());
    return font;
  }
  return QFontOfChooserFont(f, FontPixelHeight(*row, f.height, scaleY));
}

QFont WindowCompanionFont(const IniStore& ini, std::string_view family, int tenths, double scaleY) {
  const FontFamilyRow* row = FontFamilyOf(family);
  // Families without a pixel height ignore tenths and get the plain window font.
  if (!row || row->unit != FontHeightUnit::kPixels) return WindowFont(ini, family, scaleY);
  const ChooserFont f = ReadFontFamily(ini, *row);
  const double factor = row->scaled ? (scaleY > 0 ? scaleY : 1.0) : 1.0;
  // The sign of the height is dropped: -20 with tenths 7 and factor 1.5 gives 21. The result is
  // then cut to an integer and held within 1 to 4096.
  const double height = static_cast<double>(std::llabs(static_cast<long long>(f.height))) * tenths * factor / 10.0;
  return QFontOfChooserFont(f, height < 1.0 ? 1 : height > 4096.0 ? 4096 : static_cast<int>(height));
}

}  // namespace qbx
