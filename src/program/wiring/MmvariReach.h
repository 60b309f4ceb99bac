// What the RTTY windows reach of the multi-mode modem's window, which is built after them: its
// start and stop, its host (null while the window is closed), its engine, its notice line and
// the end of its transmission.
#pragma once

#include <functional>
#include <string>

namespace qbx {

class MmvariHost;
class MmvariRttyEngine;

class IMmvariReach {
 public:
  virtual ~IMmvariReach() = default;
  // The window made anew and opened (false: it could not be made).
  virtual bool Start() = 0;
  virtual void Stop() = 0;
  virtual MmvariHost* Host() = 0;
  virtual MmvariRttyEngine& Engine() = 0;
  virtual void SetNoticeText(const std::string& text, int clear) = 0;
  // `idle` runs once the window's engine has ended its transmission; false: it cannot tell.
  virtual bool WhenTxIdle(std::function<void()> idle) = 0;
};

// The reach on the wiring that owns the window (any type with those members).
template <class Owner>
class MmvariReachOn final : public IMmvariReach {
 public:
  explicit MmvariReachOn(Owner& owner) : owner_(owner) {}
  bool Start() override { return owner_.Start(); }
  void Stop() override { owner_.Stop(); }
  MmvariHost* Host() override { return owner_.Host(); }
  MmvariRttyEngine& Engine() override { return owner_.Engine(); }
  void SetNoticeText(const std::string& text, int clear) override { owner_.SetNoticeText(text, clear); }
  bool WhenTxIdle(std::function<void()> idle) override { return owner_.WhenTxIdle(std::move(idle)); }

 private:
  Owner& owner_;
};

}  // namespace qbx
