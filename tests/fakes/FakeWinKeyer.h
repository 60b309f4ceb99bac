// A WinKeyer on the far end of a pseudo-terminal pair: the program opens DevicePath as its
// serial port. The keyer splits what it receives into commands by their lengths, answers the
// echo test, the host open (with its version byte) and the status request (C0 idle, C4 busy),
// echoes text back, and lets the test send any byte (break-in C6, pushbuttons, the speed
// knob). Every byte received is kept with a time stamp. Thread-safe.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qbx::test {

class FakeWinKeyer {
 public:
  FakeWinKeyer();
  ~FakeWinKeyer();
  FakeWinKeyer(const FakeWinKeyer&) = delete;
  FakeWinKeyer& operator=(const FakeWinKeyer&) = delete;

  bool ok() const { return master_ >= 0; }
  const std::string& DevicePath() const { return path_; }

  // The version byte of the host open (23 by default).
  void SetVersion(std::uint8_t v) { version_ = v; }
  // false: the echo test (and the host open) go unanswered.
  void SetAnswering(bool on) { answering_ = on; }
  // The echo test's answer instead of the byte sent (a device that is no WinKeyer).
  void SetEchoAnswer(int byte) { echoAnswer_ = byte; }
  // Busy: the status request is answered C4, else C0; false: it goes unanswered.
  void SetBusy(bool busy) { busy_ = busy; }
  void SetAnswerStatus(bool on) { answerStatus_ = on; }
  // Sends bytes now.
  void Send(const std::string& bytes);
  // The keyer is unplugged: its end of the terminal closes (the program's reads fail).
  void Unplug();

  struct Received {
    std::chrono::steady_clock::time_point at;
    std::string bytes;
  };
  std::vector<Received> Log() const;
  std::string AllReceived() const;
  // The commands received, each with its parameters ("\x02\x18", "T", "\x1B" "AR").
  std::vector<std::string> Commands() const;
  // The commands after the handshake joined, without the lone null commands the link writes
  // while it waits.
  std::string CommandBytes() const;
  void ClearReceived();
  // Waits (at most timeoutMs) until the bytes received contain `bytes`.
  bool WaitFor(const std::string& bytes, int timeoutMs = 10000);

 private:
  void ReadLoop();
  void Take(std::uint8_t b, std::string& answer);

  int master_ = -1;
  int slave_ = -1;  // held open so the pair lives between the program's opens
  std::string path_;
  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::vector<Received> log_;
  std::string all_;
  std::vector<std::string> commands_;
  std::string partial_;  // the command being received
  std::atomic<std::uint8_t> version_{23};
  std::atomic<bool> answering_{true};
  std::atomic<int> echoAnswer_{-1};
  std::atomic<bool> busy_{false};
  std::atomic<bool> answerStatus_{true};
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

}  // namespace qbx::test
