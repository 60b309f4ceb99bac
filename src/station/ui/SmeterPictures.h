// The S-meter face pictures: image files of the program folder, found by name (letters in
// either case), decoded once per name and kept. A picture that cannot be opened or decoded is
// looked for again at the next use, so one copied in later appears. The last scaled copy of
// each picture is kept too, so that a repaint at the same size does not scale again.
#pragma once

#include <QImage>
#include <map>
#include <string>

namespace qbx {

class SmeterPictureCache {
 public:
  explicit SmeterPictureCache(std::string folder) : folder_(std::move(folder)) {}
  // The decoded picture of a CP932 file name, or null. Names with a folder part are refused.
  const QImage* Find(const std::string& name);
  // The picture scaled to a size, kept until another size is asked for; null as Find.
  const QImage* Scaled(const std::string& name, int width, int height);
  const std::string& Folder() const { return folder_; }

 private:
  struct Picture {
    QImage image;
    QImage scaled;
  };
  std::string folder_;  // UTF-8
  std::map<std::string, Picture> pictures_;
};

}  // namespace qbx
