/*
 * Turns the stored font of a named family into a QFont, with Qt's default font for an unknown
 * family.
 */
#include "digital/ui/QtRttyWindowFont.h"

#include <algorithm>

#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/appearance/FontFamilies.h"

namespace qbx {

QFont RttyWindowFont(const IniStore& ini, const char* family) {
  const FontFamilyRow* row = FontFamilyOf(family);
  if (row == nullptr) return QFont();
  const ChooserFont stored = ReadFontFamily(ini, *row);
  QFont f(FromCp932(stored.face));
  if (stored.height > 0) f.setPixelSize(stored.height);
  f.setItalic(stored.italic != 0);
  // Keeps the weight within 100 to 900; a stored 0 becomes 100.
  f.setWeight(static_cast<QFont::Weight>(std::clamp(stored.weight, 100, 900)));
  return f;
}

}  // namespace qbx
