/*
 * Plays a serial radio on a pseudo-terminal: the slave side is the port, and a background thread
 * reads what arrives at the master side. Received bytes are collected under lock_ and compared
 * with the scripted requests, and matching replies are written back. Tests script replies first,
 * then wait for text or inspect what was received. A second thread can send bytes unasked at an
 * interval.
 */
#include "fakes/FakeRadio.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace qbx::test {

FakeRadio::FakeRadio() {
  char name[256] = {};
  // On failure both descriptors stay -1 and no reader starts, which the destructor allows for.
  if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
    master_ = slave_ = -1;
    return;
  }
  path_ = name;
  // Raw mode stops the terminal layer from echoing bytes, holding input until a newline or
  // translating carriage returns.
  termios t{};
  ::tcgetattr(slave_, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(slave_, TCSANOW, &t);
  reader_ = std::thread([this] { ReadLoop(); });
}

FakeRadio::~FakeRadio() {
  // Both threads use master_, so they are joined before the descriptors are closed.
  StopStreaming();
  stop_ = true;
  if (reader_.joinable()) reader_.join();
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
}

void FakeRadio::ReadLoop() {
  char buf[256];
  while (!stop_) {
    pollfd p{master_, POLLIN, 0};
    // The 5 ms limit lets the loop notice stop_; a plain read could block for good and hang the
    // destructor's join.
    if (::poll(&p, 1, 5) <= 0 || !(p.revents & POLLIN)) continue;
    const ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) continue;
    std::string answer;
    {
      std::lock_guard<std::mutex> g(lock_);
      log_.push_back({std::chrono::steady_clock::now(), std::string(buf, static_cast<std::size_t>(n))});
      // Replies are matched byte by byte, so a request split over two reads still matches.
      for (ssize_t i = 0; i < n; ++i) {
        all_.push_back(buf[i]);
        // Moves come before the reply search, so a command that is also a request is answered with
        // its new reply.
        for (const auto& [command, replies] : moves_) {
          if (all_.size() >= command.size() && all_.compare(all_.size() - command.size(), command.size(), command) == 0) {
            for (const auto& moved : replies) {
              std::erase_if(replies_, [&](const auto& r) { return r.first == moved.first; });
              replies_.push_back(moved);
            }
          }
        }
        // There is no early exit: two entries for the same request both answer, in the order
        // added.
        for (const auto& [request, reply] : replies_) {
          if (all_.size() >= request.size() && all_.compare(all_.size() - request.size(), request.size(), request) == 0) {
            answer += reply;
          }
        }
      }
    }
    changed_.notify_all();
    // Sent after lock_ is released, so a blocked write can't hold up the test's own calls. Waiters
    // are woken earlier, so WaitFor may return before the reply is out.
    if (!answer.empty()) Send(answer);
  }
}

void FakeRadio::OnRequest(std::string request, std::string reply) {
  std::lock_guard<std::mutex> g(lock_);
  replies_.emplace_back(std::move(request), std::move(reply));
}

// Replaces earlier replies to this request, whereas OnRequest adds another.
void FakeRadio::SetReply(std::string request, std::string reply) {
  std::lock_guard<std::mutex> g(lock_);
  std::erase_if(replies_, [&](const auto& r) { return r.first == request; });
  replies_.emplace_back(std::move(request), std::move(reply));
}

void FakeRadio::OnCommandReplies(std::string command, std::vector<std::pair<std::string, std::string>> replies) {
  std::lock_guard<std::mutex> g(lock_);
  moves_.emplace_back(std::move(command), std::move(replies));
}

void FakeRadio::Send(const std::string& bytes) {
  std::size_t done = 0;
  // A write may take only part of the bytes, so the rest is retried; an error drops it.
  while (done < bytes.size()) {
    const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void FakeRadio::StartStreaming(std::string bytes, int intervalMs) {
  // Assigning to a std::thread that is still joinable would end the process.
  StopStreaming();
  streaming_ = true;
  streamer_ = std::thread([this, bytes = std::move(bytes), intervalMs] {
    while (streaming_) {
      Send(bytes);
      std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
    }
  });
}

void FakeRadio::StopStreaming() {
  streaming_ = false;
  if (streamer_.joinable()) streamer_.join();
}

std::vector<FakeRadio::Received> FakeRadio::Log() const {
  std::lock_guard<std::mutex> g(lock_);
  return log_;
}

std::string FakeRadio::AllReceived() const {
  std::lock_guard<std::mutex> g(lock_);
  return all_;
}

// A half-received request is forgotten too, so its remaining bytes alone won't match.
void FakeRadio::ClearReceived() {
  std::lock_guard<std::mutex> g(lock_);
  log_.clear();
  all_.clear();
}

bool FakeRadio::WaitFor(const std::string& text, int timeoutMs) {
  std::unique_lock<std::mutex> g(lock_);
  // Text received since the last clear counts, so this can return at once.
  return changed_.wait_for(g, std::chrono::milliseconds(timeoutMs),
                           [&] { return all_.find(text) != std::string::npos; });
}

int FakeRadio::Baud() const {
  // On Linux the master side reports the settings made on the slave, so this shows the speed the
  // port's user chose.
  termios t{};
  ::tcgetattr(master_, &t);
  switch (::cfgetospeed(&t)) {
    case B300: return 300;
    case B1200: return 1200;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    default: return 0;
  }
}

int FakeRadio::StopBits() const {
  termios t{};
  ::tcgetattr(master_, &t);
  return (t.c_cflag & CSTOPB) ? 2 : 1;
}

bool FakeRadio::RtsCts() const {
  termios t{};
  ::tcgetattr(master_, &t);
  return (t.c_cflag & CRTSCTS) != 0;
}

}  // namespace qbx::test
