// The end of a move or a resize by the operator. Qt has no event for it: a window the operator
// drags gets a stream of spontaneous move and resize events, and the move or resize counts as
// ended when none has come for a short while.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace qbx {

class SizeMoveEnd : public QObject {
  Q_OBJECT
 public:
  // Watches the window's own move and resize events; the call runs once after the last of a
  // stream (programmatic moves and resizes do not count).
  SizeMoveEnd(QWidget* window, std::function<void()> onEnd, int quietMs = 300);

  // Drops an end still waiting (the window is going away).
  void Stop() { quiet_.stop(); }

  // Sees the window's events (the window system's own moves and resizes start the quiet time).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTimer quiet_;
  std::function<void()> onEnd_;
};

}  // namespace qbx
