// Printing: the entry form calls nothing of it; the slot is kept so that the printing
// component is handed in like every other one.
#pragma once

namespace qbx {

class IPrinting {
 public:
  virtual ~IPrinting() = default;
};

}  // namespace qbx
