// Conversions at the Qt edge: the program's CP932 text to and from a widget's QString, and a
// stored colour value (0x00BBGGRR, as the settings hold it) to a QColor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QColor>
#include <QString>

namespace qbx {

QString FromCp932(std::string_view cp932);
std::string ToCp932(const QString& text);

QColor QColorOfColorRef(std::uint32_t colorRef);
// The colour value of a QColor (its red, green and blue; the top byte 0).
std::uint32_t ColorRefOfQColor(const QColor& colour);

}  // namespace qbx
