/*
 * Turns refresh requests into queued messages and runs the rebuild when each one is handled. A
 * stored QSO posts a single marker; if PostAll has not run by the time it arrives, the marker
 * triggers it.
 */
#include "view/AnalysisRefresh.h"

namespace qbx {

AnalysisRefresh::AnalysisRefresh(IMessageQueue& queue, std::function<void(AnalysisKind)> rebuild)
    : queue_(queue), rebuild_(std::move(rebuild)) {
  queue_.SetHandler(kAnalysisWindow, [this](const PostedMessage& msg) { OnMessage(msg); });
}

// The handler captures this, so it must be replaced before the object goes.
AnalysisRefresh::~AnalysisRefresh() { queue_.SetHandler(kAnalysisWindow, MessageHandler()); }

void AnalysisRefresh::PostAll() {
  // Makes a marker still in the queue do nothing, so the windows aren't refreshed twice.
  storedPending_ = false;
  for (AnalysisKind k : kAnalysisKinds) Post(k);
}

void AnalysisRefresh::Post(AnalysisKind kind) {
  if (!Exists(kind)) return;
  PostedMessage msg;
  msg.window = kAnalysisWindow;
  msg.message = AnalysisInfo(kind).refreshMessage;
  queue_.Post(std::move(msg));
}

void AnalysisRefresh::OnQsoStored() {
  if (storedPending_) return;
  storedPending_ = true;
  PostedMessage msg;
  msg.window = kAnalysisWindow;
  msg.message = kAnalysisStoredMessage;
  queue_.Post(std::move(msg));
}

void AnalysisRefresh::OnMessage(const PostedMessage& msg) {
  if (msg.message == kAnalysisStoredMessage) {
    if (storedPending_) PostAll();
    return;
  }
  const std::optional<AnalysisKind> kind = AnalysisKindOfMessage(msg.message);
  // A message for a window destroyed before it came is lost with the window.
  if (kind && Exists(*kind) && rebuild_) rebuild_(*kind);
}

}  // namespace qbx
