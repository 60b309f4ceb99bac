// Conversions at the Qt edge: the program's CP932 text to and from a widget's QString, a caption
// written in the source (UTF-8) to a QString, and a stored colour value (0x00BBGGRR, as the
// settings hold it) to a QColor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QColor>
#include <QString>

namespace qbx {

QString FromCp932(std::string_view cp932);
std::string ToCp932(const QString& text);
// A caption written in the source. The windows' code shares this one; a file of its own copy
// would clash with it in a unity batch.
inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QColor QColorOfColorRef(std::uint32_t colorRef);
// The colour value of a QColor (its red, green and blue; the top byte 0).
std::uint32_t ColorRefOfQColor(const QColor& colour);

}  // namespace qbx
