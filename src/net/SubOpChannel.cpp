/*
 * Turns a byte stream into whole, checked frames and holds outgoing frames until the socket has
 * taken them. Received bytes enter incoming_, move to buffer_ as room allows, and Split cuts them
 * there and calls the executor. The executor may call back into Receive or Reset, so receiving_
 * blocks nested splitting and generation_ reveals a reset during a call. Sending is separate:
 * Queue appends, the owner sends Unsent() and reports the count to MarkSent.
 */
#include "net/SubOpChannel.h"

#include <algorithm>

#include "net/SubOpCodec.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

bool IsDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The payload lengths a command may carry.
bool LengthFits(std::string_view command, std::size_t n) {
  if (command == "RD") return n == 0;
  if (command == "DC") return n == 6;
  // Six id digits plus at least the final byte, which Text() leaves out; TC likewise needs its
  // flag and a final byte.
  if (command == "CI") return n >= 7;
  if (command == "TC") return n >= 2;
  if (command == "QS") return n == kSubOpRecordSize;
  return n >= 1;  // MI CA MY UR TS
}

// Checks a whole frame's payload beyond its length.
bool PayloadFits(std::string_view command, std::string_view payload) {
  if (command == "DC" || command == "CI") return IsDigits(payload.substr(0, 6));
  return true;
}

}  // namespace

std::string SubOpFrame::Text(std::size_t skip) const {
  if (payload.size() <= skip) return {};
  // The last payload byte is dropped whatever it is: with skip 1, the four bytes '1', 'A', 'B',
  // NUL give "AB".
  std::string_view text = std::string_view(payload).substr(skip, payload.size() - skip - 1);
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  return std::string(text);
}

bool IsSubOpCommandFor(SubOpSide side, std::string_view command) {
  static constexpr std::string_view kServer[] = {"RD", "CI", "DC", "TC", "MI"};
  static constexpr std::string_view kClient[] = {"CA", "MY", "UR", "TS", "QS"};
  if (side == SubOpSide::kServer) return std::find(std::begin(kServer), std::end(kServer), command) != std::end(kServer);
  return std::find(std::begin(kClient), std::end(kClient), command) != std::end(kClient);
}

std::string SubOpChannel::Receive(std::string_view bytes, const std::function<bool(const SubOpFrame&)>& execute) {
  incoming_.append(bytes);
  // An executor that brings more bytes in leaves them for the running pass.
  if (receiving_) return {};
  if (incoming_.size() > kBacklogLimit) {
    buffer_.clear();
    incoming_.clear();
    atBudget_ = false;
    return J("受信したデータが多すぎる");
  }
  receiving_ = true;
  atBudget_ = false;
  lastFrames_ = 0;
  // Reset changes generation_, so comparing with this copy tells whether an executor started a new
  // stream during the pass.
  const unsigned generation = generation_;
  std::string error;
  bool stopped = false;
  // The buffer may still hold whole frames a budget left behind.
  error = Split(execute, stopped);
  while (!incoming_.empty() && !stopped && !atBudget_ && error.empty() && generation == generation_) {
    // Room is left here: a Split that ended without error, stop or budget leaves less than one
    // frame, and a payload is at most 9999 bytes.
    const std::size_t room = kReceiveCapacity - buffer_.size();
    const std::size_t take = std::min(room, incoming_.size());
    buffer_.append(incoming_, 0, take);
    incoming_.erase(0, take);
    error = Split(execute, stopped);
  }
  receiving_ = false;
  if (!error.empty()) {
    buffer_.clear();
    incoming_.clear();
    atBudget_ = false;
  }
  if (stopped) atBudget_ = false;
  return error;
}

std::string SubOpChannel::Split(const std::function<bool(const SubOpFrame&)>& execute, bool& stopped) {
  const unsigned generation = generation_;
  std::size_t pos = 0;
  std::string error;
  while (buffer_.size() - pos >= kSubOpHeadSize) {
    // lastFrames_ counts over the whole Receive, not per Split, so refilling the buffer does not
    // renew the budget.
    if (budget_ > 0 && lastFrames_ >= budget_) {
      atBudget_ = true;
      break;
    }
    const std::string_view head = std::string_view(buffer_).substr(pos, kSubOpHeadSize);
    const std::string_view command = head.substr(0, 2);
    if (head[2] != ':' || !IsSubOpCommandFor(side_, command)) {
      error = J("知らないコマンドを受信した");
      break;
    }
    if (!IsDigits(head.substr(3, 4))) {
      error = J("受信したデータサイズの数値が異常");
      break;
    }
    // The digits were checked above, so stoi cannot throw and n lies within 0 to 9999.
    const std::size_t n = static_cast<std::size_t>(std::stoi(std::string(head.substr(3, 4))));
    // Checked before waiting for the payload, so a wrong length fails at once instead of stalling
    // the stream.
    if (!LengthFits(command, n)) {
      error = J("受信したデータの長さがコマンドに合わない");
      break;
    }
    if (buffer_.size() - pos - kSubOpHeadSize < n) break;  // the rest has not arrived yet
    // The frame owns copies because execute may call Reset, which empties buffer_ under the views
    // head and command.
    SubOpFrame frame{std::string(command), buffer_.substr(pos + kSubOpHeadSize, n)};
    if (!PayloadFits(frame.command, frame.payload)) {
      error = J("受信したデータの内容が異常");
      break;
    }
    pos += kSubOpHeadSize + n;
    ++lastFrames_;
    const bool goOn = execute(frame);
    // Returns without erasing: pos is an offset into the old stream, and buffer_ no longer holds
    // it.
    if (generation != generation_) {  // a new connection: the old stream is gone
      stopped = true;
      return {};
    }
    if (!goOn) {
      stopped = true;
      break;
    }
  }
  // Erasing once after the loop avoids shifting the buffer for each frame; on an error Receive
  // empties it instead.
  if (error.empty()) buffer_.erase(0, pos);
  return error;
}

bool SubOpChannel::Queue(std::string_view frame, std::size_t alsoWaiting) {
  // Bytes already sent but not yet cut from queue_ do not count towards the limit.
  const std::size_t waiting = queue_.size() - sent_ + alsoWaiting;
  if (waiting + frame.size() > kSendLimit) return false;
  if (sent_ > 0 && sent_ == queue_.size()) {
    queue_.clear();
    sent_ = 0;
  }
  queue_.append(frame);
  return true;
}

void SubOpChannel::MarkSent(std::size_t n) {
  sent_ = std::min(queue_.size(), sent_ + n);
  if (sent_ == queue_.size()) {
    queue_.clear();
    sent_ = 0;
  } else if (sent_ > 1024 * 1024 && sent_ * 2 > queue_.size()) {
    // Waiting for over 1 MiB sent and more than half the queue means each cut moves less than it
    // frees: with 3 of 5 MiB sent, 2 MiB move.
    queue_.erase(0, sent_);
    sent_ = 0;
  }
}

void SubOpChannel::Reset() {
  // receiving_ is left alone, since a Receive still on the stack clears it when it unwinds.
  ++generation_;
  atBudget_ = false;
  buffer_.clear();
  incoming_.clear();
  queue_.clear();
  sent_ = 0;
}

}  // namespace qbx
