// The one queue of log changes from outside inputs (the WSJT-X import, the Sub OP link's
// QSOs): each change waits, in arrival order, while the view's log-change gate is held (a
// question box, a QSO edit) and then while a file command holds the log.
#pragma once

#include <deque>
#include <functional>

#include "logio/FileCommandGate.h"
#include "view/LogChangeGate.h"

namespace qbx {

class OutsideLogChanges {
 public:
  OutsideLogChanges(LogChangeGate& viewGate, FileCommandGate& fileGate);
  OutsideLogChanges(const OutsideLogChanges&) = delete;
  OutsideLogChanges& operator=(const OutsideLogChanges&) = delete;

  // Runs the change now when nothing holds the log, else after what waits before it.
  void Push(std::function<void()> change);
  std::size_t Waiting() const { return changes_.size(); }

 private:
  FileCommandGate& fileGate_;
  std::deque<std::function<void()>> changes_;
  MessageHandler next_;
};

}  // namespace qbx
