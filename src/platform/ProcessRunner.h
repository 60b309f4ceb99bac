// Running another program and waiting for it: the program and its arguments handed over as
// they are (never through a shell), no window, the exit code back. The caller waits on its
// own thread (a worker, never the GUI thread). Tests script the answers (tests/fakes).
#pragma once

#include <string>
#include <vector>

namespace qbx {

struct ProcessRequest {
  std::string program;                // path of the program file (UTF-8)
  std::vector<std::string> arguments;  // after the program name
  // "NAME=value" entries added to (or replacing those of) the inherited environment.
  std::vector<std::string> environment;
  bool captureOutput = false;  // standard output kept in ProcessOutcome::output; else discarded
};

struct ProcessOutcome {
  bool started = false;  // false: the program could not be started
  int exitCode = -1;     // the exit code; -1 when the program ended by a signal
  std::string output;    // standard output, when asked for
};

class IProcessRunner {
 public:
  virtual ~IProcessRunner() = default;
  // Starts the program and waits, without time limit, for it to end.
  virtual ProcessOutcome Run(const ProcessRequest& request) = 0;
};

class PosixProcessRunner : public IProcessRunner {
 public:
  ProcessOutcome Run(const ProcessRequest& request) override;
};

}  // namespace qbx
