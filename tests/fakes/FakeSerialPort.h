// A serial port in memory for what a pseudo-terminal cannot carry (DTR, RTS, CTS, DSR,
// break): every call lands in a line log; a port can refuse the modem-line calls like a
// device without lines. FakePortFactory hands out such ports by "COMn" name.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "platform/SerialPort.h"

namespace qbx::test {

class FakeSerialPort : public ISerialPort {
 public:
  struct Shared {
    std::mutex lock;
    std::vector<std::string> lines;  // "configure 4800 2 rtscts", "dtr 1", "write ...", "close"
    std::deque<std::uint8_t> input;  // what the port will read
    bool refuseModemLines = false;
    std::atomic<bool> gone{false};  // the device was unplugged: reads and writes fail
    bool cts = false, dsr = false;
    // A write equal to a request puts its reply into the input (a radio that answers).
    std::map<std::string, std::string> replies;
    // With a clock, each line's time in ms (the line log of keying tests).
    const IClock* clock = nullptr;
    std::vector<std::int64_t> times;
    // The thread of each line (control lines belong to the GUI thread).
    std::vector<std::thread::id> threads;
    void Note(std::string line) {
      std::lock_guard<std::mutex> g(lock);
      lines.push_back(std::move(line));
      times.push_back(clock ? clock->NowMs() : 0);
      threads.push_back(std::this_thread::get_id());
    }
  };
  explicit FakeSerialPort(std::shared_ptr<Shared> shared) : s_(std::move(shared)) {}
  ~FakeSerialPort() override { s_->Note("close"); }

  bool Configure(const SerialSettings& st) override {
    s_->Note("configure " + std::to_string(st.baud) + " " + std::to_string(st.stopBits) +
             (st.rtsCts ? " rtscts" : ""));
    return true;
  }
  // Like a port with 1 ms time-outs: an empty read takes about a millisecond.
  int Read(std::span<std::uint8_t> out, int timeoutMs) override {
    if (s_->gone) return -1;
    std::size_t n = 0;
    {
      std::lock_guard<std::mutex> g(s_->lock);
      while (n < out.size() && !s_->input.empty()) {
        out[n++] = s_->input.front();
        s_->input.pop_front();
      }
    }
    if (n == 0 && timeoutMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return static_cast<int>(n);
  }
  bool Write(std::span<const std::uint8_t> bytes) override {
    if (s_->gone) return false;
    const std::string written(bytes.begin(), bytes.end());
    s_->Note("write " + written);
    std::lock_guard<std::mutex> g(s_->lock);
    auto it = s_->replies.find(written);
    if (it != s_->replies.end()) s_->input.insert(s_->input.end(), it->second.begin(), it->second.end());
    return true;
  }
  void WakeReader() override {}
  bool SetDtr(bool on) override { return Line("dtr", on); }
  bool SetRts(bool on) override { return Line("rts", on); }
  bool GetCts(bool& on) override { return Get("cts", s_->cts, on); }
  bool GetDsr(bool& on) override { return Get("dsr", s_->dsr, on); }
  bool SetBreak(bool on) override { return Line("break", on); }
  bool Purge() override { s_->Note("purge"); return true; }
  bool PurgeInput() override { s_->Note("purge input"); return true; }
  bool Drain() override { s_->Note("drain"); return true; }
  void ClearErrors() override {}

 private:
  bool Line(const char* name, bool on) {
    if (s_->refuseModemLines) {
      s_->Note(std::string(name) + " refused");
      return false;
    }
    s_->Note(std::string(name) + (on ? " 1" : " 0"));
    return true;
  }
  bool Get(const char* name, bool value, bool& on) {
    if (s_->refuseModemLines) {
      s_->Note(std::string(name) + " refused");
      return false;
    }
    on = value;
    return true;
  }
  std::shared_ptr<Shared> s_;
};

class FakePortFactory : public ISerialPortFactory {
 public:
  // A port that exists; its log and input stay reachable through the returned object.
  std::shared_ptr<FakeSerialPort::Shared> Add(const std::string& name) {
    auto shared = std::make_shared<FakeSerialPort::Shared>();
    ports_[name] = shared;
    return shared;
  }
  std::unique_ptr<ISerialPort> Open(const std::string& name) override {
    opened.push_back(name);
    auto it = ports_.find(name);
    if (it == ports_.end()) return nullptr;
    return std::make_unique<FakeSerialPort>(it->second);
  }
  std::vector<std::string> ListSerialPortNames() override {
    std::vector<std::string> names;
    for (const auto& [name, port] : ports_) names.push_back(name);
    return names;
  }
  std::vector<std::string> opened;

 private:
  std::map<std::string, std::shared_ptr<FakeSerialPort::Shared>> ports_;
};

}  // namespace qbx::test
