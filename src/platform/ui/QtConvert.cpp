#include "platform/ui/QtConvert.h"

#include "platform/Cp932.h"

namespace qbx {

QString FromCp932(std::string_view cp932) { return QString::fromStdString(Cp932ToUtf8(cp932)); }

std::string ToCp932(const QString& text) { return Utf8ToCp932(text.toStdString()); }

QColor QColorOfColorRef(std::uint32_t c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

std::uint32_t ColorRefOfQColor(const QColor& c) {
  return static_cast<std::uint32_t>(c.red() & 0xFF) | (static_cast<std::uint32_t>(c.green() & 0xFF) << 8) |
         (static_cast<std::uint32_t>(c.blue() & 0xFF) << 16);
}

}  // namespace qbx
