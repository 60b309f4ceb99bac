// Waiting in the real event loop for what the program does on its timers and threads. Only for
// the tests that link the Qt windows.
#pragma once

#include <chrono>
#include <functional>

#include <QApplication>

namespace qbx::test {

// Runs the event loop until `done` holds; false when `seconds` pass first.
inline bool PumpUntil(const std::function<bool()>& done, int seconds = 10) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Runs the event loop for `ms` milliseconds.
inline void PumpFor(int ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace qbx::test
