// Starting other programs to show a file: the text editor, or the program the desktop
// associates with the file's kind. Nothing waits for the started program. The Qt form is in
// platform/ui; tests record the calls.
#pragma once

#include <string>

namespace qbx {

class IProgramLauncher {
 public:
  virtual ~IProgramLauncher() = default;
  // path: UTF-8, handed over as one argument (never through a shell). False when the
  // program could not be started.
  virtual bool StartTextEditor(const std::string& path) = 0;
  virtual bool OpenWithAssociation(const std::string& path) = 0;
};

}  // namespace qbx
