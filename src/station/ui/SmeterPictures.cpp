/*
 * Loads face pictures on first request and hands out pointers into its own map. Scaled builds on
 * Find, so both refuse the same names.
 */
#include "station/ui/SmeterPictures.h"

#include <QImageReader>

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

const QImage* SmeterPictureCache::Find(const std::string& name) {
  if (name.empty() || name.size() > 259 || name.find('/') != std::string::npos || name == "." || name == "..")
    return nullptr;
  if (auto it = pictures_.find(name); it != pictures_.end()) return &it->second.image;
  const auto path = FindFileNoCase(folder_, Cp932ToUtf8(name));
  if (!path) return nullptr;
  QImageReader reader(QString::fromStdString(*path));
  reader.setAutoTransform(true);
  QImage image = reader.read();
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return nullptr;
  // Map nodes do not move, so pointers given out earlier stay valid as pictures are added.
  return &pictures_.emplace(name, Picture{std::move(image), {}}).first->second.image;
}

const QImage* SmeterPictureCache::Scaled(const std::string& name, int width, int height) {
  if (width <= 0 || height <= 0 || !Find(name)) return nullptr;
  Picture& picture = pictures_.at(name);
  // A new entry's scaled image is null with width 0, so the first request always scales. Another
  // size overwrites the same object.
  if (picture.scaled.width() != width || picture.scaled.height() != height)
    picture.scaled = picture.image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return &picture.scaled;
}

}  // namespace qbx
