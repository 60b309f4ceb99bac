/*
 * Starts a program with posix_spawn, gathers its standard output if asked, and blocks until it
 * ends. The argument and environment strings are copied into local vectors first, because the
 * spawn call takes arrays of pointers into them. Output is read to its end before waitpid, since a
 * child blocked on a full pipe would never exit.
 */
#include "platform/ProcessRunner.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qbx {
namespace {

// An entry without '=' counts as a name in full.
std::string EnvName(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// Inherited entries whose name appears in extra are left out, then extra is appended. With
// "LANG=C" in extra, an inherited "LANG=ja_JP" is dropped.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    const std::string entry(*e);
    bool replaced = false;
    for (const std::string& x : extra) replaced = replaced || EnvName(x) == EnvName(entry);
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

}  // namespace

ProcessOutcome PosixProcessRunner::Run(const ProcessRequest& request) {
  ProcessOutcome outcome;
  std::vector<std::string> argStore;
  argStore.push_back(request.program);
  argStore.insert(argStore.end(), request.arguments.begin(), request.arguments.end());
  std::vector<char*> argv;
  // These pointers reach into argStore, which must not grow or change until the spawn is done.
  for (std::string& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStore = MergedEnvironment(request.environment);
  std::vector<char*> envp;
  for (std::string& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  int pipeFds[2] = {-1, -1};
  // Close-on-exec keeps the pipe's own descriptors out of the new program; the duplicate made on
  // standard output stays open there.
  if (request.captureOutput && ::pipe2(pipeFds, O_CLOEXEC) != 0) return outcome;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (request.captureOutput) {
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

  pid_t pid = 0;
  const int error = ::posix_spawn(&pid, request.program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held a write end, the read loop below would never see the end of the output.
  if (request.captureOutput) ::close(pipeFds[1]);
  if (error != 0) {
    if (request.captureOutput) ::close(pipeFds[0]);
    return outcome;
  }
  outcome.started = true;
  if (request.captureOutput) {
    char chunk[4096];
    for (;;) {
      const ssize_t n = ::read(pipeFds[0], chunk, sizeof chunk);
      if (n > 0) outcome.output.append(chunk, static_cast<std::size_t>(n));
      else if (n == 0 || errno != EINTR) break;
    }
    ::close(pipeFds[0]);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return outcome;
  }
  // A normal exit with code 3 gives 3; an end by signal gives -1 with started still true.
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

}  // namespace qbx
