// How every end of the network layer takes its socket's signals: on a later turn of the event
// loop, never from inside a call on the end itself, and not at all once the end has been let go
// (its alive flag false).
#pragma once

#include <QMetaObject>
#include <QObject>

#include <memory>
#include <utility>

namespace qbx::qt_end {

// The object's signal runs handler on a later turn, while alive.
template <class Object, class Signal, class Handler>
void OnQueued(Object* object, Signal signal, std::shared_ptr<bool> alive, Handler handler) {
  QObject::connect(object, signal, object, [alive = std::move(alive), handler = std::move(handler)] {
    if (*alive) handler();
  }, Qt::QueuedConnection);
}

// handler runs once on a later turn, while alive.
template <class Object, class Handler>
void PostQueued(Object* object, std::shared_ptr<bool> alive, Handler handler) {
  QMetaObject::invokeMethod(object, [alive = std::move(alive), handler = std::move(handler)] {
    if (*alive) handler();
  }, Qt::QueuedConnection);
}

}  // namespace qbx::qt_end
