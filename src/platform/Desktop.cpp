#include "platform/Desktop.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

#include "platform/Files.h"

namespace qbx {
namespace {

// The program's full path: as given when it names a folder, else searched in PATH.
std::string ResolveProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  std::string list = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    const std::string folder = list.substr(start, end - start);
    const std::string full = JoinPath(folder.empty() ? "." : folder, program);
    if (::access(full.c_str(), X_OK) == 0) return full;
    start = end + 1;
  }
  return {};
}

// Everything the child needs is prepared before fork: between fork and exec only
// async-signal-safe calls are made.
struct ExecPlan {
  std::string program;
  std::vector<std::string> storage;
  std::vector<char*> argv;
  // Our own environment with `extra` ("NAME=value") put over it; empty: our own as it is.
  std::vector<std::string> envStorage;
  std::vector<char*> envp;
  ExecPlan(const std::string& prog, const std::vector<std::string>& args,
           const std::vector<std::string>& extra = {})
      : program(ResolveProgram(prog)) {
    storage.push_back(prog);
    storage.insert(storage.end(), args.begin(), args.end());
    for (std::string& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    if (extra.empty()) return;
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** e = environ; e && *e; ++e) {
      const std::string entry(*e);
      bool replaced = false;
      for (const std::string& x : extra) replaced = replaced || nameOf(x) == nameOf(entry);
      if (!replaced) envStorage.push_back(entry);
    }
    envStorage.insert(envStorage.end(), extra.begin(), extra.end());
    for (std::string& s : envStorage) envp.push_back(s.data());
    envp.push_back(nullptr);
  }
};

[[noreturn]] void ExecOrReport(const ExecPlan& plan, int errorPipe) {
  if (plan.envp.empty()) ::execv(plan.program.c_str(), plan.argv.data());
  else ::execve(plan.program.c_str(), plan.argv.data(), plan.envp.data());
  const int err = errno;
  (void)!::write(errorPipe, &err, sizeof err);
  ::_exit(127);
}

// True when the exec succeeded: the close-on-exec pipe closes without a word.
bool ExecSucceeded(int readEnd) {
  int err = 0;
  ssize_t n;
  do n = ::read(readEnd, &err, sizeof err);
  while (n < 0 && errno == EINTR);
  ::close(readEnd);
  return n == 0;
}

}  // namespace

bool PosixProcessStarter::StartDetached(const std::string& program, const std::vector<std::string>& args) {
  const ExecPlan plan(program, args);
  if (plan.program.empty()) return false;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  const pid_t middle = ::fork();
  if (middle < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (middle == 0) {
    // The middle process starts the program and ends at once, so the program is adopted by
    // init and never becomes our zombie.
    ::close(fds[0]);
    ::setsid();
    const pid_t child = ::fork();
    if (child == 0) ExecOrReport(plan, fds[1]);
    if (child < 0) {
      const int err = errno;
      (void)!::write(fds[1], &err, sizeof err);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  const bool ok = ExecSucceeded(fds[0]);
  int status = 0;
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  return ok;
}

std::optional<ProcessId> PosixProcessStarter::Start(const std::string& program,
                                                    const std::vector<std::string>& args) {
  const ExecPlan plan(program, args, environment_);
  if (plan.program.empty()) return std::nullopt;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::close(fds[0]);
    ExecOrReport(plan, fds[1]);
  }
  ::close(fds[1]);
  if (!ExecSucceeded(fds[0])) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return std::nullopt;
  }
  return child;
}

bool PosixProcessStarter::IsRunning(ProcessId id) {
  if (id <= 0) return false;
  int status = 0;
  const pid_t r = ::waitpid(id, &status, WNOHANG);
  return r == 0;
}

void PosixProcessStarter::RequestEnd(ProcessId id) {
  if (id > 0 && IsRunning(id)) ::kill(id, SIGTERM);
}

}  // namespace qbx
