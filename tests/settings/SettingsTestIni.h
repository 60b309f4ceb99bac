// A settings file in a fresh temporary folder, written from text and opened as a store.
#pragma once

#include <string>

#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {

class TestIni {
 public:
  explicit TestIni(const std::string& text = "") { Write(text); }

  // Replaces the file's text and reloads the store.
  void Write(const std::string& text) {
    folder_.Write("quelbrix.ini", text);
    store_.SetPath(Path());
    store_.Reload();
  }
  std::string Path() const { return folder_.File("quelbrix.ini"); }
  IniStore& Store() { return store_; }

 private:
  TempFolder folder_;
  IniStore store_;
};

}  // namespace qbx
