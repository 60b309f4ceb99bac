// The reader thread of one open rig port. It reads the port, assembles the family's frames
// and posts each whole frame to the GUI thread; after more than 300 empty reads in a row it
// posts one idle notice. A port whose reads keep failing (the device was unplugged, the far
// end of a terminal closed) gets one lost notice, and the reader ends. It touches no rig or view state: the flags and texts belong to the
// GUI thread, which applies what is posted. A writer's reset and a Yaesu binary request's
// expected reply reach the reader through one atomic request word, read before each byte.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "platform/SerialPort.h"
#include "platform/WindowServices.h"
#include "rig/FrameAssemblers.h"

namespace qbx {

// What the reader posts (window kRigLinkWindow): wParam = session << 16 | request kind << 8 |
// port rig (the kind of the outstanding Yaesu binary old request), lParam = the number of
// writes the reader had seen, payload = the frame.
constexpr int kRigLinkWindow = 0x5247;
constexpr unsigned kRigFrameMessage = WM_USER + 1;
constexpr unsigned kRigIdleMessage = WM_USER + 2;
constexpr unsigned kRigPortLostMessage = WM_USER + 3;
constexpr int kRigIdleReads = 300;
// Failed reads in a row that make a port lost (each failure waits about 1 ms).
constexpr int kRigLostReads = 50;

class RigReader {
 public:
  RigReader(ISerialPort& port, RigFamily family, IMessageQueue& queue, int portRig, int session);
  ~RigReader();
  RigReader(const RigReader&) = delete;
  RigReader& operator=(const RigReader&) = delete;

  void Start();
  // Ends the thread and waits for it; the port may be closed afterwards.
  void Stop();
  bool Running() const { return thread_.joinable(); }

  // The writers' side (GUI thread), published before the bytes are written: reset a frame
  // that was handed over (unless resetReader is false), and (Yaesu binary) the reply now
  // expected. Returns the write count.
  std::uint32_t AnnounceWrite(bool setExpected, int expectedLength, int requestKind, bool resetReader = true);
  // A restart: back to hunting whatever the state, nothing expected.
  void RequestRestart();
  std::uint32_t Writes() const { return writes_; }

 private:
  void Run();
  void ApplyRequest(std::uint64_t word);
  void Post(unsigned message, std::string payload);

  ISerialPort& port_;
  std::unique_ptr<RigFrameAssembler> assembler_;
  RigFamily family_;
  IMessageQueue& queue_;
  int portRig_;
  int session_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> restart_{false};
  // bits 0-31 write count, 32-47 expected length, 48-55 request kind, 56 expected length set
  std::atomic<std::uint64_t> request_{0};
  std::uint32_t writes_ = 0;  // GUI thread's copy
  std::uint32_t seenWrites_ = 0;  // reader thread's
};

}  // namespace qbx
