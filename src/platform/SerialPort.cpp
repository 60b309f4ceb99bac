/*
 * Drives serial devices through termios and maps "COMn" names to device paths. The factory turns a
 * name into a number, the number into a path, and opens it; the resulting port owns both the
 * device and an eventfd. The device is non-blocking, so Read and Write do their waiting in poll,
 * and Read watches the eventfd too, which lets another thread end its wait. Configure is a
 * separate step after opening.
 */
#include "platform/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {
namespace {

// B0 marks an unsupported rate; as a real setting it would mean hang up, so Configure refuses it.
speed_t SpeedCode(int baud) {
  switch (baud) {
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: return B0;
  }
}

class TermiosPort : public ISerialPort {
 public:
  // Takes ownership of both descriptors and closes them in the destructor.
  TermiosPort(int fd, int wakeFd) : fd_(fd), wake_(wakeFd) {}
  ~TermiosPort() override {
    ::close(fd_);
    ::close(wake_);
  }

  bool Configure(const SerialSettings& s) override {
    const speed_t speed = SpeedCode(s.baud);
    if (speed == B0 || (s.stopBits != 1 && s.stopBits != 2)) return false;
    termios t{};
    if (::tcgetattr(fd_, &t) != 0) return false;
    ::cfmakeraw(&t);
    // The handshake bit is cleared here because cfmakeraw leaves it as the device had it.
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    // CLOCAL ignores the carrier line, so a device that does not raise it still works.
    t.c_cflag |= CS8 | CREAD | CLOCAL;
    if (s.stopBits == 2) t.c_cflag |= CSTOPB;
    if (s.rtsCts) t.c_cflag |= CRTSCTS;
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // With both at zero a read never waits for bytes; the time limit comes from poll alone.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    ::cfsetispeed(&t, speed);
    ::cfsetospeed(&t, speed);
    return ::tcsetattr(fd_, TCSANOW, &t) == 0;
  }

  int Read(std::span<std::uint8_t> out, int timeoutMs) override {
    if (out.empty()) return 0;
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wake_, POLLIN, 0}};
    int r;
    do {
      r = ::poll(fds, 2, timeoutMs);
    } while (r < 0 && errno == EINTR);
    if (r < 0) return -1;
    // A wake wins over data that arrived with it; those bytes stay in the driver for the next
    // Read. Reading the eventfd resets its count, so several wakes before this point end just one
    // Read.
    if (fds[1].revents & POLLIN) {
      std::uint64_t count = 0;
      (void)!::read(wake_, &count, sizeof count);
      return 0;
    }
    if (r == 0) return 0;
    if (fds[0].revents & (POLLERR | POLLNVAL)) return -1;
    // After a hang-up, bytes still waiting are delivered first; the failure is reported once no
    // input is left.
    if (!(fds[0].revents & POLLIN)) return fds[0].revents & POLLHUP ? -1 : 0;
    const ssize_t n = ::read(fd_, out.data(), out.size());
    if (n < 0) return (errno == EAGAIN || errno == EINTR) ? 0 : -1;
    return static_cast<int>(n);
  }

  // On false, some of the bytes may already have been sent.
  bool Write(std::span<const std::uint8_t> bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        if (errno == EAGAIN) {
          // The driver's queue is full (a handshake holds the line): wait about a millisecond a
          // byte, as a port with short write time-outs would, then give up.
          pollfd p{fd_, POLLOUT, 0};
          // With 10 bytes left the wait is at most 11 ms, and it starts anew whenever the driver
          // takes something.
          if (::poll(&p, 1, static_cast<int>(bytes.size() - done) + 1) <= 0) return false;
          continue;
        }
        return false;
      }
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

  // The count persists in the eventfd, so a wake sent while no Read is waiting ends the next one
  // at once.
  void WakeReader() override {
    const std::uint64_t one = 1;
    (void)!::write(wake_, &one, sizeof one);
  }

  bool SetDtr(bool on) override { return SetLine(TIOCM_DTR, on); }
  bool SetRts(bool on) override { return SetLine(TIOCM_RTS, on); }
  bool GetCts(bool& on) override { return GetLine(TIOCM_CTS, on); }
  bool GetDsr(bool& on) override { return GetLine(TIOCM_DSR, on); }
  bool SetBreak(bool on) override { return ::ioctl(fd_, on ? TIOCSBRK : TIOCCBRK) == 0; }
  bool Purge() override { return ::tcflush(fd_, TCIOFLUSH) == 0; }
  bool PurgeInput() override { return ::tcflush(fd_, TCIFLUSH) == 0; }
  // Waits until the output queue is empty, at most about as long as the queue takes to send
  // at 300 bits/s plus one second (a busy machine may be slow to take the bytes): a line held
  // by its handshake never hangs the caller.
  bool Drain() override {
    int queued = 0;
    if (::ioctl(fd_, TIOCOUTQ, &queued) != 0) return false;
    // A byte with start and stop bit is 10 bits, about 34 ms at 300 bits/s: 100 queued bytes allow
    // 1000 + 3400 = 4400 ms.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000 + queued * 34);
    while (queued > 0) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (::ioctl(fd_, TIOCOUTQ, &queued) != 0) return false;
    }
    return true;
  }
  void ClearErrors() override {}

 private:
  // Sets or clears just the given bit, so changing DTR leaves RTS alone.
  bool SetLine(int bit, bool on) { return ::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bit) == 0; }
  bool GetLine(int bit, bool& on) {
    int bits = 0;
    if (::ioctl(fd_, TIOCMGET, &bits) != 0) return false;
    // The output is written only on success; after a failure the caller's value is unchanged.
    on = (bits & bit) != 0;
    return true;
  }

  int fd_;
  int wake_;
};

