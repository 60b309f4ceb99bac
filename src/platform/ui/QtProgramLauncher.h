// Starts the text editor or the program the desktop associates with a file, through Qt. The
// path is handed over as one argument, never through a shell.
#pragma once

#include "platform/ProgramLauncher.h"

namespace qbx {

class QtProgramLauncher : public IProgramLauncher {
 public:
  bool StartTextEditor(const std::string& path) override;
  bool OpenWithAssociation(const std::string& path) override;
};

}  // namespace qbx
