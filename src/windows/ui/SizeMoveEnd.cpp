/*
 * Turns a stream of window events into one call by restarting a timer.
 */
#include "windows/ui/SizeMoveEnd.h"

#include <QEvent>
#include <QWidget>

namespace qbx {

SizeMoveEnd::SizeMoveEnd(QWidget* window, std::function<void()> onEnd, int quietMs)
    : QObject(window), onEnd_(std::move(onEnd)) {
  quiet_.setSingleShot(true);
  quiet_.setInterval(quietMs);
  connect(&quiet_, &QTimer::timeout, this, [this] {
    if (onEnd_) onEnd_();
  });
  window->installEventFilter(this);
}

bool SizeMoveEnd::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
      event->spontaneous()) {
    // Restarts a running timer: with 300 ms, events at 0, 100 and 200 ms give one call near 500
    // ms.
    quiet_.start();
  }
  // The window still gets the event.
  return false;
}

}  // namespace qbx
