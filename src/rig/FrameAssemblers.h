// Byte-fed frame assembly of the seven serial CAT families. The rig's reader feeds every
// byte it reads; when a byte completes a frame, Feed answers true, the frame stays in
// Frame() and the assembler is "handed over": it ignores further bytes until Reset() (by the
// reader once the frame is posted, or by the next command writer). A frame that reaches
// 1024 bytes is discarded and the hunt for a start begins again. No thread, no flags.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "rig/RigModels.h"

namespace qbx {

class RigFrameAssembler {
 public:
  static constexpr int kBufferSize = 2048;
  static constexpr int kDiscardAt = 1024;  // a frame holds at most 1023 bytes

  // Reader states.
  static constexpr int kHunting = 0;
  static constexpr int kCollecting = 1;

  virtual ~RigFrameAssembler() = default;

  virtual RigFamily Family() const = 0;
  // Feeds one byte; true when it completed a frame.
  virtual bool Feed(std::uint8_t byte) = 0;
  // The state that holds a handed-over frame (3 for CI-V, 2 for the others).
  virtual int HandedOverState() const { return 2; }

  int State() const { return state_; }
  int Position() const { return position_; }
  bool HandedOver() const { return state_ == HandedOverState(); }
  // The frame handed over; empty when none is held.
  std::span<const std::uint8_t> Frame() const;

  // Back to hunting, position 0 (the frame held is dropped).
  void Reset();
  // The writers' first step: reset only when a frame has been handed over.
  void ResetIfHandedOver();

 protected:
  // Stores a byte; false when it brought the frame to the discard size (then reset).
  bool Store(std::uint8_t byte);
  void HandOver();

  int state_ = kHunting;
  int position_ = 0;
  std::array<std::uint8_t, kBufferSize> buffer_{};
};

// ICOM CI-V: FE FE, then to-address, from-address, command, data up to FD. The frame handed
// over is those bytes including FD. Dropped at FD: the echo of the program's own frames (from
// E0), frames to another controller (to neither 00 nor E0) and frames too short to carry a
// command.
class CivFrameAssembler : public RigFrameAssembler {
 public:
  static constexpr int kGotPreamble = 1;  // one FE seen
  static constexpr int kInFrame = 2;      // FE FE seen, collecting
  static constexpr int kCivHandedOver = 3;
  RigFamily Family() const override { return RigFamily::kIcom; }
  bool Feed(std::uint8_t byte) override;
  int HandedOverState() const override { return kCivHandedOver; }
};

// The parts of a CI-V frame handed over.
struct CivReply {
  std::uint8_t to = 0;
  std::uint8_t from = 0;
  std::uint8_t command = 0;
  std::span<const std::uint8_t> data;  // between the command and FD
};
// False when the frame is not to, from, command, data, FD.
bool ParseCivFrame(std::span<const std::uint8_t> frame, CivReply& out);

// The ASCII families: a start byte (kept), then everything up to and including the end byte.
class TextFrameAssembler : public RigFrameAssembler {
 public:
  RigFamily Family() const override { return family_; }
  bool Feed(std::uint8_t byte) override;

 protected:
  using StartTest = bool (*)(std::uint8_t);
  TextFrameAssembler(RigFamily family, StartTest isStart, std::uint8_t end)
      : family_(family), isStart_(isStart), end_(end) {}

 private:
  RigFamily family_;
  StartTest isStart_;
  std::uint8_t end_;
};

// JRC: a line starting with 'A', 'B', 'I' or 'L', ending in CR.
class JrcFrameAssembler : public TextFrameAssembler {
 public:
  JrcFrameAssembler();
};
// Yaesu ASCII: starting with one of "AFIMOPRSV", ending in ';'.
class YaesuAsciiFrameAssembler : public TextFrameAssembler {
 public:
  YaesuAsciiFrameAssembler();
};
// Kenwood: starting with any byte from 20 hex up (control bytes skipped), ending in ';'.
class KenwoodFrameAssembler : public TextFrameAssembler {
 public:
  KenwoodFrameAssembler();
};
// TenTec: starting with any byte from 20 hex up, ending in CR.
class TenTecFrameAssembler : public TextFrameAssembler {
 public:
  TenTecFrameAssembler();
};

// The Yaesu binary families: after a request has set the expected reply length, exactly that
// many bytes form a frame; bytes that arrive while no length is expected are dropped. The
// old family also keeps the kind of the outstanding request (0 none, 1 status).
class YaesuBinaryFrameAssembler : public RigFrameAssembler {
 public:
  explicit YaesuBinaryFrameAssembler(RigFamily family = RigFamily::kYaesuBinary) : family_(family) {}
  RigFamily Family() const override { return family_; }
  bool Feed(std::uint8_t byte) override;

  void SetExpectedReply(int length, int requestKind = 0);
  int ExpectedLength() const { return expected_; }
  int RequestKind() const { return kind_; }

 private:
  RigFamily family_;
  int expected_ = 0;
  int kind_ = 0;
};

// The assembler of a serial family; nullptr for OmniRig and unknown families.
std::unique_ptr<RigFrameAssembler> MakeFrameAssembler(RigFamily family);

}  // namespace qbx
