#include "platform/ui/QtTimerService.h"

#include <algorithm>

#include <QTimer>

namespace qbx {

QtTimerService::QtTimerService() = default;

QtTimerService::~QtTimerService() = default;

void QtTimerService::SetTimer(int id, int periodMs) {
  auto& timer = timers_[id];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, [this, id]() {
      if (handler_) handler_(id);
    });
  }
  // start() on a running timer restarts it with the new period.
  timer->start(std::max(periodMs, kMinimumTimerPeriodMs));
}

void QtTimerService::KillTimer(int id) {
  auto it = timers_.find(id);
  if (it != timers_.end()) it->second->stop();
}

bool QtTimerService::IsRunning(int id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second->isActive();
}

}  // namespace qbx
