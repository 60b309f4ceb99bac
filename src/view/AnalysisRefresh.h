// The analysis windows' refresh messages as the entry view posts them: all six (to the windows
// that exist) whenever the view repaints its result windows, one window's at a toggle, and once
// after a QSO was stored that did not reach the repaint (a zero-point QSO, a Shift+Enter or
// QTC-only entry, an outside QSO), so that every logged QSO refreshes each open window once.
// The messages go to one window id; the receiver rebuilds the window the message names.
#pragma once

#include <array>
#include <functional>

#include "platform/WindowServices.h"
#include "tools/AnalysisWindows.h"

namespace qbx {

class AnalysisRefresh {
 public:
  // rebuild: runs when a window's refresh message is handled.
  AnalysisRefresh(IMessageQueue& queue, std::function<void(AnalysisKind)> rebuild);
  ~AnalysisRefresh();
  AnalysisRefresh(const AnalysisRefresh&) = delete;
  AnalysisRefresh& operator=(const AnalysisRefresh&) = delete;

  // A window was created (true) or destroyed (false).
  void SetExists(AnalysisKind kind, bool exists) { exists_[Index(kind)] = exists; }
  bool Exists(AnalysisKind kind) const { return exists_[Index(kind)]; }

  // CEntryView::RefreshAllWindows: posts every existing window's message.
  void PostAll();
  // CEntryView::PostAnalysis...Refresh: posts one window's message when it exists.
  void Post(AnalysisKind kind);
  // A QSO went into the log: unless the repaint runs before the view's handler ends, the
  // windows are refreshed once after it.
  void OnQsoStored();

 private:
  static std::size_t Index(AnalysisKind kind) { return static_cast<std::size_t>(kind); }
  void OnMessage(const PostedMessage& msg);

  IMessageQueue& queue_;
  std::function<void(AnalysisKind)> rebuild_;
  std::array<bool, 6> exists_{};
  bool storedPending_ = false;
};

// The message that follows a stored QSO (to the same window id as the refresh messages).
inline constexpr unsigned kAnalysisStoredMessage = WM_USER + 1;

}  // namespace qbx
