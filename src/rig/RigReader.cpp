/*
 * Turns the bytes of a serial port into posted messages on a background thread. AnnounceWrite
 * packs a write count and its flags into one atomic word; Run compares that count with the last
 * one it saw and calls ApplyRequest when they differ. Post stamps each message with the count
 * seen, so the receiver can relate a frame to the writes before it. The port and the queue are
 * held by reference and must outlive the thread.
 */
#include "rig/RigReader.h"

#include <array>
#include <chrono>

namespace qbx {
namespace {
constexpr std::uint64_t kExpectSet = 1ull << 56;
constexpr std::uint64_t kKeepReader = 1ull << 57;
}

RigReader::RigReader(ISerialPort& port, RigFamily family, IMessageQueue& queue, int portRig, int session)
    : port_(port), assembler_(MakeFrameAssembler(family)), family_(family), queue_(queue),
      portRig_(portRig), session_(session) {}

RigReader::~RigReader() { Stop(); }

void RigReader::Start() {
  if (thread_.joinable() || !assembler_) return;
  stop_ = false;
  thread_ = std::thread([this] { Run(); });
}

void RigReader::Stop() {
  if (!thread_.joinable()) return;
  // The flag is set before the wake-up: a reader woken first could find it still clear and go back
  // into a read.
  stop_ = true;
  port_.WakeReader();
  thread_.join();
}

std::uint32_t RigReader::AnnounceWrite(bool setExpected, int expectedLength, int requestKind, bool resetReader) {
  ++writes_;
  std::uint64_t word = writes_;
  if (!resetReader) word |= kKeepReader;
  if (setExpected) {
    // A negative length counts as 0. Write 7 with length 5, kind 3 and a reset gives the word
    // 0x0103000500000007.
    const std::uint64_t length = static_cast<std::uint64_t>(expectedLength < 0 ? 0 : expectedLength) & 0xFFFF;
    word |= (length << 32) | (static_cast<std::uint64_t>(requestKind & 0xFF) << 48) | kExpectSet;
  }
  request_.store(word, std::memory_order_release);
  return writes_;
}

void RigReader::RequestRestart() { restart_.store(true, std::memory_order_release); }

void RigReader::ApplyRequest(std::uint64_t word) {
  seenWrites_ = static_cast<std::uint32_t>(word & 0xFFFFFFFFu);
  if ((word & kKeepReader) == 0) assembler_->ResetIfHandedOver();
  // The cast below holds for these two families only; for the others an expected reply is ignored.
  if ((word & kExpectSet) != 0 && (family_ == RigFamily::kYaesuBinary || family_ == RigFamily::kYaesuBinaryOld)) {
    auto* binary = static_cast<YaesuBinaryFrameAssembler*>(assembler_.get());
    binary->SetExpectedReply(static_cast<int>((word >> 32) & 0xFFFF), static_cast<int>((word >> 48) & 0xFF));
  }
}

void RigReader::Post(unsigned message, std::string payload) {
  PostedMessage m;
  m.window = kRigLinkWindow;
  m.message = message;
  int kind = 0;
  if (family_ == RigFamily::kYaesuBinaryOld) {
    kind = static_cast<const YaesuBinaryFrameAssembler*>(assembler_.get())->RequestKind();
  }
  // Session 2, kind 1 and rig 1 give 0x20101.
  m.wParam = (static_cast<std::int64_t>(session_) << 16) | ((kind & 0xFF) << 8) | portRig_;
  m.lParam = seenWrites_;
  m.payload = std::move(payload);
  queue_.Post(std::move(m));
}

void RigReader::Run() {
  const bool binary = family_ == RigFamily::kYaesuBinary || family_ == RigFamily::kYaesuBinaryOld;
  std::array<std::uint8_t, 256> buf{};
  int idle = 0;
  int failures = 0;
  bool idlePosted = false;
  while (!stop_.load(std::memory_order_acquire)) {
    port_.ClearErrors();
    const int n = port_.Read(buf, 1);
    // The restart is handled before the request word. In the other order it would wipe the
    // expected reply of a request just applied, and that request would not be applied again
    // because its count is already seen.
    if (restart_.exchange(false, std::memory_order_acq_rel)) {
      assembler_->Reset();
      if (binary) static_cast<YaesuBinaryFrameAssembler*>(assembler_.get())->SetExpectedReply(0, 0);
    }
    const std::uint64_t word = request_.load(std::memory_order_acquire);
    if (static_cast<std::uint32_t>(word & 0xFFFFFFFFu) != seenWrites_) {
      ApplyRequest(word);
      idle = 0;
      idlePosted = false;
    }
    failures = n < 0 ? failures + 1 : 0;
    if (failures >= kRigLostReads) {
      // The device is gone: said once, and nothing more to read.
      Post(kRigPortLostMessage, {});
      return;
    }
    if (n <= 0) {
      // A failed port is polled like a quiet one, not in a tight loop.
      if (n < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // The notice goes out on empty read 301. It is not repeated until a byte arrives or a new
      // write is announced, which clears idlePosted.
      if (++idle > kRigIdleReads) {
        idle = 0;
        if (!idlePosted) Post(kRigIdleMessage, {});
        idlePosted = true;
      }
      continue;
    }
    for (int i = 0; i < n; ++i) {
      // The word is checked again for each byte because a write may be announced while a block is
      // being fed; the bytes after it must meet the new state.
      const std::uint64_t w = request_.load(std::memory_order_acquire);
      if (static_cast<std::uint32_t>(w & 0xFFFFFFFFu) != seenWrites_) ApplyRequest(w);
      idle = 0;
      idlePosted = false;
      if (!assembler_->Feed(buf[static_cast<std::size_t>(i)])) continue;
      const auto frame = assembler_->Frame();
      Post(kRigFrameMessage, std::string(frame.begin(), frame.end()));
      // The binary families stay handed over until the next request resets them.
      if (!binary) assembler_->Reset();
    }
  }
}

}  // namespace qbx
