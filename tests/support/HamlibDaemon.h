// Hamlib's daemons (rigctld, rotctld) run for a test with their dummy model (-m 1) on a free
// port of 127.0.0.1, and stopped when the object goes. Ask() talks to the daemon over a socket
// of the test's own, in the extended form ("+f", "+p"), and returns the reply's lines up to
// "RPRT n". A daemon that is not installed skips the test, except under CI (CI=true), where it
// fails: QBX_START_HAMLIB_DAEMON.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/FreeTcpPort.h"
#include "support/Loopback.h"

namespace qbx::test {

class HamlibDaemon {
 public:
  // Starts `program` (rigctld or rotctld) on `port` (0: a free one); null with `why` when it
  // cannot be started or does not listen within five seconds.
  static std::unique_ptr<HamlibDaemon> Start(const std::string& program, std::string& why, int port = 0) {
    if (!OnPath(program)) {
      why = program + " is not installed";
      return nullptr;
    }
    if (port != 0) return StartOn(program, why, port);
    // A free port can be taken by another test's daemon between the look and the daemon's
    // bind: the daemon then exits, and a new port is tried.
    for (int attempt = 0; attempt < 5; ++attempt) {
      if (auto d = StartOn(program, why, FreeTcpPort())) return d;
    }
    return nullptr;
  }

  static std::unique_ptr<HamlibDaemon> StartOn(const std::string& program, std::string& why, int port) {
    if (port <= 0) {
      why = "no free port";
      return nullptr;
    }
    const pid_t pid = fork();
    if (pid < 0) {
      why = "fork failed";
      return nullptr;
    }
    if (pid == 0) {
      const std::string p = std::to_string(port);
      ::execlp(program.c_str(), program.c_str(), "-m", "1", "-T", "127.0.0.1", "-t", p.c_str(),
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    std::unique_ptr<HamlibDaemon> d(new HamlibDaemon(pid, port));
    // The daemon listens shortly after it starts: connect attempts, bounded in count.
    for (int i = 0; i < 250; ++i) {
      const int fd = d->ConnectSocket();
      if (fd >= 0) {
        ::close(fd);
        // Someone listens there; the daemon is ours only if it is still running once its
        // bind has had time to fail.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (d->Exited()) {
          why = program + " could not listen on port " + std::to_string(port);
          return nullptr;
        }
        return d;
      }
      if (d->Exited()) {
        why = program + " exited at start on port " + std::to_string(port);
        return nullptr;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    why = program + " did not listen on port " + std::to_string(port);
    return nullptr;
  }

  ~HamlibDaemon() { Stop(); }
  HamlibDaemon(const HamlibDaemon&) = delete;
  HamlibDaemon& operator=(const HamlibDaemon&) = delete;

  int Port() const { return port_; }

  // The dummy rotator's azimuth in whole degrees (-1 when unreadable). The dummy moves by the
  // time since it was last read, rounded to a hundredth of a degree, so a test that reads it
  // every millisecond would hold it still: it is read at most every 250 ms, else the last
  // reading is returned.
  int Azimuth() {
    const auto now = std::chrono::steady_clock::now();
    if (azimuth_ < 0 || now - azimuthAt_ >= std::chrono::milliseconds(250)) {
      azimuthAt_ = now;
      const std::string v = Value(Ask("+p"), "Azimuth");
      azimuth_ = v.empty() ? -1 : static_cast<int>(std::stod(v) + 0.5);
    }
    return azimuth_;
  }

  // Ends the daemon (the program sees its connection go).
  // True when the daemon has ended (it is then reaped).
  bool Exited() {
    if (pid_ <= 0) return true;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    pid_ = -1;
    return true;
  }

  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  // One command (without its line end) on a connection of its own; the reply's lines up to
  // and including "RPRT n" (empty when no reply came within two seconds, three times).
  std::vector<std::string> Ask(const std::string& command) const {
    for (int attempt = 0; attempt < 3; ++attempt) {
      std::vector<std::string> lines = AskOnce(command);
      // The daemon now and then leaves one client's set unanswered while another client
      // (the program) polls it; the same command again is answered.
      if (!lines.empty()) return lines;
    }
    return {};
  }

 private:
  std::vector<std::string> AskOnce(const std::string& command) const {
    std::vector<std::string> lines;
    const int fd = ConnectSocket();
    if (fd < 0) return lines;
    const std::string out = command + "\n";
    if (::send(fd, out.data(), out.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(out.size())) {
      ::close(fd);
      return lines;
    }
    timeval tv{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string line;
    char c = 0;
    while (::recv(fd, &c, 1, 0) == 1) {
      if (c != '\n') {
        line += c;
        continue;
      }
      lines.push_back(line);
      if (line.rfind("RPRT", 0) == 0) break;
      line.clear();
    }
    ::close(fd);
    return lines;
  }

 public:
  // The value of "Key: value" in a reply ("" when absent).
  static std::string Value(const std::vector<std::string>& lines, const std::string& key) {
    for (const std::string& l : lines) {
      if (l.rfind(key + ":", 0) == 0) {
        std::string v = l.substr(key.size() + 1);
        while (!v.empty() && v.front() == ' ') v.erase(0, 1);
        return v;
      }
    }
    return {};
  }

 private:
  HamlibDaemon(pid_t pid, int port) : pid_(pid), port_(port) {}

  static bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string all = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= all.size()) {
      const std::size_t end = all.find(':', start);
      const std::string dir = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return false;
  }


  int ConnectSocket() const { return ConnectLoopbackTcp(port_); }

  pid_t pid_;
  int port_;
  int azimuth_ = -1;
  std::chrono::steady_clock::time_point azimuthAt_{};
};

inline bool UnderCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

}  // namespace qbx::test

// Starts the daemon into `var` (a std::unique_ptr<HamlibDaemon>); a daemon that is missing
// fails the test under CI and skips it elsewhere.
#define QBX_START_HAMLIB_DAEMON(var, program)                                         \
  std::string var##Why;                                                               \
  auto var = ::qbx::test::HamlibDaemon::Start(program, var##Why);                     \
  if (!var) {                                                                         \
    if (::qbx::test::UnderCi()) FAIL() << var##Why;                                   \
    GTEST_SKIP() << var##Why;                                                         \
  }
