// A radio on the far end of a pseudo-terminal pair: the program opens the terminal's device
// (DevicePath) as its serial port; the test scripts replies to requests, sends reports,
// reads back every byte received (with a time stamp) and the line settings the program
// chose. The radio's own thread reads and answers; everything else is thread-safe.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qbx::test {

class FakeRadio {
 public:
  FakeRadio();
  ~FakeRadio();
  FakeRadio(const FakeRadio&) = delete;
  FakeRadio& operator=(const FakeRadio&) = delete;

  bool ok() const { return master_ >= 0; }
  const std::string& DevicePath() const { return path_; }

  // When the bytes received end with `request`, the radio answers `reply`.
  void OnRequest(std::string request, std::string reply);
  // The same, replacing the answers given so far to `request`.
  void SetReply(std::string request, std::string reply);
  // A radio that moves: when the bytes received end with `command`, the answers to the
  // requests given become these (as SetReply), from the next request on.
  void OnCommandReplies(std::string command, std::vector<std::pair<std::string, std::string>> replies);
  // Sends bytes now.
  void Send(const std::string& bytes);
  // Sends `bytes` again and again (about every intervalMs) until StopStreaming.
  void StartStreaming(std::string bytes, int intervalMs);
  void StopStreaming();

  struct Received {
    std::chrono::steady_clock::time_point at;
    std::string bytes;
  };
  std::vector<Received> Log() const;
  std::string AllReceived() const;
  void ClearReceived();
  // Waits (at most timeoutMs) until the bytes received contain `text`.
  bool WaitFor(const std::string& text, int timeoutMs = 10000);

  // The line settings the program set on its end.
  int Baud() const;
  int StopBits() const;
  bool RtsCts() const;

 private:
  void ReadLoop();

  int master_ = -1;
  int slave_ = -1;  // held open so the pair lives between the program's opens
  std::string path_;
  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::vector<Received> log_;
  std::string all_;
  std::vector<std::pair<std::string, std::string>> replies_;
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> moves_;
  std::atomic<bool> stop_{false};
  std::thread reader_;
  std::atomic<bool> streaming_{false};
  std::thread streamer_;
};

}  // namespace qbx::test
