// What a transmission waits for before it starts: the antenna switches' settle delay. The
// keyer asks Ready before it keys and otherwise hands its start to WhenReady.
#pragma once

#include <functional>

namespace qbx {

class ITransmitGate {
 public:
  virtual ~ITransmitGate() = default;
  virtual bool Ready() const = 0;
  // Runs `go` once ready (at once when ready now).
  virtual void WhenReady(std::function<void()> go) = 0;
};

}  // namespace qbx
