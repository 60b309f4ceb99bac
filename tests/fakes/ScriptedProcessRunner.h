// A process runner for tests: records every request and answers from a script (front first);
// an empty script answers "started, exit code 1". A step may run an action first (to leave
// the file the real program would write).
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/ProcessRunner.h"

namespace qbx {

class ScriptedProcessRunner : public IProcessRunner {
 public:
  struct Step {
    ProcessOutcome outcome;
    std::function<void(const ProcessRequest&)> action;
  };
  void Answer(int exitCode, std::function<void(const ProcessRequest&)> action = {}) {
    ProcessOutcome o;
    o.started = true;
    o.exitCode = exitCode;
    std::lock_guard<std::mutex> lock(lock_);
    script_.push_back({o, std::move(action)});
  }
  void FailToStart() {
    std::lock_guard<std::mutex> lock(lock_);
    script_.push_back({ProcessOutcome{}, {}});
  }
  ProcessOutcome Run(const ProcessRequest& request) override {
    Step step;
    {
      std::lock_guard<std::mutex> lock(lock_);
      requests_.push_back(request);
      if (script_.empty()) {
        step.outcome.started = true;
        step.outcome.exitCode = 1;
      } else {
        step = std::move(script_.front());
        script_.pop_front();
      }
    }
    if (step.action) step.action(request);
    return step.outcome;
  }
  std::vector<ProcessRequest> requests() const {
    std::lock_guard<std::mutex> lock(lock_);
    return requests_;
  }

 private:
  mutable std::mutex lock_;
  std::deque<Step> script_;
  std::vector<ProcessRequest> requests_;
};

}  // namespace qbx
