// Building a window's fonts from its font family (the window convention): the face mapped to
// an installed font, the pixel height of the family's size (times the vertical screen factor
// for the scaled families), italic and weight. Companion fonts take a part of the height.
#pragma once

#include <QFont>
#include <string_view>

namespace qbx {

class IniStore;

// The family's font; an unknown family gives the application's font.
QFont WindowFont(const IniStore& ini, std::string_view family, double scaleY);
// The same description at tenths/10 of the size: the integer part of size x tenths x factor / 10.
QFont WindowCompanionFont(const IniStore& ini, std::string_view family, int tenths, double scaleY);

}  // namespace qbx
