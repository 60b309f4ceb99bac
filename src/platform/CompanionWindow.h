// Companion programs that run beside this one and take short texts from it (the rotator
// controller and its map, the call-lookup program). Each is found by the class name of its
// top-level window; when two copies run, the second is found after the first. A text goes as
// one synchronous copy-data message with its terminating NUL counted.
#pragma once

#include <string>
#include <string_view>

namespace qbx {

class ICompanionWindow {
 public:
  virtual ~ICompanionWindow() = default;
  // True when the window (index 0: the first of the class, 1: the second) is there now.
  virtual bool Exists(std::string_view className, int index) = 0;
  // Sends the text to that window; false when there is no such window (nothing is sent).
  virtual bool Send(std::string_view className, int index, const std::string& text) = 0;
};

// No companion window exists: nothing is ever sent, as when the programs are not running.
class NullCompanionWindow : public ICompanionWindow {
 public:
  bool Exists(std::string_view, int) override { return false; }
  bool Send(std::string_view, int, const std::string&) override { return false; }
};

}  // namespace qbx
