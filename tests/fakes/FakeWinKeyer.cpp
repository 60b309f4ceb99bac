/*
 * A reader thread polls the master end of a pseudo-terminal, logs each chunk and feeds it byte by
 * byte to Take, which cuts the stream into commands and gathers the replies. A chunk's replies go
 * back in one Send, after the lock is released. The log, the joined bytes and the command list
 * share one mutex with the test's accessors, while the answer settings are atomics that a test can
 * change as the thread runs.
 */
#include "fakes/FakeWinKeyer.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace qbx::test {
namespace {

// The length of a command from its first bytes (0 while more are needed to tell).
std::size_t CommandLength(const std::string& c) {
  // Needs at least one byte; Take appends before it asks. The unsigned cast keeps a byte such as
  // 0xC0 above 0x20, so it counts as one byte of text and not as a negative value.
  const auto first = static_cast<std::uint8_t>(c[0]);
  switch (first) {
    case 0x00:  // admin: 00 sub, the echo test with its byte
      if (c.size() < 2) return 0;
      return c[1] == 0x04 ? 3 : 2;
    case 0x04: return 3;
    case 0x05: return 4;
    case 0x0F: return 16;
    case 0x1B: return 3;
    case 0x07: case 0x08: case 0x0A: case 0x13: case 0x15: case 0x1E: case 0x1F: return 1;
    default: return first < 0x20 ? 2 : 1;  // the other commands take one byte; text is one
  }
}

}  // namespace

FakeWinKeyer::FakeWinKeyer() {
  char name[256] = {};
  if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
    master_ = slave_ = -1;
    return;
  }
  path_ = name;
  // Raw mode stops the terminal from echoing, translating or holding bytes until a newline, so
  // binary commands pass unchanged.
  termios t{};
  ::tcgetattr(slave_, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(slave_, TCSANOW, &t);
  reader_ = std::thread([this] { ReadLoop(); });
}

FakeWinKeyer::~FakeWinKeyer() {
  // The thread is joined before the descriptors close, so it never polls a closed one; its 5 ms
  // poll time-out bounds the wait for stop_.
  stop_ = true;
  if (reader_.joinable()) reader_.join();
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
}

void FakeWinKeyer::Unplug() {
  stop_ = true;
  if (reader_.joinable()) reader_.join();
  if (master_ >= 0) ::close(master_);
  master_ = -1;
}

void FakeWinKeyer::ReadLoop() {
  char buf[256];
  while (!stop_) {
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, 5) <= 0 || !(p.revents & POLLIN)) continue;
    const ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) continue;
    std::string answer;
    {
      std::lock_guard<std::mutex> g(lock_);
      log_.push_back({std::chrono::steady_clock::now(), std::string(buf, static_cast<std::size_t>(n))});
      for (ssize_t i = 0; i < n; ++i) {
        all_.push_back(buf[i]);
        Take(static_cast<std::uint8_t>(buf[i]), answer);
      }
    }
    changed_.notify_all();
    if (!answer.empty()) Send(answer);
  }
}

void FakeWinKeyer::Take(std::uint8_t b, std::string& answer) {
  partial_.push_back(static_cast<char>(b));
  const std::size_t length = CommandLength(partial_);
  // An unfinished command stays in partial_ across reads: 0x02 alone has length 2 and waits, and a
  // following 0x18 completes it even if it comes in a later chunk.
  if (length == 0 || partial_.size() < length) return;
  const std::string c = partial_;
  partial_.clear();
  commands_.push_back(c);
  if (c.size() == 3 && c[0] == 0x00 && c[1] == 0x04) {
    if (answering_) answer.push_back(static_cast<char>(echoAnswer_ >= 0 ? echoAnswer_.load() : c[2]));
  } else if (c.size() == 2 && c[0] == 0x00 && c[1] == 0x02) {
    if (answering_) answer.push_back(static_cast<char>(version_.load()));
  } else if (c.size() == 1 && b == 0x15) {
    if (answerStatus_) answer.push_back(static_cast<char>(busy_ ? 0xC4 : 0xC0));
  } else if (c.size() == 1 && b >= 0x20 && b <= 0x7E) {
    answer.push_back(static_cast<char>(b));  // serial echo
  }
}

void FakeWinKeyer::Send(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

std::vector<FakeWinKeyer::Received> FakeWinKeyer::Log() const {
  std::lock_guard<std::mutex> g(lock_);
  return log_;
}

std::string FakeWinKeyer::AllReceived() const {
  std::lock_guard<std::mutex> g(lock_);
  return all_;
}

std::vector<std::string> FakeWinKeyer::Commands() const {
  std::lock_guard<std::mutex> g(lock_);
  return commands_;
}

std::string FakeWinKeyer::CommandBytes() const {
  std::lock_guard<std::mutex> g(lock_);
  std::string out;
  for (const std::string& c : commands_) {
    // Drops 0x13 only as a whole command; as a parameter, as in 0x02 0x13, it stays.
    if (c != "\x13") out += c;
  }
  return out;
}

void FakeWinKeyer::ClearReceived() {
  std::lock_guard<std::mutex> g(lock_);
  log_.clear();
  all_.clear();
  commands_.clear();
}

bool FakeWinKeyer::WaitFor(const std::string& bytes, int timeoutMs) {
  std::unique_lock<std::mutex> g(lock_);
  // Searches everything since the last ClearReceived, so bytes that came before the call count
  // too.
  return changed_.wait_for(g, std::chrono::milliseconds(timeoutMs),
                           [&] { return all_.find(bytes) != std::string::npos; });
}

}  // namespace qbx::test
