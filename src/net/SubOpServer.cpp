/*
 * Runs the main operator's end of the link. Accepted connections pass the address and occupancy
 * checks, then their bytes go through channel_, which cuts them into frames for Execute; replies
 * and mirrored boxes leave through Transmit. Many steps can end the link, so callers test
 * connection_ again after anything that sends. Tick supplies the time-outs, and EndLink decides
 * whether an end is told as a lost link or as a refused peer.
 */
#include "net/SubOpServer.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "net/SubOpCodec.h"
#include "net/SubOpQsoRecord.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"

namespace qbx {

std::string SubOpErrorText(const std::string& reason) { return "Error:" + CutCp932(reason, 128); }

std::vector<std::string> ParseSubOpAllowList(const std::string& text) {
  std::vector<std::string> list;
  std::string item;
  // The added comma closes the last item, and empty items are skipped, so "a, b" gives two
  // entries.
  for (char c : text + ",") {
    if (c == ',' || c == ';' || c == ' ' || c == '\t') {
      if (!item.empty()) list.push_back(item);
      item.clear();
    } else {
      item += c;
    }
  }
  return list;
}

SubOpServer::SubOpServer(ITcpListenerFactory& sockets, ISubOpServerView& view, const IClock& clock)
    : sockets_(sockets), view_(view), clock_(clock) {}

// A batch handed to later_ may still be waiting when the server goes; the cleared flag makes it
// return without touching the object.
SubOpServer::~SubOpServer() {
  *alive_ = false;
  CloseAll();
}

void SubOpServer::SetLater(std::function<void(std::function<void()>)> later) {
  later_ = std::move(later);
  // With nothing to run a later batch, the budget of 0 lets one call hand on all the frames.
  channel_.SetFrameBudget(later_ ? kSubOpFramesPerTurn : 0);
}

void SubOpServer::Init() {
  CloseSubOpServerLink();
  channel_.Reset();
  holdNaming_ = false;
}

bool SubOpServer::ListenSubOpServer(int port) {
  // The old port is given up before the new one is checked, so a failed call leaves nothing
  // listening. The listener object itself is reused.
  if (listener_) listener_->Close();
  if (!listener_) listener_ = sockets_.CreateTcpListener(*this);
  std::string reason;
  if (port < 0 || port > 65535) {
    ReportError("invalid port");
    return false;
  }
  if (!listener_->ListenOn(access_.listenAddress, port, reason)) {
    ReportError(reason);
    return false;
  }
  return true;
}

int SubOpServer::ListeningPort() const { return listener_ ? listener_->Port() : 0; }

void SubOpServer::CloseSubOpServerLink() {
  if (connection_) connection_->Close();
  connection_.reset();
  // Bytes of the old peer, received or unsent, must not mix with those of the next one.
  channel_.Reset();
  frameSinceMs_ = -1;
}

void SubOpServer::CloseAll() {
  CloseSubOpServerLink();
  if (listener_) listener_->Close();
  listener_.reset();
}

void SubOpServer::OnTcpIncoming() {
  if (!listener_) return;
  // One event may stand for several waiting peers, so peers are accepted until none is left.
  while (std::unique_ptr<ITcpConnection> incoming = listener_->Accept(*this)) {
    const std::string address = incoming->PeerAddress();
    if (!PeerAllowed(address)) {
      Refuse(*incoming, address, "not an allowed address");
      continue;
    }
    if (connection_) {
      if (clock_.NowMs() - heardMs_ < kSubOpKeepAliveMs) {
        Refuse(*incoming, address, "a sub operator is connected");
        continue;
      }
      Report(J("応答のないSub OPとの接続を切りました") + "\r\n");
      CloseSubOpServerLink();
    }
    connection_ = std::move(incoming);
    // Acceptance counts as hearing from the peer, which gives it the full keep-alive time to send
    // its first bytes.
    heardMs_ = clock_.NowMs();
    frameSinceMs_ = -1;
    linkSinceMs_ = heardMs_;
    linkAddress_ = address;
    linkSpoke_ = false;
    linkNamed_ = false;
    const std::string name = CutCp932(view_.ComputerName(), 256);
    // A failed greeting has already ended the link inside Transmit, so naming it must be skipped.
    if (!Transmit(BuildSubOpText("TS", J("Main OP server ") + name + J("に接続しました!\r\n")))) continue;
    // After a peer that left without a frame the next one is named once it proves itself (a
    // frame, or a second on the link): peers that only knock are told as refusals.
    if (!holdNaming_) NameLink();
  }
}

void SubOpServer::NameLink() {
  linkNamed_ = true;
  view_.AppendChat(J("Sub OPに接続しました\r\n"), false);
  view_.AppendChat(J("接続元: ") + linkAddress_ + "\r\n", false);
}

// The link's address and flags are read before it is closed. A link that ends without a whole
// frame sets holdNaming_, which delays the naming of the next one until Execute or Init clears it.
void SubOpServer::EndLink(const std::string& reason, bool error) {
  if (linkNamed_) Report((error ? SubOpErrorText(reason) : reason) + "\r\n");
  else TellRefused(linkAddress_, reason);
  if (!linkSpoke_) holdNaming_ = true;
  CloseSubOpServerLink();
}

// Addresses are compared as exact text, so an entry must be spelled as PeerAddress gives it.
bool SubOpServer::PeerAllowed(const std::string& address) const {
  if (access_.allowed.empty()) return true;
  for (const std::string& allowed : access_.allowed)
    if (allowed == address) return true;
  return false;
}

void SubOpServer::Refuse(ITcpConnection& incoming, const std::string& address, const char* why) {
  // Closed at once: a refused peer's bytes reach nothing.
  incoming.Close();
  TellRefused(address, why);
}

void SubOpServer::TellRefused(const std::string& address, const std::string& why) {
  // One line a second at most, however fast peers knock.
  const std::int64_t now = clock_.NowMs();
  // Refusals at 0, 300 and 600 ms produce one line; the next, at 1200 ms, is told with a count of
  // 2 for those kept quiet.
  if (refusedMs_ >= 0 && now - refusedMs_ < 1000) {
    ++refusedQuiet_;
    return;
  }
  std::string line = J("接続を拒否しました: ") + CutCp932(address, 64) + " (" + CutCp932(why, 128) + ")";
  if (refusedQuiet_ > 0) line += J(" 他") + std::to_string(refusedQuiet_) + J("件");
  refusedMs_ = now;
  refusedQuiet_ = 0;
  Report(line + "\r\n");
}

void SubOpServer::Tick() {
  if (!connection_) return;
  const std::int64_t now = clock_.NowMs();
  if (!linkNamed_ && now - linkSinceMs_ >= 1000) NameLink();
  if (now - heardMs_ >= kSubOpKeepAliveMs) {
    EndLink(J("Sub OPから応答がないため接続を切りました"), false);
  } else if (frameSinceMs_ >= 0 && now - frameSinceMs_ >= kSubOpReadTimeoutMs && !continuing_) {
    EndLink(J("受信途中のデータが届かないため接続を切りました"), false);
  }
}

void SubOpServer::OnTcpListenError(const std::string& reason) {
  if (listener_) listener_->Close();
  ReportError(reason);
}

void SubOpServer::OnTcpBytes(std::string_view bytes) {
  // Even part of a frame renews the keep-alive; unfinished frames are timed separately in
  // ReceiveBatch.
  heardMs_ = clock_.NowMs();
  ReceiveBatch(bytes);
}

void SubOpServer::ContinueReceiving() {
  // Cleared first so that ReceiveBatch can arrange yet another batch. The link may have ended
  // meanwhile, hence the test.
  continuing_ = false;
  if (connection_) ReceiveBatch({});
}

void SubOpServer::ReceiveBatch(std::string_view bytes) {
  const std::string error = channel_.Receive(bytes, [this](const SubOpFrame& f) { return Execute(f); });
  if (!error.empty() && connection_) {
    EndLink(error, false);
    return;
  }
  // Execute can end the link through a failed send, and the state below belongs to a live link.
  if (!connection_) return;
  // The read time-out runs while bytes wait and no frame has been finished since.
  if (channel_.Waiting() == 0) frameSinceMs_ = -1;
  else if (channel_.LastFrames() > 0 || frameSinceMs_ < 0) frameSinceMs_ = clock_.NowMs();
  // With 40 frames waiting, the batches are 16, 16 and 8. The flag prevents two from being
  // arranged at once.
  if (channel_.StoppedAtBudget() && later_ && !continuing_) {
    continuing_ = true;
    // The lambda holds its own share of the flag, which therefore outlives the server.
    const std::shared_ptr<bool> alive = alive_;
    later_([this, alive] {
      if (*alive) ContinueReceiving();
    });
  }
}

void SubOpServer::OnTcpPeerClosed() { EndLink("The remote host closed the connection", true); }

void SubOpServer::OnTcpReadError(const std::string& reason) { EndLink(reason, true); }

// Returns whether the link still stands after the frame. Frames of an unlisted command are ignored
// without ending it.
bool SubOpServer::Execute(const SubOpFrame& frame) {
  // A whole frame: the peer speaks the link's language.
  linkSpoke_ = true;
  holdNaming_ = false;
  if (!linkNamed_) NameLink();
  if (!view_.MainWindowOpen()) return true;  // parsed and dropped
  const std::string& c = frame.command;
  if (c == "RD") {
    for (const CQsoData& q : view_.Log()) {
      // Each QSO sent can overflow the queue and end the link, which stops the walk over the log.
      if (!connection_) return false;
      SendSubOpQso(q);
    }
  } else if (c == "TC") {
    ShowChat(frame.Text(1), frame.payload[0] == '1');
  } else if (c == "CI") {
    const int id = std::stoi(frame.payload.substr(0, 6));
    const std::string call = CutCp932(frame.Text(6), 19);
    slots_.AddCallSlot(call, id, clock_.NowUtc());
    view_.CallSlotsChanged();
    view_.ShowBarCall(call);
  } else if (c == "DC") {
    if (slots_.RemoveCallSlotById(std::stoi(frame.payload.substr(0, 6)))) view_.CallSlotsChanged();
  } else if (c == "MI") {
    view_.ShowBarMyRst(frame.Text());
  }
  return connection_ != nullptr;
}

void SubOpServer::ShowChat(const std::string& text, bool highlight) {
  const std::int64_t now = clock_.NowMs();
  if (chatSecondMs_ < 0 || now - chatSecondMs_ >= 1000) {
    chatSecondMs_ = now;
    chatBytes_ = 0;
    chatCut_ = false;
  }
  // chatBytes_ stays within 1024, so the subtraction cannot wrap. After four full frames of 254
  // bytes (1016), a fifth of single-byte text shows 8 bytes and the notice. A frame cut by its own
  // limit alone gives no notice.
  std::string shown = CutCp932(text, std::min(kSubOpChatFrameBytes, kSubOpChatBytesPerSecond - chatBytes_));
  if (shown.size() < text.size() && chatBytes_ + shown.size() >= kSubOpChatBytesPerSecond) {
    // The second's share is used up: the rest of this second's chat is dropped, told once.
    if (!shown.empty()) view_.AppendChat(shown, highlight);
    chatBytes_ = kSubOpChatBytesPerSecond;
    if (!chatCut_) {
      chatCut_ = true;
      Report("\r\n" + J("(チャットが多すぎるため一部を表示しません)") + "\r\n");
    }
    return;
  }
  chatBytes_ += shown.size();
  view_.AppendChat(shown, highlight);
}

bool SubOpServer::Transmit(const std::string& frame) {
  if (!connection_) return false;
  // Bytes the connection still holds count towards the queue limit too, so a peer that reads
  // slowly cannot make the backlog grow without end.
  const long long below = connection_->QueuedBytes();
  if (!channel_.Queue(frame, below > 0 ? static_cast<std::size_t>(below) : 0)) {
    EndLink(J("送信待ちのデータが多すぎるため接続を切りました"), false);
    return false;
  }
  while (!channel_.Unsent().empty()) {
    const long long n = connection_->Send(channel_.Unsent());
    if (n < 0) {
      EndLink("send failed", true);
      return false;
    }
    // The connection takes no more for now; the rest stays in channel_, and the next Transmit
    // resumes with it.
    if (n == 0) break;
    channel_.MarkSent(static_cast<std::size_t>(n));
  }
  return true;
}

void SubOpServer::Report(const std::string& text) { view_.AppendChat(text, false); }

void SubOpServer::ReportError(const std::string& reason) { Report(SubOpErrorText(reason) + "\r\n"); }

void SubOpServer::NotConnected() { Report(J("QUELBRIX Sub OP Serverが接続されていません") + "\r\n"); }

// The box text is cut to 18 bytes before framing; the two senders below allow 28.
void SubOpServer::SendSubOpCall(const std::string& callBox) {
  if (connection_) Transmit(BuildSubOpText("CA", CutCp932(callBox, 18)));
}

void SubOpServer::SendSubOpMy(const std::string& rcvdBox) {
  if (connection_) Transmit(BuildSubOpText("MY", CutCp932(rcvdBox, 28)));
}

void SubOpServer::SendSubOpUr(const std::string& sentBox) {
  if (connection_) Transmit(BuildSubOpText("UR", CutCp932(sentBox, 28)));
}

void SubOpServer::SendSubOpText(const std::string& text) {
  if (!connection_) {
    NotConnected();
    return;
  }
  Transmit(BuildSubOpText("TS", text));
}

void SubOpServer::SendSubOpQso(const CQsoData& qso) {
  // Tested before the connection, so a closed window gives no "not connected" line for each logged
  // QSO.
  if (!view_.MainWindowOpen()) return;
  if (!connection_) {
    NotConnected();
    return;
  }
  Transmit(BuildSubOpQso(EncodeSubOpQsoRecord(qso)));
}

// Taking a call empties its slot, so the buttons are redrawn; an unused slot changes nothing.
std::optional<std::string> SubOpServer::TakeCallSlot(std::size_t index) {
  std::optional<std::string> call = slots_.TakeCallSlot(index);
  if (call) {
    view_.CallSlotsChanged();
    *call = CutCp932(*call, 18);
  }
  return call;
}

void SubOpServer::PurgeOldCallSlots() {
  slots_.PurgeOldCallSlots(clock_.NowUtc());
  view_.CallSlotsChanged();
}

}  // namespace qbx
