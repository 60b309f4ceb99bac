// A real fldigi for one test: started on its own virtual X display (Xvfb picks a free one),
// with a private configuration folder whose settings name a call (so fldigi skips its
// first-run wizard) and its XML-RPC server on a free port of 127.0.0.1; ready once it answers
// fldigi.version. The test asks it with Call (waits on the test thread: only for tests). Ended,
// with its display, when the peer goes. Each test has its own, so tests may run in parallel.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "digital/XmlRpc.h"
#include "support/FreeTcpPort.h"
#include "support/Loopback.h"
#include "support/TempFolder.h"

namespace qbx::test {

class FldigiPeer {
 public:
  FldigiPeer() { Launch(); }
  ~FldigiPeer() {
    End(fldigi_);
    End(xvfb_);
  }
  FldigiPeer(const FldigiPeer&) = delete;
  FldigiPeer& operator=(const FldigiPeer&) = delete;

  bool Ok() const { return ok_; }
  // Why it is not running (fldigi or Xvfb missing, no answer).
  const std::string& Why() const { return why_; }
  int Port() const { return port_; }
  // fldigi's programs are installed (the test may skip without them outside CI).
  static bool Installed() { return OnPath("fldigi") && OnPath("Xvfb"); }

  // One method call and its reply (a malformed reply with the reason when the call failed).
  XmlRpcReply Call(const std::string& method, const std::vector<XmlRpcValue>& params = {}, int timeoutMs = 5000) const {
    XmlRpcReply failed;
    const int fd = ConnectLoopbackTcp(port_);
    if (fd < 0) {
      failed.faultText = "connect failed";
      return failed;
    }
    const std::string request = XmlRpcHttpRequest("127.0.0.1", port_, method, params);
    std::size_t sent = 0;
    while (sent < request.size()) {
      const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    HttpResponseFramer framer;
    HttpResponse response;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool done = false;
    while (!done && std::chrono::steady_clock::now() < until) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      char buf[4096];
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) {
        done = framer.Finish(response) == HttpResponseFramer::State::kResponse;
        break;
      }
      framer.Add(std::string_view(buf, static_cast<std::size_t>(n)));
      const auto s = framer.Next(response);
      if (s == HttpResponseFramer::State::kBroken) break;
      done = s == HttpResponseFramer::State::kResponse;
    }
    ::close(fd);
    if (!done) {
      failed.faultText = "no reply";
      return failed;
    }
    return DecodeXmlRpcResponse(response.body);
  }

 private:
  static bool OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t at = 0;
    while (at <= dirs.size()) {
      const std::size_t end = std::min(dirs.find(':', at), dirs.size());
      const std::string file = dirs.substr(at, end - at) + "/" + name;
      if (::access(file.c_str(), X_OK) == 0) return true;
      at = end + 1;
    }
    return false;
  }
  static pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int keepFd = -1) {
    std::vector<char*> args;
    for (const auto& s : argv) args.push_back(const_cast<char*>(s.c_str()));
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setpgid(0, 0);
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, 0);
      ::dup2(null, 1);
      ::dup2(null, 2);
      for (const auto& e : env) ::putenv(const_cast<char*>(e.c_str()));
      if (keepFd >= 0) ::fcntl(keepFd, F_SETFD, 0);
      ::execvp(args[0], args.data());
      ::_exit(127);
    }
    return pid;
  }
  static void End(pid_t& pid) {
    if (pid <= 0) return;
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
  }

  void Launch() {
    if (!Installed()) {
      why_ = "fldigi or Xvfb is not installed";
      return;
    }
    // Xvfb chooses a free display and writes its number into the pipe.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
    xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-nolisten", "tcp", "-screen", "0", "1024x768x24"},
                  {}, pipeFds[1]);
    ::close(pipeFds[1]);
    std::string display;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until && display.find('\n') == std::string::npos) {
      pollfd p{pipeFds[0], POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char buf[32];
      const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
      if (n <= 0) break;
      display.append(buf, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    if (display.find('\n') == std::string::npos) {
      why_ = "Xvfb gave no display";
      return;
    }
    display.resize(display.find('\n'));
    config_.Write("fldigi_def.xml", "<FLDIGI_DEFS>\n<MYCALL>JA1ZZZ</MYCALL>\n</FLDIGI_DEFS>\n");
    // A port seen free a moment ago; another fldigi may take it first, then start again.
    for (int attempt = 0; attempt < 3 && !ok_; ++attempt) {
      port_ = FreeTcpPort();
      displayEnv_ = "DISPLAY=:" + display;
      homeEnv_ = "HOME=" + config_.path();
      fldigi_ = Spawn({"fldigi", "--config-dir", config_.path() + "/", "--xmlrpc-server-address", "127.0.0.1",
                       "--xmlrpc-server-port", std::to_string(port_)},
                      {displayEnv_, homeEnv_});
      const auto ready = std::chrono::steady_clock::now() + std::chrono::seconds(40);
      while (std::chrono::steady_clock::now() < ready) {
        if (::waitpid(fldigi_, nullptr, WNOHANG) == fldigi_) {
          fldigi_ = -1;
          break;
        }
        if (Call("fldigi.version", {}, 1000).ok()) {
          ok_ = true;
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
      if (!ok_) End(fldigi_);
    }
    if (!ok_) why_ = "fldigi did not answer on its XML-RPC port";
  }

  TempFolder config_;
  pid_t xvfb_ = -1;
  pid_t fldigi_ = -1;
  int port_ = 0;
  bool ok_ = false;
  std::string why_;
  std::string displayEnv_, homeEnv_;
};

}  // namespace qbx::test
