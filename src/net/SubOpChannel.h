// One side of the Sub OP link: the receive buffer with its frame splitter and the send queue.
// The splitter takes any cut of the stream, checks every head and length against the side's
// command set and hands whole frames on in order; a framing error empties the buffer and is
// returned for the side to show before it closes the link. The send queue holds whole frames
// in order, bounded: a frame that does not fit is refused, never written over another.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qbx {

// The side that receives: the server takes the sub operator's commands (RD CI DC TC MI),
// the client the main station's (CA MY UR TS QS).
enum class SubOpSide { kServer, kClient };

struct SubOpFrame {
  std::string command;  // two letters
  std::string payload;  // N bytes
  // A text payload's text: after `skip` leading bytes (TC: the flag), up to the last payload
  // byte or the first NUL before it.
  std::string Text(std::size_t skip = 0) const;
};

// True when the command is one this side accepts.
bool IsSubOpCommandFor(SubOpSide side, std::string_view command);

class SubOpChannel {
 public:
  static constexpr std::size_t kReceiveCapacity = 65536;
  static constexpr std::size_t kSendLimit = 16u * 1024u * 1024u;
  // Received bytes held beyond the buffer while the frames before them wait their turn.
  static constexpr std::size_t kBacklogLimit = 16u * 1024u * 1024u;

  explicit SubOpChannel(SubOpSide side) : side_(side) {}

  // Takes received bytes (any amount: what does not fit the buffer waits until frames have
  // made room), hands every whole frame to `execute` in order and keeps the start of an
  // unfinished one. `execute` returns false when the link went away: nothing further is
  // executed. Returns the error text (CP932) of a framing error, after which the buffer is
  // empty; else empty.
  //
  // With a frame budget, one call hands on at most that many frames and keeps the rest for
  // the next call (Receive with no bytes goes on where it stopped); HasWholeFrame then tells
  // whether another call has frames to hand on.
  std::string Receive(std::string_view bytes, const std::function<bool(const SubOpFrame&)>& execute);
  std::size_t Buffered() const { return buffer_.size(); }
  // Every received byte not yet handed on (whole frames waiting their turn, the start of one).
  std::size_t Waiting() const { return buffer_.size() + incoming_.size(); }
  // At most `frames` frames per Receive; 0: no bound.
  void SetFrameBudget(std::size_t frames) { budget_ = frames; }
  // The last Receive stopped at its budget with bytes left.
  bool StoppedAtBudget() const { return atBudget_; }
  // Frames handed on by the last Receive.
  std::size_t LastFrames() const { return lastFrames_; }

  // Appends a whole frame; false (nothing queued) when the queue, counted with `alsoWaiting`
  // bytes queued below it, would pass the limit.
  bool Queue(std::string_view frame, std::size_t alsoWaiting = 0);
  std::string_view Unsent() const { return std::string_view(queue_).substr(sent_); }
  void MarkSent(std::size_t n);

  // A new connection: both buffers empty. Frames of the old stream still being split are
  // not executed further.
  void Reset();

 private:
  // Splits the buffer; the error text, or empty.
  std::string Split(const std::function<bool(const SubOpFrame&)>& execute, bool& stopped);

  SubOpSide side_;
  std::string buffer_;
  std::string incoming_;  // received, waiting for room in the buffer
  std::string queue_;
  std::size_t sent_ = 0;
  unsigned generation_ = 0;
  bool receiving_ = false;
  std::size_t budget_ = 0;
  std::size_t lastFrames_ = 0;
  bool atBudget_ = false;
};

}  // namespace qbx
