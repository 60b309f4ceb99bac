#include "platform/ui/QtChoosers.h"

#include <QColorDialog>
#include <QFontDialog>
#include <algorithm>
#include <cmath>

#include "platform/ui/FontFaces.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

QFont QFontOfChooserFont(const ChooserFont& font, int pixelHeight) {
  QFont f(InstalledFontFamily(font.face));
  f.setPixelSize(std::max(1, pixelHeight));
  f.setItalic(font.italic != 0);
  f.setWeight(static_cast<QFont::Weight>(std::clamp(std::abs(font.weight) == 0 ? 400 : std::abs(font.weight), 1, 1000)));
  return f;
}

ChooserFont ChooserFontOfQFont(const QFont& font) {
  ChooserFont out;
  out.face = StoredFontFace(font.family());
  out.height = font.pixelSize() > 0 ? font.pixelSize()
                                    : static_cast<int>(std::lround(std::max(0.0, font.pointSizeF()) * 96.0 / 72.0));
  out.italic = font.italic() ? 1 : 0;
  out.weight = static_cast<int>(font.weight());
  return out;
}

std::optional<ChooserFont> QtFontChooser::ChooseFont(const ChooserFont& initial, FontHeightUnit unit) {
  QFont start = QFontOfChooserFont(initial, initial.height > 0 ? initial.height : 16);
  if (unit == FontHeightUnit::kPoints) start.setPointSize(initial.height > 0 ? initial.height : 10);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, start, parent_ ? parent_() : nullptr);
  if (!ok) return std::nullopt;
  ChooserFont out = ChooserFontOfQFont(chosen);
  if (unit == FontHeightUnit::kPoints) {
    out.height = chosen.pointSize() > 0 ? chosen.pointSize() : initial.height;
  } else if (unit == FontHeightUnit::kNone) {
    out.height = 0;
  } else {
    out.height = -out.height;  // a character height, as the screen-font chooser answers
  }
  return out;
}

std::optional<std::uint32_t> QtColourChooser::ChooseColour(std::uint32_t initial,
                                                           const std::array<std::uint32_t, 16>& custom) {
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, QColorOfColorRef(custom[static_cast<std::size_t>(i)]));
  const QColor start = initial == 0 ? QColor(Qt::white) : QColorOfColorRef(initial);
  const QColor chosen = QColorDialog::getColor(start, parent_ ? parent_() : nullptr);
  if (!chosen.isValid()) return std::nullopt;
  return ColorRefOfQColor(chosen);
}

}  // namespace qbx
