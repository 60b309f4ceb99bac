// The desktop opener through Qt's desktop services.
#pragma once

#include "platform/Desktop.h"

namespace qbx {

class QtDesktopOpener : public IDesktopOpener {
 public:
  bool OpenUrl(const std::string& url) override;
  bool OpenPath(const std::string& path) override;
};

}  // namespace qbx
