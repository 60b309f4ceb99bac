// An MMTTY engine in the test's process: it records what the link posts, keeps a transmit
// queue whose length it writes into the shared block, echoes transmitted characters back as
// received ones and reports its transmit state. Its messages to the link wait in `outbox`
// until Deliver() hands them over (as a real engine's messages arrive later, on the GUI
// thread).
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "digital/MmttyLink.h"
#include "digital/MmttyPorts.h"

namespace qbx {

class FakeMmttyEngine : public IMmttyTransport {
 public:
  struct Posted {
    std::uint32_t window;
    int code;
    std::int32_t value;
    std::thread::id thread;
  };
  explicit FakeMmttyEngine(MemorySharedView& shared) : shared_(shared) {}

  std::uint32_t OwnWindow() const override { return kOwnWindow; }
  bool Post(std::uint32_t window, int code, std::int32_t value) override {
    posted.push_back({window, code, value, std::this_thread::get_id()});
    if (window != kEngineWindow) return true;
    if (code == kMmttyCmdTx) {
      if (value == 2 && !transmitting) {
        transmitting = true;
        outbox.push_back({kMmttyTxState, 1});
      } else if (value == 0) {
        endAfterQueue = true;
        if (queue.empty()) EndTransmission();
      }
    } else if (code == kMmttyCmdChar) {
      queue.push_back(static_cast<char>(value));
      WriteCount();
    }
    return true;
  }
  void RequestClose(std::uint32_t window) override { closeRequests.push_back(window); }

  // The engine starts: announces its window, and with `ready` its readiness with the title.
  void Announce(bool ready = true, const std::string& title = "Ver1.68") {
    outbox.push_back({kMmttyAnnounce, static_cast<std::int32_t>(kEngineWindow)});
    if (!ready) return;
    if (std::uint8_t* data = shared_.Data()) std::memcpy(data + kMmttyTitleOffset, title.c_str(), title.size() + 1);
    outbox.push_back({kMmttyReady, 0});
  }
  // Sends `n` characters of the queue (echoing them as received); the transmission ends when
  // the queue is empty and the link has switched back to receive or the text ended in '\'.
  void Drain(std::size_t n) {
    while (n-- > 0 && !queue.empty()) {
      const char c = queue.front();
      queue.pop_front();
      if (c == '\\') {
        endAfterQueue = true;
        continue;
      }
      outbox.push_back({kMmttyRxChar, static_cast<std::uint8_t>(c)});
    }
    WriteCount();
    if (queue.empty() && endAfterQueue) EndTransmission();
  }
  // Sets the queue count the link reads (without characters behind it).
  void SetCount(std::int32_t count) {
    forcedCount = count;
    WriteCount();
  }
  // Hands the waiting messages to the link; returns their count.
  int Deliver(MmttyLink& link) {
    int n = 0;
    while (!outbox.empty()) {
      auto [code, value] = outbox.front();
      outbox.pop_front();
      link.OnMmttyMessage(code, value);
      ++n;
    }
    return n;
  }
  std::vector<Posted> CharsAndTx() const {
    std::vector<Posted> out;
    for (const Posted& p : posted)
      if (p.code == kMmttyCmdTx || p.code == kMmttyCmdChar) out.push_back(p);
    return out;
  }
  std::string CharsPosted() const {
    std::string out;
    for (const Posted& p : posted)
      if (p.code == kMmttyCmdChar) out += static_cast<char>(p.value);
    return out;
  }

  static constexpr std::uint32_t kOwnWindow = 0x1234;
  static constexpr std::uint32_t kEngineWindow = 0x5678;
  std::vector<Posted> posted;
  std::vector<std::uint32_t> closeRequests;
  std::deque<std::pair<int, std::int32_t>> outbox;
  std::deque<char> queue;
  bool transmitting = false;
  bool endAfterQueue = false;
  std::int32_t forcedCount = -1;

 private:
  void EndTransmission() {
    transmitting = false;
    endAfterQueue = false;
    outbox.push_back({kMmttyTxState, 0});
  }
  void WriteCount() {
    std::uint8_t* data = shared_.Data();
    if (!data) return;
    const std::int32_t count = forcedCount >= 0 ? forcedCount : static_cast<std::int32_t>(queue.size());
    std::memcpy(data + kMmttyQueueOffset, &count, sizeof count);
  }
  MemorySharedView& shared_;
};

}  // namespace qbx
