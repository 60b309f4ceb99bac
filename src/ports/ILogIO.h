// What the entry view uses of log import and export.
#pragma once

#include <string>

namespace qbx {

class ILogIO {
 public:
  virtual ~ILogIO() = default;
  // 1 when the remarks hold "[QTC_only" (the first '[' within the first 41 characters).
  virtual int IsQtcOnlyRemark(const std::string& remarks) = 0;
};

}  // namespace qbx
