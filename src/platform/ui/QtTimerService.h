// Timers by id on Qt: one timer object per id, fired on the GUI thread.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/WindowServices.h"

class QTimer;

namespace qbx {

class QtTimerService : public ITimerService {
 public:
  QtTimerService();
  ~QtTimerService() override;
  QtTimerService(const QtTimerService&) = delete;
  QtTimerService& operator=(const QtTimerService&) = delete;

  void SetTimer(int id, int periodMs) override;
  void KillTimer(int id) override;
  bool IsRunning(int id) const override;
  void SetHandler(std::function<void(int id)> handler) override { handler_ = std::move(handler); }

 private:
  // Timer objects are kept once made: a handler may kill or restart its own timer.
  std::map<int, std::unique_ptr<QTimer>> timers_;
  std::function<void(int)> handler_;
};

}  // namespace qbx
