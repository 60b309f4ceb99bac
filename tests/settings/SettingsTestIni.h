// A settings file in a fresh temporary folder, written from text and opened as a store.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/IniStore.h"

namespace qbx {

class TestIni {
 public:
  explicit TestIni(const std::string& text = "") {
    std::string pattern = (std::filesystem::temp_directory_path() / "qbx-settings-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    Write(text);
  }
  ~TestIni() {
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  TestIni(const TestIni&) = delete;
  TestIni& operator=(const TestIni&) = delete;

  // Replaces the file's text and reloads the store.
  void Write(const std::string& text) {
    std::ofstream(Path(), std::ios::binary) << text;
    store_.SetPath(Path());
    store_.Reload();
  }
  std::string Path() const { return folder_ + "/quelbrix.ini"; }
  IniStore& Store() { return store_; }

 private:
  std::string folder_;
  IniStore store_;
};

}  // namespace qbx
