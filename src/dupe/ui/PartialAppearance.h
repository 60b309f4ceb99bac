// The two appearance commands of the partial-check window's popup: its font ("ﾌｫﾝﾄ変更",
// [Font] FontPart, SizePart, ItalicPart, WeightPart) and its colours ("文字色変更", the
// [PartColor] keys). Each asks the operator, writes the keys and says whether anything
// changed; the caller then builds the window anew so that it draws with them.
#pragma once

#include <QFont>
#include <array>
#include <functional>
#include <optional>

#include "dupe/ui/PartialChoosers.h"
#include "settings/catalogue/ColorRef.h"

class QWidget;

namespace qbx {

class IniStore;

// The font of the keys as the window uses it (pixel size = SizePart).
QFont PartialFontFromSettings(const IniStore& ini);
void WritePartialFont(IniStore& ini, const QFont& font);

// The font dialog (or the given chooser): true when a font was taken and written.
bool OnFontPart(IniStore& ini, QWidget* parent, const FontChooser& chooser = {});

// The colours of the window's rows: one button per [PartColor] colour and the User box;
// OK writes them. chooser replaces the colour dialog behind the buttons; accept replaces the
// dialog's own run (tests press the buttons and OK themselves). True on OK.
struct PartialColourKey {
  const char* key;
  const char* label;  // UTF-8
};
const std::array<PartialColourKey, 6>& PartialColourKeys();
bool OnPartialColours(IniStore& ini, QWidget* parent, const ColourChooser& chooser = {},
                      const std::function<bool(QWidget* dialog)>& run = {});

}  // namespace qbx
