// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qbx {

class ViewTempFolder {
 public:
  ViewTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qbx-test-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    if (made) path_ = made;
  }
  ~ViewTempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ViewTempFolder(const ViewTempFolder&) = delete;
  ViewTempFolder& operator=(const ViewTempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace qbx
