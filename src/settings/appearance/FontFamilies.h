// The font families of the program's windows: each family's four [Font] keys (Font<X>,
// Size<X>, Italic<X>, Weight<X>) with their defaults, whether the size is scaled by the
// vertical screen factor, and the font command of the menu "ﾌｫﾝﾄ(&T)" that sets it. Sizes are
// pixel heights at 96 dots per inch; faces are stored as the settings file holds them (CP932)
// and mapped to installed fonts at the Qt edge.
#pragma once

#include <span>
#include <string_view>

#include "platform/Choosers.h"

namespace qbx {

class IniStore;

struct FontFamilyRow {
  const char* family;       // the part after Font, Size, Italic, Weight
  const char* face;         // default face (UTF-8)
  int size;                 // default Size<X> as the windows read it (0 for a family without one)
  FontHeightUnit unit;      // pixels; points (the CW monitor's own size); none: no Size<X> key
  bool scaled;              // the windows multiply the size by the vertical screen factor
  int command;              // the font command of the main menu; 0: none
  const char* commandFace;  // default face the command starts from; nullptr: `face`
  int commandSize;          // default size the command starts from; 0: `size`
};

std::span<const FontFamilyRow> FontFamilyRows();
// The row of a family (compared exactly), or nullptr.
const FontFamilyRow* FontFamilyOf(std::string_view family);
// The family a menu command sets ("List" for the QSO list's font, from the menu and from the list's popup), or nullptr.
const FontFamilyRow* FontFamilyOfCommand(int command);

// The family's keys as the windows read them (absent keys at the row's defaults; no size for
// a family without one).
ChooserFont ReadFontFamily(const IniStore& ini, const FontFamilyRow& row);
// The height a window gives the font: the integer part of size x factor for a scaled family,
// else the size; at least 1.
int FontPixelHeight(const FontFamilyRow& row, int size, double scaleY);

// A font command: the chooser starts from the family's keys (the command's defaults for
// absent keys; the height unscaled) and on OK the face, the absolute height (not for a
// family without a size), italic (0 or 1) and the absolute weight are written in one write.
// True when the chooser answered OK.
bool RunFontCommand(IniStore& ini, IFontChooser& chooser, const FontFamilyRow& row);

}  // namespace qbx
