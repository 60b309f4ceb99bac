#include "net/SubOpServer.h"

#include <cstdio>

#include "net/SubOpCodec.h"
#include "net/SubOpQsoRecord.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"

namespace qbx {

std::string SubOpErrorText(const std::string& reason) { return "Error:" + CutCp932(reason, 128); }

SubOpServer::SubOpServer(ITcpListenerFactory& sockets, ISubOpServerView& view, const IClock& clock)
    : sockets_(sockets), view_(view), clock_(clock) {}

SubOpServer::~SubOpServer() { CloseAll(); }

void SubOpServer::Init() {
  CloseSubOpServerLink();
  channel_.Reset();
}

bool SubOpServer::ListenSubOpServer(int port) {
  if (listener_) listener_->Close();
  if (!listener_) listener_ = sockets_.CreateTcpListener(*this);
  std::string reason;
  if (port < 0 || port > 65535) {
    ReportError("invalid port");
    return false;
  }
  if (!listener_->Listen(port, reason)) {
    ReportError(reason);
    return false;
  }
  return true;
}

int SubOpServer::ListeningPort() const { return listener_ ? listener_->Port() : 0; }

void SubOpServer::CloseSubOpServerLink() {
  if (connection_) connection_->Close();
  connection_.reset();
  channel_.Reset();
}

void SubOpServer::CloseAll() {
  CloseSubOpServerLink();
  if (listener_) listener_->Close();
  listener_.reset();
}

void SubOpServer::OnTcpIncoming() {
  if (!listener_) return;
  // One sub operator at a time: a new one replaces the old.
  CloseSubOpServerLink();
  connection_ = listener_->Accept(*this);
  if (!connection_) return;
  const std::string name = CutCp932(view_.ComputerName(), 256);
  Transmit(BuildSubOpText("TS", J("Main OP server ") + name + J("に接続しました!\r\n")));
  view_.AppendChat(J("Sub OPに接続しました\r\n"), false);
  view_.AppendChat(J("接続元: ") + connection_->PeerAddress() + "\r\n", false);
}

void SubOpServer::OnTcpListenError(const std::string& reason) {
  if (listener_) listener_->Close();
  ReportError(reason);
}

void SubOpServer::OnTcpBytes(std::string_view bytes) {
  const std::string error = channel_.Receive(bytes, [this](const SubOpFrame& f) { return Execute(f); });
  if (!error.empty() && connection_) {
    Report(error + "\r\n");
    CloseSubOpServerLink();
  }
}

void SubOpServer::OnTcpPeerClosed() {
  ReportError("The remote host closed the connection");
  CloseSubOpServerLink();
}

void SubOpServer::OnTcpReadError(const std::string& reason) {
  ReportError(reason);
  CloseSubOpServerLink();
}

bool SubOpServer::Execute(const SubOpFrame& frame) {
  if (!view_.MainWindowOpen()) return true;  // parsed and dropped
  const std::string& c = frame.command;
  if (c == "RD") {
    for (const CQsoData& q : view_.Log()) {
      if (!connection_) return false;
      SendSubOpQso(q);
    }
  } else if (c == "TC") {
    view_.AppendChat(frame.Text(1), frame.payload[0] == '1');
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

bool SubOpServer::Transmit(const std::string& frame) {
  if (!connection_) return false;
  const long long below = connection_->QueuedBytes();
  if (!channel_.Queue(frame, below > 0 ? static_cast<std::size_t>(below) : 0)) {
    Report(J("送信待ちのデータが多すぎるため接続を切りました\r\n"));
    CloseSubOpServerLink();
    return false;
  }
  while (!channel_.Unsent().empty()) {
    const long long n = connection_->Send(channel_.Unsent());
    if (n < 0) {
      ReportError("send failed");
      CloseSubOpServerLink();
      return false;
    }
    if (n == 0) break;
    channel_.MarkSent(static_cast<std::size_t>(n));
  }
  return true;
}

void SubOpServer::Report(const std::string& text) { view_.AppendChat(text, false); }

void SubOpServer::ReportError(const std::string& reason) { Report(SubOpErrorText(reason) + "\r\n"); }

void SubOpServer::NotConnected() { Report(J("QUELBRIX Sub OP Serverが接続されていません") + "\r\n"); }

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
  if (!view_.MainWindowOpen()) return;
  if (!connection_) {
    NotConnected();
    return;
  }
  Transmit(BuildSubOpQso(EncodeSubOpQsoRecord(qso)));
}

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
