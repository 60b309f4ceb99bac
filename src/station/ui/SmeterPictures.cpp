#include "station/ui/SmeterPictures.h"

#include <QImageReader>

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

const QImage* SmeterPictureCache::Find(const std::string& name) {
  if (name.empty() || name.size() > 259 || name.find('/') != std::string::npos || name == "." || name == "..")
    return nullptr;
  if (auto it = pictures_.find(name); it != pictures_.end()) return &it->second;
  const auto path = FindFileNoCase(folder_, Cp932ToUtf8(name));
  if (!path) return nullptr;
  QImageReader reader(QString::fromStdString(*path));
  reader.setAutoTransform(true);
  QImage image = reader.read();
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return nullptr;
  return &pictures_.emplace(name, std::move(image)).first->second;
}

}  // namespace qbx
