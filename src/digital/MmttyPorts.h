// The two channels to the MMTTY engine program: its message link (a code and a value each
// way) and the block of memory both sides map, where the engine leaves its title and the
// length of its transmit queue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qbx {

// The engine's window handle before it has announced one (the broadcast handle).
constexpr std::uint32_t kMmttyNoWindow = 0xFFFF;

// Messages to the engine. Messages from the engine reach MmttyLink::OnMmttyMessage on the
// GUI thread (the transport's owner delivers them).
class IMmttyTransport {
 public:
  virtual ~IMmttyTransport() = default;
  // Our own window handle, handed to the engine with command 0.
  virtual std::uint32_t OwnWindow() const = 0;
  // Posts code and value to the engine's window; false when it could not be posted.
  virtual bool Post(std::uint32_t window, int code, std::int32_t value) = 0;
  // Asks the engine's window to close (does not wait).
  virtual void RequestClose(std::uint32_t window) { (void)window; }
};

// The shared block ("MMTTY", kMmttySharedBytes bytes).
class IMmttySharedView {
 public:
  virtual ~IMmttySharedView() = default;
  // Creates and maps the block; false when it could not be.
  virtual bool Create(std::size_t bytes) = 0;
  // The mapped bytes; null while none is mapped.
  virtual std::uint8_t* Data() = 0;
  virtual void Release() = 0;
  // Why the last Create failed (empty: no reason known).
  virtual std::string LastError() const { return {}; }
};

// A block in our own memory (tests, and an engine in this process).
class MemorySharedView : public IMmttySharedView {
 public:
  bool Create(std::size_t bytes) override {
    if (failCreate) return false;
    bytes_.assign(bytes, 0xCC);  // the link must clear it
    mapped_ = true;
    return true;
  }
  std::uint8_t* Data() override { return mapped_ ? bytes_.data() : nullptr; }
  void Release() override { mapped_ = false; }
  std::string LastError() const override { return failCreate ? failReason : std::string(); }

  bool failCreate = false;
  std::string failReason;

 private:
  std::vector<std::uint8_t> bytes_;
  bool mapped_ = false;
};

}  // namespace qbx

namespace qbx {

// A transport with no engine behind it (no bridge to the engine program exists on this
// system): nothing reaches an engine, so every post fails.
class UnreachableMmttyTransport : public IMmttyTransport {
 public:
  std::uint32_t OwnWindow() const override { return 1; }
  bool Post(std::uint32_t, int, std::int32_t) override { return false; }
};

}  // namespace qbx