bool DeviceExists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

}  // namespace

std::unique_ptr<ISerialPort> OpenTermiosPort(const std::string& devicePath) {
  // O_NONBLOCK also keeps the open itself from waiting for a carrier.
  const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // TIOCEXCL makes later opens of the device fail for ordinary users.
  if (!::isatty(fd) || ::ioctl(fd, TIOCEXCL) != 0) {
    ::close(fd);
    return nullptr;
  }
  const int wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wake < 0) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<TermiosPort>(fd, wake);
}

int ComPortNumber(std::string_view name) {
  // Allows one to five digits, so the sum below cannot overflow. "COM12" gives 12; "COM0", "COM"
  // and "com3" give 0.
  if (name.size() < 4 || name.size() > 8 || name.substr(0, 3) != "COM") return 0;
  int n = 0;
  for (char c : name.substr(3)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n >= 1 ? n : 0;
}

std::string ComPortDevice(const IniStore& ini, int number) {
  if (number < 1) return {};
  const std::string key = "COM" + std::to_string(number);
  const std::string configured = ini.GetString("SerialPorts", key);
  // The settings value is held in CP932, while the file calls need UTF-8.
  if (!configured.empty()) return Cp932ToUtf8(configured);
  return "/dev/ttyUSB" + std::to_string(number - 1);
}

std::unique_ptr<ISerialPort> TermiosPortFactory::Open(const std::string& comName) {
  const int n = ComPortNumber(comName);
  if (n < 1) return nullptr;
  return OpenTermiosPort(ComPortDevice(ini_, n));
}

// Tests for a character device without opening it, so a port that is in use is listed as well.
std::vector<std::string> TermiosPortFactory::ListSerialPortNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= kMaxComPorts; ++n) {
    if (DeviceExists(ComPortDevice(ini_, n))) names.push_back("COM" + std::to_string(n));
  }
  return names;
}

bool IsComPortPresent(ISerialPortFactory& factory, const std::string& comName) {
  const std::vector<std::string> names = factory.ListSerialPortNames();
  return std::find(names.begin(), names.end(), comName) != names.end();
}

std::vector<int> EnumComPorts(ISerialPortFactory& factory) {
  std::vector<int> numbers;
  for (const std::string& name : factory.ListSerialPortNames()) {
    const int n = ComPortNumber(name);
    if (n > 0) numbers.push_back(n);
  }
  std::sort(numbers.begin(), numbers.end());
  // unique drops only neighbours, so the sort must come first; the cut below then keeps the lowest
  // numbers.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  if (numbers.size() > static_cast<std::size_t>(kMaxComPorts)) numbers.resize(kMaxComPorts);
  return numbers;
}

}  // namespace qbx
