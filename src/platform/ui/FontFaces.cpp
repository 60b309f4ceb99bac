/*
 * Translates font face names in both directions through one table; a name without a row passes
 * through with only its encoding converted.
 */
#include "platform/ui/FontFaces.h"

#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

struct FaceRow {
  const char* stored;     // UTF-8
  const char* installed;  // family of fonts-ipafont-gothic
};

constexpr FaceRow kFaces[] = {
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
};

}  // namespace

QString InstalledFontFamily(std::string_view cp932Face) {
  const QString face = FromCp932(cp932Face);
  for (const FaceRow& row : kFaces)
    if (face == QString::fromUtf8(row.stored)) return QString::fromLatin1(row.installed);
  return face;
}

std::string StoredFontFace(const QString& family) {
  // Family names match in any letter case here, whereas the stored name above must match exactly.
  for (const FaceRow& row : kFaces)
    if (family.compare(QString::fromLatin1(row.installed), Qt::CaseInsensitive) == 0) return J(row.stored);
  return ToCp932(family);
}

}  // namespace qbx
