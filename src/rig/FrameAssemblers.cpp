/*
 * Collects serial bytes into one buffer per assembler until a frame is complete. Each Feed is a
 * small state machine over the shared state_ and position_: it hunts for a start, stores bytes
 * through Store and ends in HandOver. From then on bytes are ignored until Reset, so the reader
 * must take the frame and reset before the next reply can be collected.
 */
#include "rig/FrameAssemblers.h"

#include "rig/CivFrame.h"

namespace qbx {

// The span points into buffer_ and owns nothing: after a Reset, newly fed bytes overwrite what it
// shows.
std::span<const std::uint8_t> RigFrameAssembler::Frame() const {
  if (!HandedOver()) return {};
  return std::span<const std::uint8_t>(buffer_.data(), static_cast<std::size_t>(position_));
}

void RigFrameAssembler::Reset() {
  state_ = kHunting;
  position_ = 0;
}

void RigFrameAssembler::ResetIfHandedOver() {
  if (HandedOver()) Reset();
}

bool RigFrameAssembler::Store(std::uint8_t byte) {
  buffer_[static_cast<std::size_t>(position_++)] = byte;
  // The 1024th byte triggers the reset, so a successful Store leaves position_ at 1023 or less.
  // Feed must return at once on false, because the state is already back to hunting.
  if (position_ >= kDiscardAt) {
    Reset();
    return false;
  }
  return true;
}

// position_ is not advanced, so Frame() leaves the closing 0 out.
void RigFrameAssembler::HandOver() {
  buffer_[static_cast<std::size_t>(position_)] = 0;  // the ASCII frames read as C texts too
  state_ = HandedOverState();
}

bool CivFrameAssembler::Feed(std::uint8_t byte) {
  switch (state_) {
    case kHunting:
      if (byte == kCivPreamble) state_ = kGotPreamble;
      return false;
    case kGotPreamble:
      if (byte == kCivPreamble) {
        state_ = kInFrame;
        position_ = 0;
      } else {
        state_ = kHunting;
      }
      return false;
    case kInFrame: {
      if (!Store(byte)) return false;
      if (byte != kCivEnd) return false;
      // to, from, command, FD at the least
      const bool tooShort = position_ < 4;
      // With a short frame these may be old bytes of the buffer; tooShort is tested first, so they
      // don't affect the outcome.
      const std::uint8_t to = buffer_[0];
      const std::uint8_t from = buffer_[1];
      if (tooShort || from == kCivController || (to != kCivBroadcast && to != kCivController)) {
        Reset();
        return false;
      }
      HandOver();
      return true;
    }
    case kCivHandedOver:
      return false;
    default:
      Reset();
      return false;
  }
}

bool ParseCivFrame(std::span<const std::uint8_t> frame, CivReply& out) {
  if (frame.size() < 4 || frame.back() != kCivEnd) return false;
  out.to = frame[0];
  out.from = frame[1];
  out.command = frame[2];
  // The four bytes taken off are to, from, command and FD: E0 6A 03 00 50 02 07 00 FD has 9 bytes,
  // so data is the 5 from 00 to 00. It is a view into the frame and lasts no longer than the
  // frame's bytes.
  out.data = frame.subspan(3, frame.size() - 4);
  return true;
}

bool TextFrameAssembler::Feed(std::uint8_t byte) {
  switch (state_) {
    case kHunting:
      if (!isStart_(byte)) return false;
      Store(byte);
      state_ = kCollecting;
      return false;
    case kCollecting:
      if (!Store(byte)) return false;
      if (byte != end_) return false;
      HandOver();
      return true;
    // 2 is the base class's HandedOverState(), which has no named state here.
    case 2:
      return false;
    default:
      Reset();
      return false;
  }
}

namespace {
bool JrcStart(std::uint8_t b) { return b == 'A' || b == 'B' || b == 'I' || b == 'L'; }
bool YaesuAsciiStart(std::uint8_t b) {
  switch (b) {
    case 'A': case 'F': case 'I': case 'M': case 'O': case 'P': case 'R': case 'S': case 'V':
      return true;
    default:
      return false;
  }
}
bool PrintableStart(std::uint8_t b) { return b >= 0x20; }
}  // namespace

JrcFrameAssembler::JrcFrameAssembler() : TextFrameAssembler(RigFamily::kJrc, JrcStart, '\r') {}
YaesuAsciiFrameAssembler::YaesuAsciiFrameAssembler()
    : TextFrameAssembler(RigFamily::kYaesuAscii, YaesuAsciiStart, ';') {}
KenwoodFrameAssembler::KenwoodFrameAssembler()
    : TextFrameAssembler(RigFamily::kKenwood, PrintableStart, ';') {}
TenTecFrameAssembler::TenTecFrameAssembler()
    : TextFrameAssembler(RigFamily::kTenTec, PrintableStart, '\r') {}

bool YaesuBinaryFrameAssembler::Feed(std::uint8_t byte) {
  switch (state_) {
    case kHunting:
      if (expected_ <= 0) return false;
      // The fall through stores this same byte as the reply's first; a break would lose it.
      state_ = kCollecting;
      [[fallthrough]];
    case kCollecting:
      if (!Store(byte)) return false;
      if (position_ < expected_) return false;
      HandOver();
      return true;
    case 2:
      return false;
    default:
      Reset();
      return false;
  }
}

// Reset does not clear the length, so later bytes form another frame of that length until a new
// value is set. A length of 1024 or more can't complete, as Store discards first.
void YaesuBinaryFrameAssembler::SetExpectedReply(int length, int requestKind) {
  expected_ = length < 0 ? 0 : length;
  kind_ = requestKind;
}

std::unique_ptr<RigFrameAssembler> MakeFrameAssembler(RigFamily family) {
  switch (family) {
    case RigFamily::kIcom: return std::make_unique<CivFrameAssembler>();
    case RigFamily::kJrc: return std::make_unique<JrcFrameAssembler>();
    case RigFamily::kYaesuAscii: return std::make_unique<YaesuAsciiFrameAssembler>();
    case RigFamily::kKenwood: return std::make_unique<KenwoodFrameAssembler>();
    case RigFamily::kYaesuBinary: return std::make_unique<YaesuBinaryFrameAssembler>(family);
    case RigFamily::kYaesuBinaryOld: return std::make_unique<YaesuBinaryFrameAssembler>(family);
    case RigFamily::kTenTec: return std::make_unique<TenTecFrameAssembler>();
    default: return nullptr;
  }
}

}  // namespace qbx
