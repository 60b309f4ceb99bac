#include "platform/ui/QtMessageQueue.h"

#include <QMetaObject>

namespace qbx {

QtMessageQueue::QtMessageQueue() : receiver_(std::make_unique<QObject>()) {}

QtMessageQueue::~QtMessageQueue() = default;

void QtMessageQueue::Post(PostedMessage msg) {
  QMetaObject::invokeMethod(
      receiver_.get(), [this, m = std::move(msg)]() { Deliver(m); }, Qt::QueuedConnection);
}

void QtMessageQueue::SetHandler(int window, MessageHandler handler) {
  handlers_[window] = std::move(handler);
}

void QtMessageQueue::Deliver(const PostedMessage& msg) {
  auto it = handlers_.find(msg.window);
  if (it == handlers_.end() || !it->second) return;
  // A copy: the handler may replace itself while it runs.
  MessageHandler handler = it->second;
  handler(msg);
}

}  // namespace qbx
