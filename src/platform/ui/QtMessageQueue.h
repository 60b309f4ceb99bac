// The message queue on Qt: Post from any thread, delivery as a queued call on the thread
// that created the queue (the GUI thread).
#pragma once

#include <map>
#include <memory>

#include <QObject>

#include "platform/WindowServices.h"

namespace qbx {

class QtMessageQueue : public IMessageQueue {
 public:
  QtMessageQueue();
  ~QtMessageQueue() override;
  QtMessageQueue(const QtMessageQueue&) = delete;
  QtMessageQueue& operator=(const QtMessageQueue&) = delete;

  void Post(PostedMessage msg) override;
  // Called on the GUI thread.
  void SetHandler(int window, MessageHandler handler) override;

 private:
  void Deliver(const PostedMessage& msg);

  // Lives on the GUI thread; messages still waiting when it goes are dropped with it.
  std::unique_ptr<QObject> receiver_;
  std::map<int, MessageHandler> handlers_;
};

}  // namespace qbx
