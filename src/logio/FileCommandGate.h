// While a file command runs (from its first dialog to its end) the log must not change under
// it. Inputs that change the log from outside (the WSJT-X file tick and datagrams, network
// QSOs) hand their change to the gate: it runs at once when no command runs, else after the
// command, in arrival order. Qt's modal dialogs deliver posted messages in their own event
// loop, so the message queue alone does not hold such changes back.
#pragma once

#include <deque>
#include <functional>

namespace qbx {

class FileCommandGate {
 public:
  bool Running() const { return depth_ > 0; }
  // Runs the change now, or keeps it until the running command has ended.
  void RunOrHold(std::function<void()> change);
  std::size_t Held() const { return held_.size(); }

  // Marks a command running for its lifetime; the held changes run when the outermost one
  // ends.
  class Hold {
   public:
    explicit Hold(FileCommandGate& gate) : gate_(gate) { ++gate_.depth_; }
    ~Hold() { gate_.Release(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    FileCommandGate& gate_;
  };

 private:
  void Release();

  int depth_ = 0;
  std::deque<std::function<void()>> held_;
};

}  // namespace qbx
