// The program's one table of font faces: the face names the settings file stores (the
// Japanese system faces, CP932) and the installed fonts that stand in for them. Any other
// face name is used as it is.
#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace qbx {

// The installed family for a stored face name.
QString InstalledFontFamily(std::string_view cp932Face);
// The face name to store for an installed family (the stored name it stands in for, else the
// family itself in CP932).
std::string StoredFontFace(const QString& family);

}  // namespace qbx
